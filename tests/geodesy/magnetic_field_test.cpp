// The geomagnetic field dialog computation: its result text and the messages
// of every field and file that cannot be used.

#include <gtest/gtest.h>

#include <string>

#include "core/computation/dialog_computation.h"
#include "geodesy/geomag/magnetic_field.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// Coefficient files are found by joining a file name straight onto this directory, so it must keep
// its trailing slash.
const std::string kCoefficients = TRIVANTA_EXAMPLES "/../data/geomag/";

// Sets only the degree fields of latitude and longitude, so minutes and seconds stay unset unless
// a test sets them after the call (as LATM is set below). The elevation text is in metres: "65000"
// prints as ALTITUDE = 65,000.00 meters.
FieldTexts Entry(const std::string& file, const char* latD, const char* ns, const char* lonD,
                 const char* ew, const char* elevation, const char* year, const char* month,
                 const char* day) {
  FieldTexts t;
  t.set("COEFFICIENTS", file);
  t.set("LATD", latD);
  t.set("NS", ns);
  t.set("LOND", lonD);
  t.set("EW", ew);
  t.set("ELEV", elevation);
  t.set("YEAR", year);
  t.set("MONTH", month);
  t.set("DAY", day);
  return t;
}

// WMM2025 high-precision test values, 2025.0, 65 km, 43 N 93 E: F 55626.621348,
// H 24300.764692, X 24299.852822, Y 210.517066, Z 50037.923998, I 64.10,
// D 0.50; rates dF 52.601187, dH -3.938347, dX -3.865401, dY -8.437166,
// dZ 60.388819 nT/yr, dI 0.030822 (1.85'), dD -0.019813 (-1.19') deg/yr.
TEST(MagneticField, ResultTextOfAPublishedTestPoint) {
  test::ScriptedHost host;
  // start() opens a session, and run() reads the field texts, posting any messages to the host.
  const Outcome outcome = MagneticField().start().run(
      Entry(kCoefficients + "WMM2025.cof", "43", "N", "93", "E", "65000", "2025", "1", "1"), host);
  // ASSERT stops the test on failure, so the long text below is never compared against a failed
  // run, and the streamed message shows why the run failed.
  ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message;
  // Values are rounded to whole units: F 55626.62 gives 55,627 and dF 52.60 gives 53. Angular
  // rates turn into minutes with a direction: dI 1.85'/yr prints as 2 min/yr N, and dD -1.19'/yr
  // prints as 1 min/yr W, the sign becoming the letter. The month and day of DATE are padded to
  // width 2.
  EXPECT_EQ(outcome.text,
            "     Magnetic Model: WMM-2025\r\n"
            "      LATITUDE = 43\xB0" "00'00\" N\r\n"
            "     LONGITUDE = 93\xB0" "00'00\" E\r\n"
            "      ALTITUDE = 65,000.00 meters\r\n"
            "          DATE =  1/ 1/2025\r\n"
            "\r\n"
            "     MAIN FIELD COMPONENTS           ANNUAL CHANGE\r\n"
            "     ---------------------           -------------\r\n"
            "      TI  =  55,627 nT                53 nT\r\n"
            "      Hi  =  24,301 nT                -4 nT\r\n"
            "      X   =  24,300 nT                -4 nT\r\n"
            "      Y   =     211 nT                -8 nT\r\n"
            "      Z   =  50,038 nT                60 nT\r\n"
            "      DIP =    64.1\xB0 N                 2 min/yr N\r\n"
            "      DEC =     0.5\xB0 E                 1 min/yr W\r\n"
            "\r\n"
            "     Note: nT is symbolic for nanoTeslas.\r\n");
  // A successful run posts nothing to the host. Its whole result comes back in outcome.text.
  EXPECT_TRUE(host.messages.empty());
}

// WMM 2005 at 1 January 2006, 87°30'N 148°W: D goes from 177.639° to
// -179.364° in the year, a change of +2.998° (180'/yr east), not -357°.
TEST(MagneticField, DeclinationChangeAcross180) {
  test::ScriptedHost host;
  FieldTexts entry =
      Entry(kCoefficients + "WMM2005.cof", "87", "N", "148", "W", "0", "2006", "1", "1");
  // Minutes are a separate field: LATM 30 with LATD 87 gives 87°30'.
  entry.set("LATM", "30");
  const Outcome outcome = MagneticField().start().run(entry, host);
  ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message;
  EXPECT_NE(outcome.text.find("      LATITUDE = 87\xB0" "30'00\" N\r\n"), std::string::npos);
  EXPECT_NE(outcome.text.find("     LONGITUDE = 148\xB0" "00'00\" W\r\n"), std::string::npos);
  EXPECT_NE(outcome.text.find("      ALTITUDE = 0.00 meters\r\n"), std::string::npos);
  // 2.998°/yr × 60 = 179.9', printed as 180 min/yr E. A difference taken without wrapping would
  // give about -21,400 minutes to the west.
  EXPECT_NE(outcome.text.find("      DEC =   177.6\xB0 E               180 min/yr E\r\n"),
            std::string::npos)
      << outcome.text;
}

TEST(MagneticField, FieldsThatCannotBeUsed) {
  // field is the name the outcome reports as unusable. messages must equal the host's messages
  // exactly, in order.
  struct Case {
    const char* label;
    FieldTexts entry;
    std::string field;
    std::vector<std::string> messages;
  };
  const std::string wmm = kCoefficients + "WMM2025.cof";
  const std::string wmm2020 = kCoefficients + "WMM2020.cof";
  // Each date error names the field that holds it. The day is checked against the month and the
  // year's length, so 29 February of 2025 and 31 April both point at DAY. A month outside 1..12
  // gets its own message.
  const Case cases[] = {
      {"latitude beyond the pole", Entry(wmm, "91", "N", "0", "E", "0", "2025", "1", "1"), "LATD",
       {"Please re-enter station's latitude."}},
      {"no year chosen", Entry(wmm, "45", "N", "0", "E", "0", "", "1", "1"), "YEAR",
       {"Please select a year."}},
      {"no month chosen", Entry(wmm, "45", "N", "0", "E", "0", "2025", "", "1"), "MONTH",
       {"Please select a month."}},
      {"no day chosen", Entry(wmm, "45", "N", "0", "E", "0", "2025", "3", ""), "DAY",
       {"Please select a day."}},
      {"month 13", Entry(wmm, "45", "N", "0", "E", "0", "2025", "13", "1"), "MONTH",
       {"Incorrect month entered, contact vendor."}},
      {"29 February of a common year", Entry(wmm, "45", "N", "0", "E", "0", "2025", "2", "29"),
       "DAY", {"Please select a day."}},
      {"31 April", Entry(wmm, "45", "N", "0", "E", "0", "2026", "4", "31"), "DAY",
       {"Please select a day."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh host for each case keeps messages from earlier cases out of the comparison.
    test::ScriptedHost host;
    const Outcome outcome = MagneticField().start().run(c.entry, host);
    // Unusable fields come back as BadField together with a host message. Unusable model files
    // come back as NoSolution instead.
    EXPECT_EQ(outcome.kind, Outcome::Kind::BadField);
    EXPECT_EQ(outcome.field, c.field);
    EXPECT_EQ(host.messages, c.messages);
  }
  test::ScriptedHost host;
  // The same day number is accepted in a leap year and printed as 2/29/2024, which shows the day
  // check depends on the year.
  const Outcome leap =
      MagneticField().start().run(Entry(wmm2020, "45", "N", "0", "E", "0", "2024", "2", "29"), host);
  EXPECT_EQ(leap.kind, Outcome::Kind::Done);
  EXPECT_NE(leap.text.find("DATE =  2/29/2024"), std::string::npos);
}

TEST(MagneticField, ModelsThatCannotBeUsed) {
  test::TempDir dir;
  // file() only builds a path, so this model file never exists.
  const std::string missing = dir.file("WMM2030.cof");
  // The second line holds five numbers where a coefficient line needs six, so reading fails there.
  const std::string bad = dir.write("bad.cof", "2025.0 BAD 5\n1 0 1 0 0\n");
  const std::string wmm = kCoefficients + "WMM2025.cof";
  struct Case {
    const char* label;
    FieldTexts entry;
    std::string message;
  };
  // The file-read message joins its parts with a bare "\r": the file's path first, then the line
  // number and what that line must hold.
  const Case cases[] = {
      {"missing file", Entry(missing, "45", "N", "0", "E", "0", "2025", "1", "1"),
       "File " + missing + " does not exist. Please reload software."},
      {"unreadable file", Entry(bad, "45", "N", "0", "E", "0", "2025", "1", "1"),
       "Error in reading data file " + bad + "\rLine 2: a coefficient line holds n, m, g, h, dg and dh."},
      {"after the life span", Entry(wmm, "45", "N", "0", "E", "0", "2030", "1", "2"),
       "SORRY -- TIME EXTENDS BEYOND MODEL 5-YEAR LIFE SPAN.\r"
       "Contact the National Geospatial-Intelligence Agency for product updates:\r"
       "        National Geospatial-Intelligence Agency\r"
       "        7500 GEOINT Drive\r"
       "        Springfield, VA 22150, USA\r"
       "\r"
       "        You can also download updates at:\r"
       "        https://www.ncei.noaa.gov/products/world-magnetic-model\r"
       "        Discussion on errors in the models is available at\r"
       "        https://www.ncei.noaa.gov/products/world-magnetic-model/"
       "accuracy-limitations-error-model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::ScriptedHost host;
    const Outcome outcome = MagneticField().start().run(c.entry, host);
    EXPECT_EQ(outcome.kind, Outcome::Kind::NoSolution);
    EXPECT_EQ(outcome.message, c.message);
    // File and life-span failures come back only in outcome.message. None of them is posted to the
    // host.
    EXPECT_TRUE(host.messages.empty());
  }
  // The last day within the life span, 1 January 2030, is computed.
  test::ScriptedHost host;
  EXPECT_EQ(MagneticField()
                .start()
                .run(Entry(wmm, "45", "N", "0", "E", "0", "2030", "1", "1"), host)
                .kind,
            Outcome::Kind::Done);
}

// A run reads its model once: later passes with the same file use it as read.
TEST(MagneticField, ReadsTheModelOncePerRun) {
  test::TempDir dir;
  // A minimal model: a header line, then two coefficient lines of n, m, g, h, dg and dh.
  std::string bytes = "2000.0 DIPOLE 5\n1 0 -30000.0 0.0 0.0 0.0\n1 1 0.0 0.0 0.0 0.0\n";
  const std::string file = dir.write("dipole.cof", bytes);
  DialogSession session = MagneticField().start();
  test::ScriptedHost host;
  const FieldTexts entry = Entry(file, "0", "N", "0", "E", "0", "2000", "1", "1");
  const Outcome first = session.run(entry, host);
  ASSERT_EQ(first.kind, Outcome::Kind::Done) << first.message;
  // Overwrites the model with text that cannot be read, after the session has already used it.
  dir.write("dipole.cof", "not a model\n");
  // The same session still gives the first text, so the model it read is kept in the session and
  // the file is not read again.
  EXPECT_EQ(session.run(entry, host).text, first.text);
  // A session started anew reads the file again, and fails on the new bytes.
  EXPECT_EQ(MagneticField().start().run(entry, host).kind, Outcome::Kind::NoSolution);
}

}  // namespace
}  // namespace trv
