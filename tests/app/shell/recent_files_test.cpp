// The recent-files list: newest first, each path once, at most eight, and
// read back from the settings as written.

#include <QTest>

#include "app/shell/recent_files.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTheLastEightNewestFirst() {
    RecentFiles recent;
    for (int i = 1; i <= 10; ++i) recent.add("/d/F" + std::to_string(i) + ".DAT");
    recent.add("/d/F5.DAT");  // used again: to the front, not listed twice
    QCOMPARE(recent.paths(), (std::vector<std::string>{"/d/F5.DAT", "/d/F10.DAT", "/d/F9.DAT",
                                                       "/d/F8.DAT", "/d/F7.DAT", "/d/F6.DAT",
                                                       "/d/F4.DAT", "/d/F3.DAT"}));
  }

  void readBackAsWritten() {
    test::ScriptedHost host;
    RecentFiles recent;
    recent.add("/d/A.DAT");
    recent.add("/d/B.DAT");
    recent.save(host);
    QCOMPARE(host.settings["Recent/file1"], std::string("/d/B.DAT"));
    QCOMPARE(host.settings["Recent/file8"], std::string());
    RecentFiles again;
    again.load(host);
    QCOMPARE(again.paths(), recent.paths());
    again.remove("/d/B.DAT");
    QCOMPARE(again.paths(), std::vector<std::string>{"/d/A.DAT"});
  }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
