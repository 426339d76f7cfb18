// Util: platform facts and small helpers.
#include "core/Util.h"
#include "platform/engine/Application.h"

namespace Master {

bool Util::IsIOS() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
bool Util::IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

uint64_t Util::TimeSeed() {
  // Each call draws a fresh seed, so two shuffles in the same millisecond still differ.
  static uint64_t s_calls = 0;
  return static_cast<uint64_t>(Now::UnixMillis()) * 6364136223846793005ULL + ++s_calls;
}

}  // namespace Master
