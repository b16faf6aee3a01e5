/*
 * Finds out whether the window has the size SDL believes it has. realSize and managerRuns put the
 * questions to the X server, and judge weighs the answers without touching a window. Built without
 * NOCTURNE_X11, the two queries are stubs: realSize answers false, and judge given that answer
 * returns Agree.
 */
#include "engine/window_check.h"

#include <SDL.h>

#ifdef NOCTURNE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace eng::window {

#ifdef NOCTURNE_X11
namespace {
bool x11(SDL_Window* w, SDL_SysWMinfo& info) {
    if (!w) return false;
    // SDL_GetWindowWMInfo reads the version the caller filled in, and fails without it.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display;
}
}  // namespace

bool realSize(SDL_Window* w, Size& out) {
    SDL_SysWMinfo info;
    if (!x11(w, info)) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
    out = {a.width, a.height};
    return true;
}

bool managerRuns(SDL_Window* w) {
    SDL_SysWMinfo info;
    // When the server cannot be asked, a manager is assumed, so judge grants the grace time.
    if (!x11(w, info)) return true;
    Display* d = info.info.x11.display;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, info.info.x11.window, &a)) return true;
    int screen = XScreenNumberOfScreen(a.screen);
    char name[32];
    // The selection is per screen: screen 0 gives "WM_S0".
    SDL_snprintf(name, sizeof name, "WM_S%d", screen);
    Atom selection = XInternAtom(d, name, False);
    if (XGetSelectionOwner(d, selection) != None) return true;
    // A manager that only announces itself the EWMH way.
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    // The atom was looked up without creating it, so None means no client has announced itself.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(d, RootWindow(d, screen), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                    &after, &data) == Success &&
                 type == XA_WINDOW && count == 1;
    // Xlib allocates the data even when the property turns out to have another type.
    if (data) XFree(data);
    return found;
}
#else
bool realSize(SDL_Window*, Size&) { return false; }
bool managerRuns(SDL_Window*) { return true; }
#endif

Verdict judge(Size sdl, bool realKnown, Size real, bool manager, double since) {
    // An unknown, empty or equal size ends the matter before any waiting. Otherwise, with a
    // manager, 0.4 seconds gives Wait and 1.0 gives TakeReal.
    if (!realKnown || real.w <= 0 || real.h <= 0 || real == sdl) return Verdict::Agree;
    // A manager may still be carrying the request out; without one nothing
    // will ever change the window.
    if (manager && since < kManagerGrace) return Verdict::Wait;
    return Verdict::TakeReal;
}

}  // namespace eng::window
