// The point exchange files: PNEZD lines as RFC 4180 quotes them, the numbers'
// shortest round-trip text, the reader's messages for malformed lines, and the
// LandXML document (read with pugixml's parser, escaping included).

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <random>

#include "exchange/landxml.h"
#include "exchange/pnezd.h"
#include "exchange/point_file.h"
#include "exchange/save_points.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// PointFileNumber writes fixed notation with no exponent or digit grouping. It uses the fewest
// digits that read back to the same double. So 0.1 + 0.2 needs all seventeen significant digits,
// 1e21 is written out in full, and negative zero prints as 0.
TEST(PointFileNumber, IsShortestFixedAndRoundTrips) {
  struct Case {
    const char* label;
    double value;
    const char* text;
  } cases[] = {
      {"three decimals", 20756.318, "20756.318"},
      {"trailing zero dropped", 21320.770, "21320.77"},
      {"whole number", 20000.0, "20000"},
      {"negative", -1234.5, "-1234.5"},
      {"negative zero", -0.0, "0"},
      {"binary fraction shown in full", 0.1 + 0.2, "0.30000000000000004"},
      {"small, no exponent", 1e-7, "0.0000001"},
      {"large, no exponent or grouping", 1e21, "1000000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PointFileNumber(c.value), c.text);
  }
  // The fixed seed makes the thousand coordinates the same on every run. Each text must parse back
  // with strtod to exactly the same double.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-1e7, 1e7);
  for (int i = 0; i < 1000; ++i) {
    const double v = coordinate(random);
    EXPECT_EQ(std::strtod(PointFileNumber(v).c_str(), nullptr), v);
  }
}

// A field is quoted only when it holds a comma, a quote, or a blank at either end, and any inner
// quotes are doubled. & and < need no quoting in CSV. A missing elevation is an empty field, and
// each line ends in CRLF. A Windows-1252 byte in a name or description is written as its two UTF-8
// bytes.
TEST(Pnezd, QuotesOnlyWhatCsvRequires) {
  struct Case {
    const char* label;
    ExchangePoint point;
    const char* line;
  } cases[] = {
      {"no elevation", {"A1", 100.5, 200.25, std::nullopt, "iron pin"}, "A1,100.5,200.25,,iron pin\r\n"},
      {"elevation", {"B", 1, 2, 3.5, ""}, "B,1,2,3.5,\r\n"},
      {"comma in description", {"C", 1, 2, std::nullopt, "deck, east"}, "C,1,2,,\"deck, east\"\r\n"},
      {"quote in name", {"R&D<\"X", 1, 2, std::nullopt, ""}, "\"R&D<\"\"X\",1,2,,\r\n"},
      {"blank at an end", {" P", 1, 2, std::nullopt, "x "}, "\" P\",1,2,,\"x \"\r\n"},
      {"Windows-1252 as UTF-8", {"M\xB0", 1, 2, std::nullopt, "\xB1"}, "M\xC2\xB0,1,2,,\xC2\xB1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PnezdText({c.point}), c.line);
  }
}

TEST(Pnezd, ReadsBackWhatItWrites) {
  const std::vector<ExchangePoint> points = {
      {"R&D<\"X", 20756.318, 12483.561, std::nullopt, "deck, \"east\" end"},
      {"P2", 0.30000000000000004, -1e-7, 101.25, ""},
  };
  std::vector<std::string> lines;
  const std::string text = PnezdText(points);
  // The text is split on CRLF. The empty remainder after the last CRLF yields no line.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  // The file name given here is what the problem messages begin with.
  const PnezdParse parse = ParsePnezd(lines, "p.csv");
  ASSERT_TRUE(parse.ok()) << parse.problem;
  ASSERT_EQ(parse.points.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parse.points[i].name, points[i].name);
    // Coordinates must come back bit for bit, which the shortest round-trip text allows.
    EXPECT_EQ(parse.points[i].northing, points[i].northing);
    EXPECT_EQ(parse.points[i].easting, points[i].easting);
    // Elevations compare as optionals, so a missing elevation must read back as missing, not as
    // zero.
    EXPECT_EQ(parse.points[i].elevation, points[i].elevation);
    EXPECT_EQ(parse.points[i].description, points[i].description);
  }
}

// An empty problem means the lines parsed. A heading is skipped only when it is the first line,
// and blank lines are skipped. Blanks around fields do not stop a line from parsing. Unquoted
// "A,1,2,1,000" is five fields, elevation 1 and description 000. The quoted "1,000" is one
// elevation, and it is not a number.
TEST(Pnezd, ReaderSaysWhichLineIsWrongAndWhy) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    std::string problem;
  } cases[] = {
      {"heading and blank lines skipped", {"P,N,E,Z,D", "", " A , 1 , 2 ", "B,3,4,5"}, ""},
      {"heading only on the first line", {"A,1,2", "P,Northing,Easting"},
       "f.csv, line 2: the northing \"Northing\" is not a number."},
      {"too few fields", {"A,1"}, "f.csv, line 1: 2 fields; a point needs at least its name, northing and easting."},
      {"too many fields", {"A,1,2,3,a,b"},
       "f.csv, line 1: 6 fields; a point has at most 5 (name, northing, easting, elevation, "
       "description): quote a description that holds commas."},
      {"no name", {"A,1,2", ",1,2"}, "f.csv, line 2: the point has no name."},
      {"bad northing", {"A,1.2.3,2"}, "f.csv, line 1: the northing \"1.2.3\" is not a number."},
      {"unquoted grouping: elevation and description", {"A,1,2,1,000"}, ""},
      {"grouped elevation", {"A,1,2,\"1,000\""}, "f.csv, line 1: the elevation \"1,000\" is not a number."},
      {"open quote", {"\"A,1,2"}, "f.csv, line 1: a quoted field has no closing quote."},
      {"text after a quote", {"\"A\"x,1,2"}, "f.csv, line 1: text follows the closing quote of a field."},
      {"no points", {"", "P,N,E"}, "f.csv holds no points."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ParsePnezd(c.lines, "f.csv").problem, c.problem);
  }
}

// The date and time are passed in, so the document is the same on every run. pugixml unescapes
// attributes, so getting back the raw name shows that the &, < and quote were escaped.
TEST(LandXml, CarriesEveryPointWithItsNameEscaped) {
  const std::string text =
      LandXmlText({{"R&D<\"X", 20756.318, 12483.561, std::nullopt, "a & b"},
                   {"M\xB0", 1.5, 2, 3.25, ""}},
                  LengthUnit::USSurveyFoot, "2026-01-02", "03:04:05");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str())) << text;
  const pugi::xml_node root = doc.child("LandXML");
  EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.landxml.org/schema/LandXML-1.2");
  EXPECT_STREQ(root.attribute("version").value(), "1.2");
  EXPECT_STREQ(root.attribute("date").value(), "2026-01-02");
  EXPECT_STREQ(root.attribute("time").value(), "03:04:05");
  EXPECT_STREQ(root.child("Units").child("Imperial").attribute("linearUnit").value(), "USSurveyFoot");
  const pugi::xml_node first = root.child("CgPoints").child("CgPoint");
  EXPECT_STREQ(first.attribute("name").value(), "R&D<\"X");
  EXPECT_STREQ(first.attribute("desc").value(), "a & b");
  // A point's text is its northing then its easting, with the elevation third only when there is
  // one, all in the shortest number text.
  EXPECT_STREQ(first.text().get(), "20756.318 12483.561");
  const pugi::xml_node second = first.next_sibling("CgPoint");
  EXPECT_STREQ(second.attribute("name").value(), "M\xC2\xB0");
  // An empty description leaves the desc attribute out altogether.
  EXPECT_TRUE(second.attribute("desc").empty());
  EXPECT_STREQ(second.text().get(), "1.5 2 3.25");
}

TEST(PointFile, FormatByExtensionAndReadingMessages) {
  // The extension decides the format, in any letter case. A name that is only "csv", with no dot,
  // has no format.
  EXPECT_EQ(PointFileFormatOf("a/b.csv"), PointFileFormat::Pnezd);
  EXPECT_EQ(PointFileFormatOf("B.CSV"), PointFileFormat::Pnezd);
  EXPECT_EQ(PointFileFormatOf("b.Xml"), PointFileFormat::LandXml);
  EXPECT_EQ(PointFileFormatOf("b.txt"), std::nullopt);
  EXPECT_EQ(PointFileFormatOf("csv"), std::nullopt);

  test::TempDir dir;
  // Written in place of an older file, read back as UTF-8.
  const std::string path = dir.write("p.csv", "old");
  test::ScriptedHost host;  // each file put in place as it is written
  RunOutputs& run = host.outputs();
  // All three paths are declared as point exports first, including the two whose writes must fail.
  // Each failure therefore comes from the path itself.
  ASSERT_TRUE(run.declare(RunFiles()
                              .addOutput(OutputRole::PointExport, path)
                              .addOutput(OutputRole::PointExport, dir.file("no/such/p.csv"))
                              .addOutput(OutputRole::PointExport, dir.file("p.txt"))));
  ASSERT_TRUE(WritePointFile(run, path, {{"M\xB0", 1, 2, std::nullopt, ""}}));
  // The old contents are replaced. The 0xB0 byte goes out as two UTF-8 bytes and comes back as
  // one.
  EXPECT_EQ(test::ReadBytes(path), "M\xC2\xB0,1,2,,\r\n");
  const auto points = ReadPnezdFile(host, path);
  ASSERT_TRUE(points);
  EXPECT_EQ((*points)[0].name, "M\xB0");
  // A missing directory makes the write fail, and so does a .txt extension, which names no point
  // format.
  EXPECT_FALSE(WritePointFile(run, dir.file("no/such/p.csv"), {}));
  EXPECT_FALSE(WritePointFile(run, dir.file("p.txt"), {}));

  // A parse problem returns nothing. It reaches the user as the host's last message, which names
  // the file without its directory and gives the line.
  EXPECT_FALSE(ReadPnezdFile(host, dir.write("bad.csv", "A,1,2\r\nB,,2\r\n")));
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back(), "bad.csv, line 2: the northing \"\" is not a number.");
}

// The declining host has no answers, and its log holds only the question. With Yes, the names are
// tried in turn. p.txt is refused for its kind and the data file for its name. p.xml is then
// written as LandXML, and the data file's bytes stay untouched. The dialog first suggests the data
// file's own name.
TEST(SavePoints, AsksThenRefusesBadNamesUntilAGoodOne) {
  test::TempDir dir;
  // A data file named like a point file: the dialog's first suggestion.
  const std::string data = dir.write("net.csv", "data");
  RunFiles run = DataWithReport(data);
  const std::vector<ExchangePoint> points = {{"A", 1, 2, std::nullopt, ""}};

  test::ScriptedHost declined;
  OfferPointsSave(declined, run, points, 17);
  EXPECT_EQ(declined.log, std::vector<std::string>{std::string("ask: ") + kSavePointsQuestion});

  test::ScriptedHost host;
  host.answers = {Answer::Yes};
  host.fileNames = {dir.file("p.txt"), data, dir.file("p.xml")};
  OfferPointsSave(host, run, points, 17);
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{kPointFileKindMessage,
                                      "Writing " + data +
                                          " would replace the data file. Please give the data "
                                          "file another extension."}));
  ASSERT_EQ(host.fileRequests.size(), 3u);
  EXPECT_EQ(host.fileRequests[0].title, kSavePointsTitle);
  EXPECT_EQ(host.fileRequests[0].defaultName, dir.file("net.csv"));
  EXPECT_EQ(test::ReadBytes(data), "data");
  EXPECT_NE(test::ReadBytes(dir.file("p.xml")).find("<CgPoint name=\"A\">1 2</CgPoint>"),
            std::string::npos);

  test::ScriptedHost none;
  // With no points, nothing is asked and nothing is logged.
  OfferPointsSave(none, run, {}, 17);
  EXPECT_TRUE(none.log.empty());
}

}  // namespace
}  // namespace trv
