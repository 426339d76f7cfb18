/*
 * Turns reply text into JSON under fixed limits and gives the header's templates their
 * non-template helpers. ByteToResponseData passes the whole reply through Parse; DecodeText passes
 * a data text through it again, before and after DecryptText, so a payload meets the same limits
 * as the reply around it. Parse reports bad input as an empty optional, with the reason in `why`
 * when the caller gave one.
 */
#include "account/ReplyDecoder.h"

#include "account/AESHelper.h"
#include "account/AccountSettings.h"
#include "core/Util.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Debug.h"

namespace account {
namespace {

// Deepest bracket nesting outside strings; stops counting once past `limit`.
int Nesting(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  // Brackets inside strings are skipped, and `escaped` keeps a \" from ending the string early.
  // With a limit of 64 the scan stops at the 65th open bracket and returns 65. Surplus closing
  // brackets are left to the parser, which rejects them.
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> ReplyDecoder::Parse(std::string_view text, std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<nlohmann::json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // The size test comes first because it bounds the work of the scans below; exactly 1048576 bytes
  // still pass.
  if (text.size() > kMaxReplyBytes) return fail("reply of " + std::to_string(text.size()) + " bytes is too large");
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  if (!crypto::Utf8::IsValid(crypto::ByteView(bytes, text.size()))) return fail("reply is not UTF-8");
  if (Nesting(text, kMaxNesting) > kMaxNesting) return fail("reply is nested too deep");
  // With exceptions turned off, a syntax error or an empty text gives a discarded value instead of
  // a throw.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return fail("reply is not JSON");
  return json;
}

std::optional<std::string> ReplyDecoder::DecryptText(const std::string& text) {
  return AESHelper::Decrypt(text, AccountSettings::Get().responseIv);
}

// Lines appear under LoginNetManager, so search the log for that name.
void ReplyDecoder::LogError(const std::string& what) { engine::Debug::LogError("LoginNetManager->" + what); }

void ReplyDecoder::LogDebug(const std::string& what) { Master::Util::LogDebug("LoginNetManager", what); }

}  // namespace account
