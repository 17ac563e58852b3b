#include "app/dialogs/form/field_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/host/text_codec.h"

namespace trv::app {

namespace {

// A fixed-size drawing, painted by the form field's function.
class FigureWidget : public QWidget {
 public:
  explicit FigureWidget(const FormField& f) : paint_(f.paint) {
    setObjectName(QString::fromStdString(f.name));
    setFixedSize(f.width, f.height);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter);
  }

 private:
  std::function<void(QPainter&)> paint_;
};

}  // namespace

FieldForm::FieldForm(const FormDescription& description, Host& host, QWidget* parent)
    : QDialog(parent), host_(host), helpTopic_(description.helpTopic) {
  setWindowTitle(FromCp1252(description.caption));
  auto* grid = new QGridLayout;
  addFields(grid, description.fields);

  auto buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
  if (helpTopic_ > 0) buttons |= QDialogButtonBox::Help;
  auto* box = new QDialogButtonBox(buttons);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  if (helpTopic_ > 0) {
    connect(box, &QDialogButtonBox::helpRequested, this, [this] { host_.showHelp(helpTopic_); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { host_.showHelp(helpTopic_); });
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(box);

  // Once every widget has its parent, so that a hidden one stays hidden.
  showModes();
  for (auto& [name, check] : checks_)
    connect(check, &QCheckBox::toggled, this, [this] { showModes(); });
  for (auto& [name, group] : groups_)
    connect(group, &QButtonGroup::idToggled, this, [this] { showModes(); });
  for (auto& [name, combo] : combos_)
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { showModes(); });
}

void FieldForm::addFields(QGridLayout* grid, const std::vector<FormField>& fields) {
  int row = 0;
  for (const FormField& f : fields) {
    if (f.kind == FormField::Kind::Figure) {
      // Beside every row, from the top down.
      grid->addWidget(new FigureWidget(f), 0, 2, -1, 1, Qt::AlignTop);
      continue;
    }
    std::vector<QWidget*> widgets = addField(grid, row++, f);
    if (!f.modeName.empty()) modes_.push_back({std::move(widgets), f.modeName, f.modeChoice});
  }
}

int FieldForm::choiceOf(const std::string& name) const {
  if (auto it = groups_.find(name); it != groups_.end()) return it->second->checkedId();
  if (auto it = checks_.find(name); it != checks_.end()) return it->second->isChecked() ? 1 : 0;
  if (auto it = combos_.find(name); it != combos_.end()) return it->second->currentIndex();
  return -1;
}

void FieldForm::showModes() {
  for (const Mode& mode : modes_) {
    const bool shown = choiceOf(mode.choiceName) == mode.choice;
    for (QWidget* widget : mode.widgets) widget->setVisible(shown);
  }
}

void FieldForm::onChosen(const std::string& name, std::function<void(int)> handler) {
  if (auto it = combos_.find(name); it != combos_.end())
    connect(it->second, &QComboBox::activated, this, std::move(handler));
}

QLineEdit* FieldForm::addLineEdit(const std::string& name, const std::string& initial) {
  auto* edit = new QLineEdit(FromCp1252(initial));
  edit->setObjectName(QString::fromStdString(name));
  edits_[name] = edit;
  return edit;
}

QButtonGroup* FieldForm::addChoice(QWidget* box, const std::string& name,
                                   const std::vector<std::string>& options, int initial,
                                   bool vertical) {
  auto* group = new QButtonGroup(box);
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(box));
  layout->setContentsMargins(vertical ? 9 : 0, vertical ? 9 : 0, vertical ? 9 : 0, vertical ? 9 : 0);
  for (size_t i = 0; i < options.size(); ++i) {
    auto* button = new QRadioButton(FromCp1252(options[i]), box);
    button->setObjectName(QString::fromStdString(name + "_" + std::to_string(i)));
    group->addButton(button, static_cast<int>(i));
    layout->addWidget(button);
    if (static_cast<int>(i) == initial) button->setChecked(true);
  }
  groups_[name] = group;
  return group;
}

std::vector<QWidget*> FieldForm::addField(QGridLayout* grid, int row, const FormField& f) {
  const QString label = FromCp1252(f.label);
  switch (f.kind) {
    case FormField::Kind::Text: {
      QLineEdit* edit = addLineEdit(f.name, f.initial);
      edit->setToolTip(FromCp1252(f.hint));
      auto* caption = new QLabel(label);
      caption->setBuddy(edit);
      grid->addWidget(caption, row, 0);
      grid->addWidget(edit, row, 1);
      return {caption, edit};
    }
    case FormField::Kind::Dms: {
      auto* caption = new QLabel(label);
      auto* cells = new QWidget;
      auto* line = new QHBoxLayout(cells);
      line->setContentsMargins(0, 0, 0, 0);
      const char* units[] = {"\u00B0", "'", "\""};
      for (size_t i = 0; i < f.dmsNames.size() && i < 3; ++i) {
        QLineEdit* edit = addLineEdit(f.dmsNames[i], {});
        edit->setToolTip(FromCp1252(f.hint));
        edit->setMaximumWidth(i == 2 ? 90 : 60);
        if (i == 0) caption->setBuddy(edit);
        line->addWidget(edit);
        line->addWidget(new QLabel(QString::fromUtf8(units[i])));
      }
      if (!f.options.empty()) {
        auto* pair = new QWidget;
        addChoice(pair, f.choiceName, f.options, f.initialChoice, false);
        line->addWidget(pair);
      }
      line->addStretch();
      grid->addWidget(caption, row, 0);
      grid->addWidget(cells, row, 1);
      return {caption, cells};
    }
    case FormField::Kind::Radio: {
      auto* box = new QGroupBox(label);
      box->setToolTip(FromCp1252(f.hint));
      addChoice(box, f.name, f.options, f.initialChoice, !f.across);
      grid->addWidget(box, row, 0, 1, 2);
      return {box};
    }
    case FormField::Kind::Check: {
      auto* check = new QCheckBox(label);
      check->setObjectName(QString::fromStdString(f.name));
      check->setToolTip(FromCp1252(f.hint));
      check->setChecked(f.initialChoice == 1);
      checks_[f.name] = check;
      grid->addWidget(check, row, 0, 1, 2);
      return {check};
    }
    case FormField::Kind::Combo:
    case FormField::Kind::DatumList: {
      auto* combo = new QComboBox;
      combo->setObjectName(QString::fromStdString(f.name));
      combo->setToolTip(FromCp1252(f.hint));
      combo->setEditable(f.editable);
      for (const std::string& option : f.options) combo->addItem(FromCp1252(option));
      if (!f.placeholder.empty()) combo->setPlaceholderText(FromCp1252(f.placeholder));
      combo->setCurrentIndex(f.initialChoice);
      combos_[f.name] = combo;
      auto* caption = new QLabel(label);
      caption->setBuddy(combo);
      grid->addWidget(caption, row, 0);
      grid->addWidget(combo, row, 1);
      return {caption, combo};
    }
    case FormField::Kind::Group: {
      auto* box = new QGroupBox(label);
      box->setObjectName(QString::fromStdString(f.name));
      box->setToolTip(FromCp1252(f.hint));
      boxes_[f.name] = box;
      addFields(new QGridLayout(box), f.fields);
      grid->addWidget(box, row, 0, 1, 2);
      return {box};
    }
    case FormField::Kind::Heading: {
      auto* heading = new QLabel(label);
      grid->addWidget(heading, row, 0, 1, 2);
      return {heading};
    }
    case FormField::Kind::Figure:
      break;  // placed by addFields
  }
  return {};
}

std::optional<FormValues> FieldForm::execute() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return values();
}

FormValues FieldForm::values() const {
  FormValues v;
  for (const auto& [name, edit] : edits_) v.setText(name, ToCp1252(edit->text()));
  for (const auto& [name, group] : groups_) v.setChoice(name, group->checkedId());
  for (const auto& [name, check] : checks_) v.setChoice(name, check->isChecked() ? 1 : 0);
  for (const auto& [name, combo] : combos_) {
    v.setChoice(name, combo->currentIndex());
    v.setText(name, ToCp1252(combo->currentText()));
  }
  return v;
}

void FieldForm::setText(const std::string& name, const std::string& text) {
  if (auto it = edits_.find(name); it != edits_.end()) it->second->setText(FromCp1252(text));
  if (auto it = combos_.find(name); it != combos_.end()) {
    it->second->setCurrentText(FromCp1252(text));
  }
}

void FieldForm::setChoice(const std::string& name, int index) {
  if (auto it = groups_.find(name); it != groups_.end()) {
    if (QAbstractButton* button = it->second->button(index)) button->setChecked(true);
  }
  if (auto it = checks_.find(name); it != checks_.end()) it->second->setChecked(index == 1);
  if (auto it = combos_.find(name); it != combos_.end()) it->second->setCurrentIndex(index);
}

QWidget* FieldForm::field(const std::string& name) const {
  if (auto it = edits_.find(name); it != edits_.end()) return it->second;
  if (auto it = checks_.find(name); it != checks_.end()) return it->second;
  if (auto it = combos_.find(name); it != combos_.end()) return it->second;
  if (auto it = groups_.find(name); it != groups_.end()) {
    return it->second->buttons().isEmpty() ? nullptr : it->second->buttons().first();
  }
  if (auto it = boxes_.find(name); it != boxes_.end()) return it->second;
  return nullptr;
}

void FieldForm::focusField(const std::string& name) { focusName_ = name; }

void FieldForm::clearFields(const std::vector<std::string>& names) {
  if (names.empty()) {
    for (auto& [name, edit] : edits_) edit->clear();
    return;
  }
  for (const std::string& name : names) {
    if (auto it = edits_.find(name); it != edits_.end()) it->second->clear();
  }
}

void FieldForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QWidget* target = focusName_.empty() ? nullptr : field(focusName_);
  focusName_.clear();
  if (!target) return;
  // After the dialog's own initial focus has been placed.
  QTimer::singleShot(0, target, [target] {
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
  });
}

}  // namespace trv::app
