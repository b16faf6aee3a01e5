// Timed routines and scheduled calls: when they resume, how they end, and
// that they never outlive the objects they belong to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "harness.h"

namespace {

using eng::Object;
using eng::Routine;
using Log = std::vector<std::string>;

struct Host : eng::Component {
    std::function<void(Host&)> onFirstUpdate;
    void update() override {
        // The member is emptied before the call is made, so the callback runs in one update only.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
    }
};

Routine Waits(Log* log, eng::WaitAwaitable what) {
    log->push_back("begin");
    co_await what;
    log->push_back("end");
}

// The name is taken by value so that the routine's frame owns it: a reference to the caller's
// temporary would dangle once the first wait returns control.
Routine TwoFrames(Log* log, std::string name) {
    log->push_back(name + "1");
    co_await eng::nextFrame();
    log->push_back(name + "2");
}

Routine WaitsFor(Log* log, eng::RoutineId other) {
    co_await eng::waitFor(other);
    log->push_back("resumed");
}

// Hides its owner in the middle of its own step. The step still runs on to the wait, so "hid" is
// logged, while "after" would show that the routine outlived the hiding.
Routine HidesItsOwner(Log* log, Object* owner) {
    owner->setActive(false);
    log->push_back("hid");
    co_await eng::wait(0);
    log->push_back("after");
}

// Writes to the log only after the wait, so an entry from it would mean it was resumed after its
// owner was destroyed.
Routine DestroysItsOwner(Log* log, Object* owner) {
    owner->scene().destroy(owner);
    co_await eng::nextFrame();
    log->push_back("after");
}

// The reference is asked again after each wait and the raw pointer is not kept across one, because
// the target may be destroyed between frames. A null answer ends the loop.
Routine WatchesTarget(Log* log, eng::ObjRef target) {
    while (Object* o = target.get()) {
        o->setLocalPosition(o->localPosition() + eng::Vec3{1, 0, 0});
        co_await eng::nextFrame();
    }
    log->push_back("target gone");
}

// "outer" is logged after the call that starts the inner routine, so the order of entries shows
// that the inner first step runs inside startRoutine.
Routine StartsAnother(Log* log, Host* host) {
    co_await eng::nextFrame();
    host->startRoutine(TwoFrames(log, "inner"));
    log->push_back("outer");
}

class RoutineScheduler : public ::testing::Test {
protected:
    Host& host(const std::string& name = "Host") { return h.scene().create(name).add<Host>(); }
    test::SceneHarness h;  // 50 frames a second
    Log log;
};

TEST_F(RoutineScheduler, WaitsResumeOnTheRightFrame) {
    struct Case {
        const char* what;
        eng::WaitAwaitable wait;
        float scale;      // time scale while waiting
        int framesBefore; // frames that pass with the routine still waiting
        float thenScale;
        int thenFrames;   // frames after which it has resumed
    };
    // The harness steps 0.02 s a frame, so one second takes 50 frames: 49 still waiting and one
    // more to resume. At half speed a frame adds 0.01 s of game time, which makes 99 and one.
    // After a pause the full 0.1 s is still to run, hence 5 frames.
    const Case cases[] = {
        {"one game second", eng::wait(1.0), 1, 49, 1, 1},
        {"one game second at half speed", eng::wait(1.0), 0.5f, 99, 0.5f, 1},
        {"game seconds stop while paused", eng::wait(0.1), 0, 1000, 1, 5},
        {"real seconds ignore half speed", eng::waitReal(1.0), 0.5f, 49, 0.5f, 1},
        {"real seconds run while paused", eng::waitReal(1.0), 0, 49, 0, 1},
        {"zero seconds wait for the next frame", eng::wait(0), 1, 0, 1, 1},
        {"next frame, even while paused", eng::nextFrame(), 0, 0, 0, 1},
    };
    for (auto& c : cases) {
        log.clear();
        h.scene().time().timeScale = c.scale;
        Host& hst = host();
        hst.startRoutine(Waits(&log, c.wait));
        EXPECT_EQ(log, Log{"begin"}) << c.what << ": the first step runs at once";
        h.step(c.framesBefore);
        EXPECT_EQ(log, Log{"begin"}) << c.what;
        h.scene().time().timeScale = c.thenScale;
        h.step(c.thenFrames);
        EXPECT_EQ(log, (Log{"begin", "end"})) << c.what;
        EXPECT_EQ(hst.runningRoutines(), 0u) << c.what;
    }
}

TEST_F(RoutineScheduler, EndOfFrameResumesAfterDrawingNotInTheFramePass) {
    host().startRoutine(Waits(&log, eng::endOfFrame()));
    // The frame is driven in its two halves by hand so that the log can be read between them,
    // while the routine must still be waiting.
    h.scene().beginFrame(0.02);
    EXPECT_EQ(log, Log{"begin"});
    h.scene().endFrame();
    EXPECT_EQ(log, (Log{"begin", "end"}));
}

TEST_F(RoutineScheduler, WaitForResumesWhenTheOtherEndsOrIsStopped) {
    for (bool stopIt : {false, true}) {
        log.clear();
        Host& hst = host();
        Log inner;
        eng::RoutineId other = hst.startRoutine(Waits(&inner, eng::wait(1.0)));
        hst.startRoutine(WaitsFor(&log, other));
        h.step(10);
        EXPECT_EQ(log, Log{});
        // No frame passes between the stop and the check, so stopping must resume the waiter by
        // itself. In the other branch 10 + 40 frames complete the 1.0 s, and the waiter resumes in
        // that same frame.
        if (stopIt) hst.stopRoutine(other);
        else h.step(40);
        EXPECT_EQ(log, Log{"resumed"}) << (stopIt ? "stopped" : "ended");
        EXPECT_EQ(inner, (stopIt ? Log{"begin"} : Log{"begin", "end"}));
    }
}

TEST_F(RoutineScheduler, StopOneOrAll) {
    Host& hst = host();
    Log a, b, c;
    eng::RoutineId ia = hst.startRoutine(Waits(&a, eng::wait(0.1)));
    hst.startRoutine(Waits(&b, eng::wait(0.1)));
    hst.startRoutine(Waits(&c, eng::wait(0.1)));
    hst.stopRoutine(ia);
    EXPECT_EQ(hst.runningRoutines(), 2u);
    EXPECT_FALSE(h.scene().routines().alive(ia));
    hst.stopAllRoutines();
    EXPECT_EQ(hst.runningRoutines(), 0u);
    h.step(20);
    EXPECT_EQ(a, Log{"begin"});
    EXPECT_EQ(b, Log{"begin"});
    EXPECT_EQ(c, Log{"begin"});
}

TEST_F(RoutineScheduler, EndWhenTheOwnersObjectBecomesInactive) {
    struct Case {
        const char* what;
        bool parent;  // hide the parent rather than the object
    };
    for (auto c : {Case{"object hidden", false}, Case{"parent hidden", true}}) {
        log.clear();
        Object& group = h.scene().create("Group");
        Host& hst = h.scene().create("Owner", &group).add<Host>();
        hst.startRoutine(Waits(&log, eng::wait(0.1)));
        (c.parent ? group : hst.object()).setActive(false);
        EXPECT_EQ(hst.runningRoutines(), 0u) << c.what;
        (c.parent ? group : hst.object()).setActive(true);
        h.step(20);
        EXPECT_EQ(log, Log{"begin"}) << c.what << ": showing it again does not bring the routine back";
    }

    // The routine hides its own object: it runs on to its next wait and ends there.
    log.clear();
    Host& self = host("Self");
    self.startRoutine(HidesItsOwner(&log, &self.object()));
    // The first step ran inside startRoutine and hid the owner, so the routine is already gone
    // when the call returns.
    EXPECT_EQ(self.runningRoutines(), 0u);
    self.object().setActive(true);
    h.step(5);
    EXPECT_EQ(log, Log{"hid"});

    // A routine cannot start on an inactive object.
    self.object().setActive(false);
    // A refused start returns the id 0 and does not run even the first step, which would have
    // logged "begin".
    EXPECT_EQ(self.startRoutine(Waits(&log, eng::nextFrame())), 0u);
    EXPECT_EQ(log, Log{"hid"});
}

TEST_F(RoutineScheduler, RoutinesStartedDuringAPassWaitForTheNextFrame) {
    // Started from an update: the first step runs at once, the second not in the same frame.
    Host& a = host("A");
    a.onFirstUpdate = [&](Host& self) { self.startRoutine(TwoFrames(&log, "u")); };
    h.step();
    EXPECT_EQ(log, Log{"u1"});
    h.step();
    EXPECT_EQ(log, (Log{"u1", "u2"}));

    // Started from another routine's step.
    log.clear();
    Host& b = host("B");
    b.startRoutine(StartsAnother(&log, &b));
    h.step();
    // The outer routine resumes in this frame and starts the inner one in the middle of the pass;
    // "inner2" must not follow until the next frame.
    EXPECT_EQ(log, (Log{"inner1", "outer"}));
    h.step();
    EXPECT_EQ(log, (Log{"inner1", "outer", "inner2"}));
}

TEST_F(RoutineScheduler, DestroyingObjectsWhileRoutinesHoldThem) {
    Host& watcher = host("Watcher");
    Object& target = h.scene().create("Target");
    watcher.startRoutine(WatchesTarget(&log, &target));
    h.step(3);
    h.scene().destroy(&target);
    h.step(2);
    EXPECT_EQ(log, Log{"target gone"});
    EXPECT_EQ(watcher.runningRoutines(), 0u);

    // A routine that destroys its own object, and one on a destroyed object.
    log.clear();
    Host& self = host("Self");
    self.startRoutine(DestroysItsOwner(&log, &self.object()));
    Host& doomed = host("Doomed");
    doomed.startRoutine(Waits(&log, eng::wait(0.5)));
    h.scene().destroy(&doomed.object());
    // 40 frames are 0.8 s, past the 0.5 s wait of the doomed routine. The one "begin" comes from
    // its first step, before its object was destroyed.
    h.step(40);
    EXPECT_EQ(log, Log{"begin"});
    EXPECT_EQ(h.scene().routines().count(), 0u);
    EXPECT_EQ(h.find("Self"), nullptr);
    EXPECT_EQ(h.find("Doomed"), nullptr);
}

TEST_F(RoutineScheduler, ScheduledCallsFireAfterTheirDelayAndCancelByName) {
    Host& hst = host();
    hst.invoke("open", 0.5, [&] { log.push_back("open"); });
    hst.invoke("close", 0.5, [&] { log.push_back("close"); });
    hst.invoke("later", 1.0, [&] { log.push_back("later"); });
    EXPECT_TRUE(hst.isInvoking("close"));
    hst.cancelInvoke("close");
    EXPECT_FALSE(hst.isInvoking("close"));
    // 0.5 s is 25 frames, so nothing fires in 24 and the next one fires "open". "close" was due in
    // the same frame and stays silent, as it was cancelled by name.
    h.step(24);
    EXPECT_EQ(log, Log{});
    h.step(1);
    EXPECT_EQ(log, Log{"open"});
    EXPECT_FALSE(hst.isInvoking("open"));

    // Delays are game time: a pause holds the call back.
    h.scene().time().timeScale = 0;
    h.step(100);
    EXPECT_EQ(log, Log{"open"});
    h.scene().time().timeScale = 1;
    // "later" needs 50 frames of game time: 25 passed before the pause, the 100 paused ones add
    // nothing, and these 25 complete it.
    h.step(25);
    EXPECT_EQ(log, (Log{"open", "later"}));

    // Calls of a destroyed component are dropped.
    hst.invoke("gone", 0.1, [&] { log.push_back("gone"); });
    h.scene().destroy(&hst.object());
    h.step(10);
    EXPECT_EQ(log, (Log{"open", "later"}));
}

}  // namespace
