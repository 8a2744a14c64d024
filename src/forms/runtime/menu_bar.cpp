// The menu bar built from a window's run of menu items, menu commands, and
// the menu item properties.

#include <cstring>

#include "forms/description/shortcut_table.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "platform/types.h"
#include "values/memory.h"

namespace forms::rt {

// Indices of the form's menu items, in item order. A command id is kFirstMenuCommand plus a
// position in this run, so the run must match the one the menu was built from.
std::vector<std::size_t> MenuRun(const FormWindow& form) {
  std::vector<std::size_t> run;
  for (std::size_t i = 0; i < form.Items().Count(); ++i)
    if (form.Items().IsMenuItem(i)) run.push_back(i);
  return run;
}

namespace {

/// Entries for the visible items; a hidden item is left out with every
/// deeper item below it.
std::vector<platform::MenuEntry> BuildEntries(const FormWindow& form, const std::vector<std::size_t>& run) {
  std::vector<platform::MenuEntry> entries;
  bool skipping = false;
  std::uint32_t skipLevel = 0;
  for (std::size_t position = 0; position < run.size(); ++position) {
    const MenuItemView item = form.Items().MenuItem(run[position]);
    // While skipping, items deeper than the hidden one are dropped, and the first item at its
    // level or shallower ends the skip. Levels 0 (hidden), 1, 2, 0 show only the last item.
    if (skipping && item.Level() > skipLevel) continue;
    skipping = false;
    if (item.Flags() & menuflag::kHidden) {
      skipping = true;
      skipLevel = item.Level();
      continue;
    }
    platform::MenuEntry entry;
    entry.level = static_cast<int>(item.Level());
    entry.caption = std::string(item.Caption());
    // The command id comes from the run position, not the entry count. Hidden items therefore
    // leave gaps in the ids, and OnMenuCommand maps an id straight back through menuRun.
    entry.commandId = kFirstMenuCommand + static_cast<int>(position);
    entry.disabled = (item.Flags() & menuflag::kDisabled) != 0;
    entry.checked = (item.Flags() & menuflag::kChecked) != 0;
    if (const auto shortcut = FindShortcut(item.Shortcut())) {
      entry.shortcutText = std::string(shortcut->name);
      entry.shortcutKey = shortcut->key;
      // Only Ctrl and Shift are carried from the shortcut table into the modifiers.
      entry.shortcutModifiers = (shortcut->ctrl ? platform::modifier::kCtrl : 0) |
                                (shortcut->shift ? platform::modifier::kShift : 0);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

// menuRun is refreshed even without a top window, so command lookups follow the current items.
// menuBuilds counts only menus actually set.
void InstallMenuBar(LiveWindow& window) {
  window.menuRun = MenuRun(*window.form);
  platform::TopWindow* top = window.Top();
  if (!top) return;
  top->SetMenu(BuildEntries(*window.form, window.menuRun));
  ++State().menuBuilds;
}

void OnMenuCommand(WindowId windowId, int commandId) {
  LiveWindow* window = FindLive(windowId);
  if (!window || commandId < kFirstMenuCommand || commandId > kLastMenuCommand) return;
  const std::size_t position = static_cast<std::size_t>(commandId - kFirstMenuCommand);
  // Example: commandId kFirstMenuCommand + 2 selects menuRun[2]. It is dispatched as event 0 of
  // that menu item with no arguments.
  if (position >= window->menuRun.size()) return;
  EventRecord record{windowId, window->form->Items().IdAt(window->menuRun[position]), 0, {}};
  DispatchEvent(record);
}

// The caption comes back as a fresh heap text from CopyTextResult. Visible reads the inverse of
// the hidden flag, and unknown properties read 0.
std::uint64_t ReadMenuProperty(FormWindow& form, std::size_t index, int property) {
  const MenuItemView item = form.Items().MenuItem(index);
  switch (property) {
    case menuprop::kCaption: {
      const std::string caption(item.Caption());
      return reinterpret_cast<std::uintptr_t>(values::CopyTextResult(caption.c_str()));
    }
    case menuprop::kChecked: return (item.Flags() & menuflag::kChecked) ? 1 : 0;
    case menuprop::kDisabled: return (item.Flags() & menuflag::kDisabled) ? 1 : 0;
    case menuprop::kVisible: return (item.Flags() & menuflag::kHidden) ? 0 : 1;
    default: return 0;
  }
}

void WriteMenuProperty(FormWindow& form, std::size_t index, int property, std::uint64_t value) {
  ItemList& items = form.Items();
  const MenuItemView item = items.MenuItem(index);
  bool changed = false;
  if (property == menuprop::kCaption) {
    // The value is the address of the new caption; null writes an empty caption.
    const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(value));
    const std::string_view caption = text ? std::string_view(text) : std::string_view();
    if (caption != item.Caption()) changed = items.ReplaceMenuCaption(index, caption);
    // The menu is rebuilt only when the caption differs, ReplaceMenuCaption reports a change, and
    // the window is live.
    if (changed)
      if (LiveWindow* window = FindLive(form.Id())) InstallMenuBar(*window);
    return;
  }
  std::uint32_t bit = 0;
  // Only the low 32 bits decide on or off. Visible is stored inverted, so writing 0 sets the
  // hidden flag.
  bool set = static_cast<std::uint32_t>(value) != 0;
  switch (property) {
    case menuprop::kChecked: bit = menuflag::kChecked; break;
    case menuprop::kDisabled: bit = menuflag::kDisabled; break;
    case menuprop::kVisible: bit = menuflag::kHidden; set = !set; break;
    default: return;
  }
  const std::uint32_t flags = item.Flags();
  const std::uint32_t updated = set ? (flags | bit) : (flags & ~bit);
  if (updated != flags) changed = items.SetMenuFlags(index, updated);
  if (!changed) return;
  if (LiveWindow* window = FindLive(form.Id())) InstallMenuBar(*window);
}

}  // namespace forms::rt
