/*
 * Builds the window unit from three parts: a property table whose 24 own entries follow the common
 * ones, a unit object that mirrors its store onto a platform top-level window, and a factory.
 * CreateWindow loads the store and fills defaults when the store asks for them. It then passes the
 * store to WindowUnit, whose constructor pushes the title, frame, icon, background and geometry
 * onto the still-hidden window. After that, Set writes each change to the store first and copies
 * only the affected value to the window. The frame values always travel together through
 * ApplyFrame.
 */
#include "forms/units/window.h"

#include "forms/units/unit_common.h"
#include "platform/window.h"

namespace forms {
namespace {

using namespace windowprop;

// window: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kWindowOwn[] = {
    {kTitle, PropType::Text, "title"},
    {kBorderStyle, PropType::Choice, "border style"},
    {kBackground, PropType::BackColour, "background colour"},
    {kPicture, PropType::Picture, "background picture"},
    {kPictureMode, PropType::Choice, "picture mode"},
    {kUnknown13, PropType::Bytes, "p13"},
    {kUnknown14, PropType::Integer, "p14"},
    {kControlBox, PropType::Logical, "control box"},
    {kMaximizeBox, PropType::Logical, "maximize box"},
    {kMinimizeBox, PropType::Logical, "minimize box"},
    {kStartPosition, PropType::Choice, "start position"},
    {kMovable, PropType::Logical, "movable"},
    {kIcon, PropType::Icon, "icon"},
    {kUnknown21, PropType::Integer, "p21"},
    {kUnknown22, PropType::Integer, "p22"},
    {kUnknown23, PropType::Integer, "p23"},
    {kUnknown24, PropType::Text, "p24"},
    {kUnknown25, PropType::Integer, "p25"},
    {kUnknown26, PropType::Integer, "p26"},
    {kUnknown27, PropType::Integer, "p27"},
    {kUnknown28, PropType::Integer, "p28"},
    {kAlwaysOnTop, PropType::Logical, "always on top"},
    {kUnknown30, PropType::Integer, "p30"},
    {kUnknown31, PropType::Text, "p31"},
};
constexpr auto kWindowProperties = WithCommonProperties(kWindowOwn);
// There are 24 own entries and 32 in all, which leaves 8 for the common part and matches kTitle =
// 8. Adding or dropping an entry here without changing the count stops the build.
static_assert(kWindowProperties.size() == 32 && IndicesRunOn(kWindowProperties));

class WindowUnit final : public StoredUnit {
 public:
  // The body reads store_, the copy held by StoredUnit, because `store` has already been moved
  // into the base by then. The window is hidden first, and nothing here shows it.
  WindowUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), window_(params.owner) {
    window_.Hide();
    window_.SetOwner(params.windowId, params.itemId);
    window_.SetEnabled(!params.disabled);
    window_.SetTitle(DisplayText(store_.Bytes(kTitle)));
    ApplyFrame();
    window_.SetIcon(store_.Bytes(kIcon));
    window_.SetBackground(store_.Number(kBackground));
    window_.SetOuterGeometry({params.left, params.top, params.width, params.height});
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    // unitIndex counts from the first unit property, while the store and the switch below use the
    // absolute index.
    const int index = unitIndex + prop::kFirstUnitProperty;
    // A rejected value leaves the window untouched. Properties with no case below, such as the
    // picture or the start position, are only stored.
    if (!store_.Set(index, value)) return false;
    switch (index) {
      case kTitle:
        window_.SetTitle(DisplayText(store_.Bytes(kTitle)));
        ApplyFrame();  // the caption bar may come or go with the title
        break;
      case kBorderStyle:
      case kControlBox:
      case kMaximizeBox:
      case kMinimizeBox:
      case kMovable:
      case kAlwaysOnTop:
        ApplyFrame();
        break;
      case kIcon: window_.SetIcon(store_.Bytes(kIcon)); break;
      case kBackground: window_.SetBackground(store_.Number(kBackground)); break;
      default: break;
    }
    return false;  // a window is never re-created
  }

  platform::Widget* Widget() override { return &window_; }
  platform::TopWindow* TopLevel() override { return &window_; }

 private:
  // Rebuilds the whole style from the store, so a change to one flag still sends every frame
  // value. The border choice is read back from its stored number as a WindowBorder.
  void ApplyFrame() {
    platform::FrameStyle frame;
    frame.border = store_.As<platform::WindowBorder>(kBorderStyle);
    frame.controlBox = store_.Flag(kControlBox);
    frame.maximizeBox = store_.Flag(kMaximizeBox);
    frame.minimizeBox = store_.Flag(kMinimizeBox);
    frame.movable = store_.Flag(kMovable);
    frame.alwaysOnTop = store_.Flag(kAlwaysOnTop);
    window_.SetFrame(frame);
  }

  platform::TopWindow window_;
};

std::unique_ptr<UnitObject> CreateWindow(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kWindow, params.unitData);
  // Unit data that does not load gives no unit.
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    // The maximize box and always on top get no default here and keep whatever the store loaded.
    store->SetNumber(kBorderStyle, static_cast<std::uint32_t>(platform::WindowBorder::Fixed));
    store->SetNumber(kBackground, platform::kDefaultColour);
    store->SetNumber(kControlBox, 1);
    store->SetNumber(kMinimizeBox, 1);
    store->SetNumber(kMovable, 1);
    store->MarkStored();
  }
  return std::make_unique<WindowUnit>(std::move(*store), params);
}

}  // namespace

// "\xB4\xB0\xBF\xDA" 窗口
const UnitDescriptor kWindowDescriptor{
    unit::kWindow, "\xB4\xB0\xBF\xDA", "window",
    unitflag::kContainer | unitflag::kNeverRecreate | unitflag::kRaisesEvents,
    kWindowProperties, &CreateWindow};

}  // namespace forms
