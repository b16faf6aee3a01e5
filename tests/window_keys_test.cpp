// The keys a player expects, in the real game headless: Alt+Enter and F11
// switch full screen and the option file follows; Escape closes what is
// open on top (a Yes/No box, the album, the options panel) before it means
// Back, and on the title asks whether to quit.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "game/album/album_manager.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/persistence/about_screen.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/options_panel.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

class WindowKeys : public ::testing::Test {
protected:
    void start(bool mobile = false) {
        game::GameOptions opt;
        opt.headless = true;
        opt.mobile = mobile;
        ASSERT_TRUE(game::startGame(app, opt));
        run = std::make_unique<script::Runner>(app);
        run->step(3);
        gm = game::GameManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    void play(const std::string& script) {
        script::Result r = run->runText(script);
        ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
    }
    bool shown(const std::string& path) {
        eng::Object* o = app.scene().find(path);
        return o && o->activeInHierarchy();
    }
    float storedMark() {
        nlohmann::json j = nlohmann::json::parse(data.read("save0"), nullptr, false);
        return j.is_object() && j.contains("resolutionPosX") ? j["resolutionPosX"].get<float>() : -1;
    }
    void toTitle() {
        play("click Screens/Language Screen/Confirm\nstep 3\n");
        ASSERT_EQ(app.scene().mainCamera()->position().x, app.scene().find("Screens/Title Screen")->position().x);
    }

    test::AppDataFolder data;
    eng::App app;
    std::unique_ptr<script::Runner> run;
    game::GameManager* gm = nullptr;
};

TEST_F(WindowKeys, F11AndAltEnterSwitchFullScreenAsTheScreenButtonsWouldAndTheOptionFileFollows) {
    start();
    const game::ResolutionRequest& asked = game::lastResolutionRequest();
    ASSERT_TRUE(asked.fullScreen) << "a first run asks for full screen";
    struct Step {
        const char* keys;
        bool fullScreen;
        int width;
        float mark;  // the option file's number for the mode
        int button;  // the screen button the check mark stands on
    };
    // Out of full screen into a window the size the game opens in (headless: 1920 x 1080), and back.
    for (Step s : {Step{"F11", false, 1920, -153.5f, 1}, Step{"Alt+Return", true, 1920, -450.5f, 0},
                   Step{"F11", false, 1920, -153.5f, 1}}) {
        SCOPED_TRACE(s.keys);
        int before = asked.count;
        play(std::string("key ") + s.keys + "\n");
        EXPECT_EQ(asked.count, before + 1);
        EXPECT_EQ(asked.fullScreen, s.fullScreen);
        EXPECT_EQ(asked.width, s.width);
        EXPECT_EQ(app.scene().find("Main Camera/Options/Screen Check")->localPosition().x,
                  app.scene().find("Main Camera/Options/Screen " + std::to_string(s.button))->localPosition().x);
        EXPECT_EQ(storedMark(), s.mark);
    }
    // A window the player chose is the one full screen gives back.
    app.scene().find("Main Camera/Options/Screen 3")->get<game::ChangeResolution>()->Apply();
    play("key F11\nkey F11\n");
    EXPECT_FALSE(asked.fullScreen);
    EXPECT_EQ(asked.width, 1280);
    EXPECT_EQ(storedMark(), 306.5f);
    // Enter alone is no switch.
    int before = asked.count;
    play("key Return\n");
    EXPECT_EQ(asked.count, before);
}

TEST_F(WindowKeys, TheTouchBuildHasNoScreenModesToSwitch) {
    start(true);
    int before = game::lastResolutionRequest().count;
    play("key F11\nkey Alt+Return\n");
    EXPECT_EQ(game::lastResolutionRequest().count, before);
}

TEST_F(WindowKeys, EscapeClosesTheTopmostBoxOrPanelFirstAndOnTheTitleAsksToQuit) {
    start();
    toTitle();
    const std::string titleBox = "Screens/Title Screen/Quit Box", options = "Main Camera/Options",
                      optionsBox = "Main Camera/Options/Quit Box";
    play("key Escape\nwait 0.6\n");
    EXPECT_TRUE(shown(titleBox)) << "Escape on the title asks whether to quit";
    play("key Escape\nwait 0.6\n");
    EXPECT_FALSE(shown(titleBox)) << "and Escape again says no";
    EXPECT_FALSE(app.quitRequested());

    // A box still fading in keeps Escape and does nothing, as its buttons would.
    play("key Escape\nstep 5\nkey Escape\nwait 0.6\n");
    EXPECT_TRUE(shown(titleBox));
    play("key Escape\nwait 0.6\n");
    EXPECT_FALSE(shown(titleBox));

    // The options panel's own box first, then the panel, and no quit box for the same press.
    play("click Screens/Title Screen/Options\nclick Main Camera/Options/Quit Button\nwait 0.6\n");
    ASSERT_TRUE(shown(optionsBox));
    play("key Escape\nwait 0.6\n");
    EXPECT_FALSE(shown(optionsBox));
    EXPECT_TRUE(shown(options));
    play("key Escape\nwait 0.6\n");
    EXPECT_FALSE(shown(options));
    EXPECT_FALSE(shown(titleBox));
    EXPECT_TRUE(data.has("save0")) << "closed as its close button closes it, writing the options";

    // The album.
    auto* album = app.scene().find("Album")->get<game::ScreenshotAlbumManager>();
    album->OpenAlbum();
    play("step 2\nkey Escape\nstep 2\n");
    EXPECT_FALSE(album->albumOpen());
    EXPECT_FALSE(shown(titleBox));

    // Yes in the title's box quits.
    play("key Escape\nwait 0.6\nclick Screens/Title Screen/Quit Box/Yes\n");
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(WindowKeys, InAViewEscapeClosesTheOptionsPanelBeforeItMeansBack) {
    start();
    toTitle();
    // Off the title (on the language screen, where nothing else answers), in a
    // close-up with the Back arrow shown, the options panel open over it.
    app.scene().mainCamera()->setPosition(app.scene().find("Screens/Language Screen")->position().xy());
    gm->nowPosition = "Bacchus";
    gm->ScreenArrowBottom();
    gm->activateOption = true;
    play("step 2\nshow Main Camera/Options\nstep 1\nclick Main Camera/Options/About Button\nstep 2\nkey Escape\nstep 2\n");
    EXPECT_EQ(game::AboutScreen::open(), nullptr) << "the About pages close first";
    EXPECT_TRUE(shown("Main Camera/Options"));
    play("key Escape\nstep 2\n");
    EXPECT_FALSE(shown("Main Camera/Options"));
    EXPECT_FALSE(gm->fade->activeSelf()) << "no Back for the press that closed the panel";
    EXPECT_EQ(gm->nowPosition, "Bacchus");
    play("key Escape\n");
    EXPECT_TRUE(gm->fade->activeSelf()) << "the next Escape is Back";
}

}  // namespace
