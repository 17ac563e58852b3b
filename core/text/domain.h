#pragma once
// What a number typed in a dialog field or read from a data record may be:
// its domain. Every field of a dialog computation's description and every
// numeric field of a data record declares one; the readers check the value
// against it where the value is read, so nothing out of range reaches a
// computation.
//
//   Domain::Finite()        any number of at most kLargestEntry in size
//   Domain::Positive()      greater than 0        Domain::NonNegative()  0 or more
//   Domain::Latitude()      an angle from -90 to 90 degrees
//   Domain::AngleWithin(0, 180, Bound::Closed, Bound::Open)   an angle range
//   Domain::Count(1, 1000)  a whole number within its bounds
//   Domain::StationInterval()  a positive interval whose stations stay
//                           within kMaxStationRows over the span staked
//
// Angles are checked in radians, bounds are given in degrees. A field that
// is not a number declares what it is (a choice, the minutes or seconds box
// of the angle before it, free text) so that every field of a description
// states what it accepts.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <numbers>

namespace trv {

// The largest size of any entry: far beyond any length, coordinate, height or
// count a survey holds (a million kilometres in metres or feet), and small
// enough that products and squares of entries stay finite.
inline constexpr double kLargestEntry = 1e12;

// The most stations a staking or listing loop writes for one run.
inline constexpr long kMaxStationRows = 100000;

enum class Bound { Closed, Open };

class Domain {
 public:
  enum class Kind {
    Real,       // a number
    Angle,      // an angle in radians
    Count,      // a whole number
    AnglePart,  // the minutes or seconds box of an angle, checked with it
    Choice,     // a radio group's keyword
    Text,       // free text (a title, a name, a file)
  };

  static constexpr Domain Finite() { return {Kind::Real, -kLargestEntry, kLargestEntry}; }
  static constexpr Domain Positive() {
    return {Kind::Real, 0, kLargestEntry, Bound::Open, Bound::Closed};
  }
  static constexpr Domain NonNegative() { return {Kind::Real, 0, kLargestEntry}; }
  // A number within [low, high] (either end may be open).
  static constexpr Domain Between(double low, double high, Bound lowBound = Bound::Closed,
                                  Bound highBound = Bound::Closed) {
    return {Kind::Real, low, high, lowBound, highBound};
  }
  // A positive interval between stations, with the row cap of its loop.
  static constexpr Domain StationInterval() {
    Domain d = Positive();
    d.rowCap_ = kMaxStationRows;
    return d;
  }

  static constexpr Domain AnyAngle() {
    return {Kind::Angle, -kLargestEntry * kRadiansPerDegree, kLargestEntry * kRadiansPerDegree};
  }
  static constexpr Domain Latitude() { return AngleWithin(-90, 90); }
  static constexpr Domain AngleWithin(double lowDegrees, double highDegrees,
                                      Bound lowBound = Bound::Closed,
                                      Bound highBound = Bound::Closed) {
    return {Kind::Angle, lowDegrees * kRadiansPerDegree, highDegrees * kRadiansPerDegree, lowBound,
            highBound};
  }

  static constexpr Domain Count(int low, int high) { return {Kind::Count, double(low), double(high)}; }

  static constexpr Domain AnglePart() { return {Kind::AnglePart, 0, 0}; }
  static constexpr Domain Choice() { return {Kind::Choice, 0, 0}; }
  static constexpr Domain Text() { return {Kind::Text, 0, 0}; }

  constexpr Kind kind() const { return kind_; }
  // A number or an angle, checked against the domain when read.
  constexpr bool numeric() const {
    return kind_ == Kind::Real || kind_ == Kind::Angle || kind_ == Kind::Count;
  }
  constexpr double low() const { return low_; }
  constexpr double high() const { return high_; }
  constexpr bool refusesNegative() const { return numeric() && low_ >= 0; }
  constexpr long rowCap() const { return rowCap_; }

  // Whether value (radians for an angle) lies within the domain; a value that
  // is not finite never does, a count must be whole.
  bool accepts(double value) const;

  // The domain in words: "a number greater than 0 and at most 1E12", "an
  // angle from -90° to 90°", "a whole number from 1 to 1,000".
  std::string describe() const;

  // The number of stations a loop writes over span at this interval (the
  // first included), or nothing when it would pass the domain's row cap.
  std::optional<long> rowsOver(double span, double interval) const;

 private:
  static constexpr double kRadiansPerDegree = std::numbers::pi / 180;

  constexpr Domain(Kind kind, double low, double high, Bound lowBound = Bound::Closed,
                   Bound highBound = Bound::Closed)
      : kind_(kind), low_(low), high_(high), lowOpen_(lowBound == Bound::Open),
        highOpen_(highBound == Bound::Open) {}

  Kind kind_;
  double low_, high_;
  bool lowOpen_, highOpen_;
  long rowCap_ = 0;  // 0: the domain does not drive a loop
};

// A field (or a record field) by name and its domain.
struct FieldDomain {
  const char* name;
  Domain domain;
};

// The names of a field list, in its order.
std::vector<std::string> FieldNamesOf(std::span<const FieldDomain> domains);

// The domain declared for name in a field list; fallback when none is.
const Domain& DomainOf(std::span<const FieldDomain> domains, std::string_view name,
                       const Domain& fallback);

// "Please re-enter NAME: it must be <domain>." for a dialog field whose
// value is out of its domain and which has no message of its own.
std::string OutOfDomainMessage(const std::string& name, const Domain& domain);

}  // namespace trv
