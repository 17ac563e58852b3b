#include <gtest/gtest.h>

#include <deque>

#include "core/ellipsoid/datum.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "core/numeric/geometry.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

using test::ScriptedHost;

// Published defining and derived constants: GRS 80 (Moritz, Geodetic Reference
// System 1980), WGS 84 (NIMA TR8350.2), Clarke 1866 (1/f = 294.9786982).
TEST(EllipsoidTable, DerivesPublishedAxesAndEccentricities) {
  struct Case {
    int index;
    const char* listText;
    const char* name;
    double b, e2, ep2, inverseF;
  };
  const Case cases[] = {
      {0, "GRS 80", "GRS80", 6356752.3141, 0.00669438002290, 0.00673949677548, 298.257222101},
      {1, "WGS 84", "WGS84", 6356752.3142, 0.00669437999014, 0.00673949674228, 298.257223563},
      {4, "Clarke 1866", "Clarke 1866", 6356583.8, 0.006768657997, 0.006814784946, 294.9786982},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NamedEllipsoid row = BuiltInEllipsoid(c.index);
    const Ellipsoid& e = row.ellipsoid;
    EXPECT_EQ(DatumListTexts()[static_cast<size_t>(c.index)], c.listText);
    EXPECT_EQ(row.name, c.name);
    EXPECT_NEAR(e.b(), c.b, 1e-4);
    EXPECT_NEAR(e.e2(), c.e2, 1e-12);
    EXPECT_NEAR(e.ep2(), c.ep2, 1e-12);
    EXPECT_NEAR(1.0 / e.f(), c.inverseF, 2e-7);
  }
  EXPECT_EQ(BuiltInEllipsoid(4).ellipsoid.b(), 6356583.8);  // Clarke 1866 keeps its defining b
}

// Radii of curvature against values evaluated separately to 30 digits (mpmath,
// M = a(1-e2)/W^3, N = a/W, W^2 = 1 - e2 sin^2 lat). The GRS 80 rows at the
// equator, 45 degrees and the pole agree with the published GRS 80 values
// (M0 = 6 335 439.3271, M45 = 6 367 381.8156, N45 = 6 388 838.2902,
// polar c = 6 399 593.6259 m).
TEST(Ellipsoid, RadiiOfCurvature) {
  struct Case {
    const char* label;
    Ellipsoid ellipsoid;
    double latDeg, meridian, primeVertical, mean;
  };
  const Ellipsoid grs80 = Ellipsoid::FromFlattening(6378137.0, 1 / 298.257222101);
  const Ellipsoid hayford = Ellipsoid::FromFlattening(6378388.0, 1 / 297.0);
  const Ellipsoid clarke1866 = Ellipsoid::FromAxes(6378206.4, 6356583.8);
  const Case cases[] = {
      {"GRS 80 equator", grs80, 0, 6335439.32708388, 6378137.0, 6356752.31414036},
      {"GRS 80 45 N", grs80, 45, 6367381.81556652, 6388838.29017365, 6378101.03020066},
      {"GRS 80 30 S", grs80, -30, 6351377.1035842, 6383480.91771629, 6367408.77767008},
      {"GRS 80 60 N", grs80, 60, 6383453.857255, 6394209.17392684, 6388829.25232774},
      {"GRS 80 pole", grs80, 90, 6399593.62586402, 6399593.62586402, 6399593.62586402},
      {"Hayford 45 N", hayford, 45, 6367586.59546722, 6389135.05037906, 6378351.7230883},
      {"Clarke 1866 40 N", clarke1866, 40, 6361702.98587262, 6387143.94483613,
       6374410.77316659},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const double lat = c.latDeg * kDegToRad;
    EXPECT_NEAR(c.ellipsoid.meridianRadius(lat), c.meridian, 1e-6);
    EXPECT_NEAR(c.ellipsoid.primeVerticalRadius(lat), c.primeVertical, 1e-6);
    EXPECT_NEAR(c.ellipsoid.meanRadius(lat), c.mean, 1e-6);
  }
}

TEST(Ellipsoid, DefinitionsThatDescribeNoEllipsoidAreNotUsable) {
  struct Case {
    const char* label;
    Ellipsoid ellipsoid;
    bool usable;
  };
  const Case cases[] = {
      {"none", Ellipsoid{}, false},
      {"zero axis", Ellipsoid::FromFlattening(0, 1 / 298.0), false},
      {"negative axis", Ellipsoid::FromFlattening(-6378137, 1 / 298.0), false},
      {"flattening one", Ellipsoid::FromFlattening(6378137, 1.0), false},
      {"sphere", Ellipsoid::FromFlattening(6371000, 0.0), true},
      {"WGS 84", BuiltInEllipsoid(kDatumWgs84).ellipsoid, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.ellipsoid.usable(), c.usable) << c.label;
}

TEST(EllipsoidTable, ListsTwentySevenEntriesWhoseTextsAndNamesDifferWhereKnown) {
  ASSERT_EQ(DatumListTexts().size(), 27u);
  EXPECT_EQ(DatumListTexts()[26], "Manual Entry");
  EXPECT_EQ(DatumListTexts()[9], "Clark 1880");
  EXPECT_EQ(BuiltInEllipsoid(9).name, "Clarke 1880");
  EXPECT_EQ(BuiltInEllipsoid(14).name, "Hough 1960");
  EXPECT_EQ(BuiltInEllipsoid(22).name, "Modified Everest (Brunei, E. Malaysia)");
  EXPECT_EQ(BuiltInEllipsoid(25).ellipsoid.a(), 6377563.396);
}

// A scripted ellipsoid dialog: each call returns the next entry (nullopt = Cancel).
struct ScriptedEllipseDialog {
  std::deque<std::optional<EllipseFields>> entries;
  int shown = 0;
  EllipseDialog function() {
    return [this](const EllipseFields&) -> std::optional<EllipseFields> {
      ++shown;
      if (entries.empty()) return std::nullopt;
      auto e = entries.front();
      entries.pop_front();
      return e;
    };
  }
};

TEST(SetDatum, LoadsTheChosenRowAndPersistsItsIndex) {
  ScriptedHost host;
  AppState state;
  state.datumIndex = 0;
  SetDatum(host, state, {});
  EXPECT_EQ(state.currentEllipse.name, "GRS80");
  EXPECT_EQ(host.settings["Trivanta/datum"], "0");
  EXPECT_EQ(host.settings.count("Trivanta/a"), 0u);
  EXPECT_TRUE(host.messages.empty());
}

TEST(SetDatum, NoDatumLeavesTheRecordAndAComputationAsksForOne) {
  ScriptedHost host;
  AppState state;
  state.currentEllipse.name = "kept";
  SetDatum(host, state, {});
  EXPECT_EQ(state.currentEllipse.name, "kept");
  EXPECT_EQ(host.settings["Trivanta/datum"], "-1");
  EXPECT_FALSE(EllipsoidReady(host, state));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Please select an ellipse."});
}

TEST(SetDatum, CancelledManualEntryFallsBackToWgs84) {
  ScriptedHost host;
  AppState state;
  state.datumIndex = kUserDatum;
  ScriptedEllipseDialog dialog;
  SetDatum(host, state, dialog.function());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Please select an ellipse."});
  EXPECT_EQ(state.datumIndex, 1);
  EXPECT_EQ(state.currentEllipse.name, "WGS84");
  EXPECT_EQ(host.settings["Trivanta/datum"], "1");
  EXPECT_TRUE(EllipsoidReady(host, state));
}

TEST(SetDatum, ManualEntryAsksAgainUntilTheEntriesAreSound) {
  ScriptedHost host;
  AppState state;
  state.datumIndex = kUserDatum;
  ScriptedEllipseDialog dialog;
  dialog.entries = {EllipseFields{"", "6378137", "298.257"},
                    EllipseFields{"Mine", "abc", "298.257"},
                    EllipseFields{"Mine", "-6378137", "298.257"},
                    EllipseFields{"Mine", "6378137", "0"},
                    EllipseFields{"Mine", "6378137", "1"},
                    EllipseFields{"Mine", "6378137", "298.257"}};
  SetDatum(host, state, dialog.function());
  const std::string axis = "Please re-enter the semi-major axis of the ellipse.";
  const std::string denominator =
      "Please re-enter the denominator of the flattening for the ellipse.";
  ASSERT_EQ(host.messages.size(), 6u);
  EXPECT_EQ(host.messages[0], "Please enter name for the ellipse.");
  EXPECT_NE(host.messages[1].find("Double expected in read"), std::string::npos);
  EXPECT_EQ(host.messages[2], axis);
  EXPECT_EQ(host.messages[3], axis);
  EXPECT_EQ(host.messages[4], denominator);
  EXPECT_EQ(host.messages[5], denominator);
  EXPECT_EQ(dialog.shown, 6);
  EXPECT_EQ(state.datumIndex, kUserDatum);
  EXPECT_EQ(state.currentEllipse.name, "Mine");
  EXPECT_DOUBLE_EQ(state.currentEllipse.ellipsoid.b(), 6378137.0 * (1 - 1 / 298.257));
  EXPECT_EQ(host.settings["Trivanta/datum"], "26");
  EXPECT_EQ(host.settings["Trivanta/ellipse"], "Mine");
  EXPECT_EQ(host.settings["Trivanta/a"], "6378137.000");
  EXPECT_EQ(host.settings["Trivanta/f"], "0.003353");
  EXPECT_EQ(host.settings["Trivanta/flattening"], "0.0033528131778969143");  // 1/298.257 in full
}

}  // namespace
}  // namespace trv
