// The moon's craters: the token waxes a phase in the crater of its phase and
// falls back to the new moon in any other, a release between craters glides
// it back, the full moon stays put; the monocle dipped into a crater comes
// back unchanged, or as the ring from the true crater.
#include <string>

#include "exhibit_thirdfloor_fixture_a.h"

namespace {

// Thirteen craters in a row 250 apart (crater i at x = 250 i - 1600), each
// with its mask; the token above them; the dipped monocle group.
std::string craterScene() {
    std::string craters, masks, craterList, maskList;
    for (int i = 0; i < 13; ++i) {
        std::string n = std::to_string(i), x = std::to_string(250 * i - 1600);
        craters += R"(,{"name": "Crater )" + n + R"(", "parent": "Moon", "pos": [)" + x +
                   R"(, 0, 1], "click": {"size": [200, 60]}, "components": [{"type": "CraterPuzzleCrater",
                     "nowPosition": "Moon", "itemString": "Monocle", "objects": "Moon/Dipped", "glasses": "Moon/Dipped/Glasses",
                     "ring": "Moon/Dipped/Ring", "mask": "Moon/Mask )" + n + R"(", "delayTime1": 0.2, "moveDownTime": 0.4,
                     "moveUpTime": 0.4, "upDelayTime": 0.2, "mortar": )" + (i == 12 ? "true" : "false") +
                   R"(, "trueCrater": )" + (i == 9 ? "true" : "false") + "}]}";
        masks += R"(,{"name": "Mask )" + n + R"(", "parent": "Moon", "active": false})";
        craterList += std::string(i ? ", " : "") + R"("Moon/Crater )" + n + '"';
        maskList += std::string(i ? ", " : "") + R"("Moon/Mask )" + n + '"';
    }
    std::string phases, phaseList;
    for (int k = 0; k < 8; ++k) {
        std::string n = std::to_string(k);
        phases += std::string(k ? ", " : "") + R"({"name": "Phase )" + n + R"(", "sprite": {"size": [80, 80], "order": 2})" +
                  (k ? R"(, "active": false)" : "") + (k == 7 ? R"(, "click": {"size": [80, 80]})" : "") + "}";
        phaseList += std::string(k ? ", " : "") + R"("Moon/Token/Phase )" + n + '"';
    }
    return R"(,{"name": "Moon", "children": [
        {"name": "Token", "pos": [-1600, 600, 0], "click": {"size": [100, 100]}, "children": [)" + phases + R"(],
         "components": [{"type": "CraterPuzzleObjects", "objects": [)" + phaseList + R"(], "craters": [)" + craterList +
           R"(], "dropRange": 100, "masks": [)" + maskList + R"(], "returnMoveTime": 0.3, "delayTime1": 0.2,
           "moveDownTime": 0.4, "moveUpTime": 0.4, "upDelayTime": 0.2, "steamManager": "Desktop"}]},
        {"name": "Dipped", "active": false, "pos": [0, 900, 0], "children": [
          {"name": "Glasses", "click": {"size": [60, 60]}}, {"name": "Ring", "active": false, "click": {"size": [60, 60]}}]}]},
      {"name": "Desktop"})" + craters + masks;
}

struct Moon : thirdfloor_a::Room {
    Moon() : Room(craterScene(), {"Monocle"}, "Moon") {}
    std::string token(int k) { return "Moon/Token/Phase " + std::to_string(k); }
    eng::Vec2 crater(int i) { return world("Moon/Crater " + std::to_string(i)); }
    int phase() {
        for (int k = 0; k < 8; ++k)
            if (shown(token(k))) return k;
        return -1;
    }
    void setPhase(int k) {
        for (int j = 0; j < 8; ++j) obj(token(j))->setActive(j == k);
    }
    void dropInto(int i) { drag("Moon/Token", crater(i)); }
};

TEST(ExhibitThirdFloorCraters, ThePhaseAdvancesOnlyInItsOwnCrater) {
    struct Row {
        int phase, crater, after;
    };
    const Row rows[] = {{0, 0, 1}, {2, 2, 3}, {3, 5, 0}, {0, 12, 0}, {6, 6, 7}, {5, 4, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("phase " + std::to_string(row.phase) + " into crater " + std::to_string(row.crater));
        Moon m;
        m.setPhase(row.phase);
        m.dropInto(row.crater);
        EXPECT_EQ(m.playing(5), 1);
        EXPECT_EQ(m.arrows(), "none");
        // It dips from above the crater: 125 over a deep one, 50 over the shallow one.
        float lift = row.crater == 12 ? 50 : 125;
        eng::Vec3 c = m.at("Moon/Crater " + std::to_string(row.crater));
        EXPECT_NEAR(m.at("Moon/Token").x, c.x, 1e-3);
        EXPECT_NEAR(m.at("Moon/Token").y, c.y + lift, 1e-3);
        EXPECT_FALSE(m.clickable("Moon/Token"));
        m.h.seconds(0.3);
        EXPECT_TRUE(m.shown("Moon/Mask " + std::to_string(row.crater)));
        EXPECT_EQ(m.phase(), row.phase) << "it changes at the bottom of the dip";
        m.h.seconds(1.0);
        EXPECT_EQ(m.phase(), row.after);
        EXPECT_NEAR(m.at("Moon/Token").y, c.y + lift, 1e-2) << "it rests where it came up";
        EXPECT_FALSE(m.shown("Moon/Mask " + std::to_string(row.crater)));
        EXPECT_TRUE(m.clickable("Moon/Token"));
        EXPECT_EQ(m.arrows(), "bottom");
        int shownPhases = 0;
        for (int k = 0; k < 8; ++k) shownPhases += m.shown(m.token(k));
        EXPECT_EQ(shownPhases, 1);
    }
}

TEST(ExhibitThirdFloorCraters, AMissGlidesBackAndOverlappingZonesGoToTheLowerCrater) {
    Moon m;
    eng::Vec3 start = m.at("Moon/Token");
    m.drag("Moon/Token", {-1475, 0});  // 125 from craters 0 and 1: outside both zones
    m.h.seconds(0.4);
    EXPECT_NEAR(m.at("Moon/Token").x, start.x, 1e-2);
    EXPECT_NEAR(m.at("Moon/Token").y, start.y, 1e-2);
    EXPECT_EQ(m.phase(), 0);
    EXPECT_EQ(m.playing(5), 0);
    // Crater 1 moved onto crater 0's zone: both take the token, crater 0 wins.
    m.obj("Moon/Crater 1")->setLocalPosition({-1550, 0, 1});
    m.drag("Moon/Token", {-1560, 0});
    m.h.seconds(1.3);
    EXPECT_EQ(m.phase(), 1);
    EXPECT_NEAR(m.at("Moon/Token").x, -1600, 1e-3);
}

TEST(ExhibitThirdFloorCraters, TheFullMoonStaysAndOnceTakenNothingIsLeftToCarry) {
    Moon m;
    m.setPhase(6);
    m.dropInto(6);
    m.h.seconds(1.3);
    ASSERT_EQ(m.phase(), 7);
    EXPECT_TRUE(m.clickable(m.token(7)));
    eng::Vec3 at = m.at("Moon/Token");
    m.drag("Moon/Token", m.crater(0));
    m.h.seconds(1.3);
    EXPECT_EQ(m.phase(), 7);
    EXPECT_NEAR(m.at("Moon/Token").x, at.x, 1e-3);
    // The full moon taken (its pick-up hides it), the empty carrier makes no second one.
    m.obj(m.token(7))->setActive(false);
    m.dropInto(0);
    m.h.seconds(1.3);
    EXPECT_EQ(m.phase(), -1);
}

TEST(ExhibitThirdFloorCraters, TheMonocleComesBackUnchangedExceptFromTheTrueCrater) {
    for (int crater : {4, 9, 12}) {
        SCOPED_TRACE("crater " + std::to_string(crater));
        Moon m;
        m.holdNew("Monocle");
        m.click("Moon/Crater " + std::to_string(crater));
        EXPECT_EQ(m.slotOf("Monocle"), -1) << "used up";
        EXPECT_EQ(m.playing(5), 1);
        EXPECT_TRUE(m.shown("Moon/Dipped"));
        EXPECT_FALSE(m.clickable("Moon/Dipped/Glasses")) << "not taken back in the middle of the dip";
        m.h.seconds(1.3);
        bool ring = crater == 9;
        EXPECT_EQ(m.shown("Moon/Dipped/Ring"), ring);
        EXPECT_EQ(m.shown("Moon/Dipped/Glasses"), !ring);
        EXPECT_TRUE(m.clickable(ring ? "Moon/Dipped/Ring" : "Moon/Dipped/Glasses"));
        eng::Vec3 c = m.at("Moon/Crater " + std::to_string(crater));
        EXPECT_NEAR(m.at("Moon/Dipped").y, c.y + (crater == 12 ? 50 : 125), 1e-2);
        EXPECT_EQ(m.arrows(), "bottom");
    }
    // Anything else, or outside the moon, does nothing.
    Moon m;
    m.pick("Monocle");
    m.click("Moon/Crater 9");
    m.hold("Monocle");
    m.gm->nowPosition = "Night Sky";
    m.click("Moon/Crater 9");
    EXPECT_EQ(m.slotOf("Monocle"), 0);
    EXPECT_FALSE(m.shown("Moon/Dipped"));
}

}  // namespace
