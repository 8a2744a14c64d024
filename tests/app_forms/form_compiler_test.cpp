// The form compiler: the program's own sources compile, and a faulty source
// is refused with a message that names the window, the item and the fault.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "form_source.h"
#include "forms/description/unit_values.h"
#include "values/gbk.h"

namespace {

using nlohmann::json;

// Every compile in these tests uses these options, so ${WEB_ADDRESS} and ${WEB_CAPTION} are the
// only names a source may use; any other name, such as ${MAKER} below, is refused.
formc::SourceOptions Options() {
  formc::SourceOptions options;
  // The base directory is the same one the tests read the form sources from, so relative paths in
  // a source such as "assets/rorimet.ico" are looked up there.
  options.baseDir = RORIMET_APP_SOURCE_DIR;
  options.defines["WEB_ADDRESS"] = "https://example.org/";
  options.defines["WEB_CAPTION"] = "example.org";
  return options;
}

// A small sound window: its own item, a group box holding a label, a button
// and one menu.
json SmallWindow() {
  // Item order matters to the tests: index 0 is the window's own item, 1 the group box, 2 the
  // label inside it, 3 the button, and 4 and 5 the two menu items that follow all controls.
  return json::parse(R"({
    "window": "0x52010001", "reserved_a": "0x00B82144", "reserved_b": "0x1901000F",
    "text_1": "", "text_2": "",
    "items": [
      {"id": "0x06010000", "unit": "window", "name": "", "geometry": [50, 50, 300, 200],
       "parent": 0, "children": [], "cursor": 0, "tag": "", "state": ["visible"], "tab_order": 0,
       "events": {"0": "onMainWindowCreated"}, "version": 6,
       "data": {"border_style": 2, "title": "Rorimet", "icon": "assets/rorimet.ico"}},
      {"id": "0x16010001", "unit": "GroupBox", "name": "分组框1", "geometry": [8, 8, 200, 100],
       "parent": 0, "children": ["0x16010002"], "cursor": 0, "tag": "", "state": ["visible"],
       "tab_order": 0, "events": {}, "version": 1, "data": {"caption": "组"}},
      {"id": "0x16010002", "unit": "Label", "name": "标签1", "geometry": [8, 16, 80, 24],
       "parent": "0x16010001", "children": [], "cursor": 0, "tag": "", "state": ["visible"],
       "tab_order": 0, "events": {}, "version": 2,
       "data": {"caption": "${WEB_ADDRESS}", "font": {"face": "宋体", "height": 16, "weight": 700},
                "text_colour": "0x000000FF"}},
      {"id": "0x16010003", "unit": "Button", "name": "按钮1", "geometry": [8, 120, 80, 32],
       "parent": 0, "children": [], "cursor": 32649, "tag": "", "state": ["visible", "tabstop"],
       "tab_order": 0, "events": {"0": "onCloseClicked"}, "version": 1, "data": {"caption": "关闭"}},
      {"id": "0x260100BF", "unit": "menu", "caption": "文件", "level": 0, "shortcut": 0, "flags": []},
      {"id": "0x260100C0", "unit": "menu", "caption": "退出", "level": 1, "shortcut": 0, "flags": [],
       "click": "onExitMenu"}
    ]})");
}

// The compiled window is thrown away; only success (through ok) and the error text are kept, which
// is all the refusal cases need.
std::string Compile(const json& source, bool& ok) {
  forms::WindowRecord window;
  std::string error;
  ok = formc::CompileWindowSource("test.json", source.dump(), Options(), window, error);
  return error;
}

TEST(FormCompiler, TheProgramsOwnSourcesCompile) {
  // Each shipped form source must compile with the test options, so a source that uses a name
  // missing from Options() fails here.
  for (const char* file : {"main_window.json", "about_window.json", "company_window.json"}) {
    std::ifstream in(std::string(RORIMET_APP_SOURCE_DIR) + "/forms/" + file);
    std::stringstream text;
    text << in.rdbuf();
    forms::WindowRecord window;
    std::string error;
    EXPECT_TRUE(formc::CompileWindowSource(file, text.str(), Options(), window, error)) << error;
  }
}

TEST(FormCompiler, SmallWindowCompilesWithSubstitutionAndFont) {
  forms::WindowRecord window;
  std::string error;
  ASSERT_TRUE(formc::CompileWindowSource("test.json", SmallWindow().dump(), Options(), window, error)) << error;
  // All six source items come out, in source order, so the indexes below match SmallWindow().
  ASSERT_EQ(window.items.size(), 6u);
  const auto& label = std::get<forms::ControlRecord>(window.items[2].body);
  EXPECT_EQ(label.name, values::Utf8ToGbk("标签1"));
  // The label's unit data is read back through the Label layout, which shows the compiler wrote it
  // in that layout's field numbering.
  auto decoded = forms::DecodeUnitData(*forms::FindUnitLayout(forms::unit::kLabel), label.unitData);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.values.version, 2u);
  EXPECT_EQ(decoded.values.Text(8), "https://example.org/");  // caption, with ${WEB_ADDRESS} replaced
  EXPECT_EQ(decoded.values.Number(16), 0x000000FFu);          // text colour
  EXPECT_EQ(decoded.values.Bytes(15).size(), 60u);            // the font as a LOGFONTA
  const auto& button = std::get<forms::ControlRecord>(window.items[3].body);
  // 32649 is 0x7F89, stored as four bytes with the low byte first.
  EXPECT_EQ(button.cursor, (std::vector<std::uint8_t>{0x89, 0x7F, 0, 0}));  // 32649, the hand
  const auto& exit = std::get<forms::MenuItemRecord>(window.items[5].body);
  EXPECT_EQ(exit.level, 1u);
  // The menu's "click" name must have been resolved to a handler, so the stored value is not
  // negative.
  EXPECT_GE(exit.clickHandler, 0);
}

TEST(FormCompiler, LogFontHoldsNegativeHeightWeightCharsetAndGbkFace) {
  // The face is passed already in GBK, which is how it ends up in the record.
  auto font = formc::EncodeLogFont(values::Utf8ToGbk("宋体"), 16, 700, false, false, false);
  ASSERT_EQ(font.size(), 60u);
  // The height is stored as -16, a little-endian 32-bit value: 0xF0 0xFF 0xFF 0xFF, so byte 3 is
  // also 0xFF.
  EXPECT_EQ(font[0], 0xF0);  // -16
  EXPECT_EQ(font[3], 0xFF);
  // The weight sits at offset 16, low byte first: 700 is 0xBC 0x02.
  EXPECT_EQ(font[16] | font[17] << 8, 700);
  // Byte 23 is the LOGFONTA character-set byte.
  EXPECT_EQ(font[23], 134);
  // The face name starts at offset 28 and has room for 32 bytes; the 4 GBK bytes fill 28..31, and
  // byte 32 must be the terminating zero. So the longest face allowed is 31 bytes.
  EXPECT_EQ(std::string(font.begin() + 28, font.begin() + 32), values::Utf8ToGbk("宋体"));
  EXPECT_EQ(font[32], 0);
}

// One refusal case: spoil changes a fresh copy of SmallWindow() in a single way, and message is
// the text the error must contain.
struct BadCase {
  const char* name;
  std::function<void(json&)> spoil;
  const char* message;  // must appear in the error
};

// Several cases depend on the item order in SmallWindow(). Emptying the group box's children
// leaves the label unlisted by its parent. Swapping items 3 and 4 puts a control after a menu
// item. The Label layout accepts versions 1..2, and field p27 exists only from version 2.
TEST(FormCompiler, RefusesFaultySourcesWithAClearMessage) {
  const BadCase cases[] = {
      {"unknown unit-data field", [](json& s) { s["items"][2]["data"]["colour"] = 1; },
       "item #2 \"0x16010002\" (标签1): unknown field \"colour\" in Label data"},
      {"unknown item field", [](json& s) { s["items"][3]["colour"] = 1; },
       "(按钮1): unknown field \"colour\" in a control item"},
      {"unknown window field", [](json& s) { s["title"] = "x"; }, "unknown field \"title\" in the window"},
      {"unknown unit", [](json& s) { s["items"][3]["unit"] = "Slider"; }, "unknown unit \"Slider\""},
      {"invalid id", [](json& s) { s["items"][3]["id"] = "0x16000000"; }, "is not a valid item id"},
      {"control with a menu id", [](json& s) { s["items"][3]["id"] = "0x26010009"; }, "is not of the kind"},
      {"not a hex id", [](json& s) { s["items"][3]["id"] = "button"; }, "expected a number or a \"0x"},
      {"duplicate id", [](json& s) { s["items"][3]["id"] = "0x16010001"; }, "the id is used twice"},
      {"unknown handler", [](json& s) { s["items"][3]["events"]["0"] = "onNothing"; }, "unknown handler"},
      {"event that is no number", [](json& s) { s["items"][3]["events"] = {{"click", "onCloseClicked"}}; },
       "is not an event number"},
      {"version too new", [](json& s) { s["items"][2]["version"] = 3; }, "version 3 is outside 1..2"},
      {"field of a later version", [](json& s) { s["items"][2]["version"] = 1; s["items"][2]["data"]["p27"] = "x"; },
       "only from data version 2"},
      {"undefined name", [](json& s) { s["items"][3]["data"]["caption"] = "${MAKER}"; }, "\"${MAKER}\" is not defined"},
      {"text outside GBK", [](json& s) { s["items"][3]["data"]["caption"] = "\xF0\x9F\x92\xA7"; },
       "cannot store"},
      {"missing picture file", [](json& s) { s["items"][0]["data"]["icon"] = "assets/none.ico"; },
       "cannot read picture file"},
      {"unknown state flag", [](json& s) { s["items"][3]["state"] = {"shown"}; }, "unknown state flag \"shown\""},
      {"child not listed by its parent", [](json& s) { s["items"][1]["children"] = json::array(); },
       "listed exactly once in the children"},
      {"parent that is no container", [](json& s) { s["items"][2]["parent"] = "0x16010003"; },
       "is not a GroupBox, Tab or PicBox"},
      {"control after the menu", [](json& s) { std::swap(s["items"][3], s["items"][4]); },
       "controls must come before the menu items"},
      {"first item is a control", [](json& s) { std::swap(s["items"][0], s["items"][1]); },
       "item 0 must be the window's own item"},
      {"bad window id", [](json& s) { s["window"] = "0x16010001"; }, "not a valid window id"},
      {"font face too long", [](json& s) { s["items"][2]["data"]["font"]["face"] = std::string(40, 'x'); },
       "longer than 31 bytes"},
      {"wrong type for a number", [](json& s) { s["items"][2]["data"]["text_colour"] = true; },
       "field \"text_colour\": expected a number"},
      {"version with empty data", [](json& s) { s["items"][1]["data"] = nullptr; },
       "\"version\" given with empty unit data"},
  };
  // Each case starts from an unspoiled source, so a change made in one case cannot leak into the
  // next.
  for (const BadCase& c : cases) {
    json source = SmallWindow();
    c.spoil(source);
    bool ok = true;
    std::string error = Compile(source, ok);
    EXPECT_FALSE(ok) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    // rfind with position 0 only matches at the start, so this checks that the error begins with
    // the file name given to the compiler.
    EXPECT_EQ(error.rfind("test.json", 0), 0u) << c.name << ": the message names the file";
  }
}

TEST(FormCompiler, RefusesTextThatIsNotJson) {
  forms::WindowRecord window;
  std::string error;
  // The text stops after the first key, so parsing fails before any window field is checked.
  EXPECT_FALSE(formc::CompileWindowSource("broken.json", "{\"window\": ", Options(), window, error));
  EXPECT_NE(error.find("broken.json: not valid JSON"), std::string::npos) << error;
}

TEST(FormCompiler, RefusesTheSameWindowTwice) {
  forms::WindowRecord a, b;
  std::string error;
  ASSERT_TRUE(formc::CompileWindowSource("a.json", SmallWindow().dump(), Options(), a, error)) << error;
  // Two copies of one compiled window share a window id, and the set check must refuse them.
  std::vector<forms::WindowRecord> set = {a, a};
  EXPECT_FALSE(formc::CheckWindowSet(set, error));
  // The message names the window id in the same hex form the source uses.
  EXPECT_NE(error.find("0x52010001"), std::string::npos);
}

}  // namespace
