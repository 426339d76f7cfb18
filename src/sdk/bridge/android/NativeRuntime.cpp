#include "sdk/bridge/android/NativeRuntime.h"

#include <utility>

namespace sdk::bridge {

namespace {

class LinuxNativeRuntime final : public NativeRuntime {
 public:
  std::optional<std::string> CurrentActivityText() override { return std::nullopt; }
  std::shared_ptr<NativeObject> FindClass(const std::string&) override { return nullptr; }
};

std::shared_ptr<NativeRuntime>& Installed() {
  static std::shared_ptr<NativeRuntime> runtime = std::make_shared<LinuxNativeRuntime>();
  return runtime;
}

}  // namespace

// The reference is good only until the next Install, which may destroy the runtime behind it.
NativeRuntime& NativeRuntime::Current() { return *Installed(); }

void NativeRuntime::Install(std::shared_ptr<NativeRuntime> runtime) {
  // Null is replaced here so that Current can dereference without a check.
  Installed() = runtime ? std::move(runtime) : std::make_shared<LinuxNativeRuntime>();
}

}  // namespace sdk::bridge
