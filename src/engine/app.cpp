#include "engine/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <string>
#ifdef __linux__
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/cursor.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/start_clock.h"
#include "engine/svg_raster.h"
#include "engine/text.h"
#include "engine/window_check.h"

namespace eng {

namespace {
App* g_app = nullptr;

// Frames while something moves are paced to this rate where no vsync paces them.
constexpr double kSoftwareFrameRate = 60;
// With nothing moving the loop sleeps until input, a due routine or this long
// (under the longest frame step, so time in per-frame handlers adds up the same).
constexpr double kIdleWakeSeconds = 0.09;

// A graphics card to ask for OpenGL: without one, Mesa draws OpenGL on the CPU,
// far slower than SDL's own software blitter.
bool mayHaveGpu() {
#ifdef __linux__
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
#else
    return true;
#endif
}

// True when an OpenGL renderer's drawing is done by a CPU rasteriser.
bool drawsOnCpu(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return SDL_strcmp(info.name, "software") == 0;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    std::string n(reinterpret_cast<const char*>(name));
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (n.find(cpu) != std::string::npos) return true;
    return false;
}
// A controller's raw events into the scene's input: its pointer is in window
// units, like the mouse's, and goes to drawable pixels the same way.
std::function<void(const RawEvent&)> padToInput(const App& app, Input& in) {
    return [&app, &in](const RawEvent& r) {
        RawEvent c = r;
        if (r.kind == RawEvent::PointerMove || r.kind == RawEvent::PointerDown || r.kind == RawEvent::PointerUp)
            c.pos = app.toDrawable(r.pos.x, r.pos.y);
        in.queue(c);
    };
}
}  // namespace

SDL_Renderer* App::createWindowRenderer(SDL_Window* w) {
    // A renderer named in SDL_RENDER_DRIVER is taken as it is.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* r = nullptr;
    if (chosen || mayHaveGpu()) {
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (r && !chosen && drawsOnCpu(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    if (r) {
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        return r;
    }
    // SDL's blitter straight into the window's pixels: no OpenGL in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_ = true;
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

App::App() { g_app = this; }

App::~App() {
    svg::dropPrefetched();  // a start ended before its first frame
    scene_.reset();
    renderer_.reset();
    Fonts::global().closeAll();
    Audio::global().close();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    cursor::release();
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (g_app == this) g_app = nullptr;
}

App* App::current() { return g_app; }

bool App::init(const AppConfig& cfg) {
    cfg_ = cfg;
    if (!cfg.name.empty()) files::setAppName(cfg.name);
#ifdef __GLIBC__
    // Pictures come and go in blocks of megabytes: give them straight back to
    // the system when freed, instead of keeping a heap grown to the largest moment.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024);
#endif
    startTicks_ = SDL_GetPerformanceCounter();
    if (cfg.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger on a touch screen is the pointer
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::warn(std::string("SDL cannot start: ") + SDL_GetError());
        return false;
    }
    // Controllers (connected now or later) move the pointer; a machine without them plays on.
    if (!cfg.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log::info(std::string("no game controllers: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    if (cfg_.width <= 0 || cfg_.height <= 0) {
        cfg_.width = cfg.headless ? 1920 : 1280;
        cfg_.height = cfg.headless ? 1080 : 720;
    }
    if (cfg.headless) {
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, cfg_.width, cfg_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if ((cfg.fullscreen && cfg.screen != AppConfig::Screen::Window) || cfg.screen == AppConfig::Screen::FullScreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(cfg.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg_.width,
                                   cfg_.height, flags);
        if (!window_) {
            log::warn(std::string("no window: ") + SDL_GetError());
            return false;
        }
        sdlRenderer_ = createWindowRenderer(window_);
    }
    if (!sdlRenderer_) {
        log::warn(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    if (SDL_RendererInfo info; window_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0)
        log::info(std::string("drawing with the ") + info.name + " renderer");
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    // A player waits at a window for its pictures: large ones are rasterised
    // in bands on the idle cores there (more CPU in all, half the wait).
    svg::useIdleCores(window_ != nullptr);
    renderer_->setScreenSurface(offscreen_);
    // What shows in a window is drawn from the pictures ready, the rest made
    // off the frame; a run without one waits for them (its screenshots).
    if (!cfg.headless || cfg.drawFrames) renderer_->setWaitForPictures(false);
    Audio::global().open();
    std::string assets = files::assetsDir();
    Fonts::global().load(files::join(assets, "fonts.json"));
    std::vector<std::string> errors;
    strings_.load(files::join(assets, "lang"), &errors);
    for (auto& e : errors) log::warn(e);
    return true;
}

LoadResult App::loadScene() {
    if (!scene_) {
        scene_ = std::make_unique<Scene>();
    } else {
        // A reload: everything goes but the objects marked to stay.
        std::vector<Object*> gone;
        for (auto& ch : scene_->root().children())
            if (!ch->keepOnReload()) gone.push_back(ch.get());
        for (Object* o : gone) scene_->destroy(o);
        scene_->setMainCamera(nullptr);
    }
    Vec2 s = screenSize();
    scene_->setScreenSize(s);
    LoadResult r = eng::loadScene(*scene_, files::assetsDir(), cfg_.scene, &strings_, [this](Scene&) {
        if (beforeWake) beforeWake(*this);
    });
    for (auto& i : r.issues) log::warn(i.describe());
    if (!scene_->mainCamera()) {
        // The first camera in the scene is the main one.
        std::vector<Object*> stack{&scene_->root()};
        while (!stack.empty() && !scene_->mainCamera()) {
            Object* o = stack.back();
            stack.pop_back();
            if (auto* c = o->get<Camera>()) scene_->setMainCamera(c);
            for (auto& ch : o->children()) stack.push_back(ch.get());
        }
    }
    if (afterLoad) afterLoad(*this);
    lastTicks_ = SDL_GetPerformanceCounter();
    return r;
}

void App::prefetchFirstFrame() {
    // The art of the first screen (where the components' start left the
    // camera, at the size the window now has) is rasterised on other threads
    // while the first draw lays out its text; its pictures then find the
    // pixels ready.
    const std::string assets = files::assetsDir();
    for (const Images::Want& w : renderer_->wantsOf(*scene_))
        if (!w.part && Images::isSvg(w.path))
            svg::prefetchFile(files::join(assets, w.path), std::clamp(w.pw, 1, 8192), std::clamp(w.ph, 1, 8192));
}

Vec2 App::screenSize() const {
    int w = 1920, h = 1080;
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return {float(w), float(h)};
}

Vec2 App::toDrawable(float x, float y) const {
    if (!window_) return {x, y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 d = screenSize();
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * d.x / float(ww), y * d.y / float(wh)};
}

double App::seconds() const {
    return double(SDL_GetPerformanceCounter() - startTicks_) / double(SDL_GetPerformanceFrequency());
}

void App::checkWindowSize() {
    if (!window_ || sizeChangedAt_ < 0) return;
    window::Size sdl, real;
    SDL_GetWindowSize(window_, &sdl.w, &sdl.h);
    bool known = window::realSize(window_, real);
    bool manager = known && real != sdl ? window::managerRuns(window_) : true;
    switch (window::judge(sdl, known, real, manager, seconds() - sizeChangedAt_)) {
        case window::Verdict::Wait: return;
        case window::Verdict::Agree: break;
        case window::Verdict::TakeReal:
            log::info("the window stayed " + std::to_string(real.w) + " x " + std::to_string(real.h) +
                      (fullScreen() ? " (full screen did not take effect)" : "") + "; drawing for that");
            if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, real.w, real.h);
            redraw_ = true;
            break;
    }
    sizeChangedAt_ = -1;
}

void App::pollEvents() {
    SDL_Event e;
    Input& in = scene_->input();
    const auto fromPad = padToInput(*this, in);
    while (SDL_PollEvent(&e)) {
        if (gamepad_.handle(e, fromPad)) continue;
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            // The pointer arrives in window units; the picture is drawn in drawable pixels.
            case SDL_MOUSEMOTION:
                gamepad_.setPointer({float(e.motion.x), float(e.motion.y)});
                in.queue({RawEvent::PointerMove, toDrawable(float(e.motion.x), float(e.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    in.queue({RawEvent::PointerDown, toDrawable(float(e.button.x), float(e.button.y))});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    in.queue({RawEvent::PointerUp, toDrawable(float(e.button.x), float(e.button.y))});
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) in.queue({RawEvent::KeyDown, {}, int(e.key.keysym.sym)});
                break;
            case SDL_KEYUP: in.queue({RawEvent::KeyUp, {}, int(e.key.keysym.sym)}); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                        redraw_ = true;
                        sizeChangedAt_ = seconds();
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void App::frame() {
    const uint64_t began = SDL_GetPerformanceCounter();
    double step;
    if (cfg_.headless) {
        step = 1.0 / cfg_.fps;
        if (SDL_QuitRequested()) quit_ = true;  // a signal reaches a headless run too
    } else {
        pollEvents();
        checkWindowSize();
        uint64_t now = SDL_GetPerformanceCounter();
        step = double(now - lastTicks_) / double(SDL_GetPerformanceFrequency());
        lastTicks_ = now;
        if (step > 0.1) step = 0.1;  // after a stall, do not jump
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        gamepad_.setBounds({float(w), float(h)});
        Input& in = scene_->input();
        const bool moved = gamepad_.step(step, padToInput(*this, in));
        // The system's pointer goes where the stick takes it: that is the pointer the player sees.
        if (moved) SDL_WarpMouseInWindow(window_, int(gamepad_.pointer().x), int(gamepad_.pointer().y));
    }
    scene_->setScreenSize(screenSize());
    scene_->beginFrame(step);
    if (cfg_.headless && cfg_.drawFrames) {
        renderer_->draw(*scene_);
    } else if (!cfg_.headless) {
        // Once: a first draw held until its pictures are made comes back every frame.
        if (!firstFramePrefetched_ && renderer_->drawnFrames() == 0) {
            firstFramePrefetched_ = true;
            prefetchFirstFrame();
        }
        // A window that was uncovered or resized lost its picture even when nothing in the scene changed.
        bool force = redraw_;
        redraw_ = false;
        if (renderer_->draw(*scene_, force)) {
            present();
            if (startupSeconds_ == 0) {
                startupSeconds_ = start_clock::sinceExec();
                log::info("first frame drawn " + std::to_string(int(startupSeconds_ * 1000)) + " ms after start");
                svg::dropPrefetched();
            }
        }
    }
    scene_->endFrame();
    if (quit_ && !quitHandled_) {
        quitHandled_ = true;
        if (onQuit) onQuit(*this);
    }
    if (reloadRequested_) {
        reloadRequested_ = false;
        loadScene();
    }
    if (const double held = renderer_->lastHoldSeconds(); held > 0) {
        ++frameTimes_.holds;
        frameTimes_.holdsOver300ms += held > 0.3;
        frameTimes_.longestHold = std::max(frameTimes_.longestHold, held);
    }
    const double took = double(SDL_GetPerformanceCounter() - began) / double(SDL_GetPerformanceFrequency());
    if (cfg_.headless && cfg_.drawFrames && took < step && (renderer_->holding() || renderer_->images().working())) {
        // Pictures are being made off the frame: the game goes on at the pace
        // of a window's, so they take as many frames as they would there.
        SDL_Delay(Uint32((step - took) * 1000.0));
    }
    ++frameTimes_.frames;
    frameTimes_.over50ms += took > 0.05;
    frameTimes_.longest = std::max(frameTimes_.longest, took);
}

void App::present() {
    // The software renderer draws into the window's pixels: a frame drawn again in
    // part is shown by sending the window just those parts.
    const std::vector<SDL_Rect>* part = software_ && window_ ? renderer_->lastRedrawnRects() : nullptr;
    if (part && SDL_RenderFlush(sdlRenderer_) == 0 &&
        (part->empty() || SDL_UpdateWindowSurfaceRects(window_, part->data(), int(part->size())) == 0)) {
        ++presented_;
        return;
    }
    SDL_RenderPresent(sdlRenderer_);
    ++presented_;
}

void App::drawNow() {
    renderer_->draw(*scene_, true);
    if (startupSeconds_ == 0) startupSeconds_ = start_clock::sinceExec();
}

bool App::screenshot(const std::string& path) {
    drawNow();
    Image img;
    if (!renderer_->readScreen(img, 3)) return false;
    return savePng(path, img);
}

void App::run() {
    int refresh = 0;
    if (SDL_DisplayMode mode; window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0) refresh = mode.refresh_rate;
    // A vsync'd present waits for the display itself; the software renderer is held to 60 frames a second.
    const double gap = 1.0 / (software_ || refresh <= 0 ? kSoftwareFrameRate : std::min(refresh, 240));
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    while (!quit_) {
        const uint64_t began = SDL_GetPerformanceCounter();
        const uint64_t drawnBefore = renderer_->drawnFrames();
        frame();
        if (cfg_.headless || quit_) continue;
        // A held stick moves the pointer every frame, drawn or not.
        const bool moving = renderer_->drawnFrames() != drawnBefore || reloadRequested_ || gamepad_.moving() ||
                            renderer_->holding();  // a held draw is tried again next frame
        double spent = double(SDL_GetPerformanceCounter() - began) * tick;
        if (spent < gap) SDL_Delay(Uint32((gap - spent) * 1000.0));
        if (moving) continue;
        // Nothing changed on screen: sleep until input comes or a routine is due.
        spent = double(SDL_GetPerformanceCounter() - began) * tick;
        double idle = std::min(kIdleWakeSeconds, scene_->secondsUntilDue()) - spent;
        if (idle > 0.001) SDL_WaitEventTimeout(nullptr, int(idle * 1000.0));
    }
}

void App::resolveResolution(int& w, int& h, bool& fullscreen) const {
    if (presented_ == 0 && cfg_.screen != AppConfig::Screen::AsTheGameAsks) {
        // A full screen asked of a window keeps the window's starting size.
        if (fullscreen && cfg_.screen == AppConfig::Screen::Window) w = cfg_.width, h = cfg_.height;
        fullscreen = cfg_.screen == AppConfig::Screen::FullScreen;
    }
}

void App::setResolution(int w, int h, bool fullscreen) {
    if (!window_) return;
    resolveResolution(w, h, fullscreen);
    if (fullscreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        // Never larger than the desktop leaves room for.
        SDL_Rect usable;
        int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 &&
            usable.h > 0) {
            w = std::min(w, usable.w);
            h = std::min(h, usable.h);
        }
        SDL_SetWindowSize(window_, w, h);
        // Kept whole on its display.
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    // Whatever the window system makes of it is checked against the real window:
    // at once where no window manager could carry it out, else once it has had time.
    sizeChangedAt_ = seconds();
    checkWindowSize();
    redraw_ = true;
    touchRender();
}

bool App::fullScreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool App::openUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log::warn("link not opened (only http and https): " + url);
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace eng
