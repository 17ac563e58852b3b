#include "traverse/field/option_number.h"

#include "core/text/domain.h"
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
    // One number, of a size a survey can hold; its range is the run's to check.
    if (value && (WordCount(rest) > 0 || !Domain::Finite().accepts(*value))) value.reset();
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
