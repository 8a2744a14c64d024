#pragma once
// Turns form records into the bytes of the form block.

#include <cstdint>
#include <span>
#include <vector>

#include "forms/description/form_records.h"

namespace forms {

/// The body of one item record (without its u32 length).
std::vector<std::uint8_t> EncodeControlBody(const ControlRecord& record);
std::vector<std::uint8_t> EncodeMenuItemBody(const MenuItemRecord& record);
std::vector<std::uint8_t> EncodeItemBody(const ItemRecord& item);

/// The item list of one window: ids, offsets, then the records end to end.
std::vector<std::uint8_t> EncodeItemList(std::span<const ItemRecord> items);

/// The whole block: window table (placeholders written as 0), then each
/// window record in the given order.
std::vector<std::uint8_t> WriteFormBlock(std::span<const WindowRecord> windows);

}  // namespace forms
