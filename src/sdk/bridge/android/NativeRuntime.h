// Where the native side is reached: the current activity's text (the bridge
// descriptor) and native classes by name. The Linux runtime has neither.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/bridge/android/NativeObject.h"

namespace sdk::bridge {

class NativeRuntime {
 public:
  virtual ~NativeRuntime() = default;
  // The current activity's "toString"; nothing when there is no activity.
  virtual std::optional<std::string> CurrentActivityText() = 0;
  virtual std::shared_ptr<NativeObject> FindClass(const std::string& name) = 0;

  static NativeRuntime& Current();
  // Replaces the native side (a device host, or a test fake); null restores the Linux one.
  static void Install(std::shared_ptr<NativeRuntime> runtime);
};

}  // namespace sdk::bridge
