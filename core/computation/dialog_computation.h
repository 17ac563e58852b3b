#pragma once
// A dialog computation as both front ends see it: one description, kept in the
// computation's library, from which the desktop dialog and the command-line
// command are set up.
//
//   const DialogComputation& c = CourseInverse();
//   DialogSession session = c.start();       // the desktop keeps one for the run,
//                                            // the command line starts one a call
//   FieldTexts texts;                        // by the names in c.fields
//   texts.set("X1", "1000");
//   Outcome outcome = session.run(texts, host);
//
// A computation builds its description from its field table and its typed
// steps with Steps() (core/computation/dialog_steps.h).

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/computation/outcome.h"
#include "core/host/host.h"
#include "core/state/app_state.h"
#include "core/text/dialog_fields.h"

namespace trv {

// One use of a dialog computation, pass after pass: each pass reads the field
// texts in order, computes and composes. What the dialog remembers between
// passes (the intersections' decimal counts) belongs to the session.
class DialogSession {
 public:
  using Pass = std::function<Outcome(const FieldTexts&, Host&)>;
  explicit DialogSession(Pass pass) : pass_(std::move(pass)) {}

  // A bad field's messages go to the host as it is read; a NoSolution's
  // message is left to the caller.
  Outcome run(const FieldTexts& texts, Host& host) { return pass_(texts, host); }

 private:
  Pass pass_;
};

// A radio group of the dialog, read like a field whose text is one of its
// keywords (an empty text is the first): the desktop gives the chosen button's
// keyword, the command line takes NAME=keyword. Its name is also in `fields`.
struct ChoiceField {
  std::string name;
  std::vector<std::string> keywords;  // in the order of the buttons
};

// The index of text among the choice's keywords, without regard to case; 0
// for an empty text, -1 when it is none of them.
inline int ChoiceIndex(const ChoiceField& choice, std::string_view text) {
  if (text.empty()) return 0;
  const auto same = [text](const std::string& k) {
    return std::equal(k.begin(), k.end(), text.begin(), text.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  const auto it = std::find_if(choice.keywords.begin(), choice.keywords.end(), same);
  return it == choice.keywords.end() ? -1 : static_cast<int>(it - choice.keywords.begin());
}

struct DialogComputation {
  std::string caption;             // the results window's title: "Course Inverse"
  int helpTopic = 0;               // the dialog's help page
  bool fileHeading = true;         // a filed result starts with the results heading
  std::string recordEnd = "\r\n";  // what follows each filed result (may be nothing)
  std::vector<std::string> fields; // the field names, in reading order
  std::vector<FieldDomain> domains = {};  // what each field accepts (core/text/domain.h)
  std::vector<ChoiceField> choices = {};  // the fields that are radio groups
  bool filesResults = true;        // the dialog can append its results to a file

  // A session with nothing remembered yet.
  std::function<DialogSession()> start;

  // A computation on an ellipsoid has this in place of start: the front end
  // settles the datum first (the desktop from its datum list, the command
  // line from --datum) and starts a session on its ellipsoid.
  std::function<DialogSession(const NamedEllipsoid&)> startOn = {};

  // Fills in what the dialog fills in on its own (the stations the angle
  // intersections assume); none for most computations.
  std::function<void(FieldTexts&)> fillDefaults = {};
};

}  // namespace trv
