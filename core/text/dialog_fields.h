#pragma once
// Reading a dialog's fields in order, stopping at the first bad one.
//
// Each read shows its messages on failure (the reader's read-error message,
// then the field's own "Please re-enter ..." text) and records which field
// failed; once a field has failed, later reads show nothing and give 0, so a
// parse step reads straight through and the caller checks ok() once at the
// end (see core/computation/dialog_steps.h). A field with an empty message
// has none of its own: the read-error message alone is shown.
//
// Every value read is checked against its field's declared domain
// (core/text/domain.h): one outside it shows the field's message, or
// OutOfDomainMessage when the field has none, and fails the field. A field
// the table does not declare takes the widest domain of its kind.
//
//   in.x1 = f.real(fields.x1, "X1", "Please re-enter x-coordinate for Station 1.",
//                  EmptyField::ReadError, &decimals.coordinates);
//   in.az = f.angle(fields.azD, fields.azM, fields.azS, "AzD", "Please re-enter ...");

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <span>
#include <vector>

#include "core/host/host.h"
#include "core/text/domain.h"
#include "core/text/reader.h"

namespace trv {

// The texts of a dialog's fields by name, as a front end gathered them.
class FieldTexts {
 public:
  // The field's text; empty when none was given.
  const std::string& text(const std::string& name) const;
  void set(const std::string& name, std::string text) { texts_[name] = std::move(text); }

 private:
  std::map<std::string, std::string> texts_;
};

// A field's name (as the dialog and the command line call it), where its
// text goes in a computation's field struct, and what it accepts.
template <class Fields>
struct NamedField {
  const char* name;
  std::string Fields::*text;
  Domain domain;
};

// The domains of a field table, in its order.
template <class Fields, std::size_t N>
std::vector<FieldDomain> FieldDomains(const NamedField<Fields> (&table)[N]) {
  std::vector<FieldDomain> domains;
  for (const auto& f : table) domains.push_back({f.name, f.domain});
  return domains;
}

// Fills a field struct from the texts by name (missing texts are empty).
template <class Fields, std::size_t N>
Fields FieldsFrom(const NamedField<Fields> (&table)[N], const FieldTexts& texts) {
  Fields fields;
  for (const auto& f : table) fields.*f.text = texts.text(f.name);
  return fields;
}

// What an empty (or blank) field means.
enum class EmptyField {
  Zero,       // it counts as 0
  ReadError,  // a missing number: the read-error message, then the field's
  Message,    // the field's message alone
};

// "Please re-enter NAME: it holds more than one number ..." for a numeric
// field holding more than its one number ("1,234.5" reads as 1 and 234.5)
// and which has no message of its own.
std::string MoreThanOneNumberMessage(const std::string& name);

class FieldSequence {
 public:
  FieldSequence(Reader& reader, Host& host, std::span<const FieldDomain> domains)
      : reader_(reader), host_(host), domains_(domains) {}

  // A real number within the field's domain. decimals, when given, is raised
  // to the decimals typed in a field that was read.
  double real(std::string_view text, const char* name, const std::string& message,
              EmptyField empty, int* decimals = nullptr);

  // An angle in radians from degree, minute and second boxes (empty boxes
  // count as 0, a "-" before the degrees makes it negative), within the
  // domain of the field named (the degrees box).
  double angle(std::string_view degrees, std::string_view minutes, std::string_view seconds,
               const char* name, const std::string& message);

  // A value read by a reader of its own (a station text) held to the field's
  // domain like any other: the value, or the failure of the field.
  double within(double value, const char* name, const std::string& message) {
    return checked(value, name, message, Domain::Finite());
  }

  // A field that was read but cannot be used (a day its month does not have):
  // shows message and records the field, unless a field failed before.
  void reject(const char* name, const std::string& message);

  bool ok() const { return failed_.empty(); }
  const std::string& failedField() const { return failed_; }

 private:
  double fail(const char* name, const std::string& message);
  // The value, or the failure of the field when it is outside the domain.
  double checked(double value, const char* name, const std::string& message,
                 const Domain& widest);
  Reader& reader_;
  Host& host_;
  std::span<const FieldDomain> domains_;
  std::string failed_;
};

// Every field of a table read as a real number, in the table's order, each
// with its own message.
template <class Fields, std::size_t N>
std::array<double, N> ReadReals(FieldSequence& sequence, const Fields& fields,
                                const NamedField<Fields> (&table)[N],
                                const char* const (&messages)[N], EmptyField empty) {
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i)
    values[i] = sequence.real(fields.*table[i].text, table[i].name, messages[i], empty);
  return values;
}

}  // namespace trv
