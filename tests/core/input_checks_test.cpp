// The pieces every reader holds its input to: declared domains, the shared
// record checks (a further number, a line that reads as one more record) and
// the run's station names, which refuse two different names that would
// become one. What each computation makes of them is tested over the whole
// command table (tests/cli/input_domains_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/data_records.h"
#include "core/text/domain.h"
#include "core/text/station_names.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(Domain, AcceptsWithinItsBoundsOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    Domain domain;
    double value;
    bool accepted;
  };
  const Case cases[] = {
      {"finite takes a coordinate", Domain::Finite(), -4.7e6, true},
      {"finite refuses 1e308", Domain::Finite(), 1e308, false},
      {"finite refuses -1e308", Domain::Finite(), -1e308, false},
      {"finite refuses not-a-number", Domain::Finite(), nan, false},
      {"finite refuses infinity", Domain::Finite(), inf, false},
      {"positive refuses 0", Domain::Positive(), 0, false},
      {"positive takes the smallest length", Domain::Positive(), 1e-300, true},
      {"non-negative takes 0", Domain::NonNegative(), 0, true},
      {"non-negative refuses -0.001", Domain::NonNegative(), -0.001, false},
      {"latitude takes 90", Domain::Latitude(), 90 * kDegree, true},
      {"latitude refuses 95", Domain::Latitude(), 95 * kDegree, false},
      {"latitude refuses -90.0001", Domain::Latitude(), -90.0001 * kDegree, false},
      {"open end refuses its bound", Domain::AngleWithin(0, 180, Bound::Open, Bound::Open), 0,
       false},
      {"any angle refuses 1e13 degrees", Domain::AnyAngle(), 1e13 * kDegree, false},
      {"count takes its top", Domain::Count(1, 12), 12, true},
      {"count refuses a fraction", Domain::Count(1, 12), 2.5, false},
      {"count refuses beyond its top", Domain::Count(1, 12), 13, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.domain.accepts(c.value), c.accepted) << c.name;
}

TEST(Domain, DescribesItselfForTheSharedMessage) {
  EXPECT_EQ(OutOfDomainMessage("D1", Domain::NonNegative()),
            "Please re-enter D1: it must be a number from 0 to 1E12.");
  EXPECT_EQ(Domain::Positive().describe(), "a number greater than 0 and at most 1E12");
  EXPECT_EQ(Domain::Finite().describe(), "a number from -1E12 to 1E12");
  EXPECT_EQ(Domain::Latitude().describe(), "an angle from -90\xB0 to 90\xB0");
  EXPECT_EQ(Domain::AngleWithin(-90, 90, Bound::Open, Bound::Open).describe(),
            "an angle greater than -90\xB0 and less than 90\xB0");
  EXPECT_EQ(Domain::Count(5, 30).describe(), "a whole number from 5 to 30");
}

TEST(Domain, StationIntervalCapsTheRowsOfItsLoop) {
  const Domain interval = Domain::StationInterval();
  EXPECT_EQ(interval.rowsOver(1000, 50), 22);
  EXPECT_EQ(interval.rowsOver(1000, 0.02), 50002);
  EXPECT_FALSE(interval.rowsOver(1000, 0.01).has_value());  // 100,002 rows: past the cap
  EXPECT_FALSE(interval.rowsOver(1000, 1e-300).has_value());
}

TEST(DataRecords, AFurtherNumberIsFoundAndAGroupedNumberShowsAsOne) {
  // "-1,266,643.1361" reads as -1, 266 and 643.1361: three fields taken, the rest further.
  EXPECT_EQ(FurtherNumber("-4,727,176.5388 4,079,014.0323"), "-4");
  EXPECT_EQ(FurtherNumber("  fence corner 12"), "12");
  EXPECT_EQ(FurtherNumber("north fence"), "");
  EXPECT_EQ(FurtherNumberMessage(7, "-4"),
            "Line 7 holds more numbers than its record takes, from \"-4\" on (numbers are "
            "written without thousands separators).");
}

TEST(DataRecords, OnlyALineOfTheRecordsShapeIsOneRecordTooMany) {
  struct Case {
    const char* line;
    const char* shape;
    bool record;
  };
  const Case cases[] = {
      {"A B 100.25", "wwr", true},
      {"A B 100.25 0.01", "wwr", true},
      {"A B", "wwr", false},
      {"checked by J. Smith", "wwr", false},
      {"A B 45 30 15", "wwa", true},
      {"A B 45 30.5", "wwa", true},   // degrees and decimal minutes
      {"A B 45 30", "wwa", false},    // whole minutes need their seconds
      {"A B 45.5 30 0", "wwa", false},  // degrees are whole
  };
  for (const Case& c : cases) EXPECT_EQ(ReadsAsRecord(c.line, c.shape), c.record) << c.line;
  const std::vector<std::string> lines = {"title", "2", "A B 1", "B C 2", "", "C D 3"};
  EXPECT_EQ(ExtraRecordLine(lines, 4, "wwr"), 6);
  EXPECT_EQ(ExtraRecordLine({"A B 1", "note: see sketch"}, 1, "wwr"), 0);
}

TEST(DataRecords, TheStopLineSaysWhereAndWhetherTheFileEndedEarly) {
  EXPECT_EQ(StopLineMessage(7, 20), "Reading stopped at line 7 of the data file.");
  EXPECT_EQ(StopLineMessage(21, 20),
            "The data file ends at line 20, before all the records its counts announce.");
  EXPECT_EQ(StopLineMessage(3, 8, "camera.fid"), "Reading stopped at line 3 of camera.fid.");
}

TEST(StationNames, CutsToTenAndRefusesTwoNamesThatBecomeOne) {
  test::ScriptedHost host;
  StationNames names;
  EXPECT_EQ(names.take(host, "NEWSTATION_01", 4), "NEWSTATION");
  EXPECT_EQ(names.take(host, "newstation_01", 9), "newstation");  // the same name, any case
  EXPECT_FALSE(names.take(host, "NEWSTATION_02", 5));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Lines 4 and 5 give two different station names, \"NEWSTATION_01\" and "
            "\"NEWSTATION_02\", that the reports would both hold as \"NEWSTATION\": names are "
            "kept to 10 characters of Windows-1252 text. Please rename one of them.");
}

TEST(StationNames, NamesThatLostDifferentCharactersInTheConversionStayApart) {
  // Both lines were UTF-8; Windows-1252 has neither name's characters, so both read "??".
  const std::vector<std::string> utf8 = {"BM \xE6\x9D\xB1\xE4\xBA\xAC 10.0",
                                         "\xE5\xA4\xA7\xE9\x98\xAA BM 1.5",
                                         "\xE6\x9D\xB1\xE4\xBA\xAC BM -1.5"};
  test::ScriptedHost host;
  StationNames names(utf8);
  EXPECT_TRUE(names.take(host, "??", 1));
  EXPECT_TRUE(names.take(host, "??", 3));  // the same name again
  EXPECT_FALSE(names.take(host, "??", 2));
  EXPECT_EQ(host.messages.size(), 1u);
  // A name that keeps its characters is not looked up in the UTF-8 lines at all.
  EXPECT_TRUE(names.take(host, "BM", 1));
  // Two such names on one line are told apart by their place on it.
  StationNames onOneLine({"\xE6\x9D\xB1\xE4\xBA\xAC \xE5\xA4\xA7\xE9\x98\xAA 1.5"});
  EXPECT_TRUE(onOneLine.take(host, "??", 1, 1));
  EXPECT_FALSE(onOneLine.take(host, "??", 1, 2));
  EXPECT_EQ(host.messages.size(), 2u);
}

}  // namespace
}  // namespace trv
