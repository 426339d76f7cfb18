// Product-level constants of the app and the shop table as the general product list reads it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/GeneralProductItemData.h"

namespace payments {

struct GameConfig {
  // The app's product number at the service back end.
  static constexpr int32_t ProductId = 21028;
  static constexpr std::string_view GameName = "Brindlekeep";
  static constexpr bool IapTest = false;
  static constexpr bool IapModel = true;
  static constexpr std::string_view IapTestProductID = "coin.pack77";

  // The "ShopItem" rows 0 .. n-1, built once. A table with a gap in its product ids cannot be
  // listed: the error is logged and the list is empty.
  static const std::vector<Master::GeneralProductItemData>& GeneralProductItemDatas();
};

}  // namespace payments
