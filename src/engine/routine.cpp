/*
 * Runs coroutines a stretch at a time, from one suspension to the next, on the caller's thread.
 * start() makes an entry and runs its first stretch; after that step() and stepEndOfFrame() resume
 * the entries that ready() lets through. An await only notes its wait in the promise, and resume()
 * adds the frame number and deadline once the coroutine has suspended. Ended entries stay as empty
 * slots, so indexes hold, until compact() drops them with depth_ at zero.
 */
#include "engine/routine.h"

#include <algorithm>
#include <limits>

#include "engine/component.h"
#include "engine/time.h"

namespace eng {

namespace {
// Slack for rounding in summed frame times: ten steps of 0.1 give 0.9999999999999999, which still
// meets a deadline of 1.0.
constexpr double kTimeEpsilon = 1e-6;
}

void WaitAwaitable::await_suspend(Routine::Handle h) noexcept {
    WaitState& w = h.promise().wait;
    w.kind = kind;
    w.seconds = seconds;
    w.target = target;
}

Routines::Routines(const Time& time) : time_(time) { entries_.reserve(256); }

Routines::~Routines() { stopEverything(); }

// An empty routine gives id 0. The returned id may already be dead, if the first stretch ran to
// the end.
RoutineId Routines::start(Component* owner, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return 0;
    Entry e;
    e.id = nextId_++;
    e.h = h;
    e.owner = owner;
    entries_.push_back(e);
    if (owner) ++owner->routineCount_;
    RoutineId id = e.id;
    resume(entries_.size() - 1);  // the first step runs at once
    return id;
}

bool Routines::ready(const Entry& e, bool endOfFramePass) const {
    const WaitState& w = e.h.promise().wait;
    if (endOfFramePass) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    if (time_.frame <= w.frame) return false;  // never twice in one frame
    switch (w.kind) {
        case WaitKind::GameSeconds: return time_.time + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return time_.unscaledTime + kTimeEpsilon >= w.until;
        case WaitKind::Routine: return !alive(w.target);
        default: return true;
    }
}

// Real seconds until a timed wait ends: 2 game seconds left at timeScale 0.5 count as 4. Infinity
// means no wait here has a due time, as with game waits while timeScale is 0.
double Routines::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.h || e.h.done() || e.stopRequested) continue;
        const WaitState& w = e.h.promise().wait;
        switch (w.kind) {
            case WaitKind::GameSeconds:
                if (time_.timeScale > 0) soonest = std::min(soonest, (w.until - time_.time) / time_.timeScale);
                break;
            case WaitKind::RealSeconds: soonest = std::min(soonest, w.until - time_.unscaledTime); break;
            case WaitKind::Routine: break;  // the one it waits for says when
            default: return 0;
        }
    }
    return std::max(0.0, soonest);
}

void Routines::resume(size_t index) {
    Routine::Handle h = entries_[index].h;
    // While this is set, stop() only marks the entry, because destroying a coroutine that is
    // executing is undefined.
    entries_[index].running = true;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown during the resume; look the entry up again.
    Entry& e = entries_[index];
    e.running = false;
    if (h.done() || e.stopRequested) {
        finish(index);
        return;
    }
    WaitState& w = h.promise().wait;
    // Keeps step() from resuming it again this frame, for instance after resumeWaitersOf() ran it
    // earlier in the same pass.
    w.frame = time_.frame;
    if (w.kind == WaitKind::GameSeconds) w.until = time_.time + w.seconds;
    if (w.kind == WaitKind::RealSeconds) w.until = time_.unscaledTime + w.seconds;
}

void Routines::finish(size_t index) {
    Entry& e = entries_[index];
    if (!e.h) return;
    RoutineId id = e.id;
    e.h.destroy();
    // Cleared before the waiters run, so alive(id) is already false for them.
    e.h = {};
    if (e.owner) --e.owner->routineCount_;
    e.owner = nullptr;
    needsCompact_ = true;
    resumeWaitersOf(id);
}

// Waiters go on at once, within the same frame, whether the target ended or was stopped. A running
// entry is skipped because its wait state is left from its previous suspension.
void Routines::resumeWaitersOf(RoutineId id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.running || e.stopRequested) continue;
        const WaitState& w = e.h.promise().wait;
        if (w.kind == WaitKind::Routine && w.target == id) resume(i);
    }
}

void Routines::stop(RoutineId id) {
    size_t i = indexOf(id);
    if (i == entries_.size()) return;
    if (entries_[i].running) {
        entries_[i].stopRequested = true;  // ends when it next suspends
        return;
    }
    finish(i);
}

void Routines::stopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].h && entries_[i].owner == owner) {
            if (entries_[i].running) entries_[i].stopRequested = true;
            else finish(i);
        }
    }
}

// Finishing an entry can run waiters that start more routines; the size is read each time round,
// so those are stopped too.
void Routines::stopEverything() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].h) continue;
        if (entries_[i].running) entries_[i].stopRequested = true;
        else finish(i);
    }
    if (depth_ == 0) compact();
}

bool Routines::alive(RoutineId id) const { return indexOf(id) != entries_.size(); }

size_t Routines::indexOf(RoutineId id) const {
    if (id == 0) return entries_.size();
    // Entries are kept in start order, so ids are ascending.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, RoutineId v) { return e.id < v; });
    // An ended entry keeps its id until compact(), so the handle decides whether it is alive.
    if (it == entries_.end() || it->id != id || !it->h) return entries_.size();
    return size_t(it - entries_.begin());
}

size_t Routines::count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.h); }));
}

size_t Routines::countOwnedBy(const Component* owner) const { return owner ? size_t(owner->routineCount_) : 0; }

void Routines::step() {
    size_t n = entries_.size();  // routines started during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].h && !entries_[i].stopRequested && ready(entries_[i], false)) resume(i);
    }
    // A call from inside a routine must not compact, since resume() calls further up still hold
    // indexes.
    if (depth_ == 0) compact();
}

void Routines::stepEndOfFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].h && !entries_[i].stopRequested && ready(entries_[i], true)) resume(i);
    }
    if (depth_ == 0) compact();
}

void Routines::compact() {
    if (!needsCompact_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.h; }),
                   entries_.end());
    needsCompact_ = false;
}

}  // namespace eng
