/*
 * Works out the one base address for requests and caches it in the current system state. Resolve
 * takes the configured address, or starts the embedded back end when that is empty, then passes
 * either result through IsAllowed. Failures are cached as an empty base, so a new attempt needs
 * Configure, which clears the cache.
 */
#include "account/BackendAddress.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "account/AccountHooks.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "sdk/ParamConfigs.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"

namespace account {
namespace {

// An unset `configured` means the configuration document decides; an unset `base` means not
// resolved yet, while an empty one means resolution failed.
struct AddressState {
  std::optional<std::string> configured;
  std::optional<std::string> base;
};

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// The host of an authority ("host", "host:port", "[v6]:port"); empty when malformed.
std::string HostOf(std::string_view authority) {
  // An IPv6 host contains colons, so the brackets delimit it: "[::1]:8080" gives "::1". Other
  // forms end at the first colon, so "localhost:80" gives "localhost".
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return {};
    return std::string(authority.substr(1, close - 1));
  }
  return std::string(authority.substr(0, authority.find(':')));
}

void LogRefused(std::string_view url, const std::string& why) {
  engine::Debug::LogError("LoginNetManager->refusing back-end address " + std::string(url) + ": " + why);
}

std::string Resolve(AddressState& state) {
  // Configure("") still overrides the document: the empty text is used here and leads to the
  // embedded back end.
  std::string configured =
      state.configured
          ? *state.configured
          : Master::ParamConfigs::FromText(sdk::Sdk::GetString(sdk::SdkConst::JSON_NAME, 0, "")).h5_tss_url;
  if (configured.empty()) {
    const auto& starter = EmbeddedBackendHook::Get();
    if (!starter) {
      engine::Debug::LogError(
          "LoginNetManager->no back-end address is configured and no embedded back end is installed");
      return {};
    }
    configured = starter();
    if (configured.empty()) {
      engine::Debug::LogError("LoginNetManager->the embedded back end did not start");
      return {};
    }
    engine::Debug::Log("LoginNetManager->using the embedded back end at " + configured);
  }
  std::string why;
  // The embedded back end's address goes through the same check as a configured one.
  if (!BackendAddress::IsAllowed(configured, &why)) {
    LogRefused(configured, why);
    return {};
  }
  return WithoutTrailingSlash(configured);
}

}  // namespace

const std::string& BackendAddress::Base() {
  auto& state = Master::SystemState::Of<AddressState>();
  if (!state.base) state.base = Resolve(state);
  return *state.base;
}

void BackendAddress::Configure(std::string url) {
  auto& state = Master::SystemState::Of<AddressState>();
  state.configured = std::move(url);
  state.base.reset();
}

bool BackendAddress::IsAllowed(std::string_view url, std::string* why) {
  const auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return refuse("not an http or https address");
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  const std::string_view rest = url.substr(schemeEnd + 3);
  // The authority ends at the first slash, question mark or hash; without one it is the whole
  // rest.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Must come before the host test: HostOf would read "localhost" from "localhost:x@other",
  // although the real host is "other".
  if (authority.find('@') != std::string_view::npos) return refuse("an address with user information");
  const std::string host = Lower(HostOf(authority));
  if (host.empty()) return refuse("an address without a host");
  if (scheme == "https") return true;
  if (scheme != "http") return refuse("not an http or https address");
  if (host == "127.0.0.1" || host == "::1" || host == "localhost") return true;
  return refuse("plain HTTP is allowed only for loopback (127.0.0.1, ::1, localhost); use https");
}

}  // namespace account
