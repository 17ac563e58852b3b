#include "photo/conformal/conformal_fit_3d.h"

#include <Eigen/Dense>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/numeric/normals.h"
#include "core/numeric/plane_point.h"

namespace trv {

namespace {

constexpr std::size_t kUnknowns = kConformal3DUnknowns;

// The sums s M' applies to a measured point: X = scale * (m11 x + m21 y + m31 z) + Tx ...
struct Rotated {
  double x = 0, y = 0, z = 0;
};

Rotated Rotate(const RotationMatrix3& m, double x, double y, double z) {
  return {m[0][0] * x + m[1][0] * y + m[2][0] * z, m[0][1] * x + m[1][1] * y + m[2][1] * z,
          m[0][2] * x + m[1][2] * y + m[2][2] * z};
}

struct Rows {
  Conformal3DVector gx{}, gy{}, gz{};  // coefficient rows of the X, Y and Z equations
  double X = 0, Y = 0, Z = 0;          // transformed
};

Rows RowsAt(const Conformal3DParameters& p, double x, double y, double z) {
  const RotationMatrix3 m = RotationFromAngles(p.angles);
  const double sw = std::sin(p.angles.omega), cw = std::cos(p.angles.omega);
  const double sp = std::sin(p.angles.phi), cp = std::cos(p.angles.phi);
  const double sk = std::sin(p.angles.kappa), ck = std::cos(p.angles.kappa);
  const double s = p.scale;
  const Rotated r = Rotate(m, x, y, z);
  Rows rows;
  rows.gx = {0, s * (-sp * ck * x + sp * sk * y + cp * z), s * (m[1][0] * x - m[0][0] * y),
             1, 0, 0, r.x};
  rows.gy = {-s * r.z, s * (sw * cp * ck * x - sw * cp * sk * y + sw * sp * z),
             s * (m[1][1] * x - m[0][1] * y), 0, 1, 0, r.y};
  rows.gz = {s * r.y, s * (-cw * cp * ck * x + cw * cp * sk * y - cw * sp * z),
             s * (m[1][2] * x - m[0][2] * y), 0, 0, 1, r.z};
  rows.X = s * r.x + p.tx;
  rows.Y = s * r.y + p.ty;
  rows.Z = s * r.z + p.tz;
  return rows;
}

void Apply(Conformal3DParameters& p, const Conformal3DVector& d) {
  p.angles.omega += d[0];
  p.angles.phi += d[1];
  p.angles.kappa += d[2];
  p.tx += d[3];
  p.ty += d[4];
  p.tz += d[5];
  p.scale += d[6];
}

bool Finite(const Conformal3DParameters& p) {
  return std::isfinite(p.angles.omega) && std::isfinite(p.angles.phi) &&
         std::isfinite(p.angles.kappa) && std::isfinite(p.tx) && std::isfinite(p.ty) &&
         std::isfinite(p.tz) && std::isfinite(p.scale);
}

// Solves the normal equations of the given equations (weights 1/variance).
struct Solved {
  NumericStatus status = NumericStatus::Ok;
  Conformal3DVector corrections{};
};

Solved Solve(NormalEquations& normals, const std::vector<Conformal3DEquation>& equations,
             const std::vector<double>& weights) {
  normals.InitNormals(kUnknowns);
  normals.InitCoefficients(kUnknowns);
  for (std::size_t e = 0; e < equations.size(); ++e) {
    for (std::size_t i = 0; i < kUnknowns; ++i)
      normals.Coefficient(i + 1) = equations[e].coefficients[i];
    normals.AddObservation(kUnknowns, equations[e].misclosure, weights[e]);
  }
  Solved solved;
  solved.status = normals.CholeskySolve(kUnknowns);
  if (solved.status == NumericStatus::Ok)
    for (std::size_t i = 0; i < kUnknowns; ++i) solved.corrections[i] = normals.Vector(i + 1);
  return solved;
}

void AddEquations(const Conformal3DParameters& p, const Conformal3DPoint& point, bool withX,
                  bool withY, bool withZ, std::vector<Conformal3DEquation>& equations,
                  std::vector<double>& weights) {
  const Rows rows = RowsAt(p, point.x, point.y, point.z);
  if (withX) {
    equations.push_back({rows.gx, point.X - rows.X});
    weights.push_back(1 / point.varX);
  }
  if (withY) {
    equations.push_back({rows.gy, point.Y - rows.Y});
    weights.push_back(1 / point.varY);
  }
  if (withZ) {
    equations.push_back({rows.gz, point.Z - rows.Z});
    weights.push_back(1 / point.varZ);
  }
}

// The X and Y equations of every horizontal control point and the Z equation
// of every vertical one.
void ControlEquations(const Conformal3DParameters& p, std::span<const Conformal3DPoint> points,
                      std::vector<Conformal3DEquation>& equations, std::vector<double>& weights) {
  for (const auto& point : points)
    AddEquations(p, point, point.horizontal, point.horizontal, point.vertical, equations, weights);
}

// The closed-form similarity of the points with X, Y and Z control, when
// there are three of them off one line.
std::optional<Conformal3DParameters> ClosedForm(std::span<const Conformal3DPoint> points) {
  std::vector<const Conformal3DPoint*> full;
  for (const auto& p : points)
    if (p.horizontal && p.vertical) full.push_back(&p);
  if (full.size() < 3) return std::nullopt;
  const auto n = static_cast<Eigen::Index>(full.size());
  Eigen::MatrixXd src(n, 3), dst(n, 3);
  for (Eigen::Index i = 0; i < n; ++i) {
    const auto& p = *full[static_cast<std::size_t>(i)];
    src.row(i) << p.x, p.y, p.z;
    dst.row(i) << p.X, p.Y, p.Z;
  }
  const Eigen::RowVector3d srcMean = src.colwise().mean(), dstMean = dst.colwise().mean();
  src.rowwise() -= srcMean;
  dst.rowwise() -= dstMean;
  // Three points on one line leave a rank-one spread: no rotation about it.
  const Eigen::JacobiSVD<Eigen::MatrixXd> spread(src);
  const auto values = spread.singularValues();
  if (!(values(1) > 1e-9 * values(0))) return std::nullopt;
  const Eigen::Matrix3d cross = dst.transpose() * src;
  const Eigen::JacobiSVD<Eigen::Matrix3d> svd(cross, Eigen::ComputeFullU | Eigen::ComputeFullV);
  Eigen::Matrix3d d = Eigen::Matrix3d::Identity();
  if ((svd.matrixU() * svd.matrixV().transpose()).determinant() < 0) d(2, 2) = -1;
  const Eigen::Matrix3d r = svd.matrixU() * d * svd.matrixV().transpose();  // dst = s r src
  const double scale = std::sqrt(dst.squaredNorm() / src.squaredNorm());
  RotationMatrix3 m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = r(j, i);  // M = r'
  Conformal3DParameters p;
  p.angles = AnglesFromRotation(m);
  p.scale = scale;
  const Eigen::Vector3d t = dstMean.transpose() - scale * r * srcMean.transpose();
  p.tx = t(0);
  p.ty = t(1);
  p.tz = t(2);
  if (!Finite(p)) return std::nullopt;
  return p;
}

struct StartPoints {
  const Conformal3DPoint* a = nullptr;  // the first two horizontal points
  const Conformal3DPoint* b = nullptr;
  const Conformal3DPoint* v[3] = {};   // the first three vertical points
};

// With omega and phi given, and kappa given or taken from the directions of
// the horizontal pair (from the y axis toward x): the scale from the pair's
// horizontal lengths, the translations from the pair and the first vertical
// point.
Conformal3DParameters TwoPointStart(const StartPoints& s, double omega, double phi,
                                    std::optional<double> kappa) {
  const Conformal3DPoint& a = *s.a;
  const Conformal3DPoint& b = *s.b;
  Conformal3DParameters p;
  p.angles = {omega, phi,
              kappa ? *kappa
                    : AzimuthTo({a.x, a.y}, {b.x, b.y}) - AzimuthTo({a.X, a.Y}, {b.X, b.Y})};
  const Rows ra = RowsAt(p, a.x, a.y, a.z), rb = RowsAt(p, b.x, b.y, b.z);
  const double measured = std::hypot(rb.X - ra.X, rb.Y - ra.Y);  // at scale 1
  const double control = std::hypot(b.X - a.X, b.Y - a.Y);
  p.scale = measured > 0 && control > 0 ? control / measured : 1;
  const Rows sa = RowsAt(p, a.x, a.y, a.z), sb = RowsAt(p, b.x, b.y, b.z);
  const Rows sc = RowsAt(p, s.v[0]->x, s.v[0]->y, s.v[0]->z);
  p.tx = ((a.X - sa.X) + (b.X - sb.X)) / 2;
  p.ty = ((a.Y - sa.Y) + (b.Y - sb.Y)) / 2;
  p.tz = s.v[0]->Z - sc.Z;
  return p;
}

// Newton steps on the seven equations of the start points until no
// correction exceeds 1e-8; false when they fail or the pass limit is reached
// (p then holds the last finite values).
bool Refine(const StartPoints& s, Conformal3DParameters& p) {
  NormalEquations normals;
  for (int pass = 0; pass < kConformal3DMaxApproximationPasses; ++pass) {
    std::vector<Conformal3DEquation> equations;
    std::vector<double> weights;
    AddEquations(p, *s.a, true, true, false, equations, weights);
    AddEquations(p, *s.b, true, true, false, equations, weights);
    for (const Conformal3DPoint* v : s.v) AddEquations(p, *v, false, false, true, equations, weights);
    for (double& w : weights) w = 1;
    const Solved solved = Solve(normals, equations, weights);
    if (solved.status != NumericStatus::Ok) return false;
    Conformal3DParameters next = p;
    Apply(next, solved.corrections);
    if (!Finite(next)) return false;
    p = next;
    bool small = true;
    for (double c : solved.corrections) small = small && std::fabs(c) <= 1e-8;
    if (small) return true;
  }
  return false;
}

// Weighted sum of squared misclosures of every control equation.
double Misfit(const Conformal3DParameters& p, std::span<const Conformal3DPoint> points) {
  std::vector<Conformal3DEquation> equations;
  std::vector<double> weights;
  ControlEquations(p, points, equations, weights);
  double sum = 0;
  for (std::size_t i = 0; i < equations.size(); ++i)
    sum += weights[i] * equations[i].misclosure * equations[i].misclosure;
  return sum;
}

// The start when fewer than three points carry X, Y and Z: the two-point
// start refined from omega = phi = 0, and when that does not fit the control
// from every quarter turn of omega and phi and eighth turn of kappa, so that
// large tilts are found too. Of the refinements that succeed with a positive
// scale, the one that fits all the control best; the first on a tie (several
// fit exactly when there is no redundancy).
Conformal3DParameters FromTwoPoints(std::span<const Conformal3DPoint> points, bool& ok) {
  StartPoints s;
  int vertical = 0;
  double size = 0;  // squared spread of the control values, for the tie tolerance
  for (const auto& p : points) {
    if (p.horizontal && !s.a)
      s.a = &p;
    else if (p.horizontal && !s.b)
      s.b = &p;
    if (p.vertical && vertical < 3) s.v[vertical++] = &p;
  }
  for (const auto& p : points) {
    if (p.horizontal)
      size += ((p.X - s.a->X) * (p.X - s.a->X) + (p.Y - s.a->Y) * (p.Y - s.a->Y)) / p.varX;
    if (p.vertical) size += (p.Z - s.v[0]->Z) * (p.Z - s.v[0]->Z) / p.varZ;
  }
  const double tie = 1e-12 * size;
  std::optional<Conformal3DParameters> best;
  double bestMisfit = 0;
  auto consider = [&](const Conformal3DParameters& p) {
    if (!(p.scale > 0)) return;
    const double misfit = Misfit(p, points);
    if (!best || misfit < bestMisfit - tie) {
      best = p;
      bestMisfit = misfit;
    }
  };
  Conformal3DParameters reached = TwoPointStart(s, 0, 0, std::nullopt);
  if (Refine(s, reached)) consider(reached);
  if (!best || bestMisfit > tie) {
    const double pi = std::numbers::pi;
    for (double omega : {0.0, pi / 2, pi, -pi / 2})
      for (double phi : {0.0, pi / 2, pi, -pi / 2})
        for (int eighth = 0; eighth < 8; ++eighth) {
          Conformal3DParameters p = TwoPointStart(s, omega, phi, eighth * pi / 4);
          if (Refine(s, p)) consider(p);
        }
  }
  if (best) return *best;
  ok = false;
  return reached;
}

bool Converged(const Conformal3DVector& d) {
  return std::fabs(d[6]) <= 1e-6 && std::fabs(d[0]) <= 4.8481e-6 && std::fabs(d[1]) <= 4.8481e-6 &&
         std::fabs(d[2]) <= 4.8481e-6 && std::fabs(d[3]) <= 0.0001 && std::fabs(d[4]) <= 0.0001 &&
         std::fabs(d[5]) <= 0.0001;
}

double QuadraticForm(const std::array<Conformal3DVector, kConformal3DUnknowns>& q,
                     const Conformal3DVector& g) {
  double sum = 0;
  for (std::size_t i = 0; i < kUnknowns; ++i)
    for (std::size_t j = 0; j < kUnknowns; ++j) sum += g[i] * q[i][j] * g[j];
  return sum > 0 ? sum : 0;
}

}  // namespace

Conformal3DFit FitConformal3D(std::span<const Conformal3DPoint> points,
                              const Conformal3DRequest& request) {
  Conformal3DFit fit;
  int nh = 0, nv = 0;
  for (const auto& p : points) {
    nh += p.horizontal ? 1 : 0;
    nv += p.vertical ? 1 : 0;
  }
  if (nh < 2 || nv < 3) {
    fit.status = NumericStatus::WrongSize;
    return fit;
  }
  fit.redundancy = 2 * nh + nv - kConformal3DUnknowns;
  if (const auto closed = ClosedForm(points))
    fit.parameters = *closed;
  else
    fit.parameters = FromTwoPoints(points, fit.approximationsOk);

  NormalEquations normals;
  double s0 = 1e30;
  for (;;) {
    ++fit.passes;
    std::vector<Conformal3DEquation> equations;
    std::vector<double> weights;
    ControlEquations(fit.parameters, points, equations, weights);
    const Solved solved = Solve(normals, equations, weights);
    if (solved.status != NumericStatus::Ok) {
      fit.status = solved.status;
      return fit;
    }
    if (request.keepPasses) fit.trace.push_back({equations, solved.corrections});
    Apply(fit.parameters, solved.corrections);
    const bool converged = Converged(solved.corrections);

    const double sum = Misfit(fit.parameters, points);
    fit.previousS0 = s0;
    s0 = fit.redundancy >= 1 ? std::sqrt(sum / fit.redundancy) : 1;
    if (!Finite(fit.parameters) || !std::isfinite(s0)) {
      fit.status = NumericStatus::NotFinite;
      return fit;
    }
    const bool steady = fit.redundancy >= 1 && fit.passes > 1 &&
                        (s0 == 0 || std::fabs(s0 - fit.previousS0) / s0 < 0.001);
    if (converged || steady) break;
    if (fit.passes >= kConformal3DMaxPasses) {
      fit.end = Conformal3DEnd::NotConverged;
      break;
    }
  }
  if (fit.end != Conformal3DEnd::NotConverged && fit.redundancy >= 1 && s0 > 0 &&
      (s0 - fit.previousS0) / s0 > 0.001)
    fit.end = Conformal3DEnd::Diverging;
  fit.s0 = fit.redundancy >= 1 ? s0 : 0;
  // The corrections are added without bound and may end on an equivalent
  // set (omega + 180, 180 - phi, kappa + 180, or whole turns): the angles are
  // taken back from the rotation itself, so that they are reported in their
  // principal ranges and Q below belongs to them.
  fit.parameters.angles = AnglesFromRotation(RotationFromAngles(fit.parameters.angles));

  if (request.statistics || request.keepPasses) {
    // The normal matrix at the final parameters, inverted.
    std::vector<Conformal3DEquation> equations;
    std::vector<double> weights;
    ControlEquations(fit.parameters, points, equations, weights);
    if (Solve(normals, equations, weights).status == NumericStatus::Ok &&
        normals.InvertNormals(kUnknowns) == NumericStatus::Ok) {
      fit.inverted = true;
      for (std::size_t i = 0; i < kUnknowns; ++i)
        for (std::size_t j = 0; j < kUnknowns; ++j) fit.q[i][j] = normals.Normal(i + 1, j + 1);
    }
  }
  if (request.statistics && fit.inverted && fit.redundancy > 0) {
    fit.statistics = true;
    for (std::size_t i = 0; i < kUnknowns; ++i)
      fit.sigma[i] = fit.s0 * std::sqrt(fit.q[i][i] > 0 ? fit.q[i][i] : 0);
  }
  return fit;
}

Transformed3D TransformConformal3D(const Conformal3DFit& fit, double x, double y, double z) {
  const Rows rows = RowsAt(fit.parameters, x, y, z);
  Transformed3D t{rows.X, rows.Y, rows.Z};
  if (fit.statistics) {
    t.sigmaX = fit.s0 * std::sqrt(QuadraticForm(fit.q, rows.gx));
    t.sigmaY = fit.s0 * std::sqrt(QuadraticForm(fit.q, rows.gy));
    t.sigmaZ = fit.s0 * std::sqrt(QuadraticForm(fit.q, rows.gz));
  }
  return t;
}

}  // namespace trv
