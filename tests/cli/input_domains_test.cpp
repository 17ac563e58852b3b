// Inputs never pass silently, over the whole command table, run in process:
//   - every field a command describes refuses the values outside its declared
//     domain (empty where empty is no value of it, NaN text, 1e308, -1e308, a
//     negative where it takes none, a value beyond its top such as a
//     latitude of 95), showing a message and giving no result;
//   - every file reader stops at a record it cannot read completely (a field
//     missing, a grouped number, a line more than its count, a bad number
//     mid-list, two names that agree in their first 10 characters) with a
//     message that names the line, exit 1, and nothing written;
//   - each fault found by reading the computations' edges has its row.
// No test of a single computation repeats these.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/cli_command.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/text/format.h"
#include "curves/horizontal/horizontal_curve_run.h"
#include "curves/vertical/vertical_curve.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/forward/forward_courses.h"

namespace trv {
namespace {

namespace fs = std::filesystem;

// ---- the fields of the dialog computations --------------------------------

using Texts = std::map<std::string, std::string>;

// One dialog of a command: what its fields accept, how a pass reads them (the
// field that failed, or "" when the pass went through) and entries it computes
// on. Several entries where one cannot reach every field (a choice decides
// which fields are read).
struct Dialog {
  // Kept in declared order: PartsOf treats an angle's minutes and seconds as the AnglePart domains
  // that directly follow its degrees.
  std::vector<FieldDomain> domains;
  // Returns the name of the field the pass refused, or "" when it went through; RunSession's "(no
  // solution: …)" text matches neither, so a pass that reads every field but cannot solve still
  // counts as a failure.
  std::function<std::string(const FieldTexts&, Host&)> read;
  // A field's refusals are tried on the first entry that reads it; the entries differ in the
  // choice fields (StaGroup, ObsGroup, Method, TYPE, the boxes) that decide which fields are read.
  std::vector<Texts> sound;
};

// Mirrors a command's run: defaults are filled first, then a session starts on the GRS 80
// ellipsoid when the computation takes one, so geodetic fields are read against a built-in
// ellipsoid.
std::string RunSession(const DialogComputation& c, FieldTexts texts, Host& host) {
  if (c.fillDefaults) c.fillDefaults(texts);
  DialogSession session = c.startOn ? c.startOn(BuiltInEllipsoid(kDatumGrs80)) : c.start();
  const Outcome outcome = session.run(texts, host);
  // A refused field yields its name and Done yields ""; any other outcome becomes text naming the
  // failure, which matches no field name.
  if (outcome.kind == Outcome::Kind::BadField) return outcome.field;
  return outcome.kind == Outcome::Kind::Done ? "" : "(no solution: " + outcome.message + ")";
}

// Reached from the examples folder; the magnetic-field entry and the fault row that drops a
// coefficient line both read it.
const std::string kCoefficients = TRIVANTA_EXAMPLES "/../data/geomag/WMM2025.cof";

// Sound entries of every command whose computation describes its fields.
const std::map<std::string, std::vector<Texts>> kSoundEntries = {
    {"course-inverse", {{{"X1", "1000"}, {"Y1", "1000"}, {"X2", "1100"}, {"Y2", "1100"}}}},
    {"angle-inverse",
     {{{"X1", "0"}, {"Y1", "100"}, {"X2", "0"}, {"Y2", "0"}, {"X3", "100"}, {"Y3", "0"}}}},
    {"horizontal-curve-design", {{{"V", "50"}, {"E", "0.06"}}}},
    {"vertical-curve-design", {{{"V", "50"}, {"G1", "2"}, {"G2", "-3"}}}},
    {"geocentric-forward",
     {{{"H", "100"}, {"LatD", "40"}, {"LatM", "30"}, {"LatS", "0"}, {"LonD", "75"},
       {"LonM", "0"}, {"LonS", "0"}}}},
    {"geocentric-inverse", {{{"X", "1334000"}, {"Y", "-4654000"}, {"Z", "4138000"}}}},
    {"geodetic-forward",
     {{{"Lat1D", "40"}, {"Lat1M", "30"}, {"Lon1D", "75"}, {"H1", "10"}, {"AzD", "30"},
       {"AzM", "10"}, {"Obs1", "10000"}, {"Obs3", "5"}},
      {{"StaGroup", "rectangular"}, {"X1", "1334000"}, {"Y1", "-4654000"}, {"Z1", "4138000"},
       {"ObsGroup", "local"}, {"Obs1", "100"}, {"Obs2", "200"}, {"Obs3", "5"}}}},
    {"geodetic-inverse",
     {{{"Lat1D", "40"}, {"Lat1M", "30"}, {"Lon1D", "75"}, {"H1", "10"}, {"Lat2D", "41"},
       {"Lat2M", "10"}, {"Lon2D", "76"}, {"H2", "50"}},
      {{"StaGroup", "rectangular"}, {"X1", "1334000"}, {"Y1", "-4654000"}, {"Z1", "4138000"},
       {"X2", "1335000"}, {"Y2", "-4655000"}, {"Z2", "4137000"}}}},
    {"radii", {{{"LatD", "40"}, {"LatM", "30"}, {"AzD", "45"}, {"AzM", "10"}}}},
    {"distance-reduction",
     {{{"S", "1000"}, {"LatD", "40"}, {"LatM", "30"}, {"AzD", "45"}, {"AzM", "10"}, {"H1", "100"},
       {"HI", "1.5"}, {"H2", "120"}, {"HR", "1.5"}},
      {{"Method", "zenith angles"}, {"S", "1000"}, {"LatD", "40"}, {"AzD", "45"}, {"H1", "100"},
       {"HI", "1.5"}, {"Z1D", "89"}, {"Z1M", "10"}, {"Z2D", "91"}, {"Z2M", "10"}}}},
    {"azimuth-reduction",
     {{{"Eta", "5"}, {"Xi", "-3"}, {"H2", "100"}, {"S", "1000"}, {"LatD", "40"}, {"LatM", "30"},
       {"AzD", "45"}, {"AzM", "10"}, {"ZD", "89"}, {"ZM", "10"}}}},
    {"height-to-leveling", {{{"H1", "100"}, {"G1", "980000"}, {"H2", "200"}, {"G2", "979900"}}}},
    {"inaccessible-point",
     {{{"XA", "0"}, {"YA", "0"}, {"ZA", "100"}, {"HIA", "1.5"}, {"HAD", "45"}, {"HAM", "10"},
       {"ZAD", "85"}, {"ZAM", "10"}, {"XB", "100"}, {"YB", "0"}, {"ZB", "100"}, {"HIB", "1.5"},
       {"HBD", "45"}, {"HBM", "10"}, {"ZBD", "85"}, {"ZBM", "10"}}}},
    {"distance-distance",
     {{{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"D1", "60"}, {"D2", "80"}}}},
    {"direction-direction",
     {{{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"Z1D", "45"}, {"Z1M", "10"},
       {"Z2D", "315"}, {"Z2M", "10"}}}},
    {"angle-angle",
     {{{"X1", "0"}, {"Y1", "0"}, {"XB1", "100"}, {"YB1", "0"}, {"X2", "100"}, {"Y2", "0"},
       {"XB2", "0"}, {"YB2", "0"}, {"A1D", "45"}, {"A1M", "10"}, {"A2D", "315"}, {"A2M", "10"}}}},
    {"direction-distance",
     {{{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"Z1D", "45"}, {"Z1M", "10"},
       {"D", "80"}}}},
    {"angle-distance",
     {{{"X1", "0"}, {"Y1", "0"}, {"XB1", "100"}, {"YB1", "0"}, {"X2", "100"}, {"Y2", "0"},
       {"A1D", "45"}, {"A1M", "10"}, {"D2", "80"}}}},
    {"magnetic-field",
     {{{"COEFFICIENTS", kCoefficients}, {"LATD", "43"}, {"LATM", "10"}, {"LOND", "93"},
       {"LONM", "10"}, {"ELEV", "650"}, {"YEAR", "2025"}, {"MONTH", "6"}, {"DAY", "1"}}}},
    {"quadratic", {{{"A", "1"}, {"B", "-3"}, {"C", "2"}}}},
    {"resection",
     {{{"X1", "-100"}, {"Y1", "100"}, {"X2", "0"}, {"Y2", "200"}, {"X3", "150"}, {"Y3", "100"},
       {"A1D", "45"}, {"A1M", "1"}, {"A2D", "56"}, {"A2M", "18"}, {"A2S", "35.76"}}}},
    {"triangle-two-angles",
     {{{"A1D", "40"}, {"A1M", "10"}, {"A2D", "60"}, {"A2M", "10"}, {"D1", "10"}}}},
    {"triangle-two-sides", {{{"D1", "10"}, {"A1D", "40"}, {"A1M", "10"}, {"D2", "12"}}}},
    {"triangle-three-sides", {{{"D1", "3"}, {"D2", "4"}, {"D3", "5"}}}},
    {"predict-star",
     {{{"latd", "40"}, {"Latm", "10"}, {"LongD", "105"}, {"LongM", "10"}, {"G0d", "74"},
       {"G0m", "45"}, {"G2d", "75"}, {"g2m", "44"}, {"D0d", "38"}, {"D0m", "48"}, {"D2d", "38"},
       {"D2m", "48"}, {"th", "3"}, {"tm", "30"}, {"zd", "20"}, {"zm", "10"}, {"IntBox", "20"},
       {"NumBox", "5"}}}},
    {"vertical-curve",
     {{{"L", "400"}, {"VPI", "1250"}, {"SI", "50"}, {"G1", "2"}, {"G2", "-2"}, {"ELEV", "100"}},
      {{"TYPE", "unequal"}, {"L", "400"}, {"L2", "300"}, {"VPI", "1250"}, {"SI", "50"},
       {"G1", "2"}, {"G2", "-2"}, {"ELEV", "100"}}}},
    {"horizontal-curve",
     {{{"IBOX", "1"}, {"ID", "30"}, {"IM", "10"}, {"RBOX", "1"}, {"R", "500"}, {"LBOX", "0"},
       {"STATION", "10+00"}, {"INTERVAL", "50"}, {"OFFSETS", "1"}, {"OFFSET", "10"},
       {"SPIRAL", "1"}, {"SPIRALLENGTH", "50"}, {"COORDINATES", "1"}, {"X", "1000"},
       {"Y", "1000"}, {"AZD", "20"}, {"AZM", "10"}},
      {{"IBOX", "1"}, {"ID", "30"}, {"RBOX", "0"}, {"DBOX", "1"}, {"DD", "5"}, {"DM", "10"},
       {"STATION", "10+00"}, {"INTERVAL", "50"}},
      {{"IBOX", "0"}, {"RBOX", "1"}, {"R", "500"}, {"LBOX", "1"}, {"L", "300"},
       {"STATION", "10+00"}, {"INTERVAL", "50"}}}},
};

// The forward computation's two dialogs, which the command takes in one line.
Dialog ForwardSetup() {
  // The set-up is oriented either by an azimuth (Zd, Zm) or by a second point (X2, Y2), hence two
  // entries.
  return {ForwardSetupDomains(),
          [](const FieldTexts& t, Host& host) {
            std::string bad;
            // ReadForwardSetup reports the refused field through bad and returns false.
            return ReadForwardSetup(t, host, &bad) ? std::string() : bad;
          },
          {{{"X1", "1000"}, {"Y1", "1000"}, {"Zd", "30"}, {"Zm", "10"}},
           {{"X1", "1000"}, {"Y1", "1000"}, {"X2", "1100"}, {"Y2", "1000"}}}};
}

Dialog ForwardCourse() {
  return {ForwardCourseDomains(),
          [](const FieldTexts& t, Host& host) {
            // Each read gets a fresh ForwardCourses from station (1000, 1000, 0), so one pass's
            // courses never carry into the next.
            ForwardCourses courses(ForwardStation{1000, 1000, 0});
            const Outcome o = courses.enter(t, host);
            return o.kind == Outcome::Kind::Done ? std::string() : o.field;
          },
          {{{"D", "100"}, {"A1d", "90"}, {"A1m", "10"}},
           {{"D", "100"}, {"Azd", "30"}, {"Azm", "10"}}}};
}

// The dialogs of every command of the table that takes fields; a command
// whose fields have no entries here fails the test, so a new one gets them.
std::map<std::string, Dialog> Dialogs() {
  // Keyed by command name; std::map keeps the keys sorted, so the test walks the commands in
  // alphabetical order.
  std::map<std::string, Dialog> dialogs;
  for (const cli::CliCommand& command : cli::CliCommands()) {
    // Commands with neither described fields nor a computation have no dialog and are passed over.
    if (command.fields.empty() && !command.computation) continue;
    const auto sound = kSoundEntries.find(command.name);
    if (sound == kSoundEntries.end()) {
      // The failure is recorded and the loop goes on, so one missing entry does not hide the
      // others.
      ADD_FAILURE() << command.name << " takes fields but has no sound entry here";
      continue;
    }
    Dialog d;
    d.sound = sound->second;
    // The two curve commands have readers of their own instead of a DialogComputation session, so
    // each is wrapped to give the same field-or-"" result.
    if (command.name == "horizontal-curve") {
      d.domains = HorizontalCurveFields();
      d.read = [](const FieldTexts& t, Host& host) {
        // A copy, because FillHorizontalCurveDefaults writes into the texts it is given.
        FieldTexts texts = t;
        FillHorizontalCurveDefaults(texts);
        return ReadHorizontalCurve(texts, host).failedField;
      };
    } else if (command.name == "vertical-curve") {
      d.domains = VerticalCurveComputation().domains;
      d.read = [](const FieldTexts& t, Host& host) {
        std::string bad;
        return ReadVerticalCurve(t, host, bad) ? std::string() : bad;
      };
    } else {
      // The lambda captures the pointer itself, so each read works only while the computation it
      // points to exists.
      const DialogComputation* c = command.computation;
      if (!c) {
        ADD_FAILURE() << command.name << " takes fields but names no computation";
        continue;
      }
      d.domains = c->domains;
      d.read = [c](const FieldTexts& t, Host& host) { return RunSession(*c, t, host); };
    }
    dialogs[command.name] = std::move(d);
  }
  // Forward's two dialogs go in under names that no command has, which is why the count check adds
  // 2.
  dialogs["forward (set-up)"] = ForwardSetup();
  dialogs["forward (course)"] = ForwardCourse();
  return dialogs;
}

// Starts from a sound entry, puts the text in the field under test and empties the listed boxes,
// so the degrees box alone carries the value: LatD=95 with LatM=30 left in would read as 95°30'.
FieldTexts With(const Texts& sound, const std::string& name, const std::string& text,
                const std::vector<std::string>& emptied = {}) {
  FieldTexts texts;
  for (const auto& [k, v] : sound) texts.set(k, v);
  texts.set(name, text);
  for (const std::string& other : emptied) texts.set(other, "");
  return texts;
}

// The minutes and seconds boxes that follow an angle's degrees box.
std::vector<std::string> PartsOf(const std::vector<FieldDomain>& domains, const std::string& name) {
  std::vector<std::string> parts;
  // Finds the field by name, then collects the consecutive AnglePart domains after it; a minutes
  // box yields its seconds box, and a field followed by no part yields nothing.
  for (std::size_t i = 0; i < domains.size(); ++i) {
    if (domains[i].name != name) continue;
    for (std::size_t j = i + 1;
         j < domains.size() && domains[j].domain.kind() == Domain::Kind::AnglePart; ++j)
      parts.push_back(domains[j].name);
  }
  return parts;
}

// The values outside a domain: always NaN text and both ends of the double
// range; a negative where it takes none; one beyond its top where it has one.
std::vector<std::pair<std::string, std::string>> Outside(const Domain& d) {
  std::vector<std::pair<std::string, std::string>> values = {
      {"NaN text", "nan"}, {"1e308", "1e308"}, {"-1e308", "-1e308"}};
  if (d.refusesNegative()) values.emplace_back("a negative", "-1");
  // An Angle's high() is in radians while the text is typed in degrees: a high of π/2 gives a top
  // of 90 and a tried value of 95; a Count whose high is 20 gives 21, the next whole count.
  const double top = d.kind() == Domain::Kind::Angle ? d.high() * 180 / 3.14159265358979323846
                                                     : d.high();
  // A top of 1e6 or more is taken as no top, and no value beyond it is tried.
  if (top < 1e6) {
    const double beyond = d.kind() == Domain::Kind::Count ? top + 1 : top + 5;
    values.emplace_back("beyond its top", Str(beyond, 0, 0));
  }
  return values;
}

TEST(InputDomains, EveryDescribedFieldRefusesWhatLiesOutsideItsDomain) {
  const std::map<std::string, Dialog> dialogs = Dialogs();
  // The sizes agree only if each key of kSoundEntries names a table command that takes fields and
  // each such command has an entry.
  EXPECT_EQ(dialogs.size(), kSoundEntries.size() + 2);  // every command with fields, and forward's two
  for (const auto& [command, dialog] : dialogs) {
    // Every sound entry must compute first, or a refusal seen later could come from some other
    // field; "-" is a name no dialog reads, so the entry runs as written.
    for (std::size_t s = 0; s < dialog.sound.size(); ++s) {
      test::ScriptedHost host;
      EXPECT_EQ(dialog.read(With(dialog.sound[s], "-", ""), host), "")
          << command << ": sound entry " << s << " does not compute";
    }
    for (const FieldDomain& field : dialog.domains) {
      // Choice and text fields have no numeric domain to step outside of.
      if (!field.domain.numeric()) continue;
      SCOPED_TRACE(command + " " + field.name);
      const std::vector<std::string> parts = PartsOf(dialog.domains, field.name);
      // The first entry under which the field is read at all.
      const Texts* sound = nullptr;
      for (const Texts& entry : dialog.sound) {
        test::ScriptedHost host;
        if (dialog.read(With(entry, field.name, "nan", parts), host) == field.name) {
          sound = &entry;
          break;
        }
      }
      // ASSERT ends the whole test, so the commands after this one go unchecked until it passes.
      ASSERT_NE(sound, nullptr) << "no sound entry reads the field, or it takes NaN text";
      // Each value must be refused at this field and not another, and the host must have been
      // told; a fresh ScriptedHost for each read keeps earlier messages out.
      for (const auto& [what, text] : Outside(field.domain)) {
        test::ScriptedHost host;
        EXPECT_EQ(dialog.read(With(*sound, field.name, text, parts), host), field.name) << what;
        EXPECT_FALSE(host.messages.empty()) << what << ": refused without a word";
      }
      // Empty: refused, or counted as 0 where 0 lies within the domain (a
      // list's number left empty takes the list's default instead).
      test::ScriptedHost host;
      // When the pass goes on past an empty field, the 0 it stood for must be a value the domain
      // accepts; Count fields are spared this check.
      const std::string failed = dialog.read(With(*sound, field.name, "", parts), host);
      if (failed != field.name) {
        if (field.domain.kind() != Domain::Kind::Count) {
          EXPECT_TRUE(field.domain.accepts(0)) << "an empty field became 0, outside its domain";
        }
      } else {
        EXPECT_FALSE(host.messages.empty()) << "empty refused without a word";
      }
    }
  }
}

// ---- the file readers ------------------------------------------------------

struct Ran {
  // The exit code and the captured output streams of one in-process run.
  int exit = 0;
  std::string out, err;
};

// Runs the command table inside the test, with string streams for standard output and error and a
// UTF-8 terminal; the words start with the command name, not the program's.
Ran RunInProcess(const std::vector<std::string>& words) {
  std::ostringstream out, err;
  const int exit = cli::RunCli(words, out, err, cli::TerminalEncoding::Utf8);
  return {exit, out.str(), err.str()};
}

// Splits a file into lines without their CR, so edits work alike on CRLF and LF files.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(test::ReadBytes(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, ends in CRLF, so a copy written back gains a final line break
  // if the example lacked one.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Splits on whitespace; a run of blanks counts as one separator.
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream in(line);
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// Joins with single spaces, so an edited line loses its column alignment; an empty token leaves
// two spaces in a row ("A", "", "C" gives "A  C"), which a reader splitting on blanks sees as a
// missing field, and that is how SetField(5, 5, "") removes dZ.
std::string Untokens(const std::vector<std::string>& tokens) {
  std::string line;
  for (const std::string& t : tokens) line += (line.empty() ? "" : " ") + t;
  return line;
}

// Edits of a data file, lines and fields counted from 1 as the messages count them.
using Edit = std::function<void(std::vector<std::string>&)>;

// The line, counted from 1, must exist and hold a token; its last token is removed.
Edit DropLastField(int line) {
  return [line](std::vector<std::string>& lines) {
    auto tokens = Tokens(lines[line - 1]);
    tokens.pop_back();
    lines[line - 1] = Untokens(tokens);
  };
}
// The text replaces one token as given; with a space in it, as in "HT=1.490 5", it adds a token to
// the line.
Edit SetField(int line, int field, std::string text) {
  return [=](std::vector<std::string>& lines) {
    auto tokens = Tokens(lines[line - 1]);
    tokens[field - 1] = text;
    lines[line - 1] = Untokens(tokens);
  };
}
// "1234.5" written "1,234.5": one number more on the line.
Edit Grouped(int line, int field) {
  // The sign stays in front: "-2.5" becomes "-1,2.5" and "30" becomes "1,30"; the token must not
  // be empty.
  return [=](std::vector<std::string>& lines) {
    auto tokens = Tokens(lines[line - 1]);
    std::string& t = tokens[field - 1];
    const bool minus = t[0] == '-';
    t = (minus ? "-1," : "1,") + t.substr(minus ? 1 : 0);
    lines[line - 1] = Untokens(tokens);
  };
}
Edit InsertCopy(int line, int after) {
  return [=](std::vector<std::string>& lines) {
    const std::string copy = lines[line - 1];
    lines.insert(lines.begin() + after, copy);
  };
}
// Keeps the first count tokens; a line with fewer tokens is left as it was.
Edit KeepFields(int line, std::size_t count) {
  return [=](std::vector<std::string>& lines) {
    auto tokens = Tokens(lines[line - 1]);
    tokens.resize(std::min(count, tokens.size()));
    lines[line - 1] = Untokens(tokens);
  };
}
// The appended line follows the last one, so its number is LineAfter(example).
Edit Append(std::string text) {
  return [text](std::vector<std::string>& lines) { lines.push_back(text); };
}
// Applies a first and then b to a's result, which matters where a shifts lines.
Edit Both(Edit a, Edit b) {
  return [a, b](std::vector<std::string>& lines) {
    a(lines);
    b(lines);
  };
}
// Two different names that agree in their first 10 characters.
Edit MergedNames(int line1, int field1, int line2, int field2) {
  // NEWSTATION_01 and NEWSTATION_02 are 13 characters each and agree in their first 10,
  // NEWSTATION.
  return Both(SetField(line1, field1, "NEWSTATION_01"), SetField(line2, field2, "NEWSTATION_02"));
}

// The number of the line appended after an example's last line.
int LineAfter(const std::string& example) {
  // Counts the example's lines as Lines reads them, so a final line break adds no line.
  return static_cast<int>(Lines(std::string(TRIVANTA_EXAMPLES "/") + example).size()) + 1;
}

// One mutated data file and the line number its error message must name.
struct FileCase {
  std::string command;
  std::string example;                 // in examples/, copied to a fresh folder
  std::vector<std::string> arguments;  // after the data file
  std::string what;
  // Applied to the example's lines before they are written back.
  Edit edit;
  // For InsertCopy, the copy's line; for MergedNames, the line of the second name.
  int line;  // the line the message names
  // Copied unchanged beside the data; an argument that names one of them is passed as its path in
  // the folder.
  std::vector<std::string> companions = {};  // further example files the run reads
};

// The mutations of each reader. Where a format ignores what follows a
// record's fields (the horizontal network, the traverse, the description of a
// radial or stadia shot, a radial set-up without elevations, the ground
// control of a space resection), a grouped number in the last field read is
// read as the format says; those rows put it where it shifts a field.
std::vector<FileCase> FileCases() {
  // Leveling runs with distance weights; most other readers need no option.
  const std::vector<std::string> none, weights = {"--weights", "distances"};
  // Each row pairs an edit with the line number, in the edited file, that the message must name.
  return {
      // Leveling: title, counts "2 6 8", two benchmarks, eight differences.
      {"leveling", "leveling.dat", weights, "a field missing", DropLastField(3), 3},
      {"leveling", "leveling.dat", weights, "a grouped number", Grouped(4, 2), 4},
      {"leveling", "leveling.dat", weights, "an extra line", InsertCopy(12, 12), 13},
      {"leveling", "leveling.dat", weights, "a bad number mid-list", SetField(8, 3, "1x0.0"), 8},
      {"leveling", "leveling.dat", weights, "names merged", MergedNames(3, 1, 5, 2), 5},
      {"leveling", "leveling.dat", weights, "a benchmark twice, other elevation",
       Both(SetField(4, 1, "BM_MILL"), SetField(4, 2, "125.431")), 4},
      // GPS network: two control lines, nine baselines.
      {"gps-network", "gps-network.dat", none, "dZ missing", SetField(5, 5, ""), 5},
      {"gps-network", "gps-network.dat", none, "a grouped number", Grouped(3, 2), 3},
      {"gps-network", "gps-network.dat", none, "an extra line", InsertCopy(13, 13), 14},
      {"gps-network", "gps-network.dat", none, "a bad number mid-list", SetField(8, 4, "1x0.0"),
       8},
      {"gps-network", "gps-network.dat", none, "names merged", MergedNames(3, 1, 4, 1), 4},
      // GPS loops: count 5, five vectors, then the loops.
      {"gps-loops", "gps-loops.dat", none, "a field missing", DropLastField(3), 3},
      {"gps-loops", "gps-loops.dat", none, "a grouped number", Grouped(3, 4), 3},
      {"gps-loops", "gps-loops.dat", none, "an extra line", InsertCopy(6, 6), 7},
      {"gps-loops", "gps-loops.dat", none, "a bad number mid-list", SetField(4, 5, "1x0.0"), 4},
      {"gps-loops", "gps-loops.dat", none, "names merged", MergedNames(2, 2, 2, 3), 2},
      // Horizontal network: counts "7 5 1 2 5", five stations, then observations.
      {"horizontal-network", "horizontal-network.dat", none, "a field missing",
       DropLastField(7), 7},
      {"horizontal-network", "horizontal-network.dat", none, "an extra line",
       InsertCopy(20, 20), 21},
      {"horizontal-network", "horizontal-network.dat", none, "a bad number mid-list",
       SetField(10, 3, "1x0.0"), 10},
      {"horizontal-network", "horizontal-network.dat", none, "names merged",
       MergedNames(3, 1, 4, 1), 4},
      {"horizontal-network", "horizontal-network.dat", none, "a station twice, other place",
       SetField(6, 1, "OAK"), 6},
      // Traverse: the course count, the courses, the coordinates.
      {"traverse", "traverse-polygon-azimuths.dat", {"--kind", "polygon-azimuths"},
       "a field missing", DropLastField(4), 4},
      {"traverse", "traverse-polygon-azimuths.dat", {"--kind", "polygon-azimuths"},
       "a bad number mid-list", SetField(4, 1, "1x0.0"), 4},
      // Radial: title, set-up, points.
      {"radial", "radial.dat", none, "backsight azimuth missing", KeepFields(2, 3), 2},
      {"radial", "radial.dat", none, "a grouped number", Grouped(5, 2), 5},
      {"radial", "radial.dat", none, "a bad number mid-list", SetField(5, 2, "1x0.0"), 5},
      {"radial", "radial.dat", none, "a note after the points", Append("end of notes"),
       LineAfter("radial.dat")},
      {"radial", "radial.dat", none, "names merged", MergedNames(3, 1, 4, 1), 4},
      // Stadia (three wires).
      {"stadia", "stadia.dat", {"--format", "three-wire"}, "a field missing",
       SetField(3, 4, ""), 3},
      {"stadia", "stadia.dat", {"--format", "three-wire"}, "a grouped number", Grouped(2, 2), 2},
      {"stadia", "stadia.dat", {"--format", "three-wire"}, "a bad number mid-list",
       SetField(4, 3, "1x0.0"), 4},
      {"stadia", "stadia.dat", {"--format", "three-wire"}, "names merged",
       MergedNames(3, 1, 5, 1), 5},
      // Geocentric files: a point a line.
      {"geocentric-forward", "geocentric-forward.dat", none, "a field missing",
       DropLastField(2), 2},
      {"geocentric-forward", "geocentric-forward.dat", none, "a grouped number", Grouped(2, 8),
       2},
      {"geocentric-forward", "geocentric-forward.dat", none, "a note after the points",
       Append("end of list"), LineAfter("geocentric-forward.dat")},
      {"geocentric-forward", "geocentric-forward.dat", none, "a bad number mid-list",
       SetField(3, 3, "1x0.0"), 3},
      {"geocentric-forward", "geocentric-forward.dat", none, "names merged",
       MergedNames(1, 1, 4, 1), 4},
      {"geocentric-inverse", "geocentric-inverse.dat", none, "a field missing",
       DropLastField(2), 2},
      {"geocentric-inverse", "geocentric-inverse.dat", none, "a grouped number", Grouped(1, 2),
       1},
      {"geocentric-inverse", "geocentric-inverse.dat", none, "a bad number mid-list",
       SetField(2, 3, "1x0.0"), 2},
      {"geocentric-inverse", "geocentric-inverse.dat", none, "names merged",
       MergedNames(1, 1, 2, 1), 2},
      // Plane coordinates.
      {"spc-forward", "spc-forward.dat", {"--zone", "Alabama East"}, "a field missing",
       DropLastField(2), 2},
      {"spc-forward", "spc-forward.dat", {"--zone", "Alabama East"}, "a grouped number",
       Grouped(2, 2), 2},
      {"utm-inverse", "utm-inverse.dat", {"--zone", "17N"}, "a grouped number", Grouped(1, 2), 1},
      {"utm-inverse", "utm-inverse.dat", {"--zone", "17N"}, "a bad number mid-list",
       SetField(2, 3, "1x0.0"), 2},
      {"utm-inverse", "utm-inverse.dat", {"--zone", "17N"}, "names merged",
       MergedNames(1, 1, 3, 1), 3},
      // Area: title, corners.
      {"area", "area.dat", none, "a field missing", DropLastField(3), 3},
      {"area", "area.dat", none, "a grouped number", Grouped(3, 1), 3},
      {"area", "area.dat", none, "a bad number mid-list", SetField(3, 2, "1x0.0"), 3},
      // Circle fit: the count, then the points.
      {"circle-fit", "circle-fit.dat", none, "a field missing", DropLastField(3), 3},
      {"circle-fit", "circle-fit.dat", none, "a grouped number", Grouped(3, 2), 3},
      {"circle-fit", "circle-fit.dat", none, "an extra line", InsertCopy(6, 6), 7},
      {"circle-fit", "circle-fit.dat", none, "names merged", MergedNames(2, 1, 4, 1), 4},
      // Sun and star shots.
      {"star-azimuth", "star-polaris.dat", none, "a field missing", DropLastField(2), 2},
      {"star-azimuth", "star-polaris.dat", none, "a grouped number", Grouped(3, 1), 3},
      {"star-azimuth", "star-polaris.dat", none, "a bad number mid-list",
       SetField(7, 5, "1x0.0"), 7},
      {"star-azimuth", "star-polaris.dat", none, "a note after the pointings",
       Append("observer J."), LineAfter("star-polaris.dat")},
      // Two-dimensional conformal: the count, control, points.
      {"conformal-2d", "conformal-2d.dat", none, "a field missing", DropLastField(3), 3},
      {"conformal-2d", "conformal-2d.dat", none, "a grouped number", Grouped(7, 2), 7},
      {"conformal-2d", "conformal-2d.dat", none, "an extra line", InsertCopy(6, 6), 7},
      {"conformal-2d", "conformal-2d.dat", none, "a bad number mid-list",
       SetField(4, 3, "1x0.0"), 4},
      {"conformal-2d", "conformal-2d.dat", none, "names merged", MergedNames(3, 1, 4, 1), 4},
      // Three-dimensional conformal.
      {"conformal-3d", "conformal-3d.dat", none, "a field missing", DropLastField(4), 4},
      {"conformal-3d", "conformal-3d.dat", none, "a grouped number", Grouped(4, 2), 4},
      // A vertical line given twice alike is one point: the count shows at the
      // line the next section then cannot read.
      {"conformal-3d", "conformal-3d.dat", none, "an extra line", InsertCopy(7, 7), 11},
      {"conformal-3d", "conformal-3d.dat", none, "a bad number mid-list",
       SetField(12, 3, "1x0.0"), 12},
      {"conformal-3d", "conformal-3d.dat", none, "names merged", MergedNames(3, 1, 4, 1), 4},
      // Interior orientation: fiducials, then the points.
      {"interior-orientation", "photogrammetry-left.dat", {"photogrammetry-camera.fid"},
       "a field missing", DropLastField(2), 2, {"photogrammetry-camera.fid"}},
      {"interior-orientation", "photogrammetry-left.dat", {"photogrammetry-camera.fid"},
       "a grouped number", Grouped(10, 2), 10, {"photogrammetry-camera.fid"}},
      {"interior-orientation", "photogrammetry-left.dat", {"photogrammetry-camera.fid"},
       "a bad number mid-list (P2 1..2 5)", SetField(12, 2, "1..2"), 12,
       {"photogrammetry-camera.fid"}},
      {"interior-orientation", "photogrammetry-left.dat", {"photogrammetry-camera.fid"},
       "names merged", MergedNames(9, 1, 12, 1), 12, {"photogrammetry-camera.fid"}},
      // A 3D control survey's field file: keyword records.
      {"field-network", "control-local.fld", none, "a grouped number", Grouped(17, 3), 17},
      {"field-network", "control-local.fld", none, "a further number",
       SetField(13, 4, "HT=1.490 5"), 13},
      {"field-network", "control-local.fld", none, "a bad number mid-list",
       SetField(8, 3, "1x9.780"), 8},
      // Trilateration: focal length and count, fiducials, points.
      {"trilateration", "photo-trilateration.dat", none, "a field missing", DropLastField(3), 3},
      {"trilateration", "photo-trilateration.dat", none, "a grouped number", Grouped(3, 2), 3},
      {"trilateration", "photo-trilateration.dat", none, "a bad number mid-list",
       SetField(12, 3, "1x0.0"), 12},
      {"trilateration", "photo-trilateration.dat", none, "names merged",
       MergedNames(11, 1, 12, 1), 12},
  };
}

TEST(InputDomains, EveryFileReaderStopsAtARecordItCannotReadWholly) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.command + " " + c.example + ": " + c.what);
    test::TempDir dir;
    // The example's lines are edited and written back under the example's own name in a fresh
    // folder, with CRLF line ends.
    std::vector<std::string> lines = Lines(std::string(TRIVANTA_EXAMPLES "/") + c.example);
    c.edit(lines);
    const std::string data = dir.write(c.example, Joined(lines));
    for (const std::string& companion : c.companions)
      dir.write(companion, test::ReadBytes(std::string(TRIVANTA_EXAMPLES "/") + companion));
    std::vector<std::string> words = {c.command, data};
    // An argument holding a dot that names a file now in the folder, such as
    // photogrammetry-camera.fid, is passed as that file's path; "Alabama East", "17N" and the
    // option words pass unchanged.
    for (const std::string& a : c.arguments)
      words.push_back(a.find('.') != std::string::npos && fs::exists(dir.file(a)) ? dir.file(a) : a);
    const Ran run = RunInProcess(words);
    // Every row must end with ExitFailed, and the captured error text is shown if it does not.
    EXPECT_EQ(run.exit, cli::ExitFailed) << run.err;
    std::string err = run.err;
    std::transform(err.begin(), err.end(), err.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // "line 7", "lines 3 and 7" or "line 7 of camera.fid".
    const std::regex named("lines? ([0-9]+ and )?" + std::to_string(c.line) + "\\b");
    EXPECT_TRUE(std::regex_search(err, named)) << run.err;
    // A refused file prints nothing on standard output.
    EXPECT_EQ(run.out, "");
    // Nothing written beside the data.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    // Afterwards the folder may hold only the data file and its companions.
    EXPECT_EQ(files, 1 + c.companions.size());
  }
}


// ---- the faults found at the computations' edges --------------------------

// A command of the test's own: a report whose number could not be computed.
int WritesNotFinite(cli::CliContext& c) {
  if (!CheckAddedOutput(c.host, {}, OutputRole::Report, c.args.option("report")))
    return cli::ExitFailed;
  ReportWriter out(c.host.outputs());
  if (!out.open(c.args.option("report"))) return cli::ExitFailed;
  // std::sqrt(-1.0) is NaN, so the report's one number is not finite; this command's row expects
  // exit 1, "too large to compute with" and no r.OUT, even though this function ends with ExitOk.
  out.line("Area = " + FormatNumber(0, 0, std::sqrt(-1.0)));
  out.close();
  return cli::ExitOk;
}
// Built before main runs, this registrar puts test-not-finite into the command table for the
// in-process runs.
const cli::CliRegistrar kNotFinite{{"test-not-finite", "", "", {"report"}, {}, WritesNotFinite}};

// One input at a computation's edge, with the exit code and a part of the message its refusal must
// show.
struct FaultCase {
  std::string fault;
  // The words of the command line, given the folder with the examples copied in.
  std::function<std::vector<std::string>(const test::TempDir&)> words;
  int exit;
  std::string said;  // a part of what standard error says
};

// Writes the example into the folder under its own name through Lines and Joined, so the copy has
// CRLF ends; an empty edit leaves the lines as they were.
std::string Copy(const test::TempDir& dir, const std::string& example, const Edit& edit = {}) {
  std::vector<std::string> lines = Lines(std::string(TRIVANTA_EXAMPLES "/") + example);
  if (edit) edit(lines);
  return dir.write(example, Joined(lines));
}

std::vector<FaultCase> FaultCases() {
  using Dir = const test::TempDir&;
  return {
      {"a radial file with a set-up and no points",
       [](Dir d) {
         // A title, the set-up line, and a blank line where the points would begin.
         return std::vector<std::string>{
             "radial", d.write("r.dat", "Lot 7\r\nSTA1 5000 5000 350 00 00\r\n\r\n")};
       },
       1, "holds no point after its set-up line"},
      {"a V/Z angle steeper than the vertical in radial",
       [](Dir d) {
         return std::vector<std::string>{"radial", Copy(d, "radial.dat", SetField(3, 6, "180")),
                                         "--elevations"};
       },
       1, "Error in reading V/Z angle in point P1"},
      {"network-from-points copies a number that does not read",
       [](Dir d) {
         // The points file goes in unchanged; only the observations file is edited, and the
         // message must name that file and its line.
         Copy(d, "network-points.csv");
         return std::vector<std::string>{
             "network-from-points", d.file("network-points.csv"), "--control", "HILLTOP,TOWER",
             "--observations", Copy(d, "network-observations.dat", SetField(3, 3, "1x0.0")),
             "--out", d.file("net.dat")};
       },
       1, "network-observations.dat, line 3"},
      {"network-from-points copies a value that is not a number",
       [](Dir d) {
         Copy(d, "network-points.csv");
         // strtod reads "-nan" as NaN; the copy must refuse it just as it refuses a number that
         // does not read.
         return std::vector<std::string>{
             "network-from-points", d.file("network-points.csv"), "--control", "HILLTOP,TOWER",
             "--observations", Copy(d, "network-observations.dat", SetField(4, 3, "-nan")),
             "--out", d.file("net.dat")};
       },
       1, "network-observations.dat, line 4"},
      {"UTF-8 names with no Windows-1252 form merge in leveling",
       [](Dir d) {
         std::vector<std::string> lines = Lines(TRIVANTA_EXAMPLES "/leveling.dat");
         for (std::string& line : lines) {
           line = std::regex_replace(line, std::regex("\\bTP1\\b"), "\xE6\x9D\xB1\xE4\xBA\xAC");
           line = std::regex_replace(line, std::regex("\\bTP2\\b"), "\xE5\xA4\xA7\xE9\x98\xAA");
         }
         return std::vector<std::string>{"leveling", d.write("l.dat", Joined(lines)), "--weights",
                                         "distances"};
       },
       1, "Lines 5 and 6 give two different station names"},
      {"a latitude of 2147483647 in a star shot file",
       [](Dir d) {
         // 2147483647 is the largest 32-bit signed integer.
         return std::vector<std::string>{"star-azimuth",
                                         Copy(d, "star-polaris.dat", SetField(2, 1, "2147483647"))};
       },
       1, "Error in reading latitude."},
      {"a latitude of 95 in a sun shot file",
       [](Dir d) {
         // 95 lies beyond the 90 degrees a latitude can reach.
         return std::vector<std::string>{"solar-azimuth",
                                         Copy(d, "sun-north.dat", SetField(2, 1, "95"))};
       },
       1, "Error in reading latitude."},
      {"a negative ellipsoidal distance in geodetic forward",
       [](Dir) {
         // Field words only and no file, so the folder stays empty.
         return std::vector<std::string>{"geodetic-forward", "Lat1D=40", "Lon1D=75", "H1=0",
                                         "ObsGroup=ellipsoidal", "Obs1=-10000", "AzD=30"};
       },
       1, "Please re-enter the ellipsoid distance, S."},
      {"a focal length of 0 in space resection",
       [](Dir d) {
         Copy(d, "photogrammetry-ground.ctl");
         // A focal-length line of 0, then a single line holding 0.
         return std::vector<std::string>{"space-resection", d.write("p.res", "0\r\n0\r\n"),
                                         d.file("photogrammetry-ground.ctl"), "--output",
                                         d.file("left")};
       },
       1, "Error in reading focal length in file."},
      {"a negative focal length in space intersection",
       [](Dir d) {
         // Both files get the same text, whose first line gives a focal length of -153.742, so
         // file 1 is the one refused.
         const std::string photo = "-153.742\r\n0 0 0\r\n0 0 1000\r\nP1 1 2\r\n";
         return std::vector<std::string>{"space-intersection", d.write("l.INT", photo),
                                         d.write("r.INT", photo), "--output", d.file("g")};
       },
       1, "Error in reading focal length from file 1"},
      {"an instrument factor of 0 in stadia",
       [](Dir d) {
         return std::vector<std::string>{"stadia", Copy(d, "stadia.dat"), "--k", "0"};
       },
       1, "Please re-enter instrument factor."},
      {"a negative wire discrepancy in stadia",
       [](Dir d) {
         return std::vector<std::string>{"stadia", Copy(d, "stadia.dat"), "--format",
                                         "three-wire", "--max-discrepancy", "-0.01"};
       },
       1, "Please re-enter maximum discrepancy."},
      {"an instrument factor of 1e308 in stadia",
       [](Dir d) {
         // A k of 1e308 ends with exit 2, where a k of 0 gets 1, yet both give the same message.
         return std::vector<std::string>{"stadia", Copy(d, "stadia.dat"), "--k", "1e308"};
       },
       2, "Please re-enter instrument factor."},
      {"a conformal 3D count of -1 (no limit)",
       [](Dir d) {
         return std::vector<std::string>{"conformal-3d",
                                         Copy(d, "conformal-3d.dat", SetField(2, 3, "-1"))};
       },
       1, "Line 2: the count must be a whole number from 0"},
      {"a magnetic model with a coefficient left out",
       [](Dir d) {
         std::vector<std::string> lines = Lines(kCoefficients);
         // Drops the coefficient file's fourth line.
         lines.erase(lines.begin() + 3);
         return std::vector<std::string>{"magnetic-field", "LAT=43", "LON=93", "HEIGHT=650",
                                         "DATE=2025-06-01", "--coefficients",
                                         d.write("m.cof", Joined(lines))};
       },
       1, "is missing"},
      {"three sides of 1e200",
       [](Dir) {
         // Three equal sides of 1e200, each one a value a double holds, must still be refused at
         // D1.
         return std::vector<std::string>{"triangle-three-sides", "D1=1e200", "D2=1e200",
                                         "D3=1e200"};
       },
       1, "Please re-enter D1"},
      {"a slope distance beyond the reduction's reach",
       [](Dir) {
         return std::vector<std::string>{"distance-reduction", "S=2e7", "LatD=40", "AzD=45",
                                         "H1=100", "H2=100", "HI=0", "HR=0"};
       },
       1, "Error in entry of slope distance. Please re-enter."},
      {"a station interval of 1e-300 with spirals",
       [](Dir d) {
         // Both interval rows must fail with exit 1 and the stationing message: this one uses
         // spirals with 1e-300, the next uses no spirals with 0.0001.
         return std::vector<std::string>{"horizontal-curve", "ID=30", "R=500", "STATION=10+00",
                                         "INTERVAL=1e-300", "SPIRAL=1", "SPIRALLENGTH=50",
                                         "--report", d.file("hc.txt")};
       },
       1, "Please re-enter stationing distance."},
      {"a station interval of 0.0001 without spirals",
       [](Dir d) {
         return std::vector<std::string>{"horizontal-curve", "ID=30", "R=500", "STATION=10+00",
                                         "INTERVAL=0.0001", "--report", d.file("hc.txt")};
       },
       1, "Please re-enter stationing distance."},
      {"a Manual Entry ellipsoid of inverse flattening 0",
       [](Dir) {
         // An inverse flattening of 0 for a user ellipsoid gives exit 2 with the dialog's message.
         return std::vector<std::string>{"radii", "LatD=40", "--datum", "Manual Entry",
                                         "--ellipse-name", "Mine", "--semi-major", "6378137",
                                         "--inverse-flattening", "0"};
       },
       2, "Please re-enter the denominator of the flattening for the ellipse."},
      {"Manual Entry without its ellipsoid",
       [](Dir) {
         return std::vector<std::string>{"radii", "LatD=40", "--datum", "Manual Entry"};
       },
       2, "needs --ellipse-name"},
      {"a DATE the calendar lacks",
       [](Dir) {
         // February 30 is not a calendar day, so the run exits with 2.
         return std::vector<std::string>{"magnetic-field", "LAT=43", "LON=93", "HEIGHT=650",
                                         "DATE=2025-02-30"};
       },
       2, "DATE must be a day of the calendar"},
      {"a number that is not finite reaches a report",
       [](Dir d) {
         return std::vector<std::string>{"test-not-finite", "--report", d.file("r.OUT")};
       },
       1, "too large to compute with"},
  };
}

TEST(InputDomains, EachFaultFoundAtTheEdgesHasItsRow) {
  for (const FaultCase& c : FaultCases()) {
    SCOPED_TRACE(c.fault);
    test::TempDir dir;
    // The row writes its inputs before the listing, so only files the run adds can differ in
    // after.
    const std::vector<std::string> words = c.words(dir);
    std::set<std::string> before;
    for (const auto& entry : fs::directory_iterator(dir.path())) before.insert(entry.path());
    const Ran run = RunInProcess(words);
    // 1 for a refused input, 2 where the row's command line itself is refused.
    EXPECT_EQ(run.exit, c.exit) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find_first_of("*"), std::string::npos) << run.out;
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(dir.path())) after.insert(entry.path());
    // Comparing the full sets of paths catches any file the run leaves behind, a report included.
    EXPECT_EQ(after, before) << "a file was written";
  }
}

// A network whose iteration does not settle: the report as always, its
// closing warning on the terminal too, and exit 1 so that a script notices.
TEST(InputDomains, AnAdjustmentThatDoesNotConvergeFails) {
  // Data from tests/data/adjust, reached from the examples folder; each file is paired with the
  // warning its report closes with.
  const std::pair<const char*, const char*> cases[] = {
      {"diverging.dat", "Divergence - Possible bad solution!"},
      {"slow.dat", "Possible bad solution!  - 10 iterations reached."},
  };
  for (const auto& [file, warning] : cases) {
    SCOPED_TRACE(file);
    test::TempDir dir;
    const std::string data =
        dir.write(file, test::ReadBytes(std::string(TRIVANTA_EXAMPLES "/../tests/data/adjust/") + file));
    const Ran run = RunInProcess({"horizontal-network", data});
    // The report is still written and named on standard output, yet the exit is ExitFailed.
    EXPECT_EQ(run.exit, cli::ExitFailed);
    // Standard error holds the warning alone with LF, while the report holds it with CRLF.
    EXPECT_EQ(run.err, std::string(warning) + "\n");
    // The report takes the data file's stem with .OUT in the same folder: diverging.dat gives
    // diverging.OUT.
    const std::string report = dir.file(fs::path(file).stem().string() + ".OUT");
    EXPECT_EQ(run.out, report + "\n");
    EXPECT_NE(test::ReadBytes(report).find(std::string(warning) + "\r\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace trv
