// Timed routines: C++20 coroutines that belong to a component and are
// resumed by the scene once per frame. A routine ends when its body
// returns, when it is stopped, or when its owner's object is made inactive.
//
//   eng::Routine Blink(Object* o) {
//       o->setActive(true);
//       co_await eng::wait(0.5);        // game seconds
//       co_await eng::nextFrame();
//       o->setActive(false);
//   }
//   component.startRoutine(Blink(obj));
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace eng {

class Component;
struct Time;

using RoutineId = uint64_t;

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;     // as asked, for the two timed kinds
    double until = 0;       // clock value at which a timed wait is over
    RoutineId target = 0;   // for WaitKind::Routine
    uint64_t frame = 0;     // frame in which the routine suspended
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { reset(); }
    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    void reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

// Awaitables. Each records what the routine waits for; the scheduler reads it.
struct WaitAwaitable {
    WaitKind kind;
    double seconds;
    RoutineId target;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaitable wait(double gameSeconds) { return {WaitKind::GameSeconds, gameSeconds, 0}; }
inline WaitAwaitable waitReal(double realSeconds) { return {WaitKind::RealSeconds, realSeconds, 0}; }
inline WaitAwaitable nextFrame() { return {WaitKind::NextFrame, 0, 0}; }
inline WaitAwaitable endOfFrame() { return {WaitKind::EndOfFrame, 0, 0}; }
inline WaitAwaitable waitFor(RoutineId other) { return {WaitKind::Routine, 0, other}; }

// The scheduler. One per scene.
class Routines {
public:
    explicit Routines(const Time& time);
    ~Routines();

    RoutineId start(Component* owner, Routine r);
    void stop(RoutineId id);
    void stopAll(Component* owner);
    void stopEverything();
    bool alive(RoutineId id) const;
    size_t count() const;
    size_t countOwnedBy(const Component* owner) const;

    // Real seconds until the first routine wants to run (0: next frame;
    // infinity: none waits on a clock).
    double secondsUntilDue() const;

    void step();            // the per-frame pass
    void stepEndOfFrame();  // after drawing

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle h{};
        Component* owner = nullptr;
        bool running = false;
        bool stopRequested = false;
    };
    void resume(size_t index);
    void finish(size_t index);
    void resumeWaitersOf(RoutineId id);
    void compact();
    bool ready(const Entry& e, bool endOfFramePass) const;
    size_t indexOf(RoutineId id) const;

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // nested resumes under way
    bool needsCompact_ = false;
};

}  // namespace eng
