// The navigation test scene (fixtures/nav_floor.json) with the game's
// language tables and sound, and helpers that reach it only through the
// pointer and the keyboard.
#pragma once
#include "test_paths.h"
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/strings.h"
#include "game/core/game_manager.h"
#include "game/navigation/back_arrows.h"
#include "game/navigation/side_arrows.h"
#include "harness.h"

namespace navtest {

using eng::Object;
using game::GameManager;

using test::languages;

inline std::string fixture(const std::string& name) { return testpaths::tests() + "/fixtures/" + name; }

inline void openDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Audio::global().open();
}

// Loads a scene that includes the given fixture files, names its camera the
// main one and fills the hub's message tables.
inline void loadScene(test::SceneHarness& h, const std::string& includes, const std::string& objects = "") {
    std::string json = R"({"include": [)" + includes + R"(], "objects": [{"name": "Test Marker"})" + objects + "]}";
    eng::LoadResult r = h.load(json, &languages());
    ASSERT_TRUE(r.ok()) << r.issues.front().describe();
    if (Object* cam = h.find("Main Camera"))
        if (auto* c = cam->get<eng::Camera>()) h.scene().setMainCamera(c);
    ASSERT_NE(GameManager::instance, nullptr);
    test::useGameMessages(*GameManager::instance);
}

class NavScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openDummyAudio(); }
    void SetUp() override { reload(); }
    // A fresh scene.
    void reload() {
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();
        loadScene(*hp, "\"" + fixture("nav_floor.json") + "\"");
        gm = GameManager::instance;
        hp->step(2);  // set-up, then the Middle arrows
    }
    Object* obj(const std::string& path) { return hp->find(path); }
    Object* camera() { return obj("Main Camera"); }
    eng::Vec3 cam() { return camera()->localPosition(); }
    const std::string& view() { return gm->nowPosition; }
    float alpha(const std::string& path) { return obj(path)->sprite()->color().a; }
    bool active(const std::string& path) { return obj(path)->activeSelf(); }
    void click(const std::string& path) { hp->click(path); }
    void key(int k) { hp->key(k); }
    // Clicks an object and lets the 0.15-second fade play out.
    void go(const std::string& path) {
        click(path);
        hp->seconds(0.4);
    }
    void pressKeyAndSettle(int k) {
        key(k);
        hp->seconds(1.3);
    }

    std::unique_ptr<test::SceneHarness> hp;
    GameManager* gm = nullptr;
};

inline const char* kLeft = "Main Camera/Arrows/Left";
inline const char* kRight = "Main Camera/Arrows/Right";
inline const char* kBack = "Main Camera/Arrows/Back";
inline const char* kTop = "Main Camera/Arrows/Top";
inline const char* kFade = "Main Camera/Fade";

}  // namespace navtest
