#include <QApplication>
#include <clocale>

#include "app/host/qt_host.h"
#include "app/shell/frame_form.h"
#include "core/state/app_state.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Numbers in reports and settings are written with a decimal point whatever
  // the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName("Halvern Associates");
  QApplication::setApplicationName("Trivanta");
  QApplication::setApplicationDisplayName("Trivanta");

  trv::app::QtHost host;
  trv::AppState state;
  trv::app::FrameForm frame(host, state, {});
  host.setParentWidget(&frame);
  frame.startUp();
  frame.show();
  return application.exec();
}
