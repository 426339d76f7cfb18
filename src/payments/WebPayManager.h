// The web payment client: the payment configuration and page, the recharge check that polls the
// back end every 5 seconds after a log-in for paid web orders, claims them and credits their
// gems into the wallet (once per order, see RechargeLedger), the reward history and the cloud
// gem count. Lives as a component of the persistent "WebPayObject" beside the account client.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/LoginNetResponseData.h"
#include "core/ShopGoodItem.h"
#include "payments/PayNetRecords.h"
#include "payments/WebPayHooks.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "sdk/ParamConfigs.h"

namespace payments {

enum class PayNetType : int32_t { RewardList = 0, Claim = 1, List_History = 2 };

class WebPayManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* kTimerName = "WebRechargeTimer";
  static constexpr float kCheckIntervalSeconds = 5;
  static constexpr float kRequestTimeoutSeconds = 15;
  static constexpr const char* kNoAdsKey = "pay_item_no_ads";
  static constexpr const char* kRewardIcon = "ui://UserLogin/内购商品_g_1";

  using OnPayOk = std::function<void(int32_t goodsId, int32_t rewardCount)>;
  using OnResponse = std::function<void(const std::optional<std::string>&)>;

  // Made on first use, on the persistent "WebPayObject" (created when missing).
  static WebPayManager& Instance();
  // Fills the account client's hooks (recharge check, cloud gem count) and the wallet's gem save.
  static void InstallHooks();

  // The payment configuration, read once from the SDK facade's configuration document.
  static const Master::ParamConfigs& GetParamConfigs();
  static bool IsReleasePay();
  static bool IsRUS();
  static std::string CurrencySymbol();
  static double ToCurrencyWithUSD(double usd);
  static std::string CountToStr(int32_t count);
  static const std::vector<Master::ShopGoodItem>& goodItems();
  static const Master::ShopGoodItem* GetGoodsItem(int32_t id);
  static double GetPrice(int32_t id);
  // The SDK facade's header document as a map.
  static account::OrderedJson GetBasicDict();

  // Starts a web payment: buy check, goods look-up, configuration, then the channel dialog.
  void RequestPay(int32_t goodsId, OnPayOk onPayOk);
  // The channel dialog's choice: asks for the payment page and opens it in the browser.
  void GetLink(const PaymentComponentData& data, const std::string& channelCode);
  // The payment page address form: stores the callback and gives (and logs) the address; ""
  // while a request is running.
  std::string RequestPay(const Master::ShopGoodItem& good, OnPayOk onPayOk);
  // Credits the pending goods item through the pay callback (or the no-ads mark).
  void RewardGoodsItem();
  void SetNoAds(bool open);
  void Jump2Refund();

  void StartCheckWebRecharge(bool atOnce);
  void StopCheckWebRecharge();
  void RequestRewardList();
  void RequestClaim(const std::vector<std::string>& ids);
  // Calls back only on success, with the rewards of the history.
  void GetMailHistory(std::function<void(const std::vector<account::PayNetReward>&)> callback);
  // Calls back only on success.
  void GetGemNum(std::function<void(const LoadGameData&)> callback);
  void SaveGemNum(int32_t count);

  // This installation's claim id ("web_pay_claimer", made once): the back end hands a lost claim's
  // orders back only to the installation that claimed them.
  static std::string ClaimerId();
  static constexpr const char* kClaimerKey = "web_pay_claimer";

  bool isRequesting() const { return _isRequesting; }
  // Reward requests (list, claim, history) still running.
  int32_t inFlight() const { return _inFlight; }
  const std::string& url(PayNetType type);

  void Awake() override;
  void OnDestroy() override;

 private:
  void DoSendRequest(PayNetType type, std::string body, OnResponse onResponse, bool tips);
  engine::Routine RequestRoutine(PayNetType type, std::string body, OnResponse onResponse, bool tips);
  template <class R>
  std::string RequestBody(R record) const;
  void OnRewardList(const account::LoginNetResponseData<account::PayNetGetRewardList>& reply,
                    const std::string& accountId);
  void OnClaim(const account::LoginNetResponseData<account::PayNetGetClaim>& reply, const std::string& accountId);
  void AddGems(int32_t count);
  static std::optional<int32_t> LoginUserId();

  int32_t _payGoodsId = 0;
  OnPayOk _onPayOk;
  bool _isRequesting = false;
  int32_t _inFlight = 0;
  std::map<PayNetType, std::string> _urls;
  // While a claim reply is credited the wallet's upload waits for the store flush.
  bool _crediting = false;
  std::optional<int32_t> _heldUpload;
};

}  // namespace payments
