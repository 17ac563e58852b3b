/*
 * Converts between a document file on disk and the list of lines the editor shows. LoadDocument
 * reads the bytes, strips a UTF-8 byte-order mark, picks UTF-8 or Windows-1252 and splits the text
 * with SplitLines. The encoding and mark it reports come back into DocumentBytes at save time,
 * which ends every line with CR LF. SaveDocument then writes those bytes through a QSaveFile and
 * copies the old file to the backup before the new file takes its place.
 */
#include "app/document/document_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "app/host/text_codec.h"
#include "core/io/file_names.h"

namespace trv::app {

// C:/data/TRAV.DAT gives TRAV.DAT, C:/data/, .DAT and TRAV.BAK; the folder is whatever precedes
// the file name.
DocumentName ParseDocumentName(const std::string& path) {
  DocumentName n;
  n.fileName = ExtractFileName(path);
  n.fileDir = path.substr(0, path.size() - n.fileName.size());
  n.fileExt = ExtractFileExt(n.fileName);
  n.backupName = ChangeFileExt(n.fileName, ".BAK");
  return n;
}

namespace {

// Any byte of 0x80 or above means the text is not plain ASCII.
bool HasHighBytes(const std::string& bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return true;
  }
  return false;
}

// True when the whole buffer decodes as UTF-8 without an error.
bool IsUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return !decoder.hasError();
}

// True when converting to Windows-1252 and back returns the same text, that is, when no character
// is lost.
bool FitsCp1252(const QString& text) { return FromCp1252(ToCp1252(text)) == text; }

}  // namespace

LoadedDocument LoadDocument(const std::string& path) {
  LoadedDocument doc;
  std::string bytes;
  doc.status = ReadFileBytes(path, bytes);
  if (doc.status != TextFileStatus::Ok) return doc;
  // On a buffer shorter than three bytes the comparison simply fails.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    doc.byteOrderMark = true;
    bytes.erase(0, 3);
  }
  QString text;
  // Non-ASCII bytes that decode cleanly as UTF-8 mean UTF-8. Anything else, including pure ASCII,
  // means Windows-1252 unless a byte-order mark says UTF-8.
  if (HasHighBytes(bytes) && IsUtf8(bytes)) {
    doc.encoding = DocumentEncoding::Utf8;
    text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } else {
    doc.encoding = doc.byteOrderMark ? DocumentEncoding::Utf8 : DocumentEncoding::Cp1252;
    text = doc.byteOrderMark ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                             : FromCp1252(bytes);
  }
  doc.lines = SplitLines(text);
  return doc;
}

QStringList SplitLines(const QString& text) {
  // "a\r\nb\r\n" gives [a, b], and "a\n\n" gives [a, ""].
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QChar('\n'));
  if (text.endsWith(QChar('\n'))) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith(QChar('\r'))) line.chop(1);
  }
  return lines;
}

std::string DocumentBytes(const QStringList& lines, DocumentEncoding encoding, bool byteOrderMark) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  // Windows-1252 is kept only when the file was read as such, had no mark and every character
  // round-trips; otherwise the bytes are UTF-8, with the mark restored if the file had one.
  if (encoding == DocumentEncoding::Cp1252 && !byteOrderMark && FitsCp1252(text)) {
    return ToCp1252(text);
  }
  const QByteArray utf8 = text.toUtf8();
  return (byteOrderMark ? std::string("\xEF\xBB\xBF") : std::string()) + utf8.toStdString();
}

SaveResult SaveDocument(const std::string& path, const std::string& backupPath,
                        const std::string& bytes) {
  const QString target = PathFromStd(path);
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return SaveResult::Failed;
  // A short write abandons the temporary file and leaves the target untouched.
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    out.cancelWriting();
    return SaveResult::Failed;
  }
  // The backup is a copy, so the file keeps its name until the new text is in place.
  const QString backup = PathFromStd(backupPath);
  // The copy is taken while the target still holds its old contents, before commit renames the
  // temporary file over it.
  if (!backup.isEmpty() && backup != target && QFile::exists(target)) {
    QFile::remove(backup);
    QFile::copy(target, backup);
  }
  return out.commit() ? SaveResult::Saved : SaveResult::Failed;
}

}  // namespace trv::app
