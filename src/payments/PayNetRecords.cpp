/*
 * Turns the web payment requests into JSON and the replies back into records. Requests start from
 * Base, which writes the shared fields, and add their own keys. Replies pass an object check, then
 * are read field by field, and nested records go through get<T>, which picks the from_json
 * overload of the item type.
 */
#include "payments/PayNetRecords.h"

#include "account/JsonFields.h"

namespace account {
namespace {

// An unset user_id is written as null instead of being left out, so the key is present in each
// request. The result replaces all that j held, which is why callers assign it before adding their
// own keys.
OrderedJson Base(const LoginNetRequestDataBase& r) {
  OrderedJson j = OrderedJson::object();
  j["basic"] = r.basic;
  j["user_id"] = r.user_id ? OrderedJson(*r.user_id) : OrderedJson(nullptr);
  return j;
}

template <class T>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  // A missing or null list leaves out as it was, while another type, such as a string, throws
  // ReplyFormatError. Items are appended without clearing, so out should start empty.
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) throw ReplyFormatError(std::string(key) + " is not a list");
  for (const auto& item : *it) out.push_back(item.get<T>());
}

template <class T>
void ReadOptionalList(const nlohmann::json& j, const char* key, std::optional<std::vector<T>>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  // Made before the items are read, so that [] gives a present but empty list. A missing key, null
  // or a wrong type returns above and leaves the optional untouched.
  out.emplace();
  ReadList(j, key, *out);
}

}  // namespace

void to_json(OrderedJson& j, const PayNetPostRewardList& r) {
  j = Base(r);
  j["uuid"] = r.uuid;
  j["userId"] = r.userId;
}

void to_json(OrderedJson& j, const PayNetPostClaim& r) {
  j = Base(r);
  j["rewardOrderIds"] = r.rewardOrderIds;
  j["userId"] = r.userId;
  j["claimer"] = r.claimer;
}

void from_json(const nlohmann::json& j, PayNetReward& r) {
  JsonFields::RequireObject(j, "PayNetReward");
  // Starts at 0 and is assigned in any case: an amount sent as the text "1.5" is not a number and
  // gives 0.
  double amount = 0;
  if (const auto it = j.find("amount"); it != j.end() && it->is_number()) amount = it->get<double>();
  r.amount = static_cast<float>(amount);
  JsonFields::ReadInt(j, "itemType", r.itemType);
  JsonFields::ReadInt(j, "itemCount", r.itemCount);
  JsonFields::ReadText(j, "orderId", r.orderId);
  JsonFields::ReadText(j, "createTime", r.createTime);
  JsonFields::ReadText(j, "customize", r.customize);
  JsonFields::ReadText(j, "iconUrl", r.iconUrl);
}

void from_json(const nlohmann::json& j, PayNetGetRewardList& r) {
  JsonFields::RequireObject(j, "PayNetGetRewardList");
  ReadOptionalList(j, "rewards", r.rewards);
}

void from_json(const nlohmann::json& j, PayNetGetClaim& r) {
  JsonFields::RequireObject(j, "PayNetGetClaim");
  ReadOptionalList(j, "claim_rewards", r.claim_rewards);
  if (const auto it = j.find("rewardTotal"); it != j.end() && it->is_number()) r.rewardTotal = it->get<float>();
  // These two lists are read strictly: a value that is neither null nor a list throws here, while
  // the same value under claim_rewards is passed over.
  ReadList(j, "claimed_before", r.claimed_before);
  ReadList(j, "refused_ids", r.refused_ids);
}

}  // namespace account

namespace payments {

using account::JsonFields;

void from_json(const nlohmann::json& j, InitializeKey& r) {
  JsonFields::RequireObject(j, "InitializeKey");
  JsonFields::ReadText(j, "h5_host", r.h5_host);
  JsonFields::ReadText(j, "host", r.host);
}

void from_json(const nlohmann::json& j, ChannelInfo& r) {
  JsonFields::RequireObject(j, "ChannelInfo");
  JsonFields::ReadText(j, "channel_code", r.channel_code);
  JsonFields::ReadInt(j, "channel_function", r.channel_function);
  // With no key or a null, the record keeps its hosts, which are empty in a new one. Other values
  // go to the InitializeKey reader and its object check.
  if (const auto it = j.find("initialize_key"); it != j.end() && !it->is_null())
    r.initialize_key = it->get<InitializeKey>();
  JsonFields::ReadInt(j, "attribution_code", r.attribution_code);
}

void from_json(const nlohmann::json& j, Attributions& r) {
  JsonFields::RequireObject(j, "Attributions");
  JsonFields::ReadInt(j, "attribution", r.attribution);
  JsonFields::ReadText(j, "icon", r.icon);
  // A value that is not a list is skipped, but each item of a real list must pass the ChannelInfo
  // reader.
  if (const auto it = j.find("channel_infos"); it != j.end() && it->is_array()) {
    for (const auto& item : *it) r.channel_infos.push_back(item.get<ChannelInfo>());
  }
  JsonFields::ReadText(j, "desc", r.desc);
  JsonFields::ReadInt(j, "sort", r.sort);
}

void from_json(const nlohmann::json& j, PayConfigResp& r) {
  JsonFields::RequireObject(j, "PayConfigResp");
  JsonFields::ReadText(j, "pay_list", r.pay_list);
  JsonFields::ReadText(j, "original_pay_list", r.original_pay_list);
  JsonFields::ReadText(j, "h5_version", r.h5_version);
  if (const auto it = j.find("attributions"); it != j.end() && it->is_array()) {
    for (const auto& item : *it) r.attributions.push_back(item.get<Attributions>());
  }
  JsonFields::ReadText(j, "interface_version", r.interface_version);
}

void from_json(const nlohmann::json& j, PayLinkResp& r) {
  JsonFields::RequireObject(j, "PayLinkResp");
  JsonFields::ReadText(j, "ks", r.ks);
  JsonFields::ReadText(j, "link", r.link);
}

void from_json(const nlohmann::json& j, LoadGameData& r) {
  JsonFields::RequireObject(j, "LoadGameData");
  const auto client = j.find("clientData");
  if (client == j.end() || !client->is_object()) return;
  // Set before the wallet is looked at: {"clientData":{}} gives a present save with 0 gems, while
  // a reply without clientData leaves the optional empty. Callers can tell the two apart.
  r.clientData.emplace();
  const auto wallet = client->find("wallet");
  if (wallet != client->end() && wallet->is_object()) JsonFields::ReadInt(*wallet, "gem", r.clientData->wallet.gem);
}

}  // namespace payments
