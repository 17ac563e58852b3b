#pragma once
// Runs one intersection's steps on field texts with a scripted host, for the
// tables of cases in this folder.

#include <string>
#include <vector>

#include "cogo/intersection.h"
#include "core/text/reader.h"
#include "tests/support/scripted_host.h"

namespace trv::test {

struct IntersectionOutcome {
  IntersectionRun run;
  std::vector<std::string> messages;
};

template <class Fields, class RunFn>
IntersectionOutcome RunFields(RunFn run, const Fields& fields, IntersectionDecimals decimals = {}) {
  ScriptedHost host;
  Reader reader(host);
  IntersectionOutcome out{run(fields, decimals, reader, host), host.messages};
  return out;
}

// Whether every expected line stands in the text, each as a whole line.
inline ::testing::AssertionResult HasLines(const std::string& text,
                                           const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    if (("\r\n" + text).find("\r\n" + line + "\r\n") == std::string::npos) {
      return ::testing::AssertionFailure() << "no line \"" << line << "\" in:\n" << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace trv::test
