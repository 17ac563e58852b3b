#include "app/viewer/view_form.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/host/fonts.h"
#include "app/host/text_codec.h"
#include "app/host/print_jobs.h"
#include "app/host/session_printer.h"
#include "app/host/text_printer.h"
#include "app/shell/app_icons.h"
#include "core/io/text_file.h"

namespace trv::app {

namespace {
constexpr int kPanelHeight = 27;
constexpr int kPrintWidth = 60;
constexpr int kCloseWidth = 70;
const QColor kCream(255, 251, 240);
}  // namespace

ViewForm::ViewForm(Host& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host) {
  setObjectName(QStringLiteral("TViewForm"));
  setWindowTitle(QStringLiteral("View and print output files"));

  memo_ = new QPlainTextEdit;
  memo_->setObjectName(QStringLiteral("ViewMemo"));
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setFont(FixedFont(8));
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette pal = memo_->palette();
  pal.setColor(QPalette::Base, kCream);
  pal.setColor(QPalette::Text, Qt::black);
  memo_->setPalette(pal);

  panel_ = new QFrame;
  panel_->setFixedHeight(kPanelHeight);
  printBtn_ = new QPushButton(QStringLiteral("&Print"), panel_);
  printBtn_->setObjectName(QStringLiteral("PrintBtn"));
  printBtn_->setToolTip(QStringLiteral("Print Document"));
  printBtn_->setLayoutDirection(Qt::RightToLeft);  // its image to the right of the caption
  printBtn_->setIcon(StandardIcon("document-print"));
  printBtn_->setFixedWidth(kPrintWidth);
  closeBtn_ = new QPushButton(QStringLiteral("&Close"), panel_);
  closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
  closeBtn_->setToolTip(QStringLiteral("Close file viewing."));
  closeBtn_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  closeBtn_->setFixedWidth(kCloseWidth);
  connect(printBtn_, &QPushButton::clicked, this, &ViewForm::printReport);
  connect(closeBtn_, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(memo_);
  layout->addWidget(panel_);
  placeButtons();
}

void ViewForm::placeButtons() {
  const int closeLeft = panel_->width() / 2;
  const int top = (kPanelHeight - closeBtn_->sizeHint().height()) / 2;
  closeBtn_->move(closeLeft, std::max(0, top));
  printBtn_->move(closeLeft - kPrintWidth - 10, std::max(0, top));
}

void ViewForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButtons();
}

void ViewForm::execute(const std::string& fileName) {
  fileName_ = fileName;
  if (!FileExists(fileName)) return;
  if (!showFile(fileName)) return;
  showMaximized();
  raise();
  activateWindow();
  repaint();
}

bool ViewForm::showFile(const std::string& fileName) {
  const TextFile file = ReadTextFile(fileName);
  if (!file.ok() && file.status != TextFileStatus::Empty) {
    host_.message(TextFileProblem(file.status, fileName), MessageKind::Error);
    return false;
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(file.lines.size()));
  for (const std::string& line : file.lines) lines << FromCp1252(line);
  memo_->setPlainText(lines.join(QChar('\n')));
  setWindowTitle(PathFromStd(fileName).toLower());
  return true;
}

QString ViewForm::printText() const {
  QString text;
  const QStringList lines = memo_->toPlainText().split(QChar('\n'));
  for (const QString& line : lines) text += QStringLiteral("          ") + line + QChar('\n');
  return text;
}

void ViewForm::printReport() {
  QPrinter& printer = SessionPrinter();
  // The job is named after the report, and so is its PDF.
  const PrintSource source{QFileInfo(PathFromStd(fileName_)).fileName(), PathFromStd(fileName_)};
  PreparePrintJob(printer, source);
  if (!RunPrintDialog(printer, this, source)) return;
  const PrintOutcome outcome = PrintTextStream(printer, FixedFont(8), printText());
  if (outcome != PrintOutcome::Printed) {
    host_.message(PrintProblem(outcome, printer), MessageKind::Error);
    return;
  }
  SayWherePrinted(host_, printer, source);
}

void ViewForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
    // Decide once the newly active window is known.
    QTimer::singleShot(0, this, &ViewForm::closeUnlessOwnDialog);
  }
}

void ViewForm::closeUnlessOwnDialog() {
  if (!isVisible() || isActiveWindow()) return;
  if (QApplication::activeModalWidget()) return;  // a print dialog or message of ours
  QWidget* active = QApplication::activeWindow();
  if (!active) return;  // another program took the focus
  for (QWidget* w = active; w; w = w->parentWidget()) {
    if (w == this) return;
  }
  close();
}

}  // namespace trv::app
