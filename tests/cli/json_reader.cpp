/*
 * Parses JSON text by recursive descent into JsonValue trees for tests to inspect. ReadJson drives
 * one Reader over the whole text: Value chooses a branch by the first character after white space,
 * Object and Array call Value back for each member or item, and AtEnd rejects anything but white
 * space after the value. The reader keeps only the text and a position, and each function returns
 * false at the first mismatch. Object members keep their written order, duplicates included.
 */
#include "json_reader.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace clitest {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Value(JsonValue& v) {
    Space();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') return Object(v);
    if (c == '[') return Array(v);
    if (c == '"') {
      v.kind = JsonValue::Kind::String;
      return String(v.text);
    }
    // null leaves `v` at its default kind, Null; false likewise relies on `boolean` defaulting to
    // false.
    if (Word("null")) return true;
    if (Word("true")) {
      v.kind = JsonValue::Kind::Bool;
      v.boolean = true;
      return true;
    }
    if (Word("false")) {
      v.kind = JsonValue::Kind::Bool;
      return true;
    }
    // Anything else is tried as a number, which also rejects unknown words.
    return Number(v);
  }

  bool AtEnd() {
    Space();
    return pos_ == text_.size();
  }

 private:
  void Space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r'))
      ++pos_;
  }
  bool Take(char c) {
    Space();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Matches a prefix without skipping space, since Value already did; a word followed by other
  // letters fails later at a separator or at AtEnd.
  bool Word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  // Entered on the '{'. A trailing comma fails because String then sees '}' instead of a quote.
  bool Object(JsonValue& v) {
    v.kind = JsonValue::Kind::Object;
    ++pos_;
    if (Take('}')) return true;
    do {
      std::string key;
      JsonValue member;
      // String does not skip white space itself, so the space before a key is skipped here.
      Space();
      if (!String(key) || !Take(':') || !Value(member)) return false;
      v.members.push_back({std::move(key), std::move(member)});
    } while (Take(','));
    return Take('}');
  }
  bool Array(JsonValue& v) {
    v.kind = JsonValue::Kind::Array;
    ++pos_;
    if (Take(']')) return true;
    do {
      JsonValue item;
      if (!Value(item)) return false;
      v.items.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }
  // Bytes other than control characters are copied as they are, so UTF-8 passes through unchanged.
  bool String(std::string& out) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          if (pos_ + 4 > text_.size()) return false;
          const unsigned code = std::strtoul(std::string(text_.substr(pos_, 4)).c_str(), nullptr, 16);
          pos_ += 4;
          if (code >= 0x80) return false;  // the outputs escape only control characters
          out += static_cast<char>(code);
          break;
        }
        default: return false;
      }
    }
    // Reaching the end of the text without a closing quote fails.
    return false;
  }
  // JSON's number grammar: no leading '+', no leading zeros, no bare '.'.
  bool Number(JsonValue& v) {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) return false;
    // A 0 followed by another digit is refused, for example 012.
    if (text_[pos_] == '0' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))
      return false;
    auto digits = [&] {
      const std::size_t from = pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      return pos_ > from;
    };
    digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!digits()) return false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) return false;
    }
    v.kind = JsonValue::Kind::Number;
    // from_chars converts exactly the span accepted above and fails on a value out of a double's
    // range.
    const auto r = std::from_chars(text_.data() + start, text_.data() + pos_, v.number);
    return r.ec == std::errc();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

// A linear search that returns the first member with the key.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [k, v] : members)
    if (k == key) return &v;
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // A missing key yields a shared static null, so chained lookups such as v["a"]["b"] need no
  // checks.
  static const JsonValue kMissing;
  const JsonValue* v = Find(key);
  return v ? *v : kMissing;
}

std::optional<JsonValue> ReadJson(std::string_view text) {
  Reader reader(text);
  JsonValue v;
  if (!reader.Value(v) || !reader.AtEnd()) return std::nullopt;
  return v;
}

}  // namespace clitest
