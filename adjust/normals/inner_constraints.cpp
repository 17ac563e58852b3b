#include "adjust/normals/inner_constraints.h"

#include <cmath>
#include <utility>

namespace trv {

namespace {

using Square = std::array<DatumRow, kMaxDatumDefects>;

// Gauss-Jordan inverse with partial pivoting of the leading n x n block.
bool Invert(Square& a, int n) {
  Square inv{};
  for (int i = 0; i < n; ++i) inv[i][i] = 1;
  double scale = 0;
  for (int i = 0; i < n; ++i) scale = std::fmax(scale, std::fabs(a[i][i]));
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (!(std::fabs(a[pivot][c]) > 1e-12 * scale)) return false;
    std::swap(a[c], a[pivot]);
    std::swap(inv[c], inv[pivot]);
    const double d = a[c][c];
    for (int k = 0; k < n; ++k) a[c][k] /= d, inv[c][k] /= d;
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c];
      for (int k = 0; k < n; ++k) a[r][k] -= f * a[c][k], inv[r][k] -= f * inv[c][k];
    }
  }
  a = inv;
  return true;
}

}  // namespace

InnerConstraints::InnerConstraints(std::vector<DatumParameter> parameters, int defects)
    : parameters_(std::move(parameters)), defects_(defects) {
  Square c{};
  for (const DatumParameter& p : parameters_) {
    if (!p.inDatum) continue;
    for (int k = 0; k < defects_; ++k)
      for (int l = 0; l < defects_; ++l) c[k][l] += p.g[k] * p.g[l];
  }
  regular_ = Invert(c, defects_);
  if (!regular_) return;
  h_.assign(parameters_.size(), DatumRow{});
  for (std::size_t a = 0; a < parameters_.size(); ++a) {
    if (!parameters_[a].inDatum) continue;
    for (int k = 0; k < defects_; ++k)
      for (int l = 0; l < defects_; ++l) h_[a][k] += c[k][l] * parameters_[a].g[l];
  }
}

std::vector<double> InnerConstraints::transform(const std::vector<double>& minimal) const {
  DatumRow t{};
  for (std::size_t a = 0; a < parameters_.size(); ++a)
    for (int k = 0; k < defects_; ++k) t[k] += h_[a][k] * minimal[a];
  std::vector<double> inner(minimal);
  for (std::size_t a = 0; a < parameters_.size(); ++a)
    for (int k = 0; k < defects_; ++k) inner[a] -= parameters_[a].g[k] * t[k];
  return inner;
}

NumericStatus InnerConstraints::prepareCofactors(const NormalSystem& normals) {
  m_.assign(parameters_.size(), DatumRow{});
  for (int k = 0; k < defects_; ++k) {
    std::vector<double> y(normals.size(), 0.0);
    for (std::size_t a = 0; a < parameters_.size(); ++a)
      if (parameters_[a].unknown > 0) y[parameters_[a].unknown - 1] = h_[a][k];
    if (const NumericStatus status = normals.solveFor(y); status != NumericStatus::Ok) return status;
    for (std::size_t a = 0; a < parameters_.size(); ++a)
      if (parameters_[a].unknown > 0) m_[a][k] = y[parameters_[a].unknown - 1];
  }
  hm_ = {};
  for (std::size_t a = 0; a < parameters_.size(); ++a)
    for (int k = 0; k < defects_; ++k)
      for (int l = 0; l < defects_; ++l) hm_[k][l] += h_[a][k] * m_[a][l];
  return NumericStatus::Ok;
}

double InnerConstraints::cofactor(int a, int b, double minimalCofactor) const {
  const DatumRow& ga = parameters_[a].g;
  const DatumRow& gb = parameters_[b].g;
  double q = minimalCofactor;
  for (int k = 0; k < defects_; ++k) {
    q -= ga[k] * m_[b][k] + m_[a][k] * gb[k];
    for (int l = 0; l < defects_; ++l) q += ga[k] * hm_[k][l] * gb[l];
  }
  return q;
}

double DatumCofactor(const NormalSystem& normals, const std::optional<InnerConstraints>& inner,
                     int a, int unknownA, int b, int unknownB) {
  const double minimal = unknownA > 0 && unknownB > 0 ? normals.covariance(unknownA, unknownB) : 0.0;
  return inner ? inner->cofactor(a, b, minimal) : minimal;
}

}  // namespace trv
