// The title screen's Play button: the quick start, the continue of a saved
// game (and what an unreadable slot gives), and the new game from its
// captions and sound story to its first save.
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "startmenu_scene.h"

namespace {

using startmenu::message;
using startmenu::Recorder;

// Plays the title screen's Play button through a quick start, a continue, a new game, a skipped
// introduction and a damaged slot, and checks the view, music, arrows, captions, sounds and save
// file that result. Each test first calls atTheTitle; those that play a new game to its end then
// run until savedFresh holds. A Recorder collects captions, sounds and view changes while its run
// method passes the time, so it is made before the stretch it has to witness. Calling start again
// within a test keeps the data folder, so the second start finds the files the first one left.
class PlayButton : public startmenu::StartMenuScene {
protected:
    // The title screen of a player who has chosen a language before.
    void atTheTitle(int language = 0) {
        // The options go in before the start; without them the first-run language screen at x
        // -7680 would show instead of the title at -3840.
        optionsExist(language);
        start();
        ASSERT_EQ(cam().x, -3840);
        hp->seconds(2);  // the title's cover fades out
    }
    // The new game has written its first save and handed the view over.
    bool savedFresh() {
        // The file's presence is not enough: a damaged slot such as {"haveItem": ["Key", exists
        // too but has no cameraPositionY. The empty nowPosition and the finished fade then show
        // that the arrival is over as well.
        return data.has("save1") && data.read("save1").find("cameraPositionY") != std::string::npos &&
               gm().nowPosition.empty() && !fading();
    }
    // Only full opacity counts, so an arrow that is still fading reads as not shown.
    bool arrowShown(const std::string& a) { return alpha("Main Camera/Arrows/" + a) == 1; }
    float x(const std::string& path) { return obj(path)->localPosition().x; }
};

TEST_F(PlayButton, AQuickStartJumpsToItsViewAndNeverLooksAtTheSaveSlot) {
    atTheTitle();
    // Text that cannot be parsed makes a read of the slot visible: it would be moved to
    // save1.unreadable-1, which the last checks rule out.
    data.write("save1", "not a save at all");
    play().fast = true;
    play().fastNowPosition = "Whizzer Board";
    play().fastMovePosX = 3;
    play().fastMovePosY = -1;
    play().fastArrow_Bottom1_Middle2_Top3_None4 = 1;
    hp->click("Title Screen/Play");
    EXPECT_EQ(obj("Audio/UI")->childCount(), 1u) << "the click sound";
    EXPECT_TRUE(fading());
    hp->seconds(0.5);
    // A cell is 3840 by 2160: x is -3840 + 3 * 3840 = 7680 and y is -1 * 2160 = -2160.
    EXPECT_EQ(cam(), (eng::Vec3{7680, -2160, -10})) << "three cells right of the title and one down";
    EXPECT_EQ(gm().nowPosition, "Whizzer Board");
    EXPECT_TRUE(musicIs(1));
    EXPECT_TRUE(active("Main Camera/Game UI"));
    EXPECT_FALSE(active("Title Screen/Options Icon"));
    EXPECT_TRUE(arrowShown("Back"));
    EXPECT_FALSE(arrowShown("Left"));
    EXPECT_FALSE(fading());
    EXPECT_EQ(data.read("save1"), "not a save at all");
    EXPECT_FALSE(data.has("save1.unreadable-1"));
}

TEST_F(PlayButton, ContinueRestoresTheSavedGameBehindTheFade) {
    atTheTitle();
    // The poster and the camera are moved away from their starting state, so that finding them so
    // again later can only come from the save.
    obj("Storage Room/Hint Poster Taken")->setActive(true);
    obj("Main Camera")->setLocalPosition({0, 8640, -10});
    ASSERT_TRUE(game::DataManager::instance->SaveData(1));
    const std::string saved = data.read("save1");

    start();
    hp->seconds(2);
    // The new start has put the poster back to inactive, which proves that the click on Play
    // restores it below.
    EXPECT_FALSE(active("Storage Room/Hint Poster Taken"));
    Recorder rec(*hp);
    hp->click("Title Screen/Play");
    // The switch is bracketed: at 1.8 seconds the title is still in view, and at 2.2 the saved
    // view has replaced it.
    rec.run(1.8);
    EXPECT_EQ(cam().x, -3840) << "nothing is restored before the screen is black";
    rec.run(0.4);
    // x and y are those saved, while z is -1000 although the camera stood at -10 when the save was
    // made.
    EXPECT_EQ(cam(), (eng::Vec3{0, 8640, -1000}));
    EXPECT_TRUE(active("Storage Room/Hint Poster Taken"));
    EXPECT_TRUE(active("Main Camera/Game UI"));
    EXPECT_FALSE(active("Title Screen/Options Icon"));
    EXPECT_TRUE(musicIs(1));
    EXPECT_TRUE(arrowShown("Left"));
    rec.run(3.2);
    EXPECT_FALSE(fading());
    EXPECT_TRUE(rec.captions().empty()) << "no introduction";
    EXPECT_TRUE(rec.sounds().empty());
    EXPECT_EQ(data.read("save1"), saved) << "a continue does not save";
}

TEST_F(PlayButton, TheNewGameRunsItsCaptionsAndSoundStoryAndEndsWithTheFirstSave) {
    atTheTitle(7);
    Recorder rec(*hp);
    hp->click("Title Screen/Play");
    rec.run(1.9);
    EXPECT_EQ(cam().x, -3840);
    rec.run(0.2);
    EXPECT_EQ(cam(), (eng::Vec3{3840, -2160, -10})) << "title + (2, -1): the storage room's arrival view";
    EXPECT_EQ(obj("Audio/BGM")->childCount(), 0u) << "the title music stops";

    // Until the storage room fades in: black, no arrows, nothing saved.
    rec.run(90, [&] { return gm().nowPosition == game::GamePlay::kIntroView && !fading(); });
    EXPECT_FALSE(data.has("save1")) << "quitting during the introduction leaves no save";
    for (const char* a : {"Top", "Back", "Left", "Right"}) EXPECT_FALSE(arrowShown(a)) << a;
    EXPECT_TRUE(active("Main Camera/Game UI"));
    EXPECT_TRUE(musicIs(1));
    EXPECT_TRUE(active("Storage Room/Elevator/Cage Door"));
    EXPECT_FALSE(active("Storage Room/Elevator/Cage Door Closed"));
    EXPECT_EQ(x("Storage Room/Elevator/Left Door"), -502.5f) << "the elevator stands open";
    EXPECT_EQ(x("Storage Room/Elevator/Right Door"), 502.5f);

    rec.run(90, [&] { return savedFresh(); });
    ASSERT_TRUE(data.has("save1"));
    std::vector<std::string> captions;
    // The captions are messages 40 to 47, so captions[4], used for the timing below, is message
    // 44.
    for (int k = 0; k < 8; ++k) captions.push_back(message(7, 40 + k));
    EXPECT_EQ(rec.captions(), captions) << "the eight captions in the player's language";
    EXPECT_EQ(middleText(), "");
    EXPECT_EQ(rec.sounds(), (std::vector<int>{77, 36, 27, 85, 27, 36}))
        << "the lift heard in the dark, then the cage door and the doors closing in view";
    const double ride = rec.when("sfx 77");
    EXPECT_NEAR(ride - rec.when("caption " + captions[4]), play().sfxTimeControl, 0.05)
        << "the sound story starts with caption 4";
    // A view event is written as "view " and the position's name, so the bare form marks the
    // change to the empty position, which must follow the introduction's view.
    const double leave = rec.when("view ");
    EXPECT_GT(leave, rec.when("view " + std::string(game::GamePlay::kIntroView)));

    EXPECT_EQ(gm().nowPosition, "");
    EXPECT_TRUE(arrowShown("Left"));
    EXPECT_TRUE(arrowShown("Right"));
    EXPECT_FALSE(arrowShown("Back"));
    EXPECT_TRUE(active("Storage Room/Elevator/Cage Door Closed"));
    EXPECT_FALSE(active("Storage Room/Elevator/Cage Door"));
    EXPECT_EQ(obj("Storage Room/Elevator/Cage Door")->localPosition(), (eng::Vec3{0, 1240, 0})) << "back at its open place";
    // Each door has slid 335 units inwards, from 502.5 to 167.5 off centre. The tolerance allows
    // for the movement, whereas the open doors above had not moved and are compared exactly.
    EXPECT_NEAR(x("Storage Room/Elevator/Left Door"), -167.5f, 0.01f) << "the elevator is closed";
    EXPECT_NEAR(x("Storage Room/Elevator/Right Door"), 167.5f, 0.01f);
    EXPECT_EQ(nlohmann::json::parse(data.read("save1")).at("cameraPositionY"), -2160);

    // The next start continues in the storage room.
    start();
    hp->seconds(2);
    hp->click("Title Screen/Play");
    hp->seconds(2.2);
    // x and y equal those of a new game's arrival; z tells them apart, -1000 for a continue and
    // -10 for a new game.
    EXPECT_EQ(cam(), (eng::Vec3{3840, -2160, -1000}));
    EXPECT_EQ(gm().nowPosition, "");
}

// The captions can be clicked through one by one: a click, a tap or Escape
// brings the next caption at once and nothing more.
TEST_F(PlayButton, AClickOrEscapeBringsTheNextCaptionOnly) {
    atTheTitle(7);
    Recorder rec(*hp);
    hp->click("Title Screen/Play");
    rec.run(10, [&] { return middleText() == message(7, 40); });
    EXPECT_TRUE(active("Main Camera/Intro Hint"));
    EXPECT_EQ(obj("Main Camera/Intro Hint")->text()->text(), test::languages().string(7, "intro.hint"));
    // The camera's own x and y are the middle of what it shows, so the click falls inside the
    // view.
    const eng::Vec2 here{cam().x, cam().y};
    rec.run(0.5);
    hp->click(here);
    // A step this short shows that the caption changed because of the click and not because its
    // time ran out.
    rec.run(0.02);
    EXPECT_EQ(middleText(), message(7, 41)) << "the click went on one caption";
    rec.run(1.5);
    EXPECT_EQ(middleText(), message(7, 41)) << "and the next stays for its own time";
    EXPECT_GE(obj("Main Camera/Middle Text")->text()->color().a, 1.0f) << "fully in";
    hp->key(eng::key::Escape);
    rec.run(0.02);
    EXPECT_EQ(middleText(), message(7, 42));
    rec.run(1);  // a second Escape this late is another single step
    hp->key(eng::key::Escape);
    rec.run(0.02);
    EXPECT_EQ(middleText(), message(7, 43));

    rec.run(90, [&] { return savedFresh(); });
    std::vector<std::string> captions;
    for (int k = 0; k < 8; ++k) captions.push_back(message(7, 40 + k));
    EXPECT_EQ(rec.captions(), captions) << "every caption once, in order";
    EXPECT_FALSE(active("Main Camera/Intro Hint")) << "gone with the captions";
}

// Holding the pointer down, or Escape twice, goes on to the arrival, which
// ends as the played introduction does: the same save, music, view and arrows.
TEST_F(PlayButton, ASkippedIntroductionArrivesAndSavesAsAPlayedOne) {
    atTheTitle(7);
    hp->click("Title Screen/Play");
    Recorder played(*hp);
    // This uninterrupted run is the reference. The save is compared as whole text later, so a
    // field that varied from run to run, such as a time of saving, would make the comparison fail.
    played.run(90, [&] { return savedFresh(); });
    const std::string playedSave = data.read("save1");
    const eng::Vec3 playedCamera = cam();

    struct Way {
        const char* name;
        // Counted from 0: 4 waits for message 44, and by then five captions have been seen, hence
        // the caption + 1 below.
        int caption;  // skipped while this caption shows
        std::function<void(eng::Vec2)> skip;
        std::vector<int> sounds;
    };
    // The hold lasts slightly past kHoldToSkip so that it counts as a skip. Both lists end in 27
    // and 36, the sounds of the arrival; 77 comes first only where the skip happens after it has
    // begun.
    const Way ways[] = {
        {"hold", 0, [&](eng::Vec2 at) { hp->press(at); hp->seconds(game::GamePlay::kHoldToSkip + 0.05); hp->release(at); },
         {27, 36}},
        // Once the lift is heard: it falls silent for the arrival.
        {"Escape twice", 4, [&](eng::Vec2) { hp->key(eng::key::Escape); hp->key(eng::key::Escape); }, {77, 27, 36}},
    };
    for (const Way& way : ways) {
        // Without this the slot of the previous run would turn Play into a continue, and
        // savedFresh could hold before the introduction had run.
        std::remove(data.path("save1").c_str());
        start();
        hp->seconds(2);
        hp->click("Title Screen/Play");
        Recorder rec(*hp);
        rec.run(60, [&] { return middleText() == message(7, 40 + way.caption); });
        // This wait also lets sound 77 begin during caption 4, as the second case expects.
        rec.run(1.5);
        way.skip({cam().x, cam().y});
        rec.run(0.1);
        EXPECT_EQ(middleText(), "") << way.name;
        // Playing sounds are children of this object, so a count of 0 means that the lift was cut
        // off too.
        EXPECT_EQ(obj("Audio/SFX")->childCount(), 0u) << way.name << ": nothing heard in the dark";
        EXPECT_FALSE(active("Main Camera/Intro Hint")) << way.name;
        rec.run(90, [&] { return savedFresh(); });
        EXPECT_EQ(rec.captions().size(), size_t(way.caption + 1)) << way.name;
        EXPECT_EQ(data.read("save1"), playedSave) << way.name;
        EXPECT_EQ(cam(), playedCamera) << way.name;
        EXPECT_TRUE(musicIs(1)) << way.name;
        EXPECT_TRUE(arrowShown("Left") && arrowShown("Right") && !arrowShown("Back")) << way.name;
        EXPECT_EQ(gm().nowPosition, "") << way.name;
        EXPECT_TRUE(active("Storage Room/Elevator/Cage Door Closed")) << way.name;
        EXPECT_NEAR(x("Storage Room/Elevator/Left Door"), -167.5f, 0.01f) << way.name;
        EXPECT_EQ(rec.sounds(), way.sounds) << way.name;
    }
}

TEST_F(PlayButton, ACaptionGivenInTheSceneWinsOverTheMessageOfItsLanguage) {
    atTheTitle(7);
    // Fifteen empty entries make indexes 0 to 14 valid, and an empty one falls back to message 40
    // + caption index. Caption 2 is therefore the scene's line in language 7 but message 42 in
    // language 1.
    play().texts[2].perLanguage = std::vector<std::string>(15);
    play().texts[2].perLanguage[7] = "Eigene Zeile";
    EXPECT_EQ(play().caption(2), "Eigene Zeile");
    EXPECT_EQ(play().caption(3), message(7, 43));
    gm().languageNumber = 1;
    EXPECT_EQ(play().caption(2), message(1, 42)) << "a language the scene left empty";
}

TEST_F(PlayButton, AnUnreadableSlotIsKeptAsideAndTheNewGameRuns) {
    atTheTitle();
    // The JSON breaks off inside the array, so parsing it fails.
    data.write("save1", "{\"haveItem\": [\"Key\", ");
    Recorder rec(*hp);
    hp->click("Title Screen/Play");
    rec.run(2.1);
    EXPECT_EQ(data.read("save1.unreadable-1"), "{\"haveItem\": [\"Key\", ") << "never deleted";
    EXPECT_FALSE(data.has("save1"));
    EXPECT_EQ(middleText(), gm().message(game::DataManager::kNewGameMessage)) << "the player is told, under black";
    rec.run(4.5);
    EXPECT_EQ(cam(), (eng::Vec3{3840, -2160, -10})) << "the new game, already under black";
    rec.run(90, [&] { return savedFresh(); });
    // Nine is the notice about the slot plus the eight captions of the introduction.
    ASSERT_EQ(rec.captions().size(), 9u);
    EXPECT_EQ(rec.captions()[0], gm().message(game::DataManager::kNewGameMessage));
    EXPECT_EQ(nlohmann::json::parse(data.read("save1")).at("cameraPositionY"), -2160);
    // Read again after the first save, to show that writing the new save1 left the copy set aside
    // untouched.
    EXPECT_EQ(data.read("save1.unreadable-1"), "{\"haveItem\": [\"Key\", ");
}

}  // namespace
