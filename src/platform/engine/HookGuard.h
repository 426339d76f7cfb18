// Runs a behaviour hook; an exception it throws is logged and the frame goes on.
#pragma once

#include <exception>
#include <string>

#include "platform/engine/Debug.h"

namespace engine {

template <class Hook>
void RunHook(const char* name, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in ") + name + ": " + e.what());
  } catch (...) {
    Debug::LogError(std::string("Exception in ") + name);
  }
}

}  // namespace engine
