#pragma once
// Helpers the commands share for reading their arguments and writing their
// result record. Every command marks its result with its type: callers know
// each command's result type anyway, and a result handed on as an argument of
// another command then reads as what it is, never as an omitted argument
// (type 0), which an optional parameter would take for absent.

#include <cstdint>

#include "values/arg_value.h"

namespace values::frame {

/// Argument i, or an Omitted record when the caller passed fewer.
inline ArgValue Arg(int argc, const ArgValue* args, int i) {
  return (args && i >= 0 && i < argc) ? args[i] : ArgValue{};
}

/// Double and DateTime results fill both payload words.
inline void SetDouble(ArgValue* result, double v, ValueType type = ValueType::Double) {
  const std::uint64_t bits = ArgValue::BitsOf(v);
  result->low = static_cast<std::uint32_t>(bits);
  result->high = static_cast<std::uint32_t>(bits >> 32);
  result->type = type;
}
inline void SetDateTime(ArgValue* result, double v) { SetDouble(result, v, ValueType::DateTime); }

/// Int results fill the low word.
inline void SetInt(ArgValue* result, std::int32_t v) {
  result->low = static_cast<std::uint32_t>(v);
  result->type = ValueType::Int;
}

/// Text results: the address of a heap block (null for the empty text); on
/// our 64-bit builds it fills both words.
inline void SetText(ArgValue* result, char* text) {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text));
  result->low = static_cast<std::uint32_t>(address);
  result->high = static_cast<std::uint32_t>(address >> 32);
  result->type = ValueType::Text;
}

}  // namespace values::frame
