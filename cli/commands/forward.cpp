// trivanta-cli forward X1=E Y1=N [X2=E Y2=N | Zd=D Zm=M Zs=S] COURSE1=...
// [--courses FILE] [--output FILE]: forward computations in traverse or
// radial mode, one course block per course.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <ostream>

#include "cli/cli_command.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/text/data_records.h"
#include "core/text/format.h"
#include "traverse/forward/forward_courses.h"

namespace trv::cli {
namespace {

// A course and, for one of the --courses file, its line there.
struct Course {
  std::string text;
  int line = 0;
};

// "D;A1d;A1m;A1s;Azd;Azm;Azs;Opt": the course dialog's fields in order,
// empty or left off at the end as the fields may be; nothing when there are
// more fields than the dialog has.
std::optional<FieldTexts> CourseTexts(const std::string& course) {
  FieldTexts texts;
  const auto& names = ForwardCourseFields();
  size_t start = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const size_t end = course.find(';', start);
    texts.set(names[i], course.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return texts;
    start = end + 1;
  }
  return std::nullopt;
}

// The survey type of a course, when given, must be one of the dialog's two.
// A course with more fields than the dialog has is refused later, at its line.
bool KnownSurveyType(const std::string& course) {
  const auto texts = CourseTexts(course);
  const std::string type = texts ? texts->text("Opt") : std::string();
  return type.empty() || std::any_of(kSurveyTypes.begin(), kSurveyTypes.end(),
                                     [&](const std::string& k) { return UpperCase(k) == UpperCase(type); });
}

// COURSE1, COURSE2, ... in number order, then the lines of --courses. A
// usage fault is put in `bad`.
bool CollectCourses(CliContext& c, std::vector<Course>& courses, std::string& bad) {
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
  for (const auto& n : numbered) courses.push_back({n.second, 0});
  if (c.args.has("courses")) {
    const TextFile file = ReadTextFile(c.args.option("courses"));
    if (!file.ok()) {
      c.host.message(TextFileProblem(file.status, c.args.option("courses")));
      return false;
    }
    for (std::size_t i = 0; i < file.lines.size(); ++i)
      if (file.lines[i].find_first_not_of(" \t") != std::string::npos)
        courses.push_back({file.lines[i], static_cast<int>(i) + 1});
  }
  for (const Course& course : courses) {
    if (!KnownSurveyType(course.text)) {
      bad = "the survey type is traverse or radial, not '" + CourseTexts(course.text)->text("Opt") +
            "' (in '" + course.text + "')";
      return false;
    }
  }
  return true;
}

// The file of --courses, which --output must not replace.
RunFiles CoursesFile(const CliContext& c) {
  RunFiles files;
  if (c.args.has("courses")) files.addInput(c.args.option("courses"));
  return files;
}

int Run(CliContext& c) {
  if (!c.args.positional.empty()) return UsageError(c, "give the fields as NAME=VALUE");
  const bool filing = c.args.has("output");
  std::vector<Course> courses;
  std::string bad;
  if (!CollectCourses(c, courses, bad)) return bad.empty() ? ExitFailed : UsageError(c, bad);
  if (courses.empty()) return UsageError(c, "give at least one course");
  if (filing && !CheckAddedOutput(c.host, CoursesFile(c), OutputRole::Results,
                                  c.args.option("output")))
    return ExitFailed;
  FieldTexts setup;
  for (const std::string& name : ForwardSetupFields()) setup.set(name, c.args.field(name));
  const auto start = ReadForwardSetup(setup, c.host);
  if (!start) return ExitFailed;

  ReportWriter output(c.host.outputs());
  if (filing && !output.open(c.args.option("output"))) {
    c.host.message(forward_messages::kOpen);
    return ExitFailed;
  }
  ForwardCourses run(*start);
  const std::string courseFile = ExtractFileName(c.args.option("courses"));
  for (const Course& course : courses) {
    // A course of the file that cannot be used says at which line.
    const auto stop = [&] {
      if (course.line > 0) c.host.message(StopLineMessage(course.line, course.line, courseFile));
      return ExitFailed;  // the output file is left as it was
    };
    const auto texts = CourseTexts(course.text);
    if (!texts) {
      c.host.message("The course \"" + course.text + "\" holds more than the " +
                     std::to_string(ForwardCourseFields().size()) + " fields of a course.");
      return stop();
    }
    const Outcome outcome = run.enter(*texts, c.host);
    if (outcome.kind == Outcome::Kind::NoSolution) c.host.message(outcome.message);
    if (outcome.kind != Outcome::Kind::Done) return stop();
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
