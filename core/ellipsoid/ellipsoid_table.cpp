#include "core/ellipsoid/ellipsoid_table.h"

#include <array>
#include <stdexcept>

namespace trv {

namespace {

// Clarke 1866 is defined by its two axes; its flattening follows from them.
constexpr std::array<EllipsoidRow, kBuiltInEllipsoids> kRows{{
    {"GRS 80", "GRS80", 6378137.0, 298.25722210088, 0},
    {"WGS 84", "WGS84", 6378137.0, 298.257223563, 0},
    {"PZ 90", "PZ90", 6378136.0, 298.257839303, 0},
    {"WGS 72", "WGS72", 6378135.0, 298.26, 0},
    {"Clarke 1866", "Clarke 1866", 6378206.4, 0, 6356583.8},
    {"Airy Modified", "Modified Airy", 6377340.189, 299.3249646, 0},
    {"Australian National", "Australian National", 6378160.0, 298.25, 0},
    {"Bessel 1841", "Bessel 1841", 6377397.155, 299.1528128, 0},
    {"Bessel 1841 (Namibia)", "Bessel 1841 (Namibia)", 6377483.865, 299.1528128, 0},
    {"Clark 1880", "Clarke 1880", 6378249.145, 293.465, 0},
    {"Everest 1830", "Everest 1830", 6377276.345, 300.8017, 0},
    {"Everest 1948 (W. Malaysia, Singapore)", "Everest 1948 (W. Malaysia and Singapore)",
     6377304.063, 300.8017, 0},
    {"Fisher 1960", "Fisher 1960", 6378155.0, 298.3, 0},
    {"Fisher 1968", "Fisher 1968", 6378150.0, 298.3, 0},
    {"Hough 1956", "Hough 1960", 6378270.0, 297.0, 0},
    {"International (Hayford)", "International (Hayford)", 6378388.0, 297.0, 0},
    {"Krassovsky 1940", "Krassovsky 1940", 6378245.0, 298.3, 0},
    {"WGS 66", "WGS 66", 6378145.0, 298.25, 0},
    {"South American 1969", "South American 1969", 6378160.0, 298.25, 0},
    {"Everest 1956 (India and Nepal)", "Everest 1956 (India and Nepal)", 6377301.243, 300.8017, 0},
    {"Everest (Pakistan)", "Everest (Pakistan)", 6377309.613, 300.8017, 0},
    {"Everest 1969 (W. Malaysia)", "Everest 1969 (W. Malaysia)", 6377295.664, 300.8017, 0},
    {"Everest (Brunei, E. Malaysia)", "Modified Everest (Brunei, E. Malaysia)", 6377298.556,
     300.8017, 0},
    {"Helmert 1906", "Helmert 1906", 6378200.0, 298.3, 0},
    {"Indonesian 1974", "Indonesian 1974", 6378160.0, 298.247, 0},
    {"Airy 1830", "Airy 1830", 6377563.396, 299.3249646, 0},
}};

}  // namespace

const EllipsoidRow& EllipsoidTableRow(int index) {
  if (index < 0 || index >= kBuiltInEllipsoids) throw std::out_of_range("ellipsoid index");
  return kRows[static_cast<size_t>(index)];
}

const std::vector<std::string>& DatumListTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> list;
    for (const auto& row : kRows) list.emplace_back(row.listText);
    list.emplace_back("Manual Entry");
    return list;
  }();
  return texts;
}

NamedEllipsoid BuiltInEllipsoid(int index) {
  const EllipsoidRow& row = EllipsoidTableRow(index);
  return {row.name, row.inverseF != 0 ? Ellipsoid::FromFlattening(row.a, 1.0 / row.inverseF)
                                      : Ellipsoid::FromAxes(row.a, row.b)};
}

}  // namespace trv
