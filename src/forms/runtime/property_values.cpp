/*
 * Converts property values between the raw 64-bit form the property service passes around and the
 * PropertyValue a unit stores, picking the conversion by type code. Text types travel as addresses
 * of zero-terminated text and come back as fresh heap texts. Byte-array types travel as addresses
 * of blocks laid out by MakeByteArray and read back by ByteArrayBytes. Real and DateTime keep all
 * 64 bits; other types use only the low 32 bits, with logicals and choices normalised on the way
 * in.
 */
#include "forms/runtime/property_values.h"

#include <cstring>

#include "values/memory.h"

namespace forms {
namespace {

// Bytes 0-3 hold an unused zero word, and bytes 4-7 hold the u32 count.
constexpr std::size_t kByteArrayHeader = 8;  // unused word, byte count

std::uint32_t Low(std::uint64_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

bool IsTextType(PropType type) {
  return type == PropType::Text || type == PropType::Text2 || type == PropType::Text3 || type == PropType::Text4;
}

bool IsByteArrayType(PropType type) {
  return type == PropType::Picture || type == PropType::Icon || type == PropType::Bytes ||
         type == PropType::Bytes2 || type == PropType::TextList || type == PropType::Cursor;
}

// Example: 3 bytes give an 11-byte block with count 3 at offset 4. An empty span still gives an
// 8-byte block with count 0.
std::uint64_t MakeByteArray(std::span<const std::uint8_t> bytes) {
  auto* block = static_cast<std::uint8_t*>(values::MemoryAllocate(kByteArrayHeader + bytes.size()));
  const std::uint32_t unused = 0;
  const auto count = static_cast<std::uint32_t>(bytes.size());
  std::memcpy(block, &unused, 4);
  std::memcpy(block + 4, &count, 4);
  if (!bytes.empty()) std::memcpy(block + kByteArrayHeader, bytes.data(), bytes.size());
  return reinterpret_cast<std::uintptr_t>(block);
}

std::string ByteArrayBytes(std::uint64_t value) {
  const auto* block = reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(value));
  // Null reads as empty; otherwise the count at offset 4 decides how many bytes are copied.
  if (!block) return {};
  std::uint32_t count = 0;
  std::memcpy(&count, block + 4, 4);
  return std::string(reinterpret_cast<const char*>(block + kByteArrayHeader), count);
}

std::uint64_t ValueOut(PropType type, const PropertyValue& value) {
  if (IsTextType(type)) {
    // A stored text ends at its first 0 byte.
    const std::string text = value.bytes.substr(0, value.bytes.find('\0'));
    return reinterpret_cast<std::uintptr_t>(values::CopyTextResult(text.c_str()));
  }
  if (IsByteArrayType(type)) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(value.bytes.data());
    return MakeByteArray({data, value.bytes.size()});
  }
  switch (type) {
    case PropType::Real:
    case PropType::DateTime: return value.number;
    // Only a stored 1 reads as 1; a stored 2 reads as 0.
    case PropType::Logical: return value.number == 1 ? 1 : 0;
    default: return Low(value.number);
  }
}

PropertyValue ValueIn(PropType type, std::uint64_t value) {
  if (IsTextType(type)) {
    const char* text = AsTextPointer(value);
    return PropertyValue::Bytes(text ? std::string(text) : std::string());
  }
  if (IsByteArrayType(type)) return PropertyValue::Bytes(ByteArrayBytes(value));
  switch (type) {
    case PropType::Real:
    case PropType::DateTime: return PropertyValue::Number(value);
    case PropType::Logical: return PropertyValue::Number(Low(value) != 0 ? 1 : 0);
    case PropType::Choice: {
      const auto v = static_cast<std::int32_t>(Low(value));
      // A negative choice stores 0: -3 becomes 0.
      return PropertyValue::Number(static_cast<std::uint32_t>(v < 0 ? 0 : v));
    }
    // Example: low word 0xFFFFFFFF stores 0xFFFFFFFFFFFFFFFF, and the high word is ignored.
    default:
      // Integers and colours: the low word, sign-extended for the unit.
      return PropertyValue::Number(static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(Low(value)))));
  }
}

}  // namespace forms
