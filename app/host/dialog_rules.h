#pragma once
// Rules every dialog of the program follows, applied once for the whole
// application as each dialog is shown:
// - A dialog run with exec() is modal to its own window rather than to the
//   whole program, so the help window (a window of its own) can be scrolled,
//   raised and closed while an entry form, a file dialog or the results window
//   waits for an answer. A dialog without a parent stays modal to the program.
// - A dialog is at least wide enough to show its caption in the title bar.
// - A dialog fits the height of its screen (screen_fit.h).

class QCoreApplication;
class QWidget;

namespace trv::app {

// Installs the rules on the application; once per process.
void InstallDialogRules(QCoreApplication& application);

// The window a dialog opened now should belong to: the modal dialog on top,
// else the given window.
QWidget* DialogParent(QWidget* fallback);

// The width a window needs to show its caption beside the title bar's icon
// and buttons.
int CaptionWidth(const QWidget& window);

}  // namespace trv::app
