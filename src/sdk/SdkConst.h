// The key vocabulary of the SDK protocol and the answers that mean "no value".
// Keys travel over the bridge as text; bridges compare them case-sensitively.
#pragma once

#include <cstdint>

namespace sdk::SdkConst {

// SdkAb::GetAbIntValue swaps this for the caller's default: with a default of 5, an answer of -1
// returns 5 and an answer of 0 returns 0.
inline constexpr int32_t DEFAULT_INT = -1;
// -1 has an exact binary form, so the plain == in SdkAb::GetAbFloatValue is a reliable test for
// it.
inline constexpr float DEFAULT_FLOAT = -1.0f;
// Equal to DEFAULT_FLOAT even after conversion, since -1 is exact in both float and double.
inline constexpr double DEFAULT_DOUBLE = -1.0;
// As a time in milliseconds since 1970 this is one millisecond before the epoch, so it cannot be
// mistaken for a current network time.
inline constexpr int64_t DEFAULT_LONG = -1;
// Points at a literal and is not null, so a std::string may be built from it; building one from a
// null pointer is undefined.
inline constexpr const char* DEFAULT_STRING = "";

// Call-shape names, used by the Android descriptor to look up native method names.
inline constexpr const char* METHOD_ON = "on";
// These names follow the handler shapes of SdkAction one for one and in the same order. A lookup
// goes by the text, so changing one here means changing the native method as well.
inline constexpr const char* METHOD_DO = "do";
inline constexpr const char* METHOD_IS = "is";
inline constexpr const char* METHOD_JUMP = "jump";
inline constexpr const char* METHOD_SET = "set";
// From here on, each result type has its own name, because the argument lists of the getters are
// identical and could not tell them apart.
inline constexpr const char* METHOD_GET_INT = "getInt";
inline constexpr const char* METHOD_GET_STRING = "getString";
inline constexpr const char* METHOD_GET_LONG = "getLong";
inline constexpr const char* METHOD_GET_FLOAT = "getFloat";
inline constexpr const char* METHOD_GET_DOUBLE = "getDouble";
inline constexpr const char* METHOD_GET_OBJECT = "getObject";

// Life cycle, navigation and device facts.
inline constexpr const char* GAME = "game";
// Starts with a capital G while "gameEnter" does not. Since bridges compare case-sensitively, the
// spelling has to stay as it is.
inline constexpr const char* GAME_INIT = "GameInit";
inline constexpr const char* GAME_ENTER = "gameEnter";
inline constexpr const char* PRIVACY_CENTER = "privacyCenter";
inline constexpr const char* TERMS_USE = "termsUse";
inline constexpr const char* FEEDBACK = "feedback";
inline constexpr const char* SEND_EMAIL = "sendEmail";
inline constexpr const char* MARKET = "market";
inline constexpr const char* URL = "url";
inline constexpr const char* AMAZON = "amazon";
inline constexpr const char* LAUNCH_APP = "launchApp";
// Asked with the "is" shape by SdkAb at Init and again after each "ab_onSuccess" callback.
inline constexpr const char* ALLOW_GAME_FUN = "allowGameFun";
inline constexpr const char* HAS_AMAZON = "hasAmazon";
inline constexpr const char* IS_INSTALLED = "isInstalled";
inline constexpr const char* UPDATE_USER = "updateUser";
inline constexpr const char* NETWORK_OK = "networkOk";
inline constexpr const char* SDK_READY = "sdkReady";
// SdkTest::Init fetches this once as text; SdkTest::GetTest then parses it as JSON to find single
// switches.
inline constexpr const char* TEST_CONFIG = "testConfig";
// Note the capital L in the text, which the constant's name does not show.
inline constexpr const char* BUGLY_ID = "bugLyId";
inline constexpr const char* MEDIA_SOURCE = "mediaSource";
inline constexpr const char* MEDIA_SOURCE_AD_SET = "mediaSourceAdSet";
inline constexpr const char* SYS_LANGUAGE_CODE = "sysLanguageCode";
inline constexpr const char* SYS_COUNTRY_CODE = "sysCountryCode";
inline constexpr const char* APP_NAME = "appName";
inline constexpr const char* EMAIL = "email";
inline constexpr const char* HOST = "host";
inline constexpr const char* HEADER = "header";
inline constexpr const char* GA_ID = "gaId";
inline constexpr const char* PRODUCT_ID = "productId";
inline constexpr const char* VERSION_NAME = "versionName";
inline constexpr const char* NOTCH_SCREEN = "notchScreen";
inline constexpr const char* VERSION_CODE = "versionCode";
// Sent by SdkTest::SetTestMode. It differs in case from "TestMode" and "testmode", which are
// member names inside the test configuration and not bridge keys.
inline constexpr const char* TEST_MODE = "testMode";
// Sent by SdkTest::SetVantorLog; the member looked up in the test configuration is the
// all-lowercase "vantorlog".
inline constexpr const char* VANTOR_LOG = "vantorLog";
inline constexpr const char* COPY_TEXT_TO_CLIPBOARD = "copyTextToClipboard";
// Carries a finished log line in the string argument of a Set call, from SdkLog::WriteInfo on iOS.
inline constexpr const char* PRINT_LOG = "PrintLog";
inline constexpr const char* PACKAGE_NAME = "packageName";
inline constexpr const char* JSON_NAME = "util_getConfigJson";

// Remote configuration, A/B values and network time.
inline constexpr const char* CONFIG_STRING_VALUE = "config_stringValue";
inline constexpr const char* CONFIG_BOOLEAN_VALUE = "config_booleanValue";
inline constexpr const char* CONFIG_INT_VALUE = "config_intValue";
inline constexpr const char* CONFIG_DOUBLE_VALUE = "config_doubleValue";
// For the A/B reads the key names only the value type; the name of the wanted value, such as
// "fun_rate_switch", travels in the string argument.
inline constexpr const char* AB_STRING_VALUE = "ab_stringValue";
inline constexpr const char* AB_BOOLEAN_VALUE = "ab_booleanValue";
// SdkAb::HadInitNtpTime asks this only until "ab_onCurrentServerTime" has been handled.
inline constexpr const char* AB_HAS_INIT_NTP_TIME = "ab_hasInitNtpTime";
inline constexpr const char* AB_INT_VALUE = "ab_intValue";
inline constexpr const char* AB_FLOAT_VALUE = "ab_floatValue";
// SdkAb::HandleOnMainThread has no branch for this key, so it changes no state there and runs no
// listener.
inline constexpr const char* AB_ON_FAILED = "ab_onFailed";
// Travels from the native side to the game, the opposite way to the value keys above. SdkAb
// compares it ignoring case.
inline constexpr const char* AB_ON_SUCCESS = "ab_onSuccess";
// Marks the network time as available in SdkAb and runs the listeners added with AddNtpListener.
inline constexpr const char* AB_ON_CURRENT_SERVER_TIME = "ab_onCurrentServerTime";
inline constexpr const char* AB_NTP_COUNTRY_CODE = "ab_ntpCountryCode";
// Read with the "getLong" shape: current time in milliseconds is above 1,700,000,000,000, far
// beyond the 2,147,483,647 an int32_t can hold.
inline constexpr const char* AB_NTP_TIME = "ab_ntpTime";

// Ads; the integer argument is the ad position number.
inline constexpr const char* AD_LOAD_AD = "ad_loadAd";
// The 2 stays in the key text while the underscores around it turn into camel case, so LOAD_2_SHOW
// becomes "load2Show".
inline constexpr const char* AD_LOAD_2_SHOW_BANNER = "ad_load2ShowBanner";
inline constexpr const char* AD_LOAD_REWARD_AD = "ad_loadRewardAd";
inline constexpr const char* AD_LOAD_2_SHOW_REWARD = "ad_load2ShowReward";
inline constexpr const char* AD_LOAD_2_SHOW_NATIVE = "ad_load2ShowNative";
// The first AD stands for the "ad_" prefix and the second belongs to the name itself, hence
// "ad_adPageShow".
inline constexpr const char* AD_AD_PAGE_SHOW = "ad_adPageShow";
inline constexpr const char* AD_AD_PAGE_CLICK = "ad_adPageClick";
inline constexpr const char* AD_HAD_CACHE = "ad_hadCache";
inline constexpr const char* AD_SHOW_AD = "ad_showAd";
inline constexpr const char* AD_CLOSE_AD = "ad_closeAd";
inline constexpr const char* AD_SHOW_OPEN_AD = "ad_showOpenAd";
inline constexpr const char* AD_SHOW_REWARD_AD = "ad_showRewardAd";
inline constexpr const char* AD_SHOW_OR_LOAD_AD = "ad_showOrLoadAd";
inline constexpr const char* AD_REWARD_AD_TIMES = "ad_rewardAdTimes";
inline constexpr const char* AD_FULL_AD_TIMES = "ad_fullAdTimes";
inline constexpr const char* AD_BANNER_VISIBLE = "ad_bannerVisible";
inline constexpr const char* AD_NATIVE_VISIBLE = "ad_nativeVisible";
inline constexpr const char* AD_NATIVE_UPDATE_XY_WH = "ad_nativeUpdateXyWh";
inline constexpr const char* AD_NATIVE_AD_IS_FILL_VIEW = "ad_nativeAdIsFillView";
inline constexpr const char* AD_ON_AD_CLICKED = "ad_onAdClicked";
inline constexpr const char* AD_ON_AD_CLOSED = "ad_onAdClosed";
inline constexpr const char* AD_ON_AD_LOADED = "ad_onAdLoaded";
inline constexpr const char* AD_ON_AD_FAILED = "ad_onAdFailed";
inline constexpr const char* AD_ON_AD_SHOW = "ad_onAdShow";
inline constexpr const char* AD_ON_AD_COLLAPSED = "ad_onAdCollapsed";
inline constexpr const char* AD_ON_AD_EXPANDED = "ad_onAdExpanded";
inline constexpr const char* AD_ON_AD_REWARD_VERIFY = "ad_onAdRewardVerify";
inline constexpr const char* AD_ON_AD_VIDEO_COMPLETE = "ad_onAdVideoComplete";
inline constexpr const char* AD_ON_AD_VIDEO_STARTED = "ad_onAdVideoStarted";

// Tracking and the reserved referral module.
inline constexpr const char* TRACK = "track";
inline constexpr const char* FS_INIT = "fs_init";
inline constexpr const char* FS_CHECK = "fs_check";
inline constexpr const char* FS_ENTER = "fs_enter";
// The prefix keeps this apart from the unprefixed "sysLanguageCode", which is a separate key.
inline constexpr const char* FS_APP_LANGUAGE_CODE = "fs_appLanguageCode";
inline constexpr const char* FS_SHARE_APP_SWITCH = "fs_shareAppSwitch";
inline constexpr const char* FS_APP_CURRENCY = "fs_appCurrency";
inline constexpr const char* FS_SET_MAIN_GAME_AND_BASE_WITHDRAW_THRESHOLD = "fs_setMainGameAndBaseWithdrawThreshold";
// Ends in "IDs" with a lowercase s, which matters to a case-sensitive comparison.
inline constexpr const char* FS_SET_FISSION_GAME_WITH_IDS = "fs_setFissionGameWithIDs";
inline constexpr const char* FS_SET_FISSION_LISTENER = "fs_setFissionListener";

}  // namespace sdk::SdkConst
