// The program around the scene: SDL, the window (or an off-screen surface
// when headless), the frame loop and the platform services the game asks
// for (quit, full screen, resolution, links, scene reload).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/gamepad.h"
#include "engine/images.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/strings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

struct AppConfig {
    bool headless = false;
    bool mobile = false;       // the touch build
    int fps = 50;              // fixed step when headless
    // The window's size at start, or the headless picture's; 0 takes the
    // default: a 1280 x 720 window, a 1920 x 1080 headless picture.
    int width = 0, height = 0;
    bool fullscreen = false;
    // Asked for on the command line: the screen mode the game's own start-up
    // requests give way to (its stored options, its first run), until the
    // first frame is shown; later changes (the player's) are carried out.
    enum class Screen { AsTheGameAsks, FullScreen, Window } screen = Screen::AsTheGameAsks;
    // Headless runs draw only for a screenshot; with this they draw every
    // frame in which something changed, as a window does (benchmarks).
    bool drawFrames = false;
    std::string scene = "scenes/game.json";
    // The game's name: the window's title and its app data folder's name.
    std::string name;
};

class App {
public:
    App();
    ~App();
    static App* current();

    bool init(const AppConfig& cfg);
    // Loads (or reloads) the scene file; objects marked to survive stay.
    LoadResult loadScene();
    void requestReload() { reloadRequested_ = true; }

    // One frame: fixed step when headless, real time in a window. Draws
    // only when something changed (headless: never; see drawNow()).
    void frame();
    void run();  // the window loop until quit
    void drawNow();
    bool screenshot(const std::string& pngPath);

    Scene& scene() { return *scene_; }
    Renderer& renderer() { return *renderer_; }
    bool hasRenderer() const { return renderer_ != nullptr; }  // init() made one
    StringTables& strings() { return strings_; }
    const AppConfig& config() const { return cfg_; }
    bool headless() const { return cfg_.headless; }
    bool mobile() const { return cfg_.mobile; }

    // Platform services.
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void clearQuit() { quit_ = false; }  // the script driver plays on after a quit
    void setResolution(int w, int h, bool fullscreen);
    // What setResolution makes of a request: before the first frame shows, the screen the
    // command line chose wins (a window keeps its starting size).
    void resolveResolution(int& w, int& h, bool& fullscreen) const;
    bool hasWindow() const { return window_ != nullptr; }
    bool fullScreen() const;  // the window is full screen (a request that never took effect is not)
    // The size the game draws for: the renderer's real drawable, in pixels.
    Vec2 screenSize() const;
    // A pointer position in window units (as SDL reports it) in drawable pixels.
    Vec2 toDrawable(float x, float y) const;
    uint64_t presentedFrames() const { return presented_; }
    bool openUrl(const std::string& url);  // http and https only
    // Seconds from the process's start (its exec) to the first frame shown.
    double startupSeconds() const { return startupSeconds_; }
    // The wall time of the frames since the last take (for the benchmarks):
    // the longest one, and how many took over 50 ms; and the draws held back
    // until their pictures were ready (a view shown after its fade): how many,
    // the longest wait, and how many waited over 0.3 s.
    struct FrameTimes {
        uint64_t frames = 0, over50ms = 0;
        double longest = 0;  // seconds
        uint64_t holds = 0, holdsOver300ms = 0;
        double longestHold = 0;  // seconds
    };
    FrameTimes takeFrameTimes() { return std::exchange(frameTimes_, {}); }

    // Called after every scene load, before the first frame (the game marks
    // its build, e.g. switching the desktop-only objects off).
    std::function<void(App&)> afterLoad;
    // Called when the scene's objects exist, before any component wakes.
    std::function<void(App&)> beforeWake;
    // Called once, at the end of the frame in which the program was asked to
    // end: the game quit, the window was closed, or the system sent SIGTERM
    // or SIGINT (SDL turns both into a quit event). The game saves here.
    std::function<void(App&)> onQuit;

private:
    void pollEvents();
    void present();
    // Starts rasterising the first screen's art as soon as the scene is loaded.
    void prefetchFirstFrame();
    // The accelerated renderer where a GPU draws it, else SDL's software one.
    SDL_Renderer* createWindowRenderer(SDL_Window* w);
    // Puts SDL right when its idea of the window's size is not the real one.
    void checkWindowSize();
    double seconds() const;

    AppConfig cfg_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scene> scene_;
    StringTables strings_;
    bool quit_ = false;
    bool quitHandled_ = false;
    bool reloadRequested_ = false;
    uint64_t lastTicks_ = 0;
    double startupSeconds_ = 0;
    uint64_t startTicks_ = 0;
    uint64_t presented_ = 0;
    FrameTimes frameTimes_;
    bool firstFramePrefetched_ = false;
    bool redraw_ = false;          // the window lost its picture (uncovered, resized)
    Gamepad gamepad_;
    bool software_ = false;        // frames are drawn by SDL's software renderer
    double sizeChangedAt_ = -1;    // when SDL last reported a size change still to be checked
};

}  // namespace eng
