// The mouse pointer property: a standard cursor by table index or by its
// system identifier.

#include "forms/description/byte_stream.h"
#include "forms/runtime/runtime_state.h"
#include "platform/types.h"
#include "platform/widget.h"

namespace forms::rt {
namespace {

constexpr std::int32_t kLastTableIndex = 14;

struct SystemCursor {
  std::int32_t id;
  platform::CursorShape shape;
};
// The system's standard cursor identifiers, IDC_ARROW (32512) to IDC_HAND (32649).
constexpr SystemCursor kSystemCursors[] = {
    {32512, platform::CursorShape::Arrow},    {32513, platform::CursorShape::IBeam},
    {32514, platform::CursorShape::Wait},     {32515, platform::CursorShape::Cross},
    {32516, platform::CursorShape::UpArrow},  {32642, platform::CursorShape::SizeNwSe},
    {32643, platform::CursorShape::SizeNeSw}, {32644, platform::CursorShape::SizeWe},
    {32645, platform::CursorShape::SizeNs},   {32646, platform::CursorShape::SizeAll},
    {32648, platform::CursorShape::No},       {32649, platform::CursorShape::Hand},
};

}  // namespace

void ApplyCursor(platform::Widget& widget, std::span<const std::uint8_t> cursor) {
  platform::CursorShape shape = platform::CursorShape::Default;
  if (cursor.size() == 4) {
    const auto value = static_cast<std::int32_t>(LoadU32(cursor, 0));
    if (value >= 0 && value <= kLastTableIndex) shape = static_cast<platform::CursorShape>(value);
    for (const SystemCursor& c : kSystemCursors)
      if (c.id == value) shape = c.shape;
  }
  // Custom cursor files are shown with the unit's default pointer.
  widget.SetCursor(shape);
}

}  // namespace forms::rt
