#pragma once
// The Timer unit ("时钟"): windowless; raises event 0 on every tick.

#include "forms/units/unit.h"

namespace forms {

namespace timerprop {
inline constexpr int kPeriod = 8;  // milliseconds; 0 or less stops
}

namespace timerevent {
inline constexpr int kTick = 0;
}

extern const UnitDescriptor kTimerDescriptor;

/// The period a Timer unit's platform timer runs at now (0 stopped); -1
/// for any other unit.
int TimerEffectivePeriod(const UnitObject& unit);

}  // namespace forms
