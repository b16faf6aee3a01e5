// Drives the real game headless from a script, one command a line:
//   seed N | step N | wait SECONDS | click PATH | clickat X Y | drag PATH X Y
//   dragat X Y X Y (a press at one point dragged to another)
//   key NAME[+NAME] | select KEY | screenshot FILE | give STRING-KEY (item.ring)
//   show PATH | hide PATH (test set-ups only, e.g. the museum's test switch)
//   expect view NAME|none | expect active PATH | expect inactive PATH
//   expect item KEY | expect selected KEY|none | expect text TEXT | expect file NAME
//   quit window|term|int (the player closes the window, or the system sends
//   SIGTERM or SIGINT); after any command that ends the game (this one, or a
//   click on a Quit button) the game is started again on the same app data
//   folder, as a player starting it again would find it.
//   soak N (N random clicks, drags and keys from the seed, with checks: soak.h)
// Blank lines and lines starting with # are skipped. X Y are points of the
// 1920 x 1080 design frame, whatever size the run draws at (--size). Tests use the same runner as a library.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"

namespace script {

struct Result {
    bool ok = true;
    int line = 0;
    std::string message;  // "expected …, got …"
};

class Runner {
public:
    explicit Runner(eng::App& app) : app_(&app) {}

    Result runText(const std::string& text);
    Result runFile(const std::string& path);
    // One command; false with a message when it fails.
    bool run(const std::string& line, std::string& message);

    // The pieces, for tests.
    void step(int frames = 1);
    void waitSeconds(double s);
    bool click(const std::string& path, std::string& message);
    void clickScreen(eng::Vec2 screen);
    void clickDesign(float x, float y);
    bool drag(const std::string& path, float x, float y, std::string& message);
    void dragScreen(eng::Vec2 from, eng::Vec2 to);
    void pressKey(int keyCode);
    void pressKeys(const std::vector<int>& keyCodes);  // held together, let go in reverse
    eng::Vec2 designToScreen(float x, float y) const;
    bool centreOf(const std::string& path, eng::Vec2& screen, std::string& message) const;
    std::string baseDir;  // screenshots and files are relative to it
    // Starts the game again after it quit (null: a quit ends nothing more).
    std::function<eng::App*()> restart;
    // When set, every click, drag and key played is written here with the
    // seconds into the run it comes at, to play the same moves in a window
    // (bench/peer.sh): "S click X Y", "S drag X Y X2 Y2", "S key CHORD",
    // "S quit"; points in the 1920 x 1080 design frame.
    std::FILE* moves = nullptr;

private:
    bool quit(const std::string& how, std::string& message);
    void noteMove(const std::string& what, std::initializer_list<eng::Vec2> screenPoints = {});
    eng::App* app_;
    long frames_ = 0;  // played since the script began, over restarts
};

}  // namespace script
