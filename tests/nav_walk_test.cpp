// Walking the ground floor with the side arrows, through the pointer and
// the keys: the wrap round the four views, the press nudge and its glide
// back, and the rule that nothing starts while a fade runs.
#include <string>
#include <vector>

#include "nav_scene.h"

namespace {

using namespace navtest;
namespace key = eng::key;

class Walk : public NavScene {
protected:
    void standAt(float x) { camera()->setLocalPosition({x, 0, cam().z}); }
    // One use of a side arrow: a click on it, or a key.
    void use(const char* arrow, int keyCode) {
        if (keyCode) key(keyCode);
        else click(arrow);
    }
};

TEST_F(Walk, SceneStartsInTheFirstViewWithTheSideArrows) {
    EXPECT_EQ(view(), "");
    EXPECT_EQ(cam().x, 0.0f);
    EXPECT_EQ(alpha(kLeft), 1.0f);
    EXPECT_EQ(alpha(kRight), 1.0f);
    EXPECT_EQ(alpha(kBack), 0.0f);
    EXPECT_FALSE(obj(kBack)->clickEnabled());
}

TEST_F(Walk, SideArrowsStepRoundTheFourViewsAndWrap) {
    struct Case {
        const char* name;
        const char* arrow;
        int keyCode;  // 0: the pointer
        float from, to;
    };
    const std::vector<Case> cases = {
        {"left click from slot 0 wraps to slot 3", kLeft, 0, 0, 11520},
        {"Left key from slot 0 wraps to slot 3", kLeft, key::Left, 0, 11520},
        {"right click from slot 3 wraps to slot 0", kRight, 0, 11520, 0},
        {"D key from slot 3 wraps to slot 0", kRight, key::D, 11520, 0},
        {"A key from slot 2 to slot 1", kLeft, key::A, 7680, 3840},
        {"right click from slot 1 to slot 2", kRight, 0, 3840, 7680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.from);
        use(c.arrow, c.keyCode);
        hp->seconds(0.2);  // the fade is over: the new view stands off-centre on the side we came from
        float side = c.arrow == kLeft ? 1.0f : -1.0f;
        EXPECT_GT((cam().x - c.to) * side, 100.0f);
        EXPECT_LE((cam().x - c.to) * side, 200.0f);
        hp->seconds(1.2);  // and slides to the centre
        EXPECT_EQ(cam().x, c.to);
        EXPECT_EQ(cam().y, 0.0f);
        EXPECT_EQ(view(), "");
        EXPECT_FALSE(active(kFade));
    }
}

TEST_F(Walk, PressReleasedOutsideGlidesBackWithoutAStep) {
    for (const char* arrow : {kLeft, kRight}) {
        SCOPED_TRACE(arrow);
        standAt(3840);
        eng::Vec2 at = obj(arrow)->position().xy();
        hp->press(at);
        hp->seconds(0.4);
        float nudge = arrow == kLeft ? -1.0f : 1.0f;
        EXPECT_GT((cam().x - 3840) * nudge, 50.0f);  // nudged towards the arrow
        EXPECT_LE((cam().x - 3840) * nudge, 100.0f);
        hp->move({cam().x, 0});
        hp->release({cam().x, 0});
        EXPECT_FALSE(active(kFade));
        hp->seconds(1.1);
        EXPECT_EQ(cam().x, 3840.0f);
        EXPECT_EQ(view(), "");
        EXPECT_FALSE(active(kFade));
    }
}

TEST_F(Walk, NothingStartsWhileAFadeRuns) {
    // A close-up's fade is running: keys and clicks of every arrow are refused.
    standAt(3840);
    click("Ground Floor/Slot 1/Picture/Corridor Door");
    ASSERT_TRUE(active(kFade));
    key(key::Right);
    click(kRight);
    key(key::Escape);
    hp->seconds(0.5);
    EXPECT_EQ(view(), "1st Corridor");
    EXPECT_EQ(cam().x, 3840.0f);
    // A step's own fade: a second Right during it does not step again.
    go(kBack);
    ASSERT_EQ(view(), "");
    key(key::Right);
    key(key::Right);
    click(kRight);
    hp->seconds(1.4);
    EXPECT_EQ(cam().x, 7680.0f);
}

TEST_F(Walk, HiddenArrowsIgnoreTheirKeys) {
    standAt(3840);
    go("Ground Floor/Slot 1/Picture/Corridor Door");  // Bottom arrow only
    ASSERT_EQ(view(), "1st Corridor");
    float x = cam().x;
    pressKeyAndSettle(key::Left);
    pressKeyAndSettle(key::D);
    pressKeyAndSettle(key::Up);
    EXPECT_EQ(cam().x, x);
    EXPECT_EQ(view(), "1st Corridor");
}

TEST_F(Walk, AlbumPanelHoldsBackTheKeysOfTheBottomAndSideArrowsOnly) {
    Object& panel = hp->scene().create("Album Panel");
    auto setPanel = [&](auto* component) { component->screenshotAlbumPanel = &panel; };
    setPanel(obj(kLeft)->get<game::ScreenArrow_Left>());
    setPanel(obj(kRight)->get<game::ScreenArrow_Right>());
    setPanel(obj(kBack)->get<game::ScreenArrow_Bottom>());
    pressKeyAndSettle(key::Right);
    pressKeyAndSettle(key::A);
    EXPECT_EQ(cam().x, 0.0f);
    // The pointer still works, and the top arrow's keys do too.
    click(kRight);
    hp->seconds(1.4);
    EXPECT_EQ(cam().x, 3840.0f);
    gm->ScreenArrowTop();
    key(key::Escape);
    EXPECT_TRUE(active(kFade));
    hp->seconds(0.4);
    gm->ScreenArrowBottom();
    gm->nowPosition = "1st Corridor";
    pressKeyAndSettle(key::Escape);
    EXPECT_EQ(view(), "1st Corridor");
}

}  // namespace
