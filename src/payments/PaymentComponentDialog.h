// The payment-channel dialog: the goods and price of a web payment and one entry per pay
// channel of the configuration reply; choosing a channel asks for the payment page and closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "payments/PayNetRecords.h"
#include "payments/WebPayHooks.h"
#include "ui/SDialogX.h"

namespace uitk {
class GComponent;
class GList;
class GLoader;
class GObject;
class GTextField;
}  // namespace uitk

namespace payments {

class PaymentComponentDialog : public Master::SDialogX<PaymentComponentDialog> {
 public:
  // 0 none, 1 paid, 2 failed.
  enum PayStatue : int32_t { None = 0, Paid = 1, Failed = 2 };

  void InitData(const Args& args) override;
  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override;
  void OnClose() override;

  void UIDataInit();
  // Asks for the payment page of the chosen channel (waiting dialog, then the browser).
  void GetLink(const std::string& chooseChannel);
  // The payment page's answer: "pay_failed", "pay_success", "pay_confirm".
  void H5PayBack(const std::string& result);

  const std::optional<PaymentComponentData>& curData() const { return _curData; }
  const std::vector<ChannelInfo>& channelInfos() const { return _channelInfos; }
  int32_t payStatue() const { return _payStatue; }
  uitk::GList* list() const { return _list; }
  // The address of entry i's picture: the channel's h5_host and its attribution's icon.
  std::string IconAddress(int index) const;

 private:
  void RenderListItem(int index, uitk::GObject* item);

  uitk::GComponent* _view = nullptr;
  uitk::GLoader* _goodsIcon = nullptr;
  uitk::GObject* _goodsTxt = nullptr;
  uitk::GLoader* _priceIcon = nullptr;
  uitk::GObject* _priceTxt = nullptr;
  uitk::GList* _list = nullptr;
  std::optional<PaymentComponentData> _curData;
  std::vector<ChannelInfo> _channelInfos;
  // The icon of the attribution that holds each channel.
  std::vector<std::string> _channelIcons;
  int32_t _payStatue = None;
};

}  // namespace payments
