// Saves across builds whose saved lists grew: every stored flag lands on its
// own object (by the names a slot keeps, or for a slot written before the
// names by the layout table), and a slot that cannot be placed is put aside
// untouched while its backup loads.
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/persistence/data_manager.h"
#include "persistence_scene.h"

namespace {

using game::DataManager;
using game::GameManager;

// The fixture scene grown by a saved object in the middle of every list
// (N0 to N3, picture PicN), with B1 moved from list 1 to the end of list 0.
std::string grownScene() {
    std::string s = test::kPersistenceScene;
    auto swap = [&](const std::string& from, const std::string& to) {
        size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
    };
    swap(R"({"name": "D0", "active": false}]})",
         R"({"name": "D0", "active": false}, {"name": "N0"}, {"name": "N1", "active": false}, {"name": "N2"},
            {"name": "N3", "active": false}]})");
    swap(R"({"name": "Pic1", "active": false, "pos": [0, 0, 5], "sprite": {}},)",
         R"({"name": "PicN", "active": false, "pos": [0, 0, 5], "sprite": {}},
            {"name": "Pic1", "active": false, "pos": [0, 0, 5], "sprite": {}},)");
    swap(R"("onOffObjects0": ["Puzzles/A0", "Puzzles/A1", "Puzzles/A2"], "onOffObjects1": ["Puzzles/B0", "Puzzles/B1"],
      "onOffObjects2": ["Puzzles/C0"], "onOffObjects3": ["Puzzles/D0"],
      "itemImage": ["UI/Strip/Pic0", "UI/Strip/Pic1", "UI/Strip/Pic2", "UI/Strip/Pic3"],)",
         R"("onOffObjects0": ["Puzzles/A0", "Puzzles/N0", "Puzzles/A1", "Puzzles/A2", "Puzzles/B1"],
      "onOffObjects1": ["Puzzles/N1", "Puzzles/B0"], "onOffObjects2": ["Puzzles/N2", "Puzzles/C0"],
      "onOffObjects3": ["Puzzles/N3", "Puzzles/D0"],
      "itemImage": ["UI/Strip/Pic0", "UI/Strip/PicN", "UI/Strip/Pic1", "UI/Strip/Pic2", "UI/Strip/Pic3"],)");
    return s;
}

class SaveLayout : public ::testing::Test {
protected:
    void SetUp() override { start(test::kPersistenceScene); }
    // A fresh start of the game on a scene (the managers are one of a kind).
    void start(const std::string& scene) {
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();
        eng::LoadResult r = hp->load(scene);
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        GameManager::instance->textArr = test::threeLanguages();
        hp->step();
    }
    eng::Object* obj(const std::string& p) { return hp->find(p); }
    DataManager& dm() { return *DataManager::instance; }
    GameManager& gm() { return *GameManager::instance; }
    // A layout table in the app data folder, used by the next load.
    void useTable(const std::string& json) {
        data.write("layout.json", json);
        dm().saveLayout = data.path("layout.json");
    }

    test::AppDataFolder data;
    std::unique_ptr<test::SceneHarness> hp;
};

TEST_F(SaveLayout, ASaveFindsEveryFlagOnItsObjectInASceneGrownInTheMiddleOfEveryList) {
    // Every object the other way from how the scene places it, two pictures carried.
    for (const char* p : {"Puzzles/A0", "Puzzles/A1", "Puzzles/A2", "Puzzles/B0", "Puzzles/B1", "Puzzles/C0", "Puzzles/D0"})
        obj(p)->setActive(!obj(p)->activeSelf());
    gm().inventory.haveItem[0] = "Key";
    gm().inventory.haveItem[6] = "Coin";
    obj("UI/Strip/Pic1")->setActive(true);
    obj("UI/Strip/Pic1")->setLocalPosition({0, 1260, 5});
    obj("UI/Strip/Pic3")->setActive(true);
    obj("UI/Strip/Pic3")->setLocalPosition({964, 530, 5});
    ASSERT_TRUE(dm().SaveData(1));

    start(grownScene());
    ASSERT_TRUE(dm().LoadData(1));
    for (auto [path, on] : std::vector<std::pair<std::string, bool>>{
             {"Puzzles/A0", false}, {"Puzzles/A1", true}, {"Puzzles/A2", false}, {"Puzzles/B0", true},
             {"Puzzles/B1", false}, {"Puzzles/C0", false}, {"Puzzles/D0", true},
             // What the save does not know stays as the scene places it.
             {"Puzzles/N0", true}, {"Puzzles/N1", false}, {"Puzzles/N2", true}, {"Puzzles/N3", false},
             {"UI/Strip/Pic0", false}, {"UI/Strip/PicN", false}, {"UI/Strip/Pic1", true}, {"UI/Strip/Pic2", false},
             {"UI/Strip/Pic3", true}})
        EXPECT_EQ(obj(path)->activeSelf(), on) << path;
    EXPECT_EQ(dm().slotPictures[0], obj("UI/Strip/Pic1"));
    EXPECT_EQ(dm().slotPictures[6], obj("UI/Strip/Pic3"));
    EXPECT_EQ(gm().inventory.haveItem[6], "Coin");

    // The next save writes the grown scene's own names.
    ASSERT_TRUE(dm().SaveData(1));
    auto j = nlohmann::json::parse(data.read("save1"));
    EXPECT_EQ(j["objectNames0"], nlohmann::json({"Puzzles/A0", "Puzzles/N0", "Puzzles/A1", "Puzzles/A2", "Puzzles/B1"}));
    EXPECT_EQ(j["itemImageNames"][1], "UI/Strip/PicN");
}

TEST_F(SaveLayout, RenamedAndDroppedObjectsOfTheTableLetAnOldSlotLoad) {
    useTable(R"({"renamed": {"Puzzles/Old A1": "Puzzles/Older A1", "Puzzles/Older A1": "Puzzles/A1"},
                 "dropped": ["Puzzles/Gone"]})");
    data.write("save1", R"({"haveItem": [], "objectActive0": [true, false, true],
        "objectNames0": ["Puzzles/Old A1", "Puzzles/Gone", "Puzzles/A0"], "cameraPositionY": 0})");
    obj("Puzzles/A0")->setActive(false);
    ASSERT_TRUE(dm().LoadData(1));
    EXPECT_TRUE(obj("Puzzles/A1")->activeSelf()) << "found through two renames";
    EXPECT_TRUE(obj("Puzzles/A0")->activeSelf());
    EXPECT_TRUE(obj("Puzzles/A2")->activeSelf()) << "not in the slot: as placed";
}

TEST_F(SaveLayout, ASlotThatCannotBePlacedIsPutAsideUntouchedAndItsBackupLoads) {
    const std::string table = R"({"unnamed": {"objectActive0": ["Puzzles/A0", "Puzzles/A1", "Puzzles/A2"],
        "objectActive1": ["Puzzles/B0", "Puzzles/B1"], "objectActive2": ["Puzzles/C0"], "objectActive3": ["Puzzles/D0"],
        "itemImages": ["UI/Strip/Pic0", "UI/Strip/Pic1", "UI/Strip/Pic2", "UI/Strip/Pic3"]}, "dropped": ["Puzzles/Gone"]})";
    const std::string backup = R"({"haveItem": ["Backup"], "objectActive0": [false, true, false],
        "objectActive1": [true, true], "objectActive2": [true], "objectActive3": [false],
        "itemImages": [false, false, false, false], "cameraPositionY": 0})";
    struct Case {
        const char* what;
        std::string slot;
    } cases[] = {
        {"a name no list of the scene holds, nor the dropped ones",
         R"({"haveItem": ["Slot"], "objectActive0": [true], "objectNames0": ["Puzzles/Unknown"], "cameraPositionY": 0})"},
        {"names and flags that do not pair up",
         R"({"haveItem": ["Slot"], "objectActive0": [true, true], "objectNames0": ["Puzzles/A0"], "cameraPositionY": 0})"},
        {"a slot without names whose list is longer than the layout of such slots",
         R"({"haveItem": ["Slot"], "objectActive0": [true, true, true, true], "objectActive1": [true, true],
             "objectActive2": [true], "objectActive3": [true], "itemImages": [false, false, false, false],
             "cameraPositionY": 0})"},
        {"a slot without names whose list is shorter",
         R"({"haveItem": ["Slot"], "objectActive0": [true, true], "objectActive1": [true, true],
             "objectActive2": [true], "objectActive3": [true], "itemImages": [false, false, false, false],
             "cameraPositionY": 0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(test::kPersistenceScene);
        for (auto name : {"save1", "save1.bak", "save1.unreadable-1"}) std::filesystem::remove(data.path(name));
        useTable(table);
        data.write("save1", c.slot);
        data.write("save1.bak", backup);
        ASSERT_TRUE(dm().LoadData(1));
        EXPECT_EQ(gm().inventory.haveItem[0], "Backup");
        EXPECT_TRUE(obj("Puzzles/A1")->activeSelf());
        EXPECT_FALSE(obj("Puzzles/D0")->activeSelf());
        EXPECT_EQ(data.read("save1"), backup) << "the backup takes the place of the slot put aside";
        EXPECT_EQ(data.read("save1.unreadable-1"), c.slot);
        // The next save does not turn the slot that was put aside into the backup.
        ASSERT_TRUE(dm().SaveData(1));
        EXPECT_EQ(data.read("save1.bak"), backup);
    }
    // Neither fits: a new game, and both files kept.
    start(test::kPersistenceScene);
    for (auto name : {"save1", "save1.bak", "save1.unreadable-1", "save1.bak.unreadable-1"})
        std::filesystem::remove(data.path(name));
    useTable(table);
    data.write("save1", cases[0].slot);
    data.write("save1.bak", cases[1].slot);
    EXPECT_FALSE(dm().LoadData(1));
    EXPECT_EQ(data.read("save1.unreadable-1"), cases[0].slot);
    EXPECT_EQ(data.read("save1.bak.unreadable-1"), cases[1].slot);
}

// The museum itself, grown by a saved object in the middle of each list, loads
// a slot the game wrote before slots kept names (the storage room and first
// floor played, saved at the guest book): every flag lands on the object the
// layout table names for its place.
TEST(SaveLayoutMuseum, ASlotOfTheFormatBeforeNamesContinuesInAGrownMuseum) {
    test::AppDataFolder data;
    game::registerComponents();
    eng::App app;
    game::GameOptions opt;
    opt.headless = true;
    ASSERT_TRUE(game::startGame(app, opt));
    DataManager& dm = *DataManager::instance;
    const game::SaveLayoutTable* table = dm.layoutTable();
    ASSERT_NE(table, nullptr);
    for (int k = 0; k < game::kSavedLists; ++k) {
        auto& list = k < 4 ? dm.onOffObjects(k) : dm.itemImage;
        eng::Object& added = app.scene().create("Added Saved Object " + std::to_string(k));
        added.setActive(true);
        list.insert(list.begin() + std::ptrdiff_t(list.size() / 2), &added);
    }
    data.copyFixture("persistence/save1_before_names.json", "save1");
    const auto slot = nlohmann::json::parse(data.read("save1"));
    ASSERT_TRUE(dm.LoadData(1));

    const char* keys[] = {"objectActive0", "objectActive1", "objectActive2", "objectActive3", "itemImages"};
    size_t switchedOn = 0;
    for (int k = 0; k < game::kSavedLists; ++k) {
        ASSERT_EQ(slot[keys[k]].size(), table->unnamed[size_t(k)].size()) << keys[k];
        for (size_t i = 0; i < slot[keys[k]].size(); ++i) {
            std::string path = table->unnamed[size_t(k)][i];
            if (auto r = table->renamed.find(path); r != table->renamed.end()) path = r->second;  // moved since
            if (table->dropped.count(path)) continue;  // no longer saved: its flag is ignored
            eng::Object* o = app.scene().find(path);
            ASSERT_NE(o, nullptr) << path;
            EXPECT_EQ(o->activeSelf(), slot[keys[k]][i].get<bool>()) << keys[k] << " " << i << " " << o->path();
            switchedOn += slot[keys[k]][i].get<bool>();
        }
        EXPECT_TRUE(app.scene().find("Added Saved Object " + std::to_string(k))->activeSelf());
    }
    EXPECT_GT(switchedOn, 20u) << "the fixture is a game well under way";
    for (size_t s = 0; s < 10; ++s) EXPECT_EQ(GameManager::instance->inventory.haveItem[s], slot["haveItem"][s]);
}

TEST_F(SaveLayout, APieceMovedToAnotherParentSavesUnderTheNameTheSceneGaveIt) {
    // A puzzle moves a saved piece under another object (a doll swapped on its shelf).
    obj("Puzzles/A1")->setParent(obj("Puzzles/C0"));
    obj("Puzzles/C0/A1")->setActive(!obj("Puzzles/C0/A1")->activeSelf());
    bool moved = obj("Puzzles/C0/A1")->activeSelf();
    ASSERT_TRUE(dm().SaveData(1));
    EXPECT_EQ(nlohmann::json::parse(data.read("save1"))["objectNames0"][1], "Puzzles/A1");

    start(test::kPersistenceScene);
    ASSERT_TRUE(dm().LoadData(1)) << "the slot fits the scene it was written from";
    EXPECT_EQ(obj("Puzzles/A1")->activeSelf(), moved);
    EXPECT_FALSE(data.has("save1.unreadable-1"));
}

}  // namespace
