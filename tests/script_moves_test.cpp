// The script driver's list of moves (nocturne-script --moves): each click and
// key with the time it came at, its points in the design frame, so the same
// moves played in a window of another size land where they did.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

struct Move {
    double t = 0;
    std::string what;
    float x = 0, y = 0;
};

// Plays the script headless at w x h, its moves written down; the moves read back.
std::vector<Move> play(int w, int h, const std::string& script, int* language) {
    test::AppDataFolder data;
    eng::App app;
    game::GameOptions opt;
    opt.headless = true;
    opt.width = w;
    opt.height = h;
    EXPECT_TRUE(game::startGame(app, opt));
    script::Runner run(app);
    std::FILE* f = std::tmpfile();
    run.moves = f;
    script::Result r = run.runText(script);
    EXPECT_TRUE(r.ok) << r.line << ": " << r.message;
    *language = game::GameManager::instance ? game::GameManager::instance->languageNumber : -1;
    std::rewind(f);
    std::string text;
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    std::vector<Move> moves;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        Move m;
        l >> m.t >> m.what;
        if (m.what == "click") l >> m.x >> m.y;
        else if (m.what == "key") l >> std::ws, std::getline(l, m.what), m.what = "key " + m.what;
        moves.push_back(m);
    }
    return moves;
}

TEST(ScriptMoves, ClicksAndKeysAreWrittenWithTheirTimeAndDesignPointsThatLandAtAnotherSize) {
    int language = -1;
    // A letterboxed 4:3 window: its screen points are not the design frame's.
    const std::vector<Move> m = play(1024, 768,
                                     "step 3\n"
                                     "click Screens/Language Screen/Language 4\n"
                                     "wait 1\n"
                                     "key Right\n",
                                     &language);
    ASSERT_EQ(language, 4);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].what, "click");
    EXPECT_EQ(m[1].what, "key Right");
    EXPECT_GT(m[0].t, 0) << "after the three frames before it";
    EXPECT_NEAR(m[1].t - m[0].t, 1.05, 0.05) << "the wait and the click's own frames";

    // The point written, clicked at full size, picks the same language.
    std::ostringstream again;
    again << "step 3\nclickat " << m[0].x << ' ' << m[0].y << '\n';
    int languageAgain = -1;
    const std::vector<Move> m2 = play(1920, 1080, again.str(), &languageAgain);
    EXPECT_EQ(languageAgain, 4);
    ASSERT_EQ(m2.size(), 1u);
    EXPECT_NEAR(m2[0].x, m[0].x, 1);
    EXPECT_NEAR(m2[0].y, m[0].y, 1);
}

}  // namespace
