// Test harness: a scene built from inline JSON, stepped at a fixed frame
// rate, with pointer and key input going through the real dispatch.
#pragma once
#include "test_paths.h"
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/strings.h"
#include "game/core/game_manager.h"
#include "game/register.h"

namespace test {

// The game's own language tables (assets/lang), loaded once.
inline const eng::StringTables& languages() {
    static eng::StringTables t = [] {
        eng::StringTables s;
        s.load(eng::files::join(testpaths::assets(), "lang"));
        return s;
    }();
    return t;
}

// The hub speaks the game's messages in every language.
inline void useGameMessages(game::GameManager& gm) {
    for (size_t l = 0; l < languages().languageCount(); ++l) gm.textArr.push_back({languages().messageArray(l)});
}

class SceneHarness {
public:
    explicit SceneHarness(int fps = 50) : fps_(fps) {
        static bool registered = false;
        if (!registered) { game::registerComponents(); registered = true; }
        scene_.setScreenSize({1920, 1080});
    }
    // Loads objects; a camera at the origin is added when the JSON has none.
    eng::LoadResult load(const std::string& json, const eng::StringTables* strings = nullptr) {
        eng::LoadResult r = eng::loadSceneText(scene_, testpaths::assets(), "fixture", json, strings);
        if (!scene_.mainCamera()) {
            eng::Object& cam = scene_.create("Test Camera");
            cam.setLocalPosition({0, 0, -10});
            scene_.setMainCamera(&cam.add<eng::Camera>());
        }
        return r;
    }
    eng::Scene& scene() { return scene_; }
    eng::Object* find(const std::string& path) { return scene_.find(path); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene_.beginFrame(1.0 / fps_);
            scene_.endFrame();
        }
    }
    void seconds(double s) { step(int(s * fps_ + 0.5)); }
    // World point to screen pixels through the camera.
    eng::Vec2 screenOf(eng::Vec2 world) { return scene_.mainCamera()->worldToScreen(world, scene_.screenSize()); }
    void press(eng::Vec2 world) {
        scene_.input().queue({eng::RawEvent::PointerMove, screenOf(world)});
        scene_.input().queue({eng::RawEvent::PointerDown, screenOf(world)});
        step();
    }
    void move(eng::Vec2 world) { scene_.input().queue({eng::RawEvent::PointerMove, screenOf(world)}); step(); }
    void release(eng::Vec2 world) { scene_.input().queue({eng::RawEvent::PointerUp, screenOf(world)}); step(); }
    void click(eng::Vec2 world) { press(world); release(world); }
    void click(const std::string& path) {
        eng::Object* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        click(o->position().xy());
    }
    void key(int code) {
        scene_.input().queue({eng::RawEvent::KeyDown, {}, code});
        step();
        scene_.input().queue({eng::RawEvent::KeyUp, {}, code});
        step();
    }

private:
    eng::Scene scene_;
    int fps_;
};

}  // namespace test
