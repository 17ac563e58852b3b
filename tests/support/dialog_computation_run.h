#pragma once
// Runs a dialog computation's description on field texts with a scripted
// host, as a front end would: the outcome, and the messages the user is
// shown (those of a bad field, shown while the fields are read, or the
// message of no solution, which the front end shows).

#include <string>
#include <vector>

#include "core/computation/dialog_computation.h"
#include "tests/support/scripted_host.h"

namespace trv::test {

struct ComputationRun {
  Outcome outcome;
  std::vector<std::string> messages;
};

// The texts given in the description's reading order (missing ones empty).
inline FieldTexts TextsInOrder(const DialogComputation& computation,
                               const std::vector<std::string>& texts) {
  FieldTexts fields;
  for (size_t i = 0; i < texts.size() && i < computation.fields.size(); ++i)
    fields.set(computation.fields[i], texts[i]);
  return fields;
}

// One pass in the session given, or in a fresh one.
inline ComputationRun RunIn(DialogSession& session, const FieldTexts& texts) {
  ScriptedHost host;
  Outcome outcome = session.run(texts, host);
  std::vector<std::string> messages = host.messages;
  if (outcome.kind == Outcome::Kind::NoSolution) messages.push_back(outcome.message);
  return {std::move(outcome), messages};
}

inline ComputationRun Run(const DialogComputation& computation,
                          const std::vector<std::string>& texts) {
  DialogSession session = computation.start();
  return RunIn(session, TextsInOrder(computation, texts));
}

}  // namespace trv::test
