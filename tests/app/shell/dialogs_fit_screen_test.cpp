// Every dialog that a command of the command table shows fits a laptop's
// screen of 1366 by 768: with each choice that shows more entries (every box
// ticked, every box clear, each radio button), the dialog leaves room for a
// title bar above it and its buttons stand on the screen. The commands come
// from the table, so a dialog added later is checked too.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <set>

#include "app/host/dialog_rules.h"
#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "app/shell/frame_form.h"
#include "tests/app/support/shown_main_window.h"

using namespace trv;
using namespace trv::app;

namespace {

// A title bar of this height must fit above every dialog.
constexpr int kTitleBar = 30;

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Shows every modal dialog that comes up, in each of its looks, notes each
// look that does not fit, then lets the command go on: a dialog of choices
// only (a zone list, a kind of traverse) is confirmed with its first choices,
// so that the dialog behind it is seen too; any other is cancelled.
class DialogWalker : public QObject {
 public:
  std::vector<QString> seen;
  QStringList misfits;

  DialogWalker() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &DialogWalker::visit);
    timer_.start();
  }

  void startCommand() { visited_.clear(); }

 private:
  void visit() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || busy_) return;
    busy_ = true;
    if (visited_.count(dialog) || visited_.size() > 6) {
      dialog->reject();
    } else {
      visited_.insert(dialog);
      seen.push_back(dialog->windowTitle());
      measureEveryLook(*dialog);
      if (choicesOnly(*dialog)) {
        pickFirstChoices(*dialog);
        dialog->accept();
      } else {
        dialog->reject();
      }
    }
    busy_ = false;
  }

  void measureEveryLook(QDialog& dialog) {
    const auto boxes = dialog.findChildren<QCheckBox*>();
    for (bool ticked : {true, false}) {
      for (QCheckBox* box : boxes) box->setChecked(ticked);
      measure(dialog, ticked ? "every box ticked" : "every box clear");
    }
    for (QCheckBox* box : boxes) box->setChecked(true);
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
      radio->setChecked(true);
      measure(dialog, "with " + radio->text());
    }
  }

  void measure(QDialog& dialog, const QString& look) {
    Settle();
    const QRect screen = dialog.screen()->availableGeometry();
    QStringList faults;
    if (dialog.height() + kTitleBar > screen.height())
      faults << QString("%1 high").arg(dialog.height());
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
      if (!buttons->isVisible()) continue;
      const QRect at(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
      if (!screen.contains(at)) faults << QString("buttons at y %1").arg(at.bottom());
    }
    if (!faults.isEmpty())
      misfits << dialog.windowTitle() + " (" + look + "): " + faults.join(", ");
  }

  static bool choicesOnly(const QDialog& dialog) {
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      if (edit->isVisible() && !qobject_cast<QComboBox*>(edit->parentWidget())) return false;
    }
    return true;
  }

  static void pickFirstChoices(QDialog& dialog) {
    // Twice: a choice can fill the next list (a state's zones).
    for (int pass = 0; pass < 2; ++pass) {
      for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
      }
    }
    const auto radios = dialog.findChildren<QRadioButton*>();
    if (!radios.isEmpty()) radios.first()->setChecked(true);
  }

  QTimer timer_;
  std::set<QDialog*> visited_;
  bool busy_ = false;
};

}  // namespace

class DialogsFitScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void theScreenIsALaptops() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
  }

  void everyDialogFitsTheScreen() {
    InstallDialogRules(*QCoreApplication::instance());
    test::ShownMainWindow main;
    FrameForm& frame = *main.frame;

    DialogWalker walker;
    int commands = 0;
    for (auto table : {MenuCommands(), ExtraMenuCommands()}) {
      for (const MenuCommand& row : table) {
        if (row.kind != CommandKind::Dialog && row.kind != CommandKind::DialogReport &&
            row.kind != CommandKind::Projection)
          continue;
        if (!FindCommandAction(row.handler)) continue;
        ++commands;
        walker.startCommand();
        frame.runCommand(row.handler);
        // Windows that are no dialogs (the digitizer, the report viewer) go.
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window != &frame && window->isVisible()) window->close();
        }
        Settle();
      }
    }
    QVERIFY(commands > 30);
    const auto hcurve = std::find(walker.seen.begin(), walker.seen.end(),
                                  QString("Horizontal Curve Computations"));
    QVERIFY(hcurve != walker.seen.end());
    QVERIFY(std::find(walker.seen.begin(), walker.seen.end(), QString("Forward Coordinate Computations")) !=
            walker.seen.end());  // behind the zone selection
    QVERIFY2(walker.misfits.isEmpty(), qPrintable(walker.misfits.join("\n")));
  }
};

int main(int argc, char** argv) {
  const QByteArray platform = "offscreen:configfile=" TRIVANTA_TEST_DATA "/laptop-screen.json";
  qputenv("QT_QPA_PLATFORM", platform);
  QApplication application(argc, argv);
  DialogsFitScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_fit_screen_test.moc"
