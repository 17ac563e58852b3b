#pragma once
// A control survey as a least squares model: three parameters per station
// (control_geometry.h) and one orientation per direction set; the
// observation equations of control_observations.h on the shared normal
// equations (adjust/normals).
// Single observations enter with weight 1 / sigma^2; a GNSS vector, a local
// vector and observed coordinates enter decorrelated: with C = L L' the three
// rows of L^-1 A and L^-1 l have unit weight, which gives A' C^-1 A exactly.
// The directions of a set with a covariance block enter together, as
// correlated rows with the block's inverse as their weight.
// Held axes (FIX=) are no unknowns; an open datum is held at its minimal
// datum (the first datum station's open shifts, the farthest one's across-
// line coordinate for the rotation and along-line one for the scale) and
// carried to the inner constraints by the S-transformation.

#include <optional>
#include <vector>

#include "adjust/control/control_datum.h"
#include "adjust/control/control_geometry.h"
#include "adjust/control/control_network.h"
#include "adjust/control/control_observations.h"
#include "adjust/normals/inner_constraints.h"
#include "adjust/normals/normal_system.h"

namespace trv {

class ControlModel {
 public:
  ControlModel(ControlNetwork& net, const ControlDatum& datum);

  const ControlDatum& datum() const { return datum_; }
  const std::vector<StationGeometry>& geometry() const { return geometry_; }
  const std::vector<double>& orientations() const { return orientations_; }
  double refractionRadius() const;
  int stationParameter(int station, int axis) const { return 3 * station + axis; }
  int orientationParameter(int set) const { return 3 * static_cast<int>(net_.stations.size()) + set; }
  // False when some station lies off the frame (a pole, beyond the sphere).
  bool geometryUsable() const;

  // Parameters are numbered from 0 (stations' three, then the sets'); each is
  // an unknown of the normal equations (numbered from 1) or held (0).
  std::size_t unknownCount() const { return count_; }
  int parameterCount() const { return static_cast<int>(unknowns_.size()); }
  int unknownOf(int parameter) const { return unknowns_[parameter]; }

  ControlLinearised linearise(const ControlObservation& o) const;
  // The rows of an observation's components over the unknowns (a direction's
  // with its set's orientation).
  std::array<EquationRow, 3> rows(const ControlObservation& o, const ControlLinearised& l) const;
  // observed - computed, reduced into (-pi, pi] for angles.
  double misclosure(const ControlObservation& o, const ControlLinearised& l, int k) const;
  // The covariance of a three-component observation as weighted.
  const Matrix33& covariance(int observation) const { return covariance_[observation]; }
  // Whether a direction belongs to a set with a covariance block.
  bool correlated(const ControlObservation& o) const;

  // Every observation equation at the current parameters into N and U.
  void equations(NormalSystem& normals) const;
  // U = A' P l alone (the unknown u at [u - 1]).
  std::vector<double> rightHandSide() const;
  // Adds the corrections (one per parameter) to the parameters.
  void apply(const std::vector<double>& corrections);
  // For an open datum: the S-transformation at the current parameters.
  std::optional<InnerConstraints> innerConstraints() const;

 private:
  void refreshGeometry();
  // Each equation into the sink's add (a row, its misclosure and weight) or
  // addCorrelated (a correlated set).
  template <class Sink>
  void eachEquation(Sink& sink) const;

  ControlNetwork& net_;
  ControlDatum datum_;
  std::vector<StationGeometry> geometry_;
  std::vector<double> orientations_;
  std::vector<int> unknowns_;
  std::vector<bool> fileHeld_;
  std::size_t count_ = 0;
  std::vector<Matrix33> covariance_;  // per observation (three components only)
  std::vector<Matrix33> whitening_;   // L^-1, lower triangle
  std::vector<std::vector<double>> setWeight_;  // per set: the block's inverse, or empty
};

// The inverse of the lower Cholesky factor of a covariance; false when it is
// not positive definite (a pivot not above 1e-12 of its diagonal element).
bool WhiteningOf(const Matrix33& c, Matrix33& inverse);

// The inverse of a k x k covariance (by rows) when it is positive definite
// by the same test; nothing otherwise.
std::optional<std::vector<double>> CovarianceInverse(const std::vector<double>& c, std::size_t k);

}  // namespace trv
