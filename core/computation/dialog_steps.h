#pragma once
// Builds a DialogComputation's field list, sessions and defaults from the
// computation's typed pieces: its field struct with its table (the names in
// reading order, where each text goes and what each accepts), and three steps:
//   parse    reads the field struct in order through a FieldSequence, which
//            shows a bad field's messages and names it, into the input of
//            numbers; a dialog that keeps a memory for the run gets it here;
//   solve    numbers in, numbers out (most often a call of the computation's
//            public compute function); the result derives from ComputeStatus;
//   compose  the result text from the input and the result.
// A Memory with a member forgetOnFailure() has it called when a pass's solve
// step fails (the resection forgets the decimals typed so far). A result with
// a member stoppedShort that is true (a run the computation stops short by
// design, keeping what it has) fails with the text composed so far. The fields
// are read by a Reader of the kind given (most computations: Main).
//
//   const DialogComputation& CourseInverse() {
//     static const DialogComputation description{
//         .caption = "Course Inverse", .helpTopic = 50, .fileHeading = true, .recordEnd = "\r\n",
//         .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
//         .start = Steps(kFields, Parse, Solve, Compose)};
//
// A pass whose composed text holds a number that is not finite fails with
// kNotFiniteMessage (core/text/format.h) instead of giving the text.
//     return description;
//   }

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/computation/dialog_computation.h"
#include "core/text/dialog_fields.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

template <class Fields, std::size_t N>
std::vector<std::string> FieldNames(const NamedField<Fields> (&table)[N]) {
  std::vector<std::string> names;
  for (const auto& f : table) names.push_back(f.name);
  return names;
}

namespace detail {
// Sessions whose passes share a Memory, value-initialised for each session.
template <class Memory, class Fields, std::size_t N, class Parse, class Input, class Result>
std::function<DialogSession()> Sessions(const NamedField<Fields> (&table)[N], Parse parse,
                                        Result (*solve)(const Input&),
                                        std::string (*compose)(const Input&, const Result&),
                                        ReaderKind kind) {
  return [&table, parse, solve, compose, kind, domains = FieldDomains(table)] {
    return DialogSession([&table, parse, solve, compose, kind, domains, memory = Memory{}](
                             const FieldTexts& texts, Host& host) mutable {
      Reader reader(host, kind);
      FieldSequence sequence(reader, host, domains);
      const Input input = parse(FieldsFrom(table, texts), sequence, memory);
      if (!sequence.ok()) return Outcome::BadField(sequence.failedField());
      const Result result = solve(input);
      if (!result.ok()) {
        if constexpr (requires { memory.forgetOnFailure(); }) memory.forgetOnFailure();
        Outcome outcome = Outcome::NoSolution(result.failure, result.field);
        if constexpr (requires { result.stoppedShort; })
          if (result.stoppedShort) outcome.text = compose(input, result);
        return outcome;
      }
      std::string text = compose(input, result);
      if (HoldsNotFinite(text)) return Outcome::NoSolution(kNotFiniteMessage);
      return Outcome::Done(std::move(text));
    });
  };
}
}  // namespace detail

// The sessions of a dialog that remembers nothing between passes.
template <class Fields, std::size_t N, class Input, class Result>
std::function<DialogSession()> Steps(const NamedField<Fields> (&table)[N],
                                     Input (*parse)(const Fields&, FieldSequence&),
                                     Result (*solve)(const Input&),
                                     std::string (*compose)(const Input&, const Result&),
                                     ReaderKind kind = ReaderKind::Main) {
  struct Nothing {};
  const auto read = [parse](const Fields& f, FieldSequence& s, Nothing&) { return parse(f, s); };
  return detail::Sessions<Nothing>(table, read, solve, compose, kind);
}

// The sessions of a dialog that keeps a Memory for the whole run.
template <class Memory, class Fields, std::size_t N, class Input, class Result>
std::function<DialogSession()> Steps(const NamedField<Fields> (&table)[N],
                                     Input (*parse)(const Fields&, FieldSequence&, Memory&),
                                     Result (*solve)(const Input&),
                                     std::string (*compose)(const Input&, const Result&),
                                     ReaderKind kind = ReaderKind::Main) {
  return detail::Sessions<Memory>(table, parse, solve, compose, kind);
}

// The sessions of a computation on an ellipsoid, which parse hands on in its input.
template <class Fields, std::size_t N, class Input, class Result>
std::function<DialogSession(const NamedEllipsoid&)> StepsOn(
    const NamedField<Fields> (&table)[N],
    Input (*parse)(const Fields&, FieldSequence&, const NamedEllipsoid&),
    Result (*solve)(const Input&), std::string (*compose)(const Input&, const Result&)) {
  struct Nothing {};
  return [&table, parse, solve, compose](const NamedEllipsoid& ellipsoid) {
    const auto read = [parse, ellipsoid](const Fields& f, FieldSequence& s, Nothing&) {
      return parse(f, s, ellipsoid);
    };
    return detail::Sessions<Nothing>(table, read, solve, compose, ReaderKind::Main)();
  };
}

// Defaults on the field texts from defaults on the field struct.
template <class Fields, std::size_t N>
std::function<void(FieldTexts&)> Defaults(const NamedField<Fields> (&table)[N],
                                          void (*fill)(Fields&)) {
  return [&table, fill](FieldTexts& texts) {
    Fields fields = FieldsFrom(table, texts);
    fill(fields);
    for (const auto& f : table) texts.set(f.name, fields.*f.text);
  };
}

}  // namespace trv
