// The fixture scene of the save and option tests: hub, audio, a data
// manager with four object lists, four item pictures on an inventory
// strip, the options panel's marks and sliders, a save point.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "game/core/game_manager.h"
#include "harness.h"
#include "persistence_fixture.h"

namespace test {

// Holds a JSON scene and loads it through a SceneHarness, leaving it one frame old for the tests.
// loadPersistenceScene opens the sound device on its first call, splices in the caller's extra
// objects, loads the text, hands the GameManager the table from threeLanguages and then steps.
// Components name other objects by slash-separated paths, so renaming or moving an object means
// changing the paths that lead to it. No two onOffObjects lists have the same pattern of active
// and inactive objects.
inline const char* kPersistenceScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "GameManager", "text": "UI/Text", "steamManager": "steamManager",
      "saveNumber": 1}]},
  {"name": "Audio", "components": [{"type": "AudioManager", "sfxRoot": "Audio/SFX", "uiSfxRoot": "Audio/UI",
      "bgmRoot": "Audio/BGM"}], "children": [{"name": "SFX"}, {"name": "UI"}, {"name": "BGM"}]},
  {"name": "steamManager"},
  {"name": "UI", "children": [
    {"name": "Text", "text": {}},
    {"name": "Page2Arrow", "active": false, "sprite": {}},
    {"name": "Strip", "pos": [17, 0, 600], "children": [
      {"name": "Pic0", "active": false, "pos": [0, 0, 5], "sprite": {}},
      {"name": "Pic1", "active": false, "pos": [0, 0, 5], "sprite": {}},
      {"name": "Pic2", "active": false, "pos": [0, 0, 5], "sprite": {}},
      {"name": "Pic3", "active": false, "pos": [0, 0, 5], "sprite": {}}]}]},
  {"name": "Options", "children": [
    {"name": "LangCheck", "pos": [1, 2, 0], "sprite": {}},
    {"name": "Lang 0", "pos": [-606.6, -78.3, 0]}, {"name": "Lang 1", "pos": [-414.6, -78.3, 0]},
    {"name": "Lang 2", "pos": [-414.6, -125.5, 0]},
    {"name": "ResCheck", "pos": [-153.5, 0, 0], "sprite": {}},
    {"name": "Volume", "components": [{"type": "AudioVolumeUI"}]},
    {"name": "Master", "pos": [0, 300, 0], "click": {"size": [600, 60]}, "components": [{"type": "OptionSlider", "listener": "Options/Volume", "volume": "master"}]},
    {"name": "Music", "click": {"size": [600, 60]}, "components": [{"type": "OptionSlider", "listener": "Options/Volume", "volume": "bgm"}]},
    {"name": "Effects", "pos": [0, -300, 0], "click": {"size": [600, 60]}, "components": [{"type": "OptionSlider", "listener": "Options/Volume", "volume": "sfx"}]}]},
  {"name": "Puzzles", "children": [
    {"name": "A0"}, {"name": "A1", "active": false}, {"name": "A2"},
    {"name": "B0", "active": false}, {"name": "B1"},
    {"name": "C0"},
    {"name": "D0", "active": false}]},
  {"name": "Data", "components": [{"type": "DataManager",
      "languageCheck": "Options/LangCheck", "resolutionCheck": "Options/ResCheck", "steamManager": "steamManager",
      "languageButtons": ["Options/Lang 0", "Options/Lang 1", "Options/Lang 2"],
      "materSlider": "Options/Master", "bgmSlider": "Options/Music", "sfxSlider": "Options/Effects",
      "onOffObjects0": ["Puzzles/A0", "Puzzles/A1", "Puzzles/A2"], "onOffObjects1": ["Puzzles/B0", "Puzzles/B1"],
      "onOffObjects2": ["Puzzles/C0"], "onOffObjects3": ["Puzzles/D0"],
      "itemImage": ["UI/Strip/Pic0", "UI/Strip/Pic1", "UI/Strip/Pic2", "UI/Strip/Pic3"],
      "inventoryArrow": "UI/Page2Arrow"}]},
  {"name": "Save Point", "pos": [500, 0, 0], "click": {"size": [200, 200]},
   "components": [{"type": "SaveData", "nowPosition": "1st Floor Save"}]}
]})";

// Three languages: message 3 "Saved." in each, and the two save failures.
inline std::vector<game::TextClass> threeLanguages() {
    std::vector<game::TextClass> t(3);
    // Message 3 differs by language, so it shows which one is in use; messages 20, 21, 620 and 621
    // read the same in all three.
    const char* saved[] = {"Game saved.", "저장했습니다.", "Gespeichert."};
    for (int l = 0; l < 3; ++l) {
        // Sized before the indexed writes: the highest index is 621, so 640 entries cover them.
        t[size_t(l)].text.resize(640);
        t[size_t(l)].text[3] = saved[l];
        t[size_t(l)].text[620] = "Not saved.";
        t[size_t(l)].text[621] = "Progress not saved.";
        t[size_t(l)].text[20] = "Photo";
        t[size_t(l)].text[21] = "Album full";
    }
    return t;
}

// Loads the scene (plus `extra` objects) with three languages and runs its first frame.
inline void loadPersistenceScene(SceneHarness& h, const std::string& extraObjects = "") {
    // A static in an inline function is one object for the whole program, so the device opens once
    // however many test files call this.
    static bool audioOpen = false;
    if (!audioOpen) {
        // Set before the open, since SDL picks its driver when audio starts; the final 1 replaces
        // a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Audio::global().open();
        audioOpen = true;
    }
    std::string json = kPersistenceScene;
    // The last ']' closes the outer objects array, so the extras become its final elements.
    // Separate several with commas but put none in front, as that one is added here.
    if (!extraObjects.empty()) json.insert(json.rfind(']'), "," + extraObjects);
    eng::LoadResult r = h.load(json);
    // A failed ASSERT returns from this function alone; the calling test runs on.
    ASSERT_TRUE(r.ok()) << r.issues.front().describe();
    ASSERT_NE(game::GameManager::instance, nullptr);
    // Needs the instance that the load created, and comes before the step so the first frame
    // already has these texts.
    game::GameManager::instance->textArr = threeLanguages();
    h.step();
}

}  // namespace test
