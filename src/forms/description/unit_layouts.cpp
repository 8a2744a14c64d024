/*
 * Holds one constant field table per unit kind, and the list that pairs each table with the unit's
 * names, highest data version and property count. Lookups return pointers into this static list,
 * so they stay valid for the whole run. Each table's order is the order of the fields in the
 * stored data, which is why property indices jump about: the window's title, property 8, comes
 * after all its numbers and pictures. A field whose sinceVersion exceeds the data's version is
 * skipped by the reader and the writer alike.
 */
#include "forms/description/unit_layouts.h"

#include <array>

namespace forms {
namespace {

using E = FieldEncoding;

// Of these 24 fields, 18 are stored at version 1; p26 joins at 2, p27 and p28 at 3, always_on_top
// at 4, p30 at 5 and p31 at 6, the window's highest version.
constexpr UnitField kWindowFields[] = {
    {9, E::U32, 1, "border_style"},      {12, E::U32, 1, "picture_mode"},
    {10, E::U32, 1, "background_colour"}, {16, E::U32, 1, "maximize_box"},
    {17, E::U32, 1, "minimize_box"},     {15, E::U32, 1, "control_box"},
    {18, E::U32, 1, "start_position"},   {19, E::U32, 1, "movable"},
    {14, E::U32, 1, "p14"},              {21, E::U32, 1, "p21"},
    {22, E::U32, 1, "p22"},              {23, E::U32, 1, "p23"},
    {25, E::U32, 1, "p25"},              {26, E::U32, 2, "p26"},
    {27, E::U32, 3, "p27"},              {28, E::U32, 3, "p28"},
    {29, E::U32, 4, "always_on_top"},    {30, E::U32, 5, "p30"},
    {31, E::CountedText, 6, "p31"},      {11, E::CountedBytes, 1, "background_picture"},
    {20, E::CountedBytes, 1, "icon"},    {13, E::CountedBytes, 1, "p13"},
    {8, E::CountedText, 1, "title"},     {24, E::CountedText, 1, "p24"},
};

// password_char is the only U16 field in any table and is held in a 32-bit value like the others.
// Version 1 data holds the first 18 fields; version 2 adds p27 and p28.
constexpr UnitField kEditBoxFields[] = {
    {9, E::U32, 1, "border_style"},     {10, E::U32, 1, "text_colour"},
    {11, E::U32, 1, "background_colour"}, {13, E::U32, 1, "hide_selection"},
    {14, E::U32, 1, "max_length"},      {15, E::U32, 1, "multi_line"},
    {16, E::U32, 1, "scroll_bars"},     {17, E::U32, 1, "alignment"},
    {18, E::U32, 1, "input_mode"},      {19, E::U16, 1, "password_char"},
    {20, E::U32, 1, "letter_case"},     {21, E::U32, 1, "spin_buttons"},
    {22, E::U32, 1, "spin_min"},        {23, E::U32, 1, "spin_max"},
    {24, E::U32, 1, "selection_start"}, {25, E::U32, 1, "selection_length"},
    {12, E::CountedBytes, 1, "font"},   {8, E::CountedText, 1, "content"},
    {27, E::CountedText, 2, "p27"},     {28, E::CountedText, 2, "p28"},
};

// The picture, property 10, is stored after the numbers 11 and 12; p13 and p14 appear from version
// 2 on.
constexpr UnitField kPicBoxFields[] = {
    {8, E::U32, 1, "border_style"},  {9, E::U32, 1, "background_colour"}, {11, E::U32, 1, "picture_mode"},
    {12, E::U32, 1, "p12"}, {10, E::CountedBytes, 1, "picture"},
    {13, E::CountedText, 2, "p13"}, {14, E::CountedText, 2, "p14"},
};

constexpr UnitField kGroupBoxFields[] = {
    {9, E::U32, 1, "p9"}, {10, E::U32, 1, "p10"}, {11, E::U32, 1, "p11"},
    {12, E::CountedBytes, 1, "font"}, {8, E::CountedText, 1, "caption"},
};

// Here vertical_alignment (26) is stored before word_wrap (25); reader and writer follow this
// order, not the indices.
constexpr UnitField kLabelFields[] = {
    {9, E::U32, 1, "text_effect"},        {11, E::U32, 1, "frame_width"},
    {10, E::U32, 1, "border_style"},      {12, E::U32, 1, "frame_colour_1"},
    {13, E::U32, 1, "frame_colour_2"},    {14, E::U32, 1, "frame_colour_3"},
    {16, E::U32, 1, "text_colour"},       {17, E::U32, 1, "background_colour"},
    {19, E::U32, 1, "picture_mode"},      {20, E::U32, 1, "blended_background"},
    {21, E::U32, 1, "blend_colour_1"},    {22, E::U32, 1, "blend_colour_2"},
    {23, E::U32, 1, "blend_colour_3"},    {24, E::U32, 1, "horizontal_alignment"},
    {26, E::U32, 1, "vertical_alignment"}, {25, E::U32, 1, "word_wrap"},
    {15, E::CountedBytes, 1, "font"},     {18, E::CountedBytes, 1, "background_picture"},
    {8, E::CountedText, 1, "caption"},    {27, E::CountedText, 2, "p27"},
    {28, E::CountedText, 2, "p28"},
};

constexpr UnitField kButtonFields[] = {
    {9, E::U32, 1, "p9"}, {11, E::U32, 1, "p11"}, {12, E::U32, 1, "p12"},
    {8, E::CountedBytes, 1, "picture"}, {13, E::CountedBytes, 1, "font"},
    {10, E::CountedText, 1, "caption"},
};

constexpr UnitField kRadioBoxFields[] = {
    {9, E::U32, 1, "push_look"},          {10, E::U32, 1, "flat"},
    {12, E::U32, 1, "text_left"},         {13, E::U32, 1, "horizontal_alignment"},
    {14, E::U32, 1, "vertical_alignment"}, {15, E::U32, 1, "text_colour"},
    {16, E::U32, 1, "background_colour"}, {18, E::U32, 1, "checked"},
    {8, E::CountedBytes, 1, "picture"},        {17, E::CountedBytes, 1, "font"},
    {11, E::CountedText, 1, "caption"},
};

// A version 1 combo box stores 13 fields, version 2 adds p22 and p23, and version 3 adds the
// number p24 at the very end.
constexpr UnitField kComboBoxFields[] = {
    {8, E::U32, 1, "style"},             {10, E::U32, 1, "max_length"},
    {11, E::U32, 1, "selection_start"},  {12, E::U32, 1, "selection_length"},
    {14, E::U32, 1, "p14"},              {15, E::U32, 1, "p15"},
    {16, E::U32, 1, "text_colour"},              {17, E::U32, 1, "background_colour"},
    {19, E::U32, 1, "current_selection"}, {18, E::CountedBytes, 1, "font"},
    {21, E::CountedBytes, 1, "p21"},     {9, E::CountedText, 1, "content"},
    {20, E::TextList, 1, "items"},       {22, E::CountedText, 2, "p22"},
    {23, E::CountedText, 2, "p23"},      {24, E::U32, 3, "p24"},
};

// p13 is stored from version 2 on, and p14 and background_colour from version 3 on.
constexpr UnitField kTabFields[] = {
    {8, E::U32, 1, "p8"}, {9, E::U32, 1, "p9"}, {12, E::U32, 1, "current_page"},
    {13, E::U32, 2, "p13"}, {14, E::U32, 3, "p14"}, {15, E::U32, 3, "background_colour"},
    {10, E::CountedBytes, 1, "p10"}, {11, E::TextList, 1, "page_captions"},
};

constexpr UnitField kHyperLinkerFields[] = {
    {9, E::U32, 1, "open_web_address"},   {12, E::U32, 1, "normal_colour"},
    {13, E::U32, 1, "hover_colour"},      {14, E::U32, 1, "visited_colour"},
    {15, E::U32, 1, "background_colour"}, {16, E::U32, 1, "p16"},
    {17, E::CountedBytes, 1, "font"},     {8, E::CountedText, 1, "caption"},
    {10, E::CountedText, 1, "mail_address"}, {11, E::CountedText, 1, "web_address"},
};

// Timer data is the version word followed by this one number.
constexpr UnitField kTimerFields[] = {
    {8, E::U32, 1, "period"},
};

// propertyCount counts indices from 0, so each table's highest property must be below it: the
// window's p31 fits its count of 32. Menus have no entry.
const std::array kLayouts = {
    UnitLayout{unit::kWindow, "window", "窗口", 6, 32, kWindowFields},
    UnitLayout{unit::kEditBox, "EditBox", "编辑框", 2, 29, kEditBoxFields},
    UnitLayout{unit::kPicBox, "PicBox", "图片框", 2, 15, kPicBoxFields},
    UnitLayout{unit::kGroupBox, "GroupBox", "分组框", 1, 13, kGroupBoxFields},
    UnitLayout{unit::kLabel, "Label", "标签", 2, 29, kLabelFields},
    UnitLayout{unit::kButton, "Button", "按钮", 1, 14, kButtonFields},
    UnitLayout{unit::kRadioBox, "RadioBox", "单选框", 1, 19, kRadioBoxFields},
    UnitLayout{unit::kComboBox, "ComboBox", "组合框", 3, 25, kComboBoxFields},
    UnitLayout{unit::kTab, "Tab", "选择夹", 3, 16, kTabFields},
    UnitLayout{unit::kHyperLinker, "HyperLinker", "超级链接框", 1, 18, kHyperLinkerFields},
    UnitLayout{unit::kTimer, "Timer", "时钟", 1, 9, kTimerFields},
};

}  // namespace

const UnitLayout* FindUnitLayout(UnitCode unit) {
  // A linear search over the eleven entries; a code that is not listed, such as a menu's, gives
  // null.
  for (const UnitLayout& layout : kLayouts)
    if (layout.unit == unit) return &layout;
  return nullptr;
}

// A span over the static array, in the order listed above.
std::span<const UnitLayout> AllUnitLayouts() { return kLayouts; }

}  // namespace forms
