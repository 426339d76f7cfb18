/*
 * A static front for the game over bridge::Mgr. The first group of methods forwards the raw keyed
 * calls unchanged; the named methods further down each fix one key from SdkConst and fill the
 * arguments they don't need with 0, false or an empty string. Nothing is cached here, so each
 * query goes to Mgr again. OnGameInit is the startup step, which sets up the helpers before it
 * announces the game.
 */
#include "sdk/Sdk.h"

#include <typeinfo>
#include <utility>

#include "platform/engine/Debug.h"
#include "sdk/SdkAb.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkTest.h"
#include "sdk/SdkText.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/android/AndroidClass.h"

namespace sdk {

namespace C = SdkConst;
using bridge::Mgr;

void Sdk::OnGameInit() {
  // Information lines of the engine log carry no stack traces on any platform here.
  IBridge* installed = Mgr::GetBridge();
  // Both helpers are initialised before GAME_INIT goes out at the end, so whatever reacts to that
  // event finds them ready.
  SdkTest::Init();
  SdkAb::Init();
  // typeid on the dereferenced pointer yields the concrete bridge class and not IBridge, so the
  // log shows which implementation is running. It needs an installed bridge: typeid throws
  // std::bad_typeid on a null one.
  const std::string version = SdkText::ShortTypeName(typeid(*installed)) + "--Version:" + Version;
  // The two stand-by proxies are reported as a warning, which makes a run without another bridge
  // stand out in the log. The casts also match classes derived from them.
  if (dynamic_cast<bridge::DefaultProxy*>(installed) || dynamic_cast<bridge::EmptyProxy*>(installed)) {
    engine::Debug::LogWarning(version);
  } else {
    SdkLog::Log(version);
  }
  bridge::AndroidClass::Log();
  Mgr::On(C::GAME_INIT, 0, "");
}

void Sdk::OnGameEnter() { Mgr::On(C::GAME_ENTER, 0, ""); }

void Sdk::On(const std::string& key, int32_t intValue, const std::string& strValue) {
  Mgr::On(key, intValue, strValue);
}
void Sdk::Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) {
  Mgr::Do(key, intValue, boolValue, strValue);
}
bool Sdk::Is(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::Is(key, intValue, strValue);
}
// The string comes before the integer here, following IBridge::Jump and unlike the neighbouring
// calls.
bool Sdk::Jump(const std::string& key, const std::string& strValue, int32_t intValue) {
  return Mgr::Jump(key, strValue, intValue);
}
// The payload passes by reference, so this layer makes no copy of it.
void Sdk::Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
              const std::any& anyObject) {
  Mgr::Set(key, intValue, boolValue, strValue, anyObject);
}
int32_t Sdk::GetInt(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetInt(key, intValue, strValue);
}
std::string Sdk::GetString(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetString(key, intValue, strValue);
}
int64_t Sdk::GetLong(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetLong(key, intValue, strValue);
}
float Sdk::GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetFloat(key, intValue, strValue);
}
double Sdk::GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetDouble(key, intValue, strValue);
}
std::any Sdk::GetObject(const std::string& key, int32_t intValue, const std::string& strValue) {
  return Mgr::GetObject(key, intValue, strValue);
}

// Asked of Mgr directly, without a key.
bool Sdk::IsEmptyPackage() { return Mgr::IsEmptyPackage(); }

// The IOS_ setters take their callbacks by value and move them on, so a caller that passes a named
// function keeps its own copy.
void Sdk::IOS_SetIsHideIdfaReward(std::function<bool()> func) { Mgr::IOS_SetIsHideIdfaReward(std::move(func)); }
void Sdk::IOS_SetIdfaRewardCallback(std::function<void(int32_t)> action) {
  Mgr::IOS_SetIdfaRewardCallback(std::move(action));
}
void Sdk::IOS_SetIDFACallback(std::function<void()> action) { Mgr::IOS_SetIDFACallback(std::move(action)); }
void Sdk::IOS_SetAddTipsCallback(std::function<void(const std::string&)> action) {
  Mgr::IOS_SetAddTipsCallback(std::move(action));
}
void Sdk::IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
  Mgr::IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

int32_t Sdk::GetNotchScreen() { return Mgr::GetInt(C::NOTCH_SCREEN, 0, ""); }
std::string Sdk::GetBuglyId() { return Mgr::GetString(C::BUGLY_ID, 0, ""); }
bool Sdk::IsUpdateUser() { return Mgr::Is(C::UPDATE_USER, 0, ""); }
bool Sdk::IsSdkReady() { return Mgr::Is(C::SDK_READY, 0, ""); }
// The package name travels in strValue, while the key stays the same for every app.
bool Sdk::IsInstalled(const std::string& packageName) { return Mgr::Is(C::IS_INSTALLED, 0, packageName); }
// Goes through IsInstalled, so a change to that lookup affects this answer too.
bool Sdk::HasAmazon() { return IsInstalled("com.amazon.mShop.android.shopping"); }
// Hands the bridge's answer back, so the caller can tell a refused launch from a successful one.
bool Sdk::LaunchApp(const std::string& packageName) { return Mgr::Jump(C::LAUNCH_APP, packageName, 0); }
// The result of Jump is dropped here and in the other void jumps; of the Jump2 methods only
// Jump2PrivacyCenter passes it on.
void Sdk::Jump2Feedback(const std::string& eMai) { Mgr::Jump(C::FEEDBACK, eMai, 0); }
void Sdk::Jump2SendEmail(const std::string& eMai) { Mgr::Jump(C::SEND_EMAIL, eMai, 0); }
bool Sdk::Jump2PrivacyCenter(const std::string& url) { return Mgr::Jump(C::PRIVACY_CENTER, url, 0); }
void Sdk::Jump2TermsUse(const std::string& url) { Mgr::Jump(C::TERMS_USE, url, 0); }
// The destination is given by the key alone, so the string stays empty.
void Sdk::Jump2GpMark() { Mgr::Jump(C::MARKET, "", 0); }
void Sdk::Jump2Amazon() { Mgr::Jump(C::AMAZON, "", 0); }
std::string Sdk::GetAppName() { return Mgr::GetString(C::APP_NAME, 0, ""); }
std::string Sdk::GetEmail() { return Mgr::GetString(C::EMAIL, 0, ""); }
std::string Sdk::GetSysLanguageCode() { return Mgr::GetString(C::SYS_LANGUAGE_CODE, 0, ""); }
std::string Sdk::GetSysCountryCode() { return Mgr::GetString(C::SYS_COUNTRY_CODE, 0, ""); }
// Uses a key of its own, so the answer may differ from GetSysCountryCode.
std::string Sdk::GetNetCountryCode() { return Mgr::GetString(C::AB_NTP_COUNTRY_CODE, 0, ""); }
// The text goes in strValue, and the {} is an empty std::any, meaning no payload.
void Sdk::CopyTextToClipboard(const std::string& text) { Mgr::Set(C::COPY_TEXT_TO_CLIPBOARD, 0, false, text, {}); }
std::string Sdk::GetHost() { return Mgr::GetString(C::HOST, 0, ""); }
// Two keys are at work: the constant tells the bridge which type of setting is wanted, and the
// caller's key moves to strValue. GetIntConfig("x") thus becomes GetInt(CONFIG_INT_VALUE, 0, "x").
std::string Sdk::GetStringConfig(const std::string& key) { return Mgr::GetString(C::CONFIG_STRING_VALUE, 0, key); }
// The bridge has no bool getter, so a bool setting is asked as an Is question.
bool Sdk::GetBoolConfig(const std::string& key) { return Mgr::Is(C::CONFIG_BOOLEAN_VALUE, 0, key); }
int32_t Sdk::GetIntConfig(const std::string& key) { return Mgr::GetInt(C::CONFIG_INT_VALUE, 0, key); }
double Sdk::GetDoubleConfig(const std::string& key) { return Mgr::GetDouble(C::CONFIG_DOUBLE_VALUE, 0, key); }
std::string Sdk::GetHeader() { return Mgr::GetString(C::HEADER, 0, ""); }
std::string Sdk::GetGaId() { return Mgr::GetString(C::GA_ID, 0, ""); }
std::string Sdk::GetProductId() { return Mgr::GetString(C::PRODUCT_ID, 0, ""); }
// The version code is a number, suited to comparisons; GetVersionName returns a text.
int32_t Sdk::GetVersionCode() { return Mgr::GetInt(C::VERSION_CODE, 0, ""); }
std::string Sdk::GetVersionName() { return Mgr::GetString(C::VERSION_NAME, 0, ""); }
std::string Sdk::GetPackageName() { return Mgr::GetString(C::PACKAGE_NAME, 0, ""); }
bool Sdk::IsNetworkOk() { return Mgr::Is(C::NETWORK_OK, 0, ""); }
std::string Sdk::GetMediaSource() { return Mgr::GetString(C::MEDIA_SOURCE, 0, ""); }
// Has its own key and is not cut out of the GetMediaSource text.
std::string Sdk::GetMediaSourceAdSet() { return Mgr::GetString(C::MEDIA_SOURCE_AD_SET, 0, ""); }

}  // namespace sdk
