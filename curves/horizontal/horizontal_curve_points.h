#pragma once
// The points of one curve run as they go to the coordinate file (".CRD":
// "number,Y,X, label", northing first, numbered from 1) and the drawing
// exchange file (".DXF": an ENTITIES section of POINT entities on layer 0).
// Numbers are plain fixed-point with a decimal point, never grouped, for the
// programs that read these files. Every point is also kept unrounded, with its
// number and label, for the point exchange files.

#include <string>
#include <vector>

#include "core/numeric/plane_point.h"

namespace trv {

struct CurveFilePoint {
  int number = 0;  // as the coordinate file numbers it
  PlanePoint point;
  std::string label;
};

class CurvePointFiles {
 public:
  CurvePointFiles(bool coordinateFile, bool exchangeFile);
  // A point with its label ("PI", "S12+00.00", "S12+00.00I") and decimals;
  // drawn: also a POINT of the drawing file. crdDecimals, when not negative,
  // overrides the decimals of the coordinate file's record alone.
  void add(PlanePoint p, const std::string& label, int decimals, bool drawn = true,
           int crdDecimals = -1);
  const std::string& coordinateText() const { return coordinates_; }
  // The drawing file's text, closed; empty when none is written.
  std::string exchangeText() const;
  const std::vector<CurveFilePoint>& points() const { return points_; }

 private:
  bool crd_, dxf_;
  int count_ = 0;
  std::string coordinates_, exchange_;
  std::vector<CurveFilePoint> points_;
};

}  // namespace trv
