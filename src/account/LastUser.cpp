/*
 * Reads and writes the last user's values in PlayerPrefsMgr under fixed keys, with "" as the
 * default for a missing entry. The password alone passes through StoredSecret on the way in and
 * out.
 */
#include "account/LastUser.h"

#include "account/StoredSecret.h"
#include "core/PlayerPrefsMgr.h"

namespace account {

using Master::PlayerPrefsMgr;

void LastUser::SetLastUserAccount(const std::string& value) { PlayerPrefsMgr::SetString(kAccountKey, value); }
std::string LastUser::GetLastUserAccount() { return PlayerPrefsMgr::GetString(kAccountKey, ""); }
void LastUser::SetLastUserPhone(const std::string& value) { PlayerPrefsMgr::SetString(kPhoneKey, value); }
std::string LastUser::GetLastUserPhone() { return PlayerPrefsMgr::GetString(kPhoneKey, ""); }

void LastUser::SetLastUserPwd(const std::string& plain) {
  PlayerPrefsMgr::SetString(kPasswordKey, StoredSecret::EncryptToBase64(plain));
}

// A stored password that fails to decrypt gives "", so callers cannot tell it from one that was
// never saved.
std::string LastUser::GetLastUserPwd() {
  return StoredSecret::DecryptFromBase64(PlayerPrefsMgr::GetString(kPasswordKey, "")).value_or("");
}

void LastUser::SetLastVistorUserId(const std::string& value) { PlayerPrefsMgr::SetString(kVistorUserIdKey, value); }
std::string LastUser::GetLastVistorUserId() { return PlayerPrefsMgr::GetString(kVistorUserIdKey, ""); }
void LastUser::SetLastUserId(const std::string& value) { PlayerPrefsMgr::SetString(kUserIdKey, value); }

}  // namespace account
