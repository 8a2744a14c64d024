#pragma once
// What the application itself keeps for the whole run: the humidity state
// carried from one press of "计算" to the next, and the last value of every
// row of the pressure-unit page. Never reset while the program runs.

#include <array>

#include "humidity/press.h"
#include "humidity/pressure_units.h"

namespace app {

struct ApplicationState {
  humidity::HumidityState humidity;
  std::array<double, humidity::kPageUnitCount> pageValues{};
};

/// The program-wide state (tests assign a fresh one between programs).
ApplicationState& State();

}  // namespace app
