/*
 * Reads GSI text into a FieldDocument in two passes. The first pass parses every non-blank line
 * into a Block and takes the document's length and angle units from the first words that carry
 * them. The second pass handles the blocks in file order as measurements, station set-ups or known
 * points. Per-station state (station_, the two heights, set_ and lines_) builds up over a set-up,
 * and closeStation() moves it into doc_.observations. Lengths end in the file's unit and angles in
 * radians. Faults throw ImportFault with the line kept in line_.
 */
#include "adjust/field/import/gsi_import.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>

#include "adjust/field/import/approximate_positions.h"
#include "adjust/field/import/import_fault.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One word as block() cuts it: index is the two-digit word index, unit the last of the four
// information characters, negative the sign, and data the digits after the sign, still as text (8
// characters in GSI-8, 16 in GSI-16).
struct Word {
  int index = 0;
  char unit = '.';
  bool negative = false;
  std::string data;
};

// A block's words by their index (the last of a repeated index).
using Block = std::map<int, Word>;

class GsiReader {
 public:
  FieldDocument read(const std::string& bytes);

 private:
  Block block(const std::string& text);
  std::string pointNumber(const Block& b) const;
  std::optional<double> length(const Block& b, int index) const;
  std::optional<double> angle(const Block& b, int index) const;
  std::uint64_t digits(const Word& w) const;
  void station(const Block& b);
  void measurement(const Block& b);
  void knownPoint(const Block& b);
  void position(int point, const Block& b, int east, bool hold);
  void closeStation();

  FieldDocument doc_;
  int line_ = 0;
  std::optional<bool> feet_;    // the file's length unit, from its first length word
  std::optional<bool> gons_;    // its angle unit, from its first angle word
  // Index of the current set-up's point; it is -1 until the first station block, and measurement()
  // rejects any block before that.
  int station_ = -1;
  // Taken from words 88 and 87. The reflector height carries over between the measurements of one
  // set-up and is reset to 0 at each new station.
  double instrumentHeight_ = 0, reflectorHeight_ = 0;
  // The current station's open direction set and its distance and slope lines; closeStation()
  // moves both into doc_.
  DocumentObservation set_;
  std::vector<DocumentObservation> lines_;
};

// Splits a line at blanks and checks each word's length and the digits and sign at fixed places. A
// leading "*" on the first word makes every word of the line GSI-16. Example: the GSI-8 word
// "31..00+00012345" gives index 31, unit '0' and data "00012345".
Block GsiReader::block(const std::string& text) {
  std::istringstream words(text);
  std::string token;
  bool sixteen = false;
  Block b;
  for (bool first = true; words >> token; first = false) {
    if (first && token[0] == '*') {
      sixteen = true;
      token.erase(0, 1);
      // A lone "*" counts as a word of its own, so the words after it are checked against the
      // GSI-16 length.
      if (token.empty()) continue;
    }
    const std::size_t size = sixteen ? 23 : 15;
    if (token.size() != size || !std::isdigit(static_cast<unsigned char>(token[0])) ||
        !std::isdigit(static_cast<unsigned char>(token[1])) || (token[6] != '+' && token[6] != '-'))
      throw ImportFault(line_, "\"" + token + "\" is not a GSI-" + (sixteen ? "16" : "8") + " word (" +
                                   std::to_string(size) + " characters: word index, information, sign, data).");
    Word w;
    w.index = (token[0] - '0') * 10 + (token[1] - '0');
    w.unit = token[5];
    w.negative = token[6] == '-';
    w.data = token.substr(7);
    b[w.index] = w;
  }
  return b;
}

// Leading zeros are stripped, so "00000012" and "12" name one point. All zeros give "0", and a
// block without word 11 gives an empty name, which callers reject.
std::string GsiReader::pointNumber(const Block& b) const {
  const auto w = b.find(11);
  if (w == b.end()) return {};
  const std::string& data = w->second.data;
  const auto first = data.find_first_not_of('0');
  return first == std::string::npos ? "0" : data.substr(first);
}

// block() fixes the data's size, so there are at most 16 digits, and these fit in 64 bits.
std::uint64_t GsiReader::digits(const Word& w) const {
  std::uint64_t value = 0;
  for (char c : w.data) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      throw ImportFault(line_, "the word WI " + std::to_string(w.index) + " holds \"" + w.data +
                                   "\", not a number.");
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// Scales the data by its unit to metres, then into the file's unit: unit '1' with data 00010000 is
// 3.048 m, which becomes 10 in a feet file. feet_ must hold a value, and read() sets one before
// any block is interpreted.
std::optional<double> GsiReader::length(const Block& b, int index) const {
  const auto found = b.find(index);
  if (found == b.end()) return std::nullopt;
  const Word& w = found->second;
  double metres = 0;
  const double v = static_cast<double>(digits(w));
  switch (w.unit) {
    case '0': metres = v / 1e3; break;
    case '1': metres = v / 1e3 * 0.3048; break;
    case '6': metres = v / 1e4; break;
    case '7': metres = v / 1e4 * 0.3048; break;
    case '8': metres = v / 1e5; break;
    default:
      throw ImportFault(line_, "the word WI " + std::to_string(w.index) + " has the unit \"" +
                                   std::string(1, w.unit) + "\", which is no unit of a length in the GSI format.");
  }
  if (w.negative) metres = -metres;
  return *feet_ ? metres / 0.3048 : metres;
}

// Returns radians whatever the file's unit. Unit '4' splits DDDMMSSS, so 12345123 is 123 degrees
// 45 minutes 12.3 seconds; minutes of 60 or more and seconds of 60.0 or more throw.
std::optional<double> GsiReader::angle(const Block& b, int index) const {
  const auto found = b.find(index);
  if (found == b.end()) return std::nullopt;
  const Word& w = found->second;
  const std::uint64_t v = digits(w);
  double radians = 0;
  switch (w.unit) {
    case '2': radians = static_cast<double>(v) / 1e5 * kPi / 200; break;
    case '3': radians = static_cast<double>(v) / 1e5 * kPi / 180; break;
    case '4': {
      const std::uint64_t tenths = v % 1000, minutes = (v / 1000) % 100, degrees = v / 100000;
      if (minutes >= 60 || tenths >= 600)
        throw ImportFault(line_, "the word WI " + std::to_string(w.index) + " holds \"" + w.data +
                                     "\", not degrees, minutes and seconds (DDDMMSSS).");
      radians = (static_cast<double>(degrees) + static_cast<double>(minutes) / 60 +
                 static_cast<double>(tenths) / 36000) * kPi / 180;
      break;
    }
    case '5':
      throw ImportFault(line_, "the word WI " + std::to_string(w.index) +
                                   " gives its angle in mils (unit 5), which the import does not read.");
    default:
      throw ImportFault(line_, "the word WI " + std::to_string(w.index) + " has the unit \"" +
                                   std::string(1, w.unit) + "\", which is no unit of an angle in the GSI format.");
  }
  return w.negative ? -radians : radians;
}

// Takes easting, northing and height from three consecutive word indices, and changes nothing
// without both easting and northing. An unheld position only fills a point that has none, while a
// held one replaces it. The height is held only when it was given.
void GsiReader::position(int point, const Block& b, int east, bool hold) {
  const auto e = length(b, east), n = length(b, east + 1), h = length(b, east + 2);
  DocumentPoint& p = doc_.points[point];
  if (!e || !n || (p.north && !hold)) return;
  p.east = e;
  p.north = n;
  if (h) p.height = h;
  p.holdEast = p.holdNorth = hold;
  p.holdHeight = hold && h;
}

// The station's direction set, if it has a direction, goes in before its lines, so a set-up's
// observations stay together in doc_.
void GsiReader::closeStation() {
  if (!set_.directions.empty()) doc_.observations.push_back(set_);
  for (const DocumentObservation& o : lines_) doc_.observations.push_back(o);
  set_.directions.clear();
  lines_.clear();
}

void GsiReader::station(const Block& b) {
  const std::string name = pointNumber(b);
  if (name.empty()) throw ImportFault(line_, "a station block (words 84 to 88) has no point number (word 11).");
  // The previous set-up is moved out before set_ is reset, so its observations keep their own
  // station.
  closeStation();
  station_ = doc_.point(name, line_);
  position(station_, b, 84, true);
  instrumentHeight_ = length(b, 88).value_or(0);
  reflectorHeight_ = 0;
  set_ = {};
  set_.kind = DocumentKind::DirectionSet;
  set_.from = station_;
}

void GsiReader::measurement(const Block& b) {
  if (station_ < 0) throw ImportFault(line_, "a measurement comes before any station block (words 84 to 88).");
  const std::string name = pointNumber(b);
  if (name.empty()) throw ImportFault(line_, "the measurement has no point number (word 11).");
  const int target = doc_.point(name, line_);
  if (target == station_) throw ImportFault(line_, "the measurement sights its own station " + name + ".");
  position(target, b, 81, false);
  // Word 87 stays in force for the following measurements of this set-up.
  if (const auto h = length(b, 87)) reflectorHeight_ = *h;
  auto horizontal = angle(b, 21);
  auto zenith = angle(b, 22);
  // Example in gons: a zenith of 300 becomes 100 and Hz 250 becomes 50; Hz 50 would become -150,
  // since the horizontal angle is not brought back into one turn.
  if (zenith && *zenith > kPi) {  // face two
    zenith = 2 * kPi - *zenith;
    if (horizontal) horizontal = *horizontal - kPi;
  }
  if (horizontal) set_.directions.push_back({target, *horizontal, reflectorHeight_, 0});
  DocumentObservation o;
  o.from = station_;
  o.to = target;
  o.instrumentHeight = instrumentHeight_;
  o.targetHeight = reflectorHeight_;
  const auto slope = length(b, 31), flat = length(b, 32);
  // A slope distance with a zenith angle wins over a horizontal distance in the same block. A
  // zenith angle alone adds no line.
  if (slope && zenith) {
    o.kind = DocumentKind::Slope;
    o.value = *slope;
    o.zenith = *zenith;
    lines_.push_back(o);
  } else if (flat && !slope) {
    o.kind = DocumentKind::Distance;
    o.value = *flat;
    lines_.push_back(o);
  } else if (slope) {
    doc_.warnings.push_back("Not carried over: a slope distance without its zenith angle (line " +
                            std::to_string(line_) + ").");
  }
}

void GsiReader::knownPoint(const Block& b) {
  const std::string name = pointNumber(b);
  if (name.empty()) throw ImportFault(line_, "a coordinate block (words 81 to 83) has no point number (word 11).");
  position(doc_.point(name, line_), b, 81, true);
}

// The first pass parses every line, so a syntax fault throws before anything is interpreted. Units
// come from the first length and angle words in file order, and within a block in word-index
// order.
FieldDocument GsiReader::read(const std::string& bytes) {
  std::vector<std::pair<int, Block>> blocks;
  std::istringstream lines(bytes);
  for (std::string text; std::getline(lines, text);) {
    ++line_;
    // Lines holding only blanks, tabs, carriage returns or the character 0x1A are passed over.
    if (text.find_first_not_of(" \t\r\x1a") == std::string::npos) continue;
    Block b = block(text);
    for (const auto& [index, w] : b) {
      const bool isLength = index == 31 || index == 32 || (index >= 81 && index <= 88);
      const bool isAngle = index == 21 || index == 22;
      if (isLength && !feet_ && (w.unit == '1' || w.unit == '7' || w.unit == '0' || w.unit == '6' || w.unit == '8'))
        feet_ = w.unit == '1' || w.unit == '7';
      if (isAngle && !gons_ && w.unit >= '2' && w.unit <= '4') gons_ = w.unit == '2';
    }
    blocks.emplace_back(line_, std::move(b));
  }
  doc_.lengthUnit = feet_.value_or(false) ? FieldLengthUnit::Feet : FieldLengthUnit::Metres;
  // From here on length() may dereference feet_; a file without a length word counts as metres.
  if (!feet_) feet_ = false;
  doc_.angleUnit = gons_.value_or(false) ? FieldAngleUnit::Gons : FieldAngleUnit::Degrees;
  // Second pass: measurement words win over set-up words. A block with neither, and without words
  // 81 or 82 (a lone point number, say), is ignored. line_ is restored so that faults name the
  // block's line.
  for (const auto& [number, b] : blocks) {
    line_ = number;
    const bool measured = b.count(21) || b.count(22) || b.count(31) || b.count(32);
    const bool setup = b.count(84) || b.count(85) || b.count(86) || b.count(88);
    if (measured) measurement(b);
    else if (setup) station(b);
    else if (b.count(81) || b.count(82)) knownPoint(b);
  }
  // The last set-up has no following station block to move it out.
  closeStation();
  if (doc_.observations.empty()) throw ImportFault(line_, "the file holds no measurement.");
  doc_.title = "Total station survey";
  CompleteApproximatePositions(doc_);
  return doc_;
}

}  // namespace

FieldDocument ReadGsi(const std::string& bytes) { return GsiReader().read(bytes); }

}  // namespace trv
