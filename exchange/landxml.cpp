/*
 * Serialises exchange points as a LandXML 1.2 document with pugixml. The document holds a UTF-8
 * declaration, then the root with its schema, date and time, a Units element for the length unit
 * and an Application element. One CgPoint per point follows under CgPoints, and the whole is saved
 * with two-space indentation.
 */
#include "exchange/landxml.h"

#include <sstream>

#include <pugixml.hpp>

#include "core/text/cp1252.h"
#include "exchange/pnezd.h"

namespace trv {

namespace {

// XML 1.0 admits no control characters but tab, LF and CR: others become blanks.
std::string XmlText(const std::string& cp1252) {
  std::string utf8 = Cp1252ToUtf8(cp1252);
  for (char& c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
  return utf8;
}

void AddUnits(pugi::xml_node root, LengthUnit unit) {
  pugi::xml_node units = root.append_child("Units");
  // Any unit other than Meter is written as Imperial, with linear unit foot for Foot and
  // USSurveyFoot otherwise.
  if (unit == LengthUnit::Meter) {
    pugi::xml_node metric = units.append_child("Metric");
    metric.append_attribute("linearUnit") = "meter";
    metric.append_attribute("areaUnit") = "squareMeter";
    metric.append_attribute("volumeUnit") = "cubicMeter";
    metric.append_attribute("temperatureUnit") = "celsius";
    metric.append_attribute("pressureUnit") = "milliBars";
  } else {
    pugi::xml_node imperial = units.append_child("Imperial");
    imperial.append_attribute("linearUnit") = unit == LengthUnit::Foot ? "foot" : "USSurveyFoot";
    imperial.append_attribute("areaUnit") = "squareFoot";
    imperial.append_attribute("volumeUnit") = "cubicFeet";
    imperial.append_attribute("temperatureUnit") = "fahrenheit";
    imperial.append_attribute("pressureUnit") = "inHG";
  }
}

}  // namespace

std::string LandXmlText(const std::vector<ExchangePoint>& points, LengthUnit unit,
                        const std::string& date, const std::string& time) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";

  pugi::xml_node root = doc.append_child("LandXML");
  root.append_attribute("xmlns") = "http://www.landxml.org/schema/LandXML-1.2";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xsi:schemaLocation") =
      "http://www.landxml.org/schema/LandXML-1.2 "
      "http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd";
  root.append_attribute("version") = "1.2";
  // date and time are written as given, with no check of their form.
  root.append_attribute("date") = date.c_str();
  root.append_attribute("time") = time.c_str();
  AddUnits(root, unit);
  pugi::xml_node application = root.append_child("Application");
  application.append_attribute("name") = "Trivanta";
  application.append_attribute("version") = "1.0";

  pugi::xml_node group = root.append_child("CgPoints");
  for (const ExchangePoint& p : points) {
    pugi::xml_node point = group.append_child("CgPoint");
    // The temporary string lives until the assignment ends, and pugixml copies the value.
    point.append_attribute("name") = XmlText(p.name).c_str();
    if (!p.description.empty()) point.append_attribute("desc") = XmlText(p.description).c_str();
    // Northing comes before easting, separated by blanks; the elevation is appended only when one
    // is present.
    std::string position = PointFileNumber(p.northing) + ' ' + PointFileNumber(p.easting);
    if (p.elevation) position += ' ' + PointFileNumber(*p.elevation);
    point.text().set(position.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace trv
