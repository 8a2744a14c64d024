// The Newton search behind every inverse: Halley's step and an evaluation
// made beforehand.

#include "moist_air/root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using moist_air::FindRisingRootNewton;
using moist_air::ValueSlope;

constexpr double kStep = 0.5, kNewtonStop = 1e-3, kTolerance = 1e-9;

TEST(FindRisingRootNewton, HalleysStepNeedsFewerEvaluationsThanNewtons) {
  // e^x − 2 from 1.5: the root is ln 2.
  int newton = 0, halley = 0;
  const auto without = [&](double x) { ++newton; return ValueSlope{std::exp(x) - 2.0, std::exp(x)}; };
  const auto with = [&](double x) { ++halley; return ValueSlope{std::exp(x) - 2.0, std::exp(x), std::exp(x)}; };
  const auto a = FindRisingRootNewton(without, -10.0, 10.0, 1.5, kStep, kNewtonStop, kTolerance);
  const auto b = FindRisingRootNewton(with, -10.0, 10.0, 1.5, kStep, kNewtonStop, kTolerance);
  ASSERT_TRUE(a && b);
  // A last step under 1e-3 leaves Newton within K·1e-6 (K = 1/2 here).
  EXPECT_NEAR(*a, std::log(2.0), 1e-6);
  EXPECT_NEAR(*b, std::log(2.0), 1e-12);
  EXPECT_LT(halley, newton);
}

TEST(FindRisingRootNewton, AnEvaluationMadeBeforehandIsNotRepeated) {
  int calls = 0;
  const auto h = [&](double x) { ++calls; return ValueSlope{x * x * x + x - 1.0, 3.0 * x * x + 1.0}; };
  const auto plain = FindRisingRootNewton(h, -5.0, 5.0, 0.7, kStep, kNewtonStop, kTolerance);
  const int plain_calls = calls;
  const ValueSlope first = h(0.7);
  calls = 0;
  const auto given = FindRisingRootNewton(h, -5.0, 5.0, 0.7, kStep, kNewtonStop, kTolerance, std::nan(""), &first);
  ASSERT_TRUE(plain && given);
  EXPECT_EQ(*given, *plain);
  EXPECT_EQ(calls, plain_calls - 1);
}

}  // namespace
