// Records of the web payment endpoints: the reward list, claim and history (request and reply),
// the pay configuration, the pay link and the cloud save. JSON keys are the field names.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "account/LoginNetRecords.h"

namespace account {

struct PayNetPostRewardList : LoginNetRequestDataBase {
  std::string uuid;
  int32_t userId = 0;
};

// `claimer` names the installation that claims (see WebPayManager::ClaimerId).
struct PayNetPostClaim : LoginNetRequestDataBase {
  std::vector<std::string> rewardOrderIds;
  int32_t userId = 0;
  std::string claimer;
};

struct PayNetReward {
  float amount = 0;
  int32_t itemType = 0;
  int32_t itemCount = 0;
  std::string orderId;
  std::string createTime;
  std::string customize = "diamonds";
  std::string iconUrl;
};

struct PayNetGetRewardList {
  std::optional<std::vector<PayNetReward>> rewards;
};

// `claimed_before` (orders of this account claimed by an earlier claim) and `refused_ids`
// (unknown, another account's, not paid) let a client that lost a claim reply finish it.
struct PayNetGetClaim {
  std::optional<std::vector<PayNetReward>> claim_rewards;
  float rewardTotal = 0;
  std::vector<PayNetReward> claimed_before;
  std::vector<std::string> refused_ids;
};

void to_json(OrderedJson& j, const PayNetPostRewardList& r);
void to_json(OrderedJson& j, const PayNetPostClaim& r);
void from_json(const nlohmann::json& j, PayNetReward& r);
void from_json(const nlohmann::json& j, PayNetGetRewardList& r);
void from_json(const nlohmann::json& j, PayNetGetClaim& r);

}  // namespace account

namespace payments {

struct InitializeKey {
  std::string h5_host;
  std::string host;
};

struct ChannelInfo {
  std::string channel_code;
  int32_t channel_function = 0;
  InitializeKey initialize_key;
  int32_t attribution_code = 0;
};

struct Attributions {
  int32_t attribution = 0;
  std::string icon;
  std::vector<ChannelInfo> channel_infos;
  std::string desc;
  int32_t sort = 0;
};

struct PayConfigResp {
  std::string pay_list;
  std::string original_pay_list;
  std::string h5_version;
  std::vector<Attributions> attributions;
  std::string interface_version;
};

struct PayLinkResp {
  std::string ks;
  std::string link;
};

// Outside LoadGameData: clang decides whether a nested class with member initialisers can be
// made before the enclosing class is complete, and std::optional<ClientData> would then refuse it.
struct LoadGameWallet {
  int32_t gem = 0;
};
struct LoadGameClientData {
  LoadGameWallet wallet;
};

struct LoadGameData {
  using Wallet = LoadGameWallet;
  using ClientData = LoadGameClientData;
  std::optional<ClientData> clientData;
};

void from_json(const nlohmann::json& j, InitializeKey& r);
void from_json(const nlohmann::json& j, ChannelInfo& r);
void from_json(const nlohmann::json& j, Attributions& r);
void from_json(const nlohmann::json& j, PayConfigResp& r);
void from_json(const nlohmann::json& j, PayLinkResp& r);
void from_json(const nlohmann::json& j, LoadGameData& r);

}  // namespace payments
