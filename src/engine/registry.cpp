/*
 * One registry, built on the first call, so static initialisers can use it.
 */
#include "engine/registry.h"

namespace eng {
ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry r;
    return r;
}
}  // namespace eng
