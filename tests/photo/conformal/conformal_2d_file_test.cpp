// The two-dimensional conformal transformation on data files: byte-exact
// ".PR2" and ".TRN" fixtures (their numbers checked once against
// tests/data/photo/independent_conformal.txt), the ".TRN" numbers read back,
// and every message of a file that cannot be used.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/text_file.h"
#include "core/text/reader.h"
#include "photo/conformal/conformal_2d.h"
#include "photo/conformal/conformal_2d_data.h"
#include "photo/conformal/conformal_fit_2d.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// The report's first line is this heading followed by its own normalized path, and the second line
// is dashes of the same length.
const std::string kHeading = "Two Dimensional Conformal Coordinate Transformation of File > ";

// The report from its third line: the first two name the report's own path.
std::string AfterHeading(const std::string& text) {
  const auto first = text.find("\r\n");
  const auto second = text.find("\r\n", first + 2);
  // With fewer than two line breaks the whole text is returned. Fixtures name a different path, so
  // comparisons start at the third line.
  return second == std::string::npos ? text : text.substr(second + 2);
}

struct Written {
  std::string report, coordinates;
};

// Copies a fixture data file into the temporary folder and runs the transformation. It expects
// success, no messages, and the path argument rewritten to the report, then returns the report and
// the coordinates file.
Written RunOn(const test::TempDir& dir, const std::string& name) {
  std::string file = dir.write(name + ".dat", test::ReadBytes(TRIVANTA_TEST_DATA "/" + name + ".dat"));
  test::ScriptedHost host;
  EXPECT_TRUE(RunConformal2D(host, file)) << name;
  EXPECT_EQ(file, dir.file(name + ".PR2"));
  EXPECT_TRUE(host.messages.empty());
  return {test::ReadBytes(dir.file(name + ".PR2")), test::ReadBytes(dir.file(name + ".TRN"))};
}

TEST(Conformal2DFile, ReportsMatchTheirFixtures) {
  for (const std::string name : {"map_sheet", "two_points"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    const Written w = RunOn(dir, name);
    // Normalized so the path matches the one written in the heading.
    const std::string path = std::filesystem::path(dir.file(name + ".PR2")).lexically_normal();
    EXPECT_EQ(w.report.substr(0, w.report.find("\r\n") + 2), kHeading + path + "\r\n");
    EXPECT_EQ(w.report.substr(w.report.find("\r\n") + 2, kHeading.size() + path.size()),
              std::string(kHeading.size() + path.size(), '-'));
    EXPECT_EQ(AfterHeading(w.report),
              AfterHeading(test::ReadBytes(TRIVANTA_TEST_DATA "/" + name + ".PR2.expected")));
    // The coordinates file names no path, so it is compared whole.
    EXPECT_EQ(w.coordinates, test::ReadBytes(TRIVANTA_TEST_DATA "/" + name + ".TRN.expected"));
  }
}

TEST(Conformal2DFile, TransformedCoordinatesReadBackAsWritten) {
  // Each control line holds the control X and Y, the source x and y, and optionally two standard
  // deviations. The source points (0,0), (100,0) and (0,100.001) map about 100 units apart, so
  // P(50,50) should land near (1234617.125, 2345728.5).
  test::TempDir dir;
  // Coordinates past a million: a grouped number would read back as three.
  std::string file = dir.write("big.dat",
                               "Big\r\n3\r\n"
                               "A 1234567.125 2345678.5 0 0 0.01 0.01\r\n"
                               "B 1234667.125 2345678.5 100 0 0.01 0.01\r\n"
                               "C 1234567.125 2345778.5 0 100.001 0.01 0.01\r\n"
                               "P 50 50\r\n");
  test::ScriptedHost host;
  ASSERT_TRUE(RunConformal2D(host, file));
  const TextFile trn = ReadTextFile(dir.file("big.TRN"));
  // Exactly one transformed point gives exactly one line.
  ASSERT_EQ(trn.lines.size(), 1u);
  std::string rest = trn.lines[0];
  // The line is read back as an id, x, y and two standard deviations.
  Reader reader(host);
  EXPECT_EQ(reader.NextToken(rest), "P");
  const auto x = reader.ReadDouble(rest);
  const auto y = reader.ReadDouble(rest);
  const auto sx = reader.ReadDouble(rest);
  const auto sy = reader.ReadDouble(rest);
  ASSERT_TRUE(x && y && sx && sy);
  // Nothing may follow the standard deviations on the line.
  EXPECT_EQ(WordCount(rest), 0);
  EXPECT_NEAR(*x, 1234617.125, 0.01);
  EXPECT_NEAR(*y, 2345728.5, 0.01);
  EXPECT_GT(*sx, 0);
  EXPECT_TRUE(host.messages.empty());
}

// Standard deviations weight the control: both or neither, each above 0. A
// zero, a lone one or one that does not read is a fault of the line, not a
// weight of 1.
TEST(Conformal2DFile, StandardDeviationsAreBothOrNoneAndAboveZero) {
  // Equal residuals in X and Y on every point: any weights give the same
  // parameters, so compare S0, which the weights scale.
  const std::string control = "A 0.01 0 0 0\r\nB 100 0.01 100 0\r\nC 100 100 100 100\r\n";
  auto s0Line = [](const std::string& lines) {
    test::TempDir dir;
    std::string file = dir.write("w.dat", "W\r\n3\r\n" + lines);
    test::ScriptedHost host;
    EXPECT_TRUE(RunConformal2D(host, file));
    // The path argument now names the report, which holds S0.
    const std::string report = test::ReadBytes(file);
    const auto at = report.find("Standard deviation of unit weight");
    return report.substr(at, report.find("\r\n", at) - at);
  };
  // Standard deviations of 0.1 rescale S0, so the weighted S0 line must differ from the unweighted
  // one.
  EXPECT_NE(s0Line("A 0.01 0 0 0 0.1 0.1\r\nB 100 0.01 100 0 0.1 0.1\r\nC 100 100 100 100 0.1 0.1\r\n"),
            s0Line(control));
  // A zero pair, a lone value and an unreadable value each make the run fail.
  for (const char* third : {"C 100 100 100 100 0 0", "C 100 100 100 100 1", "C 100 100 100 100 x 1"}) {
    SCOPED_TRACE(third);
    test::TempDir dir;
    std::string file = dir.write("w.dat", "W\r\n3\r\nA 0.01 0 0 0\r\nB 100 0.01 100 0\r\n" +
                                              std::string(third) + "\r\n");
    test::ScriptedHost host;
    EXPECT_FALSE(RunConformal2D(host, file));
    EXPECT_EQ(test::LastReadStop(host.messages).line, 5);
  }
}

TEST(Conformal2DFile, FileThatCannotBeUsedGivesItsMessagesAndWritesNothing) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> messages;  // "" = a read-error message of any text
  };
  // Data lines are numbered from the first control point, not from the file's start. A negative
  // count reports insufficient control, like a single point. Two identical control points leave
  // the solution undetermined.
  const Case cases[] = {
      {"count not a number", "T\r\nx\r\n", {"", "Error in reading number of common points in line 2."}},
      {"no count line", "T\r\n", {"", "Error in reading number of common points in line 2."}},
      {"one control point", "T\r\n1\r\nA 1 2 3 4\r\n",
       {"Insufficient matched control to obtain a solution."}},
      {"negative count", "T\r\n-3\r\n", {"Insufficient matched control to obtain a solution."}},
      {"control line missing", "T\r\n2\r\nA 1 2 3 4\r\n", {"Error in reading data line 2"}},
      {"empty control line", "T\r\n2\r\nA 1 2 3 4\r\n\r\n", {"Error in reading point id in data line 2"}},
      {"bad control X", "T\r\n2\r\nA 1 2 3 4\r\nB q 2 3 4\r\n",
       {"", "Error in reading control X in data line 2"}},
      {"bad control Y", "T\r\n2\r\nA 1 2 3 4\r\nB 1\r\n", {"", "Error in reading control Y in data line 2"}},
      {"bad x", "T\r\n2\r\nA 1 2 3, ,\r\n", {"", "Error in reading Y in data line 1"}},
      {"bad source x", "T\r\n2\r\nA 1 2 z 4\r\n", {"", "Error in reading X in data line 1"}},
      {"one place twice", "T\r\n2\r\nA 1 2 3 4\r\nB 1 2 3 4\r\nP 1 1\r\n",
       {"Solution cannot be determined. Check data file for errors."}},
      {"bad point to transform", "T\r\n2\r\nA 1 2 3 4\r\nB 5 6 7 8\r\nP 1 1\r\nQ 1 y\r\n", {""}},
      {"point without y", "T\r\n2\r\nA 1 2 3 4\r\nB 5 6 7 8\r\nQ 1\r\n", {""}},
      {"empty file", "", {"", }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::string file = dir.write("c.dat", c.content);
    test::ScriptedHost host;
    EXPECT_FALSE(RunConformal2D(host, file));
    EXPECT_EQ(file, dir.file("c.dat"));
    // A failed run leaves neither output file behind.
    EXPECT_FALSE(FileExists(dir.file("c.PR2")));
    EXPECT_FALSE(FileExists(dir.file("c.TRN")));
    const std::vector<std::string> said = test::WithoutStop(host.messages);
    ASSERT_EQ(said.size(), c.messages.size());
    // An empty expected entry checks only that a message was given at that position.
    for (size_t i = 0; i < c.messages.size(); ++i) {
      if (!c.messages[i].empty()) {
        EXPECT_EQ(said[i], c.messages[i]);
      }
    }
  }
}

TEST(Conformal2DFile, OutputsThatWouldReplaceTheDataOrCannotBeWritten) {
  const std::string content = "T\r\n2\r\nA 1 2 3 4\r\nB 5 6 7 8\r\nP 1 1\r\n";
  // A data file named with an output extension would be overwritten by its own output. The run is
  // refused with one message, and the file keeps its content.
  for (const std::string name : {"field.PR2", "field.TRN"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    std::string file = dir.write(name, content);
    test::ScriptedHost host;
    EXPECT_FALSE(RunConformal2D(host, file));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("would replace the data file"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(dir.file(name)), content);
  }
  test::TempDir dir;
  std::string file = dir.write("blocked.dat", content);
  // A folder at the coordinates file's path makes writing fail, which gives the single write
  // message.
  std::filesystem::create_directory(dir.file("blocked.TRN"));
  test::ScriptedHost host;
  EXPECT_FALSE(RunConformal2D(host, file));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Error in writing results"});
}

}  // namespace
}  // namespace trv
