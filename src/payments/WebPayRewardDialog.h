// The second reward dialog of a goods item (opened with its id): its picture and count, closing
// itself two seconds later.
#pragma once

#include <cstdint>
#include <optional>

#include "core/ShopGoodItem.h"
#include "ui/SDialogX.h"

namespace uitk {
class GLoader;
}

namespace payments {

class WebPayRewardDialog : public Master::SDialogX<WebPayRewardDialog> {
 public:
  static constexpr float kCloseAfterSeconds = 2;

  bool useContentAnimation() const override { return true; }
  void InitData(const Args& args) override;
  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override {}

  // Closes the dialog, once.
  void RewardItem();

  int32_t goodsId() const { return _goodsId; }
  const std::optional<Master::ShopGoodItem>& goodItem() const { return _goodItem; }
  bool isRewarded() const { return _isRewarded; }

 private:
  int32_t _goodsId = 0;
  std::optional<Master::ShopGoodItem> _goodItem;
  uitk::GLoader* _icon = nullptr;
  bool _isRewarded = false;
};

}  // namespace payments
