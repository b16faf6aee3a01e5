/*
 * Two pointer-driven components and a manager carry this puzzle from a dragged bottle to the
 * darkened rooms. ElixirIngredient moves its bottle and, on release, hands its number and object
 * to ElixirCompoundingManager::Released, which tests the place, records the number, lets a drop
 * fall and compares the record with the recipe. A match runs Clear, which exchanges the two
 * objects in elixirs and saves. Elixir then waits for a click while its image is shown and runs
 * one long timed routine. GameManager's nowPosition is the shared gate: a press or click counts
 * only while it equals the component's own view.
 */
#include "game/exhibits/fourthfloor/elixir.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"
#include "game/exhibits/fourthfloor/lab_sprite.h"
#include "game/exhibits/fourthfloor/narration.h"
#include "game/persistence/data_manager.h"

namespace game {

using firstfloor::loadClip;
using firstfloor::playClip;

namespace {

// Each pair holds the ordinary form at index 0 and the dark one at index 1.
void switchToDarkForm(const std::vector<eng::Object*>& pair) {
    GameManager::ActiveOff(at(pair, 0));
    GameManager::ActiveOn(at(pair, 1));
}

}  // namespace

// Compounding ------------------------------------------------------------------------

void ElixirCompoundingManager::declare(eng::Fields<ElixirCompoundingManager>& f) {
    // inputOrder is not registered here, because awake builds it from answerOrder.
    f.add("answerOrder", &ElixirCompoundingManager::answerOrder);
    f.add("compoundingBottle", &ElixirCompoundingManager::compoundingBottle);
    f.add("dropRangeX", &ElixirCompoundingManager::dropRangeX);
    f.add("dropRangeY", &ElixirCompoundingManager::dropRangeY);
    f.add("ingredientReturnTime", &ElixirCompoundingManager::ingredientReturnTime);
    f.add("dropWater", &ElixirCompoundingManager::dropWater);
    f.add("dropWaterDelay", &ElixirCompoundingManager::dropWaterDelay);
    f.add("dropWaterTime", &ElixirCompoundingManager::dropWaterTime);
    f.add("dropWaterSFX", &ElixirCompoundingManager::dropWaterSFX, eng::FieldTag::Clip);
    f.add("elixirs", &ElixirCompoundingManager::elixirs, eng::FieldTag::Switched);
}

void ElixirCompoundingManager::awake() {
    // The record gets the recipe's length, so answerOrder must be filled before awake runs. The -1
    // entries keep a recipe of ingredient numbers from matching until enough drops have fallen.
    inputOrder.assign(answerOrder.size(), -1);
    dropClip_ = loadClip(dropWaterSFX);
}

eng::Color ElixirCompoundingManager::DropColor(int n) {
    // t is 170/255, about 0.67, and g about 0.48. A number outside 0 to 7 gives an opaque black
    // drop.
    const float t = 2.0f / 3.0f, g = 123.0f / 255.0f;
    switch (n) {
        case 0: return {t, 0, 1, 1};
        case 1: return {1, t, 1, 1};
        case 2: return {g, g, g, 1};
        case 3: return {1, t, 0, 1};
        case 4: return {0, t, 0, 1};
        case 5: return {1, 1, 0, 1};
        case 6: return {0, 0, 1, 1};
        case 7: return {1, 0, 0, 1};
        default: return {0, 0, 0, 1};
    }
}

// The record is a sliding window: the oldest entry rotates to the back and is overwritten there.
// With the recipe {2, 5, 7}, the drops 4, 2, 5, 7 leave {-1, -1, 4}, {-1, 4, 2}, {4, 2, 5} and
// then {2, 5, 7}, which matches. A wrong drop therefore needs no reset. The empty test matters
// because begin() + 1 is invalid on an empty vector.
void ElixirCompoundingManager::AddToInputOrder(int n) {
    if (inputOrder.empty()) return;
    std::rotate(inputOrder.begin(), inputOrder.begin() + 1, inputOrder.end());
    inputOrder.back() = n;
}

bool ElixirCompoundingManager::IsClear() const { return inputOrder == answerOrder; }

bool ElixirCompoundingManager::InDropArea(const eng::Object* ingredient) const {
    if (!ingredient || !compoundingBottle) return false;
    eng::Vec3 p = ingredient->position(), b = compoundingBottle->position();
    // The area is a rectangle centred on the flask, edges included, and z plays no part. With
    // dropRangeX 50 and the flask at x 100, a bottle at 150 counts and one at 151 does not.
    return std::fabs(p.x - b.x) <= dropRangeX && std::fabs(p.y - b.y) <= dropRangeY;
}

void ElixirCompoundingManager::Released(int ingredient, const eng::Object* bottle) {
    // Once Clear has switched off elixirs[0], further drops are ignored, so the finished elixir
    // cannot be made twice.
    if (!InDropArea(bottle) || !shown(at(elixirs, 0))) return;
    AddToInputOrder(ingredient);
    startRoutine(DropWater(ingredient));
    if (IsClear()) startRoutine(Clear());
}

eng::Routine ElixirCompoundingManager::DropWater(int n) {
    GameManager* gm = GameManager::instance;
    if (!dropWater || !dropWater->parent() || !gm) co_return;
    // Each release gets its own copy, so several drops can fall at once and the template keeps its
    // colour and place.
    eng::Object* drop = &scene().copy(*dropWater, dropWater->parent());
    eng::ObjRef ref(drop);
    if (drop->sprite()) drop->sprite()->setColor(DropColor(n));
    drop->setActive(true);
    co_await eng::wait(dropWaterDelay);
    // The copy may be destroyed during a wait, so it is reached through the reference afterwards
    // and not through the raw pointer.
    if (!ref) co_return;
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(drop, 0, -150, dropWaterTime)));
    playClip(dropClip_);
    if (eng::Object* d = ref.get()) scene().destroy(d);
}

eng::Routine ElixirCompoundingManager::Clear() {
    GameManager* gm = GameManager::instance;
    eng::Object* made = at(elixirs, 1);
    gm->ScreenArrowNone();
    // The collider goes off before the elixir is shown, so it cannot be clicked until the solved
    // effect has had its time. With the default dropWaterTime that is 0.4 + 2.5 = 2.9 seconds.
    GameManager::ColliderOff(made);
    GameManager::ActiveOn(made);
    GameManager::ActiveOff(at(elixirs, 0));
    co_await eng::wait(dropWaterTime);
    gm->ClearEffect();
    co_await eng::wait(2.5);
    GameManager::ColliderOn(made);
    gm->ScreenArrowBottom();
    // Saving comes last, when the elixirs are exchanged and the elixir's collider is on again.
    if (DataManager::instance) DataManager::instance->SaveData(gm->saveNumber);
}

void ElixirIngredient::declare(eng::Fields<ElixirIngredient>& f) {
    f.add("manager", &ElixirIngredient::manager);
    f.add("nowPosition", &ElixirIngredient::nowPosition, eng::FieldTag::View);
    f.add("ingredientNumber", &ElixirIngredient::ingredientNumber);
    f.add("sortOrder", &ElixirIngredient::sortOrder);
    f.add("dragSortOrder", &ElixirIngredient::dragSortOrder);
}

ElixirCompoundingManager* ElixirIngredient::mgr() const {
    return manager ? manager->get<ElixirCompoundingManager>() : nullptr;
}

// Local positions are measured in the parent's space, so the pointer is converted to it before the
// two are compared. Without a parent the world point serves as it is.
eng::Vec2 ElixirIngredient::pointerLocal(const eng::PointerEvent& e) const {
    eng::Object* parent = object().parent();
    return parent ? parent->worldToLocal(e.world) : e.world;
}

// Home is the place the bottle has when it starts; ReturnHome and onDisable both put it back
// there.
void ElixirIngredient::start() { originLocalPos = object().localPosition(); }

// A bottle hidden in the middle of a drag or a glide (the view left) stands at home again.
void ElixirIngredient::onDisable() {
    // With the flag cleared, a late drag or release event for this bottle does nothing.
    dragging_ = false;
    object().setLocalPosition(originLocalPos);
    setPieceOrder(object(), sortOrder);
    // ReturnHome switches the collider off for the glide, so a glide cut short must not leave the
    // bottle unpressable.
    GameManager::ColliderOn(&object());
}

void ElixirIngredient::onPointerDown(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    stopRoutine(returnCo);
    dragging_ = true;
    eng::Vec3 l = object().localPosition();
    eng::Vec2 p = pointerLocal(e);
    // Keeping the distance to the pointer stops the bottle from jumping to it. A bottle at x 40
    // pressed at 33 stores 7, and a pointer moved to 60 puts it at 67.
    dragOffsetLocal = {l.x - p.x, l.y - p.y};
    setPieceOrder(object(), dragSortOrder);
}

void ElixirIngredient::onDrag(const eng::PointerEvent& e) {
    if (!dragging_) return;
    eng::Vec2 p = pointerLocal(e);
    object().setLocalPosition({p.x + dragOffsetLocal.x, p.y + dragOffsetLocal.y, object().localPosition().z});
}

void ElixirIngredient::onPointerUp(const eng::PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    stopRoutine(returnCo);
    // Released reads the bottle's current position, so it has to run before the glide home begins.
    // The bottle goes home whether or not the drop counted.
    if (ElixirCompoundingManager* m = mgr()) m->Released(ingredientNumber, &object());
    returnCo = startRoutine(ReturnHome());
}

eng::Routine ElixirIngredient::ReturnHome() {
    GameManager* gm = GameManager::instance;
    GameManager::ColliderOff(&object());
    eng::Vec3 l = object().localPosition();
    float t = mgr() ? mgr()->ingredientReturnTime : 0.3f;
    // The move takes a distance, not a target: from x 70 to a home at 10 it is -60. Without a
    // GameManager the glide is skipped and the next line places the bottle directly.
    if (gm) co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(&object(), originLocalPos.x - l.x, originLocalPos.y - l.y, t)));
    object().setLocalPosition(originLocalPos);
    setPieceOrder(object(), sortOrder);
    GameManager::ColliderOn(&object());
}

// Drinking ---------------------------------------------------------------------------

void Elixir::declare(eng::Fields<Elixir>& f) {
    f.add("nowPosition", &Elixir::nowPosition, eng::FieldTag::View);
    f.add("screenshot", &Elixir::screenshot, eng::FieldTag::Switched);
    f.add("elixirImage", &Elixir::elixirImage, eng::FieldTag::Switched);
    f.add("roomDoors", &Elixir::roomDoors, eng::FieldTag::Switched);
    f.add("saves", &Elixir::saves, eng::FieldTag::Switched);
    f.add("pots", &Elixir::pots, eng::FieldTag::Switched);
    f.add("blur", &Elixir::blur, eng::FieldTag::Switched);
    f.add("blurAnimation", &Elixir::blurAnimation, eng::FieldTag::Switched);
    f.add("lightOffShadow", &Elixir::lightOffShadow, eng::FieldTag::Switched);
    f.add("fadeInTime", &Elixir::fadeInTime);
    f.add("gulpSfxBeforeDelayTime", &Elixir::gulpSfxBeforeDelayTime);
    f.add("gulpSfx", &Elixir::gulpSfx, eng::FieldTag::Clip);
    f.add("gulpSfxDelay1", &Elixir::gulpSfxDelay1);
    f.add("gulpSfxDelay2", &Elixir::gulpSfxDelay2);
    f.add("gulpSfxAfterDelay", &Elixir::gulpSfxAfterDelay);
    f.add("text0", &Elixir::text0);
    f.add("text1", &Elixir::text1);
    f.add("text2", &Elixir::text2);
    f.add("text1AfterDelay", &Elixir::text1AfterDelay);
    f.add("blinkOpenTime1", &Elixir::blinkOpenTime1);
    f.add("blinkOpenScaleTime1", &Elixir::blinkOpenScaleTime1);
    f.add("blinkOpenDelayTime1", &Elixir::blinkOpenDelayTime1);
    f.add("blinkCloseScaleTime1", &Elixir::blinkCloseScaleTime1);
    f.add("blinkCloseTime1", &Elixir::blinkCloseTime1);
    f.add("blinkCloseDelayTime1", &Elixir::blinkCloseDelayTime1);
    f.add("text2AfterDelay", &Elixir::text2AfterDelay);
    f.add("doorCloseSfx", &Elixir::doorCloseSfx, eng::FieldTag::Clip);
    f.add("doorCloseSfxDelay", &Elixir::doorCloseSfxDelay);
    f.add("blinkOpenTime2", &Elixir::blinkOpenTime2);
    f.add("blinkOpenScaleTime2", &Elixir::blinkOpenScaleTime2);
    f.add("textFadeTime", &Elixir::textFadeTime);
    f.add("textDelayTime", &Elixir::textDelayTime);
    f.add("text_TextDelayTime1", &Elixir::text_TextDelayTime1);
    f.add("darkMusic", &Elixir::darkMusic, eng::FieldTag::Music);
}

void Elixir::awake() {
    gulpClip_ = loadClip(gulpSfx);
    doorClip_ = loadClip(doorCloseSfx);
}

void Elixir::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    // Darken hides elixirImage, so this test also refuses a second drink after the sequence has
    // ended.
    if (!gm || gm->nowPosition != nowPosition || !shown(elixirImage)) return;
    startRoutine(DrinkElixir());
}

// Only the swaps that happen together are made here. DrinkElixir itself handles screenshot,
// lightOffShadow and blurAnimation, the last two much later.
void Elixir::Darken() {
    GameManager::ActiveOff(elixirImage);
    switchToDarkForm(roomDoors);
    switchToDarkForm(saves);
    switchToDarkForm(pots);
    GameManager::ActiveOn(blur);
}

eng::Routine Elixir::DrinkElixir() {
    GameManager* gm = GameManager::instance;
    // The language is read once, so all three texts use the same one.
    const int lang = gm->languageNumber;
    GameManager::ColliderOff(&object());
    gm->nowPosition = kDrinkingView;
    gm->ScreenArrowNone();
    // The picture and the music fade side by side, and the single wait below covers both before
    // the music is stopped.
    startRoutine(gm->FadeIn(fadeInTime));
    startRoutine(gm->BGMFadeOut(fadeInTime, 0.1f));
    co_await eng::wait(fadeInTime);
    if (AudioManager::instance) AudioManager::instance->StopBGM();
    co_await eng::wait(gulpSfxBeforeDelayTime);
    // These swaps belong between FadeIn and FadeOut. The blink is also set closed before FadeOut,
    // so the texts come before the first opening.
    GameManager::ActiveOff(screenshot);
    Darken();
    gm->ScreenBlinkClose();
    // The fade is not awaited; it lasts exactly until the second gulp. By default the gulps start
    // at 0, 0.6 and 1.2 seconds and the first text at 2.2.
    startRoutine(gm->FadeOut(gulpSfxDelay1));
    playClip(gulpClip_);
    co_await eng::wait(gulpSfxDelay1);
    playClip(gulpClip_);
    co_await eng::wait(gulpSfxDelay2);
    playClip(gulpClip_);
    co_await eng::wait(gulpSfxAfterDelay);
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text0.at(lang), textFadeTime, textDelayTime, textFadeTime, text_TextDelayTime1)));
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text1.at(lang), textFadeTime, textDelayTime, textFadeTime, 0)));
    co_await eng::wait(text1AfterDelay);
    co_await eng::waitFor(startRoutine(gm->ScreenBlinkOpenEffect(blinkOpenTime1, blinkOpenScaleTime1)));
    co_await eng::wait(blinkOpenDelayTime1);
    // The closing call takes the scale time first, while the opening call takes it second.
    co_await eng::waitFor(startRoutine(gm->ScreenBlinkCloseEffect(blinkCloseScaleTime1, blinkCloseTime1)));
    co_await eng::wait(blinkCloseDelayTime1);
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text2.at(lang), textFadeTime, textDelayTime, textFadeTime, 0)));
    co_await eng::wait(text2AfterDelay);
    playClip(doorClip_);
    co_await eng::wait(doorCloseSfxDelay);
    // The last swaps are made between the closing blink and the second opening, which then reveals
    // them.
    GameManager::ActiveOn(lightOffShadow);
    GameManager::ActiveOff(blur);
    GameManager::ActiveOn(blurAnimation);
    if (AudioManager::instance) AudioManager::instance->BGMPlay(darkMusic);
    co_await eng::waitFor(startRoutine(gm->ScreenBlinkOpenEffect(blinkOpenTime2, blinkOpenScaleTime2)));
    co_await eng::wait(0.5);
    // The view is given back only now; until here the changed nowPosition kept clicks on this
    // component from starting the routine again.
    gm->nowPosition = nowPosition;
    gm->ScreenArrowBottom();
    GameManager::ColliderOn(&object());
}

}  // namespace game
