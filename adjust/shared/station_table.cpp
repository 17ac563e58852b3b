#include "adjust/shared/station_table.h"

#include "core/text/format.h"

namespace trv {

void StationTable::clear() {
  names_.clear();
  index_.clear();
}

void StationTable::reserve(std::size_t count) {
  names_.reserve(count);
  index_.reserve(count);
}

int StationTable::add(std::string_view name) {
  names_.push_back(StationName(name));
  const int number = static_cast<int>(names_.size());
  index_.try_emplace(UpperCase(names_.back()), number);  // the first entry wins
  return number;
}

int StationTable::find(std::string_view name) const {
  const auto it = index_.find(UpperCase(StationName(name)));
  return it == index_.end() ? 0 : it->second;
}

}  // namespace trv
