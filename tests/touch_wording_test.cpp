// The touch build says tap where the desktop build says click: the first-run
// language screen's hint and the elevator's skip button, in the real museum.
#include "test_paths.h"
#include <gtest/gtest.h>

#include "engine/app.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "harness.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

TEST(TouchWording, EachBuildShowsItsOwnWordsForThePointer) {
    struct Case {
        bool mobile;
        // A number in the language's message table, while skip is a key into its string table.
        int hint;
        const char* skip;
    };
    for (const Case& c : {Case{false, 52, "polish.skip_again"}, Case{true, 740, "touch.skip_again"}}) {
        SCOPED_TRACE(c.mobile ? "touch build" : "desktop build");
        // Each build gets its own folder, so options saved by the previous case cannot carry over;
        // declared before app, it is destroyed after it.
        test::AppDataFolder data;
        eng::App app;
        game::GameOptions opt;
        opt.headless = true;
        opt.mobile = c.mobile;
        ASSERT_TRUE(game::startGame(app, opt));
        script::Runner run(app);
        run.step(3);
        for (int lang : {0, 2, 14}) {  // English, Japanese, Thai
            // Set directly, with no language button clicked; the step gives the label a frame to
            // change before it is read.
            game::GameManager::instance->languageNumber = lang;
            run.step();
            EXPECT_EQ(app.scene().find("Screens/Language Screen/Hint")->text()->text(),
                      test::languages().messageArray(size_t(lang)).at(size_t(c.hint)));
        }
        // The loop ended on 14, but the skip message below is compared with language 0.
        game::GameManager::instance->languageNumber = 0;
        // Switched on by hand, with no elevator ride played first.
        app.scene().find("Main Camera/Skip")->setActive(true);
        run.step();
        std::string message;
        ASSERT_TRUE(run.click("Main Camera/Skip", message)) << message;
        EXPECT_EQ(app.scene().find("Main Camera/Message")->text()->text(), test::languages().string(0, c.skip));
    }
}

}  // namespace
