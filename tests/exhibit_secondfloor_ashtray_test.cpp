// The ashtray: unlit it keeps its close-up shut; the cigarette butt drops in
// and the flame flares and dies, ending where it began; lit, any click opens
// the close-up three cells to the right, whatever is selected.
#include <algorithm>
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/secondfloor/ashtray.h"

namespace {

using staffroom::sfx;

const char* kAshtray = R"(
  {"name": "Ashtray", "click": {"size": [280, 160]}, "components": [{"type": "Ashtray",
     "nowPosition": "2nd Table 2", "itemString": "Cigarette butt", "emptyTextNumber": 3,
     "cigaretteButt": "Butt", "cigaretteButtStartPos": 140, "cigaretteButtTargetPos": 2,
     "cigaretteDelayTime": 0.2, "cigaretteMoveTime": 0.3,
     "fire": "Fire", "fireStartPos": [820, -7], "fireTargetPos": [820, 40],
     "fireStartScale": [0.1, 0.1], "fireTargetScale": [1, 1],
     "fireOnTime": 0.3, "fireDelayTime": 0.4, "fireOffTime": 0.5, "fireSfxNumber": 28,
     "changeNowPosition": "Ashtray"}]},
  {"name": "Butt", "active": false, "pos": [820, 2, 0]},
  {"name": "Fire", "active": false, "pos": [0, 0, 0]})";

struct Ashtray : staffroom::Room {
    Ashtray() : staffroom::Room(kAshtray) {
        messages(4);
        gm->nowPosition = "2nd Table 2";
        gm->ScreenArrowBottom();
    }
    float cameraX() { return h.scene().mainCamera()->object().localPosition().x; }
};

TEST(ExhibitSecondFloorAshtray, UnlitItKeepsItsCloseUpShut) {
    struct Row {
        const char* view;
        const char* held;
        const char* message;
    };
    const Row rows[] = {{"2nd Table 2", "", "message 3"},   // a look at the empty ashtray
                        {"2nd Table 2", "Spoon", ""},        // refused, the spoon kept
                        {"", "Cigarette butt", ""}};         // from the main view, nothing
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.view) + " / " + row.held);
        Ashtray a;
        a.gm->nowPosition = row.view;
        if (*row.held) a.hold(row.held);
        a.h.click("Ashtray");
        a.h.seconds(0.5);
        EXPECT_EQ(a.gm->nowPosition, row.view);
        EXPECT_FALSE(a.shown("Butt"));
        EXPECT_FLOAT_EQ(a.cameraX(), 0);
        if (*row.held) { EXPECT_TRUE(a.holding(row.held)); }
        if (*row.message) { EXPECT_EQ(a.message(), row.message); }
    }
}

TEST(ExhibitSecondFloorAshtray, TheButtLightsItAndThenAnyClickOpensTheCloseUp) {
    Ashtray a;
    a.hold("Cigarette butt");
    a.h.click("Ashtray");
    EXPECT_TRUE(a.gm->inventory.haveItem[0].empty());
    EXPECT_EQ(a.lastSound(), sfx(5));
    EXPECT_EQ(a.arrowsShown(), "");
    EXPECT_FALSE(a.clickable("Ashtray"));
    EXPECT_TRUE(a.shown("Butt"));
    EXPECT_FLOAT_EQ(a.y("Butt"), 140);
    EXPECT_FLOAT_EQ(a.x("Butt"), 820) << "only its height is set";

    bool flared = false;
    float tallest = 0;
    for (int f = 0; f < 200 && !a.backOnly(); ++f) {
        a.h.step();
        if (a.shown("Fire")) {
            if (!flared) { EXPECT_EQ(a.lastSound(), sfx(28)); }
            flared = true;
            tallest = std::max(tallest, a.obj("Fire")->localScale().y);
        }
        if (a.backOnly()) break;
        EXPECT_FALSE(a.clickable("Ashtray")) << "frame " << f;
    }
    ASSERT_TRUE(a.backOnly());
    EXPECT_TRUE(flared);
    EXPECT_FLOAT_EQ(tallest, 1);
    EXPECT_FALSE(a.shown("Fire"));
    // The flame is hidden exactly where and as small as it began; the butt lies in the bowl.
    EXPECT_FLOAT_EQ(a.x("Fire"), 820);
    EXPECT_FLOAT_EQ(a.y("Fire"), -7);
    EXPECT_FLOAT_EQ(a.obj("Fire")->localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(a.obj("Fire")->localScale().y, 0.1f);
    EXPECT_FLOAT_EQ(a.y("Butt"), 2);
    EXPECT_TRUE(a.clickable("Ashtray"));

    // Lit: a click with another item, or two quick clicks, open the close-up once.
    a.hold("Spoon");
    a.h.click("Ashtray");
    a.h.click("Ashtray");
    a.h.seconds(0.5);
    EXPECT_EQ(a.gm->nowPosition, "Ashtray");
    EXPECT_FLOAT_EQ(a.cameraX(), 3 * 3840);
    EXPECT_TRUE(a.backOnly());
    EXPECT_TRUE(a.holding("Spoon"));
    EXPECT_FALSE(a.shown("Fade"));
}

}  // namespace
