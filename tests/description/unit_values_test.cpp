// Unit data through the layout table: decode, encode, refusals.

#include "forms/description/unit_values.h"

#include <gtest/gtest.h>

#include "forms/description/byte_stream.h"

namespace forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values of the given version with a distinct non-zero value in every field.
UnitValues Filled(const UnitLayout& layout, std::uint32_t version) {
  // Every field present at this version gets a value that no other field of the same encoding
  // shares. The exception is U16, where every field gets '*'. Fields the version lacks keep
  // DefaultUnitValues' default, so the encode/decode round trip can compare equal.
  UnitValues values = DefaultUnitValues(layout);
  values.stored = true;
  values.version = version;
  for (const UnitField& field : layout.fields) {
    // Absent fields are skipped so they stay at their default, which is also what decoding leaves
    // for them; OlderVersionLeavesLaterFieldsOut relies on this.
    if (!FieldPresent(field, version)) continue;
    const auto p = static_cast<std::uint8_t>(field.property);
    UnitValue& v = values.byProperty[field.property];
    switch (field.encoding) {
      // 0x01000000 + p keeps the high byte non-zero and the low byte distinct, so a byte-order or
      // width slip in the U32 path changes the data; property 19 gives 0x01000013.
      case FieldEncoding::U32: v = std::uint32_t{0x01000000u + p}; break;
      // The U32 pattern needs more than 16 bits, so U16 fields all get '*' (42) instead.
      case FieldEncoding::U16: v = std::uint32_t{'*'}; break;
      // The zero in the middle checks that a counted byte string is not cut at a zero byte.
      case FieldEncoding::CountedBytes: v = UnitBytes{p, 0, p}; break;
      // Always two characters, 't' and the property's last digit: property 27 gives "t7".
      case FieldEncoding::CountedText: v = std::string{'t', char('0' + p % 10)}; break;
      // The empty middle entry checks that an empty text survives inside a list.
      case FieldEncoding::TextList: v = UnitTextList{"a", "", "bc"}; break;
    }
  }
  return values;
}

// Byte-exact re-encoding of the decoded values shows that decoding loses nothing the encoder
// writes.
TEST(UnitData, EveryLayoutRoundTripsAtEveryVersion) {
  for (const UnitLayout& layout : AllUnitLayouts()) {
    for (int version = 1; version <= layout.maxVersion; ++version) {
      const UnitValues values = Filled(layout, static_cast<std::uint32_t>(version));
      const Bytes bytes = EncodeUnitData(layout, values);
      const UnitDecodeResult decoded = DecodeUnitData(layout, bytes);
      ASSERT_TRUE(decoded.ok()) << layout.englishName << " v" << version;
      EXPECT_EQ(decoded.values, values) << layout.englishName << " v" << version;
      EXPECT_EQ(EncodeUnitData(layout, decoded.values), bytes) << layout.englishName << " v" << version;
    }
  }
}

TEST(UnitData, EveryShortenedDataIsRefusedAsTruncated) {
  for (const UnitLayout& layout : AllUnitLayouts()) {
    const Bytes bytes = EncodeUnitData(layout, Filled(layout, static_cast<std::uint32_t>(layout.maxVersion)));
    // Sizes run from 1 to size - 1; size 0 is left out because empty data is accepted as defaults
    // (EmptyDataGivesZeroDefaults).
    for (std::size_t size = 1; size < bytes.size(); ++size) {
      const UnitDecodeResult decoded = DecodeUnitData(layout, std::span(bytes).first(size));
      EXPECT_EQ(decoded.error, UnitDataError::Truncated) << layout.englishName << " cut to " << size;
    }
  }
}

TEST(UnitData, OlderVersionLeavesLaterFieldsOut) {
  const UnitLayout& editBox = *FindUnitLayout(unit::kEditBox);
  const Bytes v1 = EncodeUnitData(editBox, Filled(editBox, 1));
  const Bytes v2 = EncodeUnitData(editBox, Filled(editBox, 2));
  // Filled's texts are always two characters, hence the 2 after each field's count.
  EXPECT_EQ(v2.size(), v1.size() + 2 * (4 + 2));  // p27, p28: two-byte texts
  const UnitDecodeResult decoded = DecodeUnitData(editBox, v1);
  ASSERT_TRUE(decoded.ok());
  // Property 27 is absent from version 1, so decoding leaves it empty, while property 19, a U16
  // field present in version 1, keeps Filled's '*'.
  EXPECT_EQ(decoded.values.Text(27), "");
  EXPECT_EQ(decoded.values.Number(19), std::uint32_t{'*'});
}

TEST(UnitData, VersionNewerThanTheLayoutIsRefused) {
  const UnitLayout& window = *FindUnitLayout(unit::kWindow);
  Bytes bytes = EncodeUnitData(window, Filled(window, 6));
  // Overwriting the first four bytes changes only the stored version; 7 is one past the 6 just
  // encoded, and 0xFFFFFFFF checks the largest unsigned value.
  StoreU32(bytes, 0, 7);
  EXPECT_EQ(DecodeUnitData(window, bytes).error, UnitDataError::VersionTooNew);
  StoreU32(bytes, 0, 0xFFFFFFFF);
  EXPECT_EQ(DecodeUnitData(window, bytes).error, UnitDataError::VersionTooNew);
}

TEST(UnitData, EmptyDataGivesZeroDefaults) {
  const UnitLayout& comboBox = *FindUnitLayout(unit::kComboBox);
  // Empty input is not an error: values come back unstored, with one entry per property, where
  // property 0 holds no value, and encoding them gives empty bytes again.
  const UnitDecodeResult decoded = DecodeUnitData(comboBox, {});
  ASSERT_TRUE(decoded.ok());
  EXPECT_FALSE(decoded.values.stored);
  EXPECT_EQ(decoded.values.byProperty.size(), 25u);
  EXPECT_EQ(decoded.values.Number(19), 0u);
  EXPECT_TRUE(decoded.values.TextList(20).empty());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(decoded.values.byProperty[0]));
  EXPECT_TRUE(EncodeUnitData(comboBox, decoded.values).empty());
}

TEST(UnitData, TrailingBytesAreRefused) {
  const UnitLayout& timer = *FindUnitLayout(unit::kTimer);
  // Little-endian version 1, then property 8 as a U32 of 1; the extra byte 9 sits at offset 8,
  // which is the offset reported.
  const Bytes exact = {1, 0, 0, 0, 1, 0, 0, 0};
  ASSERT_TRUE(DecodeUnitData(timer, exact).ok());
  EXPECT_EQ(DecodeUnitData(timer, exact).values.Number(8), 1u);
  const Bytes longer = {1, 0, 0, 0, 1, 0, 0, 0, 9};
  const UnitDecodeResult decoded = DecodeUnitData(timer, longer);
  EXPECT_EQ(decoded.error, UnitDataError::TrailingBytes);
  EXPECT_EQ(decoded.errorOffset, 8u);
}

}  // namespace
}  // namespace forms
