// nocturne-walk [--size WxH]: the memory of a walk through every view of the
// museum, headless with every changed frame drawn as a window draws it. Each
// view of the Back table is entered by its way in and left by Back, twice: as
// the museum starts and with every way the puzzles open. Prints the resident
// memory after each floor and the peak (VmHWM) at the end, in MB, and the
// longest frame of each floor (wall time: a view's pictures made as it shows).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/navigation/back_arrows.h"
#include "script/script_runner.h"

namespace {

struct View {
    std::string name, parent, entry;
};

// VmRSS and VmHWM of this process, in MB.
std::pair<long, long> memory() {
    std::ifstream in("/proc/self/status");
    std::string line;
    long rss = 0, hwm = 0;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) hwm = std::atol(line.c_str() + 6) / 1024;
    }
    return {rss, hwm};
}

}  // namespace

int main(int argc, char** argv) {
    game::GameOptions opt;
    opt.headless = true;
    opt.drawFrames = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &opt.width, &opt.height) == 2) continue;
        std::fprintf(stderr, "usage: nocturne-walk [--size WxH]\n");
        return 2;
    }
    char tmpl[] = "/tmp/nocturne-walk-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    eng::files::setAppDataOverride(tmpl);
    eng::log::setQuiet(true);

    std::ifstream in(eng::files::join(eng::files::assetsDir(), "scenes/museum/views.json"));
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return 1;
    std::map<std::string, std::vector<View>> children;  // by the view they are entered from
    for (auto& v : j["views"])
        if (!v["view"].get<std::string>().empty()) children[v["parent"]].push_back({v["view"], v["parent"], v["entry"]});

    eng::App app;
    if (!game::startGame(app, opt)) return 1;
    script::Runner runner(app);
    runner.step(3);
    game::GameManager* gm = game::GameManager::instance;
    const std::vector<std::string> longFades{"Staff Lounge", "Authorized Personnel Only", "Haunted Doll Room"};
    auto standIn = [&](int col, int row) {
        app.scene().mainCamera()->object().setLocalPosition({3840.f * float(col), 2160.f * float(row), -1000});
        gm->nowPosition = "";
        gm->ScreenArrowMiddle();
        runner.waitSeconds(1);
    };
    int views = 0;
    std::function<void(const View&, int, int)> visit = [&](const View& v, int col, int row) {
        eng::Object* e = app.scene().find(v.entry);
        std::string message;
        if (!e || !e->activeInHierarchy() || !runner.click(v.entry, message)) return;
        runner.waitSeconds(1.5);
        ++views;
        for (const View& c : children[v.name]) visit(c, col, row);
        if (v.name == "CCTV Room") {  // Back there rides the elevator down
            standIn(col, row);
            return;
        }
        runner.pressKey(eng::key::Down);
        runner.waitSeconds(2 * game::backFadeTime(longFades, v.name) + 0.5);
        if (gm->nowPosition != v.parent) standIn(col, row);  // a pigeon flew off first
    };
    const char* floors[] = {"storage", "first", "second", "third", "fourth"};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) app.scene().find("Test Switch")->setActive(true);
        int f = 0;
        for (int row : {-1, 0, 1, 2, 4}) {
            for (int col = 0; col < 4; ++col) {
                standIn(col, row);
                for (const View& v : children[""]) {
                    eng::Object* e = app.scene().find(v.entry);
                    if (!e) continue;
                    eng::Vec3 p = e->parent()->position();
                    if (std::lround(p.x / 3840) == col && std::lround(p.y / 2160) == row) visit(v, col, row);
                }
            }
            auto [rss, hwm] = memory();
            const eng::App::FrameTimes t = app.takeFrameTimes();
            std::printf("pass %d %-8s rss %4ld MB  peak %4ld MB  longest frame %4.0f ms, %llu of %llu over 50 ms; "
                        "%llu draws held, the longest %4.0f ms, %llu over 300 ms\n",
                        pass + 1, floors[f++], rss, hwm, t.longest * 1000, (unsigned long long)t.over50ms,
                        (unsigned long long)t.frames, (unsigned long long)t.holds, t.longestHold * 1000,
                        (unsigned long long)t.holdsOver300ms);
        }
        app.scene().mainCamera()->object().setLocalPosition({0, 6480, -1000});
        gm->nowPosition = "CCTV Room";
        gm->ScreenArrowBottom();
        runner.step(2);
        for (const View& c : children["CCTV Room"]) visit(c, 0, 3);
    }
    auto [rss, hwm] = memory();
    std::printf("walked %d views: rss %ld MB, peak %ld MB, image cache %zu MB\n", views, rss, hwm,
                app.renderer().images().bytes() >> 20);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return 0;
}
