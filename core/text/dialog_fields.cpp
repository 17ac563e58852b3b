#include "core/text/dialog_fields.h"

namespace trv {

const std::string& FieldTexts::text(const std::string& name) const {
  static const std::string kNone;
  const auto it = texts_.find(name);
  return it == texts_.end() ? kNone : it->second;
}

double FieldSequence::fail(const char* name, const std::string& message) {
  if (!message.empty()) host_.message(message);
  failed_ = name;
  return 0;
}

void FieldSequence::reject(const char* name, const std::string& message) {
  if (ok()) fail(name, message);
}

double FieldSequence::real(std::string_view text, const char* name, const std::string& message,
                           EmptyField empty, int* decimals) {
  if (!ok()) return 0;
  std::string rest(text);
  TrimLeftSet(rest, Delimiters);
  if (rest.empty()) {
    if (empty == EmptyField::Zero) return 0;
    if (empty == EmptyField::Message) return fail(name, message);
  }
  int typed = 0;
  CountDecimals(rest, typed);
  const auto value = reader_.ReadDouble(rest);
  if (!value) return fail(name, message);
  if (decimals && typed > *decimals) *decimals = typed;
  return *value;
}

double FieldSequence::angle(std::string_view degrees, std::string_view minutes,
                            std::string_view seconds, const char* name,
                            const std::string& message) {
  if (!ok()) return 0;
  const auto value = reader_.AngleFromFields(degrees, minutes, seconds);
  if (!value) return fail(name, message);
  return *value;
}

}  // namespace trv
