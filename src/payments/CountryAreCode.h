// Telephone calling codes offered by the region pickers of the log-in and registration forms.
#pragma once

#include <string>
#include <vector>

namespace Master {

class CountryAreCode {
 public:
  static const std::vector<std::string> List;
};

}  // namespace Master
