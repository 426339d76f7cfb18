// The factory of an iOS bridge; this build has none.
#pragma once

#include <memory>

#include "sdk/IBridge.h"

namespace sdk::bridge {

class IosClass {
 public:
  static std::unique_ptr<IBridge> Create() { return nullptr; }
};

}  // namespace sdk::bridge
