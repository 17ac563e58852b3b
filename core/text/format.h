#pragma once
// The number, angle and text forms that every report prints with.
//
// One rounding rule serves all of them: the value's 15-significant-digit
// decimal form is rounded half away from zero (2.5 -> 3, 0.125 -> 0.13,
// 2.15 -> 2.2, 1.005 -> 1.01). A value that rounds to zero prints without a
// minus sign. Output never depends on the process locale. Text is Windows-1252
// bytes; the degree sign is "\xB0".
//
// Callers check their results with std::isfinite before formatting. A value
// that is not finite never prints: it formats as kNotFiniteMark filling the
// width (at least one), and the shared writers refuse any text holding that
// mark (ReportWriter, the dialog computations' result text), so the
// computation fails with kNotFiniteMessage instead of printing "*", "nan" or
// "inf".

#include <string>
#include <string_view>

namespace trv {

// What a value that is not finite formats as: the SUB control byte, which no
// data file holds (a DOS end-of-file mark ends the text) and no report prints.
inline constexpr char kNotFiniteMark = '\x1A';

// Whether text holds a formatted value that was not finite.
inline bool HoldsNotFinite(std::string_view text) {
  return text.find(kNotFiniteMark) != std::string_view::npos;
}

// The failure of a computation whose result holds such a value.
inline constexpr const char* kNotFiniteMessage =
    "The computation gave a number too large to compute with (or no number at all), "
    "so it gives no result. Please check the values entered.";

// Fixed point: value rounded to decimals places ("." only when decimals > 0),
// "-" when negative, right-aligned in width blanks; never cut when longer.
// Decimals are taken within 0..40.
std::string Str(double value, int width, int decimals);

// An integer right-aligned in width blanks.
std::string IntStr(long long value, int width = 0);

// Scientific form: " 1.23450000000000E+0003" (width 23, the default): a blank
// or "-", width - 8 significant digits (2..18), "E", sign, four exponent
// digits. Below width 10 the text is 10 long; above 26, blanks lead.
std::string StrExp(double value, int width = 23);

// Fixed point with "," between groups of three integer digits. Width 0: no
// leading blanks; 1..254: right-aligned; 255: the 23-character scientific form.
std::string FormatNumber(int width, int decimals, double value);

// Degrees, minutes and seconds: "45\xB0" "30'" "00.0\"". Seconds are rounded to
// decimals first and a rounded 60 carries into the minutes (and 60 minutes
// into the degrees). Angles of a full turn or more are reduced; normalise also
// brings negative angles into 0..360. Width 0: no leading blanks.
std::string FormatDMS(int width, int decimals, bool normalise, double angle);

// Quadrant bearing of an azimuth: "N45\xB0" "00'00\"E", padded on the left to width.
std::string FormatBearing(int width, int decimals, double azimuth);

// Compact scientific notation at most width - 1 characters: " 1.23000E-4";
// 0 gives "0".
std::string FormatScientific(int width, double value);

// Decimals to print a small value with: 3, or 3 - e for a decimal exponent
// e < 0 (4.2e-3 -> 6); never more than 20.
int ScientificDecimals(double value);

// Fill characters before (after) text up to width; text unchanged when longer.
std::string PadLeft(std::string_view text, char fill, int width);
std::string PadRight(std::string_view text, char fill, int width);

// A table column: text right-aligned in width blanks; a text that fills the
// width or runs past it gets one blank before it, so that a wide value never
// runs into the column on its left.
std::string Column(std::string_view text, int width);

// Half the free width of fill characters before text (nothing after it).
std::string Centre(std::string_view text, char fill, int width);

// text repeated round(count / length) times (ties to even); a one-character
// text count times; an empty text gives "".
std::string Replicate(std::string_view text, int count);
// fill exactly count times.
std::string Replicate(char fill, int count);

// Capitals of Windows-1252 text (accented letters included).
std::string UpperCase(std::string_view text);

}  // namespace trv
