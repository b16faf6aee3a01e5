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
    if (eng::files::exists(savefiles::slotPath(0))) {
        if (AudioManager::instance) AudioManager::instance->BGMPlay(0);
        // One view cell to the right: the title screen beside the language screen.
        if (GameManager* gm = GameManager::instance) gm->CameraMove(1, 0, 0);
        GameManager::ActiveOn(menuFade);
    } else if (isDesktop(steamManager)) {
        requestResolution(1920, 1080, true);
    }
}

}  // namespace game
