#include "traverse/field/option_number.h"

#include "core/text/reader.h"
#include "traverse/field/point_script.h"

namespace trv {

std::optional<double> ReadOptionNumber(Host& host, const std::string& text, const char* message) {
  std::optional<double> value;
  if (WordCount(text) > 0) {
    Reader reader(host);
    reader.CurrentLine = text;
    std::string rest = text;
    value = reader.ReadDouble(rest);
  }
  if (!value) host.message(message);
  return value;
}

std::optional<double> ReadMapScale(Host& host, const std::string& text) {
  const auto scale = ReadOptionNumber(host, text, kMapScaleMessage);
  if (scale && !ValidMapScale(*scale)) {
    host.message(kMapScaleMessage);
    return std::nullopt;
  }
  return scale;
}

}  // namespace trv
