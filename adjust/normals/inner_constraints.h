#pragma once
// The S-transformation of a free network's solution to the datum of inner
// constraints over a chosen set of points.
//
// A free network is solved in a minimal datum (the fewest coordinates held
// that remove the datum defect: translations, and the rotation and scale the
// observations leave open). Every least squares solution then differs from
// it by G t, G the columns of the datum defect; the inner-constraint solution
// is the one with G' W x = 0, W selecting the coordinates of the datum
// points: x_i = S x_m with S = I - G (G' W G)^-1 G' W, and its cofactors
// Q_i = S Q_m S'. With every point in the datum this is the minimum-norm
// (pseudo-inverse) solution. Only the parameters a report needs are formed:
// Q_i(a, b) = Q_m(a, b) - g_a M_b' - M_a g_b' + g_a (H M) g_b', with
// H = (G' W G)^-1 G' W and M = Q_m H' (one solution of the normal equations
// per datum defect), so nothing of the size parameters^2 is held.

#include <array>
#include <optional>
#include <vector>

#include "adjust/normals/normal_system.h"
#include "core/numeric/numeric_status.h"

namespace trv {

// Plane: two translations, rotation, scale; 3D: three translations as well.
inline constexpr int kMaxDatumDefects = 5;
using DatumRow = std::array<double, kMaxDatumDefects>;

struct DatumParameter {
  int unknown = 0;  // in the minimal datum's normal equations; 0 when held
  DatumRow g{};     // its row of G
  bool inDatum = false;
};

class InnerConstraints {
 public:
  // Not regular when G' W G is singular (too few datum points).
  InnerConstraints(std::vector<DatumParameter> parameters, int defects);
  bool regular() const { return regular_; }

  // Corrections per parameter (0 where held) in the minimal datum -> inner datum.
  std::vector<double> transform(const std::vector<double>& minimal) const;

  // Forms M with the factor of the minimal datum's normal equations (after
  // their Ok solve); the status of the first solution that fails, else Ok.
  NumericStatus prepareCofactors(const NormalSystem& normals);

  // Q_i(a, b) of two parameters from Q_m(a, b) (0 when either is held).
  double cofactor(int a, int b, double minimalCofactor) const;

 private:
  std::vector<DatumParameter> parameters_;
  int defects_;
  bool regular_ = false;
  std::vector<DatumRow> h_;  // column a of H, per parameter
  std::vector<DatumRow> m_;  // row a of M
  std::array<DatumRow, kMaxDatumDefects> hm_{};
};

// Q of two parameters in the datum of a solution: the minimal datum's, from
// its inverted normal equations (0 when either is held: unknown 0), carried to
// the inner constraints when there are some.
double DatumCofactor(const NormalSystem& normals, const std::optional<InnerConstraints>& inner,
                     int a, int unknownA, int b, int unknownB);

}  // namespace trv
