#pragma once
// GBK <-> toolkit strings, in one place. Included only by platform/*.cpp.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::detail {

/// GBK bytes to a toolkit string; an undecodable byte becomes U+FFFD.
QString FromGbk(std::string_view gbk);
/// A toolkit string to GBK bytes; a character GBK cannot hold becomes "?".
std::string ToGbk(const QString& text);

/// The GBK code of one character (a whole surrogate pair counts as one):
/// one byte for ASCII, (lead << 8) | trail for a two-byte character, '?'
/// for a character GBK cannot hold.
std::uint32_t GbkCodeOf(const QString& oneCharacter);
/// The character a GBK code stands for ("?" for a code that decodes to
/// nothing usable).
QString TextOfGbkCode(std::uint32_t code);
/// Splits a text into characters, keeping surrogate pairs together.
QStringList SplitCharacters(const QString& text);

/// Byte offset in the GBK form of `text` <-> character offset in `text`.
int GbkOffsetOf(const QString& text, int characterOffset);
int CharacterOffsetOf(const QString& text, int gbkOffset);

}  // namespace platform::detail
