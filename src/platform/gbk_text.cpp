#include "platform/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace platform::detail {

namespace {

bool IsAscii(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Opening a converter is the costly part of a conversion: each thread keeps
// one of each. Both are stateless, so no call leaves anything behind for
// the next (a lone lead byte at the end of a text decodes to U+FFFD).
QStringDecoder& Decoder() {
  thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  return decoder;
}

QStringEncoder& Encoder() {
  thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  return encoder;
}

/// Appends the GBK form of one character (one code unit, or a surrogate
/// pair). A character GBK cannot hold becomes exactly one "?", whatever the
/// converter would substitute: its bytes do not decode back to it.
void AppendCharacter(QStringView ch, std::string& out) {
  if (ch.size() == 1 && ch[0].unicode() < 0x80) {
    out.push_back(static_cast<char>(ch[0].unicode()));
    return;
  }
  const QByteArray bytes = Encoder()(ch);
  if (bytes.isEmpty() || bytes.size() > 2 || QString(Decoder()(bytes)) != ch)
    out.push_back('?');
  else
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

/// The length of the character at `i`: 2 for a surrogate pair, else 1.
qsizetype CharacterLength(QStringView text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString FromGbk(std::string_view gbk) {
  if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  return Decoder()(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string ToGbk(const QString& text) {
  // A character at a time, without a string per character: a pasted
  // megabyte of digits costs one pass.
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()) * 2);
  const QStringView view(text);
  for (qsizetype i = 0; i < view.size();) {
    const qsizetype n = CharacterLength(view, i);
    AppendCharacter(view.mid(i, n), out);
    i += n;
  }
  return out;
}

std::uint32_t GbkCodeOf(const QString& oneCharacter) {
  const std::string bytes = ToGbk(oneCharacter);
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 2)
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[0])) << 8) |
           static_cast<unsigned char>(bytes[1]);
  return '?';
}

QString TextOfGbkCode(std::uint32_t code) {
  std::string bytes;
  if (code > 0xFF) {
    bytes.push_back(static_cast<char>((code >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(code & 0xFF));
  } else {
    bytes.push_back(static_cast<char>(code));
  }
  QString text = FromGbk(bytes);
  if (text.isEmpty() || text.contains(QChar::ReplacementCharacter)) return QStringLiteral("?");
  return text;
}

QStringList SplitCharacters(const QString& text) {
  QStringList out;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = CharacterLength(text, i);
    out.push_back(text.mid(i, n));
    i += n;
  }
  return out;
}

int GbkOffsetOf(const QString& text, int characterOffset) {
  if (characterOffset <= 0) return 0;
  return static_cast<int>(ToGbk(text.left(characterOffset)).size());
}

int CharacterOffsetOf(const QString& text, int gbkOffset) {
  int bytes = 0;
  qsizetype i = 0;
  std::string one;
  while (i < text.size() && bytes < gbkOffset) {
    const qsizetype n = CharacterLength(text, i);
    one.clear();
    AppendCharacter(QStringView(text).mid(i, n), one);
    bytes += static_cast<int>(one.size());
    i += n;
  }
  return static_cast<int>(i);
}

}  // namespace platform::detail
