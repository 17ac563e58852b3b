// The program's file dialogs: the detail view shows its Size, Type and Date
// columns whole, the name column takes the rest of the width, and a Help
// button opens the dialog's help topic.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "app/host/file_dialogs.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Even after a dialog whose columns were left narrow: Qt's dialogs
  // remember their column widths in the settings and bring them back.
  void columnsShowWhatTheyHold() {
    {
      QFileDialog earlier;
      earlier.setOption(QFileDialog::DontUseNativeDialog);
      earlier.setViewMode(QFileDialog::Detail);
      QHeaderView* header = earlier.findChild<QTreeView*>("treeView")->header();
      header->setSectionResizeMode(QHeaderView::Interactive);  // as the user left it
      header->resizeSection(0, 300);
      for (int column = 1; column < header->count(); ++column) header->resizeSection(column, 20);
    }
    test::TempDir dir;
    dir.write("area.dat", std::string(1320, 'x'));
    dir.write("Lot 7 boundary, surveyed again in the spring.txt", "x");
    FileRequest request;
    request.title = " Area Computations ";
    request.filter = "all files (*.*)|*.*";
    request.defaultName = dir.file("area.dat");
    QFileDialog dialog;
    SetUpFileDialog(dialog, request, false, [](int) {});
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>("treeView");
    QVERIFY(view);
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
    QTest::qWait(50);
    QHeaderView* header = view->header();
    const QAbstractItemView& rows = *view;  // the widest entry of a column
    for (int column = 1; column < header->count(); ++column) {
      const QString name = view->model()->headerData(column, Qt::Horizontal).toString();
      QVERIFY2(header->sectionSize(column) >= rows.sizeHintForColumn(column), qPrintable(name));
      QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(name));
    }
    QCOMPARE(header->length(), view->viewport()->width());  // nothing left empty
  }

  void helpButtonOpensTheDialogsTopic() {
    FileRequest request;
    request.title = " Horizontal Least Squares Adjustment ";
    request.filter = "Data files|*.dat";
    request.helpTopic = 17;
    QFileDialog dialog;
    std::vector<int> topics;
    SetUpFileDialog(dialog, request, false, [&topics](int topic) { topics.push_back(topic); });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QPushButton* help = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
    QVERIFY(help && help->isVisible());
    help->click();
    QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
    QCOMPARE(topics, (std::vector<int>{17, 17}));
    QVERIFY(dialog.isVisible());  // help leaves the choice open

    QFileDialog plain;
    request.helpTopic = 0;
    SetUpFileDialog(plain, request, true, [](int) {});
    QVERIFY(!plain.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help));
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
