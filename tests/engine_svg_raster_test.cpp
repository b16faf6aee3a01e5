// SVG art into pixels: a picture rasterised in bands side by side is the
// picture rasterised whole; art asked for ahead is the art asked for; and a
// picture shown for the first time is rasterised once, at its own size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/images.h"
#include "engine/svg_raster.h"

namespace {

// Shapes that cross every band: a gradient sky, a sun, long slanted strokes
// (cut across their rows, SDL_image would place them anew at each band), a
// horizon at a fraction of a pixel, drawn in a viewBox larger than the size.
std::string scenery(const std::string& rootAttrs = R"s(width="640" height="360" viewBox="0 0 1920 1080")s") {
    return R"s(<svg xmlns="http://www.w3.org/2000/svg" )s" + rootAttrs + R"s(>)s"
           R"s(<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">)s"
           R"s(<stop offset="0" stop-color="#050a1c"/><stop offset="1" stop-color="#6080c0"/></linearGradient></defs>)s"
           R"s(<rect width="1920" height="1080" fill="url(#sky)"/>)s"
           R"s(<circle cx="1400" cy="300" r="220" fill="#f0e0a0" fill-opacity="0.8"/>)s"
           R"s(<path d="M0 1080 L700 100 L1920 900" stroke="#203040" stroke-width="37" fill="none"/>)s"
           R"s(<rect x="0" y="733.3" width="1920" height="346.7" fill="#102010"/></svg>)s";
}

struct Difference {
    long pixels = 0;
    int largest = 0;  // in one channel
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const uint32_t p = static_cast<const uint32_t*>(a->pixels)[size_t(y) * size_t(a->pitch / 4) + size_t(x)];
            const uint32_t q = static_cast<const uint32_t*>(b->pixels)[size_t(y) * size_t(b->pitch / 4) + size_t(x)];
            if (p == q) continue;
            ++d.pixels;
            for (int c = 0; c < 32; c += 8) d.largest = std::max(d.largest, std::abs(int((p >> c) & 255) - int((q >> c) & 255)));
        }
    return d;
}

TEST(SvgRaster, BandsGiveThePicturesOwnPixels) {
    const std::string svg = scenery();
    struct Case {
        int w, h, bands, outW, outH;
    };
    // Bands of unequal widths, more bands than is worth it, bands a column or
    // two wide (where SDL_image's own float rounding makes the picture 25 rows,
    // not 24), and a size asked taller than the picture (kept to its aspect).
    for (const Case& c : {Case{640, 360, 2, 640, 360}, Case{640, 360, 7, 640, 360}, Case{401, 227, 5, 401, 226},
                          Case{320, 24, 25, 43, 25}, Case{480, 480, 3, 480, 270}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.bands));
        SDL_Surface* whole = eng::svg::rasteriseInBands(svg, c.w, c.h, 1);
        SDL_Surface* banded = eng::svg::rasteriseInBands(svg, c.w, c.h, c.bands);
        ASSERT_TRUE(whole && banded);
        EXPECT_EQ(banded->format->format, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(whole->w, c.outW);
        ASSERT_EQ(whole->h, c.outH);
        ASSERT_EQ(banded->w, whole->w);
        ASSERT_EQ(banded->h, whole->h);
        // Only rounding tells them apart: a unit or two at a few edge pixels,
        // never a band shifted or left empty.
        const Difference d = compare(whole, banded);
        EXPECT_LE(d.largest, 2);
        EXPECT_LE(d.pixels, long(whole->w) * whole->h / 100);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(banded);
    }
}

TEST(SvgRaster, APictureThatCannotBeCutIsDrawnWhole) {
    struct Case {
        const char* why;
        std::string svg;
    };
    const Case cases[] = {
        {"no viewBox", scenery(R"s(width="1920" height="1080")s")},
        {"no size", scenery(R"s(viewBox="0 0 1920 1080")s")},
        {"its own alignment", scenery(R"s(width="640" height="360" viewBox="0 0 1920 1080" preserveAspectRatio="xMinYMin slice")s")},
        {"a size in another unit", scenery(R"s(width="100%" height="100%" viewBox="0 0 1920 1080")s")},
        {"a viewBox of another aspect", scenery(R"s(width="640" height="640" viewBox="0 0 1920 1080")s")},
    };
    eng::svg::useIdleCores(true);  // as at a window: rasterise() would cut them if it could
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(eng::svg::rasteriseInBands(c.svg, 1280, 720, 4), nullptr);
        SDL_Surface* s = eng::svg::rasterise(c.svg, 1280, 720);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(eng::svg::rasterise("not a picture", 1280, 720), nullptr);
    EXPECT_EQ(eng::svg::rasteriseFile("/nonexistent/art.svg", 1280, 720), nullptr);
    eng::svg::useIdleCores(false);
}

class SvgFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("nocturne-svg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "art");
        std::ofstream(dir / "art" / "scenery.svg") << scenery();
        file = (dir / "art" / "scenery.svg").string();
    }
    void TearDown() override {
        eng::svg::dropPrefetched();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string file;
};

TEST_F(SvgFiles, ArtAskedForAheadIsTheArtAskedForLater) {
    eng::svg::prefetchFile(file, 640, 360);
    eng::svg::prefetchFile(file, 320, 180);  // asked ahead, never taken
    SDL_Surface* direct = eng::svg::rasterise(scenery(), 640, 360);
    SDL_Surface* ahead = eng::svg::rasteriseFile(file, 640, 360);
    // Another size than was asked ahead is rasterised for itself.
    SDL_Surface* other = eng::svg::rasteriseFile(file, 480, 270);
    ASSERT_TRUE(direct && ahead && other);
    EXPECT_EQ(compare(direct, ahead).pixels, 0);
    EXPECT_EQ(other->w, 480);
    EXPECT_EQ(other->h, 270);
    // Taken once: the next ask rasterises again, to the same pixels.
    SDL_Surface* again = eng::svg::rasteriseFile(file, 640, 360);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(compare(direct, again).pixels, 0);
    for (SDL_Surface* s : {direct, ahead, other, again}) SDL_FreeSurface(s);
}

TEST_F(SvgFiles, ArtShownForTheFirstTimeIsRasterisedOnceAtItsOwnSize) {
    eng::files::setAssetsOverride(dir.string());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
        eng::Images images(sdl);
        auto sizeOf = [](SDL_Texture* t) {
            int w = 0, h = 0;
            if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            return std::make_pair(w, h);
        };
        // Three sprites of one picture in the first draw, as a screen of buttons has.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(sizeOf(images.get("art/scenery.svg", 300, 169)), std::make_pair(300, 169));
        images.endDraw();
        EXPECT_EQ(images.textureCount(), 1u);
        // A zoom: the next sizes change every draw and go by steps, not one each.
        const int step = eng::Images::sizeStep(310);
        EXPECT_EQ(sizeOf(images.get("art/scenery.svg", 310, 174)).first, step);
        images.endDraw();
        EXPECT_EQ(sizeOf(images.get("art/scenery.svg", 312, 176)).first, step);
        images.endDraw();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    eng::files::setAssetsOverride("");
}

}  // namespace
