/*
 * Parses the form block into a FormBlock and its windows, reports where parsing stopped, and
 * relocates handler references afterwards. FormBlockParser, a friend of both classes, reads the
 * window table and then one record per window, handing each window's item bytes to ItemList::Parse
 * and mapping its error offset back to the block start. LoadFormBlock parses, ends the program on
 * failure and relocates; relocated_ makes RelocateHandlers refuse a second run.
 */
#include "forms/description/form_block.h"

#include "forms/description/byte_stream.h"
#include "forms/description/messages.h"
#include "values/fatal_error.h"

namespace forms {

WindowRecord FormWindow::ToRecord() const {
  WindowRecord record;
  record.id = id_;
  record.reservedA = reservedA_;
  record.reservedB = reservedB_;
  record.text1 = text1_;
  record.text2 = text2_;
  record.items.reserve(items_.Count());
  for (std::size_t i = 0; i < items_.Count(); ++i) record.items.push_back(items_.Record(i));
  return record;
}

FormWindow* FormBlock::FindWindow(WindowId id) {
  for (FormWindow& window : windows_)
    if (window.Id() == id) return &window;
  return nullptr;
}

const FormWindow* FormBlock::FindWindow(WindowId id) const {
  // The non-const search changes nothing, so the const version reuses it.
  return const_cast<FormBlock*>(this)->FindWindow(id);
}

bool FormBlock::RelocateHandlers() {
  // A second call returns false and touches no item list.
  if (relocated_) return false;
  for (FormWindow& window : windows_) window.Items().RelocateHandlers();
  relocated_ = true;
  return true;
}

struct FormBlockParser {
  ByteReader reader;
  FormBlockError error;

  bool Fail(const char* what, std::size_t window = FormBlockError::kNone) {
    error.window = window;
    // After a reader failure the failing read's start is reported, otherwise the current position,
    // for checks made after reads that succeeded.
    error.offset = reader.Failed() ? reader.FailOffset() : reader.Offset();
    error.what = what;
    return false;
  }

  bool ReadWindowTable(std::vector<WindowId>& ids) {
    std::uint32_t length = 0;
    if (!reader.ReadU32(length)) return Fail("window table length");
    // Each window takes eight table bytes, its id and a placeholder: a length of 24 gives three
    // ids. Checking against Remaining() before resize keeps a bogus length from allocating.
    if (length % 8 != 0 || length > reader.Remaining()) return Fail("window table length");
    ids.resize(length / 8);
    // Results are not checked one by one; the lasting failed state is tested once below.
    for (WindowId& id : ids) reader.ReadU32(id);
    reader.Skip(4 * ids.size());  // placeholders for the live window objects
    return !reader.Failed() || Fail("window table");
  }

  bool ReadWindow(std::size_t index, FormWindow& window) {
    std::uint32_t count = 0;
    std::size_t countAt = 0;
    std::span<const std::uint8_t> list;
    if (!reader.ReadU32(window.reservedA_) || !reader.ReadU32(window.reservedB_) ||
        !reader.ReadCountedText(window.text1_) || !reader.ReadCountedText(window.text2_))
      return Fail("window record", index);
    countAt = reader.Offset();
    if (!reader.ReadU32(count) || !reader.ReadCountedBytes(list)) return Fail("window record", index);
    // The list view ends at the current offset, so its block position is that offset minus its
    // size, which turns item list offsets into block offsets.
    const std::size_t listStart = reader.Offset() - list.size();
    ItemListError listError;
    auto items = ItemList::Parse(std::vector<std::uint8_t>(list.begin(), list.end()), count, listError);
    if (!items) {
      error.window = index;
      // Faults in the count name no item and point at the count word saved in countAt.
      error.item = listError.CountFault() ? FormBlockError::kNone : listError.item;
      error.offset = listError.CountFault() ? countAt : listStart + listError.offset;
      error.what = "item list";
      error.reason = listError.fault;
      return false;
    }
    window.items_ = std::move(*items);
    return true;
  }

  bool Parse(FormBlock& block) {
    std::vector<WindowId> ids;
    if (!ReadWindowTable(ids)) return false;
    block.windows_.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      block.windows_[i].id_ = ids[i];
      if (!ReadWindow(i, block.windows_[i])) return false;
    }
    if (!reader.AtEnd()) return Fail("bytes after the last window");
    return true;
  }
};

FormBlockParseResult ParseFormBlock(std::span<const std::uint8_t> bytes) {
  FormBlockParser parser{ByteReader(bytes), {}};
  FormBlock block;
  FormBlockParseResult result;
  if (parser.Parse(block))
    result.block = std::move(block);
  else
    result.error = std::move(parser.error);
  return result;
}

FormBlock LoadFormBlock(std::span<const std::uint8_t> bytes) {
  FormBlockParseResult result = ParseFormBlock(bytes);
  if (!result.block) values::FatalRuntimeError(messages::kFormBlockDamaged);
  result.block->RelocateHandlers();
  return std::move(*result.block);
}

HandlerRoutine ResolveHandler(HandlerTable table, std::int32_t relocated) {
  const std::uint32_t stored = static_cast<std::uint32_t>(relocated);
  // stored - 1u would wrap for 0, which is tested first; a negative reference becomes a large
  // unsigned value and falls past the table. A reference of 3 gives entry 2, which may itself be
  // null.
  if (stored == 0 || stored - 1u >= table.size()) return nullptr;
  return table[stored - 1u];
}

}  // namespace forms
