// The ids the program addresses (app/ids.h) against the form source: every
// named constant is the item of that designer name in its window, and the row
// tables follow the stored layout (result rows top to bottom, each page row's
// box, button, cover and unit label on one line, bound to its handlers).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/handler_names.h"
#include "app/ids.h"

namespace {

using nlohmann::json;

// Ids in the sources are hex strings; stoul in base 16 accepts them with or without a leading
// "0x", and throws on anything that is not a string.
std::uint32_t Hex(const json& v) { return static_cast<std::uint32_t>(std::stoul(v.get<std::string>(), nullptr, 16)); }

// Holds only the parts of a source item that these tests compare. Menu items have no geometry or
// parent, so those stay zero.
struct SourceItem {
  std::string unit, name;  // a menu item's caption stands for its name
  int left = 0, top = 0, width = 0, height = 0;
  std::uint32_t parent = 0;
  std::map<std::string, std::string> events;
};

struct SourceWindow {
  std::map<std::uint32_t, SourceItem> items;
};

// Windows are keyed by their window id and items by their item id, both read as hex. Control
// events are keyed by the event-number string; a menu's click handler is stored under "click".
std::map<std::uint32_t, SourceWindow> LoadSources() {
  std::map<std::uint32_t, SourceWindow> windows;
  for (const char* file : {"main_window.json", "about_window.json", "company_window.json"}) {
    std::ifstream in(std::string(RORIMET_APP_SOURCE_DIR) + "/forms/" + file);
    const json source = json::parse(in);
    SourceWindow& w = windows[Hex(source["window"])];
    for (const json& it : source["items"]) {
      SourceItem item;
      item.unit = it["unit"].get<std::string>();
      if (item.unit == "menu") {
        item.name = it["caption"].get<std::string>();
        if (it.contains("click")) item.events["click"] = it["click"].get<std::string>();
      } else {
        item.name = it["name"].get<std::string>();
        const auto& g = it["geometry"];
        item.left = g[0], item.top = g[1], item.width = g[2], item.height = g[3];
        // A top-level control has the number 0 as its parent, not a string, so it keeps parent 0.
        if (it["parent"].is_string()) item.parent = Hex(it["parent"]);
        for (const auto& [event, handler] : it["events"].items()) item.events[event] = handler.get<std::string>();
      }
      w.items[Hex(it["id"])] = item;
    }
  }
  return windows;
}

const std::map<std::uint32_t, SourceWindow>& Sources() {
  // The sources are read and parsed once, on first use, and shared by all tests in this file.
  static const auto sources = LoadSources();
  return sources;
}

// An unknown window or item gives a placeholder whose unit is "(missing)" and whose name is empty,
// so a wrong id fails the comparison with a readable value instead of crashing.
const SourceItem& ItemOf(forms::WindowId window, forms::ItemId id) {
  static const SourceItem none{"(missing)"};
  const auto w = Sources().find(window);
  if (w == Sources().end()) return none;
  const auto i = w->second.items.find(id);
  return i == w->second.items.end() ? none : i->second;
}

TEST(Ids, EveryNamedItemIsTheStoredItemOfThatName) {
  for (const app::NamedItem& named : app::kNamedItems) {
    const SourceItem& item = ItemOf(named.window, named.item);
    // A constant with no designer name must point at the window's own item.
    if (named.designerName.empty())
      EXPECT_EQ(item.unit, "window") << named.constant;
    else
      EXPECT_EQ(item.name, named.designerName) << named.constant;
  }
}

TEST(Ids, ResultRowsAreTheEditBoxesOfTheirGroupTopToBottom) {
  using namespace app::mainwin;
  struct Group {
    const char* name;
    // Refers to the row table in the ids header, so the checks read the real arrays.
    const std::array<forms::ItemId, humidity::kResultRowCount>& boxes;
  };
  for (const Group& g : {Group{"分组框3", kStandardRows}, Group{"分组框4", kWorkingRows}}) {
    // Each top must be strictly greater than the one before; starting at -1 lets a first row at
    // top 0 pass.
    int lastTop = -1;
    for (forms::ItemId id : g.boxes) {
      const SourceItem& box = ItemOf(kWindow, id);
      EXPECT_EQ(box.unit, "EditBox") << std::hex << id;
      EXPECT_EQ(ItemOf(kWindow, box.parent).name, g.name) << box.name;
      EXPECT_GT(box.top, lastTop) << box.name;
      lastTop = box.top;
    }
  }
}

TEST(Ids, PageRowsLineUpAndCallTheirRowsHandlers) {
  using namespace app::mainwin;
  // The handlers for the rows are assumed to be consecutive: row n's convert handler is the name
  // at onConvertBar + n, and likewise for highlight.
  const auto firstConvert = static_cast<std::size_t>(app::Handler::onConvertBar);
  const auto firstHighlight = static_cast<std::size_t>(app::Handler::onHighlightBar);
  int lastTop = -1;
  for (std::size_t row = 0; row < kPageRows.size(); ++row) {
    const PageRow& r = kPageRows[row];
    const SourceItem& box = ItemOf(kWindow, r.box);
    const SourceItem& button = ItemOf(kWindow, r.button);
    const SourceItem& cover = ItemOf(kWindow, r.cover);
    const SourceItem& unit = ItemOf(kWindow, r.unitLabel);
    EXPECT_GT(box.top, lastTop) << box.name;
    lastTop = box.top;
    EXPECT_EQ(box.events.at("-7"), app::kHandlerNames[firstHighlight + row]) << box.name;
    EXPECT_EQ(button.events.at("0"), app::kHandlerNames[firstConvert + row]) << button.name;
    // The cover label lies on its button; the unit label on the box's line.
    EXPECT_EQ(cover.unit, "Label");
    EXPECT_GE(cover.left, button.left);
    EXPECT_LE(cover.left + cover.width, button.left + button.width) << cover.name;
    EXPECT_GE(cover.top, button.top);
    EXPECT_LE(cover.top + cover.height, button.top + button.height) << cover.name;
    // The unit label counts as on the box's line when its top differs from the box's top by less
    // than the box height.
    EXPECT_LT(std::abs(unit.top - box.top), box.height) << unit.name;
    // A superscript id of 0 means the row has no superscript label.
    if (r.superscript != 0) EXPECT_LT(std::abs(ItemOf(kWindow, r.superscript).top - box.top), box.height);
  }
}

}  // namespace
