/*
 * Handles clicks on the ashtray in two phases, told apart only by whether cigaretteButt is shown.
 * While it is hidden, a click with the right item selected runs Light, which drops the butt in and
 * plays the flame by starting timed moves and waiting out the same durations. Once it is shown, a
 * click runs CloseUp, which changes the view behind a fade. Both routines keep the object's
 * collider off while they work, so neither can be started twice or overlap the other.
 */
#include "game/exhibits/secondfloor/ashtray.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

void Ashtray::declare(eng::Fields<Ashtray>& f) {
    f.add("nowPosition", &Ashtray::nowPosition, eng::FieldTag::View);
    f.add("itemString", &Ashtray::itemString, eng::FieldTag::Item);
    f.add("emptyTextNumber", &Ashtray::emptyTextNumber, eng::FieldTag::Message);
    f.add("cigaretteButt", &Ashtray::cigaretteButt, eng::FieldTag::Switched);
    f.add("cigaretteButtStartPos", &Ashtray::cigaretteButtStartPos);
    f.add("cigaretteButtTargetPos", &Ashtray::cigaretteButtTargetPos);
    f.add("cigaretteDelayTime", &Ashtray::cigaretteDelayTime);
    f.add("cigaretteMoveTime", &Ashtray::cigaretteMoveTime);
    f.add("fire", &Ashtray::fire);
    f.add("fireStartPos", &Ashtray::fireStartPos);
    f.add("fireTargetPos", &Ashtray::fireTargetPos);
    f.add("fireStartScale", &Ashtray::fireStartScale);
    f.add("fireTargetScale", &Ashtray::fireTargetScale);
    f.add("fireOnTime", &Ashtray::fireOnTime);
    f.add("fireDelayTime", &Ashtray::fireDelayTime);
    f.add("fireOffTime", &Ashtray::fireOffTime);
    f.add("fireSfxNumber", &Ashtray::fireSfxNumber, eng::FieldTag::Sound);
    f.add("changeNowPosition", &Ashtray::changeNowPosition, eng::FieldTag::ViewSet);
}

// Clicks count only in this object's own view. With the butt not yet in, a wrong selected item is
// refused, and an empty hand prints the message unless its number is 0.
void Ashtray::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (shown(cigaretteButt)) {
        startRoutine(CloseUp());
        return;
    }
    const std::string& held = gm->inventory.inventorySelectString;
    if (!held.empty() && held == itemString) startRoutine(Light());
    else if (!held.empty()) gm->Refuse();
    else if (emptyTextNumber != 0) gm->TextPrint(gm->message(emptyTextNumber), 3);
}

// Sets x and y only and keeps the flame's depth. The flame must exist: Light calls this only
// inside its own check for it.
void Ashtray::PlaceFire(eng::Vec2 pos, eng::Vec2 scale) {
    eng::Vec3 p = fire->localPosition();
    fire->setLocalPosition({pos.x, pos.y, p.z});
    fire->setLocalScale({scale.x, scale.y, fire->localScale().z});
}

eng::Routine Ashtray::Light() {
    GameManager* gm = GameManager::instance;
    // 1. The butt appears over the ashtray.
    gm->useItem();
    gm->ScreenArrowNone();
    // Must come before the butt is shown: from then on a click would count as a close-up and cut
    // into the flame scene.
    GameManager::ColliderOff(&object());
    AudioManager::Play(5);
    if (cigaretteButt) {
        eng::Vec3 p = cigaretteButt->localPosition();
        cigaretteButt->setLocalPosition({p.x, cigaretteButtStartPos, p.z});
    }
    GameManager::ActiveOn(cigaretteButt);
    co_await eng::wait(cigaretteDelayTime);
    // 2. It drops in, faster and faster.
    if (cigaretteButt)
        startRoutine(gm->Move_SpeedUp(cigaretteButt, 0, cigaretteButtTargetPos - cigaretteButtStartPos, cigaretteMoveTime));
    // With the default times this waits 0.9 s: 0.4 s for the drop and half a second of stillness
    // before the flame.
    co_await eng::wait(cigaretteMoveTime + 0.5);
    if (cigaretteButt) {
        eng::Vec3 p = cigaretteButt->localPosition();
        cigaretteButt->setLocalPosition({p.x, cigaretteButtTargetPos, p.z});
    }
    if (fire) {
        // 3-4. The flame flares up from its base.
        AudioManager::PlayIfSet(fireSfxNumber);
        PlaceFire(fireStartPos, fireStartScale);
        GameManager::ActiveOn(fire);
        // The moves take offsets, not end values, so the differences are kept and negated for the
        // way down. With the default scales ds is 0.9 on each axis: 0.1 grows to 1, then -0.9
        // brings it back.
        eng::Vec2 dp = fireTargetPos - fireStartPos, ds = fireTargetScale - fireStartScale;
        startRoutine(gm->Move_SmoothStep(fire, dp.x, dp.y, fireOnTime));
        startRoutine(gm->ScaleChange_SmoothStep(fire, ds.x, ds.y, fireOnTime));
        co_await eng::wait(fireOnTime);
        // Sets the exact end values, so that the way down starts from the target and not from
        // wherever the last frame left the flame.
        PlaceFire(fireTargetPos, fireTargetScale);
        co_await eng::wait(fireDelayTime);
        // 5. And dies down again.
        startRoutine(gm->Move_SmoothStep(fire, -dp.x, -dp.y, fireOffTime));
        startRoutine(gm->ScaleChange_SmoothStep(fire, -ds.x, -ds.y, fireOffTime));
        co_await eng::wait(fireOffTime);
        PlaceFire(fireStartPos, fireStartScale);
    }
    // 6. Done: the ashtray opens its close-up from now on.
    gm->ScreenArrowBottom();
    GameManager::ActiveOff(fire);
    GameManager::ColliderOn(&object());
}

eng::Routine Ashtray::CloseUp() {
    GameManager* gm = GameManager::instance;
    GameManager::ColliderOff(&object());  // one close-up per click, however fast the clicks come
    // The view and camera change only after the fade has finished, so the jump is not seen. The
    // fade back is not waited for.
    co_await eng::waitFor(startRoutine(gm->FadeIn(kCloseUpFade)));
    gm->nowPosition = changeNowPosition;
    gm->CameraMove(3, 0);
    gm->ScreenArrowBottom();
    GameManager::ColliderOn(&object());
    startRoutine(gm->FadeOut(kCloseUpFade));
}

}  // namespace game
