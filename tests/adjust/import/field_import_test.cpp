// The field-data import: each format's example file imported and adjusted
// gives the coordinates of the same observations written by hand as a field
// file (tests/data/adjust/import/*.fld); GNU Gama's manual example also
// agrees with the independent adjustment of independent_gama.py (numpy, in
// Gama's own axes and datum, sharing no code with the program). Bad input
// stops the import with the line and what is wrong, and nothing is written.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "adjust/control/control_adjustment.h"
#include "adjust/field/field_adjustment.h"
#include "adjust/field/import/field_import.h"
#include "core/io/text_file.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// A string-literal prefix: IMPORT_DATA "traverse.fld" joins into one path at compile time.
#define IMPORT_DATA TRIVANTA_TEST_DATA "/import/"

using Positions = std::map<std::string, std::array<double, 3>>;

// The adjusted positions of a field file in metres: east, north, height
// (a geodetic survey's latitude and longitude as arcs on a 6,371 km sphere).
Positions Adjust(const std::string& source) {
  // The source is copied in as net.fld, so the adjustment runs on a copy inside the temporary
  // directory.
  test::TempDir dir;
  std::string name = dir.write("net.fld", test::ReadBytes(source));
  test::ScriptedHost host;
  Positions out;
  // Control-survey files and plane field files go through different adjusters and result types.
  // Both are reduced to the same east, north, height triple so any two files can be compared.
  if (IsControlSurveyFile(name)) {
    AdjustedControlSurvey adjusted;
    // On failure the first host message is printed with the expectation.
    EXPECT_TRUE(RunControlSurvey(name, host, adjusted)) << (host.messages.empty() ? "" : host.messages[0]);
    EXPECT_TRUE(adjusted.solution.converged);
    for (const ControlStation& s : adjusted.network.stations)
      out[s.name] = adjusted.network.geodetic()
                        ? std::array{s.longitude * 6371000 * std::cos(s.latitude), s.latitude * 6371000, s.height}
                        : std::array{s.x, s.y, s.height};
  } else {
    AdjustedFieldNetwork adjusted;
    EXPECT_TRUE(RunFieldNetwork(name, host, adjusted)) << (host.messages.empty() ? "" : host.messages[0]);
    EXPECT_TRUE(adjusted.solution.converged);
    for (const FieldPoint& p : adjusted.network.points) out[p.name] = {p.easting, p.northing, p.height};
  }
  // Keyed by name, so the comparison does not depend on the order in which points were adjusted.
  return out;
}

double LargestDifference(const Positions& a, const Positions& b) {
  // Checks the size as well, because the loop below only finds names of a that are missing from b.
  EXPECT_EQ(a.size(), b.size());
  double largest = 0;
  for (const auto& [name, p] : a) {
    const auto q = b.find(name);
    EXPECT_NE(q, b.end()) << name;
    // A missing name has already been reported, and skipping it avoids dereferencing end().
    if (q == b.end()) continue;
    // The result is the largest single-component difference in metres, not a distance.
    for (int k = 0; k < 3; ++k) largest = std::max(largest, std::fabs(p[k] - q->second[k]));
  }
  return largest;
}

// Imports source into dir as "imported.fld"; its path.
std::string Import(const test::TempDir& dir, ImportFormat format, const std::string& source,
                   std::vector<std::string>* warnings = nullptr) {
  // The output always lands at imported.fld in dir, so one directory holds at most one import.
  const std::string out = dir.file("imported.fld");
  test::ScriptedHost host;
  // Warnings go to the optional vector, not the host. A successful import must leave the host
  // without messages.
  EXPECT_TRUE(ImportFieldFile(format, source, out, host, warnings))
      << (host.messages.empty() ? "" : host.messages[0]);
  EXPECT_TRUE(host.messages.empty());
  return out;
}

// Each source is imported and adjusted, and the result is compared with the adjustment of a field
// file written by hand from the same observations.
TEST(FieldImport, EachFormatAdjustsLikeTheSameObservationsWrittenByHand) {
  struct Case {
    ImportFormat format;
    const char* source;
    const char* byHand;
  };
  const Case cases[] = {
      {ImportFormat::Gvx, TRIVANTA_EXAMPLES "/import-gvx.gvx", IMPORT_DATA "gnss-vectors.fld"},
      {ImportFormat::LandXml, TRIVANTA_EXAMPLES "/import-landxml.xml", IMPORT_DATA "traverse.fld"},
      {ImportFormat::Gsi, TRIVANTA_EXAMPLES "/import-gsi.gsi", IMPORT_DATA "traverse.fld"},
      // GSI-16, distances in 0.01 mm, two sights in face two.
      {ImportFormat::Gsi, IMPORT_DATA "traverse-gsi16.gsi", IMPORT_DATA "traverse.fld"},
      {ImportFormat::Gama, TRIVANTA_EXAMPLES "/import-gama.xml", IMPORT_DATA "gama-manual-example.fld"},
      {ImportFormat::Gama, IMPORT_DATA "gama-local-3d.xml", IMPORT_DATA "gama-local-3d.fld"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    test::TempDir dir;
    const double difference = LargestDifference(Adjust(Import(dir, c.format, c.source)), Adjust(c.byHand));
    // 1e-6 m, one micrometre, on every component of every point.
    EXPECT_LT(difference, 1e-6);
    // The difference is recorded in micrometres under the source's base name plus "_um", for
    // example "import-gsi.gsi_um". rfind finds the last slash, and +1 starts the name after it.
    RecordProperty(std::string(c.source).substr(std::string(c.source).rfind('/') + 1) + "_um",
                   std::to_string(difference * 1e6));
  }
}

// Gama's manual example against the independent adjustment in Gama's axes
// (x south, y west): east = -y, north = -x.
TEST(FieldImport, GamaManualExampleAgreesWithTheIndependentAdjustment) {
  test::TempDir dir;
  // The imported file is adjusted, then compared with the stored rows of the independent solution.
  const Positions adjusted = Adjust(Import(dir, ImportFormat::Gama, TRIVANTA_EXAMPLES "/import-gama.xml"));
  std::ifstream expected(IMPORT_DATA "gama-manual-example.expected");
  int rows = 0;
  // Each row is a name followed by Gama's x and y. The loop ends when no further name can be read,
  // and rows counts the complete passes.
  for (std::string name; expected >> name; ++rows) {
    double x = 0, y = 0;
    expected >> x >> y;
    SCOPED_TRACE(name);
    // A point missing from the adjustment stops the test, because at() would otherwise throw.
    ASSERT_TRUE(adjusted.count(name));
    // Gama's x points south and y west. A row with x = 100 and y = -50 is therefore expected at
    // east 50, north -100.
    EXPECT_NEAR(adjusted.at(name)[0], -y, 1e-6);
    EXPECT_NEAR(adjusted.at(name)[1], -x, 1e-6);
  }
  // The stored file holds twelve points, and every one must be read.
  EXPECT_EQ(rows, 12);
}

// What each import writes, line for line where the mapping decides something.
TEST(FieldImport, WritesTheFieldFilesRecords) {
  struct Case {
    ImportFormat format;
    const char* source;
    std::vector<std::string> lines;  // each must stand in the field file
  };
  const Case cases[] = {
      {ImportFormat::Gvx, TRIVANTA_EXAMPLES "/import-gvx.gvx",
       {"FRAME GEODETIC GRS 80", "COORDINATES GEODETIC",
        "POINT P102 39.988888876 -104.961111404 1585.225",
        "# vector V4: antenna heights 1.53 at P101, 1.702 at P102 (already in the mark-to-mark vector)"}},
      {ImportFormat::LandXml, TRIVANTA_EXAMPLES "/import-landxml.xml",
       {"UNITS METRES DEGREES", "POINT A 1000 2000 100 FIX=ENH", "SET D", "DIR C 25-18-45.100000",
        "SLOPE D C 376.931 91-23-32.900000 HI=1.48 HT=1.7"}},
      {ImportFormat::Gsi, IMPORT_DATA "traverse-gsi16.gsi",
       {"POINT B 1400.123 2300.456 112.345 FIX=ENH", "DIR C 132-23-35.800000",
        "SLOPE A C 430.239 90-34-46.800000 HI=1.55 HT=1.8"}},
      {ImportFormat::Gama, TRIVANTA_EXAMPLES "/import-gama.xml",
       {"UNITS METRES GONS", "POINT 1 -644498.59 -1054980.484 FIX=EN", "DIR 422 28.2057 SD=1",
        "DIST 1 2 845.777 SD=0.005", "AZIMUTH 1 2 96.4843705724 SD=0.001"}},
      {ImportFormat::Gama, IMPORT_DATA "gama-local-3d.xml",
       {"FRAME LOCAL", "SET A HI=1.5", "SDIST A D 201.321 HI=1.5 HT=1.6 SD=0.002402642", "ZENITH A D 96.7415 HI=1.5 HT=1.6 SD=1",
        "SDIST A B 192.638 HI=1.5 HT=1.6 SD=0.003", "ZENITH A C 100.2941 HI=1.5 HT=1.6 SD=1",
        "HDIFF A D 10.2 SD=0.001", "COVARIANCE 1.6e-05 4e-06 3e-06 2.5e-05 -2e-06 3.6e-05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    test::TempDir dir;
    const std::string text = test::ReadBytes(Import(dir, c.format, c.source));
    // Each expected line is wrapped in CRLF on both sides, so it must be a whole line of the file.
    // A matching prefix or fragment of a longer line does not count.
    for (const std::string& line : c.lines) EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
  }
}

// Units, faces and what is left out, as the field file's lines say them.
TEST(FieldImport, UnitsFacesAndWhatIsLeftOut) {
  struct Case {
    ImportFormat format;
    std::string content;
    std::vector<std::string> lines;     // each must stand in the field file
    std::vector<std::string> warnings;  // exactly these
  };
  // CgPoint text "200 100" becomes "POINT A 100 200" in the field file, so the two values are
  // written in swapped order.
  const std::string landXml =
      "<LandXML><Units><Imperial linearUnit=\"USSurveyFoot\" angularUnit=\"grads\"/></Units>\n"
      "<CgPoints><CgPoint name=\"A\" role=\"control point\">200 100</CgPoint>"
      "<CgPoint name=\"C\" role=\"control point\">300 100</CgPoint></CgPoints>\n"
      "<Survey><InstrumentSetup id=\"S\" stationName=\"A\" instrumentHeight=\"5\">\n"
      "<RawObservation horizAngle=\"0\" zenithAngle=\"100\" slopeDistance=\"100\"><TargetPoint pntRef=\"C\"/></RawObservation>\n"
      "<RawObservation directFace=\"false\" horizAngle=\"250\" zenithAngle=\"301\" slopeDistance=\"70.5\" "
      "targetHeight=\"4.5\"><TargetPoint pntRef=\"B\"/></RawObservation>\n"
      "<RawObservation unused=\"true\" horizAngle=\"17\"><TargetPoint pntRef=\"B\"/></RawObservation>\n"
      "<RawObservation horizAngle=\"120\" horizDistance=\"80\"><TargetPoint pntRef=\"D\"/></RawObservation>\n"
      "<RawObservation zenithAngle=\"99\"><TargetPoint pntRef=\"D\"/></RawObservation>\n"
      "</InstrumentSetup></Survey></LandXML>";
  // The GSI case and the LandXML case expect the same reduced records, so both readers must apply
  // the same unit and face-two handling.
  const Case cases[] = {
      // Feet and gons from the first words; a face-two sight reduced.
      {ImportFormat::Gsi,
       "110001+0000000A 84..11+00100000 85..11+00200000 88..11+00005000\n"
       "110002+0000000C 81..11+00100000 82..11+00300000\n"
       "110003+0000000C 21.102+00000000 22.102+10000000 31..01+00100000 87..11+00005000\n"
       "110004+0000000B 21.102+25000000 22.102+30100000 31..01+00070500 87..11+00004500\n",
       {"UNITS FEET GONS", "POINT A 100 200 FIX=EN", "POINT C 100 300 FIX=EN", "DIR B 50",
        "SLOPE A B 70.5 99 HI=5 HT=4.5"},
       {}},
      // The same in LandXML, with an unused sight, a horizontal distance, and a
      // zenith angle alone, which the plane mode cannot hold.
      {ImportFormat::LandXml, landXml,
       {"UNITS FEET GONS", "POINT A 100 200 FIX=EN", "DIR B 50", "SLOPE A B 70.5 99 HI=5 HT=4.5",
        "DIR D 120", "DIST A D 80"},
       {"Not carried over: a zenith angle without a slope distance (line 8)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    test::TempDir dir;
    std::vector<std::string> warnings;
    const std::string text = test::ReadBytes(Import(dir, c.format, dir.write("source", c.content), &warnings));
    for (const std::string& line : c.lines) EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
    // The warnings must match exactly, so an extra warning fails the case just as a missing one
    // does.
    EXPECT_EQ(warnings, c.warnings);
  }
}

// One source text and the single message its import must give.
struct BadInput {
  ImportFormat format;
  std::string content;
  std::string message;
};

TEST(FieldImport, BadInputNamesItsLineAndWritesNothing) {
  // Each point is built on one line with a trailing newline, so the line numbers in the messages
  // below follow from how many points come before.
  auto gvxPoint = [](const char* id, const char* name) {
    return std::string("<POINT><ID>") + id + "</ID><NAME>" + name +
           "</NAME><COORDINATES><GEODETIC_COORDINATES><LATITUDE>40</LATITUDE><LONGITUDE>-105</LONGITUDE>"
           "<ELLIPSOIDAL_HEIGHT>10</ELLIPSOIDAL_HEIGHT></GEODETIC_COORDINATES></COORDINATES></POINT>\n";
  };
  const std::string gvxPoints = "<GVX>\n" + gvxPoint("1", "A") + gvxPoint("2", "B");
  const std::string gvxVector = "<GNSS_VECTOR><ID>V1</ID><INITIAL_POINT_ID>1</INITIAL_POINT_ID>"
                                "<TERMINAL_POINT_ID>2</TERMINAL_POINT_ID>\n";
  const std::string landXml =
      "<LandXML>\n<Survey>\n<InstrumentSetup id=\"S1\" stationName=\"A\" instrumentHeight=\"1.5\">\n";
  const std::string gama = "<gama-local><network><points-observations>\n<point id=\"A\" x=\"0\" y=\"0\" fix=\"xy\"/>\n";
  const BadInput cases[] = {
      {ImportFormat::Gvx, "<GVX>\n<POINT>\n</GVX>\n",
       "Line 3 of the GVX file: the XML is malformed (Start-end tags mismatch)."},
      {ImportFormat::Gvx, "<GNSS/>\n", "Line 1 of the GVX file: the root element is <GNSS>, not <GVX>."},
      {ImportFormat::Gvx, gvxPoints + gvxVector + "<CORRELATION_MATRIX/></GNSS_VECTOR></GVX>",
       "Line 4 of the GVX file: <GNSS_VECTOR> has no element ECEF_DELTAS."},
      {ImportFormat::Gvx, gvxPoints + gvxVector +
                              "<ECEF_DELTAS><DX>1O.5</DX></ECEF_DELTAS><CORRELATION_MATRIX/></GNSS_VECTOR></GVX>",
       "Line 5 of the GVX file: the element DX of <ECEF_DELTAS> is \"1O.5\", not a number."},
      {ImportFormat::LandXml, "<LandXML>\n<Survey>\n<InstrumentSetup id=\"S1\" stationName=\"A\"/>\n</Survey></LandXML>",
       "Line 3 of the LandXML file: <InstrumentSetup> has no attribute instrumentHeight."},
      {ImportFormat::LandXml,
       landXml + "<RawObservation horizAngle=\"10\" zenithAngle=\"90\" slopeDistance=\"12.3x\">\n"
                 "<TargetPoint pntRef=\"B\"/></RawObservation>\n</InstrumentSetup></Survey></LandXML>",
       "Line 4 of the LandXML file: the attribute slopeDistance of <RawObservation> is \"12.3x\", not a number."},
      {ImportFormat::LandXml, landXml + "<RawObservation horizAngle=\"10\"/>\n</InstrumentSetup></Survey></LandXML>",
       "Line 4 of the LandXML file: <RawObservation> has no element TargetPoint."},
      {ImportFormat::LandXml,
       "<LandXML><Units><Metric angularUnit=\"decimal dd.mm.ss\"/></Units>\n" + landXml.substr(9) +
           "<RawObservation horizAngle=\"10.6512\"><TargetPoint pntRef=\"B\"/></RawObservation>\n"
           "</InstrumentSetup></Survey></LandXML>",
       "Line 5 of the LandXML file: the attribute horizAngle of <RawObservation> is \"10.6512\", not an "
       "angle in dd.mm.ss."},
      {ImportFormat::LandXml,
       "<LandXML><Units><Metric linearUnit=\"chain\"/></Units>\n<Survey/></LandXML>",
       "Line 1 of the LandXML file: the linear unit \"chain\" is not a unit of LandXML 1.2."},
      {ImportFormat::Gsi, "110001+0000000A 88..10+00001550\n110002+0000000B 21.104+04105484 31..09+00000123\n",
       "Line 2 of the GSI file: the word WI 31 has the unit \"9\", which is no unit of a length in the GSI format."},
      {ImportFormat::Gsi, "110001+0000000A 88..10+00001550\n110002+0000000B 21.101+04105484\n",
       "Line 2 of the GSI file: the word WI 21 has the unit \"1\", which is no unit of an angle in the GSI format."},
      {ImportFormat::Gsi, "110001+0000000A 88..10+00001550\n110002+0000000B 21.105+01234567\n",
       "Line 2 of the GSI file: the word WI 21 gives its angle in mils (unit 5), which the import does not read."},
      {ImportFormat::Gsi, "110001+0000000A 88..10+00001550\n110002+0000000B 21.104+0410548\n",
       "Line 2 of the GSI file: \"21.104+0410548\" is not a GSI-8 word (15 characters: word index, "
       "information, sign, data)."},
      {ImportFormat::Gsi, "110001+0000000A 88..10+00001550\n\n110002+0000000B 31..00+0050O528\n",
       "Line 3 of the GSI file: the word WI 31 holds \"0050O528\", not a number."},
      {ImportFormat::Gsi, "110002+0000000B 21.104+04105484\n",
       "Line 1 of the GSI file: a measurement comes before any station block (words 84 to 88)."},
      {ImportFormat::Gama, "<gama-local><network/></gama-local>",
       "Line 1 of the Gama file: <network> has no element points-observations."},
      {ImportFormat::Gama, gama + "<obs from=\"A\">\n<direction to=\"B\" val=\"10\"/>\n</obs>\n"
                                  "</points-observations></network></gama-local>",
       "Line 4 of the Gama file: <direction> has no standard deviation (stdev, the implicit standard "
       "deviation of <points-observations> or a <cov-mat>)."},
      {ImportFormat::Gama, gama + "<obs from=\"A\">\n<distance to=\"B\" val=\"10\"/>\n<cov-mat dim=\"1\" band=\"0\">"
                                  "4 1</cov-mat>\n</obs></points-observations></network></gama-local>",
       "Line 5 of the Gama file: <cov-mat> of dim 1 and band 0 needs 1 numbers; it has 2."},
      {ImportFormat::Gama, "<gama-local><network axes-xy=\"xy\"/></gama-local>",
       "Line 1 of the Gama file: the attribute axes-xy of <network> is \"xy\", not one of ne, sw, es, wn, "
       "en, nw, se, ws."},
      {ImportFormat::Gama, gama + "<point id=\"B\" adj=\"xy\"/>\n<obs from=\"A\">\n<direction to=\"B\" val=\"10\" "
                                  "stdev=\"10\"/>\n</obs></points-observations></network></gama-local>",
       "Line 3 of the Gama file: no approximate position of the point B follows from the observations; "
       "give its coordinates."},
  };
  // Each case checks that exactly one message is given and that no output file is created.
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.message);
    test::TempDir dir;
    const std::string source = dir.write("source", c.content);
    const std::string out = dir.file("out.fld");
    test::ScriptedHost host;
    // No warnings vector is passed here, so the host is the only place the failure can be
    // reported.
    EXPECT_FALSE(ImportFieldFile(c.format, source, out, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(FileExists(out));
  }
}

TEST(FieldImport, NeverReplacesItsSourceNorAFileOnFailure) {
  test::TempDir dir;
  const std::string source = dir.write("net.xml", test::ReadBytes(TRIVANTA_EXAMPLES "/import-gama.xml"));
  test::ScriptedHost host;
  // The output path is the same as the source path, which must be refused without touching the
  // source.
  EXPECT_FALSE(ImportFieldFile(ImportFormat::Gama, source, source, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(test::ReadBytes(source), test::ReadBytes(TRIVANTA_EXAMPLES "/import-gama.xml"));
  // A failing import leaves a field file of that name as it was.
  const std::string kept = dir.write("kept.fld", "TITLE kept\r\n");
  const std::string bad = dir.write("bad.gsi", "110002+0000000B 21.104+04105484\n");
  // The host is reused here, so its messages accumulate; only the file contents are checked after
  // this call.
  EXPECT_FALSE(ImportFieldFile(ImportFormat::Gsi, bad, kept, host));
  EXPECT_EQ(test::ReadBytes(kept), "TITLE kept\r\n");
}

// Names the field file cannot hold as they are, and what a Gama network in
// other axes and counterclockwise angles becomes.
TEST(FieldImport, NamesAxesAndAngleSenses) {
  // axes-xy="en" puts x east and y north, so coordinates pass through unchanged. "right-handed"
  // makes the angles counterclockwise.
  const std::string head = "<gama-local><network axes-xy=\"en\" angles=\"right-handed\"><points-observations>\n";
  const std::string body =
      "<point id=\"P 1\" x=\"100\" y=\"200\" fix=\"xy\"/><point id=\"Q\" x=\"150\" y=\"210\" adj=\"xy\"/>\n"
      "<point id=\"R\" x=\"90\" y=\"260\" fix=\"xy\"/>\n"
      "<obs from=\"P 1\"><direction to=\"Q\" val=\"10\" stdev=\"10\"/><direction to=\"R\" val=\"90.5\" "
      "stdev=\"10\"/></obs>\n</points-observations></network></gama-local>";
  test::TempDir dir;
  const std::string source = dir.write("net.xml", head + body);
  std::vector<std::string> warnings;
  const std::string text = test::ReadBytes(Import(dir, ImportFormat::Gama, source, &warnings));
  // The space in "P 1" is written as an underscore, with a warning.
  EXPECT_NE(text.find("\r\nPOINT P_1 100 200 FIX=EN\r\n"), std::string::npos);  // en: x east, y north
  // A counterclockwise direction becomes 400 minus its value: 10 becomes 390 and 90.5 becomes
  // 309.5.
  EXPECT_NE(text.find("\r\nDIR Q 390 SD=1\r\n"), std::string::npos);            // counterclockwise
  EXPECT_NE(text.find("\r\nDIR R 309.5 SD=1\r\n"), std::string::npos);
  EXPECT_EQ(warnings, std::vector<std::string>{"The point name \"P 1\" is written P_1."});

  // Two names that differ only in letter case are one point of the field file.
  const std::string clash = dir.write("clash.xml", head + "<point id=\"a\" x=\"1\" y=\"1\" fix=\"xy\"/>\n"
                                                          "<point id=\"A\" x=\"2\" y=\"2\" fix=\"xy\"/>\n" + body);
  test::ScriptedHost host;
  // Names are compared without regard to case, so the clash fails the whole import instead of
  // merging the two points.
  EXPECT_FALSE(ImportFieldFile(ImportFormat::Gama, clash, dir.file("clash.fld"), host));
  EXPECT_EQ(host.messages, std::vector<std::string>{
                               "Line 3 of the Gama file: the points a and A would be one point in the field "
                               "file, which reads names without regard to letter case."});
}

}  // namespace
}  // namespace trv
