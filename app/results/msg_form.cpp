#include "app/results/msg_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "app/host/fonts.h"
#include "app/host/text_codec.h"

namespace trv::app {

namespace {
constexpr int kHelpTopic = 68;

QPushButton* MakeButton(const QString& caption, const QString& hint, const QFont& font) {
  auto* button = new QPushButton(caption);
  button->setToolTip(hint);
  button->setFont(font);
  button->setAutoDefault(false);
  return button;
}
}  // namespace

MsgForm::MsgForm(Host* host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("TMsgForm"));
  setWindowTitle(QStringLiteral("Computation Resuts"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
  pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
  setPalette(pal);

  QFont buttonFont = font();
  buttonFont.setPointSize(12);
  buttonFont.setBold(true);
  retry_ = MakeButton(QStringLiteral("&Retry"), QStringLiteral("Return to data entry screen"), buttonFont);
  clip_ = MakeButton(QStringLiteral("Clip&board"), QStringLiteral("Copy screen to clipboard"), buttonFont);
  print_ = MakeButton(QStringLiteral("&Print"), QStringLiteral("Send screen to printer"), buttonFont);
  close_ = MakeButton(QStringLiteral("&Close"), QStringLiteral("Leave screen"), buttonFont);
  close_->setDefault(true);
  connect(retry_, &QPushButton::clicked, this, [this] { done(ResultRetry); });
  connect(print_, &QPushButton::clicked, this, [this] { done(ResultPrint); });
  connect(close_, &QPushButton::clicked, this, [this] { done(ResultClose); });
  connect(clip_, &QPushButton::clicked, this, [this] { done(ResultClipboard); });

  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(33, 33));
  icon->setFixedSize(33, 33);

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  for (QPushButton* b : {retry_, clip_, print_, close_}) row->addWidget(b);
  row->addStretch();

  display_ = new QLabel;
  display_->setObjectName(QStringLiteral("DisplayText"));
  display_->setFont(FixedFont(10));
  display_->setTextFormat(Qt::PlainText);
  display_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  display_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea;
  scroll->setWidget(display_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setBackgroundRole(QPalette::Window);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  layout->addLayout(row);
  layout->addWidget(scroll);

  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] {
    if (host_) host_->showHelp(kHelpTopic);
  });
}

void MsgForm::reject() { done(ResultClosedByTitleBar); }

int MsgForm::showResults(const std::string& caption, const std::string& text) {
  setWindowTitle(FromCp1252(caption));
  display_->setText(MessageText(text));
  // Sized to the text, but never beyond the screen (the text then scrolls).
  display_->adjustSize();
  const QSize want = display_->sizeHint() + QSize(60, 100);
  QSize limit(1024, 768);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    limit = screen->availableGeometry().size() * 9 / 10;
  }
  resize(want.boundedTo(limit).expandedTo(minimumSizeHint()));
  if (parentWidget()) {
    move(parentWidget()->frameGeometry().center() - rect().center());
  }
  return exec();
}

}  // namespace trv::app
