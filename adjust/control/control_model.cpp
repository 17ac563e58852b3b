/*
 * Builds the linearised observation equations of a control survey over its unknowns and feeds them
 * to a normal system or to a right-hand-side accumulator. The constructor numbers the unknowns,
 * holding axes held in the file, stations in no observation, and the minimal datum of an open
 * network. It then sets approximate set orientations and the weights of correlated sets and
 * three-component observations. eachEquation serves both sinks through the same loop; apply adds a
 * correction and refreshes the geometry that linearise reads; innerConstraints builds the
 * S-transformation's columns at the current geometry.
 */
#include "adjust/control/control_model.h"

#include <Eigen/Dense>
#include <cmath>

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Reduced(double angle) {
  // remainder yields [-pi, pi], and -pi is moved to +pi, so the range is (-pi, pi]; 3pi/2 becomes
  // -pi/2.
  angle = std::remainder(angle, 2 * kPi);
  return angle <= -kPi ? angle + 2 * kPi : angle;
}

// Coefficients gathered by unknown, so that one unknown met twice sums.
class RowBuilder {
 public:
  void add(int unknown, double coefficient) {
    // Unknown 0 marks a held parameter, since unknowns are numbered from 1, so its terms vanish
    // from the row; zero coefficients are dropped as well.
    if (unknown <= 0 || coefficient == 0) return;
    // A station met in two terms of one observation gets its coefficients summed instead of a
    // second entry.
    for (int k = 0; k < count_; ++k)
      if (unknowns_[k] == unknown) {
        values_[k] += coefficient;
        return;
      }
    unknowns_[count_] = unknown;
    values_[count_++] = coefficient;
  }
  EquationRow row() const {
    EquationRow r;
    for (int k = 0; k < count_; ++k) r.set(unknowns_[k], values_[k]);
    return r;
  }

 private:
  std::array<int, EquationRow::kMaxTerms> unknowns_{};
  std::array<double, EquationRow::kMaxTerms> values_{};
  int count_ = 0;
};

Vec3 Solve3(const Matrix33& j, const Vec3& b) {
  Eigen::Matrix3d m;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m(r, c) = j[r][c];
  // Partial pivoting solves J d = g for any invertible Jacobian, which need not be symmetric.
  const Eigen::Vector3d x = m.partialPivLu().solve(Eigen::Vector3d(b[0], b[1], b[2]));
  return {x(0), x(1), x(2)};
}

}  // namespace

namespace {

// The inverse of the lower Cholesky factor of a k x k matrix (by rows) into
// inverse (lower triangle, by rows); false when a pivot is not above 1e-12
// of its diagonal element (or not finite).
bool InverseFactor(const double* a, std::size_t k, std::vector<double>& inverse) {
  std::vector<double> l(k * k, 0.0);
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      double sum = a[i * k + j];
      for (std::size_t m = 0; m < j; ++m) sum -= l[i * k + m] * l[j * k + m];
      if (i == j) {
        const double d = a[i * k + i];
        // The pivot test is relative: with a diagonal element of 4, a remaining pivot of 4e-12 or
        // less fails.
        if (!(d > 0) || !(sum > 1e-12 * d) || !std::isfinite(sum)) return false;
        l[i * k + i] = std::sqrt(sum);
      } else {
        l[i * k + j] = sum / l[j * k + j];
      }
    }
  }
  inverse.assign(k * k, 0.0);
  // L^-1 is built row by row by forward substitution, and only its lower triangle is filled.
  for (std::size_t i = 0; i < k; ++i) {
    inverse[i * k + i] = 1.0 / l[i * k + i];
    for (std::size_t j = 0; j < i; ++j) {
      double sum = 0;
      for (std::size_t m = j; m < i; ++m) sum += l[i * k + m] * inverse[m * k + j];
      inverse[i * k + j] = -sum / l[i * k + i];
    }
  }
  return true;
}

}  // namespace

bool WhiteningOf(const Matrix33& a, Matrix33& inverse) {
  std::vector<double> l;
  // The returned L^-1 satisfies L^-1 C L^-T = I, so multiplying the equations by it leaves
  // unit-weight, uncorrelated rows.
  if (!InverseFactor(&a[0][0], 3, l)) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) inverse[r][c] = l[3 * r + c];
  return true;
}

std::optional<std::vector<double>> CovarianceInverse(const std::vector<double>& c, std::size_t k) {
  std::vector<double> l;
  if (c.size() != k * k || !InverseFactor(c.data(), k, l)) return std::nullopt;
  // C^-1 = L^-T L^-1.
  std::vector<double> w(k * k, 0.0);
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j <= i; ++j) {
      double sum = 0;
      // Since j <= i, the terms of L^-1 that are not zero start at m = i.
      for (std::size_t m = i; m < k; ++m) sum += l[m * k + i] * l[m * k + j];
      w[i * k + j] = w[j * k + i] = sum;
    }
  return w;
}

ControlModel::ControlModel(ControlNetwork& net, const ControlDatum& datum)
    : net_(net), datum_(datum) {
  refreshGeometry();
  const int stations = static_cast<int>(net.stations.size());
  std::vector<bool> used(stations, false);
  for (const ControlObservation& o : net.observations) {
    // Any observation marks its stations as used, including a Coordinates one.
    used[o.from] = used[o.to] = true;
    if (o.back >= 0) used[o.back] = true;
  }
  std::vector<bool> hold(3 * stations, false);
  fileHeld_.assign(3 * stations, false);
  for (int s = 0; s < stations; ++s) {
    const ControlStation& st = net.stations[s];
    const bool axes[3] = {st.heldEast, st.heldNorth, st.heldUp};
    // Stations in no observation are held in all three axes, so no unknown is left that no
    // equation reaches; fileHeld_ leaves out the minimal datum added below.
    for (int k = 0; k < 3; ++k) fileHeld_[3 * s + k] = hold[3 * s + k] = axes[k] || !used[s];
  }
  // The minimal datum of an open network.
  if (!datum.open.empty() && !datum.stations.empty()) {
    // The first datum station takes the open shifts and height.
    const int first = datum.stations[0];
    auto open = [&](DatumElement e) {
      return std::find(datum.open.begin(), datum.open.end(), e) != datum.open.end();
    };
    if (open(DatumElement::ShiftEast)) hold[3 * first] = true;
    if (open(DatumElement::ShiftNorth)) hold[3 * first + 1] = true;
    if (open(DatumElement::Height)) hold[3 * first + 2] = true;
    // The datum station farthest from the first, measured in the first station's horizon, fixes
    // rotation and scale.
    if (open(DatumElement::Rotation) || open(DatumElement::Scale)) {
      const Horizon& h = geometry_[first].geodetic;
      int far = first;
      double farthest = 0, fe = 0, fn = 0;
      for (int s : datum.stations) {
        const Vec3 d = Minus(geometry_[s].position, geometry_[first].position);
        const double e = Dot(d, h.east), n = Dot(d, h.north);
        if (std::hypot(e, n) > farthest) farthest = std::hypot(e, n), far = s, fe = e, fn = n;
      }
      // For example, fe = 300 and fn = 400 make the baseline northward: rotation holds the far
      // station's east and scale its north, the across and along directions of the line.
      const bool northward = std::fabs(fn) >= std::fabs(fe);
      if (open(DatumElement::Rotation)) hold[3 * far + (northward ? 0 : 1)] = true;
      if (open(DatumElement::Scale)) hold[3 * far + (northward ? 1 : 0)] = true;
    }
  }
  // Three parameters per station come first, then one orientation per set; held parameters map to
  // 0.
  unknowns_.assign(3 * stations + net.sets.size(), 0);
  for (int p = 0; p < 3 * stations; ++p)
    if (!hold[p]) unknowns_[p] = static_cast<int>(++count_);
  for (std::size_t s = 0; s < net.sets.size(); ++s)
    unknowns_[3 * stations + s] = static_cast<int>(++count_);

  // Approximate orientations: the mean of azimuth minus direction over the set.
  orientations_.assign(net.sets.size(), 0.0);
  for (std::size_t s = 0; s < net.sets.size(); ++s) {
    double first = 0, sum = 0;
    int count = 0;
    for (int k : net.sets[s].directions) {
      const ControlObservation& o = net.observations[k];
      // The differences from the first value are wrapped before averaging; with readings of 359.9
      // and 0.1 degrees, the mean is 360 degrees rather than 180.
      const double w = linearise(o).components[0].computed - o.value[0];
      if (count++ == 0) first = w;
      sum += Reduced(w - first);
    }
    if (count > 0) orientations_[s] = first + sum / count;
  }

  setWeight_.resize(net.sets.size());
  for (std::size_t t = 0; t < net.sets.size(); ++t)
    if (!net.sets[t].covariance.empty())  // checked when read
      setWeight_[t] = *CovarianceInverse(net.sets[t].covariance, net.sets[t].directions.size());
  covariance_.assign(net.observations.size(), Matrix33{});
  whitening_.assign(net.observations.size(), Matrix33{});
  for (std::size_t k = 0; k < net.observations.size(); ++k) {
    const ControlObservation& o = net.observations[k];
    // Single-component observations are weighted by 1/sigma^2 in eachEquation and keep zero
    // matrices here.
    if (ComponentCount(o.kind) == 1) continue;
    covariance_[k] = o.covariance;
    WhiteningOf(covariance_[k], whitening_[k]);  // checked when read
  }
}

double ControlModel::refractionRadius() const {
  return net_.geodetic() ? kControlEarthRadius : net_.frame.sphereRadius;
}

void ControlModel::refreshGeometry() {
  geometry_.resize(net_.stations.size());
  for (std::size_t s = 0; s < net_.stations.size(); ++s)
    geometry_[s] = GeometryOf(net_.frame, net_.stations[s]);
}

bool ControlModel::geometryUsable() const {
  for (const StationGeometry& g : geometry_)
    if (!g.usable) return false;
  return true;
}

ControlLinearised ControlModel::linearise(const ControlObservation& o) const {
  return Linearise({net_, geometry_, orientations_, refractionRadius()}, o);
}

bool ControlModel::correlated(const ControlObservation& o) const {
  // A direction belongs to a correlated block exactly when its set has a covariance.
  return o.kind == ControlKind::Direction && !setWeight_[o.set].empty();
}

std::array<EquationRow, 3> ControlModel::rows(const ControlObservation& o,
                                             const ControlLinearised& l) const {
  std::array<EquationRow, 3> out;
  for (int k = 0; k < l.count; ++k) {
    RowBuilder b;
    const ControlComponent& c = l.components[k];
    for (const ControlTerm& t : c.terms) {
      // Terms with a negative station index contribute no unknown.
      if (t.station < 0) continue;
      for (int a = 0; a < 3; ++a) b.add(unknowns_[3 * t.station + a], t.gradient[a]);
    }
    // A direction also depends on its set's orientation unknown.
    if (o.kind == ControlKind::Direction) b.add(unknowns_[orientationParameter(o.set)], c.orientation);
    out[k] = b.row();
  }
  return out;
}

double ControlModel::misclosure(const ControlObservation& o, const ControlLinearised& l,
                                int k) const {
  const double w = o.value[k] - l.components[k].computed;
  // Angular misclosures are wrapped so that a 2pi jump does not look like a huge residual.
  return l.angular ? Reduced(w) : w;
}

namespace {

// U = A' P l alone, for a pass that solves with a factor of N already held.
class RightHandSide {
 public:
  explicit RightHandSide(std::size_t unknowns) : u(unknowns, 0.0) {}
  void add(const EquationRow& row, double misclosure, double weight) {
    // Unknowns are numbered from 1, which explains the -1 index.
    for (int k = 0; k < row.size(); ++k) u[row.unknown(k) - 1] += weight * row.coefficient(k) * misclosure;
  }
  void addCorrelated(const CorrelatedRows& block) {
    const std::size_t n = block.rows.size();
    for (std::size_t a = 0; a < n; ++a) {
      double wl = 0;
      // Each row's misclosure is replaced by the row of P l, so the block adds A' P l with weight
      // 1.
      for (std::size_t b = 0; b < n; ++b) wl += block.weight[a * n + b] * block.misclosures[b];
      add(block.rows[a], wl, 1.0);
    }
  }
  std::vector<double> u;
};

}  // namespace

void ControlModel::equations(NormalSystem& normals) const { eachEquation(normals); }

std::vector<double> ControlModel::rightHandSide() const {
  RightHandSide sink(count_);
  eachEquation(sink);
  return std::move(sink.u);
}

template <class Sink>
void ControlModel::eachEquation(Sink& sink) const {
  for (std::size_t i = 0; i < net_.observations.size(); ++i) {
    const ControlObservation& o = net_.observations[i];
    // Correlated directions are skipped here and added once, together with their set.
    if (correlated(o)) continue;  // with its set below
    const ControlLinearised l = linearise(o);
    if (l.count == 1) {
      sink.add(rows(o, l)[0], misclosure(o, l, 0), 1 / (o.sigma * o.sigma));
      continue;
    }
    // The whitening is lower triangular, so whitened row r mixes components 0 to r, and each such
    // row carries unit weight.
    const Matrix33& w = whitening_[i];
    for (int r = 0; r < 3; ++r) {
      RowBuilder b;
      double m = 0;
      for (int k = 0; k <= r; ++k) {
        m += w[r][k] * misclosure(o, l, k);
        for (const ControlTerm& t : l.components[k].terms) {
          if (t.station < 0) continue;
          for (int a = 0; a < 3; ++a) b.add(unknowns_[3 * t.station + a], w[r][k] * t.gradient[a]);
        }
      }
      sink.add(b.row(), m, 1.0);
    }
  }
  // One block is reused across sets, and its rows and misclosures are reset for each set.
  CorrelatedRows block;
  for (std::size_t t = 0; t < net_.sets.size(); ++t) {
    if (setWeight_[t].empty()) continue;
    block.rows.clear();
    block.misclosures.clear();
    for (int d : net_.sets[t].directions) {
      const ControlObservation& o = net_.observations[d];
      const ControlLinearised l = linearise(o);
      block.rows.push_back(rows(o, l)[0]);
      block.misclosures.push_back(misclosure(o, l, 0));
    }
    block.weight = setWeight_[t];
    sink.addCorrelated(block);
  }
}

void ControlModel::apply(const std::vector<double>& x) {
  for (std::size_t s = 0; s < net_.stations.size(); ++s)
    ApplyStationCorrection(net_.frame, net_.stations[s], {x[3 * s], x[3 * s + 1], x[3 * s + 2]});
  const int base = 3 * static_cast<int>(net_.stations.size());
  for (std::size_t s = 0; s < orientations_.size(); ++s) orientations_[s] += x[base + s];
  // The geometry is refreshed so that the next linearise uses the moved stations.
  refreshGeometry();
}

std::optional<InnerConstraints> ControlModel::innerConstraints() const {
  // A closed datum has no inner constraints.
  if (datum_.open.empty()) return std::nullopt;
  // The horizon at the centroid of the datum stations.
  Vec3 c{}, up{};
  for (int s : datum_.stations) {
    c = Plus(c, Times(1.0 / datum_.stations.size(), geometry_[s].position));
    up = Plus(up, geometry_[s].geodetic.up);
  }
  // The centroid's up is the normalised mean of the station normals, east is the Z axis crossed
  // with it, and north completes the frame.
  up = Times(1 / std::sqrt(Dot(up, up)), up);
  Vec3 east = Cross({0, 0, 1}, up);
  east = Times(1 / std::sqrt(Dot(east, east)), east);
  const Vec3 north = Cross(up, east);
  const int stations = static_cast<int>(net_.stations.size());
  std::vector<DatumParameter> parameters(unknowns_.size());
  std::vector<bool> inDatum(stations, false);
  for (int s : datum_.stations) inDatum[s] = true;
  const int defects = static_cast<int>(datum_.open.size());
  for (int s = 0; s < stations; ++s) {
    const Vec3 r = Minus(geometry_[s].position, c);
    std::array<Vec3, kMaxDatumDefects> columns{};
    for (int d = 0; d < defects; ++d) {
      Vec3 g{};
      switch (datum_.open[d]) {
        case DatumElement::ShiftEast: g = east; break;
        case DatumElement::ShiftNorth: g = north; break;
        case DatumElement::Height: g = up; break;
        // A turn about the centroid's vertical moves a station along up x r, and a scale change
        // moves it along r.
        case DatumElement::Rotation: g = Cross(up, r); break;
        case DatumElement::Scale: g = r; break;
      }
      // Each position-space column is mapped into the station's parameters through the inverse of
      // its Jacobian.
      columns[d] = Solve3(geometry_[s].jacobian, g);
    }
    for (int a = 0; a < 3; ++a) {
      DatumParameter& p = parameters[3 * s + a];
      p.unknown = unknowns_[3 * s + a];
      // Axes held in the file keep zero columns and stay out of the datum; stations outside the
      // datum keep their columns but are not inDatum.
      p.inDatum = inDatum[s] && !fileHeld_[3 * s + a];
      if (fileHeld_[3 * s + a]) continue;
      for (int d = 0; d < defects; ++d) p.g[d] = columns[d][a];
    }
  }
  // An orientation unknown gets a rotation column only, scaled by how far its station's vertical
  // agrees with the centroid's.
  for (std::size_t t = 0; t < net_.sets.size(); ++t) {
    DatumParameter& p = parameters[3 * stations + t];
    p.unknown = unknowns_[3 * stations + t];
    // A turn t counter-clockwise about the vertical lessens every azimuth by t.
    for (int d = 0; d < defects; ++d)
      if (datum_.open[d] == DatumElement::Rotation)
        p.g[d] = -Dot(geometry_[net_.sets[t].station].geodetic.up, up);
  }
  return InnerConstraints(std::move(parameters), defects);
}

}  // namespace trv
