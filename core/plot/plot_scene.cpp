#include "core/plot/plot_scene.h"

#include <cmath>

namespace trv {

namespace {
constexpr double kLimit = 1e6;  // far outside any picture
}  // namespace

// Clamps computed pixel values so that later int arithmetic and drawing loops stay bounded.
int PixelRound(double value) {
  if (std::isnan(value)) return 0;
  // Clamping before the cast means no out-of-range double is converted. For example, 3e9 becomes
  // 1000000.
  if (value > kLimit) return static_cast<int>(kLimit);
  if (value < -kLimit) return static_cast<int>(-kLimit);
  // Under the default rounding mode, 2.5 rounds to 2 and 3.5 to 4.
  return static_cast<int>(std::nearbyint(value));
}

double PixelExtent(double value) {
  if (!(value > 0)) return 0;  // NaN included
  return value < kLimit ? value : kLimit;
}

}  // namespace trv
