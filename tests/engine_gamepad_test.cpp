// A game controller as the pointer and keys: which button stands for what,
// the stick's dead zone and acceleration, the pointer kept in the window,
// and a controller plugged in and out while the game runs, its buttons read
// through SDL's own controller mapping.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/gamepad.h"

namespace {

using eng::Gamepad;
using eng::RawEvent;

// Feeds SDL events and time steps to a Gamepad and checks the RawEvents it hands to a callback,
// which Recorder stores in order. Most tests build the events by hand with button() and axis(), so
// they need no device; the last one attaches a virtual joystick and takes its events from SDL's
// queue. Input goes in through handle(), which updates what is held, and step() then moves the
// pointer by the time given.
struct Recorder {
    std::vector<RawEvent> got;
    // The callback captures this, so the Recorder must outlive every use of it.
    std::function<void(const RawEvent&)> fn() {
        return [this](const RawEvent& e) { got.push_back(e); };
    }
};

SDL_Event button(Uint8 b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = b;
    return e;
}

SDL_Event axis(Uint8 a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = a;
    e.caxis.value = v;
    return e;
}

TEST(Gamepad, EachButtonStandsForTheClickOrKeyTheGameKnows) {
    struct Case {
        Uint8 button;
        RawEvent::Kind down, up;
        // Key code 0 marks the button that acts as a click; its position is checked as well.
        int key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, RawEvent::PointerDown, RawEvent::PointerUp, 0},
        {SDL_CONTROLLER_BUTTON_B, RawEvent::KeyDown, RawEvent::KeyUp, eng::key::Escape},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, RawEvent::KeyDown, RawEvent::KeyUp, eng::key::Left},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, RawEvent::KeyDown, RawEvent::KeyUp, eng::key::Right},
        {SDL_CONTROLLER_BUTTON_START, RawEvent::KeyDown, RawEvent::KeyUp, eng::key::Menu},
    };
    for (auto& c : cases) {
        // A new pad for each case, so nothing held or moved in one case carries into the next.
        Gamepad pad;
        pad.setPointer({300, 200});
        Recorder r;
        EXPECT_TRUE(pad.handle(button(c.button, true), r.fn()));
        pad.handle(button(c.button, false), r.fn());
        ASSERT_EQ(r.got.size(), 2u) << int(c.button);
        EXPECT_EQ(r.got[0].kind, c.down);
        EXPECT_EQ(r.got[1].kind, c.up);
        EXPECT_EQ(r.got[0].keyCode, c.key);
        if (c.key == 0) {
            EXPECT_EQ(r.got[0].pos, (eng::Vec2{300, 200})) << "A clicks where the pointer is";
        }
    }
}

TEST(Gamepad, AHeldTriggerHoldsSpaceOnce) {
    Gamepad pad;
    Recorder r;
    // Six readings must give just one press and one release: the trigger reports its travel
    // continuously, and further readings while it is held must not repeat the key.
    for (Sint16 v : {4000, 20000, 32767, 30000, 2000, 0}) pad.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, v), r.fn());
    ASSERT_EQ(r.got.size(), 2u);
    EXPECT_EQ(r.got[0].kind, RawEvent::KeyDown);
    EXPECT_EQ(r.got[0].keyCode, eng::key::Space);
    EXPECT_EQ(r.got[1].kind, RawEvent::KeyUp);
}

TEST(Gamepad, TheStickMovesThePointerWithAccelerationAndKeepsItInTheWindow) {
    Gamepad pad;
    pad.setBounds({1280, 720});
    pad.setPointer({640, 360});
    Recorder r;
    pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 3000), r.fn());  // a resting stick's drift
    EXPECT_FALSE(pad.moving());
    EXPECT_FALSE(pad.step(0.02, r.fn()));

    pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), r.fn());
    ASSERT_TRUE(pad.moving());
    // Returns the pixels moved to the right while the stick stays where the last axis event left
    // it. Time advances in steps of 0.02 seconds, so 0.1 seconds is about five steps.
    auto travel = [&](double seconds) {
        const float from = pad.pointer().x;
        for (double t = 0; t < seconds; t += 0.02) pad.step(0.02, r.fn());
        return pad.pointer().x - from;
    };
    const float first = travel(0.1);
    travel(0.6);
    // Moving the pointer back to the left gives it room, so the window's edge cannot shorten the
    // next distance. It must not reset the acceleration gained while the stick was held, or the
    // comparison below would fail.
    pad.setPointer({100, 360});
    const float later = travel(0.1);
    EXPECT_GT(first, 0);
    EXPECT_GT(later, first * 2) << "held longer, the pointer moves faster";
    travel(10);
    // The bounds are a size, so in a window 1280 wide the last column is 1279.
    EXPECT_EQ(pad.pointer().x, 1279) << "never past the window's edge";
    EXPECT_EQ(r.got.back().kind, RawEvent::PointerMove);

    pad.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0), r.fn());
    EXPECT_FALSE(pad.moving());
    const float slowStart = Gamepad::speed(1, 0, 720);
    EXPECT_LT(slowStart, Gamepad::speed(1, 1, 720)) << "released, the next push starts slow again";
}

TEST(Gamepad, TheDirectionalPadMovesThePointerToo) {
    Gamepad pad;
    pad.setBounds({1280, 720});
    pad.setPointer({640, 360});
    Recorder r;
    pad.handle(button(SDL_CONTROLLER_BUTTON_DPAD_UP, true), r.fn());
    for (int i = 0; i < 10; ++i) pad.step(0.02, r.fn());
    EXPECT_LT(pad.pointer().y, 360);
    // Exact equality holds because the vertical direction must add nothing at all to x.
    EXPECT_EQ(pad.pointer().x, 640);
    pad.handle(button(SDL_CONTROLLER_BUTTON_DPAD_UP, false), r.fn());
    EXPECT_FALSE(pad.moving());
}

TEST(Gamepad, AControllerPluggedInAndOutWhileTheGameRuns) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Gamepad pad;
    Recorder r;
    auto drain = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) pad.handle(e, r.fn());
    };
    // Controllers already attached are announced when the subsystem starts. Draining those events
    // first puts them into the starting count, so the test also works on a machine with a real
    // pad.
    drain();
    const int before = pad.connected();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_JoystickUpdate();
    drain();
    EXPECT_EQ(pad.connected(), before + 1);
    // The device's own A button, through SDL's controller mapping, is a click.
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    // SDL counts the openings of a joystick, so this handle can be closed below without closing
    // one the pad holds.
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    r.got.clear();
    for (Uint8 state : {1, 0}) {
        // A virtual button only stores its new state; SDL_JoystickUpdate turns the change into
        // events. Draining after each state keeps press and release apart.
        SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, state);
        SDL_JoystickUpdate();
        drain();
    }
    ASSERT_EQ(r.got.size(), 2u);
    EXPECT_EQ(r.got[0].kind, RawEvent::PointerDown);
    EXPECT_EQ(r.got[1].kind, RawEvent::PointerUp);
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    // The pad learns of the removal from an event, so the queue has to be drained before counting
    // again.
    SDL_JoystickUpdate();
    drain();
    EXPECT_EQ(pad.connected(), before);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
