// The option file (language mark, resolution mark, volumes, and files that
// are broken or out of range) and the options panel: icon, close, the two
// confirmation boxes, language and resolution buttons, sliders, links, the
// blur pulse and reset.
#include <cmath>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/game_reset.h"
#include "game/persistence/option_links.h"
#include "game/persistence/option_slider.h"
#include "game/persistence/option_tables.h"
#include "persistence_scene.h"

namespace {

using game::DataManager;
using game::GameManager;

// Drives the options code through a small scene: this panel is added to the persistence scene, the
// harness feeds it clicks and time, and the tests read the outcome from scene objects, the option
// file, the log and the recorded resolution and link requests. The components find one another by
// scene path, so renaming an object here means changing the fields that point to it. The option
// file is read when a scene loads or when LoadOptionData is called, and it is written when the
// panel closes. The Reset tests reuse the same scene and data folder to check which files a reset
// may remove.
const char* kPanel = R"(
  {"name": "Option Icon", "pos": [-1700, 900, 0], "click": {"size": [200, 200]},
   "components": [{"type": "OptionIcon", "option": "Panel", "optionBackground": "Panel/Backdrop"}]},
  {"name": "Panel", "active": false, "pos": [0, 0, 0], "children": [
    {"name": "Backdrop", "sprite": {"color": [0, 0, 0, 1]},
     "components": [{"type": "BlurAnimation", "blurMaterial": "Panel/Backdrop", "minBlur": 1, "maxBlur": 5, "cycleTime": 4}]},
    {"name": "Close", "pos": [1500, 800, 0], "click": {"size": [150, 150]},
     "components": [{"type": "OptionExit", "option": "Panel", "exitSure": "Panel/Exit Sure", "resetSure": "Panel/Reset Sure"}]},
    {"name": "German", "pos": [-222.6, -125.5, 0], "click": {"size": [150, 80]},
     "components": [{"type": "ChangeLanguage", "check": "Options/LangCheck", "languageNumber": 2}]},
    {"name": "Res 1600", "pos": [76.5, 0, 0], "click": {"size": [150, 80]},
     "components": [{"type": "ChangeResolution", "steamManager": "steamManager", "check": "Options/ResCheck",
                     "resolutionX": 1600, "resolutionY": 900}]},
    {"name": "Res Cover", "components": [{"type": "ChangeResolutionCover", "steamManager": "steamManager"}]},
    {"name": "Exit", "pos": [-600, -700, 0], "click": {"size": [300, 120]},
     "components": [{"type": "Option_GameExit_Reset_Button", "sure": "Panel/Exit Sure",
                     "Yes": "Panel/Exit Sure/Yes", "No": "Panel/Exit Sure/No"}]},
    {"name": "Reset", "pos": [600, -700, 0], "click": {"size": [300, 120]},
     "components": [{"type": "Option_GameExit_Reset_Button", "sure": "Panel/Reset Sure",
                     "Yes": "Panel/Reset Sure/Yes", "No": "Panel/Reset Sure/No"}]},
    {"name": "Exit Sure", "active": false, "sprite": {"size": [1200, 600]}, "pos": [0, 300, 0], "children": [
      {"name": "Yes", "pos": [-200, -100, 0], "click": {"size": [200, 100]},
       "components": [{"type": "Option_GameExit_Reset_Yes_Button", "exit": true}]},
      {"name": "No", "pos": [200, -100, 0], "click": {"size": [200, 100]},
       "components": [{"type": "Option_GameExit_Reset_No_Button", "sure": "Panel/Exit Sure",
                       "Yes": "Panel/Exit Sure/Yes", "No": "Panel/Exit Sure/No"}]}]},
    {"name": "Reset Sure", "active": false, "sprite": {"size": [1200, 600]}, "pos": [0, 300, 0], "children": [
      {"name": "Yes", "pos": [-200, -100, 0], "click": {"size": [200, 100]},
       "components": [{"type": "Option_GameExit_Reset_Yes_Button", "reset": true}]},
      {"name": "No", "pos": [200, -100, 0], "click": {"size": [200, 100]},
       "components": [{"type": "Option_GameExit_Reset_No_Button", "sure": "Panel/Reset Sure",
                       "Yes": "Panel/Reset Sure/Yes", "No": "Panel/Reset Sure/No"}]}]},
    {"name": "Web", "pos": [-1200, -900, 0], "click": {"size": [200, 100]}, "components": [{"type": "OpenURL", "url": "https://example.org/nocturne"}]},
    {"name": "Bad Web", "pos": [-800, -900, 0], "click": {"size": [200, 100]}, "components": [{"type": "OpenURL", "url": "file:///etc/passwd"}]},
    {"name": "More", "pos": [-400, -900, 0], "click": {"size": [200, 100]},
     "components": [{"type": "MoreGames", "steamManager": "steamManager", "steamUrl": "https://store.example/desk", "appStoreUrl": "https://apps.example/phone"}]}]})";

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        // The static initialiser runs once per process. The dummy driver has to be in the
        // environment before the audio opens, so that no sound hardware is needed. The comma
        // expression drops the result of open() and always yields true.
        static bool opened = (setenv("SDL_AUDIODRIVER", "dummy", 1), eng::Audio::global().open(), true);
        (void)opened;
        // The request record outlives a test, so it is cleared before the scene loads; otherwise
        // the checks on its count would include requests of earlier tests.
        game::lastResolutionRequest() = {};
        reload();
    }
    eng::Object* obj(const std::string& p) { return hp->find(p); }
    // The manager is looked up anew on each call because reload() replaces it; a reference kept
    // across a reload would dangle.
    DataManager& dm() { return *DataManager::instance; }
    GameManager& gm() { return *GameManager::instance; }
    // Counts the children of the UI audio object as a measure of click sounds. The tests compare
    // the count before and after a click, as earlier clicks have already added to it.
    size_t clicksHeard() { return obj("Audio/UI")->childCount(); }
    // Goes through the icon as a player would, so activateOption has to be true. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void openPanel() {
        hp->click("Option Icon");
        ASSERT_TRUE(obj("Panel")->activeSelf());
    }
    // A new start of the game (it reads the option file again).
    void reload() {
        // The old scene has to be gone before the new one is built. With the assignment alone, the
        // new managers would be created while the old ones still existed, and the old ones would
        // be destroyed after them.
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();
        test::loadPersistenceScene(*hp, kPanel);
    }

    // Declared before the scene, so it is destroyed after it: the scene never outlives its data
    // folder.
    test::AppDataFolder data;
    std::unique_ptr<test::SceneHarness> hp;
};

TEST_F(Options, TheLanguageMarkStandsOnItsLanguagesButton) {
    // The rows run in order on one scene, and the last one depends on the row before it: language
    // 14 is expected to leave the mark at the place of language 1.
    struct Case {
        int n;
        eng::Vec3 at;
    } cases[] = {{2, {-414.6f, -125.5f, 0}}, {0, {-606.6f, -78.3f, 0}}, {1, {-414.6f, -78.3f, 0}},
                 // A language with no button on the panel: the mark stays where it was.
                 {14, {-414.6f, -78.3f, 0}}};
    // Fifteen entries make 14 the highest index. The last row is therefore a language that is
    // accepted, as languageNumber does become 14, but that has no button.
    gm().textArr.resize(15);
    for (auto& c : cases) {
        data.write("save0", R"({"languageNumber":)" + std::to_string(c.n) + "}");
        dm().LoadOptionData();
        EXPECT_EQ(gm().languageNumber, c.n);
        EXPECT_EQ(obj("Options/LangCheck")->localPosition(), c.at) << c.n;
    }
    EXPECT_TRUE(test::AppDataFolder::logged("language 14 has no button on the options panel; its mark stays"));
}

TEST_F(Options, TheResolutionMarkSetsTheScreenOnlyOnTheDesktopBuild) {
    // The file holds no width or height, only the x of the mark. 76.5 is the x of the 1600 x 900
    // button in the panel above, so the size is found by looking up the mark's place.
    data.write("save0", R"({"languageNumber":0,"resolutionPosX":76.5})");
    dm().LoadOptionData();
    EXPECT_EQ(game::lastResolutionRequest().count, 1);
    EXPECT_EQ(game::lastResolutionRequest().width, 1600);
    EXPECT_EQ(game::lastResolutionRequest().height, 900);
    EXPECT_FALSE(game::lastResolutionRequest().fullScreen);
    EXPECT_EQ(obj("Options/ResCheck")->localPosition(), (eng::Vec3{76.5f, 0, 0}));
    EXPECT_TRUE(test::AppDataFolder::logged("stored options ask for 1600 x 900, in a window"));

    obj("steamManager")->setActive(false);  // the phone build
    data.write("save0", R"({"languageNumber":0,"resolutionPosX":306.5})");
    dm().LoadOptionData();
    // The record is not cleared in between, so a count that is still 1 means the second load asked
    // for nothing. The mark also stays at 76.5 although the file says 306.5.
    EXPECT_EQ(game::lastResolutionRequest().count, 1);
    EXPECT_EQ(obj("Options/ResCheck")->localPosition(), (eng::Vec3{76.5f, 0, 0}));
}

TEST_F(Options, StoredValuesOutOfRangeAreBroughtIntoRangeOrIgnored) {
    // Starts from 1 and not from the default 0, so that a kept language can be told from a fall
    // back to the default.
    gm().languageNumber = 1;
    data.copyFixture("persistence/save0_out_of_range.json", "save0");
    dm().LoadOptionData();
    EXPECT_EQ(gm().languageNumber, 1) << "language 99 does not exist";
    EXPECT_EQ(game::lastResolutionRequest().count, 0) << "12.25 marks no resolution";
    EXPECT_EQ(obj("Options/ResCheck")->localPosition().x, -153.5f);
    EXPECT_EQ(game::sliderValue(obj("Options/Master")), -20);
    EXPECT_EQ(game::sliderValue(obj("Options/Music")), 0);
    EXPECT_EQ(game::sliderValue(obj("Options/Effects")), 0);
    // The lower end of the slider maps to -80 on the mixer. It is not simply doubled, as a music
    // slider at -15 is, which gives -30 in the test that closes the panel.
    EXPECT_EQ(game::AudioManager::instance->mixerLevel("MasterVolume"), -80);
}

TEST_F(Options, HugeNumbersInTheOptionFileAreIgnoredBeforeAnyConversion) {
    gm().languageNumber = 1;
    // A float ends near 3.4e38, so 1e39 and 1e308 are valid JSON numbers that fit a double but no
    // float or int. Converting them unchecked would be undefined behaviour in C++.
    data.write("save0", R"({"languageNumber":1e39,"resolutionPosX":1e308,"masterVolume":-1e39,"bgmVolume":1e39,)"
                        R"("effectVolume":-3.5})");
    dm().LoadOptionData();
    EXPECT_EQ(gm().languageNumber, 1) << "no language has that number";
    EXPECT_EQ(game::lastResolutionRequest().count, 0);
    // -1e39 ends at 0 and not at the slider's lower end of -20: a number this far out is dropped,
    // not clamped.
    EXPECT_EQ(game::sliderValue(obj("Options/Master")), 0);
    EXPECT_EQ(game::sliderValue(obj("Options/Music")), 0);
    // One ordinary value among the bad ones shows that each entry is judged by itself and that a
    // bad number does not discard the file.
    EXPECT_EQ(game::sliderValue(obj("Options/Effects")), -3.5f);
}

TEST_F(Options, AnOptionFileThatDoesNotParseGivesTheDefaults) {
    // The language and the music volume start away from their defaults, so the first file has to
    // bring both back to 0.
    gm().languageNumber = 2;
    game::setSliderValue(obj("Options/Music"), -7);
    // The brackets are balanced, so this is well-formed JSON and only its depth is the problem:
    // code that recurses once per level could run out of stack. It has to be treated like a file
    // that does not parse.
    const std::string deep = R"({"languageNumber":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    data.write("deep", deep);
    for (const char* fixture : {"persistence/save0_truncated.json", "persistence/save1_garbage.bin", "deep"}) {
        SCOPED_TRACE(fixture);
        // From the second pass on, save0 already exists, and copy_file throws on an existing
        // target unless overwriting is asked for.
        if (std::string(fixture) == "deep") std::filesystem::copy_file(data.path("deep"), data.path("save0"),
                                                                       std::filesystem::copy_options::overwrite_existing);
        else data.copyFixture(fixture, "save0");
        dm().LoadOptionData();
        EXPECT_EQ(gm().languageNumber, 0);
        EXPECT_EQ(game::sliderValue(obj("Options/Music")), 0);
        EXPECT_EQ(game::lastResolutionRequest().count, 0);
        EXPECT_TRUE(test::AppDataFolder::logged("default options"));
    }
}

TEST_F(Options, ClosingThePanelWritesTheOptionsAndTheNextStartAppliesThem) {
    openPanel();
    // The slider runs from -20 to 0. A quarter of that range is 5, and -20 + 5 gives the -15
    // expected below.
    hp->press(obj("Options/Music")->position().xy() + eng::Vec2{-150, 0});  // a quarter along: -15
    hp->release(obj("Options/Music")->position().xy() + eng::Vec2{-150, 0});
    EXPECT_FLOAT_EQ(game::sliderValue(obj("Options/Music")), -15);
    EXPECT_FLOAT_EQ(game::AudioManager::instance->mixerLevel("BGMVolume"), -30);
    hp->click("Panel/German");
    EXPECT_EQ(gm().languageNumber, 2);
    EXPECT_EQ(obj("Options/LangCheck")->localPosition(), obj("Panel/German")->localPosition());
    EXPECT_FALSE(data.has("save0")) << "a slider or a language alone writes nothing";

    hp->click("Panel/Close");
    EXPECT_FALSE(obj("Panel")->activeSelf());
    const std::string text = data.read("save0");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json sorts
    // them by name, and the check on their order would then say nothing about the file.
    auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"languageNumber", "resolutionPosX", "masterVolume", "bgmVolume", "effectVolume"}));

    // Only the data folder survives this, so the values checked below can come from nowhere but
    // the file that closing the panel wrote.
    reload();
    EXPECT_EQ(GameManager::instance->languageNumber, 2);
    EXPECT_FLOAT_EQ(game::sliderValue(obj("Options/Music")), -15);
    EXPECT_EQ(obj("Options/ResCheck")->localPosition().x, -153.5f);
    // No resolution button was clicked in this test. Closing stored the mark where it stood, at
    // -153.5, and the new start turns that place into a request for a width of 1920.
    EXPECT_EQ(game::lastResolutionRequest().width, 1920);
}

TEST_F(Options, TheIconOpensThePanelOnlyWhenOptionsAreAllowed) {
    gm().activateOption = false;
    hp->click("Option Icon");
    EXPECT_FALSE(obj("Panel")->activeSelf());
    gm().activateOption = true;
    openPanel();
    // The panel text gives the backdrop opaque black, so transparent white shows that opening the
    // panel set the colour.
    EXPECT_EQ(obj("Panel/Backdrop")->sprite()->color(), (eng::Color{1, 1, 1, 0}));
}

TEST_F(Options, AConfirmationBoxFadesInAndOutWithItsButtonsLockedMeanwhile) {
    openPanel();
    hp->click("Panel/Reset");
    EXPECT_TRUE(obj("Panel/Reset Sure")->activeSelf());
    // The box is active from the first moment of the fade, so only the disabled click areas keep
    // an early click from answering it.
    EXPECT_FALSE(obj("Panel/Reset Sure/Yes")->clickEnabled());
    EXPECT_FALSE(obj("Panel/Reset Sure/No")->clickEnabled());
    size_t heard = clicksHeard();
    hp->click("Panel/Reset");  // already open: nothing, not even a sound
    EXPECT_EQ(clicksHeard(), heard);
    hp->click("Panel/Reset Sure/No");  // locked during the fade
    EXPECT_TRUE(obj("Panel/Reset Sure")->activeSelf());
    hp->seconds(0.5);
    EXPECT_TRUE(obj("Panel/Reset Sure/Yes")->clickEnabled());
    // The tolerance allows for an alpha that is built up over many frames.
    EXPECT_NEAR(obj("Panel/Reset Sure")->sprite()->color().a, 1, 1e-3);

    hp->click("Panel/Reset Sure/No");
    EXPECT_FALSE(obj("Panel/Reset Sure/Yes")->clickEnabled());
    hp->seconds(0.3);
    // The two waits bracket the fade: after 0.3 s the box must still be there, after 0.6 s it must
    // be gone. A box that was deactivated at once would fail the first check.
    EXPECT_TRUE(obj("Panel/Reset Sure")->activeSelf());
    hp->seconds(0.3);
    EXPECT_FALSE(obj("Panel/Reset Sure")->activeSelf());
    // The lock taken for the fade is released again when the box disappears, so it does not stay
    // on the hidden buttons.
    EXPECT_TRUE(obj("Panel/Reset Sure/Yes")->clickEnabled());
    EXPECT_FALSE(data.has("save0"));
}

TEST_F(Options, ClosingThePanelHidesAnOpenBoxAndExitYesQuitsAfterSaving) {
    openPanel();
    hp->click("Panel/Exit");
    // No time passes between the two clicks, so the panel closes while the box has only begun to
    // fade in. The second round then shows that the cut-off fade does not keep the box from
    // opening again.
    hp->click("Panel/Close");
    EXPECT_FALSE(obj("Panel/Exit Sure")->activeSelf());
    openPanel();
    hp->click("Panel/Exit");
    hp->seconds(0.6);
    // The close above has already written save0. Without removing it, the check below would pass
    // even if Yes saved nothing.
    std::filesystem::remove(data.path("save0"));
    hp->click("Panel/Exit Sure/Yes");
    EXPECT_TRUE(data.has("save0"));
    EXPECT_TRUE(test::AppDataFolder::logged("quit requested from the options panel"));
}

TEST_F(Options, ResolutionButtonsAndTheirCoverFollowTheBuild) {
    openPanel();
    // The cover is checked only after a frame has run, since it is not a click that shows or hides
    // it.
    hp->step();
    EXPECT_FALSE(obj("Panel/Res Cover")->activeSelf()) << "the desktop build needs no cover";
    hp->click("Panel/Res 1600");
    EXPECT_EQ(game::lastResolutionRequest().width, 1600);
    EXPECT_EQ(obj("Options/ResCheck")->localPosition().x, 76.5f);

    // Cleared before the reload, so that a request made while loading would be counted too. The
    // panel was not closed after the first half, so no option file exists and the mark is back at
    // -153.5.
    game::lastResolutionRequest() = {};
    reload();
    // Each reload brings steamManager back active, so the phone build has to be set up again after
    // it.
    obj("steamManager")->setActive(false);
    openPanel();
    hp->step();
    EXPECT_TRUE(obj("Panel/Res Cover")->activeSelf());
    size_t heard = clicksHeard();
    hp->click("Panel/Res 1600");
    EXPECT_EQ(game::lastResolutionRequest().count, 0);
    EXPECT_EQ(obj("Options/ResCheck")->localPosition().x, -153.5f);
    EXPECT_EQ(clicksHeard(), heard) << "no click sound either";
}

TEST_F(Options, LinksOpenOnlyWebAddressesAndMoreGamesFollowsTheBuild) {
    openPanel();
    hp->click("Panel/Web");
    EXPECT_EQ(game::lastOpenedLink(), "https://example.org/nocturne");
    hp->click("Panel/Bad Web");
    // The link is still the one from the click before, which means the file address was not
    // opened.
    EXPECT_EQ(game::lastOpenedLink(), "https://example.org/nocturne");
    EXPECT_TRUE(test::AppDataFolder::logged("only http and https"));
    EXPECT_FALSE(game::openLink("javascript:alert(1)"));
    // This begins with the letters of https, but its scheme is another one. A test on the first
    // letters alone would let it through.
    EXPECT_FALSE(game::openLink("HTTPS-ish://x"));
    hp->click("Panel/More");
    EXPECT_EQ(game::lastOpenedLink(), "https://store.example/desk");
    // The scene is not reloaded between the two clicks, so the same button has to look at
    // steamManager when it is clicked and not once at the start.
    obj("steamManager")->setActive(false);
    hp->click("Panel/More");
    EXPECT_EQ(game::lastOpenedLink(), "https://apps.example/phone");
}

TEST_F(Options, TheBlurPulsesBetweenItsBoundsOncePerCycle) {
    auto* blur = obj("Panel/Backdrop")->get<game::BlurAnimation>();
    ASSERT_NE(blur, nullptr);
    // With bounds 1 and 5 and a cycle of 4 the pulse starts at the middle, (1 + 5) / 2 = 3, peaks
    // after a quarter cycle at 1 and is lowest after three quarters at 3. Time 5 is one full cycle
    // after time 1 and gives the same value.
    EXPECT_FLOAT_EQ(blur->blurAt(0), 3);
    EXPECT_FLOAT_EQ(blur->blurAt(1), 5);
    EXPECT_FLOAT_EQ(blur->blurAt(3), 1);
    EXPECT_FLOAT_EQ(blur->blurAt(5), 5);
    // A cycle of zero would otherwise put a division by zero into the phase, and a value that is
    // not finite would reach the material.
    blur->cycleTime = 0;
    EXPECT_TRUE(std::isfinite(blur->blurAt(1.23)));
    blur->cycleTime = 4;
    openPanel();
    hp->seconds(0.5);
    // The pulse follows the scene's clock and not the time since the panel opened, so the expected
    // value is computed from that clock.
    EXPECT_FLOAT_EQ(obj("Panel/Backdrop")->sprite()->materialFloat("_Blur"), blur->blurAt(hp->scene().time().time));
}

class Reset : public Options {};

TEST_F(Reset, ResetKeepsTheOptionsAndRemovesTheSaveItsBackupAndTheAlbum) {
    // The language is set in memory only and nothing has written save0 yet. Finding 2 in the file
    // afterwards shows that the reset itself saves the options.
    gm().languageNumber = 2;
    data.write("save1", "{}");
    data.write("save1.bak", "{}");
    // This file and notes.txt have to survive: a reset removes particular files and never empties
    // the folder.
    data.write("save1.unreadable-1", "garbage");
    data.write("Album/album.json", R"({"files":[]})");
    data.write("Album/shot_20240101_120000000.png", "png");
    data.write("notes.txt", "the player's own");
    openPanel();
    hp->click("Panel/Reset");
    hp->seconds(0.6);
    hp->scene().time().timeScale = 0;  // as the album leaves it
    hp->click("Panel/Reset Sure/Yes");
    EXPECT_FALSE(data.has("save1"));
    EXPECT_FALSE(data.has("save1.bak"));
    EXPECT_FALSE(data.has("Album"));
    EXPECT_TRUE(data.has("save1.unreadable-1"));
    EXPECT_TRUE(data.has("notes.txt"));
    // Left at 0, scaled time would stand still after the reset.
    EXPECT_EQ(hp->scene().time().timeScale, 1);
    EXPECT_EQ(nlohmann::json::parse(data.read("save0"))["languageNumber"], 2);
    EXPECT_TRUE(test::AppDataFolder::logged("reset requested from the options panel"));
}

TEST_F(Reset, ResetNeverFollowsALinkOutOfTheAppDataFolder) {
    // mkdtemp writes the final name over the six X characters, so it needs a writable array and
    // not a string literal.
    char outside[] = "/tmp/nocturne-outside-XXXXXX";
    ASSERT_NE(mkdtemp(outside), nullptr);
    const std::string out = outside;
    std::filesystem::create_directories(out + "/Pictures");
    eng::files::writeTextAtomic(out + "/Pictures/holiday.png", "keep");
    eng::files::writeTextAtomic(out + "/precious", "keep");
    // The layouts run one after another in the same folder. Each relies on the reset before it
    // having removed its links, since creating a link where one exists throws.
    struct Layout {
        std::string what;
        std::function<void()> make;
    } layouts[] = {
        {"the album is a link to a folder outside",
         [&] { std::filesystem::create_directory_symlink(out + "/Pictures", data.path("Album")); }},
        {"the album holds a link to a folder outside",
         [&] {
             std::filesystem::create_directories(data.path("Album"));
             // The link carries the name of a screenshot, so even a clean-up that goes by file
             // name comes across it.
             std::filesystem::create_directory_symlink(out + "/Pictures", data.path("Album/shot_20240101_120000000.png"));
         }},
        {"the slot and its backup are links to a file outside",
         [&] {
             std::filesystem::create_symlink(out + "/precious", data.path("save1"));
             std::filesystem::create_symlink(out + "/precious", data.path("save1.bak"));
         }},
    };
    for (auto& l : layouts) {
        SCOPED_TRACE(l.what);
        l.make();
        game::resetGame(hp->scene());
        EXPECT_FALSE(data.has("Album"));
        EXPECT_FALSE(data.has("save1"));
        EXPECT_FALSE(data.has("save1.bak"));
        std::string s;
        // The contents are compared as well as the existence, because writing through a link would
        // leave the file in place but change it.
        EXPECT_TRUE(eng::files::readText(out + "/Pictures/holiday.png", s) && s == "keep");
        EXPECT_TRUE(eng::files::readText(out + "/precious", s) && s == "keep");
    }
    // This folder lies outside the data folder, so the test has to remove it itself.
    std::filesystem::remove_all(out);
}

}  // namespace
