// The start menu test scene (fixtures/startmenu.json) with the game's
// language tables and sound, in a fresh app data folder, and a recorder of
// what the player sees and hears frame by frame.
#pragma once
#include "test_paths.h"
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/registry.h"
#include "engine/strings.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/startmenu/game_play.h"
#include "game/startmenu/register_startmenu.h"
#include "harness.h"
#include "persistence_fixture.h"

namespace startmenu {

using eng::Object;
using game::GameManager;

using test::languages;

// Message n of language l from the game's tables.
inline std::string message(size_t l, int n) { return languages().messageArray(l).at(size_t(n)); }

class StartMenuScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game::registerStartMenuComponents(eng::ComponentRegistry::global()); }
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Audio::global().open();
    }
    // A fresh start of the game on the same app data folder.
    void start() {
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();
        const std::string json =
            R"({"include": [")" + testpaths::tests() + R"(/fixtures/startmenu.json"], "objects": []})";
        eng::LoadResult r = hp->load(json, &languages());
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        hp->scene().setMainCamera(obj("Main Camera")->get<eng::Camera>());
        ASSERT_NE(GameManager::instance, nullptr);
        test::useGameMessages(*GameManager::instance);
        hp->step(3);  // set-up, and the title screen when the options exist
    }
    // The options of a player who chose language l before.
    void optionsExist(int language = 0) {
        data.write("save0", R"({"languageNumber":)" + std::to_string(language) +
                                R"(,"resolutionPosX":-153.5,"masterVolume":0,"bgmVolume":0,"effectVolume":0})");
    }

    Object* obj(const std::string& path) { return hp->find(path); }
    GameManager& gm() { return *GameManager::instance; }
    game::GamePlay& play() { return *obj("Title Screen/Play")->get<game::GamePlay>(); }
    eng::Vec3 cam() { return obj("Main Camera")->localPosition(); }
    std::string middleText() { return obj("Main Camera/Middle Text")->text()->text(); }
    float alpha(const std::string& path) { return obj(path)->sprite()->color().a; }
    bool active(const std::string& path) { return obj(path)->activeSelf(); }
    // Music n is what plays now.
    bool musicIs(int n) {
        Object* bgm = obj("Audio/BGM");
        if (bgm->childCount() != 1) return false;
        auto* src = bgm->child(0)->get<eng::AudioSource>();
        return src && src->clip == game::AudioManager::instance->bgmClip.at(size_t(n));
    }
    bool fading() { return active("Main Camera/Fade"); }

    test::AppDataFolder data;
    std::unique_ptr<test::SceneHarness> hp;
};

// Steps the scene and notes every sound effect that starts, every new
// caption and the view name, with the game time of each.
class Recorder {
public:
    struct Event {
        double t;
        std::string what;  // "sfx 27", "caption <text>", "view <name>"
    };
    explicit Recorder(test::SceneHarness& h) : h_(h) {}

    void run(double seconds, const std::function<bool()>& stopWhen = {}) {
        for (int i = 0; i < int(seconds * 50 + 0.5); ++i) {
            h_.step();
            note();
            if (stopWhen && stopWhen()) return;
        }
    }
    std::vector<int> sounds() const {
        std::vector<int> out;
        for (auto& e : events)
            if (e.what.rfind("sfx ", 0) == 0) out.push_back(std::stoi(e.what.substr(4)));
        return out;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e.what.rfind("caption ", 0) == 0) out.push_back(e.what.substr(8));
        return out;
    }
    // Time of the first event, -1 when it did not happen.
    double when(const std::string& what) const {
        for (auto& e : events)
            if (e.what == what) return e.t;
        return -1;
    }
    std::vector<Event> events;

private:
    void note() {
        double t = h_.scene().time().time;
        game::AudioManager* am = game::AudioManager::instance;
        std::set<const Object*> now;
        Object* root = h_.find("Audio/SFX");
        for (size_t i = 0; i < root->childCount(); ++i) {
            Object* c = root->child(i);
            now.insert(c);
            if (seen_.count(c)) continue;
            auto* src = c->get<eng::AudioSource>();
            for (int n = 0; n < 100 && src; ++n)
                if (am->sfx(n) && am->sfx(n) == src->clip) {
                    events.push_back({t, "sfx " + std::to_string(n)});
                    break;
                }
        }
        seen_ = now;
        std::string text = h_.find("Main Camera/Middle Text")->text()->text();
        if (text != caption_) {
            caption_ = text;
            if (!text.empty()) events.push_back({t, "caption " + text});
        }
        const std::string& view = GameManager::instance->nowPosition;
        if (view != view_) {
            view_ = view;
            events.push_back({t, "view " + view});
        }
    }
    test::SceneHarness& h_;
    std::set<const Object*> seen_;
    std::string caption_, view_;
};

}  // namespace startmenu
