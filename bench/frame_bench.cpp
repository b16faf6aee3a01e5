// Frame loop, pointer hit test, software rendering and start-up.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <memory>
#include <cstdlib>
#include <new>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/log.h"
#include "game/game_app.h"

// Counts heap allocations, to show that the routine step makes none.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocs{0};
// Replaces the global allocator for the whole program, so allocations made inside the engine and
// the standard library are counted too. A request for 0 bytes asks malloc for 1, so a null result
// can only mean that memory ran out.
void* operator new(std::size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must end in free because the replaced operator new takes its memory from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    void update() override { angle += 1; }
};

// Never finishes: each resume moves the object by 0.02 and suspends again, so the number of live
// routines stays constant while measuring. It holds a raw pointer, so the object must outlive the
// routine.
eng::Routine bob(eng::Object* o) {
    for (float t = 0;; t += 0.02f) {
        o->setLocalPosition({t, 0, 0});
        co_await eng::nextFrame();
    }
}

// Needs routines <= objects, since each routine takes the component at its own index without a
// check.
void buildScene(eng::Scene& s, int objects, int routines) {
    eng::Object& cam = s.create("Camera");
    cam.setLocalPosition({0, 0, -10});
    s.setMainCamera(&cam.add<eng::Camera>());
    std::vector<Spinner*> comps;
    for (int i = 0; i < objects; ++i) {
        eng::Object& o = s.create("Object " + std::to_string(i));
        // A grid of 100 columns, 30 units apart: object 250 is column 50, row 2, at (0, -740).
        // Areas of 20 leave gaps of 10, so a pointer can also miss.
        o.setLocalPosition({float(i % 100) * 30 - 1500, float(i / 100) * 30 - 800, 0});
        o.addClickArea().size = {20, 20};
        comps.push_back(&o.add<Spinner>());
    }
    for (int i = 0; i < routines; ++i) comps[size_t(i)]->startRoutine(bob(&comps[size_t(i)]->object()));
    s.beginFrame(0.02);  // run the starts
    s.endFrame();
}

void BM_FrameUpdate(benchmark::State& state) {
    eng::Scene s;
    buildScene(s, 5000, 1000);
    long allocsInStep = 0;
    for (auto _ : state) {
        // Read just around the step, so that allocations by the benchmark loop itself stay out of
        // the sum.
        long before = g_allocs.load();
        s.beginFrame(0.02);
        s.endFrame();
        allocsInStep += g_allocs.load() - before;
    }
    state.counters["allocs_per_frame"] = double(allocsInStep) / double(state.iterations());
    state.counters["routines"] = double(s.routines().count());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_RoutineStep(benchmark::State& state) {
    eng::Scene s;
    buildScene(s, 1000, 1000);
    long allocs = 0;
    for (auto _ : state) {
        long before = g_allocs.load();
        // The clock is advanced by hand because beginFrame is not called here: routines are timed
        // without the components' updates.
        s.time().advance(0.02);
        s.routines().step();
        allocs += g_allocs.load() - before;
    }
    state.counters["allocs_per_step"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_RoutineStep)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    eng::Scene s;
    buildScene(s, 5000, 0);
    eng::Vec2 p{960, 540};
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.hitTest(p));
        // Sweeps one row so that hits and misses mix: 960 climbs by 7 to 1905, then wraps to 10.
        p.x = p.x > 1900 ? 10 : p.x + 7;
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// A software renderer on a 1920 x 1080 surface and a room: the background
// and `sprites` pieces of art in rows, all at sort order `order`.
struct RenderRig {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene scene;

    RenderRig(int sprites, float alpha) {
        // Must be set before SDL_Init, which picks the video driver; no display is needed then.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<eng::Renderer>(sdl);
        eng::Object& cam = scene.create("Camera");
        scene.setMainCamera(&cam.add<eng::Camera>());
        eng::Object& bg = scene.create("Background");
        bg.addSprite().setImage("art/demo/room_bg.svg");
        bg.sprite()->setSize({3840, 2160});
        const char* art[] = {"art/demo/vase.svg", "art/demo/crate.svg", "art/demo/medal.svg", "art/ui/slot.svg"};
        for (int i = 0; i < sprites; ++i) {
            eng::Object& o = scene.create("Sprite");
            // Rows of 20, with steps smaller than the 240 size, so neighbours overlap by 60 across
            // and 40 down. Sprite 47 is column 7, row 2, at (-440, -500).
            o.setLocalPosition({float(i % 20) * 180 - 1700, float(i / 20) * 200 - 900, 0});
            o.addSprite().setImage(art[i % 4]);
            o.sprite()->setSize({240, 240});
            // Orders cycle through 1 to 5 and pictures through 4, so a pairing repeats only after
            // 20 sprites.
            o.sprite()->setOrder(1 + i % 5);
            o.sprite()->setAlpha(alpha);
        }
        // Rasterise the art; art that holds its size is redrawn exactly after a few draws.
        for (int i = 0; i < 4; ++i) renderer->draw(scene, true);
    }
    // The order matters: the engine's renderer uses the SDL renderer, which in turn draws into the
    // surface, so each goes before what it depends on.
    ~RenderRig() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// Every sprite drawn, nothing reused: the full cost of a frame.
void BM_SoftwareRenderSprites(benchmark::State& state) {
    RenderRig rig(int(state.range(0)), 0.9f);
    for (auto _ : state) rig.renderer->draw(rig.scene, true);
}
// 0 gives the cost of the background alone; 40 and 200 add two and ten rows of sprites.
BENCHMARK(BM_SoftwareRenderSprites)->Arg(0)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrameSkipsDraw(benchmark::State& state) {
    RenderRig rig(0, 1);
    // Not forced, unlike the draws in the constructor, so the renderer may find that nothing
    // changed.
    for (auto _ : state) benchmark::DoNotOptimize(rig.renderer->draw(rig.scene));
}

// One sprite on top moves every frame; the rest is composed once.
void BM_SoftwareRenderOneMoving(benchmark::State& state) {
    RenderRig rig(200, 1);
    eng::Object& mover = rig.scene.create("Mover");
    mover.addSprite().setImage("art/demo/lamp_on.svg");
    mover.sprite()->setSize({440, 600});
    mover.sprite()->setOrder(10);
    // The lamp arrived after the rig's own warm-up, so its picture needs the same forced draws
    // before timing.
    for (int i = 0; i < 4; ++i) rig.renderer->draw(rig.scene, true);
    float x = 0;
    for (auto _ : state) {
        // Moves on every iteration, the wrap from 1004 to -1000 included, so no timed draw meets
        // an unchanged scene.
        x = x > 1000 ? -1000 : x + 4;
        mover.setLocalPosition({x, 0, 0});
        rig.renderer->draw(rig.scene);
    }
    state.counters["composed_items"] = double(rig.renderer->lastCachedCount());
}
BENCHMARK(BM_SoftwareRenderOneMoving)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_UnchangedFrameSkipsDraw)->Unit(benchmark::kMicrosecond);

// The game headless: start, load the scene, draw the first frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    eng::log::setQuiet(true);
    for (auto _ : state) {
        // Built and destroyed inside the loop, so the time includes shutting down as well as
        // starting.
        eng::App app;
        game::GameOptions o;
        o.headless = true;
        game::startGame(app, o);
        app.frame();
        // A headless frame() draws only when drawFrames is set; this forces the picture that the
        // measurement ends with.
        app.drawNow();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Defines main, which the other benchmark files leave out; a program linking them together can
// have this only once.
BENCHMARK_MAIN();
