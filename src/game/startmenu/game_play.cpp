/*
 * Turns a click on the play button into one of three routines: a quick start, a continued save or
 * a new game. The quick start and the continue change the scene behind a black screen, so the
 * camera jump and the object switching stay out of sight. LoadGame takes the saved state from the
 * data manager and hands over to the new-game routine when loading fails.
 */
#include "game/startmenu/game_play.h"

#include "engine/files.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/options_panel.h"

namespace game {

// Lists the settings alone; the skip and sound story state is left out because it belongs to a
// running introduction.
void GamePlay::declare(eng::Fields<GamePlay>& f) {
    f.add("fast", &GamePlay::fast);
    f.add("fastNowPosition", &GamePlay::fastNowPosition, eng::FieldTag::ViewSet);
    f.add("fastMovePosX", &GamePlay::fastMovePosX);
    f.add("fastMovePosY", &GamePlay::fastMovePosY);
    f.add("fastArrow_Bottom1_Middle2_Top3_None4", &GamePlay::fastArrow_Bottom1_Middle2_Top3_None4);
    f.add("onObjects", &GamePlay::onObjects);
    f.add("offObjects", &GamePlay::offObjects);
    f.add("texts", &GamePlay::texts);
    f.add("textMessages", &GamePlay::textMessages, eng::FieldTag::Message);
    f.add("startDelayTime", &GamePlay::startDelayTime);
    f.add("textFadeInTime", &GamePlay::textFadeInTime);
    f.add("textDelayTime", &GamePlay::textDelayTime);
    f.add("textFadeOutTime", &GamePlay::textFadeOutTime);
    f.add("text_TextDelayTime1", &GamePlay::text_TextDelayTime1);
    f.add("text_TextDelayTime2", &GamePlay::text_TextDelayTime2);
    f.add("textDelayTimePlus", &GamePlay::textDelayTimePlus);
    f.add("sfxDelayTime1", &GamePlay::sfxDelayTime1);
    f.add("sfxDelayTime2", &GamePlay::sfxDelayTime2);
    f.add("sfxDelayTime3", &GamePlay::sfxDelayTime3);
    f.add("sfxTimeControl", &GamePlay::sfxTimeControl);
    f.add("bgmDelayTime1", &GamePlay::bgmDelayTime1);
    f.add("bgmDelayTime2", &GamePlay::bgmDelayTime2);
    f.add("skipHint", &GamePlay::skipHint);
    f.add("skipHintText", &GamePlay::skipHintText);
    f.add("skipHintTouchText", &GamePlay::skipHintTouchText);
    f.add("cageDoors", &GamePlay::cageDoors);
    f.add("elevatorDoors", &GamePlay::elevatorDoors);
}

// The existence of the slot's file is enough to choose the continue; whether it can be read is
// found out in LoadGame. If either manager is missing, the click goes to NewGame.
void GamePlay::onPointerClick(const eng::PointerEvent&) {
    playMenuClick();
    GameManager* gm = GameManager::instance;
    DataManager* dm = DataManager::instance;
    if (fast) {
        startRoutine(Fast());
    } else if (gm && dm && eng::files::exists(dm->filePath(gm->saveNumber))) {
        startRoutine(LoadGame());
    } else {
        startRoutine(NewGame());
    }
}

// The caption's own text wins, then the numbered message: with the default numbers, k = 2 without
// text in the current language gives message 42. An index past both lists, or a negative one,
// gives an empty string.
std::string GamePlay::caption(int k) const {
    GameManager* gm = GameManager::instance;
    if (!gm || k < 0) return "";
    if (size_t(k) < texts.size() && !texts[size_t(k)].at(gm->languageNumber).empty())
        return texts[size_t(k)].at(gm->languageNumber);
    return size_t(k) < textMessages.size() ? gm->message(textMessages[size_t(k)]) : "";
}

// An object in both lists gets ActiveOff last.
void GamePlay::gameObjectsSwitch() {
    for (eng::Object* o : onObjects) GameManager::ActiveOn(o);
    for (eng::Object* o : offObjects) GameManager::ActiveOff(o);
}

eng::Routine GamePlay::Fast() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->PrepareCameraMove(fastMovePosX, fastMovePosY);
    // Waited for, so that the camera moves only once the screen is covered. The fade-out at the
    // end is not waited for.
    co_await eng::waitFor(startRoutine(gm->FadeIn(0.15f)));
    gm->CameraMove(fastMovePosX, fastMovePosY);
    gm->nowPosition = fastNowPosition;
    if (AudioManager::instance) AudioManager::instance->BGMPlay(1);
    gameObjectsSwitch();
    nav::applyArrowCode(fastArrow_Bottom1_Middle2_Top3_None4, false);
    startRoutine(gm->FadeOut(0.15f));
}

// A slot that reads neither itself nor through its backup has been put
// aside by the data manager; the player is told and gets the new game,
// already under the black screen.
eng::Routine GamePlay::LoadGame() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    startRoutine(gm->FadeIn(2));
    // Matches the length of the fade started just above, which is not itself waited for; change
    // the two together, or loading begins before the screen is black.
    co_await eng::wait(2);
    DataManager* dm = DataManager::instance;
    if (!dm || !dm->LoadData(gm->saveNumber)) {
        // Said on the black screen, so the player knows why the night starts over.
        if (dm) co_await eng::waitFor(startRoutine(gm->MiddleTextPrint(gm->message(DataManager::kNewGameMessage), 0.5f, 3, 0.5f)));
        co_await eng::wait(0.5f);
        // NewGame would run its two-second fade again. The object switching is left to this
        // routine as well, since the one below is reached only after a successful load.
        startRoutine(NewGameFromBlack());
        co_return;
    }
    gameObjectsSwitch();
    dm->autosave.arm(*dm);  // the game on screen is the one on disk
    startRoutine(gm->FadeOut(3));
}

}  // namespace game
