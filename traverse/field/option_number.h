#pragma once
// The numbers the field reductions take with their options (instrument
// factor, stadia constant, wire discrepancy, map scale), read as a dialog
// reads its fields.

#include <optional>
#include <string>

#include "core/host/host.h"

namespace trv {

// A real; on failure the read-error message (an empty text has none) and then
// the caller's message, and nothing.
std::optional<double> ReadOptionNumber(Host& host, const std::string& text, const char* message);

// The map scale's denominator: a positive real, else kMapScaleMessage.
std::optional<double> ReadMapScale(Host& host, const std::string& text);

}  // namespace trv
