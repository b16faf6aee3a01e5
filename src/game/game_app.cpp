#include "game/game_app.h"

#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/persistence/autosave.h"
#include "game/register.h"

namespace game {

bool startGame(eng::App& app, const GameOptions& o) {
    if (!registerComponents()) return false;
    eng::AppConfig cfg;
    cfg.name = kGameName;
    cfg.headless = o.headless;
    cfg.mobile = o.mobile;
    cfg.fps = o.fps;
    cfg.width = o.width;
    cfg.height = o.height;
    cfg.screen = o.screen;
    cfg.drawFrames = o.drawFrames;
    if (!o.scene.empty()) cfg.scene = o.scene;
    if (!app.init(cfg)) return false;
    app.beforeWake = [](eng::App& a) {
        // The touch build has no desktop-store manager: it is off before anything asks for it.
        if (eng::Object* s = a.scene().find("steamManager")) s->setActive(!a.mobile());
    };
    app.onQuit = [](eng::App&) { saveOnQuit(); };
    app.loadScene();
    return true;
}

}  // namespace game
