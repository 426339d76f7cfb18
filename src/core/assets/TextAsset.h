// A built-in text resource: its name (the last component of the path it was loaded by) and contents.
#pragma once

#include <string>

namespace Master {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace Master
