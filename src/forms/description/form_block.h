#pragma once
// The form block as the runtime holds it: the window table and, per window,
// its kept fields and its owned, editable item list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/description/form_records.h"
#include "forms/description/handler.h"
#include "forms/description/ids.h"
#include "forms/description/item_list.h"

namespace forms {

/// One stored window.
class FormWindow {
 public:
  WindowId Id() const { return id_; }
  std::uint32_t ReservedA() const { return reservedA_; }
  std::uint32_t ReservedB() const { return reservedB_; }
  const std::string& Text1() const { return text1_; }
  const std::string& Text2() const { return text2_; }
  ItemList& Items() { return items_; }
  const ItemList& Items() const { return items_; }
  /// A deep copy of the item list as it stands.
  ItemList SnapshotItems() const { return items_; }
  /// The window as records (item bodies as they stand, relocated or not).
  WindowRecord ToRecord() const;

 private:
  friend struct FormBlockParser;
  WindowId id_ = 0;
  std::uint32_t reservedA_ = 0;
  std::uint32_t reservedB_ = 0;
  std::string text1_;
  std::string text2_;
  ItemList items_;
};

/// Where a block failed to parse. `window` and `item` are indices, or
/// kNone when the fault lies outside them; `offset` is from the block start.
struct FormBlockError {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t window = kNone;
  std::size_t item = kNone;
  std::size_t offset = 0;
  std::string what;  // ASCII, for tests and diagnostics
  /// Item list errors: why (the item count's faults name no item, and their
  /// offset is the count's).
  ItemListFault reason = ItemListFault::kNone;
};

class FormBlock {
 public:
  std::size_t WindowCount() const { return windows_.size(); }
  FormWindow& WindowAt(std::size_t index) { return windows_[index]; }
  const FormWindow& WindowAt(std::size_t index) const { return windows_[index]; }
  /// In window-table order; null when no window has the id.
  FormWindow* FindWindow(WindowId id);
  const FormWindow* FindWindow(WindowId id) const;

  /// Turns every stored handler reference into its relocated form (0 = no
  /// handler, k + 1 = handler table entry k). Done once per block: returns
  /// false and changes nothing when already done.
  bool RelocateHandlers();
  bool HandlersRelocated() const { return relocated_; }

 private:
  friend struct FormBlockParser;
  std::vector<FormWindow> windows_;
  bool relocated_ = false;
};

struct FormBlockParseResult {
  std::optional<FormBlock> block;  // set when the block parsed
  FormBlockError error;            // meaningful when it did not
};

/// Reads and checks the whole block without relocating: a block that parses
/// can be walked by every accessor without reading out of bounds. Bytes
/// after the last window record are refused.
FormBlockParseResult ParseFormBlock(std::span<const std::uint8_t> bytes);

/// Reads the block and relocates its handler references. A block that does
/// not parse ends the program with the fatal error "载入窗口模板数据段出错!".
FormBlock LoadFormBlock(std::span<const std::uint8_t> bytes);

/// The routine of a relocated handler reference: null for 0 (no handler),
/// for a position past the table and for a null table entry.
HandlerRoutine ResolveHandler(HandlerTable table, std::int32_t relocated);

}  // namespace forms
