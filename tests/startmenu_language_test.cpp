// The first run against later runs, the first-run language choice (double
// click or the confirm plate) and the Quit button.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/app.h"
#include "engine/log.h"
#include "startmenu_scene.h"

namespace {

using startmenu::message;

class StartLanguage : public startmenu::StartMenuScene {};

TEST_F(StartLanguage, TheFirstRunShowsTheLanguageScreenAndLaterRunsGoStraightToTheTitle) {
    start();
    EXPECT_EQ(cam().x, -7680) << "the language screen";
    EXPECT_FALSE(active("Title Screen/Menu Fade"));
    EXPECT_EQ(obj("Audio/BGM")->childCount(), 0u) << "no music before a language is chosen";

    hp->click("Language Screen/Language 7/Plate");  // Deutsch
    EXPECT_EQ(gm().languageNumber, 7);
    EXPECT_EQ(obj("Language Screen/Check")->localPosition(), obj("Language Screen/Language 7")->localPosition());
    EXPECT_FALSE(data.has("save0")) << "one click only chooses";
    hp->seconds(0.5);
    hp->click("Language Screen/Confirm");
    EXPECT_EQ(obj("Audio/UI")->childCount(), 1u) << "the click sound";
    hp->step(2);
    EXPECT_EQ(cam().x, -3840) << "the title screen";
    EXPECT_TRUE(active("Title Screen/Menu Fade"));
    EXPECT_TRUE(musicIs(0));
    EXPECT_EQ(obj("Main Camera/Options/Language Check")->localPosition(), (eng::Vec3{-222.6f, -125.5f, 0}))
        << "the options panel marks the chosen language";
    EXPECT_EQ(nlohmann::json::parse(data.read("save0")).at("languageNumber"), 7);
    EXPECT_EQ(obj("Title Screen/Play/Label")->text()->text(), message(7, 48));

    start();
    EXPECT_EQ(cam().x, -3840) << "straight to the title";
    EXPECT_TRUE(active("Title Screen/Menu Fade"));
    EXPECT_TRUE(musicIs(0));
    EXPECT_EQ(gm().languageNumber, 7);
    hp->step();
    EXPECT_EQ(obj("Title Screen/Quit/Label")->text()->text(), message(7, 49));
}

// Pauses between clicks on one language plate, and whether the last click confirms.
struct ClickCase {
    const char* name;
    std::vector<double> pauses;
    bool confirms;
};

TEST_F(StartLanguage, ADoubleClickConfirmsOnlyWithinTheDoubleClickTime) {
    const ClickCase cases[] = {
        {"two quick clicks", {0.2}, true},
        {"two clicks further apart", {0.6}, false},
        {"a late second click starts a new pending period", {0.6, 0.2}, true},
        {"three slow clicks", {0.6, 0.6}, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(data.path("save0"));
        start();
        hp->click("Language Screen/Language 2/Plate");
        for (double pause : c.pauses) {
            hp->seconds(pause);
            hp->click("Language Screen/Language 2/Plate");
        }
        hp->step(2);
        EXPECT_EQ(data.has("save0"), c.confirms);
        EXPECT_EQ(cam().x, c.confirms ? -3840 : -7680);
        EXPECT_EQ(active("Title Screen/Menu Fade"), c.confirms);
    }
}

TEST_F(StartLanguage, QuitEndsTheApplication) {
    {
        eng::App app;  // not started: only its quit request is looked at
        optionsExist();
        start();
        eng::log::clear();
        hp->click("Title Screen/Quit");
        EXPECT_TRUE(app.quitRequested());
        EXPECT_TRUE(test::AppDataFolder::logged("quit requested from the title menu"));
        hp.reset();  // the scene goes before the application, which closes the sound device
    }
    eng::Audio::global().open();  // for the tests that follow in this process
}

}  // namespace
