// Identifies a loaded scene by build index and name.
#pragma once

#include <string>

namespace engine {

struct Scene {
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return buildIndex >= 0; }
  // Stable per load; two loads of the same index differ.
  int handle = 0;
};

}  // namespace engine
