// Creating the controls of the main window from the embedded form block,
// offscreen: what a window load spends in the units.

#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/form_block.h"
#include "app/ids.h"
#include "forms/description/form_block.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"
#include "platform/window.h"

namespace {

// Times building the main window's controls from the form block, one unit per non-menu item, each
// made by the create function of its unit's descriptor under one shown-size top window. The
// toolkit starts offscreen once per process, and the block is parsed before the timed loop. Each
// iteration builds a fresh vector of units, which is destroyed at the end of the iteration, so
// teardown is timed too. The last count created is reported as "controls".
constexpr forms::WindowId kMainWindow = app::mainwin::kWindow;

void BM_CreateMainWindowControls(benchmark::State& state) {
  static const bool initialised = [] {
    // Overwrite flag 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::InitializeApplication();
    return true;
  }();
  (void)initialised;
  const auto parsed = forms::ParseFormBlock(app::FormBlockBytes());
  if (!parsed.block) {
    state.SkipWithError("the form block does not parse");
    return;
  }
  const forms::FormWindow* window = parsed.block->FindWindow(kMainWindow);
  const forms::ItemList& items = window->Items();
  platform::TopWindow top;
  top.SetOuterGeometry({50, 50, 778, 670});
  std::int64_t created = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<forms::UnitObject>> units;
    units.reserve(items.Count());
    // Ids go up by 10 per unit created, skipped menu items taking none: the third unit gets 120.
    int controlId = 100;
    // Last item first, as a window load creates them.
    for (std::size_t i = items.Count() - 1; i >= 1; --i) {
      if (items.IsMenuItem(i)) continue;
      const forms::ControlView view = items.Control(i);
      const forms::Geometry g = view.Bounds();
      forms::CreateParams params;
      params.unitData = view.UnitData();
      params.parent = top.ChildArea();
      params.controlId = controlId;
      controlId += 10;
      params.left = g.left;
      params.top = g.top;
      params.width = g.width;
      params.height = g.height;
      params.windowId = kMainWindow;
      params.itemId = items.IdAt(i);
      params.designerName = std::string(view.Name());
      units.push_back(forms::FindUnitDescriptor(view.Unit())->create(params));
    }
    created = static_cast<std::int64_t>(units.size());
    benchmark::DoNotOptimize(units.data());
  }
  state.counters["controls"] = static_cast<double>(created);
}
BENCHMARK(BM_CreateMainWindowControls)->Unit(benchmark::kMillisecond);

}  // namespace
