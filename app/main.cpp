#include <QApplication>
#include <QFileInfo>
#include <clocale>

#include "app/host/qt_host.h"
#include "app/host/text_codec.h"
#include "app/host/dialog_rules.h"
#include "app/shell/app_icons.h"
#include "app/shell/frame_form.h"
#include "core/state/app_state.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Numbers in reports and settings are written with a decimal point whatever
  // the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName("Halvern Associates");
  QApplication::setApplicationName("Trivanta");
  // No display name: the toolkit would add it to every window's title.
  QApplication::setDesktopFileName(TRIVANTA_APP_ID);
  QApplication::setWindowIcon(trv::app::AppIcon());
  trv::app::InstallDialogRules(application);

  trv::app::QtHost host;
  trv::AppState state;
  trv::app::FrameForm frame(host, state, {});
  host.setParentWidget(&frame);
  frame.startUp();
  frame.show();
  // trivanta FILE...: each data file named on the command line in a document.
  const QStringList files = QApplication::arguments().mid(1);
  for (const QString& file : files) {
    frame.openDocumentFile(trv::app::PathToStd(QFileInfo(file).absoluteFilePath()));
  }
  return application.exec();
}
