/*
 * Holds the parts of the configuration choice that do not depend on the configuration type: the
 * two decision rules, the Base64 decoding and the access to the preferences. The header's load and
 * update templates decode a candidate first, then pass its versions and the saved player version
 * to a Choose function, and replace their result only when that returns true. The rules compare
 * and log but store nothing themselves.
 */
#include "core/remote/SGameCoreAbManager.h"

#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace Master {
namespace {

std::string Triple(std::string_view label, const ISGameCoreVersion& c) {
  return std::string(label) + std::to_string(c.GetVersion()) + " subVersion:" + std::to_string(c.GetSubVersion()) +
         " minSubVersion:" + std::to_string(c.GetMinSubVersion());
}

}  // namespace

int32_t SGameCoreAbManager::GetGameCoreVersion() { return PlayerPrefsMgr::GetInt(PLAY_CORE_DATA_VERSION, 0); }

void SGameCoreAbManager::SaveVersion(int32_t version) {
  // Only 0, which is also what an absent preference reads as, is replaced. Once a non-zero version
  // is saved, later calls just log it.
  if (GetGameCoreVersion() == 0) {
    PlayerPrefsMgr::SetInt(PLAY_CORE_DATA_VERSION, version);
    PlayerPrefsMgr::Save();
  }
  Util::LogDebug(TAG, std::string_view("TagGameCoreVersion"),
                 "PlayCoreDataVersion:" + std::to_string(GetGameCoreVersion()));
}

bool SGameCoreAbManager::ChooseStored(const ISGameCoreVersion& init, const ISGameCoreVersion& sp, int32_t play) {
  LogLine(Triple("initVersion:", init));
  LogLine(Triple("spVersion:", sp));
  LogLine("playVersion:" + std::to_string(play));
  if (play != 0 && init.GetVersion() != play) {
    LogLine("use sp data, initVersion:" + std::to_string(init.GetVersion()) +
            " != playVersion:" + std::to_string(play));
    return true;
  }
  // Past the first test a non-zero play equals init's version, so this refuses stored data of
  // another family.
  if (play != 0 && sp.GetVersion() != play && sp.GetVersion() != init.GetVersion()) {
    LogLine("not use sp data:version is wrong");
    return false;
  }
  // The range is half-open: stored data with subVersion 5 and minSubVersion 3 replaces init
  // sub-versions 3 and 4, but not 2 (below the minimum) or 5 (already as new).
  if (init.GetSubVersion() >= sp.GetMinSubVersion() && init.GetSubVersion() < sp.GetSubVersion()) {
    LogLine("use sp data");
    return true;
  }
  LogLine("not use sp data:version is wrong");
  return false;
}

bool SGameCoreAbManager::ChooseRemote(const ISGameCoreVersion& cur, const ISGameCoreVersion& ab, int32_t play) {
  LogLine(Triple("curVersion:", cur));
  LogLine(Triple("abVersion:", ab));
  LogLine("playVersion:" + std::to_string(play));
  // With no family saved, the remote one stands in for this comparison only, so the sub-version
  // range alone decides. Nothing is written to the preference.
  if (play == 0) {
    play = ab.GetVersion();
    LogLine("playVersion is 0 force set to ab version:" + std::to_string(play));
  }
  if (play == ab.GetVersion() && cur.GetSubVersion() >= ab.GetMinSubVersion() &&
      cur.GetSubVersion() < ab.GetSubVersion()) {
    LogLine("set ok player pref AbGameCoreData");
    return true;
  }
  LogLine("not update to player pref:version is wrong");
  return false;
}

bool SGameCoreAbManager::DecodeText(const std::string& base64, std::string& text) {
  auto bytes = crypto::Base64::Decode(base64);
  if (!bytes) {
    LogError("game core data is not Base64: " + bytes.error());
    return false;
  }
  text = crypto::Utf8::ToString(*bytes);
  return true;
}

std::string SGameCoreAbManager::StoredAbData() { return PlayerPrefsMgr::GetString(AB_GAME_CORE_DATA, ""); }

void SGameCoreAbManager::StoreAbData(const std::string& value) { PlayerPrefsMgr::SetString(AB_GAME_CORE_DATA, value); }

void SGameCoreAbManager::LogLine(const std::string& text) { Util::LogDebug(TAG, text); }

void SGameCoreAbManager::LogError(const std::string& text) { Util::LogError(TAG, text); }

void SGameCoreAbManager::LogChoice(std::string_view what, const ISGameCoreVersion& config) {
  LogLine(Triple(std::string(what) + ", version:", config));
}

}  // namespace Master
