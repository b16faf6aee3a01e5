// The whiteboard's magnets and the roll-down screen: magnets dropped anywhere
// never overlap, count as placed only within the tolerance, and the screen
// shows the keys and cards only when pulled down with all seven placed.
#include <cmath>
#include <random>
#include <string>

#include "exhibit_fourthfloor_fixture_b.h"
#include "game/exhibits/fourthfloor/whiteboard.h"

namespace {

// Seven magnets in the starting row (88 + 40 i, -200) of an unscaled board
// 0..500 x -400..0; answers on a row at y -100; the screen's two forms
// with the keys and cards under the pulled-down one.
std::string board() {
    std::string magnets, paths, answers;
    for (int i = 0; i < 7; ++i) {
        std::string n = std::to_string(i), x = std::to_string(88 + 40 * i);
        magnets += std::string(i ? "," : "") + R"({"name": "M)" + n + R"(", "pos": [)" + x + R"(, -200, 0],
            "sprite": {"size": [20, 20]}, "click": {"size": [20, 20]},
            "components": [{"type": "WhiteboardMagnet", "manager": "Board", "magetNumber": )" + n + R"(,
              "minX": 0, "maxX": 500, "minY": -400, "maxY": 0}]})";
        paths += std::string(i ? "," : "") + "\"Board/M" + n + "\"";
        answers += std::string(i ? "," : "") + "[" + std::to_string(60 + 60 * i) + ", -100, 0]";
    }
    return R"({"name": "Board", "components": [{"type": "WhiteboardMagnetManager", "magnets": [)" + paths +
           R"(], "magetAnswerPos": [)" + answers + R"(], "clearPosGap": 12}], "children": [)" + magnets + R"(]},
      {"name": "Screen", "components": [{"type": "RollDownScreenManager", "screens": ["Screen/Up", "Screen/Down"],
         "screenMoveDownTime": 0.2, "screenMoveBoundTime": 0.05, "screenMoveBoundY": 5, "screenMoveUpTime": 0.2,
         "magnetManager": "Board", "keys": ["Screen/Down/Key 0", "Screen/Down/Key 1"],
         "elixirHints": ["Screen/Down/Card 0", "Screen/Down/Card 1"], "solvedMarks": ["Solved"]}],
       "children": [
         {"name": "Up", "pos": [600, 300, 0], "click": {"size": [40, 40]},
          "components": [{"type": "RollDownScreenUp", "manager": "Screen", "nowPosition": "Whiteboard"}]},
         {"name": "Down", "active": false, "pos": [600, 0, 0], "click": {"size": [40, 40]},
          "components": [{"type": "RollDownScreenDown", "manager": "Screen", "nowPosition": "Whiteboard"}],
          "children": [{"name": "Key 0", "active": false}, {"name": "Key 1", "active": false},
                       {"name": "Card 0", "active": false}, {"name": "Card 1", "active": false}]}]},
      {"name": "Solved", "active": false, "components": [{"type": "MagnetIfCleared", "magnetManager": "Board"}]})";
}

struct Whiteboard : lab::Room {
    Whiteboard() : lab::Room(board()) {
        gm->nowPosition = "Whiteboard";
        m = obj("Board")->get<game::WhiteboardMagnetManager>();
    }
    eng::Vec2 at(int i) { return {x("Board/M" + std::to_string(i)), y("Board/M" + std::to_string(i))}; }
    float closest() {
        float d = 1e9f;
        for (int i = 0; i < 7; ++i)
            for (int j = i + 1; j < 7; ++j) d = std::min(d, std::hypot(at(i).x - at(j).x, at(i).y - at(j).y));
        return d;
    }
    void place(int i, eng::Vec2 p) { drag("Board/M" + std::to_string(i), p); }
    void placeAll(float dx = 0) {
        for (int i = 0; i < 7; ++i) place(i, {60.0f + 60 * i + dx, -100});
    }
    void pull() {
        h.click("Screen/Up");
        h.seconds(0.5);
    }
    game::WhiteboardMagnetManager* m = nullptr;
};

TEST(ExhibitFourthFloorWhiteboard, MagnetsNeverOverlapHoweverTheyAreDropped) {
    Whiteboard w;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-100, 600), y(-500, 100);
    std::uniform_int_distribution<int> which(0, 6);
    for (int k = 0; k < 150; ++k) {
        int i = which(rng);
        // Half of the drops aim straight at another magnet.
        eng::Vec2 to = k % 2 ? eng::Vec2{x(rng), y(rng)} : w.at((i + 1 + k % 6) % 7);
        w.place(i, to);
        SCOPED_TRACE("drop " + std::to_string(k));
        ASSERT_GE(w.closest(), game::WhiteboardMagnetManager::kMinGap - 0.01f);
        ASSERT_TRUE(w.at(i).x >= 0 && w.at(i).x <= 500 && w.at(i).y >= -400 && w.at(i).y <= 0);
    }
}

TEST(ExhibitFourthFloorWhiteboard, PushesAndRingSearchFollowTheirOrder) {
    Whiteboard w;
    // Exactly on another: pushed 30 away along the line from (0, 4.5) to the drop point.
    w.place(3, {300, -300});
    eng::Vec2 p = w.m->ResolveDropPosition(0, {300, -300}, 30, 0, 500, -400, 0);
    float len = std::hypot(300.0f, -304.5f);
    EXPECT_NEAR(p.x, 300 + 30 * 300 / len, 0.01);
    EXPECT_NEAR(p.y, -300 + 30 * -304.5f / len, 0.01);
    // In the crowded starting row the pushes do not settle: the ring search
    // finds right and left taken by the neighbours, and takes up.
    Whiteboard c;
    p = c.m->ResolveDropPosition(0, c.at(3), 30, 0, 500, -400, 0);
    EXPECT_NEAR(p.x, c.at(3).x, 0.01);
    EXPECT_NEAR(p.y, c.at(3).y + 30, 0.01);
}

TEST(ExhibitFourthFloorWhiteboard, PlacedOnlyWithinTheToleranceAndTheScreenShowsOnlyThen) {
    Whiteboard w;
    // Pulled down before: a blank screen.
    w.pull();
    EXPECT_TRUE(w.shown("Screen/Down"));
    EXPECT_FALSE(w.shown("Screen/Up"));
    EXPECT_FALSE(w.shown("Screen/Down/Key 0"));

    w.h.click("Screen/Down");
    w.h.seconds(0.5);
    EXPECT_TRUE(w.shown("Screen/Up"));
    // Every magnet 13 units off its place: not placed.
    w.placeAll(13);
    EXPECT_FALSE(w.m->ClearCheck());
    w.pull();
    EXPECT_FALSE(w.shown("Screen/Down/Card 0"));
    w.h.click("Screen/Down");
    w.h.seconds(0.5);
    // 11 units off: placed; the next pull shows both keys and both cards.
    Whiteboard v;  // (a nudge of 2 units is a click, not a drag)
    v.placeAll(11);
    EXPECT_TRUE(v.m->ClearCheck());
    v.pull();
    for (const char* o : {"Screen/Down/Key 0", "Screen/Down/Key 1", "Screen/Down/Card 0", "Screen/Down/Card 1", "Solved"})
        EXPECT_TRUE(v.shown(o)) << o;
    // The screen came back to its rest and takes clicks again.
    EXPECT_TRUE(v.clickable("Screen/Up"));
    EXPECT_FLOAT_EQ(v.y("Screen/Up"), 300);
}

TEST(ExhibitFourthFloorWhiteboard, TheScreenAnswersOnlyInItsView) {
    Whiteboard w;
    w.gm->nowPosition = "Elsewhere";
    w.pull();
    EXPECT_TRUE(w.shown("Screen/Up"));
    EXPECT_FALSE(w.shown("Screen/Down"));
}

TEST(ExhibitFourthFloorWhiteboard, TheSolvedBoardPutsTheMagnetsBackAfterALoad) {
    // A load shows the solved mark with the magnets in their starting row.
    Whiteboard w;
    w.show("Solved", true);
    w.h.step(2);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(w.at(i).x, 60.0f + 60 * i);
    EXPECT_TRUE(w.m->ClearCheck());
    // Shown in play, with the magnets already elsewhere, it moves nothing.
    Whiteboard v;
    v.place(0, {300, -300});
    v.show("Solved", true);
    v.h.step(2);
    EXPECT_NEAR(v.at(0).x, 300, 0.01);
}

}  // namespace
