// The fixture scene of the album tests: a hub, sound, the album manager
// with its panel and zoom panel, and interface pieces to hide. Photos are
// small PNGs written straight into the album folder.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/images.h"
#include "game/album/album_manager.h"
#include "game/core/game_manager.h"
#include "harness.h"
#include "persistence_fixture.h"

namespace test {

// The album scene as JSON, in which components refer to objects by path, so renaming an object
// means changing the paths here and in the tests. The helpers below put photos and an index into
// the data folder, and AlbumScene::load() then builds the scene on top of them. The sizes are tied
// to the drawing tests: the box is Zoom Panel/Area, and the layer takes the capture size, 101 x
// 51, so neighbouring pixels lie 1010 / 100 = 10.1 units apart across and 510 / 50 = 10.2 up.
inline const char* kAlbumScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "GameManager", "text": "UI/Text"}]},
  {"name": "Audio", "components": [{"type": "AudioManager", "sfxRoot": "Audio/SFX", "uiSfxRoot": "Audio/UI",
      "bgmRoot": "Audio/BGM"}], "children": [{"name": "SFX"}, {"name": "UI"}, {"name": "BGM"}]},
  {"name": "UI", "children": [
    {"name": "Text", "text": {}},
    {"name": "Camera Icon", "pos": [-1500, 900, 0], "sprite": {}, "click": {"size": [200, 200]},
     "components": [{"type": "CameraIcon", "manager": "Album"}]},
    {"name": "Album Icon", "pos": [-1200, 900, 0], "sprite": {}, "click": {"size": [200, 200]},
     "components": [{"type": "AlbumIcon", "manager": "Album"}]},
    {"name": "Arrow", "pos": [0, -900, 0], "sprite": {}},
    {"name": "Bar", "pos": [1700, 0, 0], "sprite": {}}]},
  {"name": "Flash", "active": false, "sprite": {"size": [3840, 2160], "order": 990}},
  {"name": "Album Panel", "active": false, "children": [
    {"name": "Photo", "sprite": {"size": [1680, 1030], "order": 960}, "click": {"size": [1680, 1030]},
     "components": [{"type": "AlbumPhotoClick", "manager": "Album"}]},
    {"name": "Photo Draw", "sprite": {"size": [1680, 1030], "order": 961}},
    {"name": "Counter", "pos": [0, -700, 0], "text": {}},
    {"name": "Prev", "pos": [-1100, 0, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumArrow", "manager": "Album", "left": true}]},
    {"name": "Next", "pos": [1100, 0, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumArrow", "manager": "Album", "right": true}]},
    {"name": "Delete", "pos": [600, -800, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumDelete", "manager": "Album"}]},
    {"name": "Close", "pos": [1500, 850, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumCloseButton", "manager": "Album"}]}]},
  {"name": "Zoom Panel", "active": false, "children": [
    {"name": "Photo", "sprite": {"size": [1010, 510], "order": 970}},
    {"name": "Draw", "sprite": {"size": [1010, 510], "order": 971}},
    {"name": "Area", "sprite": {"order": 980, "color": [1, 1, 1, 0]}, "pos": [100, 50, 0], "click": {"size": [1010, 510]}, "components": [{"type": "AlbumDrawArea", "manager": "Album"}]},
    {"name": "Pen", "sprite": {"order": 980, "color": [1, 1, 1, 0]}, "pos": [-1500, 500, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumDrawButton", "manager": "Album"}]},
    {"name": "Eraser", "sprite": {"order": 980, "color": [1, 1, 1, 0]}, "pos": [-1500, 300, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumEraseButton", "manager": "Album"}]},
    {"name": "Clear", "sprite": {"order": 980, "color": [1, 1, 1, 0]}, "pos": [-1500, 100, 0], "click": {"size": [150, 150]}, "components": [{"type": "AlbumClearAllButton", "manager": "Album"}]},
    {"name": "Pen Shadow", "active": false},
    {"name": "Eraser Shadow", "active": false},
    {"name": "Close", "sprite": {"order": 980, "color": [1, 1, 1, 0]}, "pos": [1500, 850, 0], "click": {"size": [150, 150]}, "components": [{"type": "ZoomCloseButton", "manager": "Album"}]}]},
  {"name": "Album", "components": [{"type": "ScreenshotAlbumManager",
      "captureWidth": 101, "captureHeight": 51,
      "albumPanel": "Album Panel", "photoRenderer": "Album Panel/Photo", "albumDrawRenderer": "Album Panel/Photo Draw",
      "counterText": "Album Panel/Counter",
      "zoomPanel": "Zoom Panel", "zoomPhotoRenderer": "Zoom Panel/Photo", "zoomDrawRenderer": "Zoom Panel/Draw",
      "drawArea": "Zoom Panel/Area", "drawSize": 2, "eraseSize": 3, "drawStep": 15,
      "drawShadow": "Zoom Panel/Pen Shadow", "eraseShadow": "Zoom Panel/Eraser Shadow",
      "hideBeforeCapture": ["UI/Camera Icon", "UI/Album Icon", "UI/Arrow", "UI/Bar"],
      "capsureSfx": 17, "deleteSfx": 31, "cameraLight": "Flash", "flashFadeTime": 0.5}]}
]})";

// The static flag is shared by all source files that include this header, so sound is opened once
// per process however many scenes are made.
inline void openAudio() {
    static bool open = false;
    if (!open) {
        // Has to come before open(): SDL reads the variable when it starts audio, and its dummy
        // driver needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Audio::global().open();
        open = true;
    }
}

// A small RGB photo of one colour.
inline void writePhoto(const AppDataFolder& data, const std::string& name, uint8_t shade = 90) {
    eng::Image img;
    img.width = 8;
    img.height = 6;
    img.channels = 3;
    // 8 * 6 * 3 = 144 bytes of one value, so the first byte is enough to tell photos of different
    // shades apart.
    img.pixels.assign(8 * 6 * 3, shade);
    std::filesystem::create_directories(data.path("Album"));
    ASSERT_TRUE(eng::savePng(data.path("Album/" + name), img));
}

// The number becomes seconds and milliseconds: 1 gives shot_20240101_120000001.png and 1234 gives
// shot_20240101_120001234.png. Both parts are padded with zeros, so names sort in the order of i
// from 0 to 99999, which the rebuild tests rely on.
inline std::string photoName(int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "shot_20240101_1200%02d%03d.png", i / 1000, i % 1000);
    return buf;
}

// Photos 0 .. n-1 on disk and in the index.
inline void writeAlbum(const AppDataFolder& data, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) {
        // Photo i gets the shade 10 + i, so pixels[0] of the shown photo tells which one it is;
        // the cast wraps from i = 246 on.
        writePhoto(data, photoName(i), uint8_t(10 + i));
        // Names after the first get a comma in front, so the list never ends in one, which JSON
        // forbids.
        list += (i ? ",\"" : "\"") + photoName(i) + "\"";
    }
    data.write("Album/album.json", "{\"files\": [" + list + "]}");
}

// Constructing and loading are separate steps: a test makes the object, lays out its files on disk
// and then calls load(), since that is when the manager reads them.
class AlbumScene {
public:
    AlbumScene() { openAudio(); }
    void load() {
        eng::LoadResult r = h.load(kAlbumScene);
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        game::GameManager::instance->textArr.assign(1, {});
        // Forty entries make 20 and 21, the places of the two messages set below, valid indexes.
        game::GameManager::instance->textArr[0].text.resize(40);
        game::GameManager::instance->textArr[0].text[20] = "Photo taken";
        game::GameManager::instance->textArr[0].text[21] = "The album is full";
        h.step();
        album = h.find("Album")->get<game::ScreenshotAlbumManager>();
    }
    std::string counter() { return h.find("Album Panel/Counter")->text()->text(); }
    std::string message() { return h.find("UI/Text")->text()->text(); }
    SceneHarness h;
    // Points into the scene held by h and is not owned here; it is null until load() has run to
    // its end.
    game::ScreenshotAlbumManager* album = nullptr;
};

}  // namespace test
