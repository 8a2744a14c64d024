/*
 * Implements the Tab unit on a platform tab control whose pages come from the stored caption list.
 * Clamped keeps the current page within 0 to count-1, both when it is applied from the store and
 * when the runtime sets it. User page changes go through three callbacks: click raises event 0;
 * changing raises event 1 and lets a handler veto; changed raises event 2 and then asks the host
 * to show the new page's controls. Get and SyncLive prefer the control's current page over the
 * stored one whenever the control reports a page.
 */
#include "forms/units/tab.h"

#include <algorithm>

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace tabprop;

// Tab: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kTabOwn[] = {
    {kUnknown8, PropType::Integer, "p8"},
    {kUnknown9, PropType::Integer, "p9"},
    {kUnknown10, PropType::Bytes, "p10"},
    {kPageCaptions, PropType::TextList, "page captions"},
    {kCurrentPage, PropType::Integer, "current page"},
    {kUnknown13, PropType::Integer, "p13"},
    {kUnknown14, PropType::Integer, "p14"},
    {kBackground, PropType::BackColour, "background colour"},
};
// Eight common plus eight own entries make 16.
constexpr auto kTabProperties = WithCommonProperties(kTabOwn);
static_assert(kTabProperties.size() == 16 && IndicesRunOn(kTabProperties));

class TabUnit final : public StoredUnit {
 public:
  TabUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), tab_(params.parent) {
    PrepareControl(tab_, params, {});
    ApplyPages();
    // Pages are set first, so the clamp and the control work from the same caption count.
    tab_.SetCurrentPage(Clamped(store_.Signed(kCurrentPage)));
    tab_.onClicked = [this] { Raise(tabevent::kClicked); };
    // The change is refused only when a handler ran and returned exactly 0; no handler, or a
    // handler without a value, lets it go on.
    tab_.onChanging = [this] {
      const auto outcome = Raise(tabevent::kChanging);
      return !(outcome.handled && outcome.result.hasValue && outcome.result.value == 0);
    };
    // Host, window and item are copied before raising, because the handler may destroy this
    // object; afterwards only the copies and the weak token are touched.
    tab_.onChanged = [this] {
      // The handler of event 2 may unload the window and with it this unit.
      const auto alive = AliveToken();
      UnitHost* host = host_;
      const WindowId window = windowId_;
      const ItemId item = itemId_;
      Raise(tabevent::kChanged);
      if (!alive.expired() && host != nullptr) host->ApplyTabPage(window, item);
    };
  }

  PropertyValue Get(int unitIndex) const override {
    // A Tab without pages has no current page of its own: the stored one stands.
    if (unitIndex + prop::kFirstUnitProperty == kCurrentPage && tab_.CurrentPage() >= 0)
      return PropertyValue::Number(static_cast<std::uint32_t>(tab_.CurrentPage()));
    return StoredUnit::Get(unitIndex);
  }

  // Returns false throughout; no property asks for re-creation.
  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    if (index == kCurrentPage) {
      // With 3 captions, 7 becomes 2 and -1 becomes 0; with none, any value becomes 0. The clamped
      // value, not the requested one, is stored.
      const int page = Clamped(AsInt(value));
      store_.SetNumber(kCurrentPage, static_cast<std::uint32_t>(page));
      if (page != tab_.CurrentPage()) {
        tab_.SetCurrentPage(page);
        // The page's controls must follow, as after the user's change.
        if (host_ != nullptr) host_->ApplyTabPage(windowId_, itemId_);
      }
      return false;
    }
    // Other properties are only stored, except the captions, which rebuild the pages.
    if (!store_.Set(index, value)) return false;
    if (index == kPageCaptions) {
      // The page is taken before the pages are replaced and is reapplied clamped to the new count:
      // page 4 with the list cut to 2 captions becomes 1.
      const int page = tab_.CurrentPage();
      ApplyPages();
      tab_.SetCurrentPage(Clamped(page));
    }
    return false;
  }

  platform::Widget* Widget() override { return &tab_; }

 private:
  void ApplyPages() {
    std::vector<std::string> captions;
    for (const auto& caption : store_.TextList(kPageCaptions)) captions.push_back(DisplayText(caption));
    tab_.SetPages(captions);
  }

  // With no captions the upper bound is max(0, -1) = 0, so the result is 0.
  int Clamped(int page) const {
    const int count = static_cast<int>(store_.TextList(kPageCaptions).size());
    return std::clamp(page, 0, std::max(0, count - 1));
  }

  // The stored page is clamped before comparing, so an out-of-range stored value that clamps to
  // the control's page stays as stored; a control page of -1 leaves the store alone.
  void SyncLive(UnitStore& store) const override {
    if (tab_.CurrentPage() >= 0 && Clamped(store.Signed(kCurrentPage)) != tab_.CurrentPage())
      store.SetNumber(kCurrentPage, static_cast<std::uint32_t>(tab_.CurrentPage()));
  }

  platform::TabControl tab_;
};

// Empty data gets only the default background before being marked stored.
std::unique_ptr<UnitObject> CreateTab(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kTab, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kBackground, platform::kDefaultColour);
    store->MarkStored();
  }
  return std::make_unique<TabUnit>(std::move(*store), params);
}

}  // namespace

// "\xD1\xA1\xD4\xF1\xBC\xD0" 选择夹
const UnitDescriptor kTabDescriptor{
    unit::kTab, "\xD1\xA1\xD4\xF1\xBC\xD0", "Tab",
    unitflag::kContainer | unitflag::kPaged | unitflag::kNoPageFocus | unitflag::kRaisesEvents, kTabProperties,
    &CreateTab};

}  // namespace forms
