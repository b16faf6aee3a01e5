// The hot-spot rings are interface: a photo taken while Space is held is the
// same picture as one taken without them, though the screen shows them.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app.h"
#include "game/album/album_manager.h"
#include "game/core/game_manager.h"
#include "game/feedback/pointer_feedback.h"
#include "game/register.h"
#include "persistence_fixture.h"

namespace {

// Pixels that differ clearly (the screen's slow glows and twinkles stay under this).
int differing(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i + 2 < a.pixels.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 64) { ++n; break; }
    return n;
}

TEST(HotSpotPhoto, TheRingsShowOnScreenButNotInAPhoto) {
    test::AppDataFolder data;
    game::registerComponents();
    eng::App app;
    eng::AppConfig cfg;
    cfg.headless = true;
    ASSERT_TRUE(app.init(cfg));
    ASSERT_TRUE(app.loadScene().ok());
    for (int i = 0; i < 300; ++i) app.frame();  // the first run's language screen, settled: fifteen buttons
    auto* album = app.scene().find("Album")->get<game::ScreenshotAlbumManager>();
    auto* rings = app.scene().find("Main Camera/Hot Spots")->get<game::HotSpotDisplay>();
    ASSERT_TRUE(album && rings);

    auto photo = [&](eng::Image& out) {
        album->Capture();
        for (int i = 0; i < 60 && album->isFlashPlaying; ++i) app.frame();
        ASSERT_FALSE(album->isFlashPlaying);
        ASSERT_TRUE(eng::loadPng(data.path("Album/" + album->albumData.files.back()), out, 3));
        for (int i = 0; i < 200; ++i) app.frame();  // the message and the flash are gone
    };
    eng::Image plainScreen, ringedScreen, plainPhoto, ringedPhoto;
    app.drawNow();
    ASSERT_TRUE(app.renderer().readScreen(plainScreen, 3));
    photo(plainPhoto);

    app.scene().input().queue({eng::RawEvent::KeyDown, {}, ' '});
    app.frame();
    ASSERT_GE(rings->marked().size(), 15u);
    app.drawNow();
    ASSERT_TRUE(app.renderer().readScreen(ringedScreen, 3));
    EXPECT_GT(differing(plainScreen, ringedScreen), 5000) << "the rings are drawn";
    photo(ringedPhoto);
    EXPECT_TRUE(rings->shown()) << "still held";
    int inPhoto = differing(plainPhoto, ringedPhoto);
    EXPECT_GE(inPhoto, 0);
    EXPECT_LT(inPhoto, 300) << "and left out of the photo";
    if (const char* keep = std::getenv("NOCTURNE_KEEP_PHOTO")) {
        eng::savePng(std::string(keep) + "_plain.png", plainPhoto);
        eng::savePng(std::string(keep) + "_ringed.png", ringedPhoto);
        eng::savePng(std::string(keep) + "_screen.png", ringedScreen);
    }
}

}  // namespace
