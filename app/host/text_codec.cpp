#include "app/host/text_codec.h"

#include <QFile>

#include "core/text/cp1252.h"

namespace trv::app {

QString FromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Every code point of the code page is in the basic multilingual plane.
  for (unsigned char byte : bytes) text.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(byte))));
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) bytes.push_back(static_cast<char>(UnicodeToCp1252(ch.unicode()).value_or('?')));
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
