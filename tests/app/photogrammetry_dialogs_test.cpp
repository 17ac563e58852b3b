// The photogrammetric commands on the desktop: the interior orientation's
// entries (a bad number keeps the dialog), its file dialogs and the current
// file name it leaves, and the file dialogs of the space resection and the
// space intersection, each ending with its report shown.

#include <QTest>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/photo/photogrammetry_dialogs.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Builds the entries returned by one showing of the interior orientation dialog: the focal length
// text and the count text.
FormValues Entries(const std::string& focal, const std::string& count) {
  FormValues v;
  v.setText("Focal", focal);
  v.setText("Count", count);
  return v;
}

// The examples directory comes from a build-time macro; the literal "/" is joined to it to form a
// prefix for the example file names.
const std::string kExamples = TRIVANTA_EXAMPLES "/";

}  // namespace

class PhotogrammetryDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void interiorOrientationDialogOpensWithItsDefaults() {
    test::ScriptedHost host;
    FieldForm form(InteriorOrientationDescription(), host);
    QCOMPARE(form.windowTitle(), QString("Interior Orientation"));
    QCOMPARE(form.values().text("Focal"), std::string("153.742"));
    QCOMPARE(form.values().text("Count"), std::string("8"));
    // The help topic belongs to the form description itself, not to the shown form.
    QCOMPARE(InteriorOrientationDescription().helpTopic, 78);
  }

  // Trace for each side: the example files are copied into a temporary directory; the interior
  // orientation rejects "152.x" with one message, accepts "152.346", and leaves its .out as the
  // current file; the resection then reads the .res and the control file. Afterwards the
  // intersection reads the two -eo.INT files.
  void wholeChainThroughTheDialogs() {
    test::TempDir dir;
    std::vector<std::string> shown;
    auto show = [&](const std::string& r) { shown.push_back(r); };
    const std::string fid = dir.write("camera.fid", test::ReadBytes(kExamples + "photogrammetry-camera.fid"));
    const std::string ctl = dir.write("ground.ctl", test::ReadBytes(kExamples + "photogrammetry-ground.ctl"));
    for (const std::string side : {"left", "right"}) {
      const std::string data =
          dir.write(side + ".dat", test::ReadBytes(kExamples + "photogrammetry-" + side + ".dat"));
      test::ScriptedHost host;
      // Answered in order: the photo data file first, then the fiducial file.
      host.fileNames = {data, fid};
      test::ScriptedForm form;
      // One set of entries per showing: the bad focal length keeps the dialog, so it is shown
      // twice.
      form.entries = {Entries("152.x", "8"), Entries("152.346", "8")};
      // The current file name is the first request's default name and is replaced by the side's
      // .out path.
      std::string current = "start.dat";
      RunInteriorOrientationCommand(form, host, current, show);
      QCOMPARE(host.messages,
               std::vector<std::string>{"Enter the camera focal length as a number above 0."});
      QCOMPARE(host.fileRequests.size(), size_t{2});
      QCOMPARE(host.fileRequests[0].defaultName, std::string("start.dat"));
      QCOMPARE(host.fileRequests[0].helpTopic, 78);
      QCOMPARE(current, dir.file(side + ".out"));

      test::ScriptedHost resection;
      resection.fileNames = {dir.file(side + ".res"), ctl, dir.file(side + "-eo.OUT")};
      RunSpaceResectionCommand(resection, show);
      QVERIFY(resection.messages.empty());
      // The title's leading and trailing spaces are part of the expected string.
      QCOMPARE(resection.log.back(), std::string("save:  Output File for Space Resection "));
    }
    test::ScriptedHost host;
    host.fileNames = {dir.file("left-eo.INT"), dir.file("right-eo.INT"), dir.file("pair.OUT")};
    // The report is also logged in the host, so its place after the point-file question can be
    // checked.
    RunSpaceIntersectionCommand(host, [&](const std::string& r) {
      show(r);
      host.log.push_back("report: " + r);
    });
    QVERIFY(host.messages.empty());
    QCOMPARE(host.fileRequests[2].helpTopic, 80);
    // The point-file question first, so that it never stands over the report.
    QCOMPARE(std::vector<std::string>(host.log.end() - 2, host.log.end()),
             (std::vector<std::string>{
                 "ask: Save the points in a point file (PNEZD .csv or LandXML .xml)?",
                 "report: " + dir.file("pair.OUT")}));
    // Each command shows its own output in order: interior orientation, then resection for each
    // side, then the intersection.
    QCOMPARE(shown, (std::vector<std::string>{dir.file("left.out"), dir.file("left-eo.OUT"),
                                              dir.file("right.out"), dir.file("right-eo.OUT"),
                                              dir.file("pair.OUT")}));
    // The intersection also writes a .GRD file beside pair.OUT, which must not be empty.
    QVERIFY(!test::ReadBytes(dir.file("pair.GRD")).empty());
  }

  void resectionDialogsOfferBothKindsOfEachFile() {
    // Photo files from the interior orientation (.res) or the trilateration
    // (.pts); control files as the examples write them (.ctl) or .crd.
    test::ScriptedHost host;
    // The cancelled second request stops the command after its two file requests, so their filters
    // can be checked without computing.
    host.fileNames = {std::string("p.res"), std::nullopt};
    RunSpaceResectionCommand(host, [](const std::string&) {});
    QCOMPARE(host.fileRequests.size(), size_t{2});
    QCOMPARE(host.fileRequests[0].filter,
             std::string("Space resection files (*.res;*.pts)|*.res;*.pts|all files (*.*)|*.*"));
    QCOMPARE(host.fileRequests[1].filter,
             std::string("Control files (*.ctl;*.crd)|*.ctl;*.crd|all files (*.*)|*.*"));
    QCOMPARE(host.fileRequests[1].title, std::string(" Control Point File "));
  }

  // A cancelled request ends each command quietly, with no report shown and no message.
  void cancellingAFileDialogEndsTheCommand() {
    std::vector<std::string> shown;
    auto show = [&](const std::string& r) { shown.push_back(r); };
    test::ScriptedHost resection;
    resection.fileNames = {std::string("p.res"), std::nullopt};
    RunSpaceResectionCommand(resection, show);
    QCOMPARE(resection.fileRequests.size(), size_t{2});
    test::ScriptedHost intersection;
    intersection.fileNames = {std::nullopt};
    RunSpaceIntersectionCommand(intersection, show);
    QCOMPARE(intersection.fileRequests.size(), size_t{1});
    QVERIFY(shown.empty());
    QVERIFY(resection.messages.empty() && intersection.messages.empty());
  }
};

// QTEST_MAIN supplies main, and the .moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(PhotogrammetryDialogsTest)
#include "photogrammetry_dialogs_test.moc"
