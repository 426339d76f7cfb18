/*
 * Serves the payment configuration, creates orders behind pay links and turns paid orders into
 * claimed ones. An order starts as Pending in storage; the handlers here list the Paid ones, claim
 * chosen ones and list the Claimed ones as history. The configuration is settled at construction
 * and also decides which channel codes a link may name. Amounts stay text in an order and become
 * numbers when rewards are built, which relies on the price check made before the order is stored.
 */
#include "backend/PayHandlers.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <stdexcept>

#include "backend/Fields.h"
#include "backend/Secrets.h"

namespace backend {

namespace {

constexpr size_t kMaxClaimIds = 1000;
constexpr int32_t kProductId = 21028;

std::string HostOf(const std::string& url) {
  auto start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  auto end = url.find('/', start);
  return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Json Reward(const Order& order) {
  Json reward = Json::object();
  reward["amount"] = std::stod(order.amount);
  reward["itemType"] = order.itemType;
  reward["itemCount"] = order.itemCount;
  reward["orderId"] = order.id;
  // Milliseconds, as the client reads it.
  reward["createTime"] = std::to_string(order.createdMs);
  reward["customize"] = "diamonds";
  reward["iconUrl"] = "";
  return reward;
}

Json Rewards(const std::vector<Order>& orders) {
  Json list = Json::array();
  for (const auto& order : orders) list.push_back(Reward(order));
  return list;
}

bool IsPrice(const std::string& text) {
  static const std::regex price(R"(^[0-9]{1,6}(\.[0-9]{1,2})?$)");
  // "4.99" passes, while "4.999", "-1" and "1e3" fail the pattern; "0.00" matches it but is
  // stopped by the second test. The order matters: stod throws on text that is not a number, so it
  // must run only on what the pattern has accepted.
  return std::regex_match(text, price) && std::stod(text) > 0;
}

}  // namespace

Json DefaultPayConfig(const std::string& publicBaseUrl) {
  Json key = Json::object();
  key["h5_host"] = HostOf(publicBaseUrl);
  key["host"] = publicBaseUrl;
  Json channel = Json::object();
  channel["channel_code"] = "card";
  channel["channel_function"] = 1;
  channel["initialize_key"] = key;
  channel["attribution_code"] = 1;
  Json attribution = Json::object();
  attribution["attribution"] = 1;
  attribution["icon"] = "/hpay/icons/card.png";
  // The nesting must match the channel lookups below, which walk attributions, then channel_infos,
  // then channel_code; in another shape Link would refuse the default "card" channel.
  attribution["channel_infos"] = Json::array({channel});
  attribution["desc"] = "Card";
  attribution["sort"] = 1;
  Json config = Json::object();
  config["pay_list"] = "card";
  config["original_pay_list"] = "card";
  config["h5_version"] = "1";
  config["attributions"] = Json::array({attribution});
  config["interface_version"] = "1";
  return config;
}

PayHandlers::PayHandlers(Context& context) : c_(context) {
  if (c_.options.payConfigJson.empty()) {
    config_ = DefaultPayConfig(c_.publicBaseUrl);
  } else {
    // Malformed text gives a discarded value instead of a parse exception; it fails the object
    // test and so ends in the same invalid_argument as a wrong shape.
    config_ = Json::parse(c_.options.payConfigJson, nullptr, false);
    if (!config_.is_object() || !config_.contains("attributions") || !config_["attributions"].is_array())
      throw std::invalid_argument("pay configuration is not an object with an \"attributions\" list");
  }
}

bool PayHandlers::KnownChannel(const std::string& code) const {
  // Here config_ is const, and operator[] on a const object must not be given an absent key, so
  // this depends on the constructor having made sure that "attributions" exists.
  for (const auto& attribution : config_["attributions"]) {
    if (!attribution.is_object() || !attribution.contains("channel_infos")) continue;
    for (const auto& channel : attribution["channel_infos"])
      if (channel.is_object() && channel.value("channel_code", "") == code) return true;
  }
  return false;
}

std::string PayHandlers::ChannelName(const std::string& code) const {
  for (const auto& attribution : config_["attributions"]) {
    if (!attribution.is_object() || !attribution.contains("channel_infos")) continue;
    for (const auto& channel : attribution["channel_infos"])
      if (channel.is_object() && channel.value("channel_code", "") == code) {
        // The first attribution that holds the channel settles the answer: if its desc is absent
        // or not a text, the name is empty and later attributions are not tried.
        const auto desc = attribution.find("desc");
        return desc != attribution.end() && desc->is_string() ? desc->get<std::string>() : std::string();
      }
  }
  return {};
}

Answer PayHandlers::Config(const Call&) { return Answer::Ok(config_); }

Answer PayHandlers::Link(const Call& call) {
  Order order;
  // All fields are read before any is judged, so a field of the wrong kind throws BadField ahead
  // of the refusals below.
  order.amount = TextField(call.record, "amount");
  order.channel = TextField(call.record, "channel");
  order.currency = TextField(call.record, "currency");
  if (order.currency.empty()) order.currency = "USD";
  auto product = IntegerField(call.record, "product_id").value_or(kProductId);
  auto itemType = IntegerField(call.record, "item_type");
  auto itemCount = IntegerField(call.record, "item_count");
  if (!IsPrice(order.amount)) return Answer::Refuse(ResultCode::BadRequest, "amount is not a price");
  if (!KnownChannel(order.channel)) return Answer::Refuse(ResultCode::BadRequest, "unknown pay channel");
  if (order.currency.size() > 8) return Answer::Refuse(ResultCode::BadRequest, "currency is not a currency code");
  // The ranges are tested on the 64-bit values, which keeps the casts to int32_t further down
  // exact; product_id gets the same treatment on the next check.
  if (!itemType || *itemType < 0 || *itemType > 1000 || !itemCount || *itemCount < 1 || *itemCount > 1000000)
    return Answer::Refuse(ResultCode::BadRequest, "item_type or item_count missing or out of range");
  if (product < 0 || product > INT32_MAX) return Answer::Refuse(ResultCode::BadRequest, "product_id out of range");

  order.id = Secrets::NewOrderId();
  order.accountId = call.accountId;
  order.productId = static_cast<int32_t>(product);
  order.itemType = static_cast<int32_t>(*itemType);
  order.itemCount = static_cast<int32_t>(*itemCount);
  order.status = OrderStatus::Pending;
  order.createdMs = call.nowMs;
  c_.storage.CreateOrder(order);

  Json data = Json::object();
  data["ks"] = order.id;
  data["link"] = c_.publicBaseUrl + "/hpay/page/" + order.id;
  return Answer::Ok(std::move(data));
}

Answer PayHandlers::RewardList(const Call& call) {
  Json data = Json::object();
  data["rewards"] = Rewards(c_.storage.ListOrders(call.accountId, OrderStatus::Paid));
  return Answer::Ok(std::move(data));
}

Answer PayHandlers::Claim(const Call& call) {
  auto ids = TextListField(call.record, "rewardOrderIds");
  if (ids.empty()) return Answer::Refuse(ResultCode::BadRequest, "rewardOrderIds missing");
  if (ids.size() > kMaxClaimIds) return Answer::Refuse(ResultCode::BadRequest, "too many orders in one claim");
  for (const auto& id : ids)
    if (id.empty() || id.size() > 64) return Answer::Refuse(ResultCode::BadRequest, "not an order id");
  // Duplicates are dropped and the first occurrence kept, so a, b, a becomes a, b, and an id is
  // reported only once. The scan is quadratic, but kMaxClaimIds holds it to about half a million
  // comparisons.
  std::vector<std::string> unique;
  for (const auto& id : ids)
    if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
  // The client installation that claims; only its own earlier claims come back as claimed_before,
  // so a second device of the account never credits what the first one claimed.
  const std::string claimer = TextField(call.record, "claimer");
  // An empty claimer passes, since all_of is true for an empty range, and the claim goes ahead
  // without an installation id. The lambda takes unsigned char because isalnum is undefined for
  // negative values.
  if (claimer.size() > 64 || !std::all_of(claimer.begin(), claimer.end(),
                                          [](unsigned char ch) { return std::isalnum(ch) || ch == '-' || ch == '_'; }))
    return Answer::Refuse(ResultCode::BadRequest, "claimer is not an installation id");
  auto claimed = c_.storage.ClaimOrders(call.accountId, unique, call.nowMs, claimer);
  double total = 0;
  for (const auto& order : claimed) total += std::stod(order.amount);
  // What this call did not move: orders this installation claimed before (a client whose reply
  // was lost finishes with them; nothing is claimed twice) and ids refused outright (unknown,
  // another account's or installation's, not paid). Another account's order is never shown.
  std::vector<Order> before;
  Json refused = Json::array();
  for (const auto& id : unique) {
    bool moved = std::any_of(claimed.begin(), claimed.end(), [&id](const Order& o) { return o.id == id; });
    if (moved) continue;
    auto order = c_.storage.FindOrder(id);
    // The test for an empty claimer keeps a claim without an installation id from matching an
    // order whose recorded claimer is empty too. The test on order must stay first, as the later
    // ones dereference it.
    if (order && order->accountId == call.accountId && order->status == OrderStatus::Claimed && !claimer.empty() &&
        c_.storage.ClaimerOf(id) == claimer)
      before.push_back(std::move(*order));
    else
      refused.push_back(id);
  }
  Json data = Json::object();
  data["claim_rewards"] = Rewards(claimed);
  // The sum is kept in double and narrowed once, so float rounding does not build up over many
  // orders.
  data["rewardTotal"] = static_cast<float>(total);
  data["claimed_before"] = Rewards(before);
  data["refused_ids"] = std::move(refused);
  return Answer::Ok(std::move(data));
}

Answer PayHandlers::History(const Call& call) {
  Json data = Json::object();
  data["rewards"] = Rewards(c_.storage.ListOrders(call.accountId, OrderStatus::Claimed));
  return Answer::Ok(std::move(data));
}

}  // namespace backend
