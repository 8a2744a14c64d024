#pragma once
// Helpers the commands share for reading their arguments and writing their
// result record.

#include <cstdint>

#include "values/arg_value.h"

namespace values::frame {

/// Argument i, or an Omitted record when the caller passed fewer.
inline ArgValue Arg(int argc, const ArgValue* args, int i) {
  return (args && i >= 0 && i < argc) ? args[i] : ArgValue{};
}

/// Double and DateTime results fill both payload words.
inline void SetDouble(ArgValue* result, double v) {
  const std::uint64_t bits = ArgValue::BitsOf(v);
  result->low = static_cast<std::uint32_t>(bits);
  result->high = static_cast<std::uint32_t>(bits >> 32);
}

/// Int and Bool results fill the low word.
inline void SetInt(ArgValue* result, std::int32_t v) { result->low = static_cast<std::uint32_t>(v); }

/// Text results: the address of a heap block (null for the empty text); on
/// our 64-bit builds it fills both words.
inline void SetText(ArgValue* result, char* text) {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text));
  result->low = static_cast<std::uint32_t>(address);
  result->high = static_cast<std::uint32_t>(address >> 32);
}

}  // namespace values::frame
