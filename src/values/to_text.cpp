/*
 * Converts an argument of any value type to a caller-owned heap text. Numbers go through
 * WriteNumberText or a decimal snprintf, Bool picks one of two fixed texts, and DateTime is
 * formatted by DateTimeText. ByteSet and numeric arrays are read from their payload block and cut
 * at the first zero byte. Each branch ends in CopyTextResult or CopyCountedResult, so an empty
 * result comes back as null. ToTextCommand stores that pointer in the result slot.
 */
#include "values/to_text.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "values/command_frame.h"
#include "values/commands.h"
#include "values/date_time.h"
#include "values/memory.h"
#include "values/number_text.h"

namespace values {
namespace {

constexpr char kTrue[] = "\xd5\xe6";   // 真
constexpr char kFalse[] = "\xbc\xd9";  // 假
constexpr int kDoubleDigits = 13;
constexpr int kFloatDigits = 6;

char* NumberResult(double x, int digits) {
  char text[kNumberTextCapacity];
  // Passing false keeps exponent form for decimal exponents below -4. WriteNumberText
  // zero-terminates the buffer, so CopyTextResult can measure it.
  WriteNumberText(x, digits, false, text);
  return CopyTextResult(text);
}

// The payload of a ByteSet or an array: an unused word, a 32-bit count, then
// the data.
struct Block {
  const char* data = nullptr;
  std::uint32_t count = 0;
};

Block ReadBlock(const ArgValue& value) {
  Block block;
  const auto* base = static_cast<const char*>(value.AsPointer());
  if (!base) return block;
  // memcpy reads the count without assuming base + 4 is aligned for a 32-bit load; the data itself
  // begins at offset 8.
  std::memcpy(&block.count, base + 4, sizeof block.count);
  block.data = base + 8;
  return block;
}

// Size in bytes of an element of a numeric type, 0 for other types.
std::size_t NumericSize(ValueType t) {
  switch (t) {
    case ValueType::Byte: return 1;
    case ValueType::Short: return 2;
    case ValueType::Int: return 4;
    case ValueType::Long: return 8;
    case ValueType::Float: return 4;
    case ValueType::Double: return 8;
    default: return 0;
  }
}

char* BytesUpToZero(const char* data, std::uint64_t size) {
  if (!data) return nullptr;
  const void* zero = std::memchr(data, 0, size);
  // Without a zero byte the whole size is kept. An Int array of count 3 spans 12 bytes, and if its
  // first zero byte sits at offset 5, the text keeps 5 bytes.
  const std::uint64_t length = zero ? static_cast<std::uint64_t>(static_cast<const char*>(zero) - data) : size;
  return CopyCountedResult(data, static_cast<long>(length));
}

char* Decimal(long long v) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", v);
  return CopyTextResult(text);
}

}  // namespace

char* ToText(const ArgValue& value) {
  if (IsArray(value.type)) {
    // An array of a non-numeric element type gives null. Otherwise the byte length is count ×
    // element size, computed in 64 bits so a large count cannot wrap.
    const std::size_t size = NumericSize(BaseType(value.type));
    if (size == 0) return nullptr;
    const Block block = ReadBlock(value);
    return BytesUpToZero(block.data, static_cast<std::uint64_t>(block.count) * size);
  }
  switch (value.type) {
    case ValueType::Double: return NumberResult(value.AsDouble(), kDoubleDigits);
    case ValueType::Float: {
      float f;
      std::memcpy(&f, &value.low, sizeof f);
      return NumberResult(static_cast<double>(f), kFloatDigits);
    }
    case ValueType::Int: return Decimal(static_cast<std::int32_t>(value.low));
    case ValueType::Short: return Decimal(static_cast<std::int16_t>(value.low & 0xFFFFu));
    case ValueType::Byte: return Decimal(value.low & 0xFFu);
    case ValueType::Long: return Decimal(static_cast<std::int64_t>(value.Payload()));
    case ValueType::Bool: return CopyTextResult(value.low != 0 ? kTrue : kFalse);
    case ValueType::DateTime:
      return CopyTextResult(
          DateTimeText(value.AsDouble(), static_cast<std::int32_t>(DateTimeFormat::DateAndTime)).c_str());
    case ValueType::Text: return CopyTextResult(value.AsText());
    case ValueType::ByteSet: {
      const Block block = ReadBlock(value);
      return BytesUpToZero(block.data, block.count);
    }
    default: return nullptr;
  }
}

void ToTextCommand(ArgValue* result, int argc, const ArgValue* args) {
  frame::SetText(result, ToText(frame::Arg(argc, args, 0)));
}

}  // namespace values
