// Bacchus played through real clicks: the three counts a wrong try shows,
// the face ageing one step per try, the seventh wrong try's scare and new
// combination, and the clear.
#include <array>
#include <string>

#include "engine/random.h"
#include "game/exhibits/bacchus/bacchus_puzzle.h"
#include "interaction_fixture.h"

namespace {

using test::Room;

// Gives a JSON array of paths: prefix Face/Right/N and 5 become Face/Right/N0 to Face/Right/N4,
// matching the names items() makes. The count must match too, or a path points at no object.
std::string list(const std::string& prefix, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += std::string(i ? ", " : "") + "\"" + prefix + std::to_string(i) + "\"";
    return s + "]";
}

// Objects N0..N(n-1), hidden but for the one numbered `shown`.
std::string items(int n, int shown = -1) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? ", " : "") + R"({"name": "N)" + std::to_string(i) + R"(", "sprite": {}, "active": )" +
             (i == shown ? "true" : "false") + "}";
    return s;
}

// The added parent makes the paths: children named Steps inside Face are reached as Face/Steps/N0
// and so on. Left at -1, shown matches no index and the whole group starts hidden.
std::string children(const std::string& name, int n, int shown = -1) {
    return R"({"name": ")" + name + R"(", "children": [)" + items(n, shown) + "]}";
}

const char* kView = "Bacchus";

// The whole exhibit: face, four flowers, glass, fruit, bottle; every input
// shows variant 3 as the scene does at the start.
std::string bacchus() {
    // Fields shared by the flowers, glass, bottle and fruit, pasted in front of their own ones.
    // The text ends without a comma, so what follows must begin with one.
    std::string common = R"("puzzleManager": "Manager", "nowPosition": "Bacchus", "clearFace": "Face/Clear")";
    std::string flowers;
    // Flowers stand 200 apart with click areas 150 wide, so a click hits one of them. F3 starts at
    // the larger scale 0.5 because the start input is 3.
    for (int i = 0; i < 4; ++i)
        flowers += std::string(i ? "," : "") + R"({"name": "F)" + std::to_string(i) + R"(", "pos": [)" +
                   std::to_string(-1500 + 200 * i) + R"(, -600, 0], "scale": )" + (i == 3 ? "[0.5, 0.5]" : "[0.3, 0.3]") + R"(, "click": {"size": [150, 150]},
                   "components": [{"type": "BacchusFlower", )" + common +
                   R"(, "flowerManager": "Flowers", "flowerNumber": )" + std::to_string(i) + "}]}";
    // The tests' waits lean on the short times here: the first blood image follows 0.5 seconds
    // after the failing click, the others 0.2 apart, and the filter takes 0.5 to come down.
    // Fruit's images are its direct children, so their paths lack the extra level that L gives the
    // liquids. The filter's y of -200 is where it ends, not where its fall begins.
    return R"({"name": "Manager", "components": [{"type": "BacchusPuzzleManager"}]},
      {"name": "Face", "pos": [0, 500, 0], "click": {"size": [200, 200]},
       "components": [{"type": "BacchusFace", "puzzleManager": "Manager", "nowPosition": "Bacchus",
         "faces": )" + list("Face/Steps/N", 7) + R"(, "failFace": "Face/Fail", "clearFace": "Face/Clear",
         "bubble": "Face/Bubble", "bubbleSigns": ["Face/Sign"],
         "RightNumberImages": )" + list("Face/Right/N", 5) + R"(, "SimilarNumberImages": )" + list("Face/Similar/N", 5) +
           R"(, "WrongNumbersImages": )" + list("Face/Wrong/N", 5) + R"(,
         "selectObjects": ["Glass", "Fruit"], "coffeeFilter": "Filter", "coffeeFilterMoveTime": 0.5,
         "failSfxNumber": 43, "failDelayTime1": 0.5, "screenBloodDelayTime": 0.2, "failDelayTime2": 0.5,
         "bloodFadeOutTime": 0.5, "screenBloods": )" + list("Blood/N", 3) + R"(}],
       "children": [)" + children("Steps", 7, 0) + ", " + children("Right", 5) + ", " + children("Similar", 5) + ", " +
           children("Wrong", 5) + R"(,
         {"name": "Fail", "sprite": {}, "active": false}, {"name": "Clear", "sprite": {}, "active": false},
         {"name": "Bubble", "sprite": {}, "active": false}, {"name": "Sign", "sprite": {}, "active": false}]},
      )" + children("Blood", 3) + R"(,
      {"name": "Filter", "pos": [600, -200, 0], "sprite": {}, "click": {"size": [100, 100]}, "active": false},
      {"name": "Flowers", "components": [{"type": "BacchusFlowerManager", "flowers": )" + list("Flowers/F", 4) +
           R"(, "flowerColliders": )" + list("Flowers/F", 4) + R"(, "flowerChangeTime": 0.2}],
       "children": [)" + flowers + R"(]},
      {"name": "Glass", "pos": [600, 0, 0], "click": {"size": [150, 150]},
       "components": [{"type": "BacchusWineGlass", )" + common + R"(, "liquids": )" + list("Glass/L/N", 4) +
           R"(, "liquidTime": 0.2}], "children": [)" + children("L", 4, 3) + R"(]},
      {"name": "Bottle", "pos": [1000, 0, 0], "click": {"size": [150, 150]},
       "components": [{"type": "BacchusBottle", )" + common + R"(, "liquids": )" + list("Bottle/L/N", 4) +
           R"(, "liquidTime": 0.2}], "children": [)" + children("L", 4, 3) + R"(]},
      {"name": "Fruit", "pos": [-600, 0, 0], "click": {"size": [150, 150]},
       "components": [{"type": "BacchusFruit", )" + common + R"(, "fruits": )" + list("Fruit/N", 4) +
           R"(, "changeSchale": 0.1, "changeTime": 0.1}], "children": [)" + items(4, 3) + "]}";
}

// Set-up draws a random combination, so a test that needs a known one calls answers() afterwards,
// in the order flower, glass, fruit, bottle. The inputs begin at 3, 3, 3, 3.
struct Bacchus {
    Bacchus() : room(bacchus()) {
        room.h.step();
        room.gm->nowPosition = kView;
        manager = room.obj("Manager")->get<game::BacchusPuzzleManager>();
        if (!manager) ADD_FAILURE() << "no manager";
    }
    void answers(std::array<int, 4> a) {
        manager->flowerAnswer = a[0];
        manager->wineGlassAnswer = a[1];
        manager->fruitAnswer = a[2];
        manager->bottleAnswer = a[3];
    }
    // Sets the four things through clicks: the flower by choice, the others by cycling.
    void set(std::array<int, 4> in) {
        // The waits of 0.3 outlast the 0.2 that the flower and liquid changes take in the scene,
        // so one change is over before the next click.
        room.h.click("Flowers/F" + std::to_string(in[0]));
        room.h.seconds(0.3);
        cycle("Glass", manager->wineGlassInput, in[1]);
        cycle("Fruit", manager->fruitInput, in[2]);
        cycle("Bottle", manager->bottleInput, in[3]);
    }
    // input refers to the manager's own field, so the loop sees it change after a click; a copy
    // would stay at its first value. From 3 to 1 the glass takes two clicks, 3 to 0 to 1. Four
    // clicks go once round the four variants, so the guard ends the loop if the value is not
    // reached, and the check below reports it.
    void cycle(const std::string& thing, const int& input, int to) {
        for (int guard = 0; input != to && guard < 4; ++guard) {
            room.h.click(thing);
            room.h.seconds(0.3);
        }
        EXPECT_EQ(input, to) << thing;
    }
    // Submits and waits the bubble out.
    void submit() {
        room.h.click("Face");
        room.h.seconds(3.2);
    }
    int face() {
        int shown = -1;
        // The first image found gives its index and a second turns the result into 99, which is no
        // valid step, so two faces left on at once fail the comparison.
        for (int i = 0; i < 7; ++i)
            if (room.shown("Face/Steps/N" + std::to_string(i))) shown = shown == -1 ? i : 99;
        return shown;
    }
    // The digit shown in a row of count images, -1 for none, 99 for several.
    int digit(const std::string& row) {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (room.shown("Face/" + row + "/N" + std::to_string(i))) shown = shown == -1 ? i : 99;
        return shown;
    }
    Room room;
    game::BacchusPuzzleManager* manager = nullptr;
};

TEST(ExhibitBacchusCounts, RightSimilarAndWrongOverTheFourThings) {
    struct Row {
        const char* what;
        std::array<int, 4> answers, inputs;
        int right, similar, wrong;
    };
    // Worked example: flower 2 is its own answer, so right; glass 1 belongs to fruit and bottle,
    // so similar; fruit 3 is nobody's, so wrong; bottle 0 is the glass's, so similar. In the last
    // row flower 3 is held by glass and fruit yet adds one, not two. The three counts add up to
    // four in each row.
    const Row rows[] = {
        {"the worked example", {2, 0, 1, 1}, {2, 1, 3, 0}, 1, 2, 1},
        {"all right", {0, 1, 2, 3}, {0, 1, 2, 3}, 4, 0, 0},
        {"all belong to another thing", {0, 1, 2, 3}, {1, 2, 3, 0}, 0, 4, 0},
        {"none anywhere", {0, 0, 0, 0}, {3, 2, 1, 3}, 0, 0, 4},
        {"own answer wins over another thing's", {1, 1, 0, 0}, {1, 0, 0, 1}, 2, 2, 0},
        {"a variant two others hold counts once", {2, 3, 3, 1}, {3, 0, 0, 0}, 0, 1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        game::BacchusCounts c = game::bacchusCounts(r.answers, r.inputs);
        EXPECT_EQ(c.right, r.right);
        EXPECT_EQ(c.similar, r.similar);
        EXPECT_EQ(c.wrong, r.wrong);
    }
}

TEST(ExhibitBacchusCounts, AWrongTryAgesTheFaceAndTheBubbleShowsTheCounts) {
    Bacchus b;
    b.answers({2, 0, 1, 1});
    b.set({2, 1, 3, 0});
    EXPECT_EQ(b.manager->inputs(), (std::array<int, 4>{2, 1, 3, 0}));
    // Not submit(), which would wait until the bubble is gone: 1.1 seconds falls while it is up,
    // and the 2.1 below brings the total to the same 3.2.
    b.room.h.click("Face");
    b.room.h.seconds(1.1);
    EXPECT_EQ(b.face(), 1);
    EXPECT_TRUE(b.room.shown("Face/Bubble"));
    EXPECT_TRUE(b.room.shown("Face/Sign"));
    EXPECT_EQ(b.digit("Right"), 1);
    EXPECT_EQ(b.digit("Similar"), 2);
    EXPECT_EQ(b.digit("Wrong"), 1);
    EXPECT_FALSE(b.room.clickable("Face")) << "the bubble holds the face";
    b.room.h.seconds(2.1);
    EXPECT_FALSE(b.room.shown("Face/Bubble"));
    EXPECT_EQ(b.digit("Right"), -1);
    EXPECT_TRUE(b.room.clickable("Face"));
    // Changing a thing is free: only a submission ages the face.
    b.set({0, 2, 0, 1});
    EXPECT_EQ(b.face(), 1);
}

TEST(ExhibitBacchusInputs, ChosenFlowerIsSilentAndAQuickSecondClickCyclesOnFromTheShownLiquid) {
    Bacchus b;
    size_t sounds = b.room.sounds();
    b.room.h.click("Flowers/F3");  // already chosen at the start
    b.room.h.seconds(0.3);
    EXPECT_EQ(b.room.sounds(), sounds);
    EXPECT_FLOAT_EQ(b.room.obj("Flowers/F3")->localScale().x, 0.5f);
    b.room.h.click("Flowers/F1");
    b.room.h.seconds(0.3);
    EXPECT_EQ(b.manager->flowerInput, 1);
    EXPECT_NEAR(b.room.obj("Flowers/F1")->localScale().x, 0.5f, 1e-3);
    EXPECT_NEAR(b.room.obj("Flowers/F0")->localScale().x, 0.3f, 1e-3);
    EXPECT_NEAR(b.room.obj("Flowers/F3")->localScale().x, 0.3f, 1e-3) << "the old choice steps back";

    // The first click takes the liquid from 3 to 0, the second from 0 on to 1; the 0.4 seconds
    // cover two changes of 0.2.
    b.room.h.click("Glass");
    b.room.h.click("Glass");  // while the first change runs
    b.room.h.seconds(0.4);
    EXPECT_EQ(b.manager->wineGlassInput, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.room.shown("Glass/L/N" + std::to_string(i)), i == 1) << i;
    eng::Object* l = b.room.obj("Glass/L/N1");
    EXPECT_NEAR(l->localPosition().y, 36, 1e-2);
    EXPECT_NEAR(l->localScale().y, 30, 1e-2);
    EXPECT_NEAR(l->localScale().x, 100, 1e-2);
}

TEST(ExhibitBacchusFail, SeventhWrongTryScaresAndDrawsANewCombination) {
    Bacchus b;
    b.answers({0, 0, 0, 0});  // the start inputs 3, 3, 3, 3 are all wrong
    // Six tries reach the last of the seven faces, N6, so the next wrong one has no older face to
    // show.
    for (int i = 1; i <= 6; ++i) {
        b.submit();
        EXPECT_EQ(b.face(), i) << "try " << i;
    }
    // The combination the scare will draw.
    eng::random::seed(1234);
    std::array<int, 4> next{};
    for (int& v : next) v = eng::random::range(0, 4);
    // Were the drawn combination equal to the old one, the later comparison would pass even
    // without a new draw.
    ASSERT_NE(next, (std::array<int, 4>{0, 0, 0, 0}));
    eng::random::seed(1234);

    b.room.h.click("Face");
    EXPECT_EQ(b.face(), -1);
    EXPECT_TRUE(b.room.shown("Face/Fail"));
    EXPECT_FALSE(b.room.shown("Face/Bubble")) << "the seventh try shows no counts";
    EXPECT_FALSE(b.room.clickable("Glass"));
    b.room.h.click("Glass");
    EXPECT_EQ(b.manager->wineGlassInput, 3) << "inputs are held during the scare";
    // 0.6 seconds pass failDelayTime1 of 0.5, so the first blood image is up. At 1.0 the third is,
    // as 0.5 + 0.2 + 0.2 = 0.9, and by then face and combination are renewed.
    b.room.h.seconds(0.6);
    EXPECT_TRUE(b.room.shown("Blood/N0"));
    b.room.h.seconds(0.4);
    EXPECT_TRUE(b.room.shown("Blood/N2"));
    EXPECT_FALSE(b.room.shown("Blood/N0"));
    EXPECT_FALSE(b.room.shown("Face/Fail"));
    EXPECT_EQ(b.face(), 0);
    EXPECT_EQ(b.manager->answers(), next);
    EXPECT_EQ(b.manager->inputs(), (std::array<int, 4>{3, 3, 3, 3})) << "the player's setting stays";
    b.room.h.seconds(1.2);
    EXPECT_FALSE(b.room.shown("Blood/N2"));
    EXPECT_TRUE(b.room.clickable("Glass"));

    // A fresh attempt: the face ages from the start again.
    b.answers({0, 0, 0, 0});
    b.submit();
    EXPECT_EQ(b.face(), 1);
}

TEST(ExhibitBacchusClear, RightTryShowsTheClearFaceLowersTheFilterAndEndsThePuzzle) {
    Bacchus b;
    b.answers({3, 3, 3, 3});  // the start setting: the first submission solves
    b.room.h.click("Face");
    EXPECT_TRUE(b.room.shown("Face/Clear"));
    EXPECT_EQ(b.face(), -1);
    // The filter is caught in mid-fall: visible, still above its end at -200 and not yet
    // clickable. The further 0.6 seconds outlast its move time of 0.5.
    b.room.h.seconds(2.1);
    EXPECT_TRUE(b.room.shown("Filter"));
    EXPECT_FALSE(b.room.clickable("Filter")) << "not while it falls";
    EXPECT_GT(b.room.y("Filter"), -200);
    b.room.h.seconds(0.6);
    EXPECT_NEAR(b.room.y("Filter"), -200, 1e-2);
    EXPECT_TRUE(b.room.clickable("Filter"));
    // Solved for good: nothing answers any more.
    b.room.h.click("Glass");
    b.room.h.click("Flowers/F0");
    b.room.h.click("Face");
    b.room.h.seconds(0.5);
    EXPECT_EQ(b.manager->inputs(), (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_TRUE(b.room.shown("Glass/L/N3"));
    EXPECT_TRUE(b.room.shown("Face/Clear"));
    EXPECT_EQ(b.face(), -1);
}

TEST(ExhibitBacchusSetUp, CombinationIsDrawnFlowerGlassFruitBottleAndInputsStartAtThree) {
    // Seeding has to come before the room is built, because the combination is drawn during
    // set-up. The comparison also fixes the order of the draw, flower first, then glass, fruit and
    // bottle; another order would put the values in other places.
    eng::random::seed(77);
    std::array<int, 4> drawn{};
    for (int& v : drawn) v = eng::random::range(0, 4);
    eng::random::seed(77);
    Bacchus b;
    EXPECT_EQ(b.manager->answers(), drawn);
    EXPECT_EQ(b.manager->inputs(), (std::array<int, 4>{3, 3, 3, 3}));
}

}  // namespace
