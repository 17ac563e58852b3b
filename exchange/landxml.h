#pragma once
// LandXML 1.2 point files: the points as CgPoint elements of one CgPoints
// group, each with its name (and description as "desc") and its text
// "northing easting [elevation]". The document is built with pugixml, so any
// character of a name ("&", "<", quotes) is escaped as XML requires; text is
// UTF-8. The Units element states the length unit the coordinates are in.

#include <string>
#include <vector>

#include "exchange/exchange_point.h"

namespace trv {

enum class LengthUnit { Meter, Foot, USSurveyFoot };

// The whole document; date and time are the root's required attributes
// (xs:date "YYYY-MM-DD" and xs:time "hh:mm:ss").
std::string LandXmlText(const std::vector<ExchangePoint>& points, LengthUnit unit,
                        const std::string& date, const std::string& time);

}  // namespace trv
