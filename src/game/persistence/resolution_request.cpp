// The one place the options reach the window.
#include "engine/app.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"

namespace game {

ResolutionRequest& lastResolutionRequest() {
    static ResolutionRequest r;
    return r;
}

void requestResolution(int w, int h, bool fullScreen) {
    ResolutionRequest& r = lastResolutionRequest();
    r.width = w;
    r.height = h;
    r.fullScreen = fullScreen;
    ++r.count;
    eng::App* app = eng::App::current();
    if (!app) return;
    app->setResolution(w, h, fullScreen);
    // The options panel marks what the game uses: at start-up the command line may have
    // chosen another screen than the request, and a first run's full screen is marked too
    // (the language choice stores the mark, and the next start opens what it shows).
    int useW = w, useH = h;
    bool useFull = fullScreen;
    app->resolveResolution(useW, useH, useFull);
    if (DataManager::instance) DataManager::instance->markResolution(useW, useH, useFull);
}

}  // namespace game
