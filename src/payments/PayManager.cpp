/*
 * Builds the bodies of the web payment requests and posts them through NetClient: the payment
 * configuration, the payment link, and the loading and saving of game data. The configuration has
 * to be fetched before the link, because parts of its reply are sent back in the link request.
 * Addresses and the user id are read from LoginNetManager at the time of each call, so they follow
 * the current login. Results reach the caller through a callback with a success flag.
 */
#include "payments/PayManager.h"

#include <utility>

#include "account/LoginNetManager.h"
#include "account/NetClient.h"
#include "payments/PayConfig.h"

namespace payments {
namespace {

using account::LoginNetManager;
using account::LoginNetType;
using account::OrderedJson;

std::string Url(LoginNetType type) {
  const auto& urls = LoginNetManager::Instance().urls();
  const auto found = urls.find(type);
  // A request type without an entry gives an empty address rather than an exception.
  return found == urls.end() ? std::string() : found->second;
}

OrderedJson Basic() { return OrderedJson{{"product_id", PayConfig::ProductId}}; }

}  // namespace

OrderedJson PayManager::GetDic() {
  const LoginNetManager& manager = LoginNetManager::Instance();
  OrderedJson dic = OrderedJson::object();
  dic["order_type"] = "RECHARGE";
  // Upper case here, whereas the link request sends PayConfig::Platform, which is "approval"; the
  // constant is no drop-in replacement.
  dic["platform"] = "APPROVAL";
  dic["user_id"] = manager.loginId();
  dic["country"] = "US";
  dic["media_source"] = "approval";
  dic["version_code"] = PayConfig::VersionCode;
  dic["os_type"] = "";
  dic["email"] = manager.account();
  dic["phone"] = "";
  dic["product_id"] = PayConfig::ProductId;
  dic["uuid"] = PayConfig::PlaceholderDeviceId;
  dic["idfa"] = PayConfig::PlaceholderDeviceId;
  return dic;
}

void PayManager::GetPayConfig(std::function<void(bool, PayConfigResp)> callback) {
  account::NetClient::PostWithUrl<PayConfigResp>(Url(LoginNetType::GetPayConfig), GetDic(), std::move(callback));
}

// Sends nothing itself. Besides its arguments and fixed values it reads only the current login id.
OrderedJson PayManager::PayLinkParameters(const PaymentComponentData& data, const std::string& amount,
                                          const std::string& orderType, const std::string& channelCode,
                                          const PayConfigResp& config) {
  OrderedJson p = OrderedJson::object();
  p["platform"] = PayConfig::Platform;
  p["product_id"] = PayConfig::ProductId;
  p["amount"] = amount;
  p["order_type"] = orderType;
  p["currency"] = PayConfig::Currency;
  p["channel"] = channelCode;
  // The two pay lists and two version fields go back exactly as the configuration reply delivered
  // them, so config should come from a successful GetPayConfig.
  p["pay_list"] = config.pay_list;
  p["original_pay_list"] = config.original_pay_list;
  p["h5_version"] = config.h5_version;
  p["interface_version"] = config.interface_version;
  // These values are PayConfig constants, so the block is the same for every player and device.
  // JSON keys are case-sensitive, so changing the spelling of "iP" changes the request.
  p["connection_info"] = OrderedJson{{"user_agent", PayConfig::UserAgent},
                                     {"device_id", PayConfig::DeviceId},
                                     {"iP", PayConfig::IP},
                                     {"country", PayConfig::Country},
                                     {"media_source", PayConfig::MediaSource}};
  p["account_info"] = OrderedJson{{"user_id", LoginNetManager::Instance().loginId()},
                                  {"create_time", PayConfig::CreateTime},
                                  {"role", PayConfig::Role},
                                  {"birthday", PayConfig::Birthday}};
  // The amount goes out twice as the same text, at the top level and as balance_money, so both
  // must change together.
  p["extend_param"] = OrderedJson{{"uniwebview", 0},
                                  {"theme", PayConfig::H5Theme},
                                  {"language", PayConfig::Language},
                                  {"balance_money", amount},
                                  {"bonus_money", 0},
                                  {"vantor_webgl", 1}};
  p["item_type"] = data.itemType;
  p["item_count"] = data.goods;
  return p;
}

void PayManager::GetPayLink(const PaymentComponentData& data, const std::string& amount, const std::string& orderType,
                            const std::string& channelCode, const PayConfigResp& config,
                            std::function<void(bool, PayLinkResp)> callback) {
  // The body is complete before the post begins, so data and config need not outlive this call;
  // only the callback is carried on.
  account::NetClient::PostWithUrl<PayLinkResp>(Url(LoginNetType::GetPayLink),
                                               PayLinkParameters(data, amount, orderType, channelCode, config),
                                               std::move(callback));
}

void PayManager::GetGem(std::function<void(bool, LoadGameData)> callback) {
  OrderedJson p = OrderedJson::object();
  // The game data requests name this key "userId", while the payment requests use "user_id".
  p["userId"] = LoginNetManager::Instance().loginId();
  p["basic"] = Basic();
  account::NetClient::PostWithUrl<LoadGameData>(Url(LoginNetType::LoadData), p, std::move(callback));
}

void PayManager::SaveData(int32_t count, std::function<void(bool)> callback) {
  OrderedJson p = OrderedJson::object();
  p["userId"] = LoginNetManager::Instance().loginId();
  // A count of 50 is sent as gem 50 inside "wallet".
  p["data"] = OrderedJson{{"wallet", OrderedJson{{"gem", count}}}};
  p["basic"] = Basic();
  // The wrapper drops the reply's content and passes on only whether the request succeeded.
  account::NetClient::PostWithUrl<account::LoginUntyped>(
      Url(LoginNetType::UpLoadData), p, [callback = std::move(callback)](bool ok, const account::LoginUntyped&) {
        // Calling an empty std::function would throw std::bad_function_call; the check lets a
        // caller pass none.
        if (callback) callback(ok);
      });
}

}  // namespace payments
