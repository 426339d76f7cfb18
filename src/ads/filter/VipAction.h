// Answers whether the user is a paying user (true = VIP); supplied by whoever builds the filter.
#pragma once

#include <functional>

namespace sdk::ad::filter {

using VipAction = std::function<bool()>;

}  // namespace sdk::ad::filter
