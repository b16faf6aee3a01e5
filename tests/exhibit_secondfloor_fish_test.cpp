// The fish on its plaque: it answers only in its close-up and only while it
// is there; anything but the Coffee only works its mouth; the Coffee plays the
// scene once, with no photos, and leaves the knife, the floor's picture back
// at full view, the photo icons usable and the player in the main view.
#include <algorithm>
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/secondfloor/fish_tape.h"

namespace {

// Fish Click stands outside Floor, so hiding the fish leaves its click area in place, which the
// tests use to click where the fish was. Floor starts in its enlarged framing, offset and scaled
// by 3.1, and the last test needs it back at 0, 0 and scale 1. Knife Zoom starts both hidden and
// with its click disabled, so showing it is not enough to make it usable.
const char* kFish = R"(
  {"name": "Fish Click", "click": {"size": [800, 400]}, "components": [{"type": "FishTape",
     "nowPosition": "Fish Tape", "itemString": "Coffee",
     "screenshotIcons": ["Photo/Camera", "Photo/Album"],
     "fish": "Floor/Fish", "fishMouse": "Floor/Fish/Mouth", "fishMouseRotateZ": 25, "fishMouseTime": 0.3,
     "coffee": "Floor/Pour", "coffeeSfx1": "audio/named/fish_coffee.ogg", "coffeeDelayTime": 0.1,
     "pupil": "Floor/Fish/Pupil", "pupilChangeTime": 0.5, "pupilPosition": [-40, 20, 0], "pupilShake": 3,
     "tear": "Floor/Fish/Tear", "ghost": ["Floor/Ghost Rising", "Floor/Ghost Scare"],
     "knife": "Floor/Knife", "knifeZoom": "Floor/Knife Zoom",
     "clearOnObjects": ["Floor/Blood"], "clearOffObjects": ["Floor/Fish Zoom"],
     "sfxNumber1": "audio/named/fish_scare.ogg",
     "delayTime1": 0.2, "delayTime2": 0.2, "delayTime3": 0.2, "delayTime4": 0.3, "delayTime5": 0.1,
     "bgChangeTime": 0.5, "horrorTime": 0.6}]},
  {"name": "Photo", "children": [{"name": "Camera", "pos": [1500, 900, 0], "click": {"size": [100, 100]}},
                                 {"name": "Album", "pos": [1700, 900, 0], "click": {"size": [100, 100]}}]},
  {"name": "Red Fade", "active": false, "pos": [0, 0, -6], "sprite": {"size": [10, 10], "color": [1, 1, 1, 0]}},
  {"name": "Floor", "pos": [-2732, -887, 0], "scale": [3.1, 3.1, 1], "children": [
    {"name": "Fish Zoom", "pos": [5000, 0, 0], "click": {"size": [10, 10]}},
    {"name": "Knife Zoom", "active": false, "pos": [5000, 200, 0], "click": {"size": [10, 10], "enabled": false}},
    {"name": "Blood", "active": false}, {"name": "Knife", "active": false},
    {"name": "Fish", "children": [
      {"name": "Mouth"},
      {"name": "Pupil", "pos": [-40, 20, 0], "sprite": {"size": [10, 10]}},
      {"name": "Tear", "active": false, "components": [{"type": "FishTear",
         "tears": ["Floor/Fish/Tear/T0", "Floor/Fish/Tear/T1", "Floor/Fish/Tear/T2"], "frameDelay": 0.1}],
       "children": [{"name": "T0"}, {"name": "T1", "active": false}, {"name": "T2", "active": false}]}]},
    {"name": "Pour", "active": false, "components": [{"type": "FishCoffee",
       "coffee": ["Floor/Pour/C0", "Floor/Pour/C1", "Floor/Pour/C2"], "frameDelay": 0.2}],
     "children": [{"name": "C0"}, {"name": "C1", "active": false}, {"name": "C2", "active": false}]},
    {"name": "Ghost Rising", "active": false}, {"name": "Ghost Scare", "active": false}]})";

// The scene text names objects but does not fill the hub's pointers, so the constructor sets them.
// Floor goes in at index 1 and slot 0 stays null.
struct Fish : staffroom::Room {
    Fish() : staffroom::Room(kFish) {
        gm->redFade = obj("Red Fade");
        gm->backGround_2ndFloor = {nullptr, obj("Floor")};
        gm->nowPosition = "Fish Tape";
        // Leaves the back arrow alone on show, the state the mouth test expects to find unchanged
        // at its end.
        gm->ScreenArrowBottom();
    }
    float mouth() { return angle("Floor/Fish/Mouth"); }
    // True when both icons take clicks. Its negation would accept one icon still working, so the
    // scene loop tests the two separately.
    bool photosOn() { return clickable("Photo/Camera") && clickable("Photo/Album"); }
    // The point comes from an object outside Floor, so it stays the same while Floor is moved and
    // rescaled.
    void clickFish() { h.click(obj("Fish Click")->position().xy()); }
};

// Each row breaks one condition with the Coffee in hand: two wrong views with the fish present,
// then the right view with the fish hidden. The second view begins with "Fish Tape", so comparing
// just the start of the name would fail here.
TEST(ExhibitSecondFloorFish, AnswersOnlyInItsCloseUpWhileItIsThere) {
    struct Row {
        const char* view;
        bool fishShown;
    };
    for (Row row : {Row{"", true}, Row{"Fish Tape Pattern Rotor Hint", true}, Row{"Fish Tape", false}}) {
        SCOPED_TRACE(std::string(row.view) + (row.fishShown ? "" : ", fish gone"));
        Fish f;
        f.gm->nowPosition = row.view;
        f.show("Floor/Fish", row.fishShown);
        f.hold("Coffee");
        f.clickFish();
        // Half of fishMouseTime (0.3): a mouth that had started moving would still be open now,
        // while a longer wait could let it close unseen.
        f.h.seconds(0.15);
        EXPECT_FLOAT_EQ(f.mouth(), 0);
        EXPECT_TRUE(f.holding("Coffee"));
        EXPECT_EQ(f.gm->nowPosition, row.view);
        EXPECT_FALSE(f.shown("Floor/Pour"));
    }
}

TEST(ExhibitSecondFloorFish, AnythingButTheCoffeeOnlyWorksItsMouth) {
    for (const char* held : {"", "Spoon"}) {
        SCOPED_TRACE(held);
        Fish f;
        if (*held) f.hold(held);
        f.clickFish();
        EXPECT_FALSE(f.clickable("Fish Click")) << "shut to clicks while the mouth moves";
        float widest = 0;
        // The mouth closes again by itself, so the widest angle of 15 frames is kept. The step
        // sits in the loop header, so the first sample is taken before a frame has run. The peak
        // may fall between two frames, hence the 0.5 degree tolerance around 25.
        for (int frame = 0; frame < 15; ++frame, f.h.step()) widest = std::max(widest, f.mouth());
        EXPECT_NEAR(widest, 25, 0.5) << "open by its angle";
        f.clickFish();  // ignored: the mouth goes on as it was
        f.h.seconds(0.35);
        EXPECT_FLOAT_EQ(f.mouth(), 0);
        EXPECT_TRUE(f.clickable("Fish Click"));
        EXPECT_TRUE(f.shown("Floor/Fish"));
        EXPECT_EQ(f.gm->nowPosition, "Fish Tape");
        if (*held) { EXPECT_TRUE(f.holding(held)); }
        EXPECT_TRUE(f.backOnly());
    }
}

TEST(ExhibitSecondFloorFish, TheCoffeePlaysTheSceneOnceAndLeavesTheKnife) {
    Fish f;
    f.hold("Coffee");
    f.clickFish();
    EXPECT_TRUE(f.gm->inventory.haveItem[0].empty()) << "the Coffee is used up";
    // The loop below takes the empty view as the end of the scene, so this constant has to be a
    // non-empty name.
    EXPECT_EQ(f.gm->nowPosition, game::FishTape::kSequenceView);
    EXPECT_TRUE(f.shown("Floor/Pour"));
    EXPECT_FALSE(f.clickable("Fish Click"));
    // A second Coffee and a second click change nothing: the scene runs once.
    f.hold("Coffee");
    // This second Coffee stays in hand through the whole scene and is checked again at the end.
    f.clickFish();
    f.h.seconds(0.5);
    EXPECT_TRUE(f.holding("Coffee"));
    EXPECT_EQ(f.lastSound(), "audio/named/fish_coffee.ogg");
    // Now 1.3 s after the click; the pour's three frames at 0.2 s take 0.6 s.
    f.h.seconds(0.8);
    EXPECT_FALSE(f.shown("Floor/Pour")) << "the pour hides itself when it ends";
    // C2 counts as shown although its parent Pour is hidden, so shown() reads an object's own
    // switch and not its parents'.
    EXPECT_TRUE(f.shown("Floor/Pour/C2"));

    // One good frame sets scared for good, and one bad frame clears redDuringScare for good.
    // Without a scare the second would stay true, so both are checked.
    bool scared = false, redDuringScare = true;
    // The cap of 500 frames turns a scene that never ends into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 500 && f.gm->nowPosition != ""; ++frame) {
        f.h.step();
        // The step that ends the scene also brings back the arrows and photos, so the checks below
        // must not run on that frame.
        if (f.gm->nowPosition == "") break;
        EXPECT_FALSE(f.clickable("Photo/Camera") || f.clickable("Photo/Album")) << "frame " << frame;
        EXPECT_EQ(f.arrowsShown(), "") << "frame " << frame;
        if (f.shown("Floor/Ghost Scare")) {
            scared = true;
            EXPECT_FALSE(f.shown("Floor/Ghost Rising"));
            EXPECT_FLOAT_EQ(f.obj("Floor")->localScale().x, 1) << "the scare comes after the close-up is undone";
            // An exact comparison works because 0.5 has an exact float value; it also demands that
            // the red holds steady during the scare instead of fading.
            redDuringScare = redDuringScare && f.shown("Red Fade") && f.alpha("Red Fade") == 0.5f;
        }
    }
    EXPECT_TRUE(scared);
    EXPECT_TRUE(redDuringScare);
    // Stops here if the loop ran out of frames, since the checks below describe the finished
    // state.
    ASSERT_EQ(f.gm->nowPosition, "");

    // The end: the fish gone, the knife and its way in there, photos and arrows back.
    EXPECT_EQ(f.arrowsShown(), "Left Right");
    EXPECT_TRUE(f.photosOn());
    for (const char* off : {"Floor/Fish", "Floor/Ghost Scare", "Floor/Ghost Rising", "Red Fade", "Floor/Fish Zoom"})
        EXPECT_FALSE(f.shown(off)) << off;
    // Blood comes from clearOnObjects, as Fish Zoom above comes from clearOffObjects. T2 is the
    // last tear frame, left switched on under the hidden fish.
    for (const char* on : {"Floor/Knife", "Floor/Knife Zoom", "Floor/Blood", "Floor/Fish/Tear/T2"})
        EXPECT_TRUE(f.shown(on)) << on;
    EXPECT_TRUE(f.clickable("Floor/Knife Zoom"));
    EXPECT_TRUE(f.clickable("Fish Click"));
    // Hidden is not enough: the overlay must also be transparent, or its next use would begin red.
    EXPECT_FLOAT_EQ(f.alpha("Red Fade"), 0);
    eng::Object* floor = f.obj("Floor");
    EXPECT_FLOAT_EQ(floor->localPosition().x, 0);
    EXPECT_FLOAT_EQ(floor->localPosition().y, 0);
    EXPECT_FLOAT_EQ(floor->localScale().x, 1);
    EXPECT_FLOAT_EQ(floor->localScale().y, 1);
    // Colour channels run from 0 to 1, so 151 of 255 is about 0.592.
    eng::Color red = f.obj("Floor/Fish/Pupil")->sprite()->color();
    EXPECT_FLOAT_EQ(red.r, 151 / 255.0f);
    EXPECT_FLOAT_EQ(red.g, 12 / 255.0f);
    EXPECT_FLOAT_EQ(red.b, 0);
    EXPECT_FLOAT_EQ(red.a, 1);
    // pupilShake is 3, so a tremble stopped midway could leave the pupil off its rest at -40, 20.
    EXPECT_FLOAT_EQ(f.x("Floor/Fish/Pupil"), -40) << "the tremble ends where the pupil rests";
    EXPECT_FLOAT_EQ(f.y("Floor/Fish/Pupil"), 20);
    EXPECT_FLOAT_EQ(f.mouth(), 0);

    // Solved: back in its close-up, the fish's click does nothing.
    f.gm->nowPosition = "Fish Tape";
    // The view is right, the area takes clicks and the Coffee is held, so the refusal can come
    // only from the scene having been played.
    f.clickFish();
    f.h.seconds(0.2);
    EXPECT_TRUE(f.holding("Coffee"));
    EXPECT_EQ(f.gm->nowPosition, "Fish Tape");
}

}  // namespace
