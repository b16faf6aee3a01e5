// Component types of the title screen and the first-run language screen.
#include "game/startmenu/register_startmenu.h"

#include "engine/registry.h"
#include "game/startmenu/game_play.h"
#include "game/startmenu/game_quit.h"
#include "game/startmenu/start_language.h"

namespace game {

void registerStartMenuComponents(eng::ComponentRegistry& r) {
    r.add<GamePlay>("GamePlay");
    r.add<GameQuit>("GameQuit");
    r.add<DoubleClickToSelectInitialLanguage>("DoubleClickToSelectInitialLanguage");
    r.add<StartLanguageExit>("StartLanguageExit");
}

}  // namespace game
