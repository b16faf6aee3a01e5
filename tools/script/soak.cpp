#include "script/soak.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/core/game_manager.h"
#include "game/navigation/sequence_views.h"
#include "script/script_runner.h"

namespace script {

namespace {

// The longest stretch the game itself blocks play is the elevator ride: its
// doors, fades and pauses (ElevatorManager's defaults) add up to about 24
// seconds. The new game's introduction leaves no click area for about 8
// seconds (measured), a fade for a second. 40 seconds leaves room for a
// fade on either side of the ride and a click that lands just before it.
constexpr double kLongestBlock = 40.0;
// Random waits between two actions, in seconds.
constexpr float kMinWait = 0.05f, kMaxWait = 1.5f;
constexpr long kResidentSlackKb = 128 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentChecked = false;  // the sanitizer's quarantine grows by design
#else
constexpr bool kResidentChecked = true;
#endif

const int kKeys[] = {eng::key::Left, eng::key::Right, eng::key::Up,     eng::key::Down, eng::key::Escape,
                     eng::key::A,    eng::key::S,     eng::key::D,      eng::key::Return, eng::key::F11};

long residentKb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(in >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void walk(eng::Object& o, std::vector<eng::Object*>& out) {
    out.push_back(&o);
    for (auto& c : o.children()) walk(*c, out);
}

// The screen centres of the click areas a click can reach now: switched on,
// shown, on the screen and not covered by another area.
std::vector<eng::Vec2> liveClickAreas(eng::Scene& scene, const std::vector<eng::Object*>& all) {
    std::vector<eng::Vec2> out;
    eng::Camera* cam = scene.mainCamera();
    if (!cam) return out;
    for (eng::Object* o : all) {
        if (!o->clickEnabled() || !o->activeInHierarchy()) continue;
        eng::Vec2 s = cam->worldToScreen(o->worldTransform().apply(o->clickArea()->offset), scene.screenSize());
        if (cam->screenPointInViewport(s, scene.screenSize()) && scene.hitTest(s) == o) out.push_back(s);
    }
    return out;
}

// The transient views a sequence holds while it runs (the elevator's two
// names are places the player stands in, not a sequence in progress).
bool inSequence(const std::string& view) {
    const auto& names = game::sequenceViews();
    return std::find(names.begin() + 2, names.end(), view) != names.end();
}

struct Counts {
    size_t objects = 0, components = 0, clickAreas = 0, routines = 0;
    long residentKb = 0;  // less the image cache
    void peak(const Counts& c) {
        objects = std::max(objects, c.objects);
        components = std::max(components, c.components);
        clickAreas = std::max(clickAreas, c.clickAreas);
        routines = std::max(routines, c.routines);
        residentKb = std::max(residentKb, c.residentKb);
    }
};

// What grew past its warm-up peak by more than a quarter and a fixed margin ("" when nothing).
std::string grown(const Counts& warm, const Counts& now) {
    auto over = [](size_t w, size_t n, size_t margin) { return n > w + w / 4 + margin; };
    char buf[160];
    auto say = [&](const char* what, size_t w, size_t n) {
        std::snprintf(buf, sizeof buf, "%s grew from %zu to %zu", what, w, n);
        return std::string(buf);
    };
    if (over(warm.objects, now.objects, 100)) return say("scene objects", warm.objects, now.objects);
    if (over(warm.components, now.components, 100)) return say("components", warm.components, now.components);
    if (over(warm.clickAreas, now.clickAreas, 50)) return say("click areas", warm.clickAreas, now.clickAreas);
    if (over(warm.routines, now.routines, 50)) return say("routines", warm.routines, now.routines);
    if (kResidentChecked && now.residentKb > warm.residentKb + kResidentSlackKb)
        return say("resident memory less the image cache (kB)", size_t(warm.residentKb), size_t(now.residentKb));
    return "";
}

}  // namespace

std::string SoakReport::describe() const {
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  "soak: %d actions (%d clicks, %d drags, %d keys, %d quits) in %.0f s of game time; longest "
                  "block %.1f s (%s); at most %zu scene objects, %zu items, %zu kB of cached images; resident memory %ld kB -> "
                  "%ld kB",
                  actions, clicks, drags, keys, quits, gameSeconds, longestBlock,
                  longestBlockView.empty() ? "in a main view" : longestBlockView.c_str(), peakObjects, peakItems, peakImageKb,
                  residentStartKb, residentEndKb);
    return buf;
}

bool soak(Runner& runner, eng::App& app, int actions, SoakReport& report, std::string& message) {
    const int warmUp = std::max(50, actions / 10);
    Counts warm;
    double blockedSince = -1, clock = 0;  // game seconds (unscaled) since the soak began
    report.residentStartKb = residentKb();
    auto finish = [&] {
        report.gameSeconds = clock;
        report.residentEndKb = residentKb();
    };
    std::vector<eng::Object*> all;
    for (int n = 1; n <= actions; ++n) {
        eng::Scene& scene = app.scene();
        const double before = scene.time().unscaledTime;
        all.clear();
        walk(scene.root(), all);
        std::vector<eng::Vec2> live = liveClickAreas(scene, all);
        eng::Vec2 screen = scene.screenSize();
        auto anywhere = [&] { return eng::Vec2{eng::random::range(0.0f, screen.x), eng::random::range(0.0f, screen.y)}; };
        auto target = [&] {
            return !live.empty() && eng::random::value() < 0.5f ? live[size_t(eng::random::range(0, int(live.size())))]
                                                                 : anywhere();
        };
        float kind = eng::random::value();
        if (kind < 0.6f) {
            runner.clickScreen(target());
            ++report.clicks;
        } else if (kind < 0.8f) {
            eng::Vec2 from = target();
            runner.dragScreen(from, anywhere());
            ++report.drags;
        } else {
            runner.pressKey(kKeys[eng::random::range(0, int(std::size(kKeys)))]);
            ++report.keys;
        }
        runner.waitSeconds(eng::random::range(kMinWait, kMaxWait));
        clock += app.scene().time().unscaledTime - before;
        if (app.quitRequested()) {
            // The player starts the game again.
            ++report.quits;
            app.clearQuit();
            app.loadScene();
            runner.step();
            blockedSince = -1;
        }
        ++report.actions;

        auto fail = [&](const std::string& what) {
            message = "soak action " + std::to_string(n) + ": " + what;
            finish();
            return false;
        };
        eng::Scene& now = app.scene();
        const double t = clock;
        game::GameManager* gm = game::GameManager::instance;
        if (gm) {
            if (gm->inventory.haveItem.size() > 10)
                return fail("the inventory has " + std::to_string(gm->inventory.haveItem.size()) + " slots");
            size_t items = size_t(std::count_if(gm->inventory.haveItem.begin(), gm->inventory.haveItem.end(),
                                                [](const std::string& k) { return !k.empty(); }));
            report.peakItems = std::max(report.peakItems, items);
        }
        all.clear();
        walk(now.root(), all);
        const std::string view = gm ? gm->nowPosition : "";
        bool blocked = liveClickAreas(now, all).empty() || (inSequence(view) && now.time().timeScale > 0);
        if (!blocked) {
            blockedSince = -1;
        } else if (blockedSince < 0) {
            blockedSince = t;
        } else if (t - blockedSince > report.longestBlock) {
            report.longestBlock = t - blockedSince;
            report.longestBlockView = view;
            if (report.longestBlock > kLongestBlock)
                return fail("play has been blocked for " + std::to_string(int(report.longestBlock)) +
                            " s (view " + (view.empty() ? "none" : view) + ")");
        }
        const eng::Images& images = app.renderer().images();
        // Beyond the budget only by what the last draw showed (its pictures stay).
        if (images.bytes() > std::max(images.budgetBytes(), images.lastDrawBytes()) + images.budgetBytes() / 4)
            return fail("the image cache holds " + std::to_string(images.bytes() >> 20) + " MB, over its budget");
        Counts c{all.size(), now.componentCount(), now.clickAreaCount(), now.routines().count(),
                 residentKb() - long(images.bytes() / 1024)};
        report.peakObjects = std::max(report.peakObjects, c.objects);
        report.peakImageKb = std::max(report.peakImageKb, images.bytes() / 1024);
        if (n <= warmUp) {
            warm.peak(c);
        } else if (std::string g = grown(warm, c); !g.empty()) {
            return fail("memory is not flat: " + g);
        }
    }
    finish();
    return true;
}

}  // namespace script
