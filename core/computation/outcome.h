#pragma once
// How one pass of a dialog computation ended, the same for every computation
// and both front ends:
//   Done        the result text, for the results window and a results file;
//   BadField    a field could not be read; its messages were shown while the
//               fields were read (FieldSequence), and the dialog shows again
//               with the focus on it;
//   NoSolution  the fields were good but the problem has no solution; the
//               front end shows the message, the computation never does. A
//               computation that stops short by design (a star table that
//               reaches the next day) gives, in text, the part it composed:
//               the front end keeps it where a result would be filed, and
//               does not show it.

#include <string>

namespace trv {

struct Outcome {
  enum class Kind { Done, BadField, NoSolution };

  Kind kind = Kind::Done;
  std::string text;     // Done: the result text, lines ended by CR LF; NoSolution: the part kept
  std::string message;  // NoSolution: why
  // BadField: the field that failed. NoSolution: the field to correct when
  // the computation can name one (empty: the front end decides).
  std::string field;

  static Outcome Done(std::string text) { return {Kind::Done, std::move(text), {}, {}}; }
  static Outcome BadField(std::string field) { return {Kind::BadField, {}, {}, std::move(field)}; }
  static Outcome NoSolution(std::string message, std::string field = {}) {
    return {Kind::NoSolution, {}, std::move(message), std::move(field)};
  }
};

// What a compute step says beside its numbers: nothing when it solved the
// problem, else the message of the failure and, where it can tell, the field
// to correct. Every compute step's result type derives from it.
struct ComputeStatus {
  std::string failure;  // empty when solved
  std::string field;

  bool ok() const { return failure.empty(); }
};

}  // namespace trv
