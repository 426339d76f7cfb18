// A value a tween can read and write, plus a log of what happened, shared by the tweening tests.
#pragma once

#include <string>
#include <vector>

#include "platform/tweening/TweenManager.h"

namespace tweening::test {

template <typename T>
struct Probe {
  T value{};
  Getter<T> get() {
    return [this] { return value; };
  }
  Setter<T> set() {
    return [this](T v) { value = v; };
  }
};

struct Log {
  std::vector<std::string> lines;
  TweenCallback Add(std::string line) {
    return [this, line = std::move(line)] { lines.push_back(line); };
  }
};

}  // namespace tweening::test
