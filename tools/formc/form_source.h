#pragma once
// The form source: one JSON file per window, read into the records that the
// form block writer turns into bytes.
//
// A window file holds "window" (its id), "reserved_a", "reserved_b",
// "text_1", "text_2" and "items". Item 0 is the window's own item, then the
// controls in stacking order (earlier above later within one parent), then
// the menu items in menu order. A control item names its "id", "unit"
// (English unit name), designer "name", "geometry" [left, top, width,
// height], "parent" (an id or 0), "children" (ids; a Tab separates its pages
// by 0 entries), "cursor" (a 4-byte cursor value), "tag", "state" (of
// "visible", "disabled", "tabstop"), "tab_order", "events" ({event number:
// handler name}) and its unit data: "version" with "data" (fields by the
// names of the unit layouts), or "data": null for empty unit data. A menu
// item names "id", "unit": "menu", "caption", "level", "shortcut", "flags"
// (of "hidden", "disabled", "checked") and optionally "click".
//
// Values: ids and colours as hex strings ("0x160102EE") or numbers; texts in
// UTF-8, stored as GBK, where "${NAME}" is replaced by a definition given to
// the compiler; fonts as {"face", "height", "weight"} (plus optional
// "italic", "underline", "strike_out"); pictures and icons as a file path
// relative to the source base folder.

#include <filesystem>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/description/form_records.h"

namespace formc {

struct SourceOptions {
  /// Folder that picture paths are relative to.
  std::filesystem::path baseDir;
  /// Values for "${NAME}" in texts.
  std::map<std::string, std::string, std::less<>> defines;
};

/// Reads one window's form source. On failure returns false and sets `error`
/// to a message naming the file, the window and the item where it went wrong.
bool CompileWindowSource(std::string_view fileLabel, std::string_view jsonText,
                         const SourceOptions& options, forms::WindowRecord& out,
                         std::string& error);

/// Checks what only the whole set can show: window ids are unique.
bool CheckWindowSet(std::span<const forms::WindowRecord> windows, std::string& error);

/// A 60-byte LOGFONTA: face (GBK, at most 31 bytes), pixel height stored
/// negative, weight, character set 134 (GB2312).
std::vector<std::uint8_t> EncodeLogFont(std::string_view gbkFace, int height, int weight,
                                        bool italic, bool underline, bool strikeOut);

}  // namespace formc
