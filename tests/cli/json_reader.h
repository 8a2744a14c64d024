#pragma once
// A small strict JSON reader for the tests: the outputs are read back as
// data, so a test can check keys, nulls and numbers rather than spacing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clitest {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;                               // String
  std::vector<JsonValue> items;                   // Array
  std::vector<JsonMember> members;                // Object, in the order written

  bool IsNull() const { return kind == Kind::Null; }
  /// The member `key` of an object; nullptr when there is none.
  const JsonValue* Find(std::string_view key) const;
  /// The member `key`, which must be there (a null value when it is not).
  const JsonValue& operator[](std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

/// Reads one JSON value that spans the whole of `text` (white space around it
/// allowed); nullopt when the text is not exactly one valid value.
std::optional<JsonValue> ReadJson(std::string_view text);

}  // namespace clitest
