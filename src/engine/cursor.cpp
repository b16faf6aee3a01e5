/*
 * Keeps the last requested shape and creates each system cursor on first use, reusing it until
 * release() frees it.
 */
#include "engine/cursor.h"

#include <SDL.h>

namespace eng::cursor {

namespace {
CursorShape g_shape = CursorShape::Arrow;
SDL_Cursor* g_cursors[2] = {nullptr, nullptr};
}  // namespace

void set(CursorShape shape) {
    if (shape == g_shape) return;
    g_shape = shape;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window: only remembered
    int i = shape == CursorShape::Hand ? 1 : 0;
    if (!g_cursors[i])
        g_cursors[i] = SDL_CreateSystemCursor(shape == CursorShape::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (g_cursors[i]) SDL_SetCursor(g_cursors[i]);
}

CursorShape current() { return g_shape; }

void release() {
    for (SDL_Cursor*& c : g_cursors) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    // Back to the arrow, so a later set(Hand) counts as a change and builds its cursor anew.
    g_shape = CursorShape::Arrow;
}

}  // namespace eng::cursor
