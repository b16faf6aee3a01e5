// Pictures made off the frame: a window's draw that lacks a picture is held
// (the screen keeps its last frame) until the workers finish it, the same
// art at another size stands in meanwhile, a view prepared ahead shows at
// once, and whatever shows in the end is what a draw that waits shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/files.h"
#include "engine/raster_pool.h"
#include "engine/renderer.h"
#include "engine/revision.h"
#include "engine/scene.h"
#include "quarters_art.h"

namespace {

using eng::Object;

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
    // Lets gtest print both colours when a comparison fails. The channels are int rather than
    // Uint8, so the stream writes them as numbers and not as characters.
    friend std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }
};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// One software renderer on its own pixels.
struct Screen {
    static constexpr int kW = 320, kH = 180;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<eng::Renderer> renderer = std::make_unique<eng::Renderer>(sdl);
    // The renderer is reset by hand because members are destroyed only after this body has run,
    // and its textures must go while their SDL renderer still exists. The surface goes last, since
    // SDL draws into it.
    ~Screen() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    eng::Image pixels() {
        eng::Image img;
        EXPECT_TRUE(renderer->readScreen(img, 3));
        return img;
    }
    // Reads the whole screen back on each call, three bytes a pixel and row after row: pixel (80,
    // 45) starts at byte (45 * 320 + 80) * 3 = 43440.
    Rgb at(int x, int y) {
        eng::Image img = pixels();
        size_t i = (size_t(y) * size_t(img.width) + size_t(x)) * 3;
        return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
    }
};

class Prepare : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("nocturne-prepare-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "art");
        test::writeQuarters(dir / "art" / "quarters.svg");
        eng::files::setAssetsOverride(dir.string());
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.renderer->setWaitForPictures(false);
        Object& cam = scene.create("Camera");
        cam.setLocalPosition({0, 0, -10});
        scene.setMainCamera(&cam.add<eng::Camera>());
        art = &scene.create("Art");
        art->addSprite().setImage("art/quarters.svg");
        // At 12 world units a pixel this fills the 320 x 180 screen exactly, so the seams cross at
        // its centre: red top left, green top right, blue bottom left and white bottom right.
        art->sprite()->setSize({3840, 2160});
    }
    void TearDown() override {
        // The override holds for the whole process, so it must not outlast the directory it points
        // to.
        eng::files::setAssetsOverride("");
        std::filesystem::remove_all(dir);
    }
    // The window's pixels are those of a draw that waits for every picture,
    // of the view held still (so at their exact sizes, not a zoom's steps).
    void expectAsWaited(const char* what) {
        for (int i = 0; i < 3; ++i) waiting.renderer->draw(scene, true);
        eng::Image a = window.pixels(), b = waiting.pixels();
        // Counts differing bytes, not pixels. Both screens have the same size, which the loop
        // relies on: it runs over the length of one image and indexes the other with it.
        size_t differ = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
        EXPECT_EQ(differ, 0u) << what;
    }
    std::filesystem::path dir;
    Screen window, waiting;
    eng::Scene scene;
    Object* art = nullptr;
};

TEST_F(Prepare, ADrawIsHeldUntilItsPicturesAreMadeAndThenShowsThemWhole) {
    EXPECT_FALSE(window.renderer->draw(scene)) << "the picture is still being made";
    EXPECT_TRUE(window.renderer->holding());
    // Waits for the workers, so the result of the next draw does not depend on how fast they run.
    window.renderer->images().finishAll();
    EXPECT_TRUE(window.renderer->draw(scene));
    EXPECT_FALSE(window.renderer->holding());
    expectAsWaited("after the hold");

    // A forced draw (a screenshot) never holds: it shows every picture.
    Screen fresh;
    fresh.renderer->setWaitForPictures(false);
    EXPECT_TRUE(fresh.renderer->draw(scene, true));
    EXPECT_EQ(fresh.at(80, 45), kRed);
    EXPECT_EQ(fresh.at(240, 135), kWhite);
}

TEST_F(Prepare, AnotherSizeOfTheArtStandsInUntilItsOwnSizeIsMade) {
    window.renderer->draw(scene);
    window.renderer->images().finishAll();
    ASSERT_TRUE(window.renderer->draw(scene));
    const uint64_t standIns = window.renderer->images().standIns();
    // 250 pixels wide instead of 320, so the picture made for the first size is not the one this
    // size needs.
    art->sprite()->setSize({3000, 1700});
    EXPECT_TRUE(window.renderer->draw(scene)) << "drawn at once, the picture already made scaled";
    EXPECT_GT(window.renderer->images().standIns(), standIns);
    window.renderer->images().finishAll();
    EXPECT_TRUE(window.renderer->draw(scene)) << "drawn again when its own size is ready";
    expectAsWaited("its own size");
}

TEST_F(Prepare, TheWholePictureStandsInForAPartOfItCutWhereThePartLies) {
    window.renderer->draw(scene);
    window.renderer->images().finishAll();
    ASSERT_TRUE(window.renderer->draw(scene));
    for (bool mirrored : {false, true}) {
        // Eight screens each way: only the part round the seams shows.
        art->sprite()->setSize({3840 * 8, 2160 * 8});
        art->sprite()->setFlipX(mirrored);
        // The view starts at world x 1200 - 1920 = -720, and 720 / 12 = 60. Columns 30 and 200
        // therefore lie on either side of the upright seam, and rows 45 and 135 on either side of
        // the level one at 90.
        scene.mainCamera()->setPosition({1200, 0});  // the seam falls at screen x 60
        for (const char* when : {"standing in", "its own part"}) {
            ASSERT_TRUE(window.renderer->draw(scene)) << when;
            EXPECT_EQ(window.at(30, 45), mirrored ? kGreen : kRed) << when;
            EXPECT_EQ(window.at(200, 45), mirrored ? kRed : kGreen) << when;
            EXPECT_EQ(window.at(30, 135), mirrored ? kWhite : kBlue) << when;
            EXPECT_EQ(window.at(200, 135), mirrored ? kBlue : kWhite) << when;
            window.renderer->images().finishAll();
        }
    }
}

TEST_F(Prepare, AViewPreparedAheadShowsWithoutAHoldAndThePreparingShowsNothing) {
    window.renderer->draw(scene);
    window.renderer->images().finishAll();
    ASSERT_TRUE(window.renderer->draw(scene));
    Object& far = scene.create("Far");
    // Far spans world x 6720 to 8640, while the view ends at 1920.
    far.setLocalPosition({7680, 0, 0});
    far.addSprite().setImage("art/quarters.svg");
    far.sprite()->setSize({1920, 1080});
    ASSERT_TRUE(window.renderer->draw(scene));  // out of view: asks for nothing

    Object& cam = scene.mainCamera()->object();
    const eng::Vec3 at = cam.localPosition();
    const uint64_t revision = eng::g_renderRevision;
    // The first callback moves the camera to the view to prepare and the second puts it back.
    // Position and revision must both end as they were, or the next draw would take the scene as
    // changed.
    window.renderer->prepareAhead(scene, [&] { cam.setLocalPosition({7680, 0, at.z}); }, [&] { cam.setLocalPosition(at); });
    EXPECT_EQ(eng::g_renderRevision, revision) << "nothing to draw again";
    EXPECT_FALSE(window.renderer->draw(scene));
    EXPECT_EQ(cam.localPosition().x, at.x);

    window.renderer->images().finishAll();
    // Far now covers 160 x 90 pixels, half the size the art was first drawn at each way, so its
    // exact picture can be ready only because it was prepared.
    cam.setLocalPosition({7680, 0, at.z});
    EXPECT_TRUE(window.renderer->draw(scene)) << "the view's pictures were ready";
    EXPECT_EQ(window.renderer->lastHoldSeconds(), 0);
    expectAsWaited("the view prepared ahead");
}

TEST(RasterPool, EachKeyComesBackOnceAndArtThatCannotBeReadComesBackEmpty) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="2" fill="#f00"/></svg>)";
    eng::RasterPool pool(2);
    pool.submit({"half", {}, svg, 8, 8}, false);
    pool.submit({"half", {}, svg, 8, 8}, true);
    pool.submit({"missing", "/nonexistent/art.svg", {}, 8, 8}, false);
    pool.finishAll();
    EXPECT_TRUE(pool.idle());
    std::map<std::string, eng::RasterPool::Done> done;
    // emplace refuses a key that is already there, so a second result for one key fails here
    // instead of silently replacing the first.
    for (auto& d : pool.take()) EXPECT_TRUE(done.emplace(d.key, d).second) << d.key << " came back twice";
    ASSERT_EQ(done.size(), 2u);
    ASSERT_NE(done["half"].surface, nullptr);
    EXPECT_EQ(done["half"].surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(done["half"].opaque) << "its lower half is transparent";
    // A failed picture still comes back under its key, with a null surface, so whoever asked can
    // tell it from one still being made.
    EXPECT_EQ(done["missing"].surface, nullptr);
    EXPECT_FALSE(pool.has("half"));
    // The map copied only the pointer; a surface taken from the pool is freed by the one who took
    // it.
    SDL_FreeSurface(done["half"].surface);
}

}  // namespace
