/*
 * Compiles one window's JSON form source into a forms::WindowRecord. CompileWindowSource parses
 * the JSON, and SourceReader::Window reads the window fields and then each item. Item sends menu
 * items to Menu and all other items to Control, which reads the shared fields and encodes unit
 * data through UnitData and FieldValue against the unit layout. Any fault throws SourceError
 * through Fail. The message is prefixed first with the item label and then with the file and
 * window label, and nlohmann exceptions get the same prefixes. After all items are read,
 * CheckStructure checks ids, menu order and parent links, and CheckWindowSet checks that window
 * ids are unique across files.
 */
#include "form_source.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "app/handler_names.h"
#include "forms/description/byte_stream.h"
#include "forms/description/form_writer.h"
#include "forms/description/stored_font.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "values/gbk.h"

namespace formc {
namespace {

using nlohmann::json;

// A fault in the source; caught in CompileWindowSource and never let out.
struct SourceError {
  // Holds only the fault itself. Callers add the item, window and file to it.
  std::string message;
};

// Never returns, so parsing functions can end with a Fail call where a return value would
// otherwise be needed.
[[noreturn]] void Fail(std::string message) { throw SourceError{std::move(message)}; }

constexpr std::uint32_t kWindowIdTag = 0x52;   // bits 24-31 of a window id
// The character set byte written into every encoded font.
constexpr std::uint8_t kGb2312Charset = 134;
// The only unit name that goes to Menu. Every other name is looked up among the unit layouts.
constexpr std::string_view kMenuUnitName = "menu";

// Formats a value as 0x followed by eight uppercase hex digits, for example 0x160102EE. The 10
// characters and the terminator fit in the buffer.
std::string Hex(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", value);
  return buffer;
}

// Rejects any key not in the allowed list and names the known keys. Keys that are missing are left
// for Required to report.
void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, std::string_view what) {
  if (!object.is_object()) Fail(std::string(what) + " must be an object");
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || key == name;
    if (!known) {
      std::string list;
      for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
      Fail("unknown field \"" + key + "\" in " + std::string(what) + " (known: " + list + ")");
    }
  }
}

// Returns a reference into the object. An absent key fails with the key's name.
const json& Required(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) Fail(std::string("missing field \"") + key + "\"");
  return *it;
}

/// A u32 from a number (negative numbers down to INT32_MIN are stored as
/// their two's complement) or from a "0x…" hex string.
std::uint32_t ParseU32(const json& value, std::string_view what) {
  // Positive JSON numbers parsed from text are unsigned, so they are handled here up to
  // 0xFFFFFFFF.
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > 0xFFFFFFFFu) Fail(std::string(what) + ": " + value.dump() + " does not fit 32 bits");
    return static_cast<std::uint32_t>(n);
  }
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n < INT32_MIN) Fail(std::string(what) + ": " + value.dump() + " does not fit 32 bits");
    // Only negative values reach this branch. They keep their two's complement bits, so -1 becomes
    // 0xFFFFFFFF.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(n));
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Allows 1 to 8 hex digits after the prefix, so n cannot overflow 32 bits.
    if (text.size() > 2 && text.size() <= 10 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
      std::uint32_t n = 0;
      bool ok = true;
      for (std::size_t i = 2; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        // A bad digit clears ok while the loop runs on. The value is then discarded and the input
        // falls through to the Fail below.
        ok = ok && digit >= 0;
        n = n * 16 + static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
      }
      if (ok) return n;
    }
  }
  Fail(std::string(what) + ": expected a number or a \"0x…\" hex string, got " + value.dump());
}

std::int32_t ParseInt(const json& value, std::string_view what) {
  // Unlike ParseU32, this rejects hex strings and floats, and it checks both ends of the int32
  // range.
  if (!value.is_number_integer()) Fail(std::string(what) + ": expected an integer, got " + value.dump());
  auto n = value.get<std::int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) Fail(std::string(what) + ": " + value.dump() + " does not fit 32 bits");
  return static_cast<std::int32_t>(n);
}

// Reads one window document. It keeps only a reference to the options, so it must not outlive
// them. CompileWindowSource uses it as a temporary.
class SourceReader {
 public:
  explicit SourceReader(const SourceOptions& options) : options_(options) {}

  forms::WindowRecord Window(const json& doc);

 private:
  std::string Text(const json& value, std::string_view what) const;
  forms::ItemRecord Item(const json& item, bool first);
  forms::ControlRecord Control(const json& item, forms::ItemId id, bool first);
  forms::MenuItemRecord Menu(const json& item);
  std::vector<std::uint8_t> UnitData(const json& item, const forms::UnitLayout& layout);
  forms::UnitValue FieldValue(const forms::UnitField& field, const json& value);
  std::vector<std::uint8_t> Picture(const std::string& path) const;
  std::int32_t HandlerRef(const json& value, std::string_view what) const;
  void CheckStructure(const forms::WindowRecord& window) const;

  const SourceOptions& options_;
};

/// UTF-8 source text to GBK, with "${NAME}" replaced first. A character that
/// GBK cannot hold is an error, not a silent "?".
std::string SourceReader::Text(const json& value, std::string_view what) const {
  if (!value.is_string()) Fail(std::string(what) + ": expected a text, got " + value.dump());
  const std::string& source = value.get_ref<const std::string&>();
  std::string expanded;
  // Each "${" copies the literal text before it, then the definition, and continues after the
  // matching "}". For example, "v${VER}!" with VER=2 gives "v2!". Inserted definitions are not
  // scanned again.
  for (std::size_t pos = 0; pos < source.size();) {
    std::size_t start = source.find("${", pos);
    if (start == std::string::npos) {
      expanded += source.substr(pos);
      break;
    }
    std::size_t end = source.find('}', start);
    if (end == std::string::npos) Fail(std::string(what) + ": unclosed \"${\" in " + value.dump());
    std::string name = source.substr(start + 2, end - start - 2);
    auto it = options_.defines.find(name);
    if (it == options_.defines.end())
      Fail(std::string(what) + ": \"${" + name + "}\" is not defined (pass --define " + name + "=…)");
    expanded += source.substr(pos, start - pos) + it->second;
    pos = end + 1;
  }
  std::string gbk = values::Utf8ToGbk(expanded);
  // Converting to GBK and back shows whether a character was lost. Any difference means GBK cannot
  // hold the text.
  if (values::GbkToUtf8(gbk) != expanded)
    Fail(std::string(what) + ": " + value.dump() + " holds a character that GBK cannot store");
  return gbk;
}

std::vector<std::uint8_t> SourceReader::Picture(const std::string& path) const {
  // The path is joined to baseDir with std::filesystem operator/, so an absolute path replaces the
  // base folder. The whole file is read, and an empty file is rejected.
  std::filesystem::path full = options_.baseDir / path;
  std::ifstream file(full, std::ios::binary);
  if (!file) Fail("cannot read picture file " + full.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.empty()) Fail("picture file " + full.string() + " is empty");
  return bytes;
}

std::int32_t SourceReader::HandlerRef(const json& value, std::string_view what) const {
  // JSON null means no handler. A name is looked up with app::HandlerPosition, and a negative
  // position means the name is unknown.
  if (value.is_null()) return forms::kNoHandlerOffset;
  if (!value.is_string()) Fail(std::string(what) + ": expected a handler name, got " + value.dump());
  std::int32_t position = app::HandlerPosition(value.get_ref<const std::string&>());
  if (position < 0)
    Fail(std::string(what) + ": unknown handler " + value.dump() + " (not in app/handler_names.def)");
  return position;
}

forms::UnitValue SourceReader::FieldValue(const forms::UnitField& field, const json& value) {
  std::string what = "field \"" + std::string(field.name) + "\"";
  // The layout field's encoding decides which JSON shapes are accepted. The label built above
  // names the field in every message.
  switch (field.encoding) {
    case forms::FieldEncoding::U32:
      return ParseU32(value, what);
    case forms::FieldEncoding::U16: {
      // Read as 32 bits first, then checked against 16 bits, so hex strings work here too.
      std::uint32_t n = ParseU32(value, what);
      if (n > 0xFFFF) Fail(what + ": " + value.dump() + " does not fit 16 bits");
      return n;
    }
    case forms::FieldEncoding::CountedText:
      return Text(value, what);
    case forms::FieldEncoding::TextList: {
      if (!value.is_array()) Fail(what + ": expected a list of texts");
      forms::UnitTextList list;
      for (const json& entry : value) list.push_back(Text(entry, what));
      return list;
    }
    case forms::FieldEncoding::CountedBytes:
      // Counted bytes take one of three shapes, checked in this order: a font object, a string
      // path to a picture file, or a list of byte values from 0 to 255.
      if (value.is_object()) {
        CheckKeys(value, {"face", "height", "weight", "italic", "underline", "strike_out"}, what);
        std::string face = Text(Required(value, "face"), what + " face");
        // A face of exactly kStoredFontFaceSize bytes is rejected too.
        if (face.size() >= forms::kStoredFontFaceSize) Fail(what + ": the face name is longer than 31 bytes");
        // A missing flag counts as false. A flag that is not a boolean throws a json exception,
        // which is reported with the item's label.
        auto flag = [&](const char* key) { return value.contains(key) && value[key].get<bool>(); };
        return EncodeLogFont(face, ParseInt(Required(value, "height"), what + " height"),
                             ParseInt(Required(value, "weight"), what + " weight"), flag("italic"),
                             flag("underline"), flag("strike_out"));
      }
      if (value.is_string()) return Picture(value.get<std::string>());
      if (value.is_array()) {
        forms::UnitBytes bytes;
        for (const json& b : value) {
          std::uint32_t n = ParseU32(b, what);
          if (n > 0xFF) Fail(what + ": byte value " + b.dump() + " out of range");
          bytes.push_back(static_cast<std::uint8_t>(n));
        }
        return bytes;
      }
      Fail(what + ": expected a font object, a file path or a list of bytes");
  }
  Fail(what + ": unsupported encoding");
}

std::vector<std::uint8_t> SourceReader::UnitData(const json& item, const forms::UnitLayout& layout) {
  const json& data = Required(item, "data");
  std::string unitName(layout.englishName);
  // A null data means empty unit data and an empty byte vector. A version is then not allowed.
  if (data.is_null()) {
    if (item.contains("version")) Fail("\"version\" given with empty unit data (\"data\": null)");
    return {};
  }
  if (!data.is_object()) Fail("\"data\" must be an object, or null for empty unit data");
  std::int32_t version = ParseInt(Required(item, "version"), "version");
  if (version < 1 || version > layout.maxVersion)
    Fail(unitName + " data version " + std::to_string(version) + " is outside 1.." +
         std::to_string(layout.maxVersion));
  // Starts from the layout defaults, so fields left out of "data" keep their default values. Each
  // given field replaces the value of its property.
  forms::UnitValues values = forms::DefaultUnitValues(layout);
  values.stored = true;
  values.version = static_cast<std::uint32_t>(version);
  for (const auto& [key, value] : data.items()) {
    const forms::UnitField* field = nullptr;
    // If the layout had two fields with the same name, the last one would win.
    for (const forms::UnitField& f : layout.fields)
      if (f.name == key) field = &f;
    if (field == nullptr) {
      std::string list;
      for (const forms::UnitField& f : layout.fields) list += (list.empty() ? "" : ", ") + std::string(f.name);
      Fail("unknown field \"" + key + "\" in " + unitName + " data (known: " + list + ")");
    }
    // A field added in a later data version cannot be set in an earlier one.
    if (!forms::FieldPresent(*field, values.version))
      Fail("field \"" + key + "\" of " + unitName + " is stored only from data version " +
           std::to_string(field->sinceVersion) + " on, not in version " + std::to_string(version));
    values.byProperty[field->property] = FieldValue(*field, value);
  }
  return forms::EncodeUnitData(layout, values);
}

forms::ControlRecord SourceReader::Control(const json& item, forms::ItemId id, bool first) {
  CheckKeys(item, {"id", "unit", "name", "remark", "geometry", "parent", "children", "cursor", "tag",
                   "state", "tab_order", "events", "event_source", "version", "data"},
            "a control item");
  // Item has already checked that "unit" is a string.
  const std::string& unitName = Required(item, "unit").get_ref<const std::string&>();
  const forms::UnitLayout* layout = nullptr;
  for (const forms::UnitLayout& l : forms::AllUnitLayouts())
    if (l.englishName == unitName) layout = &l;
  if (layout == nullptr) Fail("unknown unit \"" + unitName + "\"");
  bool isWindow = layout->unit == forms::unit::kWindow;
  // The first item must be the window's own unit and no other item may be. The id's kind must
  // match in the same way.
  if (first != isWindow) Fail(first ? "item 0 must be the window's own item (unit \"window\")"
                                    : "only item 0 may be of unit \"window\"");
  if (forms::KindOf(id) != (first ? forms::ItemKind::Window : forms::ItemKind::Control))
    Fail("id " + Hex(id) + " is not of the kind of " + (first ? "a window's own item (0x06……)" : "a control (0x16……)"));

  forms::ControlRecord rec;
  rec.unit = layout->unit;
  rec.name = Text(Required(item, "name"), "name");
  if (item.contains("remark")) rec.remark = Text(item["remark"], "remark");
  if (item.contains("event_source")) rec.eventSourceLink = ParseU32(item["event_source"], "event_source");

  const json& geometry = Required(item, "geometry");
  if (!geometry.is_array() || geometry.size() != 4) Fail("\"geometry\" must be [left, top, width, height]");
  rec.geometry = {ParseInt(geometry[0], "left"), ParseInt(geometry[1], "top"),
                  ParseInt(geometry[2], "width"), ParseInt(geometry[3], "height")};

  rec.parent = ParseU32(Required(item, "parent"), "parent");
  const json& children = Required(item, "children");
  if (!children.is_array()) Fail("\"children\" must be a list of ids");
  for (const json& child : children) rec.children.push_back(ParseU32(child, "child id"));

  // The cursor is stored as the 4 raw bytes written by ByteWriter.
  forms::ByteWriter cursor;
  cursor.U32(ParseU32(Required(item, "cursor"), "cursor"));
  rec.cursor = cursor.Take();
  rec.tag = Text(Required(item, "tag"), "tag");

  const json& state = Required(item, "state");
  if (!state.is_array()) Fail("\"state\" must be a list of flag names");
  for (const json& flag : state) {
    // Flags that are not strings are dumped as JSON so the error message shows them.
    std::string name = flag.is_string() ? flag.get<std::string>() : flag.dump();
    if (name == "visible") rec.stateFlags |= forms::state::kVisible;
    else if (name == "disabled") rec.stateFlags |= forms::state::kDisabled;
    else if (name == "tabstop") rec.stateFlags |= forms::state::kTabStop;
    else Fail("unknown state flag \"" + name + "\" (known: visible, disabled, tabstop)");
  }
  rec.tabOrder = ParseU32(Required(item, "tab_order"), "tab_order");

  const json& events = Required(item, "events");
  if (!events.is_object()) Fail("\"events\" must be an object {event number: handler name}");
  // Events are pushed in the object's iteration order. For nlohmann::json that order is sorted by
  // key text, so "10" comes before "9".
  for (const auto& [key, handler] : events.items()) {
    std::size_t used = 0;
    long number = 0;
    try {
      // std::stol must use up the whole key, so "", "12x" and out-of-range numbers are all
      // rejected as event numbers.
      number = std::stol(key, &used);
    } catch (...) {
      used = 0;
    }
    if (used != key.size() || key.empty() || number < INT32_MIN || number > INT32_MAX)
      Fail("event \"" + key + "\" is not an event number");
    rec.events.push_back({static_cast<std::int32_t>(number), HandlerRef(handler, "event " + key)});
  }
  // Unit data is read last, after all the shared control fields.
  rec.unitData = UnitData(item, *layout);
  return rec;
}

forms::MenuItemRecord SourceReader::Menu(const json& item) {
  CheckKeys(item, {"id", "unit", "name", "remark", "caption", "level", "shortcut", "flags", "click"},
            "a menu item");
  forms::MenuItemRecord rec;
  // Name and remark are optional for menu items but required for controls.
  if (item.contains("name")) rec.name = Text(item["name"], "name");
  if (item.contains("remark")) rec.remark = Text(item["remark"], "remark");
  rec.caption = Text(Required(item, "caption"), "caption");
  rec.level = ParseU32(Required(item, "level"), "level");
  rec.shortcut = ParseU32(Required(item, "shortcut"), "shortcut");
  constexpr std::uint32_t kLastShortcut = 76;
  if (rec.shortcut > kLastShortcut) Fail("shortcut " + std::to_string(rec.shortcut) + " is outside 0..76");
  const json& flags = Required(item, "flags");
  if (!flags.is_array()) Fail("\"flags\" must be a list of flag names");
  for (const json& flag : flags) {
    std::string name = flag.is_string() ? flag.get<std::string>() : flag.dump();
    if (name == "hidden") rec.flags |= forms::menuflag::kHidden;
    else if (name == "disabled") rec.flags |= forms::menuflag::kDisabled;
    else if (name == "checked") rec.flags |= forms::menuflag::kChecked;
    else Fail("unknown menu flag \"" + name + "\" (known: hidden, disabled, checked)");
  }
  // A missing "click" and a null "click" both give no handler.
  rec.clickHandler = item.contains("click") ? HandlerRef(item["click"], "click") : forms::kNoHandlerOffset;
  return rec;
}

forms::ItemRecord SourceReader::Item(const json& item, bool first) {
  if (!item.is_object()) Fail("an item must be an object");
  forms::ItemRecord rec;
  // The id is checked before the unit, so an invalid id is reported first.
  rec.id = ParseU32(Required(item, "id"), "id");
  if (!forms::IsValidId(rec.id)) Fail("id " + Hex(rec.id) + " is not a valid item id");
  const json& unit = Required(item, "unit");
  if (!unit.is_string()) Fail("\"unit\" must be an English unit name");
  // Menu ids are checked here. Control ids are checked inside Control, against the window or
  // control kind.
  if (unit.get_ref<const std::string&>() == kMenuUnitName) {
    if (first) Fail("item 0 must be the window's own item, not a menu item");
    if (!forms::IsMenuItemId(rec.id)) Fail("id " + Hex(rec.id) + " is not a menu item id (0x26……)");
    rec.body = Menu(item);
  } else {
    rec.body = Control(item, rec.id, first);
  }
  return rec;
}

// Builds the item's location for error messages. It also works when the item is not an object, in
// which case it gives only the index. The id is shown as raw JSON.
std::string ItemLabel(const json& item, std::size_t index) {
  std::string where = "item #" + std::to_string(index);
  if (item.is_object() && item.contains("id")) where += " " + item["id"].dump();
  if (item.is_object() && item.contains("name") && item["name"].is_string())
    where += " (" + item["name"].get<std::string>() + ")";
  return where;
}

// Only these units may be named as another control's parent.
bool IsContainer(forms::UnitCode unit) {
  return unit == forms::unit::kGroupBox || unit == forms::unit::kTab || unit == forms::unit::kPicBox;
}

// The first pass rejects repeated ids and requires the menu items to form one run after all
// controls. The first menu item must be at level 0, and each later one may be at most one level
// deeper than the one before. So 0,1,2,0 passes but 0,2 fails. The second pass walks an
// unordered_map, so when several links are wrong, which one is reported depends on hash order.
void SourceReader::CheckStructure(const forms::WindowRecord& window) const {
  std::unordered_map<forms::ItemId, const forms::ControlRecord*> controls;
  std::set<forms::ItemId> seen;
  bool inMenu = false;
  std::uint32_t previousLevel = 0;
  for (const forms::ItemRecord& item : window.items) {
    std::string where = "item " + Hex(item.id);
    if (!seen.insert(item.id).second) Fail(where + ": the id is used twice");
    if (const auto* menu = std::get_if<forms::MenuItemRecord>(&item.body)) {
      if ((!inMenu && menu->level != 0) || (inMenu && menu->level > previousLevel + 1))
        Fail(where + ": menu level " + std::to_string(menu->level) + " does not follow level " +
             std::to_string(previousLevel));
      inMenu = true;
      previousLevel = menu->level;
      continue;
    }
    if (inMenu) Fail(where + ": controls must come before the menu items, which form one run at the end");
    controls[item.id] = &std::get<forms::ControlRecord>(item.body);
  }
  for (const auto& [id, control] : controls) {
    std::string where = "item " + Hex(id) + " (" + values::GbkToUtf8(control->name) + ")";
    // A parent other than 0 must be a container of this window and must list this id exactly once
    // among its children.
    if (control->parent != 0) {
      auto parent = controls.find(control->parent);
      if (parent == controls.end() || !IsContainer(parent->second->unit))
        Fail(where + ": parent " + Hex(control->parent) + " is not a GroupBox, Tab or PicBox of this window");
      int listed = 0;
      for (forms::ItemId child : parent->second->children) listed += child == id;
      if (listed != 1) Fail(where + ": must be listed exactly once in the children of its parent " + Hex(control->parent));
    }
    for (forms::ItemId child : control->children) {
      // A 0 child is allowed only in a Tab, where it separates pages.
      if (child == 0 && control->unit == forms::unit::kTab) continue;  // page separator
      auto it = controls.find(child);
      if (it == controls.end() || it->second->parent != id)
        Fail(where + ": child " + Hex(child) + " is not a control of this window whose parent is this item");
    }
  }
}

forms::WindowRecord SourceReader::Window(const json& doc) {
  CheckKeys(doc, {"window", "reserved_a", "reserved_b", "text_1", "text_2", "items"}, "the window");
  forms::WindowRecord window;
  window.id = ParseU32(Required(doc, "window"), "window");
  // Bits 24 to 31 of the window id must hold kWindowIdTag.
  if (!forms::IsValidId(window.id) || (window.id >> 24) != kWindowIdTag)
    Fail("window id " + Hex(window.id) + " is not a valid window id (0x52……)");
  window.reservedA = ParseU32(Required(doc, "reserved_a"), "reserved_a");
  window.reservedB = ParseU32(Required(doc, "reserved_b"), "reserved_b");
  window.text1 = Text(Required(doc, "text_1"), "text_1");
  window.text2 = Text(Required(doc, "text_2"), "text_2");
  const json& items = Required(doc, "items");
  if (!items.is_array() || items.empty()) Fail("\"items\" must be a non-empty list");
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Faults inside an item get its label. Faults from CheckStructure carry their own item prefix
    // instead.
    try {
      window.items.push_back(Item(items[i], i == 0));
    } catch (const SourceError& e) {
      Fail(ItemLabel(items[i], i) + ": " + e.message);
    } catch (const json::exception& e) {
      Fail(ItemLabel(items[i], i) + ": " + e.what());
    }
  }
  CheckStructure(window);
  return window;
}

}  // namespace

std::vector<std::uint8_t> EncodeLogFont(std::string_view gbkFace, int height, int weight, bool italic,
                                        bool underline, bool strikeOut) {
  forms::StoredFont font;  // width, escapement, orientation and the rendering bytes stay 0
  // A height of 12, for example, is stored as -12.
  font.height = -height;   // negative: character height in pixels
  font.weight = weight;
  font.italic = italic;
  font.underline = underline;
  font.strikeOut = strikeOut;
  font.charset = kGb2312Charset;
  // Width, escapement and orientation keep their zero defaults.
  font.SetFace(gbkFace);
  return forms::EncodeStoredFont(font);
}

bool CompileWindowSource(std::string_view fileLabel, std::string_view jsonText, const SourceOptions& options,
                         forms::WindowRecord& out, std::string& error) {
  json doc;
  try {
    // A parse failure names only the file, since no window id is known yet.
    doc = json::parse(jsonText);
  } catch (const json::exception& e) {
    error = std::string(fileLabel) + ": not valid JSON: " + e.what();
    return false;
  }
  std::string windowLabel;
  // The window label comes from the raw JSON before reading, so messages name the window even when
  // its id is invalid.
  if (doc.is_object() && doc.contains("window")) windowLabel = " window " + doc["window"].dump();
  try {
    // out is only assigned when reading succeeds. On failure it is left as it was.
    out = SourceReader(options).Window(doc);
    return true;
  } catch (const SourceError& e) {
    error = std::string(fileLabel) + ":" + windowLabel + ": " + e.message;
  } catch (const json::exception& e) {
    error = std::string(fileLabel) + ":" + windowLabel + ": " + e.what();
  }
  return false;
}

bool CheckWindowSet(std::span<const forms::WindowRecord> windows, std::string& error) {
  std::set<forms::WindowId> ids;
  for (const forms::WindowRecord& window : windows) {
    // Reports the first repeated id. An empty set passes.
    if (!ids.insert(window.id).second) {
      error = "window " + Hex(window.id) + " is given twice";
      return false;
    }
  }
  return true;
}

}  // namespace formc
