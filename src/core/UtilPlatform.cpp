// Util: platform facts and small helpers.
#include <cctype>

#include "core/Util.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"

namespace Master {

bool Util::IsIOS() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
bool Util::IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

bool Util::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

uint64_t Util::TimeSeed() {
  // Each call draws a fresh seed, so two shuffles in the same millisecond still differ.
  static uint64_t s_calls = 0;
  return static_cast<uint64_t>(engine::Runtime::Current().clock().NowUnixMillis()) * 6364136223846793005ULL + ++s_calls;
}

}  // namespace Master
