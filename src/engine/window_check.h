// What the window system really did with the window. SDL keeps its own idea
// of the window's size, and on X11 without a window manager a full-screen
// request leaves it believing the window is as big as the desktop while the
// window never changed. The game asks the X server itself and puts SDL right.
#pragma once

struct SDL_Window;

namespace eng::window {

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

// The window's size as the window system has it, in window units; false
// where it cannot be asked (any driver but X11), and SDL's size is the truth.
bool realSize(SDL_Window* w, Size& out);
// Whether a window manager runs that could carry out a full-screen or size
// request (X11: one owns the screen's manager selection or announces itself);
// true on every other driver.
bool managerRuns(SDL_Window* w);

// What to do about SDL's size against the real one, some seconds after a
// size change began: nothing yet, nothing (they agree, or the real size is
// unknown), or take the real size (leaving a full screen that never came).
enum class Verdict { Wait, Agree, TakeReal };
Verdict judge(Size sdl, bool realKnown, Size real, bool manager, double secondsSinceChange);
// How long a window manager may take to carry out a request before the
// game stops waiting for it.
constexpr double kManagerGrace = 1.0;

}  // namespace eng::window
