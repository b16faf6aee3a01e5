// The shadow hall: the lamp's cord shocks until the Electrical tape mends it
// and the exhibit stays shut until then; the light stays in its range and
// the wall follows the pointer at every window size; the easy-mode button's
// hint and give-up.
#include <cmath>
#include <string>

#include "exhibit_secondfloor_fixture_b.h"

namespace {

struct Hall : secondfloor::Room {
    Hall() : secondfloor::Room(secondfloor::kHall) {}
    int shocksShown() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += shown("Hall/Shock " + std::to_string(i));
        return n;
    }
    void openCloseUp() {
        gm->nowPosition = "2nd Exhibition Hall 1";
        h.click("Hall/Table");
        h.seconds(0.8);
    }
    void mend() {
        gm->nowPosition = "Lamp Eletric Wire";
        hold("Electrical tape");
        h.click("Hall/Wire");
    }
};

TEST(ExhibitSecondFloorShadow, WireShocksEveryOtherItemAndTheExhibitStaysShutUntilMended) {
    for (const char* held : {"", "Knife"}) {
        SCOPED_TRACE(held);
        Hall hall;
        if (*held) hall.hold(held);
        hall.gm->nowPosition = "Lamp Eletric Wire";
        hall.h.click("Hall/Wire");
        EXPECT_EQ(hall.shocksShown(), 1);
        EXPECT_FALSE(hall.clickable("Hall/Wire")) << "no second shock while one plays";
        EXPECT_EQ(hall.message(), hall.msg(330));
        hall.h.seconds(0.25);
        EXPECT_EQ(hall.shocksShown(), 1) << "one frame at a time";
        hall.h.seconds(0.3);
        EXPECT_EQ(hall.shocksShown(), 0);
        EXPECT_TRUE(hall.clickable("Hall/Wire"));
        EXPECT_TRUE(hall.shown("Hall/Wire Bare"));
        EXPECT_FALSE(hall.shown("Hall/Wire Mended"));
        if (*held) {
            EXPECT_TRUE(hall.holding(held)) << "a refused item is kept";
        }

        // The exhibit does not open: message 9, and the view stays.
        hall.openCloseUp();
        EXPECT_EQ(hall.message(), hall.msg(9));
        EXPECT_EQ(hall.gm->nowPosition, "2nd Exhibition Hall 1");
        EXPECT_TRUE(hall.shown("Hall/Lamp"));
        EXPECT_FALSE(hall.shown("Hall/Light"));
        EXPECT_FLOAT_EQ(hall.obj("Hall")->localScale().x, 1);
    }
}

TEST(ExhibitSecondFloorShadow, TheTapeMendsTheCordOnceAndThenTheCloseUpOpensOnTheLight) {
    Hall hall;
    hall.gm->nowPosition = "2nd Exhibition Hall 1";
    hall.hold("Electrical tape");
    hall.h.click("Hall/Wire");
    EXPECT_TRUE(hall.shown("Hall/Wire Bare")) << "only in the cord's close-up";

    hall.gm->nowPosition = "Lamp Eletric Wire";
    hall.gm->inventory.inventorySelectString.clear();  // a bare hand first: the shock and its warning
    hall.h.click("Hall/Wire");
    hall.h.seconds(0.5);
    EXPECT_EQ(hall.message(), hall.msg(330));
    hall.mend();
    EXPECT_EQ(hall.message(), "") << "the shock's warning goes with the bare copper";
    EXPECT_FALSE(hall.holding("Electrical tape"));
    EXPECT_EQ(hall.lastSound(), staffroom::sfx(5));
    EXPECT_TRUE(hall.shown("Hall/Wire Mended"));
    EXPECT_FALSE(hall.shown("Hall/Wire Bare"));
    hall.h.click("Hall/Wire");
    EXPECT_EQ(hall.shocksShown(), 0) << "the taped cord no longer shocks";

    hall.openCloseUp();
    EXPECT_EQ(hall.gm->nowPosition, "Shadow Exhibit1");
    EXPECT_FALSE(hall.shown("Hall/Lamp"));
    EXPECT_TRUE(hall.shown("Hall/Light"));
    EXPECT_TRUE(hall.shown("Hall/Shadows"));
    EXPECT_TRUE(hall.shown("Hall/Light/Give Up"));
    EXPECT_FALSE(hall.clickable("Hall/Table"));
    EXPECT_TRUE(hall.backOnly());
    // Framed where dragging would put the light's start: 480 - 3 * -160, -671 - 3 * 220.
    EXPECT_FLOAT_EQ(hall.x("Hall"), 960);
    EXPECT_FLOAT_EQ(hall.y("Hall"), -1331);
    EXPECT_FLOAT_EQ(hall.obj("Hall")->localScale().x, 3);
    EXPECT_NEAR(hall.obj("Hall/Light/Glow")->localScale().x, 1, 1e-3) << "the light has grown";
}

// Windows of several sizes, the last 4:3 with bars above and below the picture.
struct Window { float w, h; eng::Rect viewport; };
const Window kWindows[] = {{1280, 720, {0, 0, 1, 1}}, {1920, 1080, {0, 0, 1, 1}}, {1024, 768, {0, 0.125f, 1, 0.75f}}};

TEST(ExhibitSecondFloorShadow, TheWallFollowsThePointerAndTheLightStaysInItsRange) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(std::to_string(int(win.w)) + "x" + std::to_string(int(win.h)));
        Hall hall;
        hall.mend();
        hall.openCloseUp();
        eng::Scene& sc = hall.h.scene();
        sc.setScreenSize({win.w, win.h});
        eng::Camera* cam = sc.mainCamera();
        cam->viewport = win.viewport;
        eng::Rect pv = cam->pixelViewport(sc.screenSize());
        auto at = [&](float fx, float fy) { return eng::Vec2{pv.x + fx * pv.w, pv.y + fy * pv.h}; };
        auto world = [&](eng::Vec2 s) { return cam->screenToWorld(s, sc.screenSize()).xy(); };
        eng::Object* wall = hall.obj("Hall");
        eng::Object* button = hall.obj("Hall/Light/Give Up/Easy Mode");
        eng::Vec2 buttonAt = button->position().xy();

        // The wall's point under the pointer stays under it as it moves.
        eng::Vec2 a = at(0.4f, 0.5f), b = at(0.55f, 0.4f);
        eng::Vec2 grabbed = wall->worldToLocal(world(a));
        hall.pointer(eng::RawEvent::PointerMove, a);
        hall.pointer(eng::RawEvent::PointerDown, a);
        for (int i = 1; i <= 5; ++i) hall.pointer(eng::RawEvent::PointerMove, a + (b - a) * (i / 5.0f));
        eng::Vec2 under = wall->worldTransform().apply(grabbed);
        eng::Vec2 pointer = world(b);
        EXPECT_NEAR(under.x, pointer.x, 0.5f);
        EXPECT_NEAR(under.y, pointer.y, 0.5f);

        // However far it goes, the light stops at its range and the wall at the matching edge.
        for (eng::Vec2 far : {at(-3, 3), at(4, -2)}) {
            hall.pointer(eng::RawEvent::PointerMove, far);
            float lx = hall.x("Hall/Light"), ly = hall.y("Hall/Light");
            EXPECT_GE(lx, -827); EXPECT_LE(lx, 827);
            EXPECT_GE(ly, -277); EXPECT_LE(ly, 277);
            EXPECT_NEAR(std::fabs(lx), 827, 1e-3);
            EXPECT_NEAR(std::fabs(ly), 277, 1e-3);
            EXPECT_NEAR(hall.x("Hall"), 480 - 3 * lx, 1e-2);
            EXPECT_NEAR(hall.y("Hall"), -671 - 3 * ly, 1e-2);
            // The light, and the easy-mode button riding on it, stay put on the screen.
            EXPECT_NEAR(button->position().x, buttonAt.x, 0.05f);
            EXPECT_NEAR(button->position().y, buttonAt.y, 0.05f);
        }
        hall.pointer(eng::RawEvent::PointerUp, at(4, -2));

        // Outside the close-up a drag moves nothing.
        hall.gm->nowPosition = "2nd Exhibition Hall 1";
        float wx = hall.x("Hall"), lx = hall.x("Hall/Light");
        hall.pointer(eng::RawEvent::PointerDown, a);
        hall.pointer(eng::RawEvent::PointerMove, b);
        hall.pointer(eng::RawEvent::PointerUp, b);
        EXPECT_FLOAT_EQ(hall.x("Hall"), wx);
        EXPECT_FLOAT_EQ(hall.x("Hall/Light"), lx);
    }
}

TEST(ExhibitSecondFloorShadow, EasyModeShowsTheCardThenGivesUp) {
    Hall hall;
    hall.mend();
    hall.openCloseUp();
    hall.show("Hall/Light/Give Up/Easy Mode", true);  // the washbasin mirror's doing
    hall.h.click("Hall/Light/Give Up/Easy Mode");
    EXPECT_TRUE(hall.shown("Hall/Light/Give Up/Hint Card"));
    EXPECT_EQ(hall.message(), "the hint");
    EXPECT_FALSE(hall.shown("Hall/Shadows/Lit Wall"));
    EXPECT_FALSE(hall.clickable("Hall/Light/Give Up/Easy Mode")) << "a double press does not give up at once";
    hall.h.seconds(0.3);
    EXPECT_TRUE(hall.clickable("Hall/Light/Give Up/Easy Mode"));

    for (int press = 0; press < 2; ++press) {  // and again: the same give-up
        hall.h.click("Hall/Light/Give Up/Easy Mode");
        EXPECT_EQ(hall.lastSound(), staffroom::sfx(17));
        EXPECT_EQ(hall.message(), "given up");
        EXPECT_TRUE(hall.shown("Hall/Shadows/Lit Wall"));
        EXPECT_FALSE(hall.shown("Hall/Light/Glow"));
        EXPECT_TRUE(hall.shown("Hall/Light/Give Up/Hint Card"));
    }
}

}  // namespace
