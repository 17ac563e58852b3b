// Star position prediction. The almanac values entered and the true
// clockwise angles and altitudes come from tests/tools/astro_oracle.py
// (astropy/ERFA apparent places, AltAz without refraction); the table must
// agree within 2" in angle and 1" in altitude.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "astro/prediction/star_prediction.h"
#include "core/numeric/geometry.h"
#include "tests/support/dialog_computation_run.h"

namespace trv {
namespace {

// The dialog's texts by field name, with the defaults the dialog fills in.
test::ComputationRun Predict(const std::map<std::string, std::string>& fields) {
  FieldTexts texts;
  for (const auto& [name, text] : fields) texts.set(name, text);
  // Defaults are filled after the given texts are set, then a fresh session runs the texts.
  StarPrediction().fillDefaults(texts);
  DialogSession session = StarPrediction().start();
  return test::RunIn(session, texts);
}

std::map<std::string, std::string> Dms(const char* d, const char* m, const char* s,
                                       std::initializer_list<const char*> names) {
  // names must hold at least three field names in the order degrees, minutes, seconds.
  auto it = names.begin();
  std::map<std::string, std::string> f;
  f[*it++] = d;
  f[*it++] = m;
  f[*it] = s;
  return f;
}

std::map<std::string, std::string> Fields(
    std::initializer_list<std::map<std::string, std::string>> parts) {
  std::map<std::string, std::string> all;
  // insert keeps the first value for a repeated name, so earlier parts win over later ones.
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// These are three observer and star setups. straddle_south's GHA goes from 359° at 0h to 0° at
// 24h, so it crosses 360° within the day. canopus_south has a declination entered as "-52" in the
// degrees box. An S or W choice makes that coordinate negative, as the report's "Lat = -35" shows.
const std::map<std::string, std::map<std::string, std::string>> kEntries = {
    {"vega_north",
     Fields({Dms("40", "0", "0.0", {"latd", "Latm", "Lats"}), {{"NSgroup", "N"}},
             Dms("105", "0", "0.0", {"LongD", "LongM", "LongS"}), {{"EWGroup", "W"}},
             Dms("74", "45", "36.16", {"G0d", "G0m", "G0s"}),
             Dms("75", "44", "44.87", {"G2d", "g2m", "G2s"}),
             Dms("38", "48", "23.99", {"D0d", "D0m", "D0s"}),
             Dms("38", "48", "24.05", {"D2d", "D2m", "D2s"}),
             {{"th", "3"}, {"tm", "30"}, {"IntBox", "20"}, {"NumBox", "5"}},
             Dms("20", "0", "0", {"zd", "zm", "zs"})})},
    {"straddle_south",
     Fields({Dms("35", "0", "0.0", {"latd", "Latm", "Lats"}), {{"NSgroup", "S"}},
             Dms("149", "0", "0.0", {"LongD", "LongM", "LongS"}), {{"EWGroup", "E"}},
             Dms("359", "19", "3.41", {"G0d", "G0m", "G0s"}),
             Dms("0", "18", "11.62", {"G2d", "g2m", "G2s"}),
             Dms("20", "7", "14.01", {"D0d", "D0m", "D0s"}),
             Dms("20", "7", "14.23", {"D2d", "D2m", "D2s"}),
             {{"th", "10"}, {"tm", "5"}, {"IntBox", "30"}, {"NumBox", "10"}},
             Dms("123", "30", "0", {"zd", "zm", "zs"})})},
    {"canopus_south",
     Fields({Dms("35", "0", "0.0", {"latd", "Latm", "Lats"}), {{"NSgroup", "S"}},
             Dms("149", "0", "0.0", {"LongD", "LongM", "LongS"}), {{"EWGroup", "E"}},
             Dms("258", "4", "18.35", {"G0d", "G0m", "G0s"}),
             Dms("259", "3", "26.11", {"G2d", "g2m", "G2s"}),
             Dms("-52", "42", "5.92", {"D0d", "D0m", "D0s"}),
             Dms("-52", "42", "5.83", {"D2d", "D2m", "D2s"}),
             {{"th", "18"}, {"tm", "0"}, {"IntBox", "30"}, {"NumBox", "10"}},
             Dms("0", "0", "0", {"zd", "zm", "zs"})})},
};

struct TrueRow {
  const char* entry;
  // k is the row's index within the table, where 0 is the start time.
  int k;
  double clockwise, altitude;  // degrees
};

// Printed by tests/tools/astro_oracle.py.
const TrueRow kTrueRows[] = {
    {"vega_north", 0, 253.2723003, 72.6933539},
    {"vega_north", 1, 255.6401531, 68.8646452},
    {"vega_north", 2, 257.8067048, 65.0506699},
    {"vega_north", 3, 259.8648501, 61.2558095},
    {"vega_north", 4, 261.8657839, 57.4841837},
    {"vega_north", 5, 263.8410498, 53.7399136},
    {"straddle_south", 0, 292.3873980, 10.7811284},
    {"straddle_south", 1, 287.2019071, 15.7207475},
    {"straddle_south", 2, 281.5399572, 20.2907617},
    {"straddle_south", 3, 275.3365962, 24.4097423},
    {"straddle_south", 4, 268.5475397, 27.9843225},
    {"straddle_south", 5, 261.1664122, 30.9128401},
    {"straddle_south", 6, 253.2441509, 33.0933264},
    {"straddle_south", 7, 244.9028285, 34.4361377},
    {"straddle_south", 8, 236.3330230, 34.8791316},
    {"straddle_south", 9, 227.7678866, 34.4005131},
    {"straddle_south", 10, 219.4396631, 33.0238002},
    {"canopus_south", 0, 134.0807890, 55.4930678},
    {"canopus_south", 1, 136.6991879, 59.8284305},
    {"canopus_south", 2, 141.0740547, 63.8921725},
    {"canopus_south", 3, 147.8818385, 67.4898615},
    {"canopus_south", 4, 157.8226993, 70.3241730},
    {"canopus_south", 5, 170.9777600, 72.0013606},
    {"canopus_south", 6, 185.8158842, 72.1762735},
    {"canopus_south", 7, 199.5393714, 70.8064049},
    {"canopus_south", 8, 210.2217344, 68.1907161},
    {"canopus_south", 9, 217.6649621, 64.7312235},
    {"canopus_south", 10, 222.5109851, 60.7501064},
};

TEST(StarPrediction, AgreesWithApparentPlaces) {
  for (const auto& [name, fields] : kEntries) {
    const auto run = Predict(fields);
    ASSERT_EQ(run.outcome.kind, Outcome::Kind::Done) << name;
    // Read the table back from the report: each row is " H:MM:SS.S " and
    // three angles.
    std::vector<std::string> rows;
    const std::string& t = run.outcome.text;
    // The search starts at the 80-dash line under the column heads. Each row follows a CR LF and
    // begins with a space, and the first line without a colon ends the table. If the dashes are
    // missing, the search from npos ends the loop at once.
    for (size_t at = t.find(std::string(80, '-')); (at = t.find("\r\n ", at)) != std::string::npos;) {
      at += 2;
      const std::string row = t.substr(at, t.find("\r\n", at) - at);
      if (row.find(':') == std::string::npos) break;
      rows.push_back(row);
    }
    for (const TrueRow& r : kTrueRows) {
      if (name != r.entry) continue;
      const std::string label = name + " row " + std::to_string(r.k);
      ASSERT_LT(static_cast<size_t>(r.k), rows.size()) << label;
      double d[3][3];
      const std::string& row = rows[r.k];
      // This drops the time: in " 20:05:00.0 253°…", the first space found from index 1 is at
      // index 11.
      std::string angles = row.substr(row.find(' ', 1));
      for (char& ch : angles)
        if (ch == '\xB0' || ch == '\'' || ch == '"') ch = ' ';
      ASSERT_EQ(std::sscanf(angles.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &d[0][0],
                            &d[0][1], &d[0][2], &d[1][0], &d[1][1], &d[1][2], &d[2][0], &d[2][1],
                            &d[2][2]),
                9)
          << label << ": " << row;
      auto seconds = [](const double* x) {
        // The sign comes from the degrees alone. signbit keeps "-0" negative, so -0°30'00" gives
        // -1800 seconds.
        const double sign = std::signbit(x[0]) ? -1 : 1;
        return sign * (std::fabs(x[0]) * 3600 + x[1] * 60 + x[2]);
      };
      // remainder by 1296000 (360° in seconds) wraps the difference into ±180°, so 359°59'59"
      // against 0°00'01" counts as 2 seconds apart.
      EXPECT_NEAR(std::remainder(seconds(d[0]) - r.clockwise * 3600, 1296000), 0, 2.0) << label;
      EXPECT_NEAR(seconds(d[1]) - r.altitude * 3600, 0, 1.0) << label;
      // The vertical and zenith angles printed in the same row must add up to 90° within 0.11".
      EXPECT_NEAR(seconds(d[1]) + seconds(d[2]), 90 * 3600, 0.11) << label;
    }
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // Only lines that end in CR LF are collected. A trailing fragment without one is dropped.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

TEST(StarPrediction, ReportLayoutAndRows) {
  // Starting at 20:05 with 5-minute steps and 5 intervals gives six rows, from 20:05 to 20:30.
  auto fields = kEntries.at("straddle_south");
  fields["th"] = "20";
  fields["tm"] = "5";
  fields["IntBox"] = "5";
  fields["NumBox"] = "5";
  const auto run = Predict(fields);
  ASSERT_EQ(run.outcome.kind, Outcome::Kind::Done);
  const auto lines = Lines(run.outcome.text);
  // The 11 header lines, 6 rows and 3 closing lines add up to the total.
  ASSERT_EQ(lines.size(), 11u + 6 + 3);
  EXPECT_EQ(lines[0], std::string(28, ' ') + "Star Position Estimates");
  EXPECT_EQ(lines[1], "Observer's Position:  Lat = -35\xB0" "00'00.0\"     Long = 149\xB0" "00'00.0\"");
  EXPECT_EQ(lines[3], "         GHA of Star at 0h UT: 359\xB0" "19'03.41\"");
  EXPECT_EQ(lines[4], "        GHA of Star at 24h UT: 0\xB0" "18'11.62\"");
  EXPECT_EQ(lines[6], " Declination of Star at 0h UT: 20\xB0" "07'14.01\"");
  EXPECT_EQ(lines[9], "    Time    Clockwise Angle    Vertical Angle       Zenith Angle");
  EXPECT_EQ(lines[10], std::string(80, '-'));
  EXPECT_EQ(lines[11].substr(0, 12), " 20:05:00.0 ") << "rounded before it is split";
  EXPECT_EQ(lines[12].substr(0, 12), " 20:10:00.0 ");
  EXPECT_EQ(lines[16].substr(0, 12), " 20:30:00.0 ");
  // The row is 12 characters of time followed by 17, 17 and 19 for the three angle columns.
  EXPECT_EQ(lines[11].size(), 12u + 17 + 17 + 19);
  EXPECT_EQ(lines.back(), "Approximate azimuth of line: 123\xB0" "30'00\"");
}

TEST(StarPrediction, IntervalsRowsAndTheDayChange) {
  auto fields = kEntries.at("vega_north");
  fields["IntBox"] = "";
  fields["NumBox"] = "";
  fields["th"] = "0";
  auto run = Predict(fields);
  ASSERT_EQ(run.outcome.kind, Outcome::Kind::Done);
  // Blank interval and count boxes give 30-minute steps over 30 intervals, so 31 rows run from
  // 0:30 to 15:30 and include 15:00.
  EXPECT_EQ(Lines(run.outcome.text).size(), 11u + 31 + 3) << "30 intervals of 30 minutes";
  EXPECT_NE(run.outcome.text.find("\r\n 15:00:00.0 "), std::string::npos);

  // From 23:50 every 10 minutes: the rows for 23:50 and 24:00 are kept, the
  // table stops at 24:10 with the message, without its closing lines.
  fields["th"] = "23";
  fields["tm"] = "50";
  fields["IntBox"] = "10";
  fields["NumBox"] = "5";
  run = Predict(fields);
  EXPECT_EQ(run.outcome.kind, Outcome::Kind::NoSolution);
  EXPECT_EQ(run.messages,
            std::vector<std::string>{"Change of day encountered.\rSeparate file into two files by day."});
  const auto kept = Lines(run.outcome.text);
  // Only the 11 header lines and the rows for 23:50 and 24:00 remain.
  ASSERT_EQ(kept.size(), 11u + 2);
  EXPECT_EQ(kept[11].substr(0, 12), " 23:50:00.0 ");
  EXPECT_EQ(kept[12].substr(0, 12), " 24:00:00.0 ");
  fields["NumBox"] = "5";
  fields["th"] = "23";
  // From 23:10, five steps of 10 minutes end exactly at 24:00, which is still allowed.
  fields["tm"] = "10";
  run = Predict(fields);
  ASSERT_EQ(run.outcome.kind, Outcome::Kind::Done) << "a last row at 24:00 exactly";
  EXPECT_NE(run.outcome.text.find("\r\n 24:00:00.0 "), std::string::npos);
}

TEST(StarPrediction, WestLongitudeEqualsItsEastComplement) {
  auto west = kEntries.at("vega_north");
  auto east = west;
  east["LongD"] = "255";
  east["EWGroup"] = "E";
  const auto a = Lines(Predict(west).outcome.text);
  const auto b = Lines(Predict(east).outcome.text);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 2; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
  // The longitude is west unless E is chosen.
  west.erase("EWGroup");
  EXPECT_EQ(Lines(Predict(west).outcome.text), a);
}

TEST(StarPrediction, BadEntriesNameTheirField) {
  struct Case {
    const char* label;
    const char* field;
    const char* text;
    const char* failed;
    const char* message;
  };
  // Each case corrupts one field of vega_north. failed is the field the outcome names: for a
  // degrees-minutes-seconds group it is the degrees box, even when the bad text is in the minutes
  // or seconds.
  const Case cases[] = {
      {"latitude", "Latm", "x", "latd", "Please re-enter station's latitude."},
      {"longitude", "LongS", "y", "LongD", "Please re-enter station's longitude."},
      {"GHA 24", "g2m", "z", "G2d", "Please re-enter GHA at 24 hours."},
      {"declination 0", "D0s", "q", "D0d", "Please re-enter declination at 0 hours."},
      {"minutes of time", "tm", "75", "tm", "Error in reading starting time. Please re-enter."},
      {"azimuth", "zd", "w", "zd", "Please re-enter azimuth of line."},
      {"interval", "IntBox", "7", "IntBox",
       "Please choose an interval of 1, 5, 10, 20 or 30 minutes."},
      {"intervals", "NumBox", "15", "NumBox", "Please choose 5, 10, 20 or 30 intervals."},
  };
  for (const Case& c : cases) {
    auto fields = kEntries.at("vega_north");
    fields[c.field] = c.text;
    const auto run = Predict(fields);
    EXPECT_EQ(run.outcome.kind, Outcome::Kind::BadField) << c.label;
    EXPECT_EQ(run.outcome.field, c.failed) << c.label;
    ASSERT_FALSE(run.messages.empty()) << c.label;
    EXPECT_EQ(run.messages.back(), c.message) << c.label;
  }
}

}  // namespace
}  // namespace trv
