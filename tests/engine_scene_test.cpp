// The scene tree: active flags and their callbacks, transforms, pointer
// dispatch through the real input path, and the camera's viewport mapping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/scene.h"
#include "harness.h"

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Both logs are global and keep their entries from one test to the next, so a test that reads one
// empties it after its setup and before the act it checks.
std::vector<std::string> g_life;     // "Name.awake", "Name.enable" ...
std::vector<std::string> g_pointer;  // "Name.down", "Name.click" ...

// Records every callback under its object's name.
struct Probe : eng::Component {
    int updates = 0;
    void note(std::vector<std::string>& log, const char* what) { log.push_back(object().name() + "." + what); }
    void awake() override { note(g_life, "awake"); }
    void onEnable() override { note(g_life, "enable"); }
    void onDisable() override { note(g_life, "disable"); }
    void start() override { note(g_life, "start"); }
    void update() override {
        if (updates++ == 0) note(g_life, "update");
    }
    void onPointerDown(const eng::PointerEvent&) override { note(g_pointer, "down"); }
    void onPointerUp(const eng::PointerEvent&) override { note(g_pointer, "up"); }
    void onPointerClick(const eng::PointerEvent&) override { note(g_pointer, "click"); }
    void onDrag(const eng::PointerEvent&) override { note(g_pointer, "drag"); }
    void onPointerEnter(const eng::PointerEvent&) override { note(g_pointer, "enter"); }
    void onPointerExit(const eng::PointerEvent&) override { note(g_pointer, "exit"); }
};

using Log = std::vector<std::string>;

// Swapping leaves the log empty, so each check sees just the entries added since the one before.
Log take(Log& log) {
    Log out;
    out.swap(log);
    return out;
}

Object& probed(eng::Scene& s, const std::string& name, Object* parent = nullptr) {
    Object& o = s.create(name, parent);
    o.add<Probe>();
    return o;
}

TEST(SceneActive, HidingAParentHidesItsTreeOnceAndShowingRestoresOnlyActiveChildren) {
    eng::Scene s;
    Object& p = probed(s, "P");
    Object& c = probed(s, "C", &p);
    Object& g = probed(s, "G", &c);
    Object& away = s.create("Away");
    away.setActive(false);
    g_life.clear();

    struct Step {
        const char* what;
        std::function<void()> act;
        Log want;
    };
    // The steps share one scene and build on each other. Hiding C while P is hidden clears C's own
    // flag and logs nothing, as C was not shown anyway; that is why showing P then logs P alone,
    // and showing C brings G back with it. Moving G keeps its own flag, so the state of its new
    // parent decides.
    std::vector<Step> steps = {
        {"hide the parent", [&] { p.setActive(false); }, {"P.disable", "C.disable", "G.disable"}},
        {"hide a child that is already hidden by its parent", [&] { c.setActive(false); }, {}},
        {"hide the parent again", [&] { p.setActive(false); }, {}},
        {"show the parent: the hidden child stays hidden", [&] { p.setActive(true); }, {"P.enable"}},
        {"show the child", [&] { c.setActive(true); }, {"C.enable", "G.enable"}},
        {"move under a hidden object", [&] { g.setParent(&away); }, {"G.disable"}},
        {"move back", [&] { g.setParent(&c); }, {"G.enable"}},
    };
    for (auto& st : steps) {
        st.act();
        EXPECT_EQ(take(g_life), st.want) << st.what;
    }
    EXPECT_TRUE(g.activeInHierarchy());
    EXPECT_FALSE(away.activeInHierarchy());
}

TEST(SceneActive, AwakeOnceWhenFirstShownAndStartBeforeTheFirstUpdate) {
    test::SceneHarness h;
    eng::Scene& s = h.scene();
    Object& hidden = s.create("Hidden");
    // Hidden before the probe is added, so O has not yet been shown when the test begins and its
    // awake is still to come.
    hidden.setActive(false);
    Object& o = probed(s, "O", &hidden);
    g_life.clear();
    h.step(3);
    EXPECT_EQ(take(g_life), Log{}) << "nothing runs under a hidden parent";

    hidden.setActive(true);
    h.step(2);
    hidden.setActive(false);
    hidden.setActive(true);
    h.step(2);
    EXPECT_EQ(take(g_life), (Log{"O.awake", "O.enable", "O.start", "O.update", "O.disable", "O.enable"}));
    // Two frames before the hiding and two after make 4 updates. Hiding and showing again logs
    // disable and enable but neither awake nor start, which belong to the first showing.
    EXPECT_EQ(o.get<Probe>()->updates, 4);

    // A disabled component gets no updates; its object stays shown.
    o.get<Probe>()->setEnabled(false);
    h.step(3);
    EXPECT_EQ(o.get<Probe>()->updates, 4);
    EXPECT_EQ(take(g_life), Log{"O.disable"});
}

TEST(SceneTransform, ReparentingKeepsLocalCoordinatesAndWorldFollowsTheNewParent) {
    eng::Scene s;
    Object& a = s.create("A");
    a.setLocalPosition({100, 0, 0});
    Object& b = s.create("B");
    b.setLocalPosition({0, 500, 1});
    b.setLocalScale({2, 2, 1});
    Object& c = s.create("C", &a);
    c.setLocalPosition({10, 20, 0});
    EXPECT_EQ(c.position(), (Vec3{110, 20, 0}));

    c.setParent(&b);
    EXPECT_EQ(c.localPosition(), (Vec3{10, 20, 0}));
    // Local (10, 20, 0) is scaled by 2 to (20, 40, 0) and added to B's (0, 500, 1).
    EXPECT_EQ(c.position(), (Vec3{20, 540, 1}));

    b.setLocalPosition({0, 600, 1});
    EXPECT_EQ(c.position(), (Vec3{20, 640, 1}));
    EXPECT_EQ(s.find("B/C"), &c);
    EXPECT_EQ(s.find("A/C"), nullptr);

    // A parent turned a quarter turn carries its child round with it.
    b.setLocalEuler({0, 0, 90});
    // The scaled offset (20, 40) turns to (-40, 20), and adding B's (0, 600) gives (-40, 620).
    EXPECT_NEAR(c.position().x, -40, 1e-3);
    EXPECT_NEAR(c.position().y, 620, 1e-3);

    // Setting a world position through a scaled parent lands there.
    c.setPosition({0, 0, 0});
    EXPECT_NEAR(c.position().x, 0, 1e-3);
    EXPECT_NEAR(c.position().y, 0, 1e-3);
}

TEST(SceneTransform, RotationReadsBackBetween0And360) {
    struct Case {
        float set, read;
    };
    // Angles come back with whole turns added or taken off: -90 + 360 = 270, 450 - 360 = 90, and
    // -0.5 gives 359.5. A full turn reads as 0, not 360.
    const Case cases[] = {{-90, 270}, {450, 90}, {360, 0}, {-720, 0}, {30, 30}, {-0.5f, 359.5f}};
    eng::Scene s;
    Object& o = s.create("O");
    for (auto c : cases) {
        o.setLocalEuler({0, 0, c.set});
        EXPECT_NEAR(o.localEuler().z, c.read, 1e-4) << "set " << c.set;
        EXPECT_LT(o.localEuler().z, 360.0f);
    }
}

// Pointer dispatch, through queued raw events and the scene's frame.
Object& clickable(eng::Scene& s, const std::string& name, Vec3 pos, int order, Object* parent = nullptr) {
    Object& o = probed(s, name, parent);
    o.setLocalPosition(pos);
    o.addSprite().setOrder(order);
    // The area is centred on the object and reaches 200 units to each side, so objects at x 0 and
    // x 100 both cover x 50.
    o.addClickArea().size = {400, 400};
    return o;
}

class ScenePointer : public ::testing::Test {
protected:
    void SetUp() override {
        h.load(R"({"objects": []})");
        g_pointer.clear();
    }
    Object& area(const std::string& name, Vec3 pos, int order) { return clickable(h.scene(), name, pos, order); }
    test::SceneHarness h;
};

TEST(ScenePointerHit, TopmostClickAreaWinsBySortOrderThenDepth) {
    struct Case {
        const char* what;
        int orderA;
        // A smaller z is nearer: with equal orders, -1 wins over 5.
        float zA;
        int orderB;
        float zB;
        enum { Shown, AreaOff, Hidden, ParentHidden } b;
        const char* want;
    };
    // B is created after A in every row, so the row where A wins on depth shows that creation
    // order does not decide. In the last three rows B has order 9 and would win were it not
    // switched off or hidden.
    const Case cases[] = {
        {"higher order wins although farther", 1, 0, 2, 5, Case::Shown, "B.click"},
        {"lower order loses although nearer", 2, 5, 1, -5, Case::Shown, "A.click"},
        {"same order: nearer wins", 0, 5, 0, -1, Case::Shown, "B.click"},
        {"same order: nearer wins, whichever came first", 0, -1, 0, 5, Case::Shown, "A.click"},
        {"a disabled click area is skipped", 0, 0, 9, 0, Case::AreaOff, "A.click"},
        {"an inactive object is skipped", 0, 0, 9, 0, Case::Hidden, "A.click"},
        {"an object under an inactive parent is skipped", 0, 0, 9, 0, Case::ParentHidden, "A.click"},
    };
    for (auto& c : cases) {
        test::SceneHarness h;
        h.load(R"({"objects": []})");
        Object& group = h.scene().create("Group");
        clickable(h.scene(), "A", {0, 0, c.zA}, c.orderA);
        Object& b = clickable(h.scene(), "B", {100, 0, c.zB}, c.orderB, &group);
        if (c.b == Case::AreaOff) b.setClickEnabled(false);
        if (c.b == Case::Hidden) b.setActive(false);
        if (c.b == Case::ParentHidden) group.setActive(false);
        g_pointer.clear();
        h.click(Vec2{50, 0});
        Log clicks;
        for (auto& e : g_pointer)
            if (e.ends_with(".click")) clicks.push_back(e);
        EXPECT_EQ(clicks, Log{c.want}) << c.what;
    }
}

TEST_F(ScenePointer, ClickNeedsPressAndReleaseOverTheSameObject) {
    area("A", {-1000, 0, 0}, 0);
    area("B", {1000, 0, 0}, 0);
    struct Case {
        const char* what;
        Vec2 press, release;
        Log want;
    };
    // The areas span x -1200..-800 and 800..1200, so (0, 0) lies between them. A press binds the
    // pointer to A: A gets the drag and the up even when the release is over B or over nothing,
    // but the click comes only when the release is over A too. Without a press on A, a release
    // there logs neither up nor click.
    const Case cases[] = {
        {"press and release on A", {-1000, 0}, {-1000, 0}, {"A.enter", "A.down", "A.up", "A.click"}},
        {"release on B", {-1000, 0}, {1000, 0}, {"A.enter", "A.down", "A.exit", "B.enter", "A.drag", "A.up"}},
        {"release on nothing", {-1000, 0}, {0, 0}, {"A.enter", "A.down", "A.exit", "A.drag", "A.up"}},
        {"press on nothing, release on A", {0, 0}, {-1000, 0}, {"A.enter"}},
    };
    for (auto& c : cases) {
        // The pointer is still where the case before left it, and starting over an area would
        // swallow the "enter" that the rows expect.
        h.move({0, 900});  // off every area
        g_pointer.clear();
        h.press(c.press);
        h.move(c.release);
        h.release(c.release);
        EXPECT_EQ(take(g_pointer), c.want) << c.what;
    }
}

TEST_F(ScenePointer, DragGoesToThePressedObjectAndEnterLeaveFollowThePointer) {
    area("A", {-1000, 0, 0}, 0);
    area("B", {1000, 0, 0}, 9);
    h.move({0, 900});
    g_pointer.clear();

    h.move({-1000, 0});
    h.move({1000, 0});
    h.move({0, 900});
    EXPECT_EQ(take(g_pointer), (Log{"A.enter", "A.exit", "B.enter", "B.exit"}));

    h.press({-1000, 0});
    h.move({-999, 0});  // within the drag threshold
    // This move passes the threshold, so the drag starts here; the move of 1 unit before it leaves
    // no entry in the expected log.
    h.move({0, 0});
    h.move({1000, 0});  // over B, still A's drag
    h.release({1000, 0});
    EXPECT_EQ(take(g_pointer), (Log{"A.enter", "A.down", "A.exit", "A.drag", "B.enter", "A.drag", "A.up"}));
}

TEST(ScenePointerHit, ClickAreasFollowTheirObjectsScaleRotationAndOffset) {
    test::SceneHarness h;
    h.load(R"({"objects": []})");
    Object& o = h.scene().create("Lever");
    o.setLocalPosition({1000, 0, 0});
    o.setLocalScale({2, 2, 1});
    o.setLocalEuler({0, 0, 90});
    // The values are the enabled flag, the size and the offset, so in local units the area spans x
    // 0..100 and y -20..20. Scale doubles that to 0..200 and -40..40, and the quarter turn lays
    // local x along world y and local y across world x, before the object's x of 1000 is added.
    o.addClickArea() = {true, {100, 40}, {50, 0}};  // in world: x 960..1040, y 0..200
    struct Case {
        Vec2 world;
        bool hit;
    };
    // (1000, 190) and (1030, 10) are hit only if the scale counts, since the unscaled area would
    // end at y 100 and x 1020. (1000, -50) would be hit if the offset were dropped.
    const Case cases[] = {{{1000, 100}, true}, {{1000, 190}, true}, {{1030, 10}, true},
                          {{1000, -50}, false}, {{1050, 100}, false}, {{1000, 215}, false}};
    for (auto c : cases)
        EXPECT_EQ(h.scene().hitTest(h.screenOf(c.world)) == &o, c.hit) << c.world.x << "," << c.world.y;
}

TEST(SceneCamera, SixteenByNineViewportInsideAFourByThreeScreen) {
    test::SceneHarness h;
    h.load(R"({"objects": []})");
    eng::Scene& s = h.scene();
    s.setScreenSize({1024, 768});
    eng::Camera& cam = *s.mainCamera();
    cam.setViewport({0, 0.125f, 1, 0.75f});  // bars of 96 px above and below

    struct Case {
        Vec2 cameraAt, screen, world;
    };
    // The viewport is 1024 x 576 px and shows 3840 x 2160 units, so a pixel is 3.75 units, with
    // screen y running down and world y up. (256, 240) is 256 px left of and 144 px above the
    // centre (512, 384), which gives (-960, 540); the camera's position is then added.
    const Case cases[] = {
        {{0, 0}, {512, 384}, {0, 0}},
        {{0, 0}, {0, 96}, {-1920, 1080}},
        {{0, 0}, {1024, 672}, {1920, -1080}},
        {{0, 0}, {256, 240}, {-960, 540}},
        {{3840, 2160}, {512, 384}, {3840, 2160}},
        {{3840, 2160}, {0, 672}, {1920, 1080}},
    };
    for (auto& c : cases) {
        cam.setPosition(c.cameraAt);
        Vec3 w = cam.screenToWorld(c.screen, s.screenSize());
        EXPECT_NEAR(w.x, c.world.x, 0.01) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 0.01) << c.screen.x << "," << c.screen.y;
        Vec2 back = cam.worldToScreen(c.world, s.screenSize());
        EXPECT_NEAR(back.x, c.screen.x, 0.01);
        EXPECT_NEAR(back.y, c.screen.y, 0.01);
    }
    cam.setPosition({0, 0});

    // A click area larger than the screen is hit only inside the viewport.
    Object& wall = probed(s, "Wall");
    // The wall reaches 50000 units to each side of the origin while the view reaches 1920 by 1080,
    // so a miss can come only from the viewport.
    wall.addClickArea().size = {100000, 100000};
    EXPECT_EQ(s.hitTest({512, 384}), &wall);
    for (Vec2 bar : {Vec2{512, 40}, Vec2{512, 740}, Vec2{0, 0}, Vec2{1023, 767}})
        EXPECT_EQ(s.hitTest(bar), nullptr) << bar.x << "," << bar.y;

    g_pointer.clear();
    s.input().queue({eng::RawEvent::PointerDown, {512, 40}});
    s.input().queue({eng::RawEvent::PointerUp, {512, 40}});
    h.step();
    EXPECT_EQ(g_pointer, Log{}) << "a click in a bar reaches nothing";
}

}  // namespace
