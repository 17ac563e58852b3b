#pragma once
// Reading and writing a document window's file. A document is read as bytes:
// valid UTF-8 with non-ASCII characters stays UTF-8, anything else is
// Windows-1252 like the data files; a byte-order mark is kept. Lines end at LF
// (a CR before it is dropped), and are written back each followed by CR LF, so
// a file saved unchanged keeps its bytes apart from its line ends.
//
// Saving never destroys the file on disk: the new text goes to a temporary
// file in the same folder, the old file is copied to the backup, and only then
// is the temporary file renamed over the old one.

#include <QString>
#include <QStringList>
#include <string>

#include "core/io/text_file.h"

namespace trv::app {

// The names a document derives from its path.
struct DocumentName {
  std::string fileName;    // without folder: TRAV.DAT
  std::string fileDir;     // with its trailing separator; empty for a bare name
  std::string fileExt;     // with the dot: .DAT
  std::string backupName;  // fileName with the extension .BAK
};

DocumentName ParseDocumentName(const std::string& path);

enum class DocumentEncoding { Cp1252, Utf8 };

struct LoadedDocument {
  TextFileStatus status = TextFileStatus::Ok;
  QStringList lines;
  DocumentEncoding encoding = DocumentEncoding::Cp1252;
  bool byteOrderMark = false;
};

// Missing, unreadable, binary and too large files are refused; an empty file
// is a document with no text.
LoadedDocument LoadDocument(const std::string& path);

// The bytes of the lines as they are saved. Text that Windows-1252 cannot hold
// is written as UTF-8 rather than losing characters.
std::string DocumentBytes(const QStringList& lines, DocumentEncoding encoding, bool byteOrderMark);

enum class SaveResult { Saved, Failed };

// Writes the bytes to path, keeping the previous file as backupPath (unless
// backupPath is empty or names the file itself).
SaveResult SaveDocument(const std::string& path, const std::string& backupPath,
                        const std::string& bytes);

// Splits editor text into lines as a list of lines: a final line end does not
// start another line.
QStringList SplitLines(const QString& text);

}  // namespace trv::app
