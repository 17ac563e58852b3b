/*
 * Tests drawing a PlotScene into a RasterImage and writing that image as PNG. CountPixels tallies
 * exact colour matches. The PNG test reads the file at fixed offsets: the 8-byte signature, IHDR
 * with width at 16 and height at 20, then an IDAT chunk expected right after IHDR, with its length
 * at 33, its type at 37 and its data from 41. It inflates that data with zlib and checks pixels on
 * the unfiltered rows.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/plot/png_writer.h"
#include "core/plot/raster_image.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

std::uint32_t BigEndian(const std::string& bytes, size_t at) {
  std::uint32_t v = 0;
  // The cast to unsigned char keeps bytes of 0x80 and above from sign-extending into the higher
  // bits.
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

int CountPixels(const RasterImage& image, PlotColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == color) ++count;
  return count;
}

TEST(RasterImage, DrawsLinesDashesAndText) {
  PlotScene scene;
  scene.width = 40;
  scene.height = 20;
  // Both ends are drawn, so x from 0 to 29 gives 30 pixels.
  scene.lines.push_back({0, 0, 29, 0, plot_colors::kBlue, LineStyle::Solid});
  scene.lines.push_back({0, 2, 29, 2, plot_colors::kGray, LineStyle::Dashed});
  scene.lines.push_back({-100, 5, 1000, 5, plot_colors::kMaroon, LineStyle::Solid});  // clipped
  scene.texts.push_back({0, 8, "1", plot_colors::kBlack});
  const RasterImage image = RasterizeScene(scene);
  EXPECT_EQ(CountPixels(image, plot_colors::kBlue), 30);
  // Five cycles of 4 drawn and 2 skipped cover 30 pixels, giving 5 * 4 = 20.
  EXPECT_EQ(CountPixels(image, plot_colors::kGray), 20);  // 4 on, 2 off over 30 pixels
  // The line is clipped to the 40-pixel-wide image, leaving 40 pixels.
  EXPECT_EQ(CountPixels(image, plot_colors::kMaroon), 40);
  EXPECT_EQ(CountPixels(image, plot_colors::kBlack), 10);  // the dots of the digit one
}

TEST(RasterImage, PngHoldsThePictureRowByRow) {
  // A picture of the traverse plot's size with a blue bar along row 10.
  PlotScene scene;
  scene.width = 567;
  scene.height = 475;
  scene.lines.push_back({10, 10, 400, 10, plot_colors::kBlue, LineStyle::Solid});
  test::TempDir dir;
  const std::string path = dir.file("plot.png");
  ASSERT_TRUE(WritePng(RasterizeScene(scene), path));
  const std::string png = test::ReadBytes(path);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(png, 16), 567u);
  EXPECT_EQ(BigEndian(png, 20), 475u);
  ASSERT_EQ(png.substr(37, 4), "IDAT");
  const std::uint32_t length = BigEndian(png, 33);
  // Each row holds one filter byte followed by 567 RGB triples: 1 + 1701 = 1702 bytes, times 475
  // rows.
  std::vector<unsigned char> rows(475 * (567 * 3 + 1));
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(png.data() + 41), length),
            Z_OK);
  // A full-size result shows that this one IDAT chunk holds every row.
  EXPECT_EQ(size, rows.size());
  // Blue from x = 10 to x = 400 on row 10.
  const auto at = [&rows](int x, int y) { return rows.data() + y * (567 * 3 + 1) + 1 + x * 3; };
  EXPECT_EQ(at(10, 10)[2], 255);
  // A red channel of 0 at x = 400 shows that the end pixel is blue.
  EXPECT_EQ(at(400, 10)[0], 0);
  EXPECT_EQ(at(401, 10)[0], 255);  // white beyond its end
  // Writing fails when the target's folder does not exist.
  EXPECT_FALSE(WritePng(RasterizeScene(scene), dir.file("missing/plot.png")));
}

}  // namespace
}  // namespace trv
