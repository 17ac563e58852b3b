#include "curves/horizontal/horizontal_curve_points.h"

#include "core/text/format.h"

namespace trv {
namespace {
const std::string kEol = "\r\n";
}

CurvePointFiles::CurvePointFiles(bool coordinateFile, bool exchangeFile)
    : crd_(coordinateFile), dxf_(exchangeFile) {
  if (dxf_) exchange_ = "  0" + kEol + "SECTION" + kEol + "  2" + kEol + "ENTITIES" + kEol;
}

void CurvePointFiles::add(PlanePoint p, const std::string& label, int decimals, bool drawn,
                          int crdDecimals) {
  points_.push_back({++count_, p, label});
  const int listed = crdDecimals < 0 ? decimals : crdDecimals;
  if (crd_)
    coordinates_ += std::to_string(count_) + "," + Str(p.y, 0, listed) + "," +
                    Str(p.x, 0, listed) + ", " + label + kEol;
  if (dxf_ && drawn)
    exchange_ += "  0" + kEol + "POINT" + kEol + "  8" + kEol + "0" + kEol + " 10" + kEol +
                 Str(p.x, 0, decimals) + kEol + " 20" + kEol + Str(p.y, 0, decimals) + kEol +
                 " 30" + kEol + "0.0" + kEol;
}

std::string CurvePointFiles::exchangeText() const {
  return dxf_ ? exchange_ + "  0" + kEol + "ENDSEC" + kEol + "  0" + kEol + "EOF" + kEol : "";
}

}  // namespace trv
