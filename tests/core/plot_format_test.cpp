/*
 * Checks that PlotFormatOf chooses a format from the extension of a path's last component in any
 * letter case, and gives none otherwise.
 */
#include <gtest/gtest.h>

#include "core/plot/plot_format.h"

namespace trv {
namespace {

TEST(PlotFormat, ChosenByTheExtensionInAnyCase) {
  const struct {
    const char* path;
    std::optional<PlotFormat> format;
  } cases[] = {
      {"net.png", PlotFormat::Png},          {"/tmp/NET.PNG", PlotFormat::Png},
      {"plot.Svg", PlotFormat::Svg},         {"a.b/plot.pdf", PlotFormat::Pdf},
      {"plot.PdF", PlotFormat::Pdf},         {"plot.svg.bmp", std::nullopt},
      {"plot.bmp", std::nullopt},            {"plot", std::nullopt},
      {"folder.png/plot", std::nullopt},     {"", std::nullopt},
      {"plot.pngx", std::nullopt},           {".png", PlotFormat::Png},
  };
  // Only the final suffix counts: "folder.png/plot" and "plot.pngx" give none, while ".png" alone
  // gives Png.
  for (const auto& c : cases) EXPECT_EQ(PlotFormatOf(c.path), c.format) << c.path;
}

}  // namespace
}  // namespace trv
