#include <gtest/gtest.h>

#include <deque>

#include "core/ellipsoid/datum.h"
#include "core/ellipsoid/ellipsoid_table.h"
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
    const EllRec e = BuiltInEllipsoid(c.index);
    EXPECT_EQ(DatumListTexts()[static_cast<size_t>(c.index)], c.listText);
    EXPECT_EQ(e.name, c.name);
    EXPECT_NEAR(e.b, c.b, 1e-4);
    EXPECT_NEAR(e.e2, c.e2, 1e-12);
    EXPECT_NEAR(e.ep2, c.ep2, 1e-12);
    EXPECT_NEAR(1.0 / e.f, c.inverseF, 2e-7);
  }
  EXPECT_EQ(BuiltInEllipsoid(4).b, 6356583.8);  // Clarke 1866 keeps its defining b
}

TEST(EllipsoidTable, ListsTwentySevenEntriesWhoseTextsAndNamesDifferWhereKnown) {
  ASSERT_EQ(DatumListTexts().size(), 27u);
  EXPECT_EQ(DatumListTexts()[26], "Manual Entry");
  EXPECT_EQ(DatumListTexts()[9], "Clark 1880");
  EXPECT_EQ(BuiltInEllipsoid(9).name, "Clarke 1880");
  EXPECT_EQ(BuiltInEllipsoid(14).name, "Hough 1960");
  EXPECT_EQ(BuiltInEllipsoid(22).name, "Modified Everest (Brunei, E. Malaysia)");
  EXPECT_EQ(BuiltInEllipsoid(25).a, 6377563.396);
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
  EXPECT_DOUBLE_EQ(state.currentEllipse.b, 6378137.0 * (1 - 1 / 298.257));
  EXPECT_EQ(host.settings["Trivanta/datum"], "26");
  EXPECT_EQ(host.settings["Trivanta/ellipse"], "Mine");
  EXPECT_EQ(host.settings["Trivanta/a"], "6378137.000");
  EXPECT_EQ(host.settings["Trivanta/f"], "0.003353");
}

}  // namespace
}  // namespace trv
