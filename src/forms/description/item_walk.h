#pragma once
// Where each field of an item record body lies. The walk checks every step
// against the body's end, so a body that walks is safe to read at the
// positions it gives.

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

/// Byte positions within a control record body.
struct ControlLayout {
  std::size_t name = 0;          // zero-terminated
  std::size_t nameLength = 0;
  std::size_t remark = 0;        // zero-terminated
  std::size_t remarkLength = 0;
  std::size_t liveObject = 0;
  std::size_t geometry = 0;      // left, top, width, height
  std::size_t liveCursor = 0;
  std::size_t parent = 0;
  std::size_t childCount = 0;    // then the child ids
  std::size_t cursor = 0;        // counted bytes (length word)
  std::size_t tag = 0;           // zero-terminated
  std::size_t tagLength = 0;
  std::size_t reservedAfterTag = 0;
  std::size_t state = 0;
  std::size_t tabOrder = 0;
  std::size_t eventCount = 0;    // then the event pairs
  std::size_t reservedAfterEvents = 0;
  std::size_t unitData = 0;      // runs to the end of the body
};

/// Byte positions within a menu item record body.
struct MenuLayout {
  std::size_t name = 0;
  std::size_t nameLength = 0;
  std::size_t remark = 0;
  std::size_t remarkLength = 0;
  std::size_t shortcut = 0;
  std::size_t level = 0;
  std::size_t flags = 0;
  std::size_t caption = 0;       // zero-terminated
  std::size_t captionLength = 0;
  std::size_t clickHandler = 0;
  std::size_t reservedTail = 0;
  std::size_t end = 0;           // equals the body length
};

inline constexpr std::size_t kEventPairSize = 8;
inline constexpr std::size_t kReservedAfterEventsSize = 20;

/// Walks a control body. On failure returns false with the offset of the
/// field that does not fit.
bool WalkControlBody(std::span<const std::uint8_t> body, ControlLayout& out, std::size_t& errorOffset);
/// Walks a menu item body; it must end exactly after its last field.
bool WalkMenuBody(std::span<const std::uint8_t> body, MenuLayout& out, std::size_t& errorOffset);

}  // namespace forms
