#pragma once
// What the course and angle inverses share: the echo of a station's
// coordinates and the run of their steps.

#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

// "(" X "," Y ")" with grouped thousands and three decimals.
inline std::string InverseStationText(double x, double y) {
  return "(" + FormatNumber(0, 3, x) + "," + FormatNumber(0, 3, y) + ")";
}

// Parse, compute and compose in one; nothing (after its messages) when a
// field is bad or the inverse cannot be computed, with failedField naming the
// field to correct.
template <class Fields, class Input, class Result>
std::optional<std::string> RunInverseSteps(
    const Fields& fields, Reader& reader, Host& host, std::string& failedField,
    std::optional<Input> (*parse)(const Fields&, Reader&, Host&, std::string&),
    Result (*compute)(const Input&), std::string (*compose)(const Input&, const Result&)) {
  const std::optional<Input> input = parse(fields, reader, host, failedField);
  if (!input) return std::nullopt;
  const Result result = compute(*input);
  if (!result.ok()) {
    host.message(result.failure);
    failedField = result.badField;
    return std::nullopt;
  }
  return compose(*input, result);
}

}  // namespace trv
