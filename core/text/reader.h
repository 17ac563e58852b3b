#pragma once
// Reading of data lines and dialog fields: tokens, integers, reals and angles.
//
// A Reader is one reading context: the line registered for error messages
// (CurrentLine) and the flag that a read failed (ReadErrorFlag). Every run
// makes its own; the main computations use ReaderKind::Main, the projection,
// inaccessible-point and photo computations ReaderKind::Second, whose error
// message and degree reading differ (see ReaderKind).
//
// The operations consume the caller's working copy of the line from the left.
// Numbers are parsed by hand with a fixed grammar and the "." decimal
// separator, whatever the process locale. Lines have no length limit.
// Angles are returned in radians.

#include <optional>
#include <string>
#include <string_view>

#include "core/host/host.h"

namespace trv {

// Blank, tab and comma: the separators of every data file and field.
inline constexpr std::string_view Delimiters = "\t ,";
// Blank and comma only: the three-dimensional conformal transformation's files.
inline constexpr std::string_view BlankOrComma = " ,";

// Removes the leading (trailing) characters of text that are in set.
void TrimLeftSet(std::string& text, std::string_view set);
void TrimRightSet(std::string& text, std::string_view set);

// The number of tokens (maximal runs of characters not in set).
int WordCount(std::string_view text, std::string_view set = Delimiters);

// The number of decimals written in a number token: the digits after "." or,
// with an exponent ("E" or "e"), the decimals of the value it denotes
// ("1.5E-3" -> 4). May be negative ("5E3" -> -3).
int TokenDecimals(std::string_view token);

// Raises maxDecimals to the decimals of the next token of text, which is not
// consumed. Nothing changes when text has no token.
void CountDecimals(std::string_view text, int& maxDecimals, std::string_view set = Delimiters);

// What a read error concerns: it picks the first line of the message.
enum class ReadKind { Integer, Real, Other };

// Main: "No data on line." for an empty CurrentLine; ReadDMS reads real degrees.
// Second: the message lines carry the character with code 3, "No line read in
// file" for an empty CurrentLine; ReadDMS registers its text as CurrentLine and
// reads whole degrees (and so does AngleFromFields).
enum class ReaderKind { Main, Second };

// ReadAngle's details of how the angle was written.
struct AngleReading {
  double radians = 0;
  int degrees = 0;             // whole degrees as written (sign included)
  bool decimalMinutes = false; // degrees and decimal minutes, no seconds
  double minutes = 0;          // as written (sign included)
  double seconds = 0;          // as written; 0 with decimal minutes
};

// ReadBearing's result.
struct BearingReading {
  double azimuth = 0;          // clockwise from north, 0..2pi
  AngleReading angle;          // the angle within its quadrant
  bool tokenFollows = false;   // a token (the quadrant letter) remains
};

class Reader {
 public:
  explicit Reader(Host& host, ReaderKind kind = ReaderKind::Main);

  // The raw line a file reader registered before taking tokens from it; it is
  // shown, with a caret under the bad token, by the read-error message.
  std::string CurrentLine;
  // Set by NextToken on an empty text and by every read error; cleared by
  // NextToken when it finds a token. Callers test it (or the optional results).
  bool ReadErrorFlag = false;

  ReaderKind kind() const { return kind_; }

  // The next token, removed from text with the one delimiter that ends it.
  // Empty (and ReadErrorFlag set) when text holds only delimiters.
  std::string NextToken(std::string& text, std::string_view set = Delimiters);

  // The next token as a 32-bit integer (optional sign, decimal digits, or hex
  // written "$1F" / "0x1F"). Missing, malformed or out of range: ReadError of
  // kind Integer and nothing.
  std::optional<int> ReadInteger(std::string& text, std::string_view set = Delimiters);

  // The next token as a real (sign, digits, optional "." and fraction,
  // optional exponent). Missing, malformed or overflowing: ReadError of kind
  // Real and nothing.
  std::optional<double> ReadDouble(std::string& text, std::string_view set = Delimiters);

  // Shows the read-error message for token (the registered line with a caret
  // under the token) through the host and sets ReadErrorFlag.
  void ReadError(ReadKind kind, std::string_view token);
  // The text of that message, for tests and for hosts that show it otherwise.
  std::string ReadErrorText(ReadKind kind, std::string_view token) const;

  // Angle from three tokens, degrees minutes seconds; negative when the text
  // starts with "-" or the minutes or seconds are negative.
  std::optional<double> ReadDMS(std::string& text, std::string_view set = Delimiters);

  // Angle from a dialog's degree, minute and second boxes; an empty (or blank)
  // box counts as 0, a "-" before the degrees makes the angle negative.
  std::optional<double> AngleFromFields(std::string_view degrees, std::string_view minutes,
                                        std::string_view seconds);

  // The data-file angle: whole degrees, then either decimal minutes or whole
  // minutes and seconds. Raises maxDecimals to the decimals of the last part.
  std::optional<AngleReading> ReadAngle(std::string& text, int& maxDecimals,
                                        std::string_view set = Delimiters);

  // A quadrant bearing "N 45 30 15 E" (blanks before the closing letter
  // optional). Nothing, without a message, when the text does not start with
  // "N" or "S"; nothing after a read error of the angle. The closing letter is
  // left in text.
  std::optional<BearingReading> ReadBearing(std::string& text, int& maxDecimals,
                                            std::string_view set = Delimiters);

  // Whole degrees, whole minutes, real seconds -> D + M/60 + S/3600 in degrees
  // (no sign handling; also used for hours minutes seconds).
  std::optional<double> ReadDMSDegrees(std::string& text, std::string_view set = Delimiters);

  // Hours "H", "H.M" or "H.M.S" (periods between the parts) -> decimal hours.
  // A malformed part shows "Error in parsing time. Check time entries.".
  std::optional<double> ParseTime(std::string_view text);

 private:
  Host& host_;
  ReaderKind kind_;
};

}  // namespace trv
