// Util: platform facts and small helpers.
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Application.h"

namespace Master {

bool Util::IsIOS() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
bool Util::IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

namespace {
struct ShuffleSeedState {
  uint64_t calls = 0;
};
}  // namespace

uint64_t Util::TimeSeed() {
  // Each call draws a fresh seed, so two shuffles in the same millisecond still differ.
  const uint64_t calls = ++SystemState::Of<ShuffleSeedState>().calls;
  return static_cast<uint64_t>(Now::UnixMillis()) * 6364136223846793005ULL + calls;
}

}  // namespace Master
