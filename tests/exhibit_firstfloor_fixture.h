// A room for the first-floor exhibits: the inventory bar (items are taken
// and selected through real clicks), six screen arrows, a two-language
// message table, pick-ups "Items/<name>" and the objects a test adds.
#pragma once
#include "test_paths.h"
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace fftest {

inline const char* kSewnShut = "The head is sewn shut.";
inline const char* kHandsFull = "Your hands are full.";

// A pick-up for each name, in a row along the top of the screen; its
// language-1 name is the name with " (ko)".
inline std::string pickUps(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        out += R"(,{"name": ")" + n + R"(", "parent": "Items", "pos": [)" + std::to_string(-1700 + 200 * int(i)) +
               R"(, 950, 0], "click": {"size": [150, 150]},
                  "components": [{"type": "GetItem", "activeOffGameObject": true, "itemName": [")" + n + R"(", ")" + n +
               R"x( (ko)"]}]})x";
    }
    return out;
}

class Room {
public:
    // objects: more objects, each written as ",{...}".
    Room(const std::string& objects, const std::vector<std::string>& items) {
        static bool audioOpen = false;
        if (!audioOpen) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            eng::Audio::global().open();
            audioOpen = true;
        }
        std::string arrows;
        for (int a = 0; a < 6; ++a)
            arrows += std::string(a ? "," : "") + R"({"name": "A)" + std::to_string(a) +
                      R"(", "sprite": {"size": [10, 10]}})";
        std::string json = R"({"include": [")" + testpaths::tests() +
                           R"(/fixtures/inventory_bar.json"], "objects": [{"name": "Arrows", "pos": [0, -3000, 0], "children": [)" +
                           arrows + "]}" + pickUps(items) + objects + "]}";
        eng::LoadResult r = h.load(json);
        for (auto& i : r.issues) ADD_FAILURE() << i.describe();
        h.scene().setMainCamera(h.find("Main Camera")->get<eng::Camera>());
        gm = game::GameManager::instance;
        gm->textArr = {{{"", kHandsFull, "", "", kSewnShut}}, {{"", "(ko) full", "", "", "(ko) sewn"}}};
        for (int a = 0; a < 6; ++a) gm->screenArrow.push_back(obj("Arrows/A" + std::to_string(a)));
        gm->ScreenArrowBottom();
        h.step();  // start(): the empty inventory
    }

    eng::Object* obj(const std::string& path) {
        eng::Object* o = h.find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    bool shown(const std::string& path) { return obj(path)->activeSelf(); }
    bool clickable(const std::string& path) { return obj(path)->clickEnabled(); }
    eng::Vec3 at(const std::string& path) { return obj(path)->localPosition(); }
    void click(const std::string& path) { h.click(path); }
    std::string message() { return gm->text->text()->text(); }

    // Takes the pick-up, or selects the item through its slot.
    void pick(const std::string& item) { h.click("Items/" + item); }
    int slotOf(const std::string& item) {
        for (int s = 0; s < 10; ++s)
            if (gm->inventory.haveItem[size_t(s)] == item) return s;
        return -1;
    }
    void hold(const std::string& item) {
        int s = slotOf(item);
        ASSERT_GE(s, 0) << item << " is not in the inventory";
        h.click(obj("Main Camera/Inventory/Strip/Slot " + std::to_string(s))->position().xy());
        ASSERT_EQ(gm->inventory.inventorySelectString, item);
    }
    void pickAndHold(const std::string& item) {
        pick(item);
        hold(item);
    }
    const std::string& held() { return gm->inventory.inventorySelectString; }

    // Arrow modes by the arrows shown: "bottom", "middle", "none" or "other".
    std::string arrows() {
        std::string on;
        for (int a = 0; a < 6; ++a) on += gm->screenArrow[size_t(a)]->sprite()->color().a == 1.0f ? '1' : '0';
        if (on == "010000") return "bottom";
        if (on == "001100") return "middle";
        if (on == "000000") return "none";
        return "other " + on;
    }

    // Players of sound effect n running now, and of a named clip.
    int playing(int n) { return playingClip(game::AudioManager::instance->sfx(n)); }
    int playing(const std::string& clipPath) { return playingClip(eng::Audio::global().clip(clipPath, false)); }
    int playingClip(const eng::AudioClip* clip) {
        int c = 0;
        for (eng::AudioSource* s : game::AudioManager::instance->playingSfxSources)
            if (clip && s->clip == clip) ++c;
        return c;
    }

    test::SceneHarness h;
    game::GameManager* gm = nullptr;
};

}  // namespace fftest
