// The wax figures: each arm steps down, out, up, out and down; with the cord
// in and the photograph's eight poses the monocle drops and swings.
#include <cmath>
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/thirdfloor/wax_figure.h"

namespace {

// The arms carry this as their nowPosition, and the manager returns to it after the monocle has
// dropped, so it has to match the view name in the game code.
constexpr const char* kView = "3rd Exhibition Hall 2";
// The order gives the poses their numbers, down 0, out 1, up 2, which the manager's arm numbers,
// pose() and the continued game all use.
const char* kPoses[3] = {"down", "out", "up"};

std::string arm(int n, char side) {
    std::string name = "Fig" + std::to_string(n) + side;
    std::string kids;
    // Only the first picture starts shown, so each arm begins down.
    for (int i = 0; i < 3; ++i)
        kids += std::string(i ? "," : "") + R"({"name": ")" + kPoses[i] + R"(")" + (i ? R"(, "active": false)" : "") + "}";
    // Figures stand 600 apart and a right arm 250 beside its left: Fig2R is at -1200 + 1200 + 250
    // = 250. With click areas 200 wide the two arms of a figure stay 50 apart.
    return R"(,{"name": ")" + name + R"(", "pos": [)" + std::to_string(-1200 + 600 * n + (side == 'R' ? 250 : 0)) +
           R"(, 0, 0], "click": {"size": [200, 400]}, "children": [)" + kids + R"(],
        "components": [{"type": "WaxFigure", "waxFigureManager": "Figures", "nowPosition": ")" + kView +
           R"(", "waxFigureNumber": )" + std::to_string(n) + (side == 'L' ? R"(, "leftArm": true)" : R"(, "rightArm": true)") +
           R"(, "arms": [")" + name + "/down\", \"" + name + "/out\", \"" + name + R"(/up"], "monocleImage": "Monocle"}]})";
}

std::string hall() {
    std::string out = R"(,{"name": "Wire", "active": false}, {"name": "Monocle"}, {"name": "Falling", "active": false},
      {"name": "Figures", "components": [{"type": "WaxFigureManager", "monocles": ["Monocle", "Falling"], "electricWire": "Wire"}]})";
    for (int n = 0; n < 4; ++n) out += arm(n, 'L') + arm(n, 'R');
    return out;
}

struct Hall {
    Hall() : room(hall(), {}) {
        room.gm->nowPosition = kView;
        // Entry 402 is the line shown when the cord is missing, and it exists only once the list
        // holds 403 entries, so the resize has to come first.
        room.gm->textArr[0].text.resize(403);
        room.gm->textArr[0].text[402] = "No power.";
        manager = room.obj("Figures")->get<game::WaxFigureManager>();
    }
    std::string armPath(int n, char side) { return "Fig" + std::to_string(n) + side; }
    void tap(int n, char side, int times = 1) {
        for (int i = 0; i < times; ++i) room.click(armPath(n, side));
    }
    // The one picture shown, or "none"/"several".
    std::string picture(int n, char side) {
        std::string on;
        for (const char* p : kPoses)
            if (room.shown(armPath(n, side) + "/" + p)) on += on.empty() ? p : "+";
        return on.empty() ? "none" : on;
    }
    // Clicks that bring every arm to the photograph's pose from down (out = 1, up = 2).
    void pose() {
        // A row is a figure, left arm first: {2, 0} means left up, right down. The counts hold
        // only from the down pose, since a third click on an arm that is up brings it back out.
        const int clicks[4][2] = {{2, 0}, {1, 1}, {0, 2}, {2, 1}};
        for (int n = 0; n < 4; ++n) {
            tap(n, 'L', clicks[n][0]);
            tap(n, 'R', clicks[n][1]);
        }
    }
    fftest::Room room;
    game::WaxFigureManager* manager = nullptr;
};

TEST(ExhibitThirdFloorWax, AnArmStepsDownOutUpOutDown) {
    Hall h;
    // The fifth click shows that the cycle starts again from down.
    const char* expected[] = {"out", "up", "out", "down", "out"};
    for (const char* e : expected) {
        h.tap(2, 'R');
        EXPECT_EQ(h.picture(2, 'R'), e);
    }
    EXPECT_EQ(h.manager->waxFigureRightArmNumbers[2], 1);
    EXPECT_EQ(h.manager->waxFigureLeftArmNumbers[2], 0) << "the other arm stays";
    EXPECT_EQ(h.picture(2, 'L'), "down");
    // Other views and a fallen monocle leave the arms alone.
    h.room.gm->nowPosition = "3rd Corridor";
    h.tap(2, 'R');
    h.room.gm->nowPosition = kView;
    h.room.obj("Monocle")->setActive(false);
    h.tap(2, 'R');
    EXPECT_EQ(h.picture(2, 'R'), "out");
}

TEST(ExhibitThirdFloorWax, ThePosesDropTheMonocleOnlyWithTheCordIn) {
    Hall h;
    h.pose();
    EXPECT_EQ(h.room.message(), "No power.") << "the right poses say what is missing";
    h.room.h.seconds(3);
    EXPECT_TRUE(h.room.shown("Monocle")) << "without the cord no pose solves it";
    // Showing the cord does not solve anything by itself, although the poses are already right;
    // the check comes with a click on an arm.
    h.room.obj("Wire")->setActive(true);
    // Out on the way down counts as out: figure 1's arms go up and come back out.
    h.tap(1, 'R', 1);
    // Two clicks take the left arm from out to up and back to out. It is right again, but the
    // right arm was sent up just before, so the eight poses do not match until that one has come
    // back out as well.
    h.tap(1, 'L', 2);
    EXPECT_EQ(h.room.gm->nowPosition, kView) << "the right arm is still up";
    h.tap(1, 'R', 1);
    // While the monocle is falling the view is not the arms' own, so clicks on them do nothing
    // until kView is restored.
    EXPECT_EQ(h.room.gm->nowPosition, game::WaxFigureManager::kClearView);
    EXPECT_EQ(h.room.arrows(), "none");
    // The change of pictures has to fall between 2.4 and 2.52 seconds after the solving click.
    h.room.h.seconds(2.4);
    EXPECT_TRUE(h.room.shown("Monocle"));
    h.room.h.seconds(0.12);
    EXPECT_FALSE(h.room.shown("Monocle"));
    EXPECT_TRUE(h.room.shown("Falling"));
    EXPECT_EQ(h.room.gm->nowPosition, kView);
    EXPECT_EQ(h.room.arrows(), "bottom");
}

TEST(ExhibitThirdFloorWax, AContinuedGameRemembersThePosesItShows) {
    Hall h;
    h.room.obj("Wire")->setActive(true);
    // The save slot brings back the pictures, not the remembered poses: all but one arm already posed.
    const int shownPicture[4][2] = {{2, 0}, {1, 1}, {0, 2}, {2, 0}};
    // These are the poses of pose() except for figure 3's right arm, left down instead of out.
    for (int n = 0; n < 4; ++n)
        for (int s = 0; s < 2; ++s) {
            std::string p = h.armPath(n, s ? 'R' : 'L');
            for (int i = 0; i < 3; ++i) h.room.obj(p + "/" + kPoses[i])->setActive(i == shownPicture[n][s]);
        }
    // One click completes the set. The manager was never told about the other seven arms, so it
    // can only solve this by reading their poses from the pictures shown.
    h.tap(3, 'R');
    EXPECT_EQ(h.picture(3, 'R'), "out") << "one picture at a time";
    EXPECT_EQ(h.room.gm->nowPosition, game::WaxFigureManager::kClearView);
}

TEST(ExhibitThirdFloorWax, TheMonocleFallsAQuarterTurnAndSwingsDownToItsLeastSwing) {
    std::string mono = R"(,{"name": "Swing", "active": false, "sprite": {"size": [100, 100]}, "components": [{"type": "WaxFigureMonocleRotate"}]})";
    fftest::Room room(mono, {});
    eng::Object* o = room.obj("Swing");
    // The tilt is set before the object is switched on, to show that the fall starts from angle 0
    // whatever was left there.
    o->setLocalEuler({0, 0, 30});
    o->setActive(true);
    room.h.step();
    EXPECT_NEAR(o->localEuler().z, 0, 1) << "it starts from its place";
    // Half the time gives 0.5 * 0.5 = 0.25 of the quarter turn, which is 22.5 degrees; the whole
    // fall therefore takes about 0.9 seconds.
    room.h.seconds(0.45);
    EXPECT_NEAR(o->localEuler().z, 90 * 0.25, 3) << "eased in: a quarter of the fall at half its time";
    auto* r = o->get<game::WaxFigureMonocleRotate>();
    // Half swings at the peaks tau = pi/2 + k*pi: each smaller by 3/4, never below 4 degrees.
    const float pi = 3.14159265f;
    float last = 1e9f;
    int halfSwings = 0;
    for (int k = 0; k < 14; ++k) {
        // The swing goes around 90 degrees, where the fall ends, so the distance from 90 is its
        // size on either side.
        float a = std::fabs(r->swingAngle(pi / 2 + k * pi) - 90);
        EXPECT_LE(a, last + 1e-3f);
        EXPECT_GE(a, 4 - 1e-3f);
        // Only peaks above the least swing are counted; the ones held at 4 degrees would otherwise
        // make the count depend on the loop's length.
        if (a > 4 + 1e-3f) ++halfSwings;
        last = a;
    }
    // With each peak 3/4 of the one before, 9 to 11 peaks above 4 degrees means a first swing of
    // roughly 40 to 95 degrees.
    EXPECT_GE(halfSwings, 9);
    EXPECT_LE(halfSwings, 11);
    // Far past the loop the swing is still 4 degrees: it goes on at that size and does not die
    // out.
    EXPECT_NEAR(std::fabs(r->swingAngle(pi / 2 + 20 * pi) - 90), 4, 1e-3);
}

}  // namespace
