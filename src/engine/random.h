// The game's one random source; seedable so runs can be repeated.
#pragma once
#include <cstdint>
#include <random>

namespace eng::random {
void seed(uint32_t s);
int range(int lo, int hiExclusive);   // uniform integer in [lo, hi)
float value();                        // uniform in [0, 1]
float range(float lo, float hi);      // uniform in [lo, hi]
}  // namespace eng::random
