// Parameters of a shake tween around the value read when it starts.
#pragma once

#include "platform/tweening/MathTypes.h"

namespace tweening {

enum class ShakeRandomness {
  Full,      // every kick has a random length up to the current strength
  Harmonic,  // every kick has the full current strength
};

struct ShakeOptions {
  Vector3 strength{3.0f, 3.0f, 3.0f};  // largest offset per axis
  int vibrato = 10;                    // kicks per second
  float randomness = 90.0f;            // degrees a kick may turn away from the reverse of the last one
  bool ignoreZ = false;
  bool fadeOut = true;
  ShakeRandomness mode = ShakeRandomness::Full;
};

}  // namespace tweening
