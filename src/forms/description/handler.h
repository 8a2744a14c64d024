#pragma once
// Application handler routines as the form block refers to them.

#include <cstdint>
#include <span>

namespace forms {

/// What a handler hands back: a 32-bit value, or nothing at all (which
/// leaves a key, mouse or wheel message alone).
struct HandlerResult {
  bool hasValue = false;
  std::int32_t value = 0;
};

/// A handler takes the event's arguments as 32-bit integers.
using HandlerRoutine = HandlerResult (*)(std::span<const std::int32_t> args);

/// The application's handler table (the code start): a stored handler
/// reference is a position in it; position 0 is a real routine, -1 none.
/// An entry may be null: a handler the application does not provide, whose
/// events count as not handled.
using HandlerTable = std::span<const HandlerRoutine>;

}  // namespace forms
