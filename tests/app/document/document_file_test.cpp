// Reading and saving documents: names, byte-for-byte round trips, the backup,
// and a save that fails without harming the file on disk.

#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "app/document/document_file.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Saves as the document window does: the file beside its backup.
SaveResult Save(const test::TempDir& dir, const std::string& name, const std::string& bytes) {
  // The backup path is the parsed folder followed by the backup name. For "TRAV.DAT" in the temp
  // folder that is the temp folder plus "TRAV.BAK", as in the name table below.
  const DocumentName n = ParseDocumentName(dir.file(name));
  return SaveDocument(dir.file(name), n.fileDir + n.backupName, bytes);
}

// Makes a folder refuse new files, also for a user whom permissions do not stop.
bool MakeReadOnly(const std::string& folder) {
  // Owner read and search stay, so the file already there can still be read. Only creating or
  // removing entries is refused for a user whom permissions bind.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  // The probe shows whether the permissions really stopped a write. If the create succeeds, this
  // user ignores them, so the probe is removed and the immutable flag is tried instead.
  const std::string probe = folder + "/probe";
  if (FILE* f = std::fopen(probe.c_str(), "w")) {
    std::fclose(f);
    std::remove(probe.c_str());
    // False only when the probe got through and chattr also gave a nonzero status. The caller then
    // skips the test, since it could not otherwise show a refused save.
    if (test::RunCommand("chattr +i '" + folder + "' 2>/dev/null") != 0) return false;
  }
  return true;
}

void MakeWritable(const std::string& folder) {
  // Both steps of MakeReadOnly are undone even if the flag was never set, and the chattr status is
  // ignored. This lets the temp folder always be emptied and removed afterwards.
  test::RunCommand("chattr -i '" + folder + "' 2>/dev/null");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace

class DocumentFileTest : public QObject {
  Q_OBJECT

 private slots:
  void namesDerivedFromThePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileDir");
    QTest::addColumn<QString>("fileExt");
    QTest::addColumn<QString>("backupName");
    // The folder keeps its trailing slash and the extension keeps its dot and case. The backup is
    // the stem plus an upper-case ".BAK" whatever the extension's case, so "DOC1.dat" gives
    // "DOC1.BAK".
    QTest::newRow("full path") << "/survey/job.1/TRAV.DAT" << "TRAV.DAT" << "/survey/job.1/" << ".DAT" << "TRAV.BAK";
    QTest::newRow("new document") << "DOC1.dat" << "DOC1.dat" << "" << ".dat" << "DOC1.BAK";
    QTest::newRow("no extension") << "/survey/notes" << "notes" << "/survey/" << "" << "notes.BAK";
    // The expected values show the extension is taken from the file name alone: the dot in the
    // folder "a.b" gives no extension.
    QTest::newRow("dot only in the folder") << "/a.b/notes" << "notes" << "/a.b/" << "" << "notes.BAK";
  }
  void namesDerivedFromThePath() {
    QFETCH(QString, path);
    const DocumentName n = ParseDocumentName(path.toStdString());
    QTEST(QString::fromStdString(n.fileName), "fileName");
    QTEST(QString::fromStdString(n.fileDir), "fileDir");
    QTEST(QString::fromStdString(n.fileExt), "fileExt");
    QTEST(QString::fromStdString(n.backupName), "backupName");
  }

  // Opening and saving unchanged gives the same bytes, line ends made CR LF.
  void savedUnchangedKeepsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Windows-1252 with CR LF")
        << QByteArray("A 45\xB0" "30'\r\nB \xB1" "0.01\r\n") << QByteArray("A 45\xB0" "30'\r\nB \xB1" "0.01\r\n");
    // LF line ends come back as CR LF, and the next row shows a missing final line end is added.
    // So only files already in CR LF with a final line end come back byte for byte.
    QTest::newRow("LF line ends") << QByteArray("1\n2\n") << QByteArray("1\r\n2\r\n");
    QTest::newRow("no final line end") << QByteArray("1\r\n2") << QByteArray("1\r\n2\r\n");
    // Trailing blank lines count as lines and are all kept. An empty file gives no bytes at all,
    // not a lone CR LF.
    QTest::newRow("blank lines at the end") << QByteArray("1\r\n\r\n\r\n") << QByteArray("1\r\n\r\n\r\n");
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("A 45\xC2\xB0\r\n") << QByteArray("A 45\xC2\xB0\r\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBFx\r\n") << QByteArray("\xEF\xBB\xBFx\r\n");
    QTest::newRow("no-break space kept") << QByteArray("a\xA0" "b\r\n") << QByteArray("a\xA0" "b\r\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
  }
  void savedUnchangedKeepsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    test::TempDir dir;
    const std::string path = dir.write("f.dat", bytes.toStdString());
    // Load and save meet only through the lines, the encoding and the byte-order-mark flag. Those
    // three values must carry everything needed to rebuild the bytes.
    const LoadedDocument doc = LoadDocument(path);
    QVERIFY(doc.status == TextFileStatus::Ok);
    QCOMPARE(QByteArray::fromStdString(DocumentBytes(doc.lines, doc.encoding, doc.byteOrderMark)), saved);
  }

  void textOutsideWindows1252IsNotLost() {
    // Text the Cp1252 encoding cannot hold comes out as UTF-8 bytes instead of being replaced,
    // although the encoding passed stays Cp1252.
    const std::string bytes = DocumentBytes({QString::fromUtf8("\u2248 3")}, DocumentEncoding::Cp1252, false);
    QCOMPARE(bytes, std::string("\xE2\x89\x88 3\r\n"));
  }

  void savingTwiceKeepsThePreviousVersionAsBackup() {
    test::TempDir dir;
    dir.write("TRAV.DAT", "first\r\n");
    dir.write("TRAV.BAK", "stale\r\n");
    // First save: "first" moves to the backup over the stale one. Second save: "second" moves to
    // the backup. So the backup always holds the version just replaced.
    QVERIFY(Save(dir, "TRAV.DAT", "second\r\n") == SaveResult::Saved);
    QVERIFY(Save(dir, "TRAV.DAT", "third\r\n") == SaveResult::Saved);
    QCOMPARE(test::ReadBytes(dir.file("TRAV.DAT")), std::string("third\r\n"));
    QCOMPARE(test::ReadBytes(dir.file("TRAV.BAK")), std::string("second\r\n"));
  }

  void newFileNeedsNoBackup() {
    test::TempDir dir;
    QVERIFY(Save(dir, "DOC1.dat", "x\r\n") == SaveResult::Saved);
    QCOMPARE(test::ReadBytes(dir.file("DOC1.dat")), std::string("x\r\n"));
    // With no file on disk there is nothing to keep, so no backup file appears.
    QVERIFY(!std::filesystem::exists(dir.file("DOC1.BAK")));
  }

  void backupFileItselfIsSavedWithoutBackup() {
    test::TempDir dir;
    dir.write("OLD.BAK", "a\r\n");
    // The file's own name equals its backup name. The save still succeeds and the file holds only
    // the new bytes.
    QVERIFY(Save(dir, "OLD.BAK", "b\r\n") == SaveResult::Saved);
    QCOMPARE(test::ReadBytes(dir.file("OLD.BAK")), std::string("b\r\n"));
  }

  void failedSaveLeavesTheFileAsItWas() {
    test::TempDir dir;
    dir.write("TRAV.DAT", "surveyed\r\n");
    if (!MakeReadOnly(dir.path())) QSKIP("no way here to make a folder read-only");
    const SaveResult result = Save(dir, "TRAV.DAT", "edited\r\n");
    // The folder is made writable again before any check. A failing QVERIFY returns early and
    // would otherwise leave a folder the temp directory cannot delete.
    MakeWritable(dir.path());
    QVERIFY(result == SaveResult::Failed);
    QCOMPARE(test::ReadBytes(dir.file("TRAV.DAT")), std::string("surveyed\r\n"));
    // Exactly one entry in the folder means the failed save left no partial, temporary or backup
    // file behind.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }

  void unusableFilesAreRefused() {
    test::TempDir dir;
    QVERIFY(LoadDocument(dir.file("none.dat")).status == TextFileStatus::Missing);
    // The explicit length 5 keeps the zero byte inside the std::string. That zero byte is what
    // makes the file count as binary.
    QVERIFY(LoadDocument(dir.write("b.dat", std::string("ab\0cd", 5))).status == TextFileStatus::Binary);
    // A folder path exists but cannot be read as text, so it reports Unreadable rather than
    // Missing.
    QVERIFY(LoadDocument(dir.path()).status == TextFileStatus::Unreadable);
  }
};

QTEST_GUILESS_MAIN(DocumentFileTest)
#include "document_file_test.moc"
