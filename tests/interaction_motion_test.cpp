// Endless turns and swings, drag-turned dials with their snap, and the
// settling bounce.
#include <cmath>
#include <string>
#include <vector>

#include "game/interaction/drag/drag_rotate.h"
#include "interaction_fixture.h"

namespace {

using test::Room;

// Keep ------------------------------------------------------------------------------

TEST(Keep, RotateTurnsWithoutPauseFromSetUpOrFromAClick) {
    // Wheel starts by itself at set-up. The first step and 1.18 s make 1.2 s, three cycles of 0.4
    // s, so it stands at 3 * 40 = 120 degrees. Fan turns only after a click: two cycles of 0.5 s
    // give 60.
    Room room(R"({"name": "Fan", "click": {"size": [200, 200]}, "components": [
                   {"type": "KeepRotate", "rotateObject": "Fan", "rotateZ": 30, "rotateCycle": 0.5}]},
                 {"name": "Wheel", "pos": [800, 0, 0], "components": [
                   {"type": "KeepRotate", "startRotate": true, "smoothStep": true, "rotateObject": "Wheel", "rotateZ": 40, "rotateCycle": 0.4}]})");
    room.h.step();
    room.h.seconds(1.18);
    EXPECT_NEAR(room.angle("Wheel"), 120, 1e-2) << "started at set-up: 40 degrees every 0.4 s";
    EXPECT_EQ(room.angle("Fan"), 0.0f) << "waits for a click";
    room.h.click("Fan");
    room.h.seconds(0.98);
    EXPECT_NEAR(room.angle("Fan"), 60, 1e-2);
    room.h.click("Fan");  // one more loop: it keeps turning at least as fast
    room.h.seconds(1);
    EXPECT_GT(room.angle("Fan"), 119.0f);
    room.show("Fan", false);
    float a = room.angle("Fan");
    room.show("Fan", true);
    room.h.seconds(1);
    EXPECT_EQ(room.angle("Fan"), a) << "hiding ends the loops; showing does not restart them";
    room.show("Wheel", false);
    room.show("Wheel", true);
    a = room.angle("Wheel");
    room.h.seconds(1);
    EXPECT_EQ(room.angle("Wheel"), a) << "the set-up loop is not started again";
}

TEST(Keep, ShakeRotateSwingsBetweenPlusAndMinusItsAmplitude) {
    // The swing is centred on the scene angle, 10. After the 0.2 s delay half a swing (0.2 s)
    // reaches 10 + 15 = 25; each full swing (0.4 s) then crosses to the other side, first to 10 -
    // 15 = -5, which reads as 355.
    Room room(R"({"name": "Pendulum", "rot": 10, "components": [
                   {"type": "KeepShakeRotate", "startShake": true, "rotateObject": "Pendulum",
                    "time": 0.4, "moveZ": 15, "delayTime": 0.2}]})");
    room.h.step();
    room.h.seconds(0.18);
    EXPECT_NEAR(room.angle("Pendulum"), 10, 1e-3) << "waits its delay";
    const float expected[] = {25, 355, 25, 355};  // +moveZ after a half swing, then full swings
    room.h.seconds(0.2);
    EXPECT_NEAR(room.angle("Pendulum"), expected[0], 0.01);
    for (int i = 1; i < 4; ++i) {
        room.h.seconds(0.4);
        EXPECT_NEAR(room.angle("Pendulum"), expected[i], 0.01) << "swing " << i;
    }
}

// Drag -------------------------------------------------------------------------------

TEST(Drag, RotateTurnsItsUpSideTowardsThePointer) {
    // Angles grow anticlockwise from straight up: a pointer to the left gives 90, to the right
    // 270, up and right 315. The correction is added to the result, so straight up with 30 gives
    // 30.
    struct Row {
        eng::Vec2 pointer;  // relative to the dial
        float correction, angle;
    };
    const Row rows[] = {
        {{0, 500}, 0, 0}, {{-500, 0}, 0, 90}, {{500, 0}, 0, 270}, {{0, -500}, 0, 180}, {{500, 500}, 0, 315},
        {{0, 500}, 30, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.pointer.x) + "," + std::to_string(row.pointer.y) + " +" + std::to_string(row.correction));
        Room room(R"({"name": "Dial", "pos": [400, -200, 0], "click": {"size": [300, 300]},
                      "components": [{"type": "OnDragRotate", "correction": )" +
                  std::to_string(row.correction) + "}]}");
        room.h.step();
        // The press is at the dial's centre, where there is no direction yet; the two moves then
        // lead out along the same line.
        room.h.press({400, -200});
        room.h.move({400 + row.pointer.x * 0.5f, -200 + row.pointer.y * 0.5f});
        room.h.move({400 + row.pointer.x, -200 + row.pointer.y});
        EXPECT_NEAR(room.angle("Dial"), row.angle, 0.2);
        room.h.release({400 + row.pointer.x, -200 + row.pointer.y});
    }
}

// The rule is checked twice, on the bare function and on a real dial. The offset is the signed way
// to the nearest multiple of 90: 350 gives +10 (to 360), and 225 is 2.5 steps, which rounds to
// step 2, so -45.
TEST(Drag, SortSnapsToTheNearestStepTheShortWayRound) {
    struct Row {
        float released, offset;
    };
    // Halves go to the even step: 45 to 0, 135 to 180.
    const Row rows[] = {{44, -44}, {45, -45}, {46, 44}, {135, 45}, {225, -45}, {350, 10}, {10, -10}, {0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.released);
        EXPECT_NEAR(game::OnDragRotateSort::snapOffset(row.released, 90), row.offset, 1e-4);

        Room room(R"({"name": "Dial", "click": {"size": [300, 300]}, "rot": )" + std::to_string(row.released) +
                  R"(, "components": [{"type": "OnDragRotateSort", "interval": 90, "sortTime": 0.3, "colliderOff": true}]})");
        room.h.step();
        room.h.click("Dial");
        // Adding 360 keeps the value positive for fmod; 350 + 10 + 360 = 720 becomes 0.
        const float target = std::fmod(row.released + row.offset + 360, 360);
        if (row.offset != 0) {
            EXPECT_FALSE(room.clickable("Dial")) << "locked while it snaps";
            room.h.step(5);
            // remainder brings the difference into -180 to 180, so going from 350 past 360 counts
            // as a small positive turn. The product below is positive when the turn and the offset
            // have the same sign.
            float moved = std::remainder(room.angle("Dial") - row.released, 360.0f);
            EXPECT_GT(moved * row.offset, 0) << "turns the short way";
        }
        room.h.seconds(0.4);
        EXPECT_NEAR(std::remainder(room.angle("Dial") - target, 360.0f), 0, 1e-3);
        EXPECT_TRUE(room.clickable("Dial"));
    }
}

TEST(Drag, DraggedDialSnapsOnRelease) {
    // Both components sit on one object: the drag sets the angle, and the release starts the snap
    // from there, 40.6 to 45. The pointer ends outside the 300 by 300 click area and the dial
    // still follows it.
    Room room(R"({"name": "Dial", "click": {"size": [300, 300]}, "components": [
                   {"type": "OnDragRotate"}, {"type": "OnDragRotateSort", "interval": 45, "sortTime": 0.2}]})");
    room.h.step();
    room.h.press({0, 0});
    room.h.move({-300, 350});  // about 40.6 degrees
    room.h.release({-300, 350});
    room.h.seconds(0.3);
    EXPECT_NEAR(room.angle("Dial"), 45, 1e-3);
}

// Bounce -----------------------------------------------------------------------------

// Frame by frame through a bounce: when it first lands, the top of the
// rebound, and when the click area comes back.
struct Trace {
    // reboundTop starts far below the heights used here so that the first sample replaces it. A
    // frame number of -1 means that the event has not happened.
    float firstY = 0, reboundTop = -1e9f;
    int landedFrame = -1, clickableFrame = -1;
};

// Needs a component with colliderOff: the loop ends when the click area comes back, or after 199
// frames. Heights count towards reboundTop only from the first landing on, otherwise the top of
// the fall would win.
Trace traceBounce(Room& room, float y0) {
    Trace t;
    room.h.step();  // set-up
    t.firstY = room.y("Coin");
    for (int f = 1; f < 200 && t.clickableFrame < 0; ++f) {
        room.h.step();
        float y = room.y("Coin");
        if (t.landedFrame < 0 && std::abs(y - y0) < 0.01f) t.landedFrame = f;
        if (t.landedFrame >= 0) t.reboundTop = std::max(t.reboundTop, y);
        if (room.clickable("Coin")) t.clickableFrame = f;
    }
    return t;
}

TEST(Bounce, DropsReboundsAndEndsExactlyAtItsScenePosition) {
    struct Row {
        const char* component;
        float up, rebound;
        int landed, done;  // frames at 50 fps
    };
    // 0.3 s is 15 frames, and the count starts after the set-up frame, so landing is at 14; 0.4 s
    // gives 19 in the same way. PlacementBounce rebounds to a quarter of bounceY (80 gives 20),
    // the custom one to its own bounceY2.
    const Row rows[] = {
        {R"({"type": "PlacementBounce", "colliderOff": true, "bounceObject": "Coin", "bounceY": 123.4, "bounceTime": 0.3})",
         123.4f, 123.4f / 4, 14, 31},
        {R"({"type": "PlacementBounceCustom", "colliderOff": true, "bounceY1": 211.3, "bounceY2": 37.7,
             "bounceTime1": 0.4, "bounceTime2": 0.1})",
         211.3f, 37.7f, 19, 30},
        // Default time 0.3 s.
        {R"({"type": "PlacementBounce", "colliderOff": true, "bounceObject": "Coin", "bounceY": 80})", 80, 20, 14, 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        const float y0 = -77.7f;
        Room room(R"({"name": "Coin", "pos": [33.3, -77.7, 0], "click": {"size": [200, 200]}, "components": [)" +
                  std::string(row.component) + "]}");
        Trace t = traceBounce(room, y0);
        EXPECT_GT(t.firstY, y0 + row.up * 0.9f) << "raised, starting to fall";
        EXPECT_NEAR(t.landedFrame, row.landed, 1);
        EXPECT_NEAR(t.reboundTop, y0 + row.rebound, 0.01);
        EXPECT_NEAR(t.clickableFrame, row.done, 1);
        EXPECT_EQ(room.y("Coin"), y0) << "exactly its scene position";
        EXPECT_EQ(room.x("Coin"), 33.3f);
    }
}

}  // namespace
