/*
 * Draws share one generator, started from a fixed seed, so equal call sequences give equal
 * results.
 */
#include "engine/random.h"

namespace eng::random {
namespace {
std::mt19937& engine() {
    static std::mt19937 e(12345u);
    return e;
}
}  // namespace
void seed(uint32_t s) { engine().seed(s); }
int range(int lo, int hi) {
    // An empty range returns lo without advancing the generator.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine());
}
float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine()); }
float range(float lo, float hi) { return lo + (hi - lo) * value(); }
}  // namespace eng::random
