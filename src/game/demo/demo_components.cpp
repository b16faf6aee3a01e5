/*
 * Turns a click into one effect chosen by the action string, with the numbers and objects of the
 * scene data as its settings. The sound comes first if one is set, then one branch either calls
 * the game manager directly or starts a routine that runs on after the click. Move, rotate and
 * fade share back_, which makes the next click undo the last one. An unknown action plays just the
 * sound.
 */
#include "game/demo/demo_components.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

void DemoAction::declare(eng::Fields<DemoAction>& f) {
    f.add("action", &DemoAction::action);
    f.add("textNumber", &DemoAction::textNumber, eng::FieldTag::Message);
    f.add("textTime", &DemoAction::textTime);
    f.add("target", &DemoAction::target);
    f.add("targets", &DemoAction::targets);
    f.add("x", &DemoAction::x);
    f.add("y", &DemoAction::y);
    f.add("z", &DemoAction::z);
    f.add("time", &DemoAction::time);
    f.add("sfxNumber", &DemoAction::sfxNumber, eng::FieldTag::Sound);
    f.add("bgmNumber", &DemoAction::bgmNumber, eng::FieldTag::Music);
}

eng::Routine DemoAction::Door() {
    GameManager* gm = GameManager::instance;
    // The fade runs beside this routine, so the wait counts from its start and has to be longer
    // than the fade. onPointerClick() has already checked the manager.
    startRoutine(gm->FadeIn(0.4f));
    co_await eng::wait(0.9);
    startRoutine(gm->FadeOut(0.4f));
}

void DemoAction::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (sfxNumber != 0 && AudioManager::instance) AudioManager::instance->SFXPlay(sfxNumber);
    // Without a target the effect plays on the clicked object itself.
    eng::Object* t = target ? target : &object();
    float sign = back_ ? -1.0f : 1.0f;
    if (action == "text") {
        gm->TextPrint(gm->message(textNumber), textTime);
    } else if (action == "toggle") {
        // Objects flip one by one, so a list with one shown and one hidden swaps the two. A
        // textNumber of 0 means no message here, while the text action prints it.
        for (eng::Object* o : targets) if (o) o->setActive(!o->activeSelf());
        if (textNumber) gm->TextPrint(gm->message(textNumber), textTime);
    } else if (action == "clear") {
        gm->ClearEffect();
        if (textNumber) gm->TextPrint(gm->message(textNumber), textTime);
    } else if (action == "clearDark") {
        gm->ClearEffectDark();
    } else if (action == "move") {
        // With x = 50 the first click moves by +50 and the next by -50. Passing true turns off
        // clicks on the moved object until it arrives, since a move back begun halfway would end
        // short of the old place.
        startRoutine(gm->Move_SmoothStep(t, x * sign, y * sign, time, true));
        back_ = !back_;
    } else if (action == "rotate") {
        startRoutine(gm->Rotate_SmoothStep(t, 0, 0, z * sign, time, true));
        back_ = !back_;
    } else if (action == "shake") {
        startRoutine(gm->StartShake(t, x, y, 0.04f, time));
        if (textNumber) gm->TextPrint(gm->message(textNumber), textTime);
    } else if (action == "fade") {
        // back_ starts false, so the first click fades out.
        if (back_) startRoutine(gm->ObjectFadeIn_SmoothStep(t, time));
        else startRoutine(gm->ObjectFadeOut_SmoothStep(t, time));
        back_ = !back_;
    } else if (action == "blink") {
        // Started on the manager, so the routine belongs to it and not to this component.
        gm->startRoutine(gm->BlinkEffect(0.25f, 0.8f, 0.3f));
    } else if (action == "screenBlink") {
        gm->startRoutine(gm->ScreenBlinkEffect(0.2f, 0.6f, 0.2f));
    } else if (action == "door") {
        startRoutine(Door());
    } else if (action == "music") {
        startRoutine(gm->BGMFadeInOut(0.8f, 0.6f, 0.8f));
        if (textNumber) gm->TextPrint(gm->message(textNumber), textTime);
    } else if (action == "language") {
        int n = int(gm->textArr.size());
        // Wraps round: with three languages, 2 is followed by 0. The check avoids a division by
        // zero when there are no texts.
        if (n > 0) gm->languageNumber = (gm->languageNumber + 1) % n;
        gm->update();
        gm->TextPrint(gm->message(textNumber), textTime);
    }
}

void registerDemoComponents(eng::ComponentRegistry& r) {
    r.add<DemoAction>("DemoAction");
}

}  // namespace game
