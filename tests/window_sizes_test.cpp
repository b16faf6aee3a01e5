// The picture at every window size: the first screen drawn headless at
// several sizes is the 1920 x 1080 frame scaled into a 16:9 viewport with
// black bars, art stays sharp on a 3840 x 2160 screen, and a click aimed at
// a button lands on it. A real window (SDL's dummy driver) presents what an
// uncover or a resize redrew; and what the game makes of SDL's size against
// the window system's.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/app.h"
#include "engine/window_check.h"
#include "game/core/game_manager.h"
#include "game/core/small_components.h"
#include "game/game_app.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

struct Frame {
    eng::Image img;
    float vx = 0, vy = 0, vw = 0, vh = 0;  // the 16:9 picture within, in pixels
    // Mean colour of the cell (u, v) of an n x m grid over the picture.
    double cell(int u, int v, int n, int m, int channel) const {
        int x0 = int(vx + vw * u / n), x1 = int(vx + vw * (u + 1) / n);
        int y0 = int(vy + vh * v / m), y1 = int(vy + vh * (v + 1) / m);
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += img.pixels[(size_t(y) * img.width + x) * 3 + channel];
        return sum / std::max(1, (x1 - x0) * (y1 - y0));
    }
    int at(int x, int y, int channel) const { return img.pixels[(size_t(y) * img.width + x) * 3 + channel]; }
    // How hard the picture's edges are: squared steps between neighbours in
    // a row, per row. A row crosses as many edges at any size; drawn for its
    // size an edge stays one step, enlarged from a smaller picture it spreads
    // over several smaller ones (half the sum at twice the size).
    double edgeEnergyPerRow() const {
        double e = 0;
        for (int y = int(vy) + 1; y < int(vy + vh) - 1; ++y)
            for (int x = int(vx) + 1; x < int(vx + vw) - 1; ++x) {
                double d = at(x + 1, y, 1) - at(x, y, 1);
                e += d * d;
            }
        return e / vh;
    }
};

// The first-run language screen at w x h, and a click aimed at the fifth
// language button (design point 960, 410) of that picture.
Frame firstScreen(int w, int h, int* languageAfterClick) {
    test::AppDataFolder data;
    Frame f;
    eng::App app;
    game::GameOptions opt;
    opt.headless = true;
    opt.width = w;
    opt.height = h;
    EXPECT_TRUE(game::startGame(app, opt));
    script::Runner run(app);
    run.step(3);
    app.drawNow();
    EXPECT_TRUE(app.renderer().readScreen(f.img, 3));
    float x = 0, y = 0, vw = 1, vh = 1;
    game::CameraResolution::viewportFor(float(w), float(h), x, y, vw, vh);
    f.vx = x * w;
    f.vy = y * h;
    f.vw = vw * w;
    f.vh = vh * h;
    // Aimed from the picture's own geometry, not through the camera.
    run.clickScreen({f.vx + f.vw * 960 / 1920, f.vy + f.vh * 410 / 1080});
    *languageAfterClick = game::GameManager::instance ? game::GameManager::instance->languageNumber : -1;
    return f;
}

TEST(WindowSizes, EverySizeShowsTheWholeFirstScreenScaledWithBlackBarsAndClicksLandOnTheirButton) {
    int language = -1;
    const Frame reference = firstScreen(1920, 1080, &language);
    ASSERT_EQ(reference.img.width, 1920);
    EXPECT_EQ(language, 4);
    const double referenceEdges = reference.edgeEnergyPerRow();
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1280, 720}, Case{1024, 768}, Case{2560, 1080}, Case{3840, 2160}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Frame f = firstScreen(c.w, c.h, &language);
        ASSERT_EQ(f.img.width, c.w);
        ASSERT_EQ(f.img.height, c.h);
        EXPECT_EQ(language, 4) << "the click aimed at the fifth language chose it";
        // The whole picture, scaled: 48 x 27 cells compared with the reference's.
        double total = 0, worst = 0;
        for (int v = 0; v < 27; ++v)
            for (int u = 0; u < 48; ++u)
                for (int ch = 0; ch < 3; ++ch) {
                    double d = std::fabs(f.cell(u, v, 48, 27, ch) - reference.cell(u, v, 48, 27, ch));
                    total += d;
                    worst = std::max(worst, d);
                }
        EXPECT_LT(total / (48 * 27 * 3), 3.0);
        EXPECT_LT(worst, 40.0);
        // Black bars outside it, on the sides of a wide window and above and below a tall one.
        for (auto [x, y] : {std::pair{int(f.vx) - 3, c.h / 2}, std::pair{int(f.vx + f.vw) + 2, c.h / 2},
                            std::pair{c.w / 2, int(f.vy) - 3}, std::pair{c.w / 2, int(f.vy + f.vh) + 2}}) {
            if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
            EXPECT_EQ(f.at(x, y, 0) + f.at(x, y, 1) + f.at(x, y, 2), 0) << "bar at " << x << "," << y;
        }
        // Sharp at twice the size: art and text are drawn for the size they show,
        // so hard edges stay hard (an enlarged 1920 picture would soften them).
        if (c.w == 3840) {
            EXPECT_GT(f.edgeEnergyPerRow(), 0.8 * referenceEdges);
        }
    }
}

// A real window on SDL's dummy driver: no window manager, SDL's sizes are the truth.
TEST(WindowSizes, AWindowThatIsUncoveredOrResizedIsDrawnAgainAndPresented) {
    test::AppDataFolder data;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::App app;
    game::GameOptions opt;  // a window, not headless
    ASSERT_TRUE(game::startGame(app, opt));
    ASSERT_TRUE(app.hasWindow());
    app.setResolution(800, 450, false);
    for (int i = 0; i < 5; ++i) app.frame();
    const uint64_t still = app.presentedFrames();
    app.frame();
    app.frame();
    EXPECT_EQ(app.presentedFrames(), still) << "nothing changed, nothing presented";

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = 1;
    SDL_PushEvent(&e);
    app.frame();
    EXPECT_EQ(app.presentedFrames(), still + 1) << "the uncovered window shows its picture again";
    app.frame();
    EXPECT_EQ(app.presentedFrames(), still + 1);

    app.setResolution(640, 480, false);
    app.frame();
    EXPECT_EQ(app.presentedFrames(), still + 2);
    EXPECT_EQ(app.screenSize().x, 640);
    EXPECT_EQ(app.scene().screenSize().y, 480);
    eng::Image shown;
    ASSERT_TRUE(app.renderer().readScreen(shown, 3));
    EXPECT_EQ(shown.width, 640) << "drawn for the new size";
}

TEST(WindowSizes, SdlsSizeGivesWayToTheRealWindowOnceNoManagerCanStillCarryARequestOut) {
    using eng::window::judge;
    using eng::window::Verdict;
    const eng::window::Size desktop{1920, 1080}, window{1280, 720};
    struct Case {
        const char* what;
        bool known;
        eng::window::Size real;
        bool manager;
        double since;
        Verdict want;
    };
    const Case cases[] = {
        {"the window system cannot be asked", false, {}, false, 5, Verdict::Agree},
        {"both agree", true, desktop, true, 0, Verdict::Agree},
        {"no manager: the full screen never comes", true, window, false, 0, Verdict::TakeReal},
        {"a manager still at work", true, window, true, 0.2, Verdict::Wait},
        {"a manager that ignored the request", true, window, true, eng::window::kManagerGrace, Verdict::TakeReal},
        {"a window of no size is no answer", true, {0, 0}, false, 5, Verdict::Agree},
    };
    for (const Case& c : cases) EXPECT_EQ(judge(desktop, c.known, c.real, c.manager, c.since), c.want) << c.what;
}

}  // namespace
