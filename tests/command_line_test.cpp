// The program's command line: the answers it prints and the exit status,
// and the start options it reads.
#include <gtest/gtest.h>

#include "game/command_line.h"

namespace {

using Screen = eng::AppConfig::Screen;

// Reading the options starts nothing. It returns a result whose exit flag says to stop, with
// status 0 for an answer and 2 for a mistake. A help request wins over an option before it, so
// --fullscreen --help still gives status 0.
TEST(CommandLine, AnswersAndMistakesStopBeforeTheGameStarts) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;  // a part of the message
    } cases[] = {
        {{"--help"}, 0, "Usage: nocturne [OPTION]..."},
        {{"-h"}, 0, "--windowed     start in a window"},
        {{"--version"}, 0, "Nocturne "},
        {{"--fullscreen", "--help"}, 0, "Usage:"},
        {{"--fulscreen"}, 2, "nocturne: unknown option '--fulscreen'\nTry 'nocturne --help'"},
        {{"save1"}, 2, "unexpected argument 'save1'"},
        {{"--fullscreen", "--windowed"}, 2, "exclude each other"},
        {{"--scene"}, 2, "--scene needs a scene file"},
    };
    for (auto& c : cases) {
        game::CommandLine line = game::readCommandLine("nocturne", c.args);
        // Every row here has at least one argument, so args[0] can label a failure. A row with an
        // empty list would read past its end.
        EXPECT_TRUE(line.exit) << c.args[0];
        EXPECT_EQ(line.status, c.status) << c.args[0];
        // Only a fragment is searched for, so the rest of the message may change freely.
        EXPECT_NE(line.message.find(c.says), std::string::npos) << line.message;
    }
}

TEST(CommandLine, ScreenModesAndTheDevelopersSceneStartTheGame) {
    struct Case {
        std::vector<std::string> args;
        Screen screen;
    } cases[] = {
        {{}, Screen::AsTheGameAsks},
        {{"--fullscreen"}, Screen::FullScreen},
        {{"--windowed"}, Screen::Window},
        {{"--windowed", "--windowed"}, Screen::Window},
    };
    // With no arguments the mode is left to the game. Repeating --windowed is accepted, since only
    // the two different modes exclude each other.
    for (auto& c : cases) {
        game::CommandLine line = game::readCommandLine("nocturne", c.args);
        EXPECT_FALSE(line.exit) << line.message;
        EXPECT_EQ(line.options.screen, c.screen);
    }
    // The argument after --scene is taken as its value, so it isn't reported as an unexpected
    // argument.
    game::CommandLine line = game::readCommandLine("nocturne", {"--scene", "scenes/other.json"});
    EXPECT_FALSE(line.exit);
    EXPECT_EQ(line.options.scene, "scenes/other.json");
}

}  // namespace
