// The files of a digitizing session: the listing's heading and lines laid out
// column by column (written here by hand), the points file read back by the
// number reader, the overwrite question (Yes starts anew, No appends without
// a heading) and the refusal of a points file that is its own listing.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/text/number_grammar.h"
#include "photo/digitize/digitize_files.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

RepeatedPoint Clicks(std::initializer_list<std::pair<double, double>> clicks) {
  RepeatedPoint p;
  for (const auto& [x, y] : clicks) p.add(x, y);
  return p;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

TEST(DigitizeFiles, ListingIsLaidOutInItsColumns) {
  EXPECT_EQ(DigitizeListingHeading("/p/left.bmp"),
            (std::vector<std::string>{
                "Points file - Photo /p/left.bmp",
                "-------------------------------",
                "        Id        x           y    sx    sy     Reps",
                "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}));
  // (100, 200) and (101, 202): means 100.5 and 201, sx = 1/sqrt 2, sy = 2/sqrt 2.
  const RepeatedPoint two = Clicks({{100, 200}, {101, 202}});
  EXPECT_EQ(DigitizedListingLine("F1", two),
            "        F1     100.500     201.000 0.707 1.414     2");
  // One click: no spread measured, so no sigma (blank, not 0.000).
  EXPECT_EQ(DigitizedListingLine("CORNER", Clicks({{1234.5, 0.25}})),
            "    CORNER    1234.500       0.250                 1");
  // Two identical clicks: a measured spread of 0.
  EXPECT_EQ(DigitizedListingLine("SAME", Clicks({{5, 6}, {5, 6}})),
            "      SAME       5.000       6.000 0.000 0.000     2");
}

TEST(DigitizeFiles, PointsLineReadsBackEveryDigit) {
  const RepeatedPoint three = Clicks({{10, 1.0 / 3}, {11, 1.0 / 3}, {13, 1.0 / 3}});
  const std::vector<std::string> words = Words(DigitizedPointsLine("P7", three));
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0], "P7");
  EXPECT_EQ(detail::ParseReal(words[1]), three.x.mean());  // every digit
  EXPECT_NEAR(three.x.mean(), 34.0 / 3, 1e-14);
  EXPECT_EQ(detail::ParseReal(words[2]), 1.0 / 3);
  EXPECT_NEAR(*detail::ParseReal(words[3]), std::sqrt(7.0 / 3), 1e-15);  // 10, 11, 13
  EXPECT_EQ(detail::ParseReal(words[4]), 0.0);
  EXPECT_EQ(words[5], "3");
  // A single click carries no sigma: the line ends after the means.
  const std::vector<std::string> once = Words(DigitizedPointsLine("Q", Clicks({{2.5, 7.25}})));
  ASSERT_EQ(once.size(), 3u);
  EXPECT_EQ(detail::ParseReal(once[1]), 2.5);
  EXPECT_EQ(detail::ParseReal(once[2]), 7.25);
}

TEST(DigitizeFiles, OverwriteQuestionStartsAnewOrAppends) {
  test::TempDir dir;
  const DigitizeFiles files = DigitizeFilesFor(dir.file("left.bmp"), dir.file("left.pts"));
  EXPECT_EQ(files.listing, dir.file("left.out"));
  const std::string heading = "Points file - Photo " + dir.file("left.bmp") + "\r\n" +
                              std::string(20 + dir.file("left.bmp").size(), '-') + "\r\n" +
                              "        Id        x           y    sx    sy     Reps\r\n" +
                              std::string(52, '~') + "\r\n";
  const std::string first = "         A      10.000      20.000                 1\r\n";
  const std::string second = "         B      30.000      40.000                 1\r\n";

  test::ScriptedHost host;  // a new points file: no question
  ASSERT_TRUE(StartDigitizeFiles(host, files));
  ASSERT_TRUE(SaveDigitizedPoint(host, files, "A", Clicks({{10, 20}})));
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(test::ReadBytes(files.listing), heading + first);

  host.answers = {Answer::No};  // continue both files, no second heading
  ASSERT_TRUE(StartDigitizeFiles(host, files));
  ASSERT_TRUE(SaveDigitizedPoint(host, files, "B", Clicks({{30, 40}})));
  EXPECT_EQ(host.log, std::vector<std::string>{"ask: Do you wish to overwrite?"});
  EXPECT_EQ(test::ReadBytes(files.listing), heading + first + second);
  const std::string points = test::ReadBytes(files.points);
  EXPECT_EQ(Words(points.substr(0, points.find("\r\n"))).front(), "A");
  EXPECT_EQ(Words(points.substr(points.find("\r\n") + 2)).front(), "B");

  host.answers = {Answer::Yes};  // both files anew
  ASSERT_TRUE(StartDigitizeFiles(host, files));
  EXPECT_EQ(test::ReadBytes(files.listing), heading);
  EXPECT_EQ(test::ReadBytes(files.points), "");
  EXPECT_TRUE(host.messages.empty());
}

TEST(DigitizeFiles, PointsFileThatIsItsOwnListingOrThePhotoIsRefused) {
  test::TempDir dir;
  const std::string kept = dir.write("p.out", "kept\r\n");
  test::ScriptedHost host;
  EXPECT_FALSE(StartDigitizeFiles(host, DigitizeFilesFor(dir.file("p.bmp"), kept)));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Writing the report " + kept +
                                                    " would replace the points file of the "
                                                    "same run. Please give them different names."});
  EXPECT_EQ(test::ReadBytes(kept), "kept\r\n");

  const std::string photo = dir.write("p.bmp", "BM");
  test::ScriptedHost other;
  EXPECT_FALSE(StartDigitizeFiles(other, DigitizeFilesFor(photo, photo)));
  EXPECT_EQ(other.messages.size(), 1u);
  EXPECT_EQ(test::ReadBytes(photo), "BM");
  EXPECT_FALSE(test::ReadBytes(dir.file("p.out")).empty());  // untouched "kept"
}

}  // namespace
}  // namespace trv
