/*
 * Holds a dialog's field texts by name and reads them as numbers in order through FieldSequence.
 * Each read first tests ok(), parses through the shared Reader, then holds the value to the
 * field's domain looked up by name in domains_. The first failure stores the field's name in
 * failed_, and that name alone turns ok() false for the rest of the sequence.
 */
#include "core/text/dialog_fields.h"

namespace trv {

const std::string& FieldTexts::text(const std::string& name) const {
  // A static empty string lets a missing name return a reference that stays valid.
  static const std::string kNone;
  const auto it = texts_.find(name);
  return it == texts_.end() ? kNone : it->second;
}

std::string MoreThanOneNumberMessage(const std::string& name) {
  return "Please re-enter " + name +
         ": it holds more than one number (numbers are written without thousands separators).";
}

double FieldSequence::fail(const char* name, const std::string& message) {
  if (!message.empty()) host_.message(message);
  failed_ = name;
  return 0;
}

void FieldSequence::reject(const char* name, const std::string& message) {
  // Only the first failure is kept and shown.
  if (ok()) fail(name, message);
}

double FieldSequence::checked(double value, const char* name, const std::string& message,
                              const Domain& widest) {
  const Domain& domain = DomainOf(domains_, name, widest);
  if (domain.accepts(value)) return value;
  return fail(name, message.empty() ? OutOfDomainMessage(name, domain) : message);
}

double FieldSequence::real(std::string_view text, const char* name, const std::string& message,
                           EmptyField empty, int* decimals) {
  if (!ok()) return 0;
  std::string rest(text);
  TrimLeftSet(rest, Delimiters);
  if (rest.empty()) {
    // An empty field taken as 0 is still held to the domain, so a Positive field refuses it.
    if (empty == EmptyField::Zero) return checked(0, name, message, Domain::Finite());
    // ReadError falls through to ReadDouble on the empty text.
    if (empty == EmptyField::Message) return fail(name, message);
  }
  int typed = 0;
  CountDecimals(rest, typed);
  const auto value = reader_.ReadDouble(rest);
  if (!value) return fail(name, message);
  // Words left after the number mean a second value: "1,234.5" leaves "234.5".
  if (WordCount(rest) > 0)
    return fail(name, message.empty() ? MoreThanOneNumberMessage(name) : message);
  checked(*value, name, message, Domain::Finite());
  // The result of checked is not used; ok() tells whether it failed, so decimals are raised only
  // for an accepted value.
  if (!ok()) return 0;
  if (decimals && typed > *decimals) *decimals = typed;
  return *value;
}

double FieldSequence::angle(std::string_view degrees, std::string_view minutes,
                            std::string_view seconds, const char* name,
                            const std::string& message) {
  if (!ok()) return 0;
  // The three parts may be typed in the boxes or, with the later boxes left
  // empty, together in the first; a fourth number would be dropped unread.
  if (WordCount(degrees) + WordCount(minutes) + WordCount(seconds) > 3)
    return fail(name, message.empty() ? MoreThanOneNumberMessage(name) : message);
  const auto value = reader_.AngleFromFields(degrees, minutes, seconds);
  if (!value) return fail(name, message);
  return checked(*value, name, message, Domain::AnyAngle());
}

}  // namespace trv
