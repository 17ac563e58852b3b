#pragma once
// The program's file dialogs: Qt's own (not the desktop's), so that the
// filters match names in any letter case, the detail view shows every column
// whole and a Help button (and F1) opens the dialog's help topic.

#include <functional>

#include "core/host/host.h"

#include <QStringList>
#include <string>

class QFileDialog;

namespace trv::app {

// Qt name filters from a "label|pattern|label|pattern" list. The label is kept
// as written; the patterns follow it in brackets in both letter cases ("*.*"
// means every file).
QStringList QtFileFilters(const std::string& filterList);

// Sets a file dialog up for a request: title, open or save, filters and the
// one chosen, default name and extension, the detail view sized to the screen,
// and, for a request with a help topic, a Help button and F1 that call `help`
// with it.
void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request, bool forSaving,
                     const std::function<void(int topic)>& help);

// The detail view's Size, Type and Date columns as wide as what they show,
// whenever a folder has been read; the name column takes the rest.
void FitFileDialogColumns(QFileDialog& dialog);

}  // namespace trv::app
