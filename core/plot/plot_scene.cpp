#include "core/plot/plot_scene.h"

#include <cmath>

namespace trv {

int PixelRound(double value) {
  constexpr double kLimit = 1e6;  // far outside any picture
  if (std::isnan(value)) return 0;
  if (value > kLimit) return static_cast<int>(kLimit);
  if (value < -kLimit) return static_cast<int>(-kLimit);
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace trv
