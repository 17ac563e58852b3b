#include "adjust/field/field_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string DmsOfDegrees(double degrees) {
  const long long micro = std::llround(degrees * 3600e6);  // micro-seconds of arc
  const long long d = micro / 3600000000LL;
  const long long m = (micro / 60000000LL) % 60;
  const long long s = micro % 60000000LL;
  char text[48];
  std::snprintf(text, sizeof text, "%lld-%02lld-%02lld.%06lld", d, m, s / 1000000, s % 1000000);
  return text;
}

}  // namespace

std::string FieldNumberText(double value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FieldSignificantText(double value) {
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
  return std::string(buffer, result.ptr);
}

std::string FieldDecimalText(double value, int maxDecimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
  std::string text(buffer, result.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string FieldDmsText(double radians) {
  double degrees = std::fmod(radians * 180 / kPi, 360.0);
  if (degrees < 0) degrees += 360;
  const std::string text = DmsOfDegrees(degrees);
  return text.rfind("360-", 0) == 0 ? DmsOfDegrees(0) : text;
}

}  // namespace trv
