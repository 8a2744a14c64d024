#include "forms/units/window.h"

#include "forms/units/unit_common.h"
#include "platform/window.h"

namespace forms {
namespace {

using namespace windowprop;

// window: indices from 8 on; the stored form block depends on this order.
constexpr PropertyEntry kWindowOwn[] = {
    {8, PropType::Text, kUnitPropertyState, "title"},
    {9, PropType::Choice, kUnitPropertyState, "border style"},
    {10, PropType::BackColour, kUnitPropertyState, "background colour"},
    {11, PropType::Picture, kUnitPropertyState, "background picture"},
    {12, PropType::Choice, kUnitPropertyState, "picture mode"},
    {13, PropType::Bytes, kUnitPropertyState, "p13"},
    {14, PropType::Integer, kUnitPropertyState, "p14"},
    {15, PropType::Logical, kUnitPropertyState, "control box"},
    {16, PropType::Logical, kUnitPropertyState, "maximize box"},
    {17, PropType::Logical, kUnitPropertyState, "minimize box"},
    {18, PropType::Choice, kUnitPropertyState, "start position"},
    {19, PropType::Logical, kUnitPropertyState, "movable"},
    {20, PropType::Icon, kUnitPropertyState, "icon"},
    {21, PropType::Integer, kUnitPropertyState, "p21"},
    {22, PropType::Integer, kUnitPropertyState, "p22"},
    {23, PropType::Integer, kUnitPropertyState, "p23"},
    {24, PropType::Text, kUnitPropertyState, "p24"},
    {25, PropType::Integer, kUnitPropertyState, "p25"},
    {26, PropType::Integer, kUnitPropertyState, "p26"},
    {27, PropType::Integer, kUnitPropertyState, "p27"},
    {28, PropType::Integer, kUnitPropertyState, "p28"},
    {29, PropType::Logical, kUnitPropertyState, "always on top"},
    {30, PropType::Integer, kUnitPropertyState, "p30"},
    {31, PropType::Text, kUnitPropertyState, "p31"},
};
constexpr auto kWindowProperties = WithCommonProperties(kWindowOwn);
static_assert(kWindowProperties.size() == 32 && IndicesRunOn(kWindowProperties));

class WindowUnit final : public StoredUnit {
 public:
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
    const int index = unitIndex + prop::kFirstUnitProperty;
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
  void ApplyFrame() {
    platform::FrameStyle frame;
    frame.borderStyle = store_.Signed(kBorderStyle);
    frame.controlBox = frame.borderStyle != 0 && store_.Flag(kControlBox);
    frame.hasTitle = frame.borderStyle != 0 &&
                     (store_.Flag(kControlBox) || !DisplayText(store_.Bytes(kTitle)).empty());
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
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kBorderStyle, 2);  // fixed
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
