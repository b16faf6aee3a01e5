/*
 * Turns the argument list into a CommandLine in one pass from left to right. An option that starts
 * the game changes the options and the pass goes on; help, version or the first mistake returns at
 * once with exit set and a message. The caller does the printing and exiting, as nothing here
 * writes output.
 */
#include "game/command_line.h"

#include <filesystem>
#include <system_error>

#ifndef NOCTURNE_VERSION
// Used when the build defines no version, so that the file still compiles.
#define NOCTURNE_VERSION "unknown"
#endif

namespace game {

const char* gameVersion() { return NOCTURNE_VERSION; }

namespace {

std::string usage(const std::string& program) {
    return "Usage: " + program + " [OPTION]...\n"
           "Start " + std::string(kGameName) + ", a point-and-click escape from a museum at night.\n"
           "\n"
           "  --fullscreen   start in full screen\n"
           "  --windowed     start in a window\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Without --fullscreen or --windowed the game starts as it was last left (the first\n"
           "start is in full screen). F11 or Alt+Enter switches while playing.\n"
           "Saves, options and the photo album are kept in $XDG_DATA_HOME/" + std::string(kGameName) + "\n"
           "(~/.local/share/" + std::string(kGameName) + ").\n";
}

// Starts from a fresh CommandLine, so options read before the mistake are dropped.
CommandLine mistake(const std::string& program, const std::string& what) {
    CommandLine c;
    c.exit = true;
    c.status = 2;
    c.message = program + ": " + what + "\nTry '" + program + " --help' for more information.\n";
    return c;
}

}  // namespace

CommandLine readCommandLine(const std::string& program, const std::vector<std::string>& args) {
    CommandLine c;
    bool screenGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The order of arguments matters: "--help --bogus" shows the help, while "--bogus --help"
        // reports the unknown option.
        if (a == "--help" || a == "-h") {
            c.exit = true;
            c.message = usage(program);
            return c;
        }
        if (a == "--version") {
            c.exit = true;
            c.message = std::string(kGameName) + " " + gameVersion() + "\n";
            return c;
        }
        if (a == "--fullscreen" || a == "--windowed") {
            const auto want = a == "--fullscreen" ? eng::AppConfig::Screen::FullScreen : eng::AppConfig::Screen::Window;
            // Repeating the same option is accepted. After --fullscreen, a --windowed finds a
            // different screen already given and is refused.
            if (screenGiven && c.options.screen != want) return mistake(program, "--fullscreen and --windowed exclude each other");
            c.options.screen = want;
            screenGiven = true;
        } else if (a == "--scene") {
            // For developers: a scene file other than the game's (a test fixture, say).
            if (i + 1 >= args.size()) return mistake(program, "--scene needs a scene file");
            std::error_code ec;
            std::filesystem::path p(args[++i]);
            // With the error code, a failed file check counts as false instead of throwing. A path
            // that is not a regular file is passed on as typed.
            c.options.scene = std::filesystem::is_regular_file(p, ec) ? std::filesystem::absolute(p).string() : p.string();
        } else if (a.rfind("-", 0) == 0) {
            return mistake(program, "unknown option '" + a + "'");
        } else {
            return mistake(program, "unexpected argument '" + a + "'");
        }
    }
    return c;
}

}  // namespace game
