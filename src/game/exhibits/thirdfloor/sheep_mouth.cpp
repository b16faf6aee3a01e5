/*
 * Turns clicks on teeth into text and a finished phrase into a timed change of scene. The shared
 * message line is itself the typing state: a tooth reads it, appends to it and compares the
 * result, while UvulaText empties it. The object in clear doubles as the solved flag that both of
 * them test. TeethShake and Uvula only turn their own object and refuse clicks until the motion
 * ends.
 */
#include "game/exhibits/thirdfloor/sheep_mouth.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kUvulaSound = 44;
constexpr float kToothTilt = 2;  // degrees
constexpr float kMouthFade = 0.15f;
}  // namespace

void TeethText::declare(eng::Fields<TeethText>& f) {
    f.add("nowPosition", &TeethText::nowPosition, eng::FieldTag::View);
    f.add("addText", &TeethText::addText);
    f.add("clear", &TeethText::clear, eng::FieldTag::Switched);
    f.add("delayTime1", &TeethText::delayTime1);
    f.add("delayTime2", &TeethText::delayTime2);
    f.add("sheeps", &TeethText::sheeps, eng::FieldTag::Switched);
    f.add("sheepMoveY", &TeethText::sheepMoveY);
    f.add("sheepMoveTime", &TeethText::sheepMoveTime);
    // Not tagged Switched like its neighbours: the mortar only has its clicks turned off and on
    // here, while the tagged objects are shown or hidden.
    f.add("mortar", &TeethText::mortar);
    f.add("keyCard", &TeethText::keyCard, eng::FieldTag::Switched);
}

void TeethText::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!firstfloor::atView(nowPosition) || shown(clear)) return;
    eng::TextLabel* line = gm->text ? gm->text->text() : nullptr;
    if (!line) return;
    // Typing goes on from whatever the line shows, without a time to wipe it.
    text = line->text() + addText;
    line->setText(text);
    // The whole line must be equal: "A BLUE OWL SING" plus "S" matches, but after a wrong letter
    // more typing only makes the line longer, so it has to be wiped first.
    if (text == kPhrase) startRoutine(Clear());
}

eng::Routine TeethText::Clear() {
    GameManager* gm = GameManager::instance;
    // Comes before the first wait, so that from here on teeth no longer type and the uvula no
    // longer wipes while the sequence runs.
    GameManager::ActiveOn(clear);
    gm->ClearEffect();
    gm->ScreenArrowNone();
    co_await eng::wait(delayTime1 + 2);
    startRoutine(gm->FadeIn(kMouthFade));
    co_await eng::wait(kMouthFade);
    // View, camera, text and sheep all change between FadeIn and FadeOut, so that the jump falls
    // inside the fade.
    gm->nowPosition = kMortarView;
    gm->CameraMove(-4, -5);
    gm->TextPrint("", 0);
    GameManager::ActiveOff(at(sheeps, 0));
    eng::Object* rising = at(sheeps, 1);
    GameManager::ActiveOn(rising);
    // Stays off until the key card is shown; leaving the routine between these two calls would
    // keep the mortar unclickable.
    if (mortar) mortar->setClickEnabled(false);
    startRoutine(gm->FadeOut(kMouthFade));
    // The fade's own length is added so that delayTime2 counts from the end of the fade.
    co_await eng::wait(delayTime2 + kMouthFade);
    startRoutine(gm->Move_SmoothStep(rising, 0, sheepMoveY, sheepMoveTime));
    co_await eng::wait(sheepMoveTime);
    GameManager::ActiveOff(rising);
    GameManager::ActiveOn(keyCard);
    if (mortar) mortar->setClickEnabled(true);
    gm->ScreenArrowBottom();
}

void TeethShake::declare(eng::Fields<TeethShake>& f) {
    f.add("nextTooth_UpTrue_DownFalse", &TeethShake::nextTooth_UpTrue_DownFalse);
    f.add("nowPosition", &TeethShake::nowPosition, eng::FieldTag::View);
}

// The flag sets only the direction of the first tilt: true gives -2 degrees, false +2.
void TeethShake::awake() { moveZ = nextTooth_UpTrue_DownFalse ? -kToothTilt : kToothTilt; }

void TeethShake::onPointerClick(const eng::PointerEvent&) {
    if (firstfloor::atView(nowPosition)) startRoutine(Shake());
}

// The three turns cancel out, for example +2, -4 and +2 degrees in half a second. Clicks are off
// meanwhile, so a second shake cannot overlap the first.
eng::Routine TeethShake::Shake() {
    GameManager* gm = GameManager::instance;
    object().setClickEnabled(false);
    startRoutine(gm->Rotate(&object(), 0, 0, moveZ, 0.125f));
    co_await eng::wait(0.125);
    startRoutine(gm->Rotate(&object(), 0, 0, -2 * moveZ, 0.25f));
    co_await eng::wait(0.25);
    startRoutine(gm->Rotate(&object(), 0, 0, moveZ, 0.125f));
    co_await eng::wait(0.125);
    object().setClickEnabled(true);
}

void UvulaText::declare(eng::Fields<UvulaText>& f) {
    f.add("nowPosition", &UvulaText::nowPosition, eng::FieldTag::View);
    f.add("clear", &UvulaText::clear);
}

void UvulaText::onPointerClick(const eng::PointerEvent&) {
    if (firstfloor::atView(nowPosition) && !shown(clear)) GameManager::instance->TextPrint("", 0);
}

void Uvula::declare(eng::Fields<Uvula>& f) {
    f.add("nowPosition", &Uvula::nowPosition, eng::FieldTag::View);
    f.add("leftMoves", &Uvula::leftMoves);
    f.add("rightMoves", &Uvula::rightMoves);
    f.add("moveTimes", &Uvula::moveTimes);
}

void Uvula::onPointerClick(const eng::PointerEvent&) {
    if (firstfloor::atView(nowPosition)) startRoutine(Swing());
}

eng::Routine Uvula::Swing() {
    GameManager* gm = GameManager::instance;
    AudioManager::Play(kUvulaSound);
    object().setClickEnabled(false);
    // A list shorter than expected yields 0 for the absent entry, which makes a swing of no angle
    // or no duration.
    auto move = [](const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; };
    // Left and right alternate, starting and ending on the left. The right values are used with
    // the sign they carry; nothing negates them.
    const float swings[5] = {move(leftMoves, 0), move(rightMoves, 0), move(leftMoves, 1), move(rightMoves, 1),
                             move(leftMoves, 2)};
    for (size_t i = 0; i < 5; ++i) {
        float t = move(moveTimes, i);
        startRoutine(gm->Rotate(&object(), 0, 0, swings[i], t));
        co_await eng::wait(t);
    }
    object().setClickEnabled(true);
}

}  // namespace game
