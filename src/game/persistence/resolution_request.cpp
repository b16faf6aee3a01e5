// The one place the options reach the window.
#include "engine/app.h"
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
    if (eng::App* app = eng::App::current()) app->setResolution(w, h, fullScreen);
}

}  // namespace game
