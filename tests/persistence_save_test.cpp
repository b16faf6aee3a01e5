// The save slot: what a save writes, what a load restores, the camera rows
// a save returns to, saves from older and newer builds, the backup of the
// last good slot and what happens to a slot that does not read.
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"
#include "persistence_scene.h"

namespace {

using game::DataManager;
using game::GameManager;

// Takes slot 1 through saving and loading on a small scene and compares the text of the slot, the
// files beside it and the restored scene. A test arranges the scene or writes a slot by hand,
// calls SaveData or LoadData, and then checks the inventory, the strip pictures, the puzzle
// objects and the camera. restart() drops what is in memory and keeps the data folder, so what is
// found afterwards came from a file. A backup appears only when a save replaces an existing slot,
// which is why the backup tests save twice. FirstRun at the end builds its scenes itself, one per
// run.
class SaveSlot : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    // A fresh start of the game (the managers are one of a kind).
    void restart() {
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();
        test::loadPersistenceScene(*hp);
    }
    eng::Object* obj(const std::string& p) { return hp->find(p); }
    eng::Object& camera() { return hp->scene().mainCamera()->object(); }
    DataManager& dm() { return *DataManager::instance; }
    GameManager& gm() { return *GameManager::instance; }
    // Sets the inventory entry and the picture separately, and nothing here ties them together.
    // The caller has to pass the strip position that belongs to the slot, such as (0, 1260) for
    // slot 0 or (964, 530) for slot 6, because a load works out the slot from that position.
    void carry(int slot, const std::string& key, const std::string& picture, float x, float y) {
        gm().inventory.haveItem[size_t(slot)] = key;
        const char* suffix[] = {"", " (ko)", " (de)"};
        for (int l = 0; l < 3; ++l) gm().inventory.haveItemNames[size_t(l)][size_t(slot)] = key + suffix[l];
        obj(picture)->setActive(true);
        obj(picture)->setLocalPosition({x, y, 5});
    }

    test::AppDataFolder data;
    std::unique_ptr<test::SceneHarness> hp;
};

TEST_F(SaveSlot, ItemsInSlotsZeroAndSixRoundTripWithNamesPicturesAndThePageTwoArrow) {
    carry(0, "Key", "UI/Strip/Pic1", 0, 1260);
    carry(6, "Rose", "UI/Strip/Pic3", 964, 530);
    obj("Puzzles/A0")->setActive(false);
    obj("Puzzles/B0")->setActive(true);
    // The camera's x is not part of the save. It is 3840 here and 7680 after the load, because the
    // load chooses x from the stored row, in this case y 0.
    camera().setLocalPosition({3840, 0, -10});
    ASSERT_TRUE(dm().SaveData(1));

    const std::string text = data.read("save1");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one compact line";
    auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    // The order of the keys is checked as well, which works because ordered_json keeps them as
    // they stand in the file.
    EXPECT_EQ(keys, (std::vector<std::string>{"haveItem", "haveItemNames", "itemImages", "itemImageX", "itemImageY",
                                              "itemImageNames", "objectActive0", "objectActive1", "objectActive2",
                                              "objectActive3", "objectNames0", "objectNames1", "objectNames2",
                                              "objectNames3", "cameraPositionY"}));
    // Names and states are parallel lists: entry i of objectNames1 belongs to entry i of
    // objectActive1.
    EXPECT_EQ(j["objectNames1"], (nlohmann::json{"Puzzles/B0", "Puzzles/B1"}));
    EXPECT_EQ(j["haveItem"], (nlohmann::json{"Key", "", "", "", "", "", "Rose", "", "", ""}));
    // Three languages of ten slots are stored as one flat list, at language * 10 + slot. Index 16
    // is therefore language 1, slot 6, and index 20 is language 2, slot 0.
    ASSERT_EQ(j["haveItemNames"].size(), 30u);
    EXPECT_EQ(j["haveItemNames"][16], "Rose (ko)");
    EXPECT_EQ(j["haveItemNames"][20], "Key (de)");
    EXPECT_EQ(j["itemImages"], (nlohmann::json{false, true, false, true}));
    // The position lists run by picture and not by inventory slot, and hidden pictures are written
    // too: Pic0 and Pic2 are inactive but still have their 0 and 1260.
    EXPECT_EQ(j["itemImageX"], (nlohmann::json{0, 0, 0, 964}));
    EXPECT_EQ(j["itemImageY"], (nlohmann::json{1260, 1260, 1260, 530}));
    EXPECT_EQ(j["objectActive0"], (nlohmann::json{false, false, true}));
    EXPECT_EQ(j["objectActive1"], (nlohmann::json{true, true}));
    EXPECT_EQ(j["cameraPositionY"], 0);

    // A fresh start of the game, then Continue.
    restart();
    // Taken only after the restart, as the harness before it no longer exists.
    test::SceneHarness& again = *hp;
    ASSERT_TRUE(DataManager::instance->LoadData(1));
    game::Inventory& inv = GameManager::instance->inventory;
    EXPECT_EQ(inv.haveItem[0], "Key");
    EXPECT_EQ(inv.haveItem[6], "Rose");
    EXPECT_EQ(inv.haveItem[3], "");
    EXPECT_EQ(inv.haveItemNames[1][6], "Rose (ko)");
    EXPECT_EQ(inv.haveItemNames[2][0], "Key (de)");
    EXPECT_TRUE(again.find("UI/Page2Arrow")->activeSelf());
    EXPECT_TRUE(again.find("UI/Strip/Pic3")->activeSelf());
    EXPECT_FALSE(again.find("UI/Strip/Pic0")->activeSelf());
    // The save has no z. The 5 comes from the scene, and the load replaces only x and y.
    EXPECT_EQ(again.find("UI/Strip/Pic3")->localPosition(), (eng::Vec3{964, 530, 5}));
    EXPECT_EQ(DataManager::instance->slotPictures[0], again.find("UI/Strip/Pic1"));
    // The table from slot to picture is not stored. The load rebuilds it from the positions, so
    // Pic3 at (964, 530) ends up in slot 6.
    EXPECT_EQ(DataManager::instance->slotPictures[6], again.find("UI/Strip/Pic3"));
    EXPECT_FALSE(again.find("Puzzles/A0")->activeSelf());
    EXPECT_TRUE(again.find("Puzzles/B0")->activeSelf());
    EXPECT_EQ(again.scene().mainCamera()->object().localPosition(), (eng::Vec3{7680, 0, -1000}));
    // The slots run from 0 to 9, so 10 is one past the last and stands for no selection.
    EXPECT_EQ(inv.inventorySelectInt, 10) << "nothing selected after a load";
    // An item carried over the save is used up: its picture goes with it.
    inv.inventorySelectInt = 6;
    inv.inventorySelectString = "Rose";
    GameManager::instance->useItem();
    EXPECT_FALSE(again.find("UI/Strip/Pic3")->activeSelf()) << "the used item's picture is hidden";
    EXPECT_TRUE(again.find("UI/Strip/Pic1")->activeSelf());
}

TEST_F(SaveSlot, EveryCameraRowOfTheLoadTable) {
    // The rows that are accepted lie at y -2160, 0, 2160, 4320 and 8640, each with its own camera
    // x. A stored y counts when it is less than 500 away: -2659 is 499 from -2160 and moves the
    // camera, while -2660 and -1660 are exactly 500 away and do not. The x is of no use in rows
    // that do not move.
    struct Case {
        float y;
        bool moves;
        float x;
    } cases[] = {
        {-2160, true, 3840}, {-2659, true, 3840}, {-2660, false, 0}, {-1660, false, 0},
        {0, true, 7680},     {499, true, 7680},   {-500, false, 0},  {2160, true, 7680},
        {4320, true, 7680},  {4820, false, 0},    {6480, false, 0},  {8640, true, 0},
        {9140, false, 0},    {-4320, false, 0},
    };
    // A row no save returns to would leave the player on the title screen
    // under the interface: such a slot cannot be continued and is set aside.
    for (const Case& c : cases) {
        // A position that belongs to no row, so a camera left alone can be told from one that was
        // moved.
        camera().setLocalPosition({1234, 567, -10});
        // The slot is written directly and not through SaveData, so no backup exists and a refused
        // row makes LoadData return false. The empty haveItem has to be present, as a slot without
        // that list is refused for that reason alone.
        data.write("save1", R"({"haveItem":[],"cameraPositionY":)" + std::to_string(c.y) + "}");
        EXPECT_EQ(dm().LoadData(1), c.moves) << "stored y " << c.y;
        // The stored y is restored as it is and not snapped to its row: 499 stays 499. Only x and
        // z are supplied by the load.
        eng::Vec3 want = c.moves ? eng::Vec3{c.x, c.y, -1000} : eng::Vec3{1234, 567, -10};
        EXPECT_EQ(camera().localPosition(), want) << "stored y " << c.y;
    }
}

TEST_F(SaveSlot, ASaveFromAnOlderBuildWithShorterListsLoadsWhatItHas) {
    // Both objects are off in the scene as it loads. Turning them on first shows that the load
    // leaves alone what the save does not mention and does not switch it off.
    obj("Puzzles/A1")->setActive(true);
    obj("UI/Strip/Pic2")->setActive(true);
    data.copyFixture("persistence/save1_older_build.json", "save1");
    ASSERT_TRUE(dm().LoadData(1));
    EXPECT_EQ(gm().inventory.haveItem[0], "Key");
    EXPECT_EQ(gm().inventory.haveItem[9], "");
    EXPECT_EQ(gm().inventory.haveItemNames[1][0], "Schlüssel");
    // A name that the shorter list does not reach reads as empty.
    EXPECT_EQ(gm().inventory.haveItemNames[2][0], "");
    EXPECT_TRUE(obj("UI/Strip/Pic0")->activeSelf());
    EXPECT_TRUE(obj("UI/Strip/Pic2")->activeSelf()) << "a picture the save does not know stays as placed";
    EXPECT_FALSE(obj("Puzzles/A0")->activeSelf());
    EXPECT_TRUE(obj("Puzzles/A1")->activeSelf()) << "an object the save does not know stays as placed";
    EXPECT_TRUE(obj("Puzzles/B1")->activeSelf());
    EXPECT_EQ(camera().localPosition(), (eng::Vec3{3840, -2160, -1000}));
}

TEST_F(SaveSlot, ASaveFromANewerBuildWithLongerListsLoadsWhatTheSceneHas) {
    data.copyFixture("persistence/save1_newer_build.json", "save1");
    ASSERT_TRUE(dm().LoadData(1));
    EXPECT_TRUE(obj("UI/Strip/Pic3")->activeSelf());
    EXPECT_EQ(dm().slotPictures[0], obj("UI/Strip/Pic3"));
    // The inventory keeps its ten places however long the stored list is, so code that indexes
    // slots 0 to 9 stays valid.
    EXPECT_EQ(gm().inventory.haveItem.size(), 10u);
    EXPECT_TRUE(obj("Puzzles/A1")->activeSelf());
    EXPECT_TRUE(obj("Puzzles/A2")->activeSelf());
    EXPECT_TRUE(obj("Puzzles/B1")->activeSelf());
    EXPECT_TRUE(obj("Puzzles/D0")->activeSelf());
    EXPECT_EQ(camera().localPosition(), (eng::Vec3{0, 8640, -1000}));
}

TEST_F(SaveSlot, ReplacingTheSlotKeepsThePreviousGoodOneAsBackup) {
    gm().inventory.haveItem[0] = "Key";
    ASSERT_TRUE(dm().SaveData(1));
    const std::string first = data.read("save1");
    // The first save replaces nothing, so there is nothing to back up yet.
    EXPECT_FALSE(data.has("save1.bak"));
    gm().inventory.haveItem[0] = "Rose";
    ASSERT_TRUE(dm().SaveData(1));
    EXPECT_EQ(data.read("save1.bak"), first);
    EXPECT_NE(data.read("save1"), first);
    // Goes through the whole folder, because the temporary names end in a number that the test
    // does not know.
    for (auto& e : std::filesystem::directory_iterator(data.dir()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file left";
}

TEST_F(SaveSlot, AnUnreadableSlotIsSetAsideAndItsBackupLoadedAndPutBack) {
    gm().inventory.haveItem[2] = "Lamp Oil";
    ASSERT_TRUE(dm().SaveData(1));
    ASSERT_TRUE(dm().SaveData(1));  // the backup now holds the lamp oil too
    const std::string backup = data.read("save1.bak");
    data.copyFixture("persistence/save1_garbage.bin", "save1");
    const std::string garbage = data.read("save1");
    // Cleared in memory, so that the lamp oil can only come back through the load.
    gm().inventory.haveItem[2] = "";

    ASSERT_TRUE(dm().LoadData(1));
    EXPECT_EQ(gm().inventory.haveItem[2], "Lamp Oil");
    EXPECT_EQ(data.read("save1.unreadable-1"), garbage) << "kept aside, never deleted";
    EXPECT_EQ(data.read("save1"), backup) << "the next start continues too";
    EXPECT_TRUE(test::AppDataFolder::logged("its backup was loaded"));
    EXPECT_EQ(gm().text->text()->text(), gm().message(DataManager::kBackupLoadedMessage));

    // The next save keeps the good backup.
    ASSERT_TRUE(dm().SaveData(1));
    // The load has put the backup's text back as save1. Saving now turns that same text into the
    // backup again, and not the garbage that stood there before.
    EXPECT_EQ(data.read("save1.bak"), backup);
    EXPECT_EQ(data.read("save1.unreadable-1"), garbage);
}

// Slots that parse but hold nothing to continue from, or are damaged in
// ways that once crashed the game, all give way to the backup.
TEST_F(SaveSlot, ASlotThatCannotBeContinuedGivesWayToItsBackup) {
    const std::string deep = R"({"haveItem":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    // A slot can be valid JSON and still be refused. Without haveItem or the camera row there is
    // nothing to continue from, a misspelt list name counts as damage, and a camera row has to be
    // one that the load table knows.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty record", "{}"},
        {"flipped bit in haveItem", R"({"haveIteu":["Key"],"cameraPositionY":0})"},
        {"flipped bit in the camera row", R"({"haveItem":["Key"],"cameraPositionX":0})"},
        {"flipped bit in a list name",
         R"({"haveItem":[],"haveItemNames":[],"itemImages":[],"itemImageX":[],"itemImageY":[],"objectActive0":[],)"
         R"("objectActive1":[],"objectActivm2":[],"objectActive3":[],"cameraPositionY":0})"},
        {"camera row no save returns to", R"({"haveItem":[],"cameraPositionY":6480})"},
        {"camera row out of every range", R"({"haveItem":[],"cameraPositionY":1e39})"},
        {"5000 levels deep", deep},
    };
    gm().inventory.haveItem[4] = "Rose";
    // The first save creates the slot and the second makes it the backup, so the backup holds the
    // Rose before any damage is done.
    ASSERT_TRUE(dm().SaveData(1));
    ASSERT_TRUE(dm().SaveData(1));
    const std::string good = data.read("save1.bak");
    // Counts along with the files set aside. Each damaged slot takes the next free number, from 1
    // to 7 here, and none overwrites an earlier one.
    int aside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.write("save1", c.text);
        // Emptied on each pass, or the Rose from the pass before would hide a load that restored
        // nothing.
        gm().inventory.haveItem[4] = "";
        ASSERT_TRUE(dm().LoadData(1));
        EXPECT_EQ(gm().inventory.haveItem[4], "Rose");
        EXPECT_EQ(data.read("save1.unreadable-" + std::to_string(++aside)), c.text);
        // The backup was copied back and not moved, so it is still there for the next pass.
        EXPECT_EQ(data.read("save1"), good);
    }
    // Without a backup the deep slot is set aside for a new game.
    std::filesystem::remove(data.path("save1.bak"));
    data.write("save1", deep);
    // With no backup left the load reports failure, and the slot's name is free for a new game.
    EXPECT_FALSE(dm().LoadData(1));
    EXPECT_FALSE(data.has("save1"));
}

TEST_F(SaveSlot, NumbersPastEveryPlaceReadAsNoneAndTheRestLoads) {
    // 1e39 is past a float, 1e308 past the strip; neither may reach a conversion.
    data.write("save1", R"({"haveItem":["Key","","","","","","","","",""],"itemImages":[true,true],)"
                        R"("itemImageX":[1e308,0],"itemImageY":[1e39,-1e39],"cameraPositionY":0})");
    ASSERT_TRUE(dm().LoadData(1));
    EXPECT_EQ(gm().inventory.haveItem[0], "Key");
    EXPECT_EQ(obj("UI/Strip/Pic0")->localPosition().x, 0);
    EXPECT_EQ(obj("UI/Strip/Pic0")->localPosition().y, 0);
    EXPECT_EQ(obj("UI/Strip/Pic1")->localPosition().y, 0);
    // Both pictures end at (0, 0) and so claim the same slot, 1. The table holds the later one,
    // Pic1.
    EXPECT_EQ(dm().slotPictures[1], obj("UI/Strip/Pic1")) << "y 0 reads as the strip's second place";
    // Every ordered comparison with NaN is false, so a check that only asks whether a value is too
    // small or too large would let it through. -1 means no place on the strip.
    EXPECT_EQ(game::pictureSlot(0, std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(game::pictureSlot(0, std::numeric_limits<float>::infinity()), -1);
}

TEST_F(SaveSlot, StartingRemovesOnlyTheTemporaryFilesOfCutShortSaves) {
    // A leftover has the name of a slot or its backup, then .tmp and one to six digits. notes.tmp1
    // has another stem, save1.tmp has no digits and save1.tmp1234567 has seven, so these three
    // stay.
    for (const char* f : {"save1.tmp123", "save1.bak.tmp45", "save0.tmp999999", "notes.tmp1", "save1.tmp", "save1.tmp1234567"})
        data.write(f, "x");
    // Matches by name but lies in a subfolder, which the clean-up must not enter.
    data.write("elsewhere/save1.tmp3", "mine");
    // The name fits the pattern, but this is a link and not a regular file, so both the link and
    // its target have to stay.
    std::filesystem::create_symlink(data.path("elsewhere/save1.tmp3"), data.path("save1.tmp77"));
    restart();
    for (const char* gone : {"save1.tmp123", "save1.bak.tmp45", "save0.tmp999999"}) EXPECT_FALSE(data.has(gone)) << gone;
    for (const char* kept : {"notes.tmp1", "save1.tmp", "save1.tmp1234567", "save1.tmp77", "elsewhere/save1.tmp3"})
        EXPECT_TRUE(data.has(kept)) << kept;
}

TEST_F(SaveSlot, AnUnreadableSlotWithoutABackupIsMovedAsideForANewGame) {
    for (const char* fixture : {"persistence/save1_truncated.json", "persistence/save1_garbage.bin"}) {
        SCOPED_TRACE(fixture);
        // Frees number 1 again, so that both passes can expect the same name. On the first pass
        // there is nothing to remove, which is no error.
        std::filesystem::remove(data.path("save1.unreadable-1"));
        data.copyFixture(fixture, "save1");
        const std::string before = data.read("save1");
        camera().setLocalPosition({11520, 0, -10});
        // Without this, the message from the first fixture would still satisfy the log check in
        // the second pass.
        eng::log::clear();
        EXPECT_FALSE(dm().LoadData(1));
        EXPECT_FALSE(data.has("save1"));
        EXPECT_EQ(data.read("save1.unreadable-1"), before);
        EXPECT_TRUE(test::AppDataFolder::logged("moved to"));
        EXPECT_EQ(camera().localPosition(), (eng::Vec3{11520, 0, -10})) << "nothing restored";
    }
}

TEST_F(SaveSlot, ASavePointSavesOnlyInItsOwnView) {
    // The first click comes while nowPosition does not name this save point's view, so it has to
    // do nothing.
    hp->click("Save Point");
    EXPECT_FALSE(data.has("save1"));
    gm().nowPosition = "1st Floor Save";
    hp->click("Save Point");
    EXPECT_TRUE(data.has("save1"));
    EXPECT_EQ(obj("UI/Text")->text()->text(), "Game saved.");
    // The message is there right after the click and has to be gone 3.1 s later, which bounds how
    // long it may stay.
    hp->seconds(3.1);
    EXPECT_EQ(obj("UI/Text")->text()->text(), "");
}

// Holds only the data folder. It outlives the scenes built inside the test, so the second run sees
// the option file written after the first.
class FirstRun : public ::testing::Test {
protected:
    test::AppDataFolder data;
};

TEST_F(FirstRun, TheFirstRunStaysOnTheLanguageScreenAndLaterRunsGoToTheTitle) {
    const std::string menu = R"({"name": "Menu Fade", "active": false, "sprite": {}},
        {"name": "Start", "components": [{"type": "DoesSaveExist", "menuFade": "Menu Fade", "steamManager": "steamManager"}]})";
    // The record is shared by the whole process, and the count of 1 below holds only if it starts
    // empty.
    game::lastResolutionRequest() = {};
    {
        // Lives only in this block, so its managers are gone before the second scene creates its
        // own.
        test::SceneHarness h;
        test::loadPersistenceScene(h, menu);
        h.step(3);
        EXPECT_EQ(h.scene().mainCamera()->object().localPosition().x, 0);
        EXPECT_FALSE(h.find("Menu Fade")->activeSelf());
        EXPECT_EQ(h.find("Audio/BGM")->childCount(), 0u) << "no music on the first run";
        // With no option file the start itself asks for a resolution, once and in full screen at a
        // width of 1920.
        EXPECT_EQ(game::lastResolutionRequest().count, 1);
        EXPECT_TRUE(game::lastResolutionRequest().fullScreen);
        EXPECT_EQ(game::lastResolutionRequest().width, 1920);
    }
    // The option file is what marks a later run: no save1 is written in this test, and the title
    // still comes up.
    data.write("save0", R"({"languageNumber":0,"resolutionPosX":-153.5,"masterVolume":0,"bgmVolume":0,"effectVolume":0})");
    {
        test::SceneHarness h;
        test::loadPersistenceScene(h, menu);
        h.step(3);
        // The title lies at camera x 3840, the language screen at 0.
        EXPECT_EQ(h.scene().mainCamera()->object().localPosition().x, 3840);
        EXPECT_TRUE(h.find("Menu Fade")->activeSelf());
        EXPECT_EQ(h.find("Audio/BGM")->childCount(), 1u);
        EXPECT_TRUE(test::AppDataFolder::logged("found; applying the stored options"));
    }
}

}  // namespace
