// Component types of save slot, options, start menu and options panel.
#include "engine/registry.h"
#include "game/persistence/about_screen.h"
#include "game/persistence/confirm_box.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_links.h"
#include "game/persistence/option_slider.h"
#include "game/persistence/options_panel.h"
#include "game/persistence/save_point.h"
#include "game/persistence/screen_mode.h"

namespace game {

// Ties each component class of these headers to a string key through the template argument of add.
// The keys are plain literals, so renaming a class in C++ leaves its key as it was, and the two
// can drift apart without a compile error. A component class added to these headers gets no entry
// until a line for it is written here.
void registerPersistenceComponents(eng::ComponentRegistry& r) {
    r.add<DataManager>("DataManager");
    r.add<SaveData>("SaveData");
    r.add<DoesSaveExist>("DoesSaveExist");
    r.add<OptionIcon>("OptionIcon");
    r.add<OptionExit>("OptionExit");
    r.add<AudioVolumeUI>("AudioVolumeUI");
    r.add<OptionSlider>("OptionSlider");
    r.add<OptionMessageLabel>("OptionMessageLabel");
    r.add<ChangeLanguage>("ChangeLanguage");
    r.add<ChangeResolution>("ChangeResolution");
    r.add<ChangeResolutionCover>("ChangeResolutionCover");
    // FullScreenKeys.Toggle looks up ChangeResolution on its buttons, so the two types are used
    // together.
    r.add<FullScreenKeys>("FullScreenKeys");
    r.add<Option_GameExit_Reset_Button>("Option_GameExit_Reset_Button");
    r.add<Option_GameExit_Reset_No_Button>("Option_GameExit_Reset_No_Button");
    r.add<Option_GameExit_Reset_Yes_Button>("Option_GameExit_Reset_Yes_Button");
    r.add<BlurAnimation>("BlurAnimation");
    r.add<MoreGames>("MoreGames");
    r.add<OpenURL>("OpenURL");
    r.add<AboutScreen>("AboutScreen");
    r.add<AboutButton>("AboutButton");
}

}  // namespace game
