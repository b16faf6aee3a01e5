// The elevator rides, full and skipped at several steps, the two-click skip
// button, the card reader's refusals and the staircase, played through the
// pointer and the keys in the navigation test scene.
#include <string>
#include <vector>

#include "game/core/audio_manager.h"
#include "game/navigation/elevator.h"
#include "nav_scene.h"

namespace {

using namespace navtest;
using game::ElevatorManager;
using game::ElevatorRoutineType;

const char* kReader = "Reader/Card Reader";
const char* kSkip = "Main Camera/Skip";
const char* kCard = "Staff Card";

class Elevator : public NavScene {
protected:
    ElevatorManager& em() { return *obj(kReader)->get<ElevatorManager>(); }
    // Stands in a view: camera on its cell, the view's name, its arrows.
    void standIn(const std::string& name, float x, float y) {
        camera()->setLocalPosition({x, y, cam().z});
        gm->nowPosition = name;
        gm->ScreenArrowBottom();
    }
    void takeAndSelectCard() {
        camera()->setLocalPosition({0, 0, cam().z});
        click("Items/Staff Card");
        click("Main Camera/Inventory/Strip/Slot 0");
        ASSERT_EQ(gm->inventory.inventorySelectString, kCard);
    }
    void startRideUp() {
        takeAndSelectCard();
        standIn("Elevator Security Card Reader", 26880, 4320);
        click(kReader);
        ASSERT_TRUE(em().IsGoingTo4());
    }
    void startRideDown() {
        standIn("CCTV Room", 0, 6480);
        click(kBack);
        ASSERT_TRUE(em().IsGoingTo3());
    }
    void skipNow() {
        click(kSkip);  // arms
        hp->seconds(0.3);
        click(kSkip);  // skips
    }
    // The idle elevator with the player in the given view and camera place.
    void expectLanded(const std::string& name, float x, float y) {
        EXPECT_EQ(view(), name);
        EXPECT_EQ(cam().x, x);
        EXPECT_EQ(cam().y, y);
        EXPECT_EQ(em().currentRoutineType, ElevatorRoutineType::None);
        EXPECT_EQ(obj("Elevator/Shaft/Left Door")->localPosition(), (eng::Vec3{-167.5f, 0, 0}));
        EXPECT_EQ(obj("Elevator/Shaft/Right Door")->localPosition(), (eng::Vec3{167.5f, 0, 0}));
        EXPECT_EQ(obj("Elevator/Shaft/Cage Door")->localPosition(), (eng::Vec3{0, -4, 0}));
        EXPECT_TRUE(active("Reader/Card Reader/Red"));
        EXPECT_FALSE(active("Reader/Card Reader/Green"));
        EXPECT_TRUE(active("Elevator/Hall Red"));
        EXPECT_FALSE(active("Passenger" == name ? "" : "Elevator/Shaft/Passenger"));
        EXPECT_FALSE(active(kSkip));
        EXPECT_EQ(alpha(kBack), 1.0f);
        EXPECT_EQ(alpha(kLeft), 0.0f);
        EXPECT_FALSE(active(kFade));
    }
    size_t sfxPlaying() { return obj("AudioManager/SFX")->childCount(); }
};

TEST_F(Elevator, FullRideUpEndsInTheCctvRoomWithTheCardKept) {
    startRideUp();
    EXPECT_EQ(gm->inventory.inventorySelectString, "");
    EXPECT_EQ(gm->inventory.haveItem[0], kCard);
    EXPECT_TRUE(active(kSkip));
    EXPECT_TRUE(active("Reader/Card Reader/Green"));
    EXPECT_EQ(alpha(kBack), 0.0f);
    hp->seconds(1.3);
    EXPECT_EQ(cam().x, 23040.0f);  // cut to the doors
    hp->seconds(3.0);                 // 4.3 s: the doors are sliding open
    EXPECT_LT(obj("Elevator/Shaft/Left Door")->localPosition().x, -167.5f);
    hp->seconds(5.0);  // 9.3 s: the passenger steps in, in the dark
    EXPECT_TRUE(active("Elevator/Shaft/Passenger"));
    hp->seconds(18.0);  // 27.3 s: still on the way
    EXPECT_EQ(view(), "Elevator Security Card Reader");
    hp->seconds(1.0);  // 28.3 s: arrived
    EXPECT_EQ(view(), "CCTV Room");
    EXPECT_TRUE(active(kSkip));
    hp->seconds(4.0);
    expectLanded("CCTV Room", 0, 6480);
    EXPECT_TRUE(em().watchedGoTo4Full);
    EXPECT_EQ(gm->inventory.haveItem[0], kCard);
}

TEST_F(Elevator, RideUpSkippedAtAnyStepLandsWhereTheFullRideEnds) {
    for (double at : {0.2, 1.1, 3.0, 9.5, 16.0, 22.0, 28.5}) {
        SCOPED_TRACE(at);
        reload();
        startRideUp();
        hp->seconds(at);
        skipNow();
        EXPECT_TRUE(active(kFade));  // black, fading in over skipFadeTime
        EXPECT_EQ(sfxPlaying(), 1u);  // only the skip's own click
        hp->seconds(1.1);
        expectLanded("CCTV Room", 0, 6480);
        EXPECT_FALSE(em().watchedGoTo4Full);
    }
}

TEST_F(Elevator, RideDownFullAndSkippedEndAtTheElevatorDoors) {
    startRideDown();
    EXPECT_TRUE(active(kFade));
    hp->seconds(21.2);
    expectLanded("Elevator", 23040, 4320);
    EXPECT_TRUE(em().watchedGoTo3Full);
    for (double at : {0.5, 5.0, 15.0, 19.0}) {
        SCOPED_TRACE(at);
        reload();
        startRideDown();
        hp->seconds(at);
        skipNow();
        hp->seconds(1.1);
        expectLanded("Elevator", 23040, 4320);
        EXPECT_FALSE(em().watchedGoTo3Full);
    }
}

TEST_F(Elevator, BackKeysInTheCctvRoomRideDownWithoutAFade) {
    for (int k : {eng::key::S, eng::key::Down, eng::key::Escape}) {
        SCOPED_TRACE(k);
        reload();
        standIn("CCTV Room", 0, 6480);
        key(k);
        EXPECT_TRUE(em().IsGoingTo3());
        hp->seconds(21.2);
        expectLanded("Elevator", 23040, 4320);
    }
}

TEST_F(Elevator, SkipButtonArmsFirstAndIgnoresAQuickSecondClick) {
    startRideUp();
    click(kSkip);
    EXPECT_TRUE(active("Main Camera/Skip/Armed"));
    EXPECT_EQ(gm->text->text()->text(), "Click again to skip the ride.");
    click(kSkip);  // within 0.25 s: the button is blocked
    EXPECT_TRUE(em().IsGoingTo4());
    hp->seconds(0.3);
    click(kSkip);
    EXPECT_EQ(em().currentRoutineType, ElevatorRoutineType::None);
    EXPECT_EQ(gm->text->text()->text(), "Ride skipped.");
    EXPECT_FALSE(active("Main Camera/Skip/Armed"));
}

TEST_F(Elevator, ArmedButtonLeftFromAFullRideSkipsTheNextAtOnce) {
    startRideDown();
    click(kSkip);
    hp->seconds(21.2);
    ASSERT_EQ(view(), "Elevator");
    standIn("CCTV Room", 0, 6480);
    click(kBack);
    ASSERT_TRUE(em().IsGoingTo3());
    click(kSkip);
    EXPECT_EQ(em().currentRoutineType, ElevatorRoutineType::None);
}

TEST_F(Elevator, CardReaderRefusesWithoutTheCardOrWhileRiding) {
    takeAndSelectCard();
    click("Main Camera/Inventory/Strip/Slot 0 Selected");  // put it back
    standIn("Elevator Security Card Reader", 26880, 4320);
    click(kReader);
    EXPECT_FALSE(em().IsGoingTo4());
    click("Main Camera/Inventory/Strip/Slot 0");
    standIn("Elevator", 26880, 4320);  // the reader's view name is not this one
    click(kReader);
    EXPECT_FALSE(em().IsGoingTo4());
    em().SetCardReaderLightGreen();  // a ride is on
    gm->nowPosition = "Elevator Security Card Reader";
    click(kReader);
    EXPECT_FALSE(em().IsGoingTo4());
    em().SetCardReaderLightRed();
    click(kReader);
    EXPECT_TRUE(em().IsGoingTo4());
}

TEST_F(Elevator, StairsClimbFromAMainViewOnly) {
    camera()->setLocalPosition({7650, 0, cam().z});  // left a little off the view by a press nudge
    gm->nowPosition = "Somewhere";
    click("Ground Floor/Slot 2/Stairs Up");
    hp->seconds(0.1);
    EXPECT_FALSE(active(kFade));
    gm->nowPosition = "";
    click("Ground Floor/Slot 2/Stairs Up");
    hp->seconds(0.6);
    EXPECT_EQ(cam().x, 7680.0f);
    EXPECT_EQ(cam().y, 4320.0f);
    EXPECT_TRUE(active(kFade));  // black while the steps are heard
    hp->seconds(0.3);
    EXPECT_EQ(sfxPlaying(), 1u);
    double steps = game::AudioManager::instance->sfxLength(85);
    hp->seconds(steps + 0.7);
    EXPECT_FALSE(active(kFade));
    EXPECT_EQ(view(), "");
}

}  // namespace
