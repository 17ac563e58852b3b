/*
 * Writes the coefficient file before the frame is built, so start-up finds it, then starts and
 * shows the window.
 */
#include "tests/app/support/shown_main_window.h"

namespace trv::test {

ShownMainWindow::ShownMainWindow() {
  programDir.write("WMM2025.cof", "x");
  frame = std::make_unique<app::FrameForm>(
      host, state, app::FrameForm::Options{QString::fromStdString(programDir.path()), false, {}});
  frame->startUp();
  frame->show();
}

}  // namespace trv::test
