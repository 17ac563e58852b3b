#pragma once
// Drives a modal entry form in a Qt test: runs one action each time the form
// is showing; each action reads or types entries and ends by pressing a
// button, which closes the dialog or lets it show again.

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>

#include "app/dialogs/form/field_form.h"

namespace trv::test {

class FormScript : public QObject {
 public:
  FormScript(app::FieldForm& form, std::deque<std::function<void()>> actions)
      : form_(form), actions_(std::move(actions)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (form_.isVisible() && !actions_.empty()) {
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
      }
    });
    timer_.start();
  }
  bool finished() const { return actions_.empty(); }

 private:
  app::FieldForm& form_;
  std::deque<std::function<void()>> actions_;
  QTimer timer_;
};

}  // namespace trv::test
