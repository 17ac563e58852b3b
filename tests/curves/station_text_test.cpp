/*
 * Checks that StationText rounds a distance to the requested decimals before it splits the value
 * into whole stations and a remainder. English stations are 100 long and their remainder is padded
 * to two integer digits. Metric stations are 1000 long and their remainder is padded to three. For
 * 1299.996 at two decimals, rounding first gives 1300.00, which prints as 13+00.00. A negative
 * value carries its sign on the station part only, and a value that rounds to zero prints with no
 * sign.
 */
#include "curves/station_text.h"

#include <gtest/gtest.h>

namespace trv {
namespace {

TEST(StationText, RoundsBeforeSplittingAndPadsTheRemainder) {
  struct Case {
    const char* label;
    double distance;
    int decimals;
    StationUnits units;
    const char* text;
  } cases[] = {
      {"plain", 1234.56, 2, StationUnits::English, "12+34.56"},
      {"carry into the station", 1299.996, 2, StationUnits::English, "13+00.00"},
      {"carry without decimals", 1299.6, 0, StationUnits::English, "13+00"},
      {"remainder below ten", 1205, 0, StationUnits::English, "12+05"},
      {"remainder below one", 1200.25, 2, StationUnits::English, "12+00.25"},
      {"below one station", 50, 0, StationUnits::English, "0+50"},
      {"zero", 0, 2, StationUnits::English, "0+00.00"},
      {"negative", -167.95, 2, StationUnits::English, "-1+67.95"},
      {"negative rounding to zero", -0.001, 2, StationUnits::English, "0+00.00"},
      {"metric", 1250.00, 2, StationUnits::Metric, "1+250.00"},
      {"metric remainder below ten", 1005.25, 2, StationUnits::Metric, "1+005.25"},
      {"metric carry", 1999.9996, 3, StationUnits::Metric, "2+000.000"},
  };
  // A failing case is reported with its label.
  for (const Case& c : cases)
    EXPECT_EQ(StationText(c.distance, c.decimals, c.units), c.text) << c.label;
}

}  // namespace
}  // namespace trv
