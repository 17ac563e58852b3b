#pragma once
// Networks prepared for GNU Gama's gama-local: its XML input (root
// <gama-local>, one <network> with the optional axes-xy and angles
// attributes, <description>, <parameters sigma-apr>, and
// <points-observations> with default standard deviations). What is read:
//   <point id x y z fix adj>   fix holds (xy, z); adj lower case adjusts,
//                              upper case also constrains (the points of a
//                              free network's datum)
//   <obs from>                 a cluster: <direction> (one set per cluster),
//                              <distance>, <angle bs fs>, <s-distance>,
//                              <z-angle>, <azimuth>, with stdev, from_dh,
//                              to_dh, and an optional <cov-mat dim band>
//   <height-differences>       <dh from to val stdev dist>, <cov-mat>
//   <coordinates>              observed <point>s with their <cov-mat>
//   <vectors>                  <vec from to dx dy dz from_dh to_dh>, <cov-mat>
// Units as Gama's: metres; angles in gons (stdev in centigon seconds, cc) or
// degrees "d-m-s" (stdev in arc seconds); length stdev and covariances in
// millimetres. Implicit stdev: direction-stdev, angle-stdev,
// zenith-angle-stdev, azimuth-stdev, distance-stdev "a [b [c]]" giving
// a + b D^c mm with D in km; a dh with dist (km) and no stdev gets
// sigma-apr sqrt(dist) mm.
//
// Into the field file: the plane mode when the network has only what it
// holds (directions, distances, angles, azimuths, height differences, and
// slope distances paired with a zenith angle of the same cluster and sight),
// else the local 3D frame (FRAME LOCAL) for vectors (DELTA), observed
// coordinates (POINT with COVARIANCE) and unpaired slope distances or zenith
// angles. The axes x, y of axes-xy become east and north, and counter-
// clockwise angles (angles="right-handed") clockwise ones. Every standard
// deviation is written out (SD=). A cov-mat's variances are carried; its
// correlations only within one vector or one point's coordinates, else with
// a warning. Points without coordinates get approximate positions.
//
// The datum: held points as FIX=. Gama's constrained points define a free
// network's datum by the minimum of their squared corrections: the field
// file's DATUM. When one held point leaves the plane's rotation (and scale)
// open, the constrained point fixes it: its bearing from the held point is
// written as an azimuth (and with scale open too it is held), which is Gama's
// solution exactly for one constrained point. What is not carried over:
// sigma-apr, conf-pr, the statistics and algorithm parameters, given
// orientations, extern references, and the plane geometry of Gama's local 3D
// networks (the field file's local frame is curved with the earth).

#include <string>

#include "adjust/field/import/field_document.h"

namespace trv {

// Throws ImportFault.
FieldDocument ReadGama(const std::string& bytes);

}  // namespace trv
