/*
 * Runs the web payment client: it starts payments, polls the back end for paid orders, credits
 * them and uploads the gem total. A payment goes from RequestPay through the configuration request
 * and the channel dialog to GetLink, which opens the pay page. A recharge goes from the reward
 * list through a claim to OnClaim, with the RechargeLedger stored before the claim is sent and
 * again with the gems. Both replies are dropped when the login has changed since the request.
 * InstallHooks lets the account and battle code call in.
 */
#include "payments/WebPayManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "account/AccountHooks.h"
#include "account/AccountSession.h"
#include "account/AccountSettings.h"
#include "account/BackendAddress.h"
#include "account/LoginNetManager.h"
#include "account/ReplyDecoder.h"
#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "core/PlayerPrefsMgr.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "payments/PayConfig.h"
#include "payments/PayLink.h"
#include "payments/PayManager.h"
#include "payments/RechargeLedger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/WebRequest.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"

namespace payments {
namespace {

using account::LoginNetManager;
using account::OrderedJson;
using account::PayNetReward;
using Master::PlayerPrefsMgr;
using Master::Util;

constexpr const char* kTag = "WebPayManager";

// Lines whose text is fixed: no tag is put before them.
void LogLine(const std::string& line) {
  if (Util::IsLog()) engine::Debug::Log(line);
}

struct InstanceSlot {
  WebPayManager* instance = nullptr;
};

struct ConfigCache {
  std::optional<Master::ParamConfigs> configs;
};

std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

// Rounds to cents, halves away from zero: 4.987 becomes 4.99.
double Round2(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

WebPayHooks& WebPayHooks::Of() { return Master::SystemState::Of<WebPayHooks>(); }

// Awake fills the slot. The component check finds a manager that is already on the host but not in
// the slot, so that no second one is added.
WebPayManager& WebPayManager::Instance() {
  auto& slot = Master::SystemState::Of<InstanceSlot>();
  if (slot.instance) return *slot.instance;
  // The account client made the host (or makes it now): both live on it.
  engine::GameObject* host = LoginNetManager::Instance().gameObject();
  if (auto* existing = host->GetComponent<WebPayManager>()) return *existing;
  return *host->AddComponent<WebPayManager>();
}

// The hooks look the manager up at each call instead of capturing it, so they still work after it
// has been replaced. The getGemNum callback receives nullopt when the reply holds no client data,
// and is not called at all when the request fails.
void WebPayManager::InstallHooks() {
  auto& hooks = account::AccountHooks::Of();
  hooks.startCheckWebRecharge = [](bool atOnce) { Instance().StartCheckWebRecharge(atOnce); };
  hooks.stopCheckWebRecharge = [] { Instance().StopCheckWebRecharge(); };
  hooks.getGemNum = [](std::function<void(std::optional<int32_t>)> done) {
    Instance().GetGemNum([done = std::move(done)](const LoadGameData& data) {
      if (!done) return;
      done(data.clientData ? std::optional<int32_t>(data.clientData->wallet.gem) : std::nullopt);
    });
  };
  auto& battle = battle::BattleHooks::Get();
  battle.isLoggedIn = [] { return LoginNetManager::Instance().isLogin(); };
  battle.saveGems = [](int32_t gems) { Instance().SaveGemNum(gems); };
}

void WebPayManager::Awake() {
  Master::SystemState::Of<InstanceSlot>().instance = this;
  const std::string reward =
      account::BackendAddress::Base().empty() ? "" : account::BackendAddress::Base() + "/hpay/reward/";
  // Without a base address the three urls stay empty, which RequestRoutine treats as a failed
  // request instead of sending to a bare path.
  _urls = {{PayNetType::RewardList, reward.empty() ? "" : reward + "list"},
           {PayNetType::Claim, reward.empty() ? "" : reward + "claim"},
           {PayNetType::List_History, reward.empty() ? "" : reward + "list_history"}};
}

void WebPayManager::OnDestroy() {
  // Of would create the slot again while the system state is being torn down.
  if (!Master::SystemState::Has<InstanceSlot>()) return;
  auto& slot = Master::SystemState::Of<InstanceSlot>();
  // A newer manager may have registered itself meanwhile; its entry must survive the end of the
  // old one.
  if (slot.instance == this) slot.instance = nullptr;
}

const std::string& WebPayManager::url(PayNetType type) { return _urls[type]; }

const Master::ParamConfigs& WebPayManager::GetParamConfigs() {
  auto& cache = Master::SystemState::Of<ConfigCache>();
  // The text is parsed once per system state, so a later change in the SDK's value is not seen.
  // The returned reference points into this cache.
  if (!cache.configs) {
    cache.configs = Master::ParamConfigs::FromText(sdk::Sdk::GetString(sdk::SdkConst::JSON_NAME, 0, ""));
  }
  return *cache.configs;
}

bool WebPayManager::IsReleasePay() { return GetParamConfigs().is_syn_release == 1; }
bool WebPayManager::IsRUS() { return GetParamConfigs().h5_currency == "RUS"; }
std::string WebPayManager::CurrencySymbol() { return IsRUS() ? "₽" : "$"; }

// For "RUS" one dollar counts as 100, rounded down to a whole number: 4.99 gives 49900.001 * 0.01,
// so 499. The added 0.001 makes up for a product that lands just below a whole number, which floor
// would turn into 498.
double WebPayManager::ToCurrencyWithUSD(double usd) { return IsRUS() ? std::floor((usd * 10000 + 0.001) * 0.01) : usd; }

std::string WebPayManager::CountToStr(int32_t count) { return PayLink::CountToStr(count); }

const std::vector<Master::ShopGoodItem>& WebPayManager::goodItems() { return Util::GetShopGoodItem(); }

const Master::ShopGoodItem* WebPayManager::GetGoodsItem(int32_t id) {
  for (const auto& item : goodItems()) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// An unknown id gives 0, the same as an item priced at 0.
double WebPayManager::GetPrice(int32_t id) {
  const auto* item = GetGoodsItem(id);
  return item ? Round2(item->price) : 0;
}

OrderedJson WebPayManager::GetBasicDict() { return LoginNetManager::GetBasicData(); }

// ---- Payment ---------------------------------------------------------------

void WebPayManager::RequestPay(int32_t goodsId, OnPayOk onPayOk) {
  auto& hooks = WebPayHooks::Of();
  if (!hooks.checkValidBuy || !hooks.checkValidBuy()) return;
  const Master::ShopGoodItem* good = GetGoodsItem(goodsId);
  if (!good) return;
  // The goods id and callback wait here for RewardGoodsItem. There is one slot, so another request
  // replaces a payment that is still open.
  _payGoodsId = goodsId;
  _onPayOk = std::move(onPayOk);
  PaymentComponentData data;
  data.priceTxt = PriceText(GetPrice(goodsId));
  data.goodsIcon = good->iconUrl;
  data.goods = good->rewardCount;
  data.itemType = good->itemType;
  if (hooks.openNetLoading) hooks.openNetLoading();
  // The dialog data travels by value, as this function has returned by the time the configuration
  // arrives. The loading dialog is closed before the result is tested, so a failure does not leave
  // it open.
  PayManager::GetPayConfig([data](bool ok, PayConfigResp config) mutable {
    auto& h = WebPayHooks::Of();
    if (h.closeNetLoading) h.closeNetLoading();
    if (!ok) return;
    LogLine("PayMethodDialog--- 成功获取支付配置");
    data.payList = std::move(config);
    if (h.openPaymentDialog) h.openPaymentDialog(data);
  });
}

void WebPayManager::GetLink(const PaymentComponentData& data, const std::string& channelCode) {
  auto& hooks = WebPayHooks::Of();
  if (hooks.openNetLoading) hooks.openNetLoading();
  PayManager::GetPayLink(data, data.priceTxt, PayConfig::type, channelCode, data.payList,
                         [](bool ok, const PayLinkResp& link) {
                           auto& h = WebPayHooks::Of();
                           if (h.closeNetLoading) h.closeNetLoading();
                           if (!ok) return;
                           LogLine("PayMethodDialog--- 成功获取H5链接");
                           // The suffix begins a query string, so the link is expected to come
                           // without one.
                           engine::Application::OpenURL(link.link + "?uniwebview=1");
                         });
}

// This overload opens nothing: it records the pending payment and returns the page address for the
// caller to show. The result is empty while a request with tips is running.
std::string WebPayManager::RequestPay(const Master::ShopGoodItem& good, OnPayOk onPayOk) {
  if (_isRequesting) return {};
  _onPayOk = std::move(onPayOk);
  _payGoodsId = good.id;
  const LoginNetManager& login = LoginNetManager::Instance();
  std::string userId;
  if (IsReleasePay()) {
    userId = login.liveUserId();
  } else {
    // Outside release mode a missing login is replaced by "test", so the address still carries a
    // user id.
    userId = login.loginId().empty() ? "test" : login.loginId();
  }
  const std::string address = PayLink::PageAddress(GetParamConfigs(), good, PriceText(GetPrice(good.id)), userId);
  LogLine("请求支付, 商品ID:" + std::to_string(good.id) + ", url:" + address);
  return address;
}

// Finishes the pending payment. Type 1 stores the no-ads flag, type 0 runs the callback with the
// id and count, and other types grant nothing here. The pending data is cleared in all cases, so a
// second call cannot run the same callback again.
void WebPayManager::RewardGoodsItem() {
  const Master::ShopGoodItem* good = GetGoodsItem(_payGoodsId);
  if (good) {
    if (good->type == 1) {
      SetNoAds(true);
    } else if (good->type == 0 && _onPayOk) {
      _onPayOk(good->id, good->rewardCount);
    }
  }
  _payGoodsId = 0;
  _onPayOk = nullptr;
}

void WebPayManager::SetNoAds(bool open) {
  if (open) {
    // The flag is stored as 1 or removed altogether; 0 is not written.
    PlayerPrefsMgr::SetInt(kNoAdsKey, 1);
  } else {
    PlayerPrefsMgr::DeleteKey(kNoAdsKey);
  }
  PlayerPrefsMgr::Save();
}

void WebPayManager::Jump2Refund() { engine::Application::OpenURL(GetParamConfigs().refund_url); }

// ---- Recharge check ----------------------------------------------------------

std::optional<int32_t> WebPayManager::LoginUserId() {
  const std::string& id = LoginNetManager::Instance().loginId();
  int32_t value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  // The whole text must be one number that fits 32 bits: "123" gives 123, while "12a", an empty id
  // or a value too large gives nullopt.
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

void WebPayManager::StartCheckWebRecharge(bool atOnce) {
  if (!LoginNetManager::Instance().isLogin()) return;
  // Comes before the timer test, so asking for an immediate check works even when the polling is
  // already running.
  if (atOnce) RequestRewardList();
  Master::STimer& timer = Master::SPlayer::timer();
  if (timer.HasTimer(kTimerName)) return;
  timer.SetTimer(
      kCheckIntervalSeconds, [this] { RequestRewardList(); }, std::string(kTimerName), -1);
}

void WebPayManager::StopCheckWebRecharge() { Master::SPlayer::timer().RemoveTimer(kTimerName); }

// The record is taken by value because its basic data is replaced before it is written out.
template <class R>
std::string WebPayManager::RequestBody(R record) const {
  // The reward requests carry the basic data but no user_id.
  record.basic = OrderedJson{{"product_id", PayConfig::ProductId}};
  OrderedJson json = OrderedJson::object();
  json["requestData"] = record;
  json["request_data"] = "";
  json["sign"] = "";
  json["timestamp"] = 0;
  return json.dump();
}

void WebPayManager::RequestRewardList() {
  const auto userId = LoginUserId();
  if (!userId) {
    Util::LogWarning(kTag, "RequestRewardList: no logged-in decimal user id");
    return;
  }
  account::PayNetPostRewardList record;
  record.uuid = sdk::Sdk::GetGaId();
  record.userId = *userId;
  // The account is remembered at sending time, so that OnRewardList can tell whether another one
  // has logged in since.
  const std::string accountId = LoginNetManager::Instance().loginId();
  DoSendRequest(
      PayNetType::RewardList, RequestBody(record),
      [this, accountId](const std::optional<std::string>& bytes) {
        OnRewardList(account::ReplyDecoder::ByteToResponseData<account::PayNetGetRewardList>(bytes), accountId);
      },
      false);
}

void WebPayManager::OnRewardList(const account::LoginNetResponseData<account::PayNetGetRewardList>& reply,
                                 const std::string& accountId) {
  if (!reply.isSuccess() || !reply.dataObject || !reply.dataObject->rewards) return;
  if (LoginNetManager::Instance().loginId() != accountId) return;
  std::vector<std::string> listed;
  for (const PayNetReward& reward : *reply.dataObject->rewards) listed.push_back(reward.orderId);
  // Recorded before the claim goes out: a claim whose reply never arrives is sent again.
  RechargeLedger ledger(accountId);
  // The result also holds orders left from earlier claims, so an empty list from the back end can
  // still lead to a claim: with A unfinished and nothing listed, A is sent again.
  const std::vector<std::string> ids = ledger.BeginClaim(listed);
  if (ids.empty()) return;
  ledger.Store();
  PlayerPrefsMgr::Save();
  RequestClaim(ids);
}

// Makes the claimer id on first use and saves it at once, so that later claims carry the same one,
// also after a restart. The key has no account part, so accounts on this device share the id.
std::string WebPayManager::ClaimerId() {
  std::string id = engine::PlayerPrefs::GetString(kClaimerKey);
  if (!id.empty()) return id;
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  // Four random bits choose one hex digit; 32 digits make 128 bits.
  for (int i = 0; i < 32; ++i) id += kHex[random() & 15];
  engine::PlayerPrefs::SetString(kClaimerKey, id);
  PlayerPrefsMgr::Save();
  return id;
}

void WebPayManager::RequestClaim(const std::vector<std::string>& ids) {
  const auto userId = LoginUserId();
  // Nothing is lost by returning here: the orders are already in the stored claiming set and go
  // out with a later claim.
  if (!userId) return;
  account::PayNetPostClaim record;
  record.rewardOrderIds = ids;
  record.userId = *userId;
  record.claimer = ClaimerId();
  const std::string accountId = LoginNetManager::Instance().loginId();
  DoSendRequest(
      PayNetType::Claim, RequestBody(record),
      [this, accountId](const std::optional<std::string>& bytes) {
        OnClaim(account::ReplyDecoder::ByteToResponseData<account::PayNetGetClaim>(bytes), accountId);
      },
      false);
}

void WebPayManager::OnClaim(const account::LoginNetResponseData<account::PayNetGetClaim>& reply,
                            const std::string& accountId) {
  // A failed claim changes nothing, so its orders stay in the claiming set for the next attempt.
  if (!reply.isSuccess() || !reply.dataObject || !reply.dataObject->claim_rewards) return;
  // A reply for an account that logged out meanwhile stays in that account's claiming set.
  if (LoginNetManager::Instance().loginId() != accountId) return;
  const account::PayNetGetClaim& claim = *reply.dataObject;
  RechargeLedger ledger(accountId);
  std::vector<PayNetReward> credited;
  // Orders the back end had already handed out count too, since the reply to that earlier claim
  // may have been lost. TakeForCredit accepts an id once, so one that appears in both lists is
  // credited a single time.
  for (const auto* list : {&*claim.claim_rewards, &claim.claimed_before}) {
    for (const PayNetReward& reward : *list) {
      if (ledger.TakeForCredit(reward.orderId)) credited.push_back(reward);
    }
  }
  // A refused order must leave the claiming set, or it would be claimed again after each reward
  // list.
  for (const std::string& id : claim.refused_ids) ledger.Drop(id);
  // The gems and the ledger reach the store in one flush; the cloud copy follows it.
  _crediting = true;
  for (PayNetReward& reward : credited) {
    reward.iconUrl = kRewardIcon;
    if (auto& open = WebPayHooks::Of().openRewardView) open(reward);
    // Item type 1 is gems; another type opens its view without changing the gem count.
    if (reward.itemType == 1) AddGems(reward.itemCount);
  }
  ledger.Store();
  PlayerPrefsMgr::Save();
  _crediting = false;
  // The flag is already down here, otherwise SaveGemNum would hold the total once more instead of
  // uploading it.
  if (_heldUpload) {
    const int32_t total = *_heldUpload;
    _heldUpload.reset();
    SaveGemNum(total);
  }
  if (!credited.empty()) Util::LogDebug(kTag, "credited web orders", credited.size());
}

void WebPayManager::AddGems(int32_t count) {
  // A wallet in the scene takes the amount itself. The path below works on the stored total, so it
  // has to add the count first.
  if (auto* wallet = engine::FindObjectOfType<battle::GameWallet>()) {
    wallet->SetGems(count);
    return;
  }
  // No battle scene: the wallet reads the stored count when it is made.
  const int32_t total = engine::PlayerPrefs::GetInt("_gems") + count;
  engine::PlayerPrefs::SetInt("_gems", total);
  if (LoginNetManager::Instance().isLogin()) SaveGemNum(total);
}

// The callback runs only for a successful reply with a rewards list; a missing login or a failure
// ends silently. The list it receives is local to the reply handler, so it must be copied to be
// kept.
void WebPayManager::GetMailHistory(std::function<void(const std::vector<PayNetReward>&)> callback) {
  const auto userId = LoginUserId();
  if (!userId) return;
  account::PayNetPostRewardList record;
  record.uuid = sdk::Sdk::GetGaId();
  record.userId = *userId;
  DoSendRequest(
      PayNetType::List_History, RequestBody(record),
      [callback = std::move(callback)](const std::optional<std::string>& bytes) {
        auto reply = account::ReplyDecoder::ByteToResponseData<account::PayNetGetRewardList>(bytes);
        if (!reply.isSuccess() || !reply.dataObject || !reply.dataObject->rewards) return;
        std::vector<PayNetReward> rewards = *reply.dataObject->rewards;
        for (PayNetReward& reward : rewards) {
          if (reward.itemType == 1) reward.customize = "diamonds";
        }
        if (callback) callback(rewards);
      },
      false);
}

// ---- Cloud gems --------------------------------------------------------------

void WebPayManager::GetGemNum(std::function<void(const LoadGameData&)> callback) {
  PayManager::GetGem([callback = std::move(callback)](bool ok, const LoadGameData& data) {
    if (ok && callback) callback(data);
  });
}

void WebPayManager::SaveGemNum(int32_t count) {
  // During crediting the latest total replaces the one held before. With 10 stored gems, no battle
  // scene and rewards of 100 and 50, the held value is 110 and then 160, and just 160 is uploaded.
  if (_crediting) {
    _heldUpload = count;
    return;
  }
  PayManager::SaveData(count, nullptr);
}

// ---- Requests ----------------------------------------------------------------

void WebPayManager::DoSendRequest(PayNetType type, std::string body, OnResponse onResponse, bool tips) {
  StartCoroutine(RequestRoutine(type, std::move(body), std::move(onResponse), tips));
}

// The parameters are taken by value because the coroutine goes on after DoSendRequest has
// returned.
engine::Routine WebPayManager::RequestRoutine(PayNetType type, std::string body, OnResponse onResponse, bool tips) {
  auto& hooks = WebPayHooks::Of();
  ++_inFlight;
  if (tips) {
    _isRequesting = true;
    if (hooks.showRequestingTips) hooks.showRequestingTips();
  }
  const std::string address = _urls[type];
  std::optional<std::string> bytes;
  if (address.empty()) {
    // Waits a frame so that a missing address is also answered later, not while the caller is
    // still inside DoSendRequest.
    co_await engine::NextFrame{};
    Util::LogError(kTag, "Failed:" + address + ", code:0, error:no usable back-end address");
  } else {
    LogLine("WebPayManager:" + address);
    auto request = engine::WebRequest::Post(address, std::move(body), "application/json");
    request->timeout(kRequestTimeoutSeconds);
    request->maxBodyBytes(account::ReplyDecoder::kMaxReplyBytes);
    if (const std::string& token = account::AccountSession::token(); !token.empty()) {
      request->SetRequestHeader(account::AccountSettings::Get().tokenHeader, token);
    }
    request->Send();
    co_await request;
    // A response that still carries an error text counts as failed. The bytes then stay empty, and
    // the decoder is handed nullopt.
    if (request->result() == engine::WebResult::Success && request->error().empty()) {
      Util::LogDebug(kTag, "OK:" + address);
      bytes = request->text();
    } else {
      Util::LogError(kTag, "Failed:" + address + ", code:" + std::to_string(request->responseCode()) +
                               ", error:" + request->error());
    }
  }
  // The tips and counters are reset before the callback runs, so a callback that starts another
  // request finds this one finished.
  if (tips) {
    if (hooks.hideRequestingTips) hooks.hideRequestingTips();
    _isRequesting = false;
  }
  --_inFlight;
  // Runs after failures as well, with nullopt, so the receiver has to check the decoded reply.
  if (onResponse) onResponse(bytes);
}

}  // namespace payments
