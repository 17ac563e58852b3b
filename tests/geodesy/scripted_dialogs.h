#pragma once
// Dialogs answered from a script, for the projection computations' tests: each
// call takes the next scripted answer (nothing = the user cancels) and counts
// how often the dialog was shown.

#include <deque>
#include <functional>
#include <optional>

namespace trv::test {

template <typename Fields>
struct ScriptedDialog {
  std::deque<std::optional<Fields>> answers;
  int shown = 0;

  std::function<std::optional<Fields>(const Fields&)> function() {
    return [this](const Fields&) -> std::optional<Fields> {
      ++shown;
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    };
  }
};

}  // namespace trv::test
