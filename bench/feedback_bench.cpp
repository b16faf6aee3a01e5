// What the click answers cost in the real museum: ringing the view's hot
// spots (done when Space goes down and while the view changes under it) and
// the hand cursor's look under the pointer (done when the pointer moves).
#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/log.h"
#include "game/feedback/click_targets.h"
#include "game/game_app.h"

namespace {

// The game headless on its first frame: the language screen, fifteen buttons and the confirm plate.
void startMuseum(eng::App& app) {
    eng::log::setQuiet(true);
    game::GameOptions o;
    o.headless = true;
    game::startGame(app, o);
    app.frame();
}

void BM_HotSpotViewTargets(benchmark::State& state) {
    eng::App app;
    startMuseum(app);
    for (auto _ : state) benchmark::DoNotOptimize(game::feedback::viewTargets(app.scene()));
    state.counters["clickAreas"] = double(app.scene().clickAreas().size());
    state.counters["marked"] = double(game::feedback::viewTargets(app.scene()).size());
}
BENCHMARK(BM_HotSpotViewTargets)->Unit(benchmark::kMicrosecond);

void BM_CursorTarget(benchmark::State& state) {
    eng::App app;
    startMuseum(app);
    eng::Vec2 p{960, 540};
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::feedback::reactingTargetAt(app.scene(), p));
        p.x = p.x > 1900 ? 10 : p.x + 7;
    }
}
BENCHMARK(BM_CursorTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
