// Drawing, headless on a software renderer: frames are skipped only when
// nothing changed, a frame drawn again in part equals one drawn whole,
// sprites land where the camera says, every language's
// text has its glyphs; and the script driver's failure report.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "script/script_runner.h"

namespace {

using eng::Object;
using eng::Vec2;

// An opaque 8 x 8 picture of one colour. Callers hand it straight to setSurface and keep no
// pointer to it, so no test frees it.
SDL_Surface* filled(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return s;
}

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
    // Makes a failed pixel comparison readable: gtest prints both colours through this operator.
    friend std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }
};
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class Render : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 180;  // 12 world units a pixel
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        eng::Fonts::global().load(eng::files::join(testpaths::assets(), "fonts.json"));
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        renderer = std::make_unique<eng::Renderer>(sdl);
        renderer->images().setSurface("mem:white", filled(255, 255, 255));

        Object& cam = scene.create("Camera");
        cam.setLocalPosition({0, 0, -10});
        scene.setMainCamera(&cam.add<eng::Camera>());
        Object& lamp = scene.create("Lamp");
        // Lands at pixel (240, 45): 160 + 960 / 12 across and 90 - 540 / 12 down, since world y
        // points up and screen y down.
        lamp.setLocalPosition({960, 540, 0});
        lamp.addSprite().setImage("mem:white");
        lamp.sprite()->setSize({480, 480});  // 40 pixels
        sprite = &lamp;
    }
    void TearDown() override {
        // The renderer's textures belong to the SDL renderer, so it goes first. The null checks
        // below are for a SetUp that stopped at a failed assertion.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    // Takes screen pixels, as screenOf returns them, and cuts fractions off. The point must lie on
    // the screen, as the index is not checked.
    Rgb pixel(Vec2 p) {
        eng::Image img;
        EXPECT_TRUE(renderer->readScreen(img, 3));
        size_t i = (size_t(p.y) * size_t(img.width) + size_t(p.x)) * 3;
        return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
    }
    Vec2 screenOf(Vec2 world) { return scene.mainCamera()->worldToScreen(world, {float(kW), float(kH)}); }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene scene;
    Object* sprite = nullptr;
};

TEST_F(Render, AnUnchangedSceneIsNotDrawnAgainAndAnyVisibleChangeIs) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    Object& label = scene.create("Label");
    label.setLocalPosition({-1500, -800, 0});  // clear of the sprite
    label.addText().setText("Night");
    // The cases run in this order on one scene and build on each other: an object must be hidden
    // before it can be shown, and New created before it is destroyed.
    const Case cases[] = {
        {"sprite moved", [&] { sprite->setLocalPosition({0, 0, 0}); }},
        {"sprite colour", [&] { sprite->sprite()->setColor({1, 1, 0, 1}); }},
        {"object hidden", [&] { sprite->setActive(false); }},
        {"object shown", [&] { sprite->setActive(true); }},
        {"camera moved", [&] { scene.mainCamera()->setPosition({100, 0}); }},
        {"text changed", [&] { label.text()->setText("Day"); }},
        {"object created", [&] { scene.create("New").addSprite().setImage("mem:white"); }},
        {"object destroyed", [&] { scene.destroy(scene.find("New")); }},
        {"picture replaced under the same name", [&] { renderer->images().setSurface("mem:white", filled(0, 255, 0)); }},
    };
    // Draws the starting state, so that the first case begins with nothing left to draw.
    EXPECT_TRUE(renderer->draw(scene));
    for (auto& c : cases) {
        // Checked before each change too: without it, a renderer that drew every time would pass
        // the check after the change.
        EXPECT_FALSE(renderer->draw(scene)) << "before: " << c.what;
        c.change();
        EXPECT_TRUE(renderer->draw(scene)) << c.what;
    }
    // The sprite still carries the yellow tint of an earlier case. Green times (1, 1, 0) stays
    // pure green, so the tint does not disturb the comparison.
    EXPECT_EQ(pixel(screenOf(sprite->position().xy())), kGreen) << "the replaced picture is what shows";
}

TEST_F(Render, AFrameDrawnAgainOnlyWhereItChangedIsTheFrameDrawnWhole) {
    // A floor under everything, the lamp on it, a card partly over the lamp, a
    // caption and a dimming veil over half the screen. Change after change is
    // drawn in part, and each frame must be what a second renderer drawing the
    // whole scene makes of it.
    // The window's layout: the part-drawing renderer blends the veil straight into
    // its pixels, the whole-drawing one leaves it to SDL.
    renderer.reset();
    // The fixture's screen is replaced in the order of TearDown: renderer, SDL renderer, surface.
    // The new ones go into the same members, so TearDown releases them.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    renderer = std::make_unique<eng::Renderer>(sdl);
    // Only this renderer is given its surface; the other one is never told of it, so the two blend
    // the veil by different routes and must still agree.
    renderer->setScreenSurface(surface);
    SDL_Surface* wholeSurface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* wholeSdl = SDL_CreateSoftwareRenderer(wholeSurface);
    ASSERT_NE(wholeSdl, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(wholeSdl, SDL_BLENDMODE_BLEND);
    auto wholeRenderer = std::make_unique<eng::Renderer>(wholeSdl);
    // Each renderer keeps its own pictures, so every name is registered with both, each time with
    // a new surface.
    for (eng::Renderer* r : {renderer.get(), wholeRenderer.get()}) {
        r->images().setSurface("mem:white", filled(255, 255, 255));
        r->images().setSurface("mem:red", filled(255, 0, 0));
        r->images().setSurface("mem:green", filled(0, 255, 0));
    }
    auto add = [&](const char* name, const char* image, Vec2 at, Vec2 size, int order) -> Object& {
        Object& o = scene.create(name);
        o.setLocalPosition({at.x, at.y, 0});
        o.addSprite().setImage(image);
        o.sprite()->setSize(size);
        o.sprite()->setOrder(order);
        return o;
    };
    add("Floor", "mem:green", {0, 0}, {3840, 2160}, -10);
    // The card covers pixels 236 to 276 across and the lamp 220 to 260, so they share a strip
    // about 24 pixels wide. Redrawing one of them there has to bring back the other in the right
    // order.
    Object& card = add("Card", "mem:red", {1150, 540}, {480, 480}, 5);
    // Covers the left half, pixels 0 to 160. The caption lies under it, so a change of the caption
    // has to be blended with the veil again.
    Object& veil = add("Veil", "mem:white", {-960, 0}, {1920, 2160}, 20);
    veil.sprite()->setColor({0, 0, 0, 0.5f});
    Object& label = scene.create("Label");
    label.setLocalPosition({-1200, -700, 0});
    label.addText().setText("Night");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool small;  // a change of a few items: drawn in part
    };
    // The order matters: each case starts from what the ones before it left, and the frame is
    // compared after every one, so an error left in the part-drawn screen shows up in a later case
    // too.
    const Case cases[] = {
        {"the lamp moved under the card", [&] { sprite->setLocalPosition({1000, 600, 0}); }, true},
        {"the lamp turned", [&] { sprite->setLocalEuler({0, 0, 30}); }, true},
        {"the card recoloured", [&] { card.sprite()->setColor({1, 1, 0, 1}); }, true},
        {"the card hidden", [&] { card.setActive(false); }, true},
        {"the card shown", [&] { card.setActive(true); }, true},
        {"the card below the lamp", [&] { card.sprite()->setOrder(-5); }, false},
        {"the caption changed under the veil", [&] { label.text()->setText("Daybreak at last"); }, true},
        {"a new object on top", [&] { add("New", "mem:red", {-300, 300}, {240, 240}, 30); }, true},
        {"the new object gone", [&] { scene.destroy(scene.find("New")); }, true},
        {"the veil faded", [&] { veil.sprite()->setColor({0, 0, 0, 0.25f}); }, false},
        {"the lamp moved, out of the composed layer", [&] { sprite->setLocalPosition({-400, -200, 0}); }, true},
        {"the floor recoloured", [&] { add("Floor2", "mem:red", {0, 0}, {3840, 2160}, -9); }, false},
    };
    eng::Image part, whole;
    EXPECT_TRUE(renderer->draw(scene));
    sprite->setLocalPosition({900, 500, 0});
    EXPECT_TRUE(renderer->draw(scene));  // the composed layer holds the floor now
    for (auto& c : cases) {
        c.change();
        ASSERT_TRUE(renderer->draw(scene)) << c.what;
        if (c.small) {
            // Half the screen is 320 * 180 / 2 = 28800 pixels. Cases not marked small may redraw
            // any amount; only their pixels are checked.
            EXPECT_LT(renderer->lastRedrawnPixels(), uint64_t(kW * kH) / 2) << c.what;
        }
        ASSERT_TRUE(renderer->readScreen(part, 3));
        // Forced, so this frame is drawn without regard to what the second renderer showed before,
        // which makes it the reference.
        wholeRenderer->draw(scene, true);
        ASSERT_TRUE(wholeRenderer->readScreen(whole, 3));
        size_t differ = 0;
        for (size_t i = 0; i < part.pixels.size(); ++i) differ += part.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differ, 0u) << c.what;
    }
    // Released by hand because these are locals that TearDown does not know, and before the SDL
    // renderer that owns the textures.
    wholeRenderer.reset();
    SDL_DestroyRenderer(wholeSdl);
    SDL_FreeSurface(wholeSurface);
}

TEST_F(Render, APictureOfOneColourIsDrawnAsItsCopyWouldBe) {
    // A veil of one translucent colour, tinted and faded, over a patterned floor, drawn
    // as a filled rectangle; and the same veil with one texel changed where it is off
    // screen, which makes it a picture SDL copies. The screens must be the same.
    auto pattern = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        // The multiplication scatters the colour bits so that neighbouring texels differ, and the
        // OR sets alpha to 255 so that the floor is opaque. A blend that is slightly off would be
        // easy to miss on a plain floor.
        for (int i = 0; i < 16 * 16; ++i) static_cast<Uint32*>(s->pixels)[i] = 0xff000000u | Uint32(i) * 2654435761u;
        return s;
    };
    auto veil = [](bool odd) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        // In ARGB order: alpha 128, red 192, green 64, blue 32. The sprite's own colour and alpha
        // are multiplied in on top of it.
        SDL_FillRect(s, nullptr, 0x80c04020u);
        // A texel is 200 / 8 = 25 pixels on screen and the veil's top edge is at row 45 - 100 =
        // -55, so this one ends at row -30 and never shows. It only stops the picture from being
        // of one colour.
        if (odd) static_cast<Uint32*>(s->pixels)[0] = 0x10ffffffu;  // its top left corner, off screen
        return s;
    };
    // The lamp's picture is not registered with the renderers made below, and it has no part in
    // the comparison.
    sprite->setActive(false);
    Object& floor = scene.create("Floor");
    floor.addSprite().setImage("mem:floor");
    floor.sprite()->setSize({3840, 2160});
    Object& v = scene.create("Veil");
    v.setLocalPosition({-960, 540, 0});  // 200 pixels wide, its corner 80 pixels off the top left
    v.addSprite().setImage("mem:veil");
    v.sprite()->setSize({2400, 2400});
    v.sprite()->setOrder(5);
    v.sprite()->setColor({0.5f, 1, 0.8f, 0.6f});
    eng::Image shown[2];
    for (int odd = 0; odd < 2; ++odd) {
        SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdlr = SDL_CreateSoftwareRenderer(screen);
        ASSERT_NE(sdlr, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdlr, SDL_BLENDMODE_BLEND);
        {
            // Scoped so that it is gone before its SDL renderer is destroyed. Each pass starts
            // with a new one, so nothing kept from the first veil can reach the second.
            eng::Renderer r(sdlr);
            r.setScreenSurface(screen);
            r.images().setSurface("mem:floor", pattern());
            r.images().setSurface("mem:veil", veil(odd));
            ASSERT_TRUE(r.draw(scene, true));
            ASSERT_TRUE(r.readScreen(shown[odd], 3));
        }
        SDL_DestroyRenderer(sdlr);
        SDL_FreeSurface(screen);
    }
    size_t differ = 0;
    for (size_t i = 0; i < shown[0].pixels.size(); ++i) differ += shown[0].pixels[i] != shown[1].pixels[i];
    EXPECT_EQ(differ, 0u);
}

TEST_F(Render, ASpriteIsDrawnWhereTheCameraSays) {
    sprite->sprite()->setColor({1, 0, 0, 1});
    struct Case {
        Vec2 camera, sprite;
    };
    // The sprite's centre falls at pixels (240, 45), (160, 90), (90, 156) and (35, 90). The third
    // case has both camera and sprite far from the origin, so an offset that is ignored or added
    // with the wrong sign shows.
    const Case cases[] = {{{0, 0}, {960, 540}}, {{960, 540}, {960, 540}}, {{3840, 0}, {3000, -800}}, {{0, 0}, {-1500, 0}}};
    for (auto& c : cases) {
        scene.mainCamera()->setPosition(c.camera);
        sprite->setLocalPosition({c.sprite.x, c.sprite.y, 0});
        renderer->draw(scene);
        Vec2 at = screenOf(c.sprite);
        EXPECT_EQ(pixel(at), kRed) << "sprite at " << c.sprite.x << "," << c.sprite.y;
        // The sprite is 40 pixels wide, so its edge is 20 from the centre and this probe lies 5
        // pixels beyond it. A sprite drawn too large or shifted to the right would be caught.
        EXPECT_EQ(pixel({at.x + 25, at.y}), kBlack) << "right of the sprite";
        EXPECT_EQ(pixel({at.x, at.y - 25}), kBlack) << "above the sprite";
    }
    // Outside the viewport stays black: a 16:9 view in a band of the screen.
    scene.mainCamera()->setPosition({0, 0});
    sprite->setLocalPosition({0, 0, 0});
    // Far larger than the view, so black outside the band can only come from cutting at the
    // viewport and not from the sprite ending there.
    sprite->sprite()->setSize({100000, 100000});
    sprite->sprite()->setColor({1, 1, 1, 1});
    // Given in fractions of the screen: the band takes rows 45 to 135, so row 90 is inside it and
    // rows 20 and 160 are outside.
    scene.mainCamera()->setViewport({0, 0.25f, 1, 0.5f});
    renderer->draw(scene);
    EXPECT_EQ(pixel({160, 90}), kWhite);
    EXPECT_EQ(pixel({160, 20}), kBlack);
    EXPECT_EQ(pixel({160, 160}), kBlack);
}

TEST_F(Render, AClipBoxKeepsAnObjectAndItsChildrenInsideItAndScalesWithIt) {
    // A view's picture with a box of half the screen (pixels 80-240 x 45-135); the lamp
    // stands on its right edge, half in and half out, and a grandchild pokes out below.
    Object& cell = scene.create("Cell");
    cell.setClipSize({1920, 1080});
    sprite->setParent(&cell);
    // Local to the cell, so the lamp is centred on pixel 240, the box's right edge, and would
    // reach from 220 to 260 without the box.
    sprite->setLocalPosition({960, 0, 0});
    Object& low = scene.create("Low");
    low.setParent(sprite);
    // Relative to the lamp, which puts it at (0, -540) in the cell: centred on pixel (160, 135),
    // the bottom edge, and reaching from row 115 to 155. The box belongs to its grandparent, so
    // this checks that clipping passes down more than one level.
    low.setLocalPosition({-960, -540, 0});
    low.addSprite().setImage("mem:white");
    low.sprite()->setSize({480, 480});
    Object& free = scene.create("Free");  // outside the cell: never clipped
    free.setLocalPosition({-1700, 900, 0});
    free.addSprite().setImage("mem:white");
    free.sprite()->setSize({240, 240});
    for (int draw = 0; draw < 2; ++draw) {  // the second draw comes from the composed layer
        renderer->draw(scene, true);
        EXPECT_EQ(pixel({235, 90}), kWhite) << "inside the box, draw " << draw;
        EXPECT_EQ(pixel({245, 90}), kBlack) << "right of the box, draw " << draw;
        EXPECT_EQ(pixel({160, 132}), kWhite) << "grandchild inside, draw " << draw;
        EXPECT_EQ(pixel({160, 140}), kBlack) << "grandchild below the box, draw " << draw;
        EXPECT_EQ(pixel({18, 15}), kWhite) << "an object without a box, draw " << draw;
    }
    // Scaling moves the lamp's centre to 160 + 1920 / 12 = 320 and doubles its width to 80 pixels.
    // Pixel 310 is then on the lamp, and would stay black if the box had kept its old edge at 240.
    cell.setLocalScale({2, 2, 1});  // zoomed in: the box is the whole screen
    renderer->draw(scene);
    EXPECT_EQ(pixel({310, 90}), kWhite) << "the lamp, zoomed, inside the grown box";
    // A clip size of zero means no clipping, not an empty box: the lamp's outer half shows again
    // at pixel 245.
    cell.setClipSize({0, 0});
    cell.setLocalScale({1, 1, 1});
    renderer->draw(scene);
    EXPECT_EQ(pixel({245, 90}), kWhite) << "no box: the whole lamp";
}

TEST(Text, ALongMessageOfEveryLanguageHasAllItsGlyphs) {
    std::string assets = testpaths::assets();
    ASSERT_TRUE(eng::Fonts::global().load(eng::files::join(assets, "fonts.json")));
    eng::StringTables strings;
    std::vector<std::string> errors;
    strings.load(eng::files::join(assets, "lang"), &errors);
    // Pins the number of languages, so a table that fails to load does not simply drop out of the
    // loop below. Adding a language means changing this number.
    ASSERT_EQ(strings.languageCount(), 15u);

    // The check itself notices a missing glyph.
    EXPECT_FALSE(eng::Fonts::global().covers("en", "漢"));
    EXPECT_TRUE(eng::Fonts::global().covers("ja", "漢字とかな"));

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The cache makes its textures with sdl, so this block ends its life before that renderer
        // is destroyed.
        eng::TextCache cache(sdl);
        eng::Scene scene;
        std::vector<std::string> skipped;
        for (size_t l = 0; l < strings.languageCount(); ++l) {
            const eng::LanguageTable& t = strings.language(l);
            std::string longest;
            // Longest in bytes, not in characters, and compared only within one language. Of
            // equally long messages the first one found stays.
            for (auto& [n, m] : t.messages)
                if (m.size() > longest.size()) longest = m;
            if (longest.empty()) {
                // A language without messages is listed and does not fail the test, but at least
                // one language must have some, as the check after the loop demands.
                skipped.push_back(t.code);
                continue;
            }
            // The label must get the expanded text, and the glyph check has to see the same string
            // that is drawn.
            longest = eng::expandLineBreaks(longest);
            std::string missing;
            EXPECT_TRUE(eng::Fonts::global().covers(t.code, longest, &missing)) << t.code << ": " << missing;
            eng::TextLabel& label = scene.create(t.code).addText();
            label.setText(longest);
            label.setFontLanguage(t.code);
            int w = 0, h = 0;
            EXPECT_NE(cache.get(label, 0.5f, w, h), nullptr) << t.code;
            EXPECT_GT(w, 0) << t.code;
        }
        if (!skipped.empty()) {
            std::string list;
            for (auto& c : skipped) list += " " + c;
            std::printf("languages without messages yet:%s\n", list.c_str());
        }
        EXPECT_LT(skipped.size(), strings.languageCount());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    // The fonts are global and outlive this test, so the faces opened here are closed by hand.
    eng::Fonts::global().closeAll();
}

TEST(Images, SizeStepIsMonotonicAndNeverSmallerThanAsked) {
    int previous = 0;
    for (int w = 1; w <= 9000; ++w) {
        int s = eng::Images::sizeStep(w);
        ASSERT_GE(s, w);
        ASSERT_GE(s, previous) << w;
        // In whole numbers, 100 may give at most 100 * 6 / 5 + 16 = 136. The fixed 16 leaves room
        // for small sizes, where a fifth is less than a pixel or two. Assertions end the loop at
        // the first bad size instead of reporting thousands.
        ASSERT_LE(s, w * 6 / 5 + 16) << w << ": steps stay close to the size asked";
        previous = s;
    }
}

TEST(ScriptRunner, AFailingLineIsReportedWithItsNumberWhatWasExpectedAndWhatWasFound) {
    // An array and not a pointer to the literal, because mkdtemp writes the name it picks over the
    // X's.
    char tmpl[] = "/tmp/nocturne-script-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // Set before the game starts, so that it uses the temporary directory from its first access
    // on.
    eng::files::setAppDataOverride(tmpl);
    {
        eng::App app;
        game::GameOptions opt;
        opt.headless = true;
        ASSERT_TRUE(game::startGame(app, opt));
        script::Runner runner(app);
        ASSERT_TRUE(runner.runText("# warm up\nstep 3\n").ok);
        // Read once after the warm-up and built into the expected messages, so the steps in the
        // cases below must not change the view. Without a manager or a position the word is none.
        std::string now = game::GameManager::instance ? game::GameManager::instance->nowPosition : "";
        std::string shown = now.empty() ? "none" : now;

        struct Case {
            std::string script;
            int line;
            std::string message;
        };
        const Case cases[] = {
            {"step 1\n\n# a comment\nexpect view Nowhere\nstep 1\n", 4, "expected view Nowhere, got " + shown},
            {"expect active No/Such/Thing\n", 1, "expected active No/Such/Thing, got no such object"},
            {"step\r\nexpect item nothing\r\n", 2, "expected item nothing, got none"},
            {"jump 3\n", 1, "expected a command, got jump"},
            {"click No/Such/Thing\n", 1, "expected an object No/Such/Thing, got none"},
        };
        for (auto& c : cases) {
            script::Result r = runner.runText(c.script);
            EXPECT_FALSE(r.ok) << c.script;
            EXPECT_EQ(r.line, c.line) << c.script;
            EXPECT_EQ(r.message, c.message) << c.script;
        }
        // The same runner still works after five failures, and the view named in the first message
        // is accepted when a script expects it.
        EXPECT_TRUE(runner.runText("expect view " + shown + "\n").ok);
    }
    // Done after the block has ended the app, so the game no longer needs the directory when it is
    // removed.
    eng::files::setAppDataOverride("");
    std::filesystem::remove_all(tmpl);
}

}  // namespace
