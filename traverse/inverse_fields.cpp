#include "traverse/inverse_fields.h"

namespace trv {

std::optional<double> ReadInverseCoordinate(Reader& reader, Host& host, std::string_view text,
                                            const std::string& message) {
  std::string rest(text);
  TrimLeftSet(rest, Delimiters);
  if (rest.empty()) return 0.0;
  std::optional<double> value = reader.ReadDouble(rest);
  if (!value) host.message(message);
  return value;
}

}  // namespace trv
