/*
 * Lookups that never insert into the maps, falling back to an empty string or -1 for names never
 * set.
 */
#include "app/dialogs/form/form_values.h"

namespace trv::app {

const std::string& FormValues::text(const std::string& name) const {
  static const std::string kEmpty;
  auto it = texts_.find(name);
  return it == texts_.end() ? kEmpty : it->second;
}

int FormValues::choice(const std::string& name) const {
  auto it = choices_.find(name);
  return it == choices_.end() ? -1 : it->second;
}

}  // namespace trv::app
