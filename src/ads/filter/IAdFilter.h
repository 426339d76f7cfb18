// A rule that may forbid an ad position from loading or showing. Positions ask their
// filters in order before a show and tell them after each recorded show.
#pragma once

#include <string>

namespace sdk::ad::position {
class AdPosition;
}

namespace sdk::ad::filter {

class IAdFilter {
 public:
  virtual ~IAdFilter() = default;
  // True allows. May change saved state.
  virtual bool Filter(const position::AdPosition& position) = 0;
  // An ad of the position was shown.
  virtual void OnShow(const position::AdPosition& position) = 0;
  // The saved-data key of the filter.
  virtual std::string GetRecordKey() const = 0;
  // A new day began.
  virtual void Reset() = 0;
};

}  // namespace sdk::ad::filter
