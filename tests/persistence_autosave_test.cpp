// The autosave: each step of progress reaches the slot once the game is
// quiet, a running sequence never does, a quit keeps the last quiet state,
// and saves that cannot be written say so and keep the slot there was.
#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "game/core/game_manager.h"
#include "game/persistence/autosave.h"
#include "game/persistence/data_manager.h"
#include "persistence_scene.h"

namespace {

using game::DataManager;
using game::GameManager;

class Autosave : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPersistenceScene(h, R"({"name": "Arrow", "click": {"size": [100, 100]}, "sprite": {}},
                                         {"name": "Fade", "active": false, "sprite": {}})");
        gm().screenArrow = {h.find("Arrow")};
        gm().fade = h.find("Fade");
    }
    GameManager& gm() { return *GameManager::instance; }
    DataManager& dm() { return *DataManager::instance; }
    eng::Object* obj(const std::string& p) { return h.find(p); }
    nlohmann::json slot() { return nlohmann::json::parse(data.read("save1"), nullptr, false); }
    bool savedActive(int index) { return slot()["objectActive0"][size_t(index)].get<bool>(); }
    std::string shownText() { return obj("UI/Text")->text()->text(); }
    // Frames, then the slot's writer is waited for (it writes beside the frames).
    void frame(int n = 1) {
        h.step(n);
        dm().autosave.settle();
    }
    // The game begins as after the arrival: the first save, then progress is kept.
    void begin() { ASSERT_TRUE(game::saveGame(false)); }

    test::AppDataFolder data;
    test::SceneHarness h;
};

TEST_F(Autosave, EachStepReachesTheSlotAndAQuietFrameWritesNothing) {
    obj("Puzzles/A1")->setActive(true);
    frame();
    EXPECT_FALSE(data.has("save1")) << "no game has begun: the title screen writes no slot";

    begin();
    obj("Puzzles/A1")->setActive(false);
    frame();
    EXPECT_FALSE(savedActive(1));
    obj("Puzzles/A1")->setActive(true);
    gm().ItemImageMove(obj("UI/Strip/Pic0"), 0);
    obj("UI/Strip/Pic0")->setActive(true);  // an item taken into slot 0
    frame();
    EXPECT_TRUE(savedActive(1));
    EXPECT_TRUE(slot()["itemImages"][0].get<bool>());

    // Nothing changed: no write (a removed slot stays removed).
    std::filesystem::remove(data.path("save1"));
    frame(10);
    EXPECT_FALSE(data.has("save1"));

    // An item moved to another slot switches nothing, and is still progress.
    gm().ItemImageMove(obj("UI/Strip/Pic0"), 6);
    frame();
    ASSERT_TRUE(data.has("save1"));
    EXPECT_EQ(slot()["itemImageX"][0], 964);
    EXPECT_EQ(shownText(), "") << "autosaves that work are silent";
}

// While a sequence runs nothing is written; a quit then keeps the last quiet
// state, and the end of the sequence saves what it did.
TEST_F(Autosave, ASequenceIsNeverSavedHalfPlayed) {
    struct Case {
        const char* what;
        void (*start)(GameManager&);
        void (*end)(GameManager&);
    };
    const Case cases[] = {
        {"arrows none", [](GameManager& g) { g.ScreenArrowNone(); }, [](GameManager& g) { g.ScreenArrowMiddle(); }},
        {"a transient view", [](GameManager& g) { g.nowPosition = "Make Coffee"; },
         [](GameManager& g) { g.nowPosition.clear(); }},
        {"a screen fade", [](GameManager& g) { g.fade->setActive(true); }, [](GameManager& g) { g.fade->setActive(false); }},
    };
    gm().screenArrow = {obj("Arrow"), obj("Arrow"), obj("Arrow"), obj("Arrow")};  // left and right are slots 2 and 3
    begin();
    bool flag = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start(gm());
        flag = !flag;
        obj("Puzzles/A1")->setActive(flag);  // the sequence's first change
        frame(5);
        EXPECT_EQ(savedActive(1), !flag) << "the slot keeps the state before the sequence";
        game::saveOnQuit();
        EXPECT_EQ(savedActive(1), !flag) << "a quit in the sequence keeps the last quiet state";
        c.end(gm());
        frame();
        EXPECT_EQ(savedActive(1), flag) << "the end of the sequence is saved";
    }
}

TEST_F(Autosave, AQuitWritesAChangeNoFrameHasSavedYetAndResetStopsIt) {
    begin();
    obj("Puzzles/B0")->setActive(true);
    game::saveOnQuit();  // the window closed in the frame of the change
    EXPECT_TRUE(slot()["objectActive1"][0].get<bool>());

    dm().autosave.disarm();  // the options panel's reset deleted the slot
    std::filesystem::remove(data.path("save1"));
    obj("Puzzles/B0")->setActive(false);
    frame();
    game::saveOnQuit();
    EXPECT_FALSE(data.has("save1"));
}

// The load returns only to floor rows: progress in a room below a floor's
// row is saved with the floor the player came from.
TEST_F(Autosave, AFloorChangeIsProgressAndARoomKeepsItsFloor) {
    eng::Object& cam = h.scene().mainCamera()->object();
    cam.setLocalPosition({3840, -2160, -1000});  // the storage room
    begin();
    cam.setLocalPosition({7680, 0, -1000});  // up the stairs: nothing else changed
    frame();
    EXPECT_EQ(slot()["cameraPositionY"], 0);
    cam.setLocalPosition({0, -4320, -1000});  // a first-floor hall
    obj("Puzzles/A1")->setActive(true);
    frame();
    EXPECT_TRUE(savedActive(1));
    EXPECT_EQ(slot()["cameraPositionY"], 0);
    // A close-up of this floor whose cell lies on the next floor's row keeps this floor.
    cam.setLocalPosition({26880, 2160, -1000});
    gm().nowPosition = "Sheep's Mouth";
    obj("Puzzles/A1")->setActive(false);
    frame();
    EXPECT_FALSE(savedActive(1));
    EXPECT_EQ(slot()["cameraPositionY"], 0);
}

// A disk that takes no more bytes (the file size limit stands in for a full
// disk; it holds for root too).
class FullDisk {
public:
    FullDisk() {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit r = old_;
        r.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

TEST_F(Autosave, AFailedSaveSaysSoOnceAndKeepsTheSlotThereWas) {
    begin();
    const std::string before = data.read("save1");
    gm().nowPosition = "1st Floor Save";
    {
        FullDisk full;
        obj("Puzzles/A1")->setActive(true);
        h.click("Save Point");
        EXPECT_EQ(shownText(), "Not saved.") << "the save point tells the result";
        EXPECT_EQ(data.read("save1"), before);

        obj("UI/Text")->text()->setText("");
        obj("Puzzles/A2")->setActive(false);
        frame();
        EXPECT_EQ(shownText(), "") << "the save point already said so";
        h.seconds(3.1);
        gm().nowPosition.clear();
        dm().autosave.arm(dm());  // a continued game whose first autosave fails
        obj("Puzzles/A0")->setActive(false);
        frame();
        EXPECT_EQ(shownText(), "Progress not saved.");
        obj("UI/Text")->text()->setText("");
        frame(20);
        obj("Puzzles/A0")->setActive(true);
        frame();
        EXPECT_EQ(shownText(), "") << "said once, not at every step or frame";
        EXPECT_EQ(data.read("save1"), before);
    }
    // Room on the disk again: the next step is saved, and the player hears of it.
    obj("Puzzles/A0")->setActive(false);
    frame();
    EXPECT_EQ(shownText(), "Game saved.");
    EXPECT_FALSE(savedActive(0));
    EXPECT_TRUE(savedActive(1));
}

TEST(AutosaveFolder, AFileWhereTheAppDataFolderShouldBeFailsTheSaveWithoutACrash) {
    test::AppDataFolder data;
    std::ofstream(data.path("blocker")) << "not a folder";
    eng::files::setAppDataOverride(data.path("blocker") + "/Nocturne");
    {
        test::SceneHarness h;
        test::loadPersistenceScene(h);
        GameManager::instance->nowPosition = "1st Floor Save";
        h.click("Save Point");
        EXPECT_EQ(h.find("UI/Text")->text()->text(), "Not saved.");
    }
    eng::files::setAppDataOverride(data.dir());
}

}  // namespace
