/*
 * Hands out the shop rows by reference and turns an out_of_range thrown while fetching them into
 * an empty result.
 */
#include "payments/GameConfig.h"

#include <stdexcept>

#include "core/Util.h"
#include "platform/engine/Debug.h"

namespace payments {

const std::vector<Master::GeneralProductItemData>& GameConfig::GeneralProductItemDatas() {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<Master::GeneralProductItemData> kNone;
  try {
    return Master::Util::GetShopItemData();
  } catch (const std::out_of_range&) {
    engine::Debug::LogError("GameConfig->GeneralProductItemDatas: the ShopItem rows are not numbered 0, 1, 2, ...");
    return kNone;
  }
}

}  // namespace payments
