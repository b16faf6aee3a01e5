// Views and camera moves: the hub's steps, close-ups at several levels and
// Back out of them, the automatic centring of a zoom, arrow codes, the
// scrolling gallery with both kinds of scroll arrow, and the click ripple.
#include <string>
#include <vector>

#include "game/navigation/camera_move.h"
#include "game/navigation/camera_zoom.h"
#include "nav_scene.h"

namespace {

using namespace navtest;
namespace key = eng::key;

class Views : public NavScene {
protected:
    void standAt(float x, float y = 0) { camera()->setLocalPosition({x, y, cam().z}); }
    eng::Vec3 local(const std::string& path) { return obj(path)->localPosition(); }
    eng::Vec3 scale(const std::string& path) { return obj(path)->localScale(); }
};

TEST_F(Views, CameraStepsSnapANudgedCameraFirst) {
    standAt(7650);
    gm->CameraMove(1, 0);
    EXPECT_EQ(cam().x, 11520.0f);
    standAt(200, 0);
    gm->CameraMove(-4, -5);
    EXPECT_EQ(cam().x, -15160.0f);
    EXPECT_EQ(cam().y, -10800.0f);
    standAt(0);
    gm->CameraMove(2, 0, 0.2f);  // behind a fade
    hp->seconds(0.1);
    EXPECT_EQ(cam().x, 0.0f);
    EXPECT_TRUE(active(kFade));
    hp->seconds(0.2);
    EXPECT_EQ(cam().x, 7680.0f);
}

TEST_F(Views, ThreeLevelsInAndBackOutOneFadeEach) {
    const char* pic = "Ground Floor/Slot 1/Picture";
    standAt(3840);
    go(std::string(pic) + "/Corridor Door");
    EXPECT_EQ(view(), "1st Corridor");
    EXPECT_EQ(scale(pic), (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(alpha(kBack), 1.0f);
    EXPECT_FALSE(obj(std::string(pic) + "/Corridor Door")->clickEnabled());
    go(std::string(pic) + "/Corridor Door/Hall Door");
    EXPECT_EQ(view(), "1st Exhibition Hall 1");
    EXPECT_EQ(cam().x, 0.0f);
    EXPECT_EQ(cam().y, -4320.0f);
    go("Hall/Picture/Statue");
    EXPECT_EQ(view(), "Bacchus");
    EXPECT_FALSE(active("Hall/Picture/Plaque"));
    // Back three times, by key, click and key.
    pressKeyAndSettle(key::S);
    EXPECT_EQ(view(), "1st Exhibition Hall 1");
    EXPECT_EQ(scale("Hall/Picture"), (eng::Vec3{1, 1, 1}));
    EXPECT_TRUE(active("Hall/Picture/Plaque"));
    EXPECT_TRUE(obj("Hall/Picture/Statue")->clickEnabled());
    go(kBack);
    EXPECT_EQ(view(), "1st Corridor");
    EXPECT_EQ(cam().x, 3840.0f);
    EXPECT_EQ(cam().y, 0.0f);
    EXPECT_EQ(scale(pic), (eng::Vec3{2, 2, 1}));  // the corridor is still framed
    pressKeyAndSettle(key::Down);
    EXPECT_EQ(view(), "");
    EXPECT_EQ(local(pic), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(scale(pic), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(alpha(kLeft), 1.0f);
    EXPECT_EQ(alpha(kBack), 0.0f);
}

TEST_F(Views, CameraMoveActsOnlyInItsOwnView) {
    standAt(3840);
    click("Ground Floor/Slot 1/Picture/Corridor Door/Painting Door");  // belongs to "1st Corridor"
    hp->seconds(0.4);
    EXPECT_EQ(view(), "");
    EXPECT_EQ(cam().x, 3840.0f);
    // Without a fade it moves at once and leaves the arrows as they are.
    go("Ground Floor/Slot 1/Picture/Corridor Door");
    auto* move = obj("Ground Floor/Slot 1/Picture/Corridor Door/Painting Door")->get<game::CameraMove>();
    move->fade = false;
    move->Arrow_Bottom1_Middle2_Top3_None4 = 4;
    click("Ground Floor/Slot 1/Picture/Corridor Door/Painting Door");
    EXPECT_EQ(view(), "Dress Painting");
    EXPECT_EQ(cam().x, 19200.0f);
    EXPECT_FALSE(active(kFade));
    EXPECT_EQ(alpha(kBack), 1.0f);
}

TEST_F(Views, AutomaticCentringIsComputedAgainOnEachUse) {
    const char* table = "Ground Floor/Slot 3/Picture/Table";
    auto* zoom = obj(table)->get<game::CameraZoom>();
    standAt(11520);
    go(table);
    EXPECT_EQ(view(), "1st Table 1");
    // Table at (-400, -500) in its picture, zoom 2, centre (-240, -50).
    EXPECT_EQ(zoom->moveX, 560.0f);
    EXPECT_EQ(zoom->moveY, 950.0f);
    EXPECT_EQ(local("Ground Floor/Slot 3/Picture"), (eng::Vec3{560, 950, 0}));
    pressKeyAndSettle(key::Escape);
    EXPECT_EQ(view(), "");
    zoom->moveX = zoom->moveY = 0;
    zoom->autoSortAddX = 100;
    go(table);
    EXPECT_EQ(zoom->moveX, 660.0f);
    EXPECT_EQ(zoom->moveY, 950.0f);
}

TEST_F(Views, ArrowCodesOutsideTheirRangeLeaveTheArrows) {
    const char* table = "Ground Floor/Slot 3/Picture/Table";
    for (int code : {0, 5, 9}) {
        SCOPED_TRACE(code);
        reload();
        standAt(11520);
        obj(table)->get<game::CameraZoom>()->arrowNuber_Bottom1_Middle2_Top3_None4 = code;
        go(table);
        EXPECT_EQ(view(), "1st Table 1");
        EXPECT_EQ(alpha(kLeft), 1.0f);
        EXPECT_EQ(alpha(kBack), 0.0f);
        EXPECT_EQ(alpha("Main Camera/Arrows/Scroll Left"), 0.0f);
    }
}

TEST_F(Views, GalleryScrollsWithKeyAndPointerAndLeadsOut) {
    standAt(11520);
    go("Ground Floor/Slot 3/Gallery Door");
    EXPECT_EQ(view(), "Gallery Entrance");
    EXPECT_EQ(cam().x, 34560.0f);
    EXPECT_EQ(alpha(kLeft), 0.0f);
    // Entered from another row, the gallery still lies on row 0.
    standAt(34560, 2160);
    obj("Gallery/Picture/Walk In")->setLocalPosition({-4080, 2000, 0});
    go("Gallery/Picture/Walk In");
    EXPECT_EQ(view(), "Gallery");
    EXPECT_EQ(cam().x, 34560.0f);
    EXPECT_EQ(cam().y, 0.0f);
    const char* sl = "Main Camera/Arrows/Scroll Left";
    const char* sr = "Main Camera/Arrows/Scroll Right";
    EXPECT_EQ(alpha(sl), 1.0f);
    EXPECT_EQ(alpha(sr), 1.0f);
    // Hold Right on the key and on the pointer together: one scroll, at one speed.
    auto& in = hp->scene().input();
    in.queue({eng::RawEvent::KeyDown, {}, key::Right});
    hp->step();
    hp->press(obj(sr)->position().xy());
    hp->seconds(0.98);
    EXPECT_NEAR(cam().x, 34560 + 1920 * 1.0, 40.0);
    hp->release(obj(sr)->position().xy());  // the key still holds it
    hp->seconds(0.5);
    EXPECT_NEAR(cam().x, 34560 + 1920 * 1.52, 60.0);
    in.queue({eng::RawEvent::KeyUp, {}, key::Right});
    hp->step();
    float stopped = cam().x;
    hp->seconds(0.3);
    EXPECT_EQ(cam().x, stopped);
    EXPECT_EQ(local("Scroll Shadow").x, stopped);
    // A close-up inside the gallery and back to scrolling.
    standAt(38400);
    go("Gallery/Picture/Piece");
    EXPECT_EQ(view(), "Gallery Piece");
    EXPECT_EQ(cam().x, 39240.0f);
    EXPECT_EQ(local("Scroll Shadow").x, 39240.0f);
    EXPECT_EQ(alpha(sl), 0.0f);
    go("Gallery/Picture/Piece/Step Back");
    EXPECT_EQ(view(), "Gallery");
    EXPECT_EQ(alpha(sr), 1.0f);
    // Scroll to the left end: the left arrow goes away, the right one stays.
    in.queue({eng::RawEvent::KeyDown, {}, key::Left});
    hp->seconds(3.0);
    EXPECT_EQ(cam().x, 34560.0f);
    EXPECT_EQ(alpha(sl), 0.0f);
    EXPECT_EQ(alpha(sr), 1.0f);
    in.queue({eng::RawEvent::KeyUp, {}, key::Left});
    hp->step();
    go("Scroll Shadow/Leave Gallery");
    EXPECT_EQ(view(), "");
    EXPECT_EQ(cam().x, 11520.0f);
    EXPECT_EQ(alpha(kLeft), 1.0f);
}

TEST_F(Views, StepScrollArrowsTakeOneStepAtATime) {
    hp.reset();
    hp = std::make_unique<test::SceneHarness>();
    loadScene(*hp, "\"" + fixture("nav_floor.json") + "\"", R"(,
      {"name": "Step Fade", "active": false},
      {"name": "Step Left", "parent": "Main Camera", "pos": [-1600, 400, 10], "sprite": {}, "click": {"size": [200, 200]},
       "components": [{"type": "ScreenArrowScroll_Left_ver2", "minX": 34560, "moveX": -1920, "moveTime": 0.5,
                       "scrollShadow": "Scroll Shadow", "scrollFade": "Step Fade", "anotherArrow": "Main Camera/Step Right"}]},
      {"name": "Step Right", "parent": "Main Camera", "pos": [1300, 400, 10], "sprite": {}, "click": {"size": [200, 200]},
       "components": [{"type": "ScreenArrowScroll_Right_ver2", "maxX": 38400, "moveX": 1920, "moveTime": 0.5,
                       "scrollShadow": "Scroll Shadow", "scrollFade": "Step Fade", "anotherArrow": "Main Camera/Step Left"}]})");
    gm = GameManager::instance;
    hp->step(2);
    gm->ScreenArrowNone();  // a stepped view shows only its own pair
    obj("Scroll Shadow")->setLocalPosition({34560, 0, 0});
    standAt(34560);
    click("Main Camera/Step Right");
    key(key::Right);  // refused: the first step is still on
    hp->seconds(0.6);
    EXPECT_EQ(cam().x, 36480.0f);
    EXPECT_EQ(local("Scroll Shadow").x, 36480.0f);
    key(key::Right);  // the last step to the right end
    hp->seconds(0.6);
    EXPECT_EQ(cam().x, 38400.0f);
    EXPECT_FALSE(active("Main Camera/Step Right"));  // nothing further that way
    click("Main Camera/Step Left");
    hp->seconds(0.6);
    EXPECT_EQ(cam().x, 36480.0f);
    EXPECT_TRUE(active("Main Camera/Step Right"));
    EXPECT_EQ(alpha("Main Camera/Step Right"), 1.0f);
}

TEST_F(Views, ClickRippleGrowsFadesAndGoes) {
    // Ripples are made beside their (inactive) template, so they are interface as it is.
    auto ripples = [&] {
        int n = 0;
        for (auto& c : hp->find("Click Ripple")->children()) n += c->name() == "Ring" && c->activeSelf();
        return n;
    };
    hp->press({-600, 300});
    ASSERT_EQ(ripples(), 1);
    Object* ring = nullptr;
    for (auto& c : hp->find("Click Ripple")->children())
        if (c->name() == "Ring" && c->activeSelf()) ring = c.get();
    EXPECT_EQ(ring->localPosition().x, -600.0f);
    EXPECT_EQ(ring->localPosition().y, 300.0f);
    EXPECT_NEAR(ring->localScale().x, 10.9f, 0.01f);  // one frame in: 15 * 0.06 + 10
    hp->seconds(0.3);
    EXPECT_GT(ring->localScale().x, 24.0f);
    EXPECT_LT(ring->sprite()->color().a, 0.1f);
    hp->release({-600, 300});
    hp->seconds(0.4);
    EXPECT_EQ(ripples(), 1);  // kept half a second after it has faded
    hp->seconds(0.2);
    EXPECT_EQ(ripples(), 0);
}

}  // namespace
