// The storage room's keypad, clock and talking board in a scene with their
// own art, played the way a player does, with a picture of each exhibit
// before and after it is solved (in the test's temporary folder).
#include "test_paths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "harness.h"
#include "script/script_runner.h"

namespace {

const std::string kFixture = testpaths::tests() + "/fixtures/exhibit_storage.json";

// Loads the scene text without starting the game and turns each load issue into a failure of its
// own, so a broken fixture is explained here and not just by odd results in the played tests.
TEST(ExhibitStorageFixture, LoadsWithoutAFault) {
    std::ifstream in(kFixture);
    std::stringstream text;
    text << in.rdbuf();
    test::SceneHarness h;
    eng::LoadResult r = h.load(text.str());
    for (auto& i : r.issues) ADD_FAILURE() << i.describe();
}

class ExhibitStorageScene : public ::testing::Test {
protected:
    // The order matters: the runner is built on an app that has started, the picture folder exists
    // before any shot is taken, and the game manager is fetched after three steps. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        game::GameOptions opt;
        opt.headless = true;
        opt.scene = kFixture;
        ASSERT_TRUE(game::startGame(app, opt));
        runner = std::make_unique<script::Runner>(app);
        runner->baseDir = ::testing::TempDir() + "exhibit_storage";
        eng::files::createDirectories(runner->baseDir);
        runner->step(3);
        gm = game::GameManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    // Records the missing path by name and returns null, because ADD_FAILURE doesn't end the test.
    eng::Object* obj(const std::string& path) {
        eng::Object* o = app.scene().find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    eng::Object& camera() { return app.scene().mainCamera()->object(); }
    // Screens are 3840 wide, so cell 6 puts the camera at x = 23040. Height goes to 0 and depth is
    // kept.
    void lookAt(float cellX) { camera().setLocalPosition({cellX * 3840, 0, camera().localPosition().z}); }
    void hold(const std::string& key) {
        gm->inventory.haveItem[0] = key;
        gm->inventory.inventorySelectInt = 0;
        gm->inventory.inventorySelectString = key;
    }
    void click(const std::string& path) {
        std::string msg;
        EXPECT_TRUE(runner->click(path, msg)) << msg;
    }
    void shot(const std::string& name) {
        std::string msg;
        EXPECT_TRUE(runner->run("screenshot " + name + ".png", msg)) << msg;
    }
    // The short pause after each stroke spaces the notes out, so a picture taken straight after
    // shows notes still in the air.
    void play(const std::vector<int>& tubes) {
        for (int t : tubes) {
            click("Storage/Slot 2/Tube " + std::to_string(t));
            runner->waitSeconds(0.15);
        }
    }

    // Members are destroyed in reverse order, so the runner goes before the app it was built on.
    // Keep the app declared first.
    eng::App app;
    std::unique_ptr<script::Runner> runner;
    game::GameManager* gm = nullptr;
};

TEST_F(ExhibitStorageScene, KeypadOpensTheStairDoorWithTheEyepieceInPlace) {
    lookAt(6);
    gm->nowPosition = "Door Lock";
    for (int k : {3, 8, 1, 6}) click("Storage/Door Lock/Key " + std::to_string(k));
    runner->waitSeconds(4);
    EXPECT_EQ(gm->nowPosition, "Door Lock") << "no eyepiece: the code beeps";
    shot("keypad_without_eyepiece");
    obj("Storage/Door Lock/Eyepiece")->setActive(true);
    // The 9 is a stray key ahead of the code, so the lock has to slide past it.
    for (int k : {9, 3, 8, 1, 6}) click("Storage/Door Lock/Key " + std::to_string(k));
    EXPECT_EQ(gm->nowPosition, "");
    runner->waitSeconds(4);
    EXPECT_EQ(camera().localPosition().x, 0) << "back in the room";
    EXPECT_TRUE(obj("Storage/Slot 2/Stair Door Open")->activeSelf());
    EXPECT_FALSE(obj("Storage/Slot 2/Stair Door Closed")->activeSelf());
    shot("stair_door_open");
}

TEST_F(ExhibitStorageScene, ClockSwingsAndOpensItsDrawerToTheTwoMelodies) {
    eng::Object* bg = obj("Storage/Slot 2");
    bg->setLocalPosition({-1392, 330, 0});  // "Grandfather Clock Center"
    bg->setLocalScale({3.2f, 3.2f, 1});
    gm->nowPosition = "Grandfather Clock Center";
    hold("Chime hammer");
    shot("clock_still");
    // This run and the next one make a single melody, split for the picture. The notes are 0 0 2 4
    // 1 3 5 0 2 1 4, and the last nine are melody 1.
    play({0, 0, 2, 4, 1, 3, 5});
    shot("clock_notes");
    play({0, 2, 1, 4});
    runner->waitSeconds(3);
    EXPECT_TRUE(obj("Storage/Slot 2/Pendulum Swing")->activeSelf());
    shot("clock_swinging");
    obj("Broken Washbasin Mirror")->setActive(true);
    // The first melody puts the hammer down, so it must be taken up again before the tubes will
    // answer. The leading 1 is a stray note before melody 2.
    hold("Chime hammer");
    play({1, 5, 3, 4, 1, 2, 0});
    // Flash, pause before the slide and part of the slide, added up so that the picture catches
    // the drawer around its movement. The cheese is checked a second later.
    runner->waitSeconds(2.6 + 1.15 + 0.4);
    EXPECT_EQ(gm->nowPosition, "Grandfather Clock Drawer");
    shot("clock_drawer_sliding");
    runner->waitSeconds(1);
    EXPECT_TRUE(obj("Storage/Slot 2/Cheese")->clickEnabled());
    EXPECT_FALSE(obj("Storage/Slot 2/Drawer Closed")->activeSelf());
    shot("clock_drawer_open");
}

TEST_F(ExhibitStorageScene, BoardTurnsANumberIntoItsRune) {
    lookAt(1);
    gm->nowPosition = "Whizzer Board";
    hold("Planchette");
    shot("board_empty");
    runner->clickDesign(840, 900);
    eng::Object* p = obj("Storage/Whizzer Board/Planchette");
    // The click on the board has to bring the planchette out first, since the drag below takes
    // hold of it.
    ASSERT_TRUE(p->activeSelf());
    std::string msg;
    ASSERT_TRUE(runner->drag("Storage/Whizzer Board/Planchette", 444, 744 + 15, msg)) << msg;  // number 3
    runner->waitSeconds(0.8);
    eng::Vec3 b = obj("Storage/Whizzer Board/Rune 1")->localPosition();  // rune B
    // Compared exactly, so the planchette must end on the rune's own coordinates and not merely
    // close to them.
    EXPECT_EQ(p->localPosition().x, b.x);
    EXPECT_EQ(p->localPosition().y, b.y);
    shot("board_number_3_to_rune_b");
}

}  // namespace
