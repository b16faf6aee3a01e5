#include "game/persistence/game_reset.h"

#include <filesystem>
#include <system_error>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/save_files.h"

namespace game {

namespace fs = std::filesystem;

namespace {
// Removes the entry itself: a file, a link (never its target) or, where a
// folder is expected, a folder whose contents go without following links.
void removeEntry(const std::string& p, bool folder) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(p, ec);
    if (ec || !fs::exists(st)) return;
    if (fs::is_directory(st)) {
        if (folder) eng::files::removeDirectory(p);
        return;
    }
    fs::remove(p, ec);
}
}  // namespace

void resetGame(eng::Scene& scene) {
    if (DataManager* dm = DataManager::instance) {
        dm->autosave.disarm();  // nothing may write the slot back
        const GameManager* gm = GameManager::instance;
        const std::string slot = dm->filePath(gm ? gm->saveNumber : 1);
        if (eng::files::exists(slot)) eng::log::info("reset requested from the options panel: deleting the save slot " + slot);
        removeEntry(slot, false);
        removeEntry(savefiles::backupPath(slot), false);
        removeEntry(savefiles::appDataPath("Album"), true);
        dm->SaveOptionData();
    }
    scene.time().timeScale = 1;
    if (eng::App* app = eng::App::current()) app->requestReload();
}

}  // namespace game
