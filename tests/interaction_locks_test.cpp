// Combination locks: arrow-turned dial strips (their wrap, their exact
// resting heights, when they open) and click-advanced digit wheels.
#include <string>
#include <vector>

#include "interaction_fixture.h"

namespace {

using test::Room;

// The default strip geometry: position k at -2743 + k * 539.6, position 10 at 2653.
float height(int k) { return k == 10 ? 2653.0f : float(-2743.0 + k * double(539.6f)); }

// Pads the number to three digits, so 4 gives audio/sfx/sfx_004.ogg and 33 gives sfx_033. `n` must
// have at most three digits, or the unsigned padding length wraps.
std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

std::string list(const std::vector<std::string>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", \"" : "\"") + items[i] + "\"";
    return s + "]";
}

// A lock of three dials with an up and a down arrow each. The arrows of dial
// d sit at x = 400 d, y = +-300. `kind` is MatchPasswordArrow or _Zoom;
// `fields` is added to every arrow.
struct DialLock {
    // The number of dials follows `positions`: the turning tests use one, the opening tests three.
    // The step after loading lets set-up run before the first click.
    DialLock(const std::string& kind, std::vector<int> positions, const std::string& fields,
             const std::string& extraObjects = "")
        : room(scene(kind, positions, fields, extraObjects)) {
        eng::log::setQuiet(true);  // the check logs its running count
        room.h.step();
    }

    // Static, so that it can fill `room` in the initialiser list and so that a test can build the
    // same scene without the constructor's first step.
    static std::string scene(const std::string& kind, const std::vector<int>& positions, const std::string& fields,
                             const std::string& extraObjects) {
        std::vector<std::string> dials, buttons;
        for (size_t d = 0; d < positions.size(); ++d) {
            dials.push_back("Lock/Dial " + std::to_string(d));
            buttons.push_back("Lock/Up " + std::to_string(d));
            buttons.push_back("Lock/Down " + std::to_string(d));
        }
        std::string children;
        for (size_t d = 0; d < positions.size(); ++d) {
            std::string n = std::to_string(d), x = std::to_string(400 * d);
            // to_string writes six decimals, which is enough to read back the same float at these
            // heights (the smallest is about 45 in size), so the tests can compare positions
            // exactly.
            children += R"({"name": "Dial )" + n + R"(", "pos": [)" + x + ", " + std::to_string(height(positions[d])) +
                        R"(, 0]},)";
            for (bool up : {true, false}) {
                std::string self = up ? "Up " : "Down ", other = up ? "Down " : "Up ";
                children += R"({"name": ")" + self + n + R"(", "pos": [)" + x + (up ? ", 300" : ", -300") +
                            R"(, 0], "click": {"size": [200, 200]}, "components": [{"type": ")" + kind +
                            R"(", "up": )" + (up ? "true" : "false") + R"(, "order": )" + n +
                            R"(, "setArrow": "Lock/)" + other + n + R"(", "dialNumbers": )" + list(dials) +
                            (kind == "MatchPasswordArrow" ? R"(, "buttons": )" + list(buttons) : "") +
                            (fields.empty() ? "" : ", " + fields) + "}]},";
            }
        }
        // Every child was written with a comma after it and the last one must go; this needs at
        // least one dial.
        children.pop_back();
        return R"({"name": "Lock", "children": [)" + children + "]}" + (extraObjects.empty() ? "" : ", " + extraObjects);
    }

    void turn(int dial, bool up) { room.h.click(std::string(up ? "Lock/Up " : "Lock/Down ") + std::to_string(dial)); }
    // One whole turn: the slide and the frame after it.
    void turnAndWait(int dial, bool up) {
        turn(dial, up);
        room.h.seconds(0.34);
    }
    float y(int dial) { return room.y("Lock/Dial " + std::to_string(dial)); }

    Room room;
};

// Turns ----------------------------------------------------------------------------

// Lock fields and object for turning dials without ever opening.
const char* kNeverOpens = R"("answer": [7], "ifClearOn": ["Never"])";
// ifClearOn needs this object shown and no test shows it, so the lock stays shut even when the
// dial passes its answer, 7.
const char* kNever = R"({"name": "Never", "active": false})";

// Compares with EXPECT_EQ and no tolerance: each slide must end on the exact position. From 9 the
// strip slides from 2113.4 to 2653; the next up turn puts it at -2743, which shows the same digit,
// and slides to -2203.4.
TEST(DialLock, TurnsWrapPastNineAndEndExactlyOnAPosition) {
    struct Row {
        const char* kind;
        int start;
        std::vector<bool> turns;  // true = up
        std::vector<int> positions;  // after each turn
    };
    const Row rows[] = {
        // Up from 9 lands on position 10 (digit 0); up again jumps to 0 first, then moves to 1.
        {"MatchPasswordArrow", 9, {true, true, true}, {10, 1, 2}},
        // Down from 0 jumps to 10 first, then moves to 9; from 10 down is a plain step.
        {"MatchPasswordArrow", 0, {false, false, true, true}, {9, 8, 9, 10}},
        {"MatchPasswordArrow", 10, {false, true}, {9, 10}},
        {"MatchPasswordArrow_Zoom", 9, {true, true, false, false}, {10, 1, 0, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " from " + std::to_string(row.start));
        DialLock lock(row.kind, {row.start}, kNeverOpens, kNever);
        for (size_t i = 0; i < row.turns.size(); ++i) {
            lock.turnAndWait(0, row.turns[i]);
            EXPECT_EQ(lock.y(0), height(row.positions[i])) << "turn " << i;
        }
    }
}

// Follows the strip with its own counter `k` over 24 turns, so an error that added up from turn to
// turn would show. Down turns come at i = 3, 10 and 17; the strip stands at 10 after i = 13 and at
// 1 after i = 14.
TEST(DialLock, ManyTurnsNeverDriftAndLockBothArrowsWhileSliding) {
    DialLock lock("MatchPasswordArrow", {0}, kNeverOpens, kNever);
    int k = 0;
    for (int i = 0; i < 24; ++i) {
        bool up = i % 7 != 3;  // mostly up, round the wrap twice, with a few steps back
        lock.turn(0, up);
        EXPECT_FALSE(lock.room.clickable("Lock/Up 0"));
        EXPECT_FALSE(lock.room.clickable("Lock/Down 0"));
        // Positions 0 and 10 show the same digit, so the wrap skips one of them: up from 10 gives
        // 1, and down from 0 gives 9.
        if (up) k = k == 10 ? 1 : k + 1;
        else k = k == 0 ? 9 : k - 1;
        lock.room.h.seconds(0.34);
        ASSERT_EQ(lock.y(0), height(k)) << "turn " << i;
        EXPECT_TRUE(lock.room.clickable("Lock/Up 0"));
        EXPECT_TRUE(lock.room.clickable("Lock/Down 0"));
    }
}

TEST(DialLock, ZoomArrowsAcceptAStripJustOffTheWrapPosition) {
    // The zoom lock jumps a strip within 0.1 of the far end; the plain lock needs the exact height.
    Room room(DialLock::scene("MatchPasswordArrow_Zoom", {0}, kNeverOpens, kNever));
    // Room is built directly so that the strip can be moved before the first step. 2653.06 lies
    // 0.06 from position 10, so the up turn first jumps to position 0 and ends at 1.
    room.obj("Lock/Dial 0")->setLocalPosition({0, 2653.06f, 0});
    room.h.step();
    room.h.click("Lock/Up 0");
    room.h.seconds(0.34);
    EXPECT_EQ(room.y("Lock/Dial 0"), height(1));
}

// Hiding an arrow ends its turn early. The strip has to reach its target at once and both arrows
// must be free again, or the dial would rest between two digits or stay locked. The last turn,
// from 5 to 6, shows that the dial still works from there.
TEST(DialLock, HidingTheArrowMidTurnStillLandsTheStrip) {
    DialLock lock("MatchPasswordArrow", {4}, kNeverOpens, kNever);
    lock.turn(0, true);
    lock.room.h.step(5);
    EXPECT_GT(lock.y(0), height(4));
    EXPECT_LT(lock.y(0), height(5));
    lock.room.show("Lock/Up 0", false);
    EXPECT_EQ(lock.y(0), height(5));
    lock.room.h.seconds(0.5);
    lock.room.show("Lock/Up 0", true);
    EXPECT_TRUE(lock.room.clickable("Lock/Up 0"));
    EXPECT_TRUE(lock.room.clickable("Lock/Down 0"));
    lock.turnAndWait(0, true);
    EXPECT_EQ(lock.y(0), height(6));
}

// Opening ------------------------------------------------------------------------

// Is the lock of this kind open (for the zoom lock: its cleared object shown)?
bool isOpen(DialLock& lock, const std::string& kind) {
    // A sliding dial locks only its own two arrows. Up 0 and Down 1 belong to different dials, so
    // with one dial turning at a time both are locked only once the lock has opened.
    return kind == "MatchPasswordArrow" ? !lock.room.clickable("Lock/Up 0") && !lock.room.clickable("Lock/Down 1")
                                        : lock.room.shown("Cleared");
}

// Each turn is checked twice, during the slide and after it. Only the end of a turn can open the
// lock: dials that start on the answer open nothing, and in the "away and back" row the last dial
// must go from 4 to 5 and return.
TEST(DialLock, OpensOnlyOnTheCompletingTurnWithEveryConditionShown) {
    struct Step {
        int dial;
        bool up;
        bool showCondition;  // show the second condition object before this turn
        bool opens;
    };
    struct Row {
        const char* name;
        const char* answer;
        std::vector<int> start;  // strip positions
        std::vector<Step> steps;
    };
    // The conditions: "Power" (shown) and "Fuse" (hidden until a step shows it).
    const Row rows[] = {
        {"last dial completes", "[3, 1, 4]", {3, 1, 3}, {{2, true, true, true}}},
        {"first dial completes", "[3, 1, 4]", {2, 1, 4}, {{0, true, true, true}}},
        {"up through the wrap", "[3, 1, 4]", {3, 10, 4}, {{1, true, true, true}}},
        {"down through the wrap", "[3, 9, 4]", {3, 0, 4}, {{1, false, true, true}}},
        {"position 10 reads as 0", "[3, 0, 4]", {3, 9, 4}, {{1, true, true, true}}},
        {"wrong digit", "[3, 1, 4]", {3, 1, 4}, {{2, true, true, false}}},
        {"away and back", "[3, 1, 4]", {3, 1, 4}, {{2, true, true, false}, {2, false, false, true}}},
        {"right digits with the fuse hidden", "[3, 1, 4]", {3, 1, 3},
         {{2, true, false, false}, {0, true, false, false}, {0, false, false, false}}},
        {"showing the fuse opens nothing by itself", "[3, 1, 4]", {3, 1, 3},
         {{2, true, false, false}, {1, true, true, false}, {1, false, false, true}}},
    };
    for (const char* kind : {"MatchPasswordArrow", "MatchPasswordArrow_Zoom"})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind) + ": " + row.name);
            const bool zoom = std::string(kind) != "MatchPasswordArrow";
            DialLock lock(kind, row.start,
                          std::string(R"("answer": )") + row.answer +
                              R"(, "ifClearOn": ["Power", "Fuse"])" + (zoom ? R"(, "clear": "Cleared")" : ""),
                          R"({"name": "Power"}, {"name": "Fuse", "active": false},
                             {"name": "Cleared", "active": false, "components": [{"type": "MatchPasswordClear_Zoom"}]})");
            for (size_t i = 0; i < row.steps.size(); ++i) {
                const Step& s = row.steps[i];
                if (s.showCondition) lock.room.show("Fuse", true);
                lock.turn(s.dial, s.up);
                // 0.26 and 0.08 s add up to the 0.34 s of turnAndWait, with a look at the lock in
                // between.
                lock.room.h.seconds(0.26);
                EXPECT_FALSE(isOpen(lock, kind)) << "step " << i << ": not while the strip slides";
                lock.room.h.seconds(0.08);
                EXPECT_EQ(isOpen(lock, kind), s.opens) << "step " << i;
                // The zoom lock has its opening sound by the end of the turn. The plain lock plays
                // it a little later, which PlainLockOpensIntoItsViewBehindAFade checks.
                if (zoom && s.opens) {
                    EXPECT_EQ(lock.room.lastSound(), sfx(4));
                }
            }
        }
}

// Walks through the opening in time, counted from the end of the turn: arrows locked and hidden at
// 0, sound by 0.16 s, fade shown by 1.06 s with the old view still set, the new view by 1.22 s,
// and the fade gone by 1.52 s. The view, camera and objects change while the fade covers the
// screen.
TEST(DialLock, PlainLockOpensIntoItsViewBehindAFade) {
    DialLock lock("MatchPasswordArrow", {3, 1, 3},
                  R"("answer": [3, 1, 4], "clearChangePosition": "Open Safe", "clearArrow_1Bottom_2Middle_3Top": 2,
                     "clearCameraPosX": 3840, "clearCameraPosY": -2160, "clearBackground": "Wall",
                     "clearBackgroundPosX": 120, "clearBackgroundPosY": -40, "clearBackgroundScaleX": 2.5,
                     "clearBackgroundScaleY": 3, "clearOnObjects": ["Inside"], "clearOffObjects": ["Door"])",
                  R"({"name": "Wall", "pos": [0, 0, 7]}, {"name": "Inside", "active": false}, {"name": "Door"},
                     {"name": "Fade", "active": false, "sprite": {}, "click": {"size": [100, 100]}},
                     {"name": "Arrows", "children": [
                       {"name": "Top", "sprite": {}, "click": {}}, {"name": "Bottom", "sprite": {}, "click": {}},
                       {"name": "Left", "sprite": {}, "click": {}}, {"name": "Right", "sprite": {}, "click": {}}]})");
    Room& room = lock.room;
    // The shared scene has no fade and no screen arrows, so the test hands its own to the hub. The
    // arrow order is top, bottom, left, right.
    room.gm->fade = room.obj("Fade");
    room.gm->screenArrow = {room.obj("Arrows/Top"), room.obj("Arrows/Bottom"), room.obj("Arrows/Left"),
                            room.obj("Arrows/Right")};
    lock.turnAndWait(2, true);
    // Dial 0 did not turn, so its locked arrows show that opening locks the whole lock and not
    // just the dial that finished it.
    for (const char* b : {"Lock/Up 0", "Lock/Down 0", "Lock/Up 2", "Lock/Down 2"}) EXPECT_FALSE(room.clickable(b)) << b;
    EXPECT_EQ(room.alpha("Arrows/Bottom"), 0.0f) << "arrows hidden at once";
    EXPECT_EQ(room.sounds(), 0u);
    room.h.seconds(0.16);
    EXPECT_EQ(room.lastSound(), sfx(4));
    room.h.seconds(0.9);
    EXPECT_TRUE(room.shown("Fade")) << "fading to black";
    EXPECT_EQ(room.gm->nowPosition, "");
    room.h.seconds(0.16);
    EXPECT_EQ(room.gm->nowPosition, "Open Safe");
    eng::Vec3 cam = room.h.scene().mainCamera()->object().localPosition();
    EXPECT_EQ(cam.x, 3840);
    EXPECT_EQ(cam.y, -2160);
    EXPECT_EQ(cam.z, -1000);
    eng::Object* wall = room.obj("Wall");
    EXPECT_EQ(wall->localPosition().x, 120);
    // The background takes its x and scale from the fields but keeps its own z of 7; the zoom
    // clear further down moves its background to z 0.
    EXPECT_EQ(wall->localPosition().z, 7);
    EXPECT_EQ(wall->localScale().y, 3);
    for (int d = 0; d < 3; ++d) EXPECT_FALSE(room.shown("Lock/Dial " + std::to_string(d)));
    EXPECT_TRUE(room.shown("Inside"));
    EXPECT_FALSE(room.shown("Door"));
    EXPECT_EQ(room.alpha("Arrows/Left"), 1.0f) << "arrow code 2: the side arrows";
    room.h.seconds(0.3);
    EXPECT_FALSE(room.shown("Fade")) << "faded back in";
}

// Both slides end with the full answer showing, so each could open the lock; the single sound
// shows that only one does.
TEST(DialLock, TwoDialsLandingTogetherOpenTheLockOnce) {
    DialLock lock("MatchPasswordArrow", {2, 1, 3}, R"("answer": [3, 1, 4], "clearOnObjects": ["Inside"])",
                  R"({"name": "Inside", "active": false})");
    // Both up arrows clicked in the same frame: both slides end together.
    auto& in = lock.room.h.scene().input();
    // Up 0 and Up 2 sit at x = 0 and 800. The events go straight into the input queue because
    // turn() would run frames between the two clicks; the one step below handles all six events.
    for (float x : {0.0f, 800.0f}) {
        eng::Vec2 at = lock.room.h.screenOf({x, 300});
        in.queue({eng::RawEvent::PointerMove, at});
        in.queue({eng::RawEvent::PointerDown, at});
        in.queue({eng::RawEvent::PointerUp, at});
    }
    lock.room.h.step();
    EXPECT_FALSE(lock.room.clickable("Lock/Up 0"));
    EXPECT_FALSE(lock.room.clickable("Lock/Up 2"));
    lock.room.h.seconds(0.55);
    EXPECT_EQ(lock.y(0), height(3));
    EXPECT_EQ(lock.y(2), height(4));
    EXPECT_EQ(lock.room.sounds(), 1u) << "one opening sound";
    lock.room.h.seconds(1.2);
    EXPECT_TRUE(lock.room.shown("Inside"));
    EXPECT_FALSE(lock.room.clickable("Lock/Up 2")) << "the opened lock keeps its arrows locked";
}

// The opening is split in two here: the lock shows "Cleared", and the component on that object
// runs the fade and the change of view. That object stands outside Lock, so hiding Lock at the end
// does not hide it.
TEST(DialLock, ZoomClearPlaysTheWayIntoTheOpenedView) {
    DialLock lock("MatchPasswordArrow_Zoom", {3, 1, 3}, R"("answer": [3, 1, 4], "clear": "Cleared")",
                  R"({"name": "Cleared", "active": false, "components": [{"type": "MatchPasswordClear_Zoom",
                        "clearChangePosition": "Safe Inside", "clearArrow_1Up_2Middle_3Down": 1,
                        "clearZoomBackGround": "Wall", "clearBackGroundX": -300, "clearBackGroundY": 50,
                        "clearBackGroundScaleX": 2, "clearBackGroundScaleY": 2,
                        "clearOnObjects": ["Inside"], "clearOffObjects": ["Lock"],
                        "clearCollierOnObjects": ["Inside"], "clearCollierOffObjects": ["Wall"]}]},
                     {"name": "Wall", "pos": [0, 0, 5], "click": {}}, {"name": "Inside", "active": false, "click": {"enabled": false}},
                     {"name": "Fade", "active": false, "sprite": {}, "click": {}},
                     {"name": "Arrows", "children": [{"name": "Top", "sprite": {}, "click": {}}, {"name": "Bottom", "sprite": {}, "click": {}}]})");
    Room& room = lock.room;
    room.gm->fade = room.obj("Fade");
    room.gm->screenArrow = {room.obj("Arrows/Top"), room.obj("Arrows/Bottom")};
    room.gm->ScreenArrowTop();
    lock.turnAndWait(2, true);
    EXPECT_TRUE(room.shown("Cleared"));
    EXPECT_EQ(room.lastSound(), sfx(4));
    EXPECT_EQ(room.alpha("Arrows/Top"), 0.0f);
    // Its arrows no longer react.
    float y0 = lock.y(0);
    // This refused turn also uses 0.34 s of the 0.7 s wait, so the next 0.4 s, 0.74 s in all,
    // brings the fade up.
    lock.turnAndWait(0, true);
    EXPECT_EQ(lock.y(0), y0);
    EXPECT_FALSE(room.shown("Fade")) << "waits 0.7 s before it fades";
    room.h.seconds(0.4);
    EXPECT_TRUE(room.shown("Fade"));
    EXPECT_EQ(room.gm->nowPosition, "");
    room.h.seconds(0.15);
    EXPECT_EQ(room.gm->nowPosition, "Safe Inside");
    eng::Object* wall = room.obj("Wall");
    EXPECT_EQ(wall->localPosition().x, -300);
    EXPECT_EQ(wall->localPosition().z, 0);
    EXPECT_EQ(wall->localScale().x, 2);
    EXPECT_FALSE(room.clickable("Wall"));
    EXPECT_TRUE(room.shown("Inside"));
    EXPECT_TRUE(room.clickable("Inside"));
    EXPECT_FALSE(room.shown("Lock"));
    EXPECT_EQ(room.alpha("Arrows/Bottom"), 1.0f) << "code 1: the Bottom arrow";
}

// Click wheels --------------------------------------------------------------------

// Two wheels of ten digit objects; wheel w's digits are "Wheel w/d".
std::string wheels(const std::vector<int>& shown, const std::string& fields, const std::string& extra = "") {
    // Both wheels carry the same full answers and buttons, digit 2 on wheel 0 and digit 7 on wheel
    // 1, so `shown` needs two entries.
    std::string s;
    for (size_t w = 0; w < shown.size(); ++w) {
        std::string name = "Wheel " + std::to_string(w), digits, list;
        for (int d = 0; d < 10; ++d) {
            digits += R"({"name": ")" + std::to_string(d) + R"(", "pos": [0, -28.8, 0])" +
                      (d == shown[w] ? "" : R"(, "active": false)") + "},";
            list += std::string(d ? ", " : "") + "\"" + name + "/" + std::to_string(d) + "\"";
        }
        digits.pop_back();
        s += R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(500 * w) +
             R"(, 0, 0], "click": {"size": [200, 200]}, "components": [{"type": "MatchPasswordClick", "numbers": [)" +
             list + R"(], "answers": ["Wheel 0/2", "Wheel 1/7"], "buttons": ["Wheel 0", "Wheel 1"], )" + fields +
             R"(}], "children": [)" + digits + "]},";
    }
    // Each wheel ends with a comma, so the Latch can follow directly. It starts hidden; a test
    // that wants the lock to open has to show it.
    return s + R"({"name": "Latch", "active": false})" + (extra.empty() ? "" : ", " + extra);
}

int shownDigit(Room& room, int wheel) {
    // Later digits overwrite earlier ones, so with several shown the highest wins, as it does for
    // the wheel itself; -1 means that none is shown.
    int found = -1;
    for (int d = 0; d < 10; ++d)
        if (room.shown("Wheel " + std::to_string(wheel) + "/" + std::to_string(d))) found = d;
    return found;
}

// The digit changes at the click, and only its slide takes time: the new digit begins near y = 0
// and reaches -28.8 within 0.35 s. From 9 the wheel goes round to 0.
TEST(ClickWheel, AdvancesByOneAndSlidesTheNextDigitIn) {
    struct Row {
        int shown, after;
    };
    const Row rows[] = {{0, 1}, {4, 5}, {9, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        Room room(wheels({row.shown, 0}, R"("ifOnClear": "Latch")"));
        room.h.step();
        room.h.click("Wheel 0");
        EXPECT_EQ(shownDigit(room, 0), row.after);
        EXPECT_EQ(room.lastSound(), sfx(33));
        std::string next = "Wheel 0/" + std::to_string(row.after);
        EXPECT_GT(room.y(next), -3.0f) << "starts at the window's top";
        room.h.seconds(0.35);
        EXPECT_NEAR(room.y(next), -28.8f, 1e-3f);
    }
    // Two digits shown by mistake: the higher one counts.
    Room room(wheels({3, 0}, R"("ifOnClear": "Latch")"));
    // Digits 1 and 3 are now both shown. The wheel counts from 3 to 4 and leaves the stray 1 as it
    // was.
    room.show("Wheel 0/1", true);
    room.h.step();
    room.h.click("Wheel 0");
    EXPECT_EQ(shownDigit(room, 0), 4);
    EXPECT_TRUE(room.shown("Wheel 0/1"));
}

// Wheel 0 starts one short of its answer, so the single click completes 2 and 7. In another view
// the click does nothing: the digit stays at 1 and no sound plays.
TEST(ClickWheel, OpensOnlyWithEveryAnswerDigitAndTheConditionShown) {
    struct Row {
        const char* name;
        std::vector<int> start;
        bool latch;
        const char* view;  // the hub's view
        bool opens;
    };
    const Row rows[] = {
        {"right digits and the latch", {1, 7}, true, "Safe", true},
        {"latch hidden", {1, 7}, false, "Safe", false},
        {"one digit wrong", {1, 6}, true, "Safe", false},
        {"another view", {1, 7}, true, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Room room(wheels(row.start, R"("nowPosition": "Safe", "ifOnClear": "Latch", "clearDelayTime": 0.5)"));
        room.show("Latch", row.latch);
        room.h.step();
        room.gm->nowPosition = row.view;
        room.h.click("Wheel 0");
        EXPECT_EQ(shownDigit(room, 0), std::string(row.view) == "Safe" ? 2 : 1);
        // Looks at wheel 1, which was not clicked: the lock is decided at the click, before the
        // slide ends.
        EXPECT_EQ(!room.clickable("Wheel 1"), row.opens) << "an opened lock's wheels take no clicks";
        room.h.seconds(0.28);
        EXPECT_EQ(room.sounds(), std::string(row.view) == "Safe" ? 1u : 0u) << "the opening sound waits for the slide";
        room.h.seconds(0.04);
        EXPECT_EQ(room.lastSound() == sfx(4), row.opens);
    }
}

}  // namespace
