/*
 * Plays a script against a running game one line at a time and reports the first failure as a line
 * number with an "expected …, got …" message. Text passes from runFile through runText to run,
 * which picks the command by its first word. Clicks, drags and keys end as raw events queued on
 * the scene's input, followed by frames in which the game takes them in. The frames played here
 * all go through step, whose count gives the times in the moves file. A restart swaps the app
 * under the runner, so the scene and its camera are fetched again at each use and must not be
 * kept.
 */
#include "script/script_runner.h"

#include <SDL.h>

#include <csignal>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <sys/resource.h>

#include "engine/camera.h"
#include "engine/files.h"
#include "engine/random.h"
#include "game/core/game_manager.h"
#include "script/soak.h"

namespace script {

using eng::RawEvent;
using eng::Vec2;

namespace {
// Takes what is left of the line after the words already read, without its leading blanks. Blanks
// inside and at the end stay, so a path may hold spaces but a trailing space becomes part of it.
// With nothing left the result is empty.
std::string rest(std::istringstream& in) {
    std::string r;
    std::getline(in, r);
    size_t b = r.find_first_not_of(" \t");
    return b == std::string::npos ? "" : r.substr(b);
}
std::string orNone(const std::string& s) { return s.empty() ? "none" : s; }
}  // namespace

void Runner::step(int frames) {
    for (int i = 0; i < frames; ++i) app_->frame();
    frames_ += frames;
}

// Callers note a move before they queue its events, so the time written is that of the frame about
// to be played, in seconds: the frames so far divided by the frame rate.
void Runner::noteMove(const std::string& what, std::initializer_list<Vec2> screenPoints) {
    if (!moves) return;
    std::fprintf(moves, "%.3f %s", double(frames_) / app_->config().fps, what.c_str());
    eng::Camera* cam = app_->scene().mainCamera();
    // Undoes designToScreen, so the file fits a window of another size. With a viewport at (0, 60)
    // of 960 x 540, the screen point (480, 330) is written as 960 540. Without a camera the points
    // count as design points already, as designToScreen leaves them.
    eng::Rect pv = cam ? cam->pixelViewport(app_->scene().screenSize()) : eng::Rect{0, 0, 1920, 1080};
    for (Vec2 p : screenPoints)
        std::fprintf(moves, " %.0f %.0f", (p.x - pv.x) / pv.w * 1920.0f, (p.y - pv.y) / pv.h * 1080.0f);
    std::fprintf(moves, "\n");
}

// Rounds to the nearest whole frame, so a very short wait may play none: 0.01 s at 30 frames a
// second is 0.3 of a frame, which gives 0.
void Runner::waitSeconds(double s) { step(int(std::lround(s * app_->config().fps))); }

// Scales a design point into the camera's viewport, which may be smaller than the screen and set
// off from its corner. With a viewport at (0, 60) of 960 x 540, the design point (960, 540) lands
// on (480, 330).
Vec2 Runner::designToScreen(float x, float y) const {
    eng::Camera* cam = app_->scene().mainCamera();
    Vec2 screen = app_->scene().screenSize();
    if (!cam) return {x, y};
    eng::Rect pv = cam->pixelViewport(screen);
    return {pv.x + x / 1920.0f * pv.w, pv.y + y / 1080.0f * pv.h};
}

// Finds the screen point of the object's click area by taking the area's offset through the
// object's world transform and then the camera. It doesn't ask whether the area is switched on or
// covered; a click there goes to whatever the game finds at that point. The screen point is
// written only on success.
bool Runner::centreOf(const std::string& path, Vec2& screen, std::string& message) const {
    eng::Object* o = app_->scene().find(path);
    eng::Camera* cam = app_->scene().mainCamera();
    if (!o) { message = "expected an object " + path + ", got none"; return false; }
    if (!o->clickArea()) { message = "expected a click area on " + path + ", got none"; return false; }
    if (!cam) { message = "expected a camera, got none"; return false; }
    Vec2 world = o->worldTransform().apply(o->clickArea()->offset);
    screen = cam->worldToScreen(world, app_->scene().screenSize());
    return true;
}

// The press and the release are queued for separate frames, so the game sees the button held for
// one frame and let go in the next.
void Runner::clickScreen(Vec2 s) {
    noteMove("click", {s});
    auto& in = app_->scene().input();
    in.queue({RawEvent::PointerMove, s});
    in.queue({RawEvent::PointerDown, s});
    step();
    in.queue({RawEvent::PointerUp, s});
    step();
}

void Runner::clickDesign(float x, float y) { clickScreen(designToScreen(x, y)); }

bool Runner::click(const std::string& path, std::string& message) {
    Vec2 s;
    if (!centreOf(path, s, message)) return false;
    clickScreen(s);
    return true;
}

bool Runner::drag(const std::string& path, float x, float y, std::string& message) {
    Vec2 from;
    if (!centreOf(path, from, message)) return false;
    dragScreen(from, designToScreen(x, y));
    return true;
}

// Takes 14 frames: one for the press, twelve for the way and one for the release. The moves are
// even parts of the distance, so from x 100 to x 220 the pointer stands at 110, 120 and so on, and
// is at the target before it is let go.
void Runner::dragScreen(Vec2 from, Vec2 to) {
    noteMove("drag", {from, to});
    auto& in = app_->scene().input();
    in.queue({RawEvent::PointerMove, from});
    in.queue({RawEvent::PointerDown, from});
    step();
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        in.queue({RawEvent::PointerMove, from + (to - from) * (float(i) / kSteps)});
        step();
    }
    in.queue({RawEvent::PointerUp, to});
    step();
}

void Runner::pressKey(int k) { pressKeys({k}); }

// All keys go down in one frame and up in the next. Alt+Return presses Alt, then Return, and
// releases Return, then Alt, so the modifier is held for as long as the key it changes. The moves
// file is written by the key command, which still has the names.
void Runner::pressKeys(const std::vector<int>& keys) {
    auto& in = app_->scene().input();
    for (int k : keys) in.queue({RawEvent::KeyDown, {}, k});
    step();
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) in.queue({RawEvent::KeyUp, {}, *k});
    step();
}

bool Runner::run(const std::string& line, std::string& msg) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // Reading the word skips leading blanks, so an indented # starts a comment too.
    if (cmd.empty() || cmd[0] == '#') return true;
    // Fetched for each line, since a restart between two lines may have replaced the hub. It may
    // be null, and the commands that need it check for that.
    game::GameManager* gm = game::GameManager::instance;
    eng::Scene& sc = app_->scene();
    if (cmd == "seed") {
        long n = 0;
        if (!(in >> n)) { msg = "expected a number after seed"; return false; }
        eng::random::seed(uint32_t(n));
        return true;
    }
    if (cmd == "report") {  // for the benchmarks: CPU time and peak memory so far, the frames since the last report
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        // User and system time together, each kept as whole seconds plus microseconds.
        double cpu = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
        const eng::App::FrameTimes f = app_->takeFrameTimes();
        // On Linux ru_maxrss counts kilobytes, hence the division by 1024 for MB. The frame and
        // hold times are in seconds and are multiplied by 1000 for ms.
        std::printf("report %s: cpu %.3f s, peak %ld MB, longest frame %.0f ms, %llu of %llu frames over 50 ms, "
                    "%llu draws held for their pictures, the longest %.0f ms, %llu over 300 ms\n",
                    rest(in).c_str(), cpu, long(u.ru_maxrss / 1024), f.longest * 1000, (unsigned long long)f.over50ms,
                    (unsigned long long)f.frames, (unsigned long long)f.holds, f.longestHold * 1000,
                    (unsigned long long)f.holdsOver300ms);
        // Lets a benchmark reading through a pipe see the report now rather than when the buffer
        // fills.
        std::fflush(stdout);
        return true;
    }
    if (cmd == "soak") {
        int n = 0;
        if (!(in >> n) || n < 1) { msg = "expected a number of actions after soak"; return false; }
        SoakReport report;
        // The report is printed whether the soak passes or fails, so a failed run still shows how
        // far it got.
        bool ok = soak(*this, *app_, n, report, msg);
        std::printf("%s\n", report.describe().c_str());
        return ok;
    }
    if (cmd == "step") {
        int n = 1;
        // A failed read sets n to 0, so the default of one frame has to be put back.
        if (!(in >> n)) n = 1;
        step(n);
        return true;
    }
    if (cmd == "wait") {
        double s = 0;
        if (!(in >> s)) { msg = "expected seconds after wait"; return false; }
        waitSeconds(s);
        return true;
    }
    if (cmd == "click") return click(rest(in), msg);
    if (cmd == "clickat") {
        float x, y;
        if (!(in >> x >> y)) { msg = "expected X Y after clickat"; return false; }
        clickDesign(x, y);
        return true;
    }
    if (cmd == "dragat") {  // a press at one point dragged to another, whatever lies there
        float x0, y0, x1, y1;
        if (!(in >> x0 >> y0 >> x1 >> y1)) { msg = "expected X Y X Y after dragat"; return false; }
        dragScreen(designToScreen(x0, y0), designToScreen(x1, y1));
        return true;
    }
    if (cmd == "drag") {
        // The path may hold spaces; X and Y are the last two words.
        std::string r = rest(in);
        // In "Room/Old Box 100 200" s2 is the space before 200 and s1 the one before 100, which
        // leaves "Room/Old Box" as the path. rest has removed leading blanks, so s2 is never 0 and
        // s2 - 1 can't wrap round.
        size_t s2 = r.find_last_of(' ');
        size_t s1 = s2 == std::string::npos ? s2 : r.find_last_of(' ', s2 - 1);
        if (s1 == std::string::npos) { msg = "expected PATH X Y after drag"; return false; }
        // std::stof throws on a word that isn't a number. Two spaces between X and Y end here as
        // well, because X is then cut out as an empty string.
        try {
            float x = std::stof(r.substr(s1 + 1, s2 - s1 - 1)), y = std::stof(r.substr(s2 + 1));
            return drag(r.substr(0, s1), x, y, msg);
        } catch (...) {
            msg = "expected PATH X Y after drag";
            return false;
        }
    }
    if (cmd == "key") {
        // One key, or a chord held together: "Alt+Return".
        std::string chord, name;
        in >> chord;
        std::istringstream parts(chord);
        std::vector<int> keys;
        // Every name is looked up before any key is queued, so a wrong name in a chord leaves no
        // key held down.
        while (std::getline(parts, name, '+')) {
            int k = eng::key::fromName(name);
            if (!k) { msg = "expected a key name, got " + name; return false; }
            keys.push_back(k);
        }
        if (keys.empty()) { msg = "expected a key name, got none"; return false; }
        noteMove("key " + chord);
        pressKeys(keys);
        return true;
    }
    if (cmd == "keydown" || cmd == "keyup") {  // a key held over the lines between
        std::string name;
        in >> name;
        int k = eng::key::fromName(name);
        if (!k) { msg = "expected a key name, got " + name; return false; }
        app_->scene().input().queue({cmd == "keydown" ? RawEvent::KeyDown : RawEvent::KeyUp, {}, k});
        step();
        return true;
    }
    if (cmd == "select") {
        std::string key = rest(in);
        if (!gm) { msg = "expected a game hub, got none"; return false; }
        if (!key.empty() && gm->inventory.inventorySelectString == key) return true;  // already held
        for (size_t i = 0; i < gm->inventory.haveItem.size(); ++i) {
            // Slot objects and stored keys are matched by index, but they are separate lists, so
            // the index is checked against the slot list as well.
            if (gm->inventory.haveItem[i] != key || i >= gm->inventorys.size() || !gm->inventorys[i]) continue;
            // A slot of the page not shown takes no clicks: page the bar there first.
            for (eng::Object* a : gm->inventoryArrows) {
                // Tries the arrows in turn until the slot takes clicks, passing over hidden ones.
                // After a click it waits for both signs that the slide is over, for at most five
                // seconds of game time (300 frames at 60 a second), and then goes on to the next
                // arrow.
                if (gm->inventorys[i]->clickEnabled()) break;
                if (!a || !a->activeInHierarchy() || !click(a->path(), msg)) continue;
                // The arrow hides itself when its slide is over; the slots answer a frame later.
                for (int f = 0; f < 5 * app_->config().fps && (a->activeInHierarchy() || !gm->inventorys[i]->clickEnabled()); ++f)
                    step();
            }
            return click(gm->inventorys[i]->path(), msg);
        }
        msg = "expected item " + key + " in a slot, got none";
        return false;
    }
    if (cmd == "give") {
        // give item.KEY: the item as a pick-up would store it, for tests that begin
        // with an item from a later floor (its picture is the strip's object of the
        // item's English name).
        std::string id = rest(in);
        if (!gm) { msg = "expected a game hub, got none"; return false; }
        auto& st = app_->strings();
        if (id.empty() || st.languageCount() == 0 || !st.hasString(0, id)) {
            msg = "expected a string key after give, got " + orNone(id);
            return false;
        }
        std::vector<std::string> names;
        for (size_t l = 0; l < st.languageCount(); ++l) names.push_back(st.string(l, id));
        eng::Object* pic = sc.find("Main Camera/Inventory/Strip/" + names[0]);
        if (!pic) { msg = "expected an inventory picture for " + names[0] + ", got none"; return false; }
        // A result at or past the slot count is taken to mean that no slot was free.
        if (gm->StoreItem(names, pic, false) >= int(gm->inventory.haveItem.size())) {
            msg = "expected a free slot for " + names[0] + ", got none";
            return false;
        }
        return true;
    }
    if (cmd == "show" || cmd == "hide") {
        std::string path = rest(in);
        eng::Object* o = sc.find(path);
        if (!o) { msg = "expected an object " + path + ", got none"; return false; }
        // No frame is played here, so a script that needs the game to react must step afterwards.
        o->setActive(cmd == "show");
        return true;
    }
    if (cmd == "screenshot") {
        std::string f = rest(in);
        // An absolute or empty name is left as it is; other names are joined to baseDir.
        std::string path = baseDir.empty() || f.empty() || f[0] == '/' ? f : eng::files::join(baseDir, f);
        if (!app_->screenshot(path)) { msg = "expected a screenshot in " + path + ", got an error"; return false; }
        return true;
    }
    if (cmd == "quit") {
        std::string how;
        in >> how;
        return quit(how, msg);
    }
    if (cmd == "expect") {
        std::string what;
        in >> what;
        std::string arg = rest(in);
        if (what == "view") {
            std::string now = gm ? gm->nowPosition : "";
            std::string want = arg == "none" ? "" : arg;
            if (now == want) return true;
            msg = "expected view " + orNone(want) + ", got " + orNone(now);
            return false;
        }
        if (what == "active" || what == "inactive") {
            eng::Object* o = sc.find(arg);
            bool want = what == "active";
            // A missing object fails "inactive" too, so a misspelt path can't pass as a hidden
            // object.
            if (!o) { msg = "expected " + what + " " + arg + ", got no such object"; return false; }
            if (o->activeInHierarchy() == want) return true;
            msg = "expected " + what + " " + arg + ", got " + (want ? "inactive" : "active");
            return false;
        }
        if (what == "item") {
            if (gm)
                for (auto& k : gm->inventory.haveItem) if (k == arg) return true;
            msg = "expected item " + arg + ", got none";
            return false;
        }
        if (what == "selected") {
            std::string sel = gm ? gm->inventory.inventorySelectString : "";
            std::string want = arg == "none" ? "" : arg;
            if (sel == want) return true;
            msg = "expected selected " + orNone(want) + ", got " + orNone(sel);
            return false;
        }
        if (what == "text") {
            std::string now = gm && gm->text && gm->text->text() ? gm->text->text()->text() : "";
            // "none": no message is shown, as for the view and the selection.
            std::string want = arg == "none" ? "" : arg;
            if (now == want) return true;
            msg = "expected text " + orNone(want) + ", got " + orNone(now);
            return false;
        }
        if (what == "file") {
            // Looked up in the app data folder, where baseDir plays no part.
            if (eng::files::exists(eng::files::join(eng::files::appDataDir(), arg))) return true;
            msg = "expected file " + arg + ", got none";
            return false;
        }
        msg = "expected view, active, inactive, item, selected, text or file after expect, got " + what;
        return false;
    }
    msg = "expected a command, got " + cmd;
    return false;
}

// The ways a player's game ends: the window's close button (the window
// system's close turns into SDL's quit event) or a signal, which SDL turns
// into the same event. The frame that sees it ends with the game's quit.
bool Runner::quit(const std::string& how, std::string& msg) {
    noteMove("quit");
    if (how == "window") {
        SDL_Event e{};
        e.type = SDL_QUIT;
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&e);
    } else if (how == "term" || how == "int") {
        std::raise(how == "term" ? SIGTERM : SIGINT);
    } else {
        msg = "expected window, term or int after quit, got " + orNone(how);
        return false;
    }
    // The request has to be seen within this one frame, or the command fails.
    step();
    // The request is left set, because runText looks at it after the command to decide on a
    // restart.
    if (app_->quitRequested()) return true;
    msg = "expected the game to quit, got it running";
    return false;
}

Result Runner::runText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Files with CRLF line ends would otherwise carry the \r into paths and expected texts.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string msg;
        if (!run(line, msg)) return {false, n, msg};
        if (app_->quitRequested() && restart) {
            // The callback may destroy the old app, so app_ is replaced before the next line runs.
            // The frame count isn't reset, and times in the moves file go on rising.
            app_ = restart();
            if (!app_) return {false, n, "expected the game to start again, got an error"};
        }
    }
    return {};
}

Result Runner::runFile(const std::string& path) {
    std::string text;
    if (!eng::files::readText(path, text)) return {false, 0, "expected a script file " + path + ", got none"};
    return runText(text);
}

}  // namespace script
