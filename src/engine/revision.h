// A counter that moves whenever anything visible changes, so the renderer
// can skip frames in which nothing did.
#pragma once
#include <cstdint>

namespace eng {
inline uint64_t g_renderRevision = 1;
inline void touchRender() { ++g_renderRevision; }
}  // namespace eng
