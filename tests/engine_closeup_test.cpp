// Art zoomed far beyond the screen is rasterised only where it shows; the
// part drawn must be the right part, mirrored sprites included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/files.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "quarters_art.h"

namespace {

struct Rgb {
    int r, g, b;
};

class CloseUp : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kW = 320, kH = 180;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("nocturne-closeup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "art");
        test::writeQuarters(dir / "art" / "quarters.svg");
        eng::files::setAssetsOverride(dir.string());
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<eng::Renderer>(sdl);
        eng::Object& cam = scene.create("Camera");
        scene.setMainCamera(&cam.add<eng::Camera>());
    }
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        eng::files::setAssetsOverride("");
        std::filesystem::remove_all(dir);
    }
    Rgb at(int x, int y) {
        eng::Image img;
        EXPECT_TRUE(renderer->readScreen(img, 3));
        size_t i = (size_t(y) * size_t(img.width) + size_t(x)) * 3;
        return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
    }
    std::filesystem::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene scene;
};

TEST_P(CloseUp, TheVisiblePartIsTheRightPart) {
    bool mirrored = GetParam();
    // The picture is 8 screens wide and high, so only the part round its
    // centre shows: the point where its four quarters meet.
    eng::Object& art = scene.create("Art");
    art.addSprite().setImage("art/quarters.svg");
    art.sprite()->setSize({3840 * 8, 2160 * 8});
    art.sprite()->setFlipX(mirrored);
    // Off centre, so a crop taken from the wrong side would show.
    scene.mainCamera()->setPosition({1200, 0});  // the seam falls at screen x 60
    ASSERT_TRUE(renderer->draw(scene, true));
    auto colour = [](Rgb c) {
        if (c.r == 255 && c.g == 255 && c.b == 255) return "white";
        if (c.r == 255 && c.g == 0 && c.b == 0) return "red";
        if (c.r == 0 && c.g == 255 && c.b == 0) return "green";
        if (c.r == 0 && c.g == 0 && c.b == 255) return "blue";
        return "other";
    };
    std::string tl = colour(at(30, kH / 4)), tr = colour(at(200, kH / 4));
    std::string bl = colour(at(30, 3 * kH / 4)), br = colour(at(200, 3 * kH / 4));
    EXPECT_EQ(tl, mirrored ? "green" : "red");
    EXPECT_EQ(tr, mirrored ? "red" : "green");
    EXPECT_EQ(bl, mirrored ? "white" : "blue");
    EXPECT_EQ(br, mirrored ? "blue" : "white");
}

INSTANTIATE_TEST_SUITE_P(Sprites, CloseUp, ::testing::Values(false, true));

}  // namespace
