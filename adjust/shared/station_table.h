#pragma once
// The station table of an adjustment: names in file order, looked up without
// regard to letter case. Only the first 10 characters of a name count (the
// readers take every name through the run's StationNames, which refuses two
// different names that would become one); a name that occurs twice is found
// at its first entry, as a search from the top of the table would find it. Lookup goes through a hash map, so building and
// searching a table of any size stays linear.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/station_names.h"

namespace trv {

class StationTable {
 public:
  void clear();
  void reserve(std::size_t count);

  // Appends a name (cut to 10 characters) and returns its table number (from 1).
  int add(std::string_view name);
  // The table number (from 1) of the first entry with this name, or 0.
  int find(std::string_view name) const;

  std::size_t size() const { return names_.size(); }
  const std::string& name(int number) const { return names_[number - 1]; }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> index_;  // upper-case name -> first table number
};

}  // namespace trv
