#pragma once
// How a property value travels in and out by its type code.

#include <cstdint>
#include <span>
#include <string>

#include "forms/units/unit.h"

namespace forms {

/// Read: the raw value as the caller receives it (texts and byte arrays as
/// new heap blocks; logicals 1 only for a stored 1).
std::uint64_t ValueOut(PropType type, const PropertyValue& value);
/// Write: the caller's value as the unit stores it (a negative choice
/// becomes 0, a logical non-zero 1, a null text or array empty).
PropertyValue ValueIn(PropType type, std::uint64_t value);

bool IsTextType(PropType type);
bool IsByteArrayType(PropType type);

/// A byte-array value: a block of an unused word, a u32 count and the bytes.
std::uint64_t MakeByteArray(std::span<const std::uint8_t> bytes);
/// The bytes of a byte-array value (empty for null).
std::string ByteArrayBytes(std::uint64_t value);

inline const char* AsTextPointer(std::uint64_t value) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(value));
}

}  // namespace forms
