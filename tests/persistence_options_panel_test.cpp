// The options panel, the About screen and the first-run language screen of
// the real game: the stored language and screen mode are marked after a
// restart, the touch build covers the screen modes, the panel takes the
// clicks meant for the title behind it, and every label of every language
// fits its plate, measured with the game's own fonts and text code.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/text.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/persistence/about_screen.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

const std::string kPanel = "Main Camera/Options";

class OptionsPanel : public ::testing::Test {
protected:
    // A start of the game on this test's app data folder.
    void start(bool mobile = false, eng::AppConfig::Screen screen = eng::AppConfig::Screen::AsTheGameAsks,
               int width = 0, int height = 0) {
        runner.reset();
        app.reset();
        app = std::make_unique<eng::App>();
        game::GameOptions opt;
        opt.headless = true;
        opt.mobile = mobile;
        opt.screen = screen;
        opt.width = width;
        opt.height = height;
        ASSERT_TRUE(game::startGame(*app, opt));
        runner = std::make_unique<script::Runner>(*app);
        runner->step(3);
    }
    void storeOptions(int language, float resolutionPosX) {
        data.write("save0", nlohmann::json{{"languageNumber", language}, {"resolutionPosX", resolutionPosX},
                                           {"masterVolume", 0}, {"bgmVolume", 0}, {"effectVolume", 0}}
                                .dump());
    }
    eng::Object* obj(const std::string& path) {
        eng::Object* o = app->scene().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void click(const std::string& path) {
        std::string msg;
        ASSERT_TRUE(runner->click(path, msg)) << msg;
        runner->step(2);
    }
    void openPanel() {
        runner->waitSeconds(2);  // the title screen fades in
        click("Screens/Title Screen/Options");
        ASSERT_TRUE(obj(kPanel)->activeSelf());
    }
    eng::Vec3 at(const std::string& path) { return obj(path)->localPosition(); }

    test::AppDataFolder data;
    std::unique_ptr<eng::App> app;
    std::unique_ptr<script::Runner> runner;
};

TEST_F(OptionsPanel, TheStoredLanguageAndScreenModeAreMarkedAfterARestart) {
    struct Case {
        int language;
        float mark;  // the option file's number for the screen mode
        int screenButton;
    } cases[] = {{0, -450.5f, 0}, {9, -153.5f, 1}, {14, 76.5f, 2}, {3, 306.5f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        storeOptions(c.language, c.mark);
        start();
        EXPECT_EQ(at(kPanel + "/Language Check"), at(kPanel + "/Language " + std::to_string(c.language)));
        EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen " + std::to_string(c.screenButton)));
    }
    // Choosing in the panel and closing it stores what the next start marks.
    openPanel();
    click(kPanel + "/Language 6");
    click(kPanel + "/Screen 1");
    click(kPanel + "/Close");
    auto stored = nlohmann::json::parse(data.read("save0"));
    EXPECT_EQ(stored["languageNumber"], 6);
    EXPECT_EQ(stored["resolutionPosX"].get<float>(), -153.5f);
    start();
    EXPECT_EQ(at(kPanel + "/Language Check"), at(kPanel + "/Language 6"));
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 1"));
}

TEST_F(OptionsPanel, AWindowChosenOnTheCommandLineIsMarkedAndStored) {
    using Screen = eng::AppConfig::Screen;
    // A first run (no option file) in a 1280 x 720 window, and a later one in a window although
    // the stored mode is full screen: the mark shows the window, and the language choice stores it.
    start(false, Screen::Window, 1280, 720);
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 3"));
    click("Screens/Language Screen/Language 0");
    click("Screens/Language Screen/Confirm");
    EXPECT_EQ(nlohmann::json::parse(data.read("save0"))["resolutionPosX"].get<float>(), 306.5f);
    storeOptions(0, -450.5f);
    start(false, Screen::Window, 1600, 900);
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 2"));
    // As the game asks, the stored mode is marked.
    start();
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 0"));
    // A first run as the game asks goes full screen, and that is what the language choice stores.
    std::filesystem::remove(data.path("save0"));
    start();
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 0"));
    click("Screens/Language Screen/Language 0");
    click("Screens/Language Screen/Confirm");
    EXPECT_EQ(nlohmann::json::parse(data.read("save0"))["resolutionPosX"].get<float>(), -450.5f);
}

TEST_F(OptionsPanel, TheTouchBuildCoversEveryScreenModeAndKeepsTheStoredMark) {
    storeOptions(2, 306.5f);
    start(/*mobile=*/true);
    EXPECT_EQ(at(kPanel + "/Language Check"), at(kPanel + "/Language 2"));
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 1")) << "the touch build leaves the mark alone";
    openPanel();
    eng::Object* cover = obj(kPanel + "/Screen Cover");
    ASSERT_TRUE(cover->activeInHierarchy());
    for (int i = 0; i < 4; ++i) {
        eng::Object* b = obj(kPanel + "/Screen " + std::to_string(i));
        eng::Vec3 c = b->position();
        eng::Vec2 half = b->sprite()->size() * 0.5f;
        for (eng::Vec2 corner : {eng::Vec2{c.x - half.x, c.y - half.y}, eng::Vec2{c.x + half.x, c.y + half.y}})
            EXPECT_TRUE(cover->containsWorldPoint(corner)) << "screen button " << i;
    }
    click(kPanel + "/Screen 3");
    EXPECT_EQ(at(kPanel + "/Screen Check"), at(kPanel + "/Screen 1"));
}

TEST_F(OptionsPanel, ThePanelTakesTheClicksMeantForTheTitleBehindIt) {
    storeOptions(0, -153.5f);
    start();
    openPanel();
    for (const char* behind : {"Screens/Title Screen/Play", "Screens/Title Screen/Quit"}) {
        eng::Vec3 p = obj(behind)->position();
        eng::Camera* cam = app->scene().mainCamera();
        eng::Object* hit = app->scene().hitTest(cam->worldToScreen(p.xy(), app->scene().screenSize()));
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit, obj(behind)) << behind;
    }
}

TEST_F(OptionsPanel, AboutTurnsItsPagesAndCloses) {
    storeOptions(0, -153.5f);
    start();
    openPanel();
    const std::string a = kPanel + "/About";
    click(kPanel + "/About Button");
    ASSERT_TRUE(obj(a)->activeSelf());
    EXPECT_EQ(game::AboutScreen::open(), obj(a)->get<game::AboutScreen>());
    EXPECT_FALSE(obj(a + "/Previous")->activeSelf());
    click(a + "/Next");
    click(a + "/Next");
    EXPECT_TRUE(obj(a + "/Page 3")->activeSelf());
    EXPECT_FALSE(obj(a + "/Page 1")->activeSelf());
    EXPECT_FALSE(obj(a + "/Next")->activeSelf()) << "no page after the last";
    EXPECT_EQ(obj(a + "/Counter")->text()->text(), "3 / 3");
    click(a + "/Back");
    EXPECT_FALSE(obj(a)->activeSelf());
    EXPECT_TRUE(obj(kPanel)->activeSelf()) << "Back returns to the options";
    EXPECT_EQ(game::AboutScreen::open(), nullptr);
    click(kPanel + "/About Button");
    EXPECT_TRUE(obj(a + "/Page 1")->activeSelf()) << "it opens on its first page again";
    obj(a)->get<game::AboutScreen>()->Close();  // what Escape calls
    EXPECT_FALSE(obj(a)->activeSelf());
}

// ---- every label fits ---------------------------------------------------

struct Box {
    float l, b, r, t;  // world units
    bool inside(const Box& o) const { return l >= o.l && r <= o.r && b >= o.b && t <= o.t; }
    bool overlaps(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
    Box shrunk(float dx, float dy) const { return {l + dx, b + dy, r - dx, t - dy}; }
};

Box spriteBox(const eng::Object& o) {
    eng::Vec3 c = o.position();
    eng::Vec2 h = o.sprite()->size() * 0.5f;
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

// How far a label stays inside its plate's picture, in world units (twice
// design pixels). The options plates' transparent edge and rim take about
// 12 design pixels; the text keeps 10 more. The pill plates of the start
// screens carry an ornamental dot half their height in from each end: the
// text keeps clear of the dots.
eng::Vec2 plateMargin(const eng::Object& plate) {
    const std::string& img = plate.sprite()->image();
    eng::Vec2 size = plate.sprite()->size();
    if (img.find("art/museum/screens/") != std::string::npos) return {size.y * 0.5f + 2 * 11, 8};
    return {2 * 22, 8};
}

struct Drawn {
    std::string path;
    const eng::Object* o;
    Box box;
    const eng::Object* plate;  // the button it is written on, or null
};

class LabelFit : public OptionsPanel {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 2048, 512, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        cache_ = std::make_unique<eng::TextCache>(sdl_);
    }
    void TearDown() override {
        cache_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    // The drawn pixels of a label's texture (rows from the top), read back.
    struct Ink {
        int l = 0, t = 0, r = 0, b = 0;
    };
    Ink inkOf(SDL_Texture* tex, int w, int h) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // replaces what the last label left
        SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(sdl_, tex, nullptr, &dst);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(sdl_);
        Ink ink{w, h, 0, 0};
        const auto* px = static_cast<const uint8_t*>(surface_->pixels);
        for (int y = 0; y < h && y < surface_->h; ++y)
            for (int x = 0; x < w && x < surface_->w; ++x)
                if (px[y * surface_->pitch + x * 4 + 3] > 24) {
                    ink.l = std::min(ink.l, x);
                    ink.r = std::max(ink.r, x + 1);
                    ink.t = std::min(ink.t, y);
                    ink.b = std::max(ink.b, y + 1);
                }
        EXPECT_LE(w, surface_->w);
        return ink;
    }
    // a lies inside b (a plate on a plate, like a confirmation box's buttons).
    static bool within(const eng::Object* a, const eng::Object* b) {
        for (const eng::Object* q = a->parent(); q; q = q->parent())
            if (q == b) return true;
        return false;
    }
    // A click area as large as the screen: the backdrop that takes stray clicks.
    static bool isBackdrop(const eng::Object& o) { return o.sprite()->size().x >= 3840; }
    static std::string pathOf(const eng::Object* o) {
        std::string p = o->name();
        for (const eng::Object* q = o->parent(); q && q->parent(); q = q->parent()) p = q->name() + "/" + p;
        return p;
    }
    // The labels drawn under root, as the game draws them at `scale` screen
    // pixels per design pixel, and the plates (buttons with a picture) they stand on.
    void collect(const eng::Object* root, std::vector<Drawn>& texts, std::vector<const eng::Object*>& plates,
                 float scale) {
        if (!root->activeInHierarchy()) return;
        if (root->text() && !root->text()->text().empty() && root->text()->color().a > 0) {
            const eng::TextLabel& t = *root->text();
            int w = 0, h = 0;
            SDL_Texture* tex = cache_->get(t, scale, w, h);
            ASSERT_NE(tex, nullptr) << pathOf(root);
            Ink ink = inkOf(tex, w, h);
            eng::Vec3 c = root->position();
            // Placed as the renderer places it (world units are two design pixels).
            const float u = 2.0f / scale;  // world units per screen pixel
            float ww = u * float(w), hh = u * float(h), bw = t.box().x;
            float l = t.align() == eng::TextAlign::Left    ? c.x - bw * 0.5f
                      : t.align() == eng::TextAlign::Right ? c.x + bw * 0.5f - ww
                                                           : c.x - ww * 0.5f;
            float top = c.y + hh * 0.5f;
            Box box{l + u * float(ink.l), top - u * float(ink.b), l + u * float(ink.r), top - u * float(ink.t)};
            const eng::Object* plate = nullptr;
            for (const eng::Object* q = root; q && !plate; q = q->parent())
                if (q->sprite() && q->clickArea()) plate = q;
            if (plate && isBackdrop(*plate)) plate = nullptr;
            texts.push_back({pathOf(root), root, box, plate});
        }
        if (root->sprite() && root->clickArea() && !isBackdrop(*root)) plates.push_back(root);
        for (auto& ch : root->children()) collect(ch.get(), texts, plates, scale);
    }
    // Every label inside its plate and clear of the other labels and plates,
    // drawn for a 1920 x 1080 and a 1280 x 720 screen (fonts do not scale
    // evenly: small sizes come out relatively wider).
    void expectClear(const eng::Object* root, const std::string& lang, const std::string& what) {
        for (float scale : {1.0f, 720.0f / 1080.0f}) expectClear(root, lang, what + (scale < 1 ? " at 720" : ""), scale);
    }
    void expectClear(const eng::Object* root, const std::string& lang, const std::string& what, float scale) {
        std::vector<Drawn> texts;
        std::vector<const eng::Object*> plates;
        collect(root, texts, plates, scale);
        // What a cover plate hides is not seen (the touch build's screen modes).
        for (const eng::Object* cover : std::vector<const eng::Object*>(plates)) {
            if (cover->name() != "Screen Cover") continue;
            Box c = spriteBox(*cover);
            std::erase_if(texts, [&](const Drawn& d) { return d.plate != cover && d.box.inside(c); });
            std::erase_if(plates, [&](const eng::Object* p) { return p != cover && spriteBox(*p).inside(c); });
        }
        ASSERT_FALSE(texts.empty()) << what;
        for (const Drawn& d : texts) {
            if (d.plate) {
                eng::Vec2 m = plateMargin(*d.plate);
                EXPECT_TRUE(d.box.inside(spriteBox(*d.plate).shrunk(m.x, m.y)))
                    << lang << " " << what << ": \"" << d.o->text()->text() << "\" (" << d.path
                    << ") does not fit its plate";
            }
            for (const Drawn& e : texts)
                if (&e < &d && d.box.overlaps(e.box))
                    ADD_FAILURE() << lang << " " << what << ": \"" << d.o->text()->text() << "\" overlaps \""
                                  << e.o->text()->text() << "\"";
            for (const eng::Object* p : plates)
                if (p != d.plate && !(d.plate && within(d.plate, p)) && d.box.overlaps(spriteBox(*p)))
                    ADD_FAILURE() << lang << " " << what << ": \"" << d.o->text()->text() << "\" runs onto "
                                  << pathOf(p);
        }
        for (size_t i = 0; i < plates.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (!within(plates[i], plates[j]) && !within(plates[j], plates[i]) &&
                    spriteBox(*plates[i]).overlaps(spriteBox(*plates[j])))
                    ADD_FAILURE() << what << ": " << pathOf(plates[i]) << " overlaps " << pathOf(plates[j]);
    }
    void showLanguage(size_t l) {
        game::GameManager::instance->languageNumber = int(l);
        runner->step(2);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::TextCache> cache_;
};

TEST_F(LabelFit, EveryLabelOfEveryLanguageFitsThePanelTheAboutScreenAndTheLanguageScreen) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "touch build" : "desktop build");
        storeOptions(0, -153.5f);
        start(mobile);
        eng::Object* languageScreen = obj("Screens/Language Screen");
        openPanel();
        eng::Object* panel = obj(kPanel);
        game::AboutScreen* about = obj(kPanel + "/About")->get<game::AboutScreen>();
        const size_t languages = app->strings().languageCount();
        ASSERT_EQ(languages, 15u);
        for (size_t l = 0; l < languages; ++l) {
            showLanguage(l);
            const std::string code = app->strings().language(l).code;
            expectClear(panel, code, "options panel");
            if (mobile) continue;  // the rest is the same in both builds
            expectClear(languageScreen, code, "language screen");
            for (const char* box : {"/Quit Box", "/Reset Box"}) {
                obj(kPanel + box)->setActive(true);
                runner->step(1);
                expectClear(obj(kPanel + box), code, box);
                obj(kPanel + box)->setActive(false);
            }
            about->Open();
            for (size_t page = 0; page < about->pages.size(); ++page) {
                runner->step(1);
                expectClear(&about->object(), code, "About page " + std::to_string(page + 1));
                about->Turn(1);
            }
            about->Close();
        }
    }
}

}  // namespace
