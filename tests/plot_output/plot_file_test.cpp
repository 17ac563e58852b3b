// Plot scenes drawn with Cairo: the PNG read back pixel by pixel, the SVG and
// PDF by the words they hold, and the file written whole or not at all.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/numeric/geometry.h"
#include "plot_output/plot_file.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A PNG decoded by Cairo's own reader.
class Picture {
 public:
  explicit Picture(std::string png)
      : png_(std::move(png)), surface_(Decode(), cairo_surface_destroy) {}
  bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  // Darkness 0 (white) to 255 (black), the mean of the three channels.
  int ink(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                               y * cairo_image_surface_get_stride(surface_.get());
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return 255 - static_cast<int>(((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3);
  }
  // The first row, from the top, with any ink at all.
  int topInk() const {
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (ink(x, y) > 0) return y;
    return -1;
  }

 private:
  cairo_surface_t* Decode() {
    return cairo_image_surface_create_from_png_stream(
        [](void* self, unsigned char* data, unsigned int length) {
          auto* p = static_cast<Picture*>(self);
          if (p->read_ + length > p->png_.size()) return CAIRO_STATUS_READ_ERROR;
          std::copy_n(p->png_.data() + p->read_, length, data);
          p->read_ += length;
          return CAIRO_STATUS_SUCCESS;
        },
        this);
  }
  std::string png_;
  size_t read_ = 0;
  Surface surface_;
};

PlotScene Blank(int width, int height) {
  PlotScene scene;
  scene.width = width;
  scene.height = height;
  return scene;
}

Picture RenderPng(const PlotScene& scene) {
  const auto png = RenderPlot(scene, PlotFormat::Png);
  return Picture(png.value_or(""));
}

TEST(PlotPng, TwicePixelsLinesThroughPixelCentresAndSmoothDiagonals) {
  PlotScene scene = Blank(40, 30);
  scene.lines.push_back({5, 10, 35, 10, plot_colors::kBlack, LineStyle::Solid});
  scene.lines.push_back({5, 15, 35, 28, plot_colors::kBlack, LineStyle::Solid});
  const Picture picture = RenderPng(scene);
  ASSERT_TRUE(picture.ok());
  EXPECT_EQ(picture.width(), 80);
  EXPECT_EQ(picture.height(), 60);
  // Scene row 10 is PNG rows 20 and 21: a 2-pixel line, fully black, white around.
  EXPECT_EQ(picture.ink(40, 20), 255);
  EXPECT_EQ(picture.ink(40, 21), 255);
  EXPECT_EQ(picture.ink(40, 19), 0);
  EXPECT_EQ(picture.ink(40, 22), 0);
  // The diagonal is anti-aliased: many pixels part-way between white and black.
  int grey = 0;
  for (int y = 30; y < 58; ++y)
    for (int x = 10; x < 72; ++x)
      if (picture.ink(x, y) > 20 && picture.ink(x, y) < 235) ++grey;
  EXPECT_GT(grey, 40);
}

TEST(PlotPng, EllipseFirstSemiAxisPointsAlongItsAzimuth) {
  // 40 pixels due east (azimuth 90 degrees) and 10 across, so 10 north.
  PlotScene scene = Blank(100, 100);
  scene.ellipses.push_back({50, 50, 40, 10, kPi / 2, plot_colors::kBlack});
  const Picture picture = RenderPng(scene);
  ASSERT_TRUE(picture.ok());
  const auto at = [&](int x, int y) { return picture.ink(2 * x + 1, 2 * y + 1); };  // pixel centre
  EXPECT_GT(at(90, 50), 200);  // east tip
  EXPECT_GT(at(10, 50), 200);  // west tip
  EXPECT_GT(at(50, 40), 200);  // north tip of the short axis
  EXPECT_EQ(at(50, 10), 0);    // nothing 40 pixels north
  EXPECT_EQ(at(50, 50), 0);    // an outline, not filled
  // A flat ellipse is a segment; one of no size draws nothing and breaks nothing.
  scene.ellipses = {{50, 50, 30, 0, 0, plot_colors::kBlack}, {10, 10, 0, 0, 0, plot_colors::kBlack}};
  const Picture flat = RenderPng(scene);
  ASSERT_TRUE(flat.ok());
  EXPECT_GT(flat.ink(101, 2 * 25 + 1), 200);
  EXPECT_EQ(flat.ink(2 * 55 + 1, 101), 0);
}

TEST(PlotPng, WindowsTextDrawsItsAccentsNotBoxes) {
  // "É" reaches higher than "E" by its accent; an unknown character would show
  // as a box no taller than the capital.
  PlotScene plain = Blank(40, 30), accented = Blank(40, 30);
  plain.texts.push_back({10, 10, "E", plot_colors::kBlack});
  accented.texts.push_back({10, 10, "\xC9", plot_colors::kBlack});
  const Picture e = RenderPng(plain), eAcute = RenderPng(accented);
  ASSERT_TRUE(e.ok());
  ASSERT_TRUE(eAcute.ok());
  EXPECT_GT(e.topInk(), 20);  // below the text's top at scene row 10
  EXPECT_LE(eAcute.topInk(), e.topInk() - 3);
  // Every byte of the code page draws without upsetting Cairo (it takes UTF-8 only).
  PlotScene every = Blank(300, 30);
  std::string bytes;
  for (int c = 32; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  every.texts.push_back({0, 0, bytes, plot_colors::kBlack});
  for (PlotFormat format : {PlotFormat::Png, PlotFormat::Svg, PlotFormat::Pdf})
    EXPECT_TRUE(RenderPlot(every, format)) << static_cast<int>(format);
}

TEST(PlotSvg, LabelsAreFindableWordsOnTheirBaselines) {
  PlotScene scene = Blank(450, 450);
  scene.texts.push_back({10, 20, "M\xFChle & Sons <1>", plot_colors::kBlack});
  const std::string svg = RenderPlot(scene, PlotFormat::Svg).value_or("");
  EXPECT_EQ(svg.find("<?xml"), 0u);
  const size_t root = svg.find("<svg");
  ASSERT_NE(root, std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 450 450\""), std::string::npos);
  // Liberation Sans ascends 1854 of 2048 font units: 9.958 pixels at size 11,
  // below the text's top at the pixel centre 20.5.
  const size_t text = svg.find(
      "<text x=\"10.50\" y=\"30.46\">M\xC3\xBChle &amp; Sons &lt;1&gt;</text>");
  ASSERT_NE(text, std::string::npos);
  EXPECT_LT(root, text);
  EXPECT_LT(text, svg.rfind("</svg>"));
  EXPECT_NE(svg.find("<g fill=\"none\" font-family=\"Liberation Sans\" font-size=\"11.00\""),
            std::string::npos);
}

TEST(PlotPdf, OnePageWithTheLiberationFontEmbedded) {
  PlotScene scene = Blank(567, 475);
  scene.texts.push_back({200, 435, "Traverse - Trivanta", plot_colors::kBlue});
  const std::string pdf = RenderPlot(scene, PlotFormat::Pdf).value_or("");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 567 475 ]"), std::string::npos);
  EXPECT_NE(pdf.find("LiberationSans"), std::string::npos);
}

TEST(PlotFile, WrittenWholeOrNotAtAll) {
  test::TempDir dir;
  const PlotScene scene = Blank(20, 20);
  test::ScriptedHost host;  // each picture put in place as it is written
  RunOutputs& run = host.outputs();
  ASSERT_TRUE(run.declare(RunFiles()
                              .addOutput(OutputRole::Plot, dir.file("plot.svg"))
                              .addOutput(OutputRole::Plot, dir.file("missing/plot.png"))
                              .addOutput(OutputRole::Plot, dir.file("taken.png"))));
  ASSERT_TRUE(WritePlotFile(run, scene, dir.file("plot.svg"), PlotFormat::Svg));
  const std::string svg = test::ReadBytes(dir.file("plot.svg"));
  EXPECT_EQ(svg.find("<?xml"), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");  // the whole document
  EXPECT_FALSE(WritePlotFile(run, scene, dir.file("missing/plot.png"), PlotFormat::Png));
  // A folder in the way: nothing written, nothing left beside it.
  std::filesystem::create_directories(dir.file("taken.png/inside"));
  EXPECT_FALSE(WritePlotFile(run, scene, dir.file("taken.png"), PlotFormat::Png));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"plot.svg", "taken.png"}));
}

}  // namespace
}  // namespace trv
