// The settings read at start and written back at the end.

#include <QTest>

#include "app/shell/startup_settings.h"
#include "geodesy/geodetic/geocentric.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

class StartupSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // With empty settings all three indices load as -1, and saving writes exactly those three keys
  // with no ellipsoid keys.
  void firstRunReadsMinusOneAndWritesOnlyTheIndices() {
    test::ScriptedHost host;
    AppState state;
    LoadSettings(host, state);
    QCOMPARE(state.datumIndex, -1);
    QCOMPARE(state.stateIndex, -1);
    QCOMPARE(state.zoneIndex, -1);
    SaveSettings(host, state);
    QCOMPARE(host.settings, (std::map<std::string, std::string>{
                                {"Trivanta/datum", "-1"}, {"Trivanta/state", "-1"},
                                {"Trivanta/zone", "-1"}}));
  }

  // Stored text that is no integer, or an index the program has no entry for,
  // reads as "none".
  void storedIndices_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("datumIndex");
    QTest::addColumn<int>("stateIndex");
    QTest::addColumn<int>("zoneIndex");
    QTest::newRow("plain values") << "3" << "51" << "16" << 3 << 51 << 16;
    // Blanks around a number are accepted.
    QTest::newRow("blanks around") << " 5 " << "0" << "0" << 5 << 0 << 0;
    // A decimal, empty text and an exponent are all refused.
    QTest::newRow("not integers") << "abc" << "4.5" << "" << -1 << -1 << -1;
    // 27, 53 and -2 are refused, while 26 for datum and 51 for state are accepted elsewhere in
    // these tests.
    QTest::newRow("out of range") << "27" << "53" << "-2" << -1 << -1 << -1;
    // A value beyond int range is refused, as is 1e3, while -1 itself loads as -1.
    QTest::newRow("too large for an int") << "99999999999" << "-1" << "1e3" << -1 << -1 << -1;
  }
  void storedIndices() {
    QFETCH(QString, datum);
    QFETCH(QString, state);
    QFETCH(QString, zone);
    test::ScriptedHost host;
    host.settings = {{"Trivanta/datum", datum.toStdString()},
                     {"Trivanta/state", state.toStdString()},
                     {"Trivanta/zone", zone.toStdString()}};
    AppState s;
    LoadSettings(host, s);
    QTEST(s.datumIndex, "datumIndex");
    QTEST(s.stateIndex, "stateIndex");
    QTEST(s.zoneIndex, "zoneIndex");
  }

  // On unless stored as "0"; written only when toggled, as "1" or "0".
  void statisticalTestingSetting() {
    // The key is absent on a first run, which loads as on; each save writes the value then held.
    test::ScriptedHost host;
    AppState state;
    LoadSettings(host, state);
    QVERIFY(state.adjustmentStatistics);
    state.adjustmentStatistics = false;
    SaveStatisticsSetting(host, state);
    QCOMPARE(host.settings["Trivanta/statistics"], std::string("0"));
    AppState next;
    LoadSettings(host, next);
    QVERIFY(!next.adjustmentStatistics);
    next.adjustmentStatistics = true;
    SaveStatisticsSetting(host, next);
    QCOMPARE(host.settings["Trivanta/statistics"], std::string("1"));
  }

  // Datum 26 with no stored ellipsoid values loads the placeholder name with a = 0 and f = 1.
  void userEllipsoidWithoutValuesStartsAtTheDefaults() {
    test::ScriptedHost host;
    host.settings = {{"Trivanta/datum", "26"}};
    AppState state;
    LoadSettings(host, state);
    QCOMPARE(state.currentEllipse.name, std::string("select a datum"));
    QCOMPARE(state.currentEllipse.ellipsoid.a(), 0.0);
    QCOMPARE(state.currentEllipse.ellipsoid.f(), 1.0);
  }

  // Name, a and f are read only under datum 26; with datum 3 the same stored keys leave the name
  // empty.
  void userEllipsoidIsRestoredOnlyForDatum26() {
    test::ScriptedHost host;
    host.settings = {{"Trivanta/datum", "26"}, {"Trivanta/ellipse", "Mine"},
                     {"Trivanta/a", "6378160.000"}, {"Trivanta/f", "0.003353"}};
    AppState state;
    LoadSettings(host, state);
    QCOMPARE(state.currentEllipse.name, std::string("Mine"));
    QCOMPARE(state.currentEllipse.ellipsoid.a(), 6378160.0);
    QCOMPARE(state.currentEllipse.ellipsoid.f(), 0.003353);

    host.settings["Trivanta/datum"] = "3";
    AppState other;
    LoadSettings(host, other);
    QCOMPARE(other.currentEllipse.name, std::string());
  }

  // WGS 84 typed in as a user ellipsoid computes after a restart as before it:
  // geocentric Z at 45 degrees N, h = 0, is a(1 - e2) sin(45)/W = 4,487,348.40887 m
  // (evaluated to 30 digits). Computed with the six-decimal "f" alone
  // (1/298.2403817) it would be 4,487,347.12873.
  void userEllipsoidComputesAfterARestartAsBefore() {
    // The loaded f must equal the saved one exactly, which the six-decimal "f" alone could not
    // give, so the Z printed after loading matches the full-precision value.
    test::ScriptedHost host;
    AppState before;
    before.datumIndex = 26;
    before.currentEllipse = {"Mine", Ellipsoid::FromFlattening(6378137, 1 / 298.257223563)};
    SaveSettings(host, before);
    AppState after;
    LoadSettings(host, after);
    QCOMPARE(after.currentEllipse.ellipsoid.f(), before.currentEllipse.ellipsoid.f());
    FieldTexts texts;
    texts.set("H", "0");
    texts.set("LatD", "45");
    texts.set("EW", "E");
    // startOn binds the loaded ellipsoid to the session; run reads the field texts and returns
    // Done with its report text.
    DialogSession session = GeocentricForward().startOn(after.currentEllipse);
    const Outcome outcome = session.run(texts, host);
    QCOMPARE(outcome.kind, Outcome::Kind::Done);
    QVERIFY2(outcome.text.find("     Z =   4,487,348.40887\r\n") != std::string::npos,
             outcome.text.c_str());
  }

  // The full flattening is taken only while it rounds to the "f" stored beside it.
  void fullFlatteningThatDisagreesWithFIsIgnored() {
    // The full value 0.00335281068 rounds to 0.003353, not the stored 0.003390, so f stays
    // 0.00339; once f is stored as 0.003353 the full value is taken.
    test::ScriptedHost host;
    host.settings = {{"Trivanta/datum", "26"}, {"Trivanta/a", "6378137.000"},
                     {"Trivanta/f", "0.003390"}, {"Trivanta/flattening", "0.00335281068"}};
    AppState state;
    LoadSettings(host, state);
    QCOMPARE(state.currentEllipse.ellipsoid.f(), 0.00339);
    host.settings["Trivanta/f"] = "0.003353";
    LoadSettings(host, state);
    QCOMPARE(state.currentEllipse.ellipsoid.f(), 0.00335281068);
  }

  void unreadableNumbersFallBackToTheDefaults() {
    test::ScriptedHost host;
    // Grouped digits and "nan" do not read as numbers, so a and f stay at 0 and 1 as when absent.
    host.settings = {{"Trivanta/datum", "26"}, {"Trivanta/a", "6,378,137"}, {"Trivanta/f", "nan"}};
    AppState state;
    LoadSettings(host, state);
    QCOMPARE(state.currentEllipse.ellipsoid.a(), 0.0);
    QCOMPARE(state.currentEllipse.ellipsoid.f(), 1.0);
  }

  // a to 3 decimals and f to 6, rounded, with a point whatever the locale.
  void userEllipsoidIsWrittenInFixedPoint() {
    // The full flattening 0.00335281068 is written to six places as 0.003353 under "f" and kept
    // whole under its own key.
    test::ScriptedHost host;
    AppState state;
    state.datumIndex = 26;
    state.stateIndex = 51;
    state.zoneIndex = 16;
    state.currentEllipse.name = "User defined";
    state.currentEllipse.ellipsoid = Ellipsoid::FromFlattening(6378137, 0.00335281068);
    SaveSettings(host, state);
    QCOMPARE(host.settings["Trivanta/datum"], std::string("26"));
    QCOMPARE(host.settings["Trivanta/state"], std::string("51"));
    QCOMPARE(host.settings["Trivanta/zone"], std::string("16"));
    QCOMPARE(host.settings["Trivanta/ellipse"], std::string("User defined"));
    QCOMPARE(host.settings["Trivanta/a"], std::string("6378137.000"));
    QCOMPARE(host.settings["Trivanta/f"], std::string("0.003353"));
    QCOMPARE(host.settings["Trivanta/flattening"], std::string("0.00335281068"));
    // FixedText pads to the places asked, so 6378206.4 gains two zeros; 1/298.257223563, about
    // 0.0033528, rounds up to 0.003353.
    QCOMPARE(FixedText(6378206.4, 3), std::string("6378206.400"));
    QCOMPARE(FixedText(1.0 / 298.257223563, 6), std::string("0.003353"));
  }
};

QTEST_GUILESS_MAIN(StartupSettingsTest)
#include "startup_settings_test.moc"
