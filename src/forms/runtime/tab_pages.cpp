// Tab pages: the Tab's child list split into pages, and applying the
// current page to the controls that stand on the pages.

#include <algorithm>
#include <limits>

#include "forms/runtime/runtime_state.h"
#include "forms/runtime/control_ids.h"
#include "platform/widget.h"

namespace forms::rt {
namespace {

// Windowless units have no widget of their own, so showing a page skips them.
bool IsWindowless(const FormWindow& form, std::size_t index) {
  const UnitDescriptor* descriptor = DescriptorOf(form, index);
  return descriptor && (descriptor->flags & unitflag::kWindowless);
}

// Excludes windowless units and those flagged kNoPageFocus; an item without a descriptor cannot
// take the focus either.
bool MayTakePageFocus(const FormWindow& form, std::size_t index) {
  const UnitDescriptor* descriptor = DescriptorOf(form, index);
  return descriptor && (descriptor->flags & (unitflag::kWindowless | unitflag::kNoPageFocus)) == 0;
}

}  // namespace

std::vector<std::vector<ItemId>> TabPages(const FormWindow& form, std::size_t tabIndex) {
  // The pages come from the stored child list of the Tab's record, not from the live control.
  const std::vector<ItemId> children = form.Items().Control(tabIndex).Children();
  return SplitTabPages(children);
}

int CurrentTabPage(const LiveWindow& window, std::size_t tabIndex) {
  UnitObject* tab = window.Object(tabIndex);
  if (!tab) return 0;
  // Unit property indices are relative to prop::kFirstUnitProperty, hence the subtraction; a Tab
  // with no live object counts as showing page 0.
  return static_cast<std::int32_t>(tab->Get(tabprop::kCurrentPage - prop::kFirstUnitProperty).number);
}

bool OnHiddenTabPage(const LiveWindow& window, ItemId item) {
  const ItemList& items = window.form->Items();
  // Index 0, the window, is skipped, and so are menu items, non-Tab units and Tabs with no live
  // object.
  for (std::size_t i = 1; i < items.Count(); ++i) {
    if (items.IsMenuItem(i) || items.UnitAt(i) != unit::kTab || !window.Object(i)) continue;
    const auto pages = TabPages(*window.form, i);
    const int current = CurrentTabPage(window, i);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      // Only pages other than the current one are searched, so an item also listed on a hidden
      // page returns true even when it is on the current page.
      if (static_cast<int>(page) == current) continue;
      if (std::find(pages[page].begin(), pages[page].end(), item) != pages[page].end()) return true;
    }
  }
  return false;
}

void ApplyTabPageOf(LiveWindow& window, std::size_t tabIndex) {
  const FormWindow& form = *window.form;
  const ItemList& items = form.Items();
  const auto pages = TabPages(form, tabIndex);
  const int current = CurrentTabPage(window, tabIndex);

  for (std::size_t page = 0; page < pages.size(); ++page) {
    // Every other page is hidden before the current one is shown, so a control listed on both ends
    // up shown.
    if (static_cast<int>(page) == current) continue;
    for (ItemId id : pages[page]) {
      const auto index = items.Find(id);
      platform::Widget* widget = index ? WidgetOf(window, *index) : nullptr;
      if (widget && widget->IsShown()) widget->Hide();
    }
  }
  // A current page out of range, such as -1, or 3 when there are 3 pages, leaves every page hidden
  // and the focus where it was.
  if (current < 0 || current >= static_cast<int>(pages.size())) return;

  const std::vector<ItemId>& shown = pages[current];
  for (ItemId id : shown) {
    const auto index = items.Find(id);
    if (!index || IsWindowless(form, *index)) continue;
    platform::Widget* widget = WidgetOf(window, *index);
    // A control is shown only when its stored state has kVisible, so controls hidden that way stay
    // hidden on their own page.
    if (widget && (items.Control(*index).StateFlags() & state::kVisible)) widget->Show();
  }

  // The focus goes to the lowest tab order among the page's enabled
  // focusable controls, the first in the list on a tie; none: it stays.
  platform::Widget* focus = nullptr;
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  bool found = false;
  for (ItemId id : shown) {
    const auto index = items.Find(id);
    if (!index || !MayTakePageFocus(form, *index)) continue;
    platform::Widget* widget = WidgetOf(window, *index);
    if (!widget || !widget->IsEnabled()) continue;
    const std::uint32_t order = items.Control(*index).TabOrder();
    // The strict < keeps the first on a tie: orders 5, 2, 2 pick the second entry in the list.
    if (!found || order < best) {
      found = true;
      best = order;
      focus = widget;
    }
  }
  if (focus) focus->SetFocus();
}

}  // namespace forms::rt
