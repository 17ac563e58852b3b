#include "app/host/text_codec.h"

#include <QFile>
#include <array>

namespace trv::app {

namespace {
// Unicode code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which are kept as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString FromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char byte : bytes) {
    char16_t code = byte;
    if (byte >= 0x80 && byte <= 0x9F && kHighTable[byte - 0x80] != 0) {
      code = kHighTable[byte - 0x80];
    }
    text.append(QChar(code));
  }
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      bytes.push_back(static_cast<char>(code));
      continue;
    }
    char out = '?';
    for (size_t i = 0; i < kHighTable.size(); ++i) {
      const char16_t mapped = kHighTable[i] != 0 ? kHighTable[i] : static_cast<char16_t>(0x80 + i);
      if (mapped == code) {
        out = static_cast<char>(0x80 + i);
        break;
      }
    }
    bytes.push_back(out);
  }
  return bytes;
}

QString MessageText(const std::string& bytes) {
  QString text = FromCp1252(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  // Other control characters (the second reader marks its read-error lines
  // with code 3) would show as boxes in a message box.
  text.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != QChar('\n') && ch != QChar('\t'); });
  return text;
}

std::string PathToStd(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathFromStd(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace trv::app
