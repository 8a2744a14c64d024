/*
 * Implements the windowless Timer unit: a platform timer, driven by the stored period, whose
 * callback raises event 0 on each tick. Restart runs at construction and whenever Set changes the
 * period; it starts the timer for positive periods and stops it otherwise. TimerEffectivePeriod
 * lets other code read the running period from a generic unit object.
 */
#include "forms/units/timer.h"

#include "forms/units/unit_common.h"
#include "platform/event_loop.h"

namespace forms {
namespace {

using namespace timerprop;

// Timer: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kTimerOwn[] = {
    {kPeriod, PropType::Integer, "period"},
};
constexpr auto kTimerProperties = WithCommonProperties(kTimerOwn);
static_assert(kTimerProperties.size() == 9 && IndicesRunOn(kTimerProperties));

class TimerUnit final : public StoredUnit {
 public:
  // The base is initialized before timer_, so store_ is ready when Restart reads the period.
  TimerUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), timer_([this] { Raise(timerevent::kTick); }) {
    Restart();
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // Setting the same period again leaves the timer untouched; other properties are only stored.
    if (store_.Set(index, value) && index == kPeriod) Restart();
    return false;
  }

  platform::Widget* Widget() override { return nullptr; }
  // 0 when stopped, otherwise what the platform timer reports rather than the stored value.
  int EffectivePeriod() const { return timer_.IsRunning() ? timer_.EffectivePeriod() : 0; }

 private:
  void Restart() {
    // Read as signed: a stored 0xFFFFFFFF is -1, which stops the timer instead of starting a
    // period of about four billion milliseconds.
    const int period = store_.Signed(kPeriod);
    if (period > 0)
      timer_.Start(period);
    else
      timer_.Stop();
  }

  platform::Timer timer_;
};

std::unique_ptr<UnitObject> CreateTimer(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kTimer, params.unitData);
  if (!store) return nullptr;
  // Empty data needs no defaults beyond the zero period, so the timer starts stopped.
  if (store->NeedsDefaults()) store->MarkStored();  // period 0: stopped
  return std::make_unique<TimerUnit>(std::move(*store), params);
}

}  // namespace

// "\xCA\xB1\xD6\xD3" 时钟
const UnitDescriptor kTimerDescriptor{unit::kTimer, "\xCA\xB1\xD6\xD3", "Timer",
                                      unitflag::kWindowless | unitflag::kRaisesEvents, kTimerProperties,
                                      &CreateTimer};

// dynamic_cast tells Timer units apart from every other kind, which get -1.
int TimerEffectivePeriod(const UnitObject& unit) {
  const auto* timer = dynamic_cast<const TimerUnit*>(&unit);
  return timer ? timer->EffectivePeriod() : -1;
}

}  // namespace forms
