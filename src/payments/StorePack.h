// The three store packs the battle shop and the loading screen sell: product id, what a
// completed purchase grants and the analytics type of the purchase event.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace CompleteProject {

struct StorePack {
  std::string_view id;
  int32_t gems = 0;
  float money = 0;
  std::string_view analyticsType;
};

inline constexpr std::string_view sm_gems_099 = "sm_gems_099";
inline constexpr std::string_view sm_coin_099 = "sm_coin_099";
inline constexpr std::string_view sm_gemscoin_099 = "sm_gemscoin_099";

// In table order: the gem pack, the coin pack, the gem and coin set.
inline constexpr std::array<StorePack, 3> kStorePacks{{
    {sm_gems_099, 100, 0, "buy_gem"},
    {sm_coin_099, 0, 40000, "buy_gold"},
    {sm_gemscoin_099, 50, 20000, "buy_smallSet"},
}};

// The pack with exactly this id (ordinal comparison), or nullptr.
const StorePack* FindStorePack(std::string_view id);

}  // namespace CompleteProject
