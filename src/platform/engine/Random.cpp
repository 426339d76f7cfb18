/*
 * Forwards seeding and draws to the current Runtime's generator, so callers share one sequence and
 * a draw in one place shifts results elsewhere.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Runtime.h"

namespace engine {

void Random::InitState(uint64_t seed) { Runtime::Current().random().Seed(seed); }
int32_t Random::Range(int32_t min, int32_t max) { return Runtime::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Runtime::Current().random().Range(min, max); }
float Random::value() { return Runtime::Current().random().Value(); }

}  // namespace engine
