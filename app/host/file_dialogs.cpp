/*
 * Converts the program's filter strings into Qt name filters and sets up Qt's own file dialog
 * around a FileRequest. It reaches into the dialog's child widgets for the column widths and the
 * Help button.
 */
#include "app/host/file_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeView>

#include "app/host/text_codec.h"

namespace trv::app {

namespace {

QStringList PatternVariants(const QString& patterns) {
  QStringList out;
  for (QString p : patterns.split(QChar(';'), Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    // Each pattern is listed as written, in lower case and in upper case, skipping repeats, so
    // "*.Dat" gives "*.Dat *.dat *.DAT" and matching works on case-sensitive file systems.
    for (const QString& v : {p, p.toLower(), p.toUpper()}) {
      if (!v.isEmpty() && !out.contains(v)) out << v;
    }
  }
  return out;
}

}  // namespace

QStringList QtFileFilters(const std::string& filterList) {
  const QStringList parts = FromCp1252(filterList).split(QChar('|'));
  QStringList filters;
  // Parts are taken in label/pattern pairs; an odd last part has no pattern and is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i].trimmed();
    const QString pattern = parts[i + 1].trimmed();
    const QString bracketed = QStringLiteral("(") + pattern + QStringLiteral(")");
    // A label that already ends with its own bracketed pattern loses it, so "Data (*.dat)|*.dat"
    // yields "Data (*.dat *.DAT)" rather than two brackets.
    if (label.endsWith(bracketed, Qt::CaseInsensitive)) {
      label.chop(bracketed.size());
      label = label.trimmed();
    }
    filters << label + QStringLiteral(" (") + PatternVariants(pattern).join(QChar(' ')) +
                   QStringLiteral(")");
  }
  return filters;
}

void FitFileDialogColumns(QFileDialog& dialog) {
  // The tree view and the button box are found by object name inside Qt's own dialog; when the
  // view is not there, the columns are left alone.
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request, bool forSaving,
                     const std::function<void(int topic)>& help) {
  dialog.setWindowTitle(FromCp1252(request.title));
  // Needed so that the child widgets looked up by name exist.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Big enough for the name, size, type and date columns.
  dialog.setViewMode(QFileDialog::Detail);
  QSize size(780, 500);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Capped at 90% of the primary screen's free area in each direction.
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  dialog.resize(size);
  dialog.setFileMode(forSaving || !request.mustExist ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  const QStringList filters = QtFileFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; zero or an out-of-range value selects the first filter.
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                          ? request.filterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
  }
  QString extension = FromCp1252(request.defaultExtension);
  while (extension.startsWith(QChar('*')) || extension.startsWith(QChar('.'))) extension.remove(0, 1);
  if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
  // A default name with wildcards is a pattern, not a file to select.
  const QString name = PathFromStd(request.defaultName);
  if (!name.isEmpty() && !name.contains(QChar('*')) && !name.contains(QChar('?'))) {
    const QFileInfo info(name);
    if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
  FitFileDialogColumns(dialog);
  // Only requests with a positive topic get F1 and a Help button; both call help with that topic.
  if (request.helpTopic > 0) {
    const int topic = request.helpTopic;
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(f1, &QShortcut::activated, &dialog, [help, topic] { help(topic); });
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
      QPushButton* button = buttons->addButton(QDialogButtonBox::Help);
      QObject::connect(button, &QPushButton::clicked, &dialog, [help, topic] { help(topic); });
    }
  }
}

}  // namespace trv::app
