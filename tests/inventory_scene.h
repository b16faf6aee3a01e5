// The inventory bar fixture with the game's own language tables and sound,
// plus helpers that reach the bar only through pointer clicks.
#pragma once
#include "test_paths.h"
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace invtest {

using eng::Object;
using game::GameManager;

inline const char* kStrip = "Main Camera/Inventory/Strip";
inline const char* kToPage2 = "Main Camera/Inventory/To Page 2";
inline const char* kToPage1 = "Main Camera/Inventory/To Page 1";

using test::languages;

inline std::string fixturePath() { return testpaths::tests() + "/fixtures/inventory_bar.json"; }

// A pick-up "Items/Pebble k" with one name per language ("Pebble k" in
// language 0, "Pebble k (code)" in the others) and its picture on the strip.
inline std::string pebbles(int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        std::string n = "Pebble " + std::to_string(k);
        std::string names = "\"" + n + "\"";
        for (size_t l = 1; l < languages().languageCount(); ++l)
            names += ",\"" + n + " (" + languages().language(l).code + ")\"";
        float x = -1700.0f + 280.0f * float(k % 6), y = k < 6 ? 700.0f : 350.0f;
        out += R"(,{"name": ")" + n + R"( Picture", "parent": "Main Camera/Inventory/Strip", "active": false,
                   "sprite": {"image": "art/items/coin.svg", "size": [480, 480], "order": 702}})";
        out += R"(,{"name": ")" + n + R"(", "parent": "Items", "pos": [)" + std::to_string(x) + "," + std::to_string(y) +
               R"(, 0], "click": {"size": [240, 240]},
                   "components": [{"type": "GetItem", "itemName": [)" + names + R"(],
                                   "itemImage": "Main Camera/Inventory/Strip/)" + n + R"( Picture"}]})";
    }
    return out;
}

class InventoryScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Audio::global().open();
    }
    // extraObjects: more objects, each written as ",{...}".
    void load(const std::string& extraObjects = "") {
        std::string json = R"({"include": [")" + fixturePath() + R"("], "objects": [{"name": "Test Marker"})" +
                           extraObjects + "]}";
        eng::LoadResult r = h.load(json, &languages());
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        h.scene().setMainCamera(h.find("Main Camera")->get<eng::Camera>());
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        test::useGameMessages(*gm);
        h.step();  // start(): the empty inventory
    }

    Object* obj(const std::string& path) { return h.find(path); }
    Object* strip() { return obj(kStrip); }
    Object* frame(int s, bool selected = false) {
        return obj(std::string(kStrip) + "/Slot " + std::to_string(s) + (selected ? " Selected" : ""));
    }
    void clickSlot(int s) { h.click(frame(s)->position().xy()); }
    void pick(const std::string& name) { h.click("Items/" + name); }
    void pickPebbles(int from, int to) {
        for (int k = from; k < to; ++k) pick("Pebble " + std::to_string(k));
    }
    const std::string& key(int s) { return gm->inventory.haveItem[size_t(s)]; }
    const std::string& selected() { return gm->inventory.inventorySelectString; }
    std::string itemLabel() { return gm->itemText->text()->text(); }
    std::string message() { return gm->text->text()->text(); }
    float stripX() { return strip()->localPosition().x; }
    bool active(const std::string& path) { return obj(path)->activeInHierarchy(); }
    // How many players of sound effect n are running now.
    int playing(int n) {
        int c = 0;
        for (eng::AudioSource* s : game::AudioManager::instance->playingSfxSources)
            if (s->clip == game::AudioManager::instance->sfx(n)) ++c;
        return c;
    }
    // For each slot: exactly one frame shown, and which.
    std::string frames() {
        std::string out;
        for (int s = 0; s < 10; ++s) {
            bool n = frame(s)->activeSelf(), c = frame(s, true)->activeSelf();
            out += n == c ? '!' : (c ? 'S' : '.');
        }
        return out;
    }

    test::SceneHarness h;
    GameManager* gm = nullptr;
};

}  // namespace invtest
