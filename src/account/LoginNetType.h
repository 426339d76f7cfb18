// The account server's operations and the address of each under one base address.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace account {

enum class LoginNetType : int32_t {
  Register = 0,
  Login = 1,
  Logout = 2,
  RefreshToken = 3,
  ResetPwd = 4,
  GetSecureCode = 5,
  VistorLogin = 6,
  GetCoin = 7,
  AddCoin = 8,
  GetPayConfig = 9,
  GetPayLink = 10,
  RewardList = 11,
  Claim = 12,
  DeleteAccount = 13,
  UpLoadData = 14,
  LoadData = 15,
  List_History = 16,
};

// Every operation's address under `base` (no trailing slash); all empty when `base` is.
std::map<LoginNetType, std::string> BuildLoginNetUrls(const std::string& base);

}  // namespace account
