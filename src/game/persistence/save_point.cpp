#include "game/persistence/save_point.h"

#include "engine/files.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/autosave.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/options_panel.h"
#include "game/persistence/save_files.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

void SaveData::declare(eng::Fields<SaveData>& f) {
    f.add("nowPosition", &SaveData::nowPosition, eng::FieldTag::View);
}

void SaveData::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    saveGame(true);  // the message follows the result
}

void DoesSaveExist::declare(eng::Fields<DoesSaveExist>& f) {
    f.add("menuFade", &DoesSaveExist::menuFade);
    f.add("steamManager", &DoesSaveExist::steamManager);
}

void DoesSaveExist::start() {
    // The option file is written at the first run's language choice: a player who chose one sees the title.
    if (DataManager::instance && eng::files::exists(DataManager::instance->filePath(0))) {
        if (AudioManager::instance) AudioManager::instance->BGMPlay(0);
        // The title screen beside the language screen.
        if (GameManager* gm = GameManager::instance) gm->CameraMove(jumps::kSavedToTitle.dx, jumps::kSavedToTitle.dy, 0);
        GameManager::ActiveOn(menuFade);
    } else if (isDesktop(steamManager)) {
        requestResolution(1920, 1080, true);
    }
}

}  // namespace game
