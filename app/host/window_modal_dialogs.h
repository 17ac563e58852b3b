#pragma once
// Every dialog the program runs with exec() is modal to its own window rather
// than to the whole program, so the help window (a window of its own) can be
// scrolled, raised and closed while an entry form, a file dialog or the
// results window waits for an answer. A dialog without a parent stays modal
// to the whole program.

class QCoreApplication;
class QWidget;

namespace trv::app {

// Installs the rule on the application; once per process.
void MakeDialogsWindowModal(QCoreApplication& application);

// The window a dialog opened now should belong to: the modal dialog on top,
// else the given window.
QWidget* DialogParent(QWidget* fallback);

}  // namespace trv::app
