// "Coordinates by trilateration" on the desktop: the open and save dialogs
// (titles, filters, the offered report name), the report shown after a run,
// nothing shown when a dialog is cancelled or the run fails, and the command
// table row it enables.

#include <filesystem>
#include <QTest>

#include "app/dialogs/photo/trilateration_command.h"
#include "app/shell/command_registry.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

class TrilaterationCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void runsTheExampleAndShowsTheReport() {
    test::TempDir dir;
    // The example observation file is copied into a temporary folder, so the run writes its
    // outputs there and not beside the example.
    const std::string data = dir.write(
        "photo.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/photo-trilateration.dat"));
    test::ScriptedHost host;
    // The host answers the open dialog with the copy and the save dialog with the .OUT name beside
    // it.
    host.fileNames = {data, dir.file("photo.OUT")};
    std::vector<std::string> shown;
    std::string current = "start.dat";
    // current is offered as the open dialog's default name and is replaced by the chosen data
    // file. Each report passed to the callback is collected in shown.
    RunTrilaterationCommand(host, current,
                            [&](const std::string& r) { shown.push_back(r); });
    QVERIFY(host.messages.empty());
    QCOMPARE(host.log, (std::vector<std::string>{
                           "open:  Photo Coordinates by Trilateration - Observation File ",
                           "save:  Photo Coordinates by Trilateration - Output File "}));
    QCOMPARE(host.fileRequests[0].defaultName, std::string("start.dat"));
    QCOMPARE(host.fileRequests[0].filterIndex, 1);
    // The save dialog offers the data file's name with .OUT, in the data file's folder.
    QCOMPARE(host.fileRequests[1].defaultName, dir.file("photo.OUT"));
    QCOMPARE(host.fileRequests[1].filterIndex, 2);
    QCOMPARE(host.fileRequests[1].helpTopic, 77);
    QCOMPARE(current, data);
    QCOMPARE(shown, std::vector<std::string>{dir.file("photo.OUT")});
    // A non-empty .PTS file is written beside the data as well.
    QVERIFY(!test::ReadBytes(dir.file("photo.PTS")).empty());
  }

  // The save dialog only confirms: a different name chosen there is not used.
  void namesItsFilesAfterTheObservationFile() {
    test::TempDir dir;
    const std::string data = dir.write(
        "photo.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/photo-trilateration.dat"));
    test::ScriptedHost host;
    // The save answer names elsewhere.OUT, yet the report goes to photo.OUT and elsewhere.OUT is
    // never created.
    host.fileNames = {data, dir.file("elsewhere.OUT")};
    std::vector<std::string> shown;
    std::string current;
    RunTrilaterationCommand(host, current, [&](const std::string& r) { shown.push_back(r); });
    QCOMPARE(shown, std::vector<std::string>{dir.file("photo.OUT")});
    QVERIFY(!test::ReadBytes(dir.file("photo.PTS")).empty());
    QVERIFY(!std::filesystem::exists(dir.file("elsewhere.OUT")));
  }

  void showsNothingWhenCancelledOrFailed() {
    std::vector<std::string> shown;
    auto show = [&](const std::string& r) { shown.push_back(r); };
    std::string current;
    test::ScriptedHost cancelled;
    // The nullopt answer cancels the save dialog. Both dialogs are still requested, and the run
    // ends with no message and nothing shown.
    cancelled.fileNames = {std::string("x.dat"), std::nullopt};
    RunTrilaterationCommand(cancelled, current, show);
    QCOMPARE(cancelled.fileRequests.size(), size_t{2});
    QVERIFY(cancelled.messages.empty());

    test::TempDir dir;
    test::ScriptedHost failed;
    // The focal-length line cannot be read, so the run stops with a read-stop message.
    const std::string bad = dir.write("bad.dat", "Title\r\nfocal 2\r\n");
    failed.fileNames = {bad, dir.file("bad.OUT")};
    RunTrilaterationCommand(failed, current, show);
    QCOMPARE(test::LastReadStop(failed.messages).message,
             std::string("Error in reading focal length of camera."));
    // Both runs share shown, so a report from either of them fails here.
    QVERIFY(shown.empty());
  }

  // A non-null action means the command table has an entry for this command name.
  void enablesItsCommand() { QVERIFY(FindCommandAction("TrilatClick") != nullptr); }
};

QTEST_MAIN(TrilaterationCommandTest)
#include "trilateration_command_test.moc"
