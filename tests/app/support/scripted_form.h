#pragma once
// An entry form for tests of the dialog road: it hands out prepared entries in
// turn (nothing when they run out, as if the user cancelled) and records what
// the road asked of it.

#include <deque>
#include <string>
#include <vector>

#include "app/dialogs/form/entry_form.h"

namespace trv::test {

class ScriptedForm : public app::EntryForm {
 public:
  std::deque<app::FormValues> entries;
  std::vector<std::string> log;  // "show", "focus: N", "clear: a,b" / "clear: all"

  std::optional<app::FormValues> execute() override {
    log.push_back("show");
    if (entries.empty()) return std::nullopt;
    app::FormValues v = entries.front();
    entries.pop_front();
    return v;
  }
  void focusField(const std::string& name) override { log.push_back("focus: " + name); }
  void clearFields(const std::vector<std::string>& names) override {
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : ",") + n;
    log.push_back("clear: " + (names.empty() ? std::string("all") : joined));
  }
};

}  // namespace trv::test
