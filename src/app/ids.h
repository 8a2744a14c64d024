#pragma once
// The windows and items the program addresses, by name: one constant per line
// of item_ids.def, with its designer name there. Handlers, tests and
// benchmarks all take ids from here; a test checks them against the form
// source. Also the row tables that map results and page rows to their boxes.

#include <array>
#include <cstddef>
#include <string_view>

#include "forms/description/ids.h"
#include "humidity/press.h"
#include "humidity/pressure_units.h"

namespace app {

#define WINDOW(ns, window, own)                     \
  namespace ns {                                    \
  inline constexpr forms::WindowId kWindow = window; \
  inline constexpr forms::ItemId kOwnItem = own;     \
  }
#define ITEM(ns, constant, id, designer) \
  namespace ns {                         \
  inline constexpr forms::ItemId constant = id; \
  }
#include "app/item_ids.def"
#undef WINDOW
#undef ITEM

/// Every named item with the designer name (or menu caption) it stands for.
struct NamedItem {
  forms::WindowId window;
  forms::ItemId item;
  std::string_view designerName;  // UTF-8, as in the form source
  std::string_view constant;      // for messages: "mainwin::kValueBox"
};

inline constexpr NamedItem kNamedItems[] = {
#define WINDOW(ns, window, own) {window, own, "", #ns "::kOwnItem"},
#define ITEM(ns, constant, id, designer) {ns::kWindow, id, designer, #ns "::" #constant},
#include "app/item_ids.def"
#undef WINDOW
#undef ITEM
};

namespace mainwin {

/// The result boxes of 分组框3 (at 101325 Pa), in humidity::ResultRow order.
inline constexpr std::array<forms::ItemId, humidity::kResultRowCount> kStandardRows = {
    kStdRelative, kStdDewPoint, kStdVolume, kStdAbsolute, kStdAbsoluteMg, kStdMixing, kStdSaturation, kStdVapour};
/// The result boxes of 分组框4 (after the pressure change), in the same order.
inline constexpr std::array<forms::ItemId, humidity::kResultRowCount> kWorkingRows = {
    kWorkRelative, kWorkDewPoint, kWorkVolume, kWorkAbsolute, kWorkAbsoluteMg, kWorkMixing, kWorkSaturation,
    kWorkVapour};

/// The quantity label before 编辑框1 for each item of 组合框1 (g/m3 and mg/m3
/// share one), and the five labels in one list.
inline constexpr std::array<forms::ItemId, humidity::kMeasureCount> kMeasureLabels = {
    kDewPointLabel, kRelativeLabel, kVolumeLabel, kAbsoluteLabel, kAbsoluteLabel, kMixingLabel};
inline constexpr std::array<forms::ItemId, 5> kQuantityLabels = {kRelativeLabel, kDewPointLabel, kAbsoluteLabel,
                                                                 kMixingLabel, kVolumeLabel};

/// One row of the pressure-unit page; `superscript` is 0 where the unit has none.
struct PageRow {
  forms::ItemId box, button, cover, unitLabel, superscript;
};
/// In humidity::PageUnit order.
inline constexpr std::array<PageRow, humidity::kPageUnitCount> kPageRows = {{
    {kBarBox, kBarButton, kBarCover, kBarUnit, 0},
    {kMPaBox, kMPaButton, kMPaCover, kMPaUnit, 0},
    {kKPaBox, kKPaButton, kKPaCover, kKPaUnit, 0},
    {kAtmBox, kAtmButton, kAtmCover, kAtmUnit, 0},
    {kKgfBox, kKgfButton, kKgfCover, kKgfUnit, kKgfSuperscript},
    {kMmHgBox, kMmHgButton, kMmHgCover, kMmHgUnit, 0},
    {kPsiBox, kPsiButton, kPsiCover, kPsiUnit, kPsiSuperscript},
}};

}  // namespace mainwin
}  // namespace app
