// A small room for the reusable interaction components: the hub with its
// message line, the sound manager, and the objects a test adds.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace test {

// A test builds a Room for each case: the constructor loads the fixed objects and the test's own
// into `h`, and the accessors then read the live scene by object path. Load problems are reported
// as test failures without stopping the test, so a bad scene shows up next to the checks it
// breaks.
class Room {
public:
    // `objects` is the inside of a JSON list of objects.
    explicit Room(const std::string& objects) {
        // The audio device opens once per test process, however many rooms follow. The driver
        // variable has to be set before open(), because SDL picks its driver when audio starts.
        static bool audioOpen = false;
        if (!audioOpen) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            eng::Audio::global().open();
            audioOpen = true;
        }
        // The comma before `objects` is added only when there are some, since JSON allows no comma
        // after the last list entry.
        const std::string json = R"({"objects": [
          {"name": "Hub", "components": [{"type": "GameManager", "text": "UI/Text"}]},
          {"name": "UI", "children": [{"name": "Text", "text": {}}]},
          {"name": "Audio", "components": [{"type": "AudioManager",
              "sfxRoot": "Audio/SFX", "uiSfxRoot": "Audio/UISFX", "bgmRoot": "Audio/BGM"}],
           "children": [{"name": "SFX"}, {"name": "UISFX"}, {"name": "BGM"}]})" +
                                 std::string(objects.empty() ? "" : ",\n") + objects + "]}";
        eng::LoadResult r = h.load(json);
        for (auto& i : r.issues) ADD_FAILURE() << i.describe();
        gm = game::GameManager::instance;
        am = game::AudioManager::instance;
        if (!gm || !am) ADD_FAILURE() << "no hub or sound manager";
    }

    // Records a failure and returns null for an unknown path; the accessors below use the result
    // directly, so they need a path that exists.
    eng::Object* obj(const std::string& path) {
        eng::Object* o = h.find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    bool shown(const std::string& path) { return obj(path)->activeSelf(); }
    bool clickable(const std::string& path) { return obj(path)->clickEnabled(); }
    float x(const std::string& path) { return obj(path)->localPosition().x; }
    float y(const std::string& path) { return obj(path)->localPosition().y; }
    float angle(const std::string& path) { return obj(path)->localEuler().z; }
    float alpha(const std::string& path) { return obj(path)->sprite()->color().a; }
    std::string message() { return obj("UI/Text")->text()->text(); }
    void show(const std::string& path, bool on) { obj(path)->setActive(on); }

    // Sound effects playing now, and the clip file of the newest one.
    size_t sounds() { return obj("Audio/SFX")->childCount(); }
    // Takes the last child of SFX as the newest sound; with no children, no source or no clip the
    // answer is an empty string.
    std::string lastSound() {
        eng::Object* sfx = obj("Audio/SFX");
        if (sfx->childCount() == 0) return "";
        auto* s = sfx->child(sfx->childCount() - 1)->get<eng::AudioSource>();
        return s && s->clip ? s->clip->path : "";
    }
    std::string music() {
        eng::Object* bgm = obj("Audio/BGM");
        if (bgm->childCount() == 0) return "";
        auto* s = bgm->child(0)->get<eng::AudioSource>();
        return s && s->clip ? s->clip->path : "";
    }

    SceneHarness h;
    game::GameManager* gm = nullptr;
    game::AudioManager* am = nullptr;
};

}  // namespace test
