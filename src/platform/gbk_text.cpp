#include "platform/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace platform::detail {

QString FromGbk(std::string_view gbk) {
  QStringDecoder decoder("GBK");
  return decoder(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string ToGbk(const QString& text) {
  // Encoded a character at a time so that each character GBK cannot hold
  // turns into exactly one "?", whatever the converter would substitute.
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()) * 2);
  for (const QString& ch : SplitCharacters(text)) {
    if (ch.size() == 1 && ch[0].unicode() < 0x80) {
      out.push_back(static_cast<char>(ch[0].unicode()));
      continue;
    }
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder(ch);
    if (encoder.hasError() || bytes.isEmpty() || bytes == "?" || bytes.size() > 2) {
      out.push_back('?');
    } else {
      out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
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
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out.push_back(text.mid(i, 2));
      ++i;
    } else {
      out.push_back(QString(text[i]));
    }
  }
  return out;
}

int GbkOffsetOf(const QString& text, int characterOffset) {
  if (characterOffset <= 0) return 0;
  return static_cast<int>(ToGbk(text.left(characterOffset)).size());
}

int CharacterOffsetOf(const QString& text, int gbkOffset) {
  int bytes = 0;
  int chars = 0;
  for (const QString& ch : SplitCharacters(text)) {
    if (bytes >= gbkOffset) break;
    bytes += static_cast<int>(ToGbk(ch).size());
    chars += static_cast<int>(ch.size());
  }
  return chars;
}

}  // namespace platform::detail
