// The order in which Tab moves the focus through a window's controls: the
// stored tab order, then the stored order of the items, the first item
// first. Controls on hidden pages and hidden controls are passed over by
// the windowing layer, so Tab follows the shown page.

#include <algorithm>
#include <vector>

#include "forms/runtime/runtime_state.h"
#include "platform/widget.h"

namespace forms::rt {

void ApplyFocusOrder(LiveWindow& window) {
  const ItemList& items = window.form->Items();
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < items.Count(); ++i)
    if (!items.IsMenuItem(i) && WidgetOf(window, i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return items.Control(a).TabOrder() < items.Control(b).TabOrder();
  });
  std::vector<platform::Widget*> widgets;
  widgets.reserve(order.size());
  for (std::size_t i : order) widgets.push_back(WidgetOf(window, i));
  platform::Widget::SetFocusOrder(widgets);
}

}  // namespace forms::rt
