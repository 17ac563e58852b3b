// trivanta-cli forward X1=E Y1=N [X2=E Y2=N | Zd=D Zm=M Zs=S] COURSE1=...
// [--courses FILE] [--output FILE]: forward computations in traverse or
// radial mode, one course block per course.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>

#include "cli/cli_command.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "traverse/forward/forward_courses.h"

namespace trv::cli {
namespace {

// "D;A1d;A1m;A1s;Azd;Azm;Azs;Opt": the course dialog's fields in order,
// empty or left off at the end as the fields may be.
FieldTexts CourseTexts(const std::string& course) {
  FieldTexts texts;
  const auto& names = ForwardCourseFields();
  size_t start = 0;
  for (const std::string& name : names) {
    const size_t end = course.find(';', start);
    texts.set(name, course.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return texts;
}

// The survey type of a course, when given, must be one of the dialog's two.
bool KnownSurveyType(const std::string& course) {
  const std::string type = CourseTexts(course).text("Opt");
  return type.empty() || std::any_of(kSurveyTypes.begin(), kSurveyTypes.end(),
                                     [&](const std::string& k) { return UpperCase(k) == UpperCase(type); });
}

// COURSE1, COURSE2, ... in number order, then the lines of --courses. A
// usage fault is put in `bad`.
bool CollectCourses(CliContext& c, std::vector<std::string>& courses, std::string& bad) {
  std::vector<std::pair<unsigned long long, std::string>> numbered;
  for (const auto& [name, value] : c.args.fields) {
    const std::string upper = UpperCase(name);
    if (upper.rfind("COURSE", 0) == 0 && upper.size() > 6 &&
        std::all_of(upper.begin() + 6, upper.end(), [](char ch) { return std::isdigit(ch); })) {
      // Only the order counts; a number too long for 19 digits is refused.
      unsigned long long number = 0;
      const char* first = upper.data() + 6;
      const auto [end, error] = std::from_chars(first, upper.data() + upper.size(), number);
      if (error != std::errc()) {
        bad = "course number too large in " + name;
        return false;
      }
      numbered.emplace_back(number, value);
    } else if (std::none_of(ForwardSetupFields().begin(), ForwardSetupFields().end(),
                            [&upper](const std::string& f) { return UpperCase(f) == upper; })) {
      bad = "no field named " + name;
      return false;
    }
  }
  std::sort(numbered.begin(), numbered.end());
  for (const auto& n : numbered) courses.push_back(n.second);
  if (c.args.has("courses")) {
    const TextFile file = ReadTextFile(c.args.option("courses"));
    if (!file.ok()) {
      c.host.message(TextFileProblem(file.status, c.args.option("courses")));
      return false;
    }
    for (const std::string& line : file.lines)
      if (line.find_first_not_of(" \t") != std::string::npos) courses.push_back(line);
  }
  for (const std::string& course : courses) {
    if (!KnownSurveyType(course)) {
      bad = "the survey type is traverse or radial, not '" + CourseTexts(course).text("Opt") +
            "' (in '" + course + "')";
      return false;
    }
  }
  return true;
}

int Run(CliContext& c) {
  if (!c.args.positional.empty()) return UsageError(c, "give the fields as NAME=VALUE");
  std::vector<std::string> courses;
  std::string bad;
  if (!CollectCourses(c, courses, bad)) return bad.empty() ? ExitFailed : UsageError(c, bad);
  if (courses.empty()) return UsageError(c, "give at least one course");
  FieldTexts setup;
  for (const std::string& name : ForwardSetupFields()) setup.set(name, c.args.field(name));
  const auto start = ReadForwardSetup(setup, c.host);
  if (!start) return ExitFailed;

  ReportWriter output;
  bool filing = false;
  if (c.args.has("output")) {
    filing = output.open(c.args.option("output"));
    if (!filing) c.host.message(forward_messages::kOpen);
  }
  ForwardCourses run(*start);
  for (const std::string& course : courses) {
    const Outcome outcome = run.enter(CourseTexts(course), c.host);
    if (outcome.kind != Outcome::Kind::Done) return ExitFailed;  // the file is left as it was
    run.accept();
    if (filing) {
      output.write(outcome.text);
      output.line();
    } else {
      c.state.resultText = outcome.text;
      c.host.showResults(kForwardResultsCaption, outcome.text);
    }
  }
  if (filing) {
    if (!output.close()) {
      c.host.message(forward_messages::kWrite);
      return ExitFailed;
    }
    c.out << c.args.option("output") << '\n';
  }
  return ExitOk;
}

const CliRegistrar registrar{{
    "forward",
    "Forward computations: coordinates of stations from distances and angles",
    "Usage: trivanta-cli forward X1=E Y1=N [X2=E Y2=N | Zd=D Zm=M Zs=S]\n"
    "       COURSE1=COURSE [COURSE2=COURSE ...] [--courses FILE] [--output FILE]\n\n"
    "From the occupied station X1 Y1, oriented by the backsight station X2 Y2\n"
    "or by the azimuth Zd Zm Zs to it, computes the station sighted by each\n"
    "course and prints each course's block.\n\n"
    "COURSE: the course dialog's fields separated by \";\", those at the end may\n"
    "be left off: distance; angle to the right (degrees; minutes; seconds);\n"
    "azimuth of the line (degrees; minutes; seconds, used when given); traverse\n"
    "or radial (the default). In traverse mode the sighted station is occupied\n"
    "next; in radial mode every course leaves the first station. Example:\n"
    "  COURSE1=\"100;90\" COURSE2=\"50;;;;180;0;0;traverse\"\n\n"
    "  --courses FILE  more courses, one a line, after the COURSEn fields\n"
    "  --output FILE   write the blocks to FILE (created anew) and print its\n"
    "                  path instead\n"
    "See help topic 31.\n",
    {"courses", "output"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
