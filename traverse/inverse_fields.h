#pragma once
// Reading the coordinate fields of the inverse dialogs: an empty (or blank)
// field counts as 0; anything else must be a real number.

#include <optional>
#include <string>
#include <string_view>

#include "core/host/host.h"
#include "core/text/reader.h"

namespace trv {

// The field's value; a malformed entry shows the read-error message, then
// `message`, and gives nothing.
std::optional<double> ReadInverseCoordinate(Reader& reader, Host& host, std::string_view text,
                                            const std::string& message);

}  // namespace trv
