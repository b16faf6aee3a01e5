// A photo taken by the running game, headless: a real PNG of the rendered
// view, cut from its lower left corner, without the interface that is
// hidden for the shot; the flash fades in real time.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "game/album/album_manager.h"
#include "engine/camera.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/register.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb at(const eng::Image& img, int x, int y) {
    const uint8_t* p = img.pixels.data() + (size_t(y) * size_t(img.width) + size_t(x)) * 3;
    return {p[0], p[1], p[2]};
}

TEST(AlbumCapture, APhotoIsAPngOfTheViewWithoutTheHiddenInterface) {
    test::AppDataFolder data;
    game::registerComponents();
    eng::App app;
    eng::AppConfig cfg;
    cfg.headless = true;
    cfg.scene = testpaths::tests() + "/fixtures/album/capture_scene.json";
    ASSERT_TRUE(app.init(cfg));
    ASSERT_TRUE(app.loadScene().ok());
    for (int i = 0; i < 3; ++i) app.frame();
    game::GameManager::instance->textArr.assign(1, {});
    game::GameManager::instance->textArr[0].text.resize(40);
    game::GameManager::instance->textArr[0].text[20] = "Photo taken";
    auto* album = app.scene().find("Album")->get<game::ScreenshotAlbumManager>();
    ASSERT_NE(album, nullptr);

    app.scene().time().timeScale = 0;  // as with the album open: the flash still runs out
    album->Capture();
    EXPECT_TRUE(album->isFlashPlaying);
    for (int i = 0; i < 60 && album->isFlashPlaying; ++i) app.frame();
    EXPECT_FALSE(album->isFlashPlaying);
    EXPECT_FALSE(app.scene().find("Main Camera/Flash")->activeSelf());

    ASSERT_EQ(album->photoCount(), 1);
    const std::string name = album->albumData.files[0];
    auto index = nlohmann::json::parse(data.read("Album/album.json"));
    EXPECT_EQ(index["files"], nlohmann::json::array({name}));
    EXPECT_EQ(app.scene().find("Main Camera/Message")->text()->text(), "Photo taken ( 1 / 20 )");

    const std::string file = data.path("Album/" + name);
    std::string bytes;
    ASSERT_TRUE(eng::files::readText(file, bytes));
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    eng::Image photo;
    ASSERT_TRUE(eng::loadPng(file, photo, 3));
    EXPECT_EQ(photo.width, 1680);
    EXPECT_EQ(photo.height, 1030);
    // The marker at the view's centre: screen (960, 540), 50 rows lower in the photo.
    Rgb marker = at(photo, 960, 490);
    EXPECT_GT(marker.r, 200);
    EXPECT_LT(marker.g, 40);
    // Where the hidden icon and badge stand, the wall shows.
    for (auto [x, y] : {std::pair{260, 840}, std::pair{660, 840}}) {
        Rgb c = at(photo, x, y);
        EXPECT_LT(c.r, 60) << x;
        EXPECT_LT(c.g, 60) << x;
        EXPECT_GT(c.b, 80) << x;
    }
    // The label row holds no white text.
    for (int x = 700; x < 1220; ++x) EXPECT_LT(at(photo, x, 140).r, 200) << x;
    // And the interface is back.
    EXPECT_TRUE(app.scene().find("Main Camera/Icon")->sprite()->visible());
    EXPECT_TRUE(app.scene().find("Main Camera/HUD/Badge")->sprite()->visible());
    EXPECT_EQ(app.scene().find("Main Camera/HUD/Label")->text()->color().a, 1);

    if (const char* keep = std::getenv("NOCTURNE_KEEP_PHOTO")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

    // A disk that takes no more (here a file size limit: every write past 64
    // bytes fails) gives no photo, no entry, no empty file, and says so.
    game::GameManager::instance->textArr[0].text.resize(800);
    game::GameManager::instance->textArr[0].text[game::ScreenshotAlbumManager::kPhotoNotSavedMessage] = "Not saved";
    rlimit keepLimit{};
    getrlimit(RLIMIT_FSIZE, &keepLimit);
    signal(SIGXFSZ, SIG_IGN);
    rlimit full = keepLimit;
    full.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    album->Capture();
    for (int i = 0; i < 60 && album->isFlashPlaying; ++i) app.frame();
    setrlimit(RLIMIT_FSIZE, &keepLimit);
    EXPECT_EQ(album->photoCount(), 1);
    EXPECT_EQ(nlohmann::json::parse(data.read("Album/album.json"))["files"].size(), 1u);
    EXPECT_EQ(app.scene().find("Main Camera/Message")->text()->text(), "Not saved");
    EXPECT_EQ(eng::files::listFiles(data.path("Album")).size(), 2u) << "the first photo and the index, nothing else";
}

// The museum's own interface, with no list of it: the arrows shown and the
// click ripple of the camera button running while the photo is taken, and
// the photo holds exactly the pixels of the view without any of it.
TEST(AlbumCapture, AMuseumPhotoHoldsTheViewAndNoneOfTheInterface) {
    test::AppDataFolder data;
    eng::App app;
    game::GameOptions opt;
    opt.headless = true;
    ASSERT_TRUE(game::startGame(app, opt));
    script::Runner run(app);
    run.step(3);
    game::GameManager* gm = game::GameManager::instance;
    ASSERT_NE(gm, nullptr);
    eng::Scene& scene = app.scene();
    scene.mainCamera()->object().setLocalPosition({3840, 0, -1000});  // the first floor's second view
    gm->nowPosition = "";
    gm->ScreenArrowMiddle();
    scene.find("Main Camera/Camera Icon")->setActive(true);  // as in a game under way
    run.step(2);
    scene.time().timeScale = 0;  // the museum holds still; the ripple runs in real time
    ASSERT_TRUE(scene.find("Main Camera/Arrows/Left")->activeInHierarchy());

    // The view as the photo should have it: every sprite and label over it switched off by hand.
    auto drawn = [&](bool withInterface) {
        std::vector<eng::Object*> off;
        std::function<void(eng::Object&)> hide = [&](eng::Object& o) {
            if (o.sprite() && o.sprite()->visible()) { o.sprite()->setVisible(false); off.push_back(&o); }
            for (auto& c : o.children()) hide(*c);
        };
        if (!withInterface) {
            hide(*scene.find("Main Camera"));
            hide(*scene.find("Click Ripple"));
        }
        std::vector<std::pair<eng::Object*, eng::Color>> labels;
        std::function<void(eng::Object&)> mute = [&](eng::Object& o) {
            if (o.text()) { labels.push_back({&o, o.text()->color()}); o.text()->setColor({0, 0, 0, 0}); }
            for (auto& c : o.children()) mute(*c);
        };
        if (!withInterface) mute(*scene.find("Main Camera"));
        eng::Image full;
        EXPECT_TRUE(app.renderer().capture(scene, 1920, 1080, full, 3));
        for (eng::Object* o : off) o->sprite()->setVisible(true);
        for (auto& [o, c] : labels) o->text()->setColor(c);
        // The photo's part: 1680 x 1030 from the lower left corner.
        eng::Image photo;
        photo.width = 1680, photo.height = 1030, photo.channels = 3;
        for (int y = 1080 - 1030; y < 1080; ++y) {
            const uint8_t* row = full.pixels.data() + size_t(y) * 1920 * 3;
            photo.pixels.insert(photo.pixels.end(), row, row + 1680 * 3);
        }
        return photo;
    };
    const eng::Image museum = drawn(false);

    std::string message;
    ASSERT_TRUE(run.click("Main Camera/Camera Icon", message)) << message;
    auto* album = scene.find("Album")->get<game::ScreenshotAlbumManager>();
    for (int i = 0; i < 5 && album->photoCount() == 0; ++i) run.step();
    ASSERT_EQ(album->photoCount(), 1);
    // The ripple still runs and the arrows still show, over the view.
    ASSERT_GT(scene.find("Click Ripple")->childCount(), 1u);
    EXPECT_FALSE(scene.interfaceHidden());
    eng::Image withInterface = drawn(true);
    EXPECT_NE(withInterface.pixels, museum.pixels) << "the interface shows in this part of the view";

    eng::Image photo;
    ASSERT_TRUE(eng::loadPng(data.path("Album/" + album->albumData.files[0]), photo, 3));
    ASSERT_EQ(photo.width, museum.width);
    ASSERT_EQ(photo.height, museum.height);
    size_t differ = 0;
    for (size_t i = 0; i < photo.pixels.size(); ++i) differ += photo.pixels[i] != museum.pixels[i];
    EXPECT_EQ(differ, 0u) << "bytes of the photo that are not the museum's";
}

}  // namespace
