#pragma once
// The typed value record of every command argument and result.

#include <cstdint>
#include <cstring>

namespace values {

/// Type codes of an ArgValue. The top bit marks a built-in type; the six
/// numeric types end in 0x01 and carry their kind in the second byte.
enum class ValueType : std::uint32_t {
  Omitted = 0x00000000,   // an optional argument the caller left out
  Byte = 0x80000101,
  Short = 0x80000201,
  Int = 0x80000301,
  Long = 0x80000401,
  Float = 0x80000501,
  Double = 0x80000601,
  Bool = 0x80000002,
  DateTime = 0x80000003,  // days since 1899-12-30 00:00 local time
  Text = 0x80000004,      // zero-terminated GBK text; null is the empty text
  ByteSet = 0x80000005,   // block: unused word, byte count n, n bytes
  Address = 0x80000006,
  WindowRef = 0x00010001, // low: window id, high: id of the window's own item
};

/// Marks an array of the base type; the payload addresses a block of an
/// unused word, the element count and the elements.
inline constexpr std::uint32_t kArrayFlag = 0x20000000;

constexpr std::uint32_t Code(ValueType t) { return static_cast<std::uint32_t>(t); }
constexpr bool IsArray(ValueType t) { return (Code(t) & kArrayFlag) != 0; }
constexpr ValueType BaseType(ValueType t) { return ValueType(Code(t) & ~kArrayFlag); }

/// Three 32-bit words: low payload, high payload, type code. An address
/// (Text, ByteSet, arrays) fills both payload words on our 64-bit builds.
struct ArgValue {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  ValueType type = ValueType::Omitted;

  static ArgValue FromPayload(std::uint64_t payload, ValueType t) {
    return ArgValue{static_cast<std::uint32_t>(payload), static_cast<std::uint32_t>(payload >> 32), t};
  }
  static ArgValue FromDouble(double v) { return FromPayload(BitsOf(v), ValueType::Double); }
  static ArgValue FromDateTime(double v) { return FromPayload(BitsOf(v), ValueType::DateTime); }
  static ArgValue FromInt(std::int32_t v) { return ArgValue{static_cast<std::uint32_t>(v), 0, ValueType::Int}; }
  static ArgValue FromBool(bool v) { return ArgValue{v ? 1u : 0u, 0, ValueType::Bool}; }
  static ArgValue FromText(const char* text) { return FromPointer(text, ValueType::Text); }
  static ArgValue FromPointer(const void* p, ValueType t) {
    return FromPayload(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)), t);
  }
  static ArgValue WindowRef(std::uint32_t windowId, std::uint32_t ownItemId) {
    return ArgValue{windowId, ownItemId, ValueType::WindowRef};
  }

  bool IsPresent() const { return type != ValueType::Omitted; }
  std::uint64_t Payload() const { return (static_cast<std::uint64_t>(high) << 32) | low; }
  double AsDouble() const {
    double v;
    const std::uint64_t bits = Payload();
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::int32_t AsInt() const { return static_cast<std::int32_t>(low); }
  void* AsPointer() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(Payload())); }
  const char* AsText() const { return static_cast<const char*>(AsPointer()); }

  static std::uint64_t BitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }
};

static_assert(sizeof(ArgValue) == 12, "argument lists are contiguous arrays of 12-byte records");

}  // namespace values
