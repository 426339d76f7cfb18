#include "account/LoginNetType.h"

namespace account {

std::map<LoginNetType, std::string> BuildLoginNetUrls(const std::string& base) {
  using T = LoginNetType;
  const std::string MAIN_URL = base + "/hpay/sys/";
  const std::string Reward_URL = base + "/hpay/reward/";
  std::map<T, std::string> urls{
      {T::Register, MAIN_URL + "register"},
      {T::Login, MAIN_URL + "login"},
      {T::Logout, MAIN_URL + "logout"},
      {T::RefreshToken, MAIN_URL + "token/refresh"},
      {T::ResetPwd, MAIN_URL + "password/reset"},
      {T::GetSecureCode, MAIN_URL + "password/find"},
      {T::VistorLogin, MAIN_URL + "vistorLogin"},
      {T::GetCoin, base + "/ss-apis/acct/v1.0/extra_user/get_coin"},
      {T::AddCoin, base + "/ss-apis/acct/v1.0/extra_user/add_coin"},
      {T::GetPayConfig, base + "/hpay/config"},
      {T::GetPayLink, base + "/hpay/link"},
      {T::RewardList, Reward_URL + "list"},
      {T::Claim, Reward_URL + "claim"},
      {T::DeleteAccount, MAIN_URL + "del"},
      {T::UpLoadData, MAIN_URL + "sync/data/upload"},
      {T::LoadData, MAIN_URL + "sync/data/load"},
      {T::List_History, MAIN_URL + "hpay/web/reward/list_history"},
  };
  if (base.empty()) {
    for (auto& entry : urls) entry.second.clear();
  }
  return urls;
}

}  // namespace account
