// The save slot of the real game: one save (snapshot, backup, atomic write
// with its flushes), the part of an autosave that runs in the frame, and the
// once-a-frame autosave check on a frame where nothing changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/persistence/data_manager.h"

namespace {

// The game started headless on a scratch app data folder.
struct Game {
    std::string dir;
    std::unique_ptr<eng::App> app;
    Game() {
        char tmpl[] = "/tmp/nocturne-bench-XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        eng::files::setAppDataOverride(dir);
        eng::log::setQuiet(true);
        app = std::make_unique<eng::App>();
        game::GameOptions o;
        o.headless = true;
        game::startGame(*app, o);
        app->frame();
    }
    ~Game() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        eng::files::setAppDataOverride("");
    }
    game::DataManager& dm() { return *game::DataManager::instance; }
};

void BM_SaveSlot(benchmark::State& state) {
    Game g;
    for (auto _ : state) benchmark::DoNotOptimize(g.dm().SaveData(1));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

// What an autosave costs the frame: the snapshot and its text (the write
// itself runs on the slot's writer thread).
void BM_AutosaveSnapshot(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.dm().Save();
        benchmark::DoNotOptimize(game::toJson(g.dm().gameData).dump());
    }
}
BENCHMARK(BM_AutosaveSnapshot)->Unit(benchmark::kMicrosecond);

void BM_AutosaveIdleFrame(benchmark::State& state) {
    Game g;
    g.dm().autosave.arm(g.dm());
    for (auto _ : state) g.dm().autosave.frame(g.dm());
}
BENCHMARK(BM_AutosaveIdleFrame)->Unit(benchmark::kNanosecond);

}  // namespace
