#include <gtest/gtest.h>

#include <algorithm>

#include "traverse/plot/station_plot.h"

namespace trv {
namespace {

std::vector<std::string> Texts(const PlotScene& scene) {
  std::vector<std::string> texts;
  for (const auto& t : scene.texts) texts.push_back(t.text);
  return texts;
}

const PlotText* FindText(const PlotScene& scene, const std::string& text) {
  for (const auto& t : scene.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(TraversePlot, PolygonOfFourCoursesDrawsFiveStationsNumberedOneToFour) {
  // A 100-unit square: 400 pixels over 100 units, s = 4, label offset round(0.64) = 1.
  const auto scene = TraversePlot({0, 100, 100, 0, 0}, {0, 0, 100, 100, 0}, true);
  EXPECT_EQ(scene.width, 567);
  EXPECT_EQ(scene.height, 475);
  EXPECT_EQ(Texts(scene), (std::vector<std::string>{"1", "2", "3", "4", "100 units",
                                                    "Traverse - Trivanta"}));
  ASSERT_EQ(scene.lines.size(), 5u);  // four courses and the scale bar
  // Station 1 at (25, 475 - 50), station 3 at (425, 25); the last course returns to 1.
  EXPECT_EQ(scene.texts[0].x, 26);
  EXPECT_EQ(scene.texts[0].y, 425);
  EXPECT_EQ(scene.lines[1].x2, 425);
  EXPECT_EQ(scene.lines[1].y2, 25);
  EXPECT_EQ(scene.lines[3].x2, 25);
  EXPECT_EQ(scene.lines[3].y2, 425);
  // The bar is 100 units long: 400 pixels from x = 10 to x = round(100 s).
  const PlotLine& bar = scene.lines[4];
  EXPECT_EQ(bar.x1, 10);
  EXPECT_EQ(bar.y1, 10);
  EXPECT_EQ(bar.x2, 400);
  EXPECT_EQ(bar.y2, 10);
  EXPECT_EQ(FindText(scene, "100 units")->x, 415);
  EXPECT_EQ(FindText(scene, "Traverse - Trivanta")->y, 435);
}

TEST(TraversePlot, LinkTraverseNumbersItsLastStation) {
  const auto scene = TraversePlot({0, 50, 80}, {0, 10, 0}, false);
  EXPECT_EQ(Texts(scene)[2], "3");
  EXPECT_EQ(scene.lines.size(), 3u);
}

TEST(TraversePlot, StationsOnOneNorthSouthLineAreScaledByTheirNorthRange) {
  const auto scene = TraversePlot({500, 500, 500}, {0, 120, 200}, false);
  // s = 400 / 200 = 2: every station at x = 25, the top one at y = 475 - 450.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(scene.lines[i].x1, 25);
    EXPECT_EQ(scene.lines[i].x2, 25);
  }
  EXPECT_EQ(scene.lines[1].y2, 25);
  EXPECT_EQ(scene.lines[2].x2, 200);  // the bar: 100 units at 2 pixels each
}

TEST(TraversePlot, CoincidentStationsAreDrawnAtOnePixelPerUnit) {
  struct Case {
    std::vector<double> x, y;
    int barEnd, labelX;
  } cases[] = {
      {{7, 7}, {9, 9}, 100, 25},  // no range at all: s = 1, offset round(0.16) = 0
      {{7}, {9}, 100, 25},        // a single station
      // A vanishing range: bar and labels run off the picture, held at a
      // million pixels rather than overflowing.
      {{0, 1e-12}, {0, 0}, 1000000, 1000025},
  };
  for (const auto& c : cases) {
    const auto scene = TraversePlot(c.x, c.y, false);
    EXPECT_EQ(scene.lines.back().x2, c.barEnd);
    EXPECT_EQ(scene.texts[0].x, c.labelX);
    EXPECT_EQ(scene.texts[0].y, 425);
  }
}

TEST(RadialPlot, MarksEachPointWithItsNameAndNoLines) {
  const auto scene = RadialPlot({{1000, 1000, "SETUP"}, {1100, 1050, "P1"}, {950, 1200, "P2"}});
  EXPECT_EQ(Texts(scene), (std::vector<std::string>{"*SETUP", "*P1", "*P2", "100 units",
                                                    "Radial Survey - Trivanta"}));
  EXPECT_EQ(scene.lines.size(), 1u);  // the scale bar only
  // Range 200 (north): s = 2, offset round(0.32) = 0; P2 at x = 25 + 0, y = 475 - 450.
  EXPECT_EQ(scene.texts[2].x, 25);
  EXPECT_EQ(scene.texts[2].y, 25);
}

TEST(RadialPlot, BeyondTwoHundredPointsTheLastReadTakesTheLastPlace) {
  std::vector<PlotStation> stations;
  for (int i = 0; i <= 250; ++i) stations.push_back({double(i), double(i % 7), "P" + std::to_string(i)});
  const auto texts = Texts(RadialPlot(stations));
  ASSERT_EQ(texts.size(), 202u);  // 200 points, the bar's caption and the title
  EXPECT_EQ(texts[0], "*P0");
  EXPECT_EQ(texts[198], "*P198");
  EXPECT_EQ(texts[199], "*P250");
}

}  // namespace
}  // namespace trv
