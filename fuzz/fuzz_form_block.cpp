// Every input either parses or is refused; a block that parses is walked
// through every accessor, rewritten in place, relocated and its unit data
// decoded, without a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/description/form_block.h"
#include "forms/description/form_writer.h"
#include "forms/description/shortcut_table.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"

// Keeps the walks from being optimised away.
std::size_t g_sink = 0;

namespace {


// Adds every value it reads into g_sink so the reads stay in the build. Unit data is decoded only
// when FindUnitLayout knows the unit, and re-encoded only when that decode succeeds.
void WalkControl(const forms::ControlView& c) {
  g_sink += c.Unit() + c.EventSourceLink() + c.Name().size() + c.Remark().size();
  const forms::Geometry g = c.Bounds();
  g_sink += static_cast<std::uint32_t>(g.left) + static_cast<std::uint32_t>(g.top) +
            static_cast<std::uint32_t>(g.width) + static_cast<std::uint32_t>(g.height);
  g_sink += c.Parent() + c.Children().size() + forms::SplitTabPages(c.Children()).size();
  g_sink += c.Cursor().size() + c.Tag().size() + c.StateFlags() + c.TabOrder();
  for (const forms::EventPair& pair : c.Events()) g_sink += static_cast<std::size_t>(pair.handler);
  // An absent handler for event 0 counts as 0 through value_or.
  g_sink += static_cast<std::uint32_t>(c.HandlerFor(0).value_or(0));
  if (const forms::UnitLayout* layout = forms::FindUnitLayout(c.Unit())) {
    const forms::UnitDecodeResult data = forms::DecodeUnitData(*layout, c.UnitData());
    if (data.ok()) g_sink += forms::EncodeUnitData(*layout, data.values).size();
  }
}

void WalkMenu(const forms::MenuItemView& m) {
  g_sink += m.Unit() + m.Name().size() + m.Remark().size() + m.Level() + m.Flags() + m.Caption().size();
  g_sink += static_cast<std::size_t>(m.ClickHandler());
  if (auto shortcut = forms::FindShortcut(m.Shortcut())) g_sink += shortcut->name.size();
}

void WalkList(const forms::ItemList& items) {
  for (std::size_t i = 0; i < items.Count(); ++i) {
    // Each item is looked up again by its own id and its value is added. Menu items and controls
    // then take separate walks.
    g_sink += *items.Find(items.IdAt(i)) + items.UnitAt(i);
    if (items.IsMenuItem(i))
      WalkMenu(items.MenuItem(i));
    else
      WalkControl(items.Control(i));
  }
}

// Gives every menu item a longer caption and cleared flags. Gives every control a new tag, a
// four-byte cursor, new bounds and new state flags, so the list's byte sizes change.
void EditList(forms::ItemList& items) {
  for (std::size_t i = 0; i < items.Count(); ++i) {
    if (items.IsMenuItem(i)) {
      items.ReplaceMenuCaption(i, "longer caption text");
      items.SetMenuFlags(i, 0);
    } else {
      items.ReplaceTag(i, "t");
      const std::uint8_t cursor[] = {0x89, 0x7F, 0, 0};
      items.ReplaceCursor(i, cursor);
      items.SetBounds(i, {1, 2, 3, 4});
      items.SetStateFlags(i, 5);
    }
  }
}

// A parsed block written again gives the input back, apart from the
// placeholders of the window table, which the writer leaves 0.
void CheckRoundTrip(const forms::FormBlock& block, std::span<const std::uint8_t> input) {
  std::vector<forms::WindowRecord> windows;
  for (std::size_t w = 0; w < block.WindowCount(); ++w) windows.push_back(block.WindowAt(w).ToRecord());
  const std::vector<std::uint8_t> written = forms::WriteFormBlock(windows);
  // The skipped range starts at 4 + 4 bytes per window and spans 4 bytes per window. With 2
  // windows, bytes 12 to 19 are not compared.
  const std::size_t placeholders = 4 + 4 * windows.size();
  // The size check comes first, so the byte loop never indexes input past its end.
  if (written.size() != input.size()) __builtin_trap();
  for (std::size_t i = 0; i < written.size(); ++i) {
    const bool placeholder = i >= placeholders && i < placeholders + 4 * windows.size();
    if (!placeholder && written[i] != input[i]) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  forms::FormBlockParseResult result = forms::ParseFormBlock(input);
  // A refused input ends the run; only a parsed block goes on.
  if (!result.block) return 0;
  forms::FormBlock& block = *result.block;
  // The round trip runs on the block exactly as parsed, before RelocateHandlers.
  CheckRoundTrip(block, input);
  block.RelocateHandlers();
  for (std::size_t w = 0; w < block.WindowCount(); ++w) {
    forms::FormWindow& window = block.WindowAt(w);
    g_sink += block.FindWindow(window.Id()) != nullptr;
    WalkList(window.Items());
    // An edited list must still pass the load check.
    forms::ItemList snapshot = window.SnapshotItems();
    EditList(snapshot);
    WalkList(snapshot);
    forms::ItemListError error;
    const auto bytes = snapshot.Bytes();
    // Parse takes the snapshot's bytes and its item count. A rejection traps, because an edited
    // list must still load.
    if (!forms::ItemList::Parse({bytes.begin(), bytes.end()}, static_cast<std::uint32_t>(snapshot.Count()), error))
      __builtin_trap();
  }
  return 0;
}
