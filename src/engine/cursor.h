// The mouse pointer's shape: the system arrow, or the system hand over
// something that takes a click. The shape is remembered (tests read it);
// SDL is told only when it changes, and only once a window exists.
#pragma once

namespace eng {

enum class CursorShape { Arrow, Hand };

namespace cursor {
void set(CursorShape shape);
CursorShape current();
void release();  // frees the system cursors (before SDL shuts down)
}  // namespace cursor

}  // namespace eng
