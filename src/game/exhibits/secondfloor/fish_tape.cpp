/*
 * Plays the fish scene from a single click handler. Any click on the shown fish moves its mouth,
 * but the right item starts Solve, one long routine that takes the scene from the pour to the
 * knife. Solve starts its moves, colour changes and sounds as side routines and keeps step with
 * them only by waiting matching times, so a duration changed in one place must still fit the
 * other. The pour and the tear are separate components that begin their frames when Solve switches
 * their objects on.
 */
#include "game/exhibits/secondfloor/fish_tape.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;
using eng::ObjRef;

// The playing_ flag and the two clip pointers are not declared here, as they are run-time state
// set by awake and Solve.
void FishTape::declare(eng::Fields<FishTape>& f) {
    f.add("nowPosition", &FishTape::nowPosition, eng::FieldTag::View);
    f.add("itemString", &FishTape::itemString, eng::FieldTag::Item);
    f.add("screenshotIcons", &FishTape::screenshotIcons);
    f.add("fish", &FishTape::fish, eng::FieldTag::Switched);
    f.add("fishMouse", &FishTape::fishMouse);
    f.add("fishMouseRotateZ", &FishTape::fishMouseRotateZ);
    f.add("fishMouseTime", &FishTape::fishMouseTime);
    f.add("coffee", &FishTape::coffee);
    f.add("coffeeSfx1", &FishTape::coffeeSfx1, eng::FieldTag::Clip);
    f.add("coffeeDelayTime", &FishTape::coffeeDelayTime);
    f.add("pupil", &FishTape::pupil);
    f.add("pupilChangeTime", &FishTape::pupilChangeTime);
    f.add("pupilPosition", &FishTape::pupilPosition);
    f.add("pupilShake", &FishTape::pupilShake);
    f.add("tear", &FishTape::tear);
    f.add("ghost", &FishTape::ghost);
    f.add("knife", &FishTape::knife, eng::FieldTag::Switched);
    f.add("knifeZoom", &FishTape::knifeZoom, eng::FieldTag::Switched);
    f.add("clearOnObjects", &FishTape::clearOnObjects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &FishTape::clearOffObjects, eng::FieldTag::Switched);
    f.add("sfxNumber1", &FishTape::sfxNumber1, eng::FieldTag::Clip);
    f.add("delayTime1", &FishTape::delayTime1);
    f.add("delayTime2", &FishTape::delayTime2);
    f.add("delayTime3", &FishTape::delayTime3);
    f.add("delayTime4", &FishTape::delayTime4);
    f.add("delayTime5", &FishTape::delayTime5);
    f.add("bgChangeTime", &FishTape::bgChangeTime);
    f.add("horrorTime", &FishTape::horrorTime);
}

// A clip with no name stays null, and the places that play it test for that, so either sound can
// be left out.
void FishTape::awake() {
    if (!coffeeSfx1.empty()) coffeeClip_ = eng::Audio::global().clip(coffeeSfx1, false);
    if (!sfxNumber1.empty()) scareClip_ = eng::Audio::global().clip(sfxNumber1, false);
}

// Once the scene is over the fish is hidden, so later clicks end here even though the collider is
// on again. A wrong item is not refused; it just moves the mouth.
void FishTape::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || playing_ || gm->nowPosition != nowPosition || !shown(fish)) return;
    const std::string& held = gm->inventory.inventorySelectString;
    if (!held.empty() && held == itemString) startRoutine(Solve());
    else startRoutine(MouthMove());
}

eng::Routine FishTape::MouthMove() {
    GameManager* gm = GameManager::instance;
    // Without this a second click could start while the mouth is half open and take that angle for
    // the rest angle.
    GameManager::ColliderOff(&object());
    if (fishMouse) {
        float rest = fishMouse->localEuler().z;
        co_await eng::waitFor(startRoutine(gm->Rotate(fishMouse, 0, 0, fishMouseRotateZ, fishMouseTime)));
        co_await eng::waitFor(startRoutine(gm->Rotate(fishMouse, 0, 0, -fishMouseRotateZ, fishMouseTime)));
        eng::Vec3 e = fishMouse->localEuler();
        fishMouse->setLocalEuler({e.x, e.y, rest});  // shut exactly, however the frames fell
    }
    GameManager::ColliderOn(&object());
}

// A routine of its own, so that the sound's delay runs beside the mouth's timing in Solve and does
// not lengthen it.
eng::Routine FishTape::CoffeeSound() {
    co_await eng::wait(coffeeDelayTime);
    if (coffeeClip_ && AudioManager::instance) AudioManager::instance->SFXPlay(coffeeClip_);
}

eng::Routine FishTape::Solve() {
    GameManager* gm = GameManager::instance;
    playing_ = true;
    // 1. The coffee pours into the opened mouth; no arrows, no photos.
    GameManager::ColliderOff(&object());
    gm->ScreenArrowNone();
    gm->useItem();
    // Moves the game off this object's view for the length of the scene; the constant names a view
    // that no click answers to.
    gm->nowPosition = kSequenceView;
    interaction::collidersOff(screenshotIcons);
    GameManager::ActiveOn(coffee);
    startRoutine(CoffeeSound());
    // Read before the opening turn starts, so that the mouth can be put back to this exact angle
    // after the closing one.
    float rest = fishMouse ? fishMouse->localEuler().z : 0;
    if (fishMouse) startRoutine(gm->Rotate(fishMouse, 0, 0, fishMouseRotateZ, fishMouseTime));
    co_await eng::wait(fishMouseTime + delayTime1);
    // 2. It shuts its mouth.
    if (fishMouse) startRoutine(gm->Rotate(fishMouse, 0, 0, -fishMouseRotateZ, fishMouseTime));
    co_await eng::wait(fishMouseTime + delayTime2);
    if (fishMouse) {
        eng::Vec3 e = fishMouse->localEuler();
        fishMouse->setLocalEuler({e.x, e.y, rest});
    }
    // 3. The pupil reddens and trembles.
    startRoutine(ChangePupilColor(pupilChangeTime, 151, 12, 0));
    // The tremble lasts pupilChangeTime + delayTime3, the same as the wait below, so it goes on
    // after the colour has settled and ends as the tear appears.
    startRoutine(ShakePupil());
    co_await eng::wait(pupilChangeTime + delayTime3);
    // 4. A tear, and a ghost rising behind the plaque.
    GameManager::ActiveOn(tear);
    GameManager::ActiveOn(at(ghost, 0));
    co_await eng::wait(delayTime4);
    // 5. The close-up is undone smoothly: the floor's picture back at (0, 0) and scale 1.
    Object* bg = at(gm->backGround_2ndFloor, 1);
    if (bg) {
        // The offsets are worked out from where the picture stands now, so any close-up can be
        // undone. From (-300, 120) at scale 2, the move is (300, -120) and the scale change -1.
        eng::Vec3 p = bg->localPosition(), s = bg->localScale();
        startRoutine(gm->Move_SmoothStep(bg, -p.x, -p.y, bgChangeTime));
        startRoutine(gm->ScaleChange_SmoothStep(bg, 1 - s.x, 1 - s.y, bgChangeTime));
    }
    co_await eng::wait(bgChangeTime + delayTime5);
    if (bg) {
        eng::Vec3 p = bg->localPosition();
        bg->setLocalPosition({0, 0, p.z});
        bg->setLocalScale({1, 1, bg->localScale().z});
    }
    // 6. The scare: the ghost over the whole view behind a red veil.
    if (gm->redFade && gm->redFade->sprite()) gm->redFade->sprite()->setColor({1, 1, 1, 0.5f});
    GameManager::ActiveOn(gm->redFade);
    GameManager::ActiveOn(at(ghost, 1));
    GameManager::ActiveOff(at(ghost, 0));
    if (scareClip_ && AudioManager::instance) AudioManager::instance->SFXPlay(scareClip_);
    co_await eng::wait(horrorTime);
    // 7. Gone: the knife lies where the fish was.
    GameManager::ActiveOff(gm->redFade);
    // Undoes the half opacity set for the scare, so the shared veil is left fully transparent.
    if (gm->redFade && gm->redFade->sprite()) gm->redFade->sprite()->setAlpha(0);
    if (AudioManager::instance) AudioManager::instance->StopSFX();
    GameManager::ActiveOff(at(ghost, 1));
    GameManager::ActiveOff(fish);
    GameManager::ActiveOn(knife);
    interaction::showAll(clearOnObjects);
    interaction::hideAll(clearOffObjects);
    GameManager::ActiveOn(knifeZoom);
    gm->nowPosition = "";
    gm->ScreenArrowMiddle();
    GameManager::ColliderOn(&object());
    GameManager::ColliderOn(knifeZoom);
    interaction::collidersOn(screenshotIcons);
    // Cleared last, after everything is switched, so playing() stays true for the whole scene.
    playing_ = false;
}

eng::Routine FishTape::ChangePupilColor(float t, int r, int g, int b) {
    eng::Sprite* sp = pupil ? pupil->sprite() : nullptr;
    if (!sp) co_return;
    ObjRef self(pupil);
    eng::Color start = sp->color();
    auto channel = [](int v) { return float(std::clamp(v, 0, 255)) / 255.0f; };
    eng::Color target{channel(r), channel(g), channel(b), float(std::nearbyint(start.a * 255.0f)) / 255.0f};
    // Jumps straight to the target, which also keeps the division by t below away from zero.
    if (t <= 0) {
        sp->setColor(target);
        co_return;
    }
    float elapsed = 0;
    for (;;) {
        // The pupil may go away between frames, so it is tested on each pass and its sprite
        // fetched anew.
        if (!self) co_return;
        sp = self.get()->sprite();
        // Tested before time is added, so the last pass sets the exact target. With t = 1 and
        // frames of 0.4 s, k runs 0.4, 0.8, 1, and the next pass ends the loop.
        if (elapsed >= t) {
            sp->setColor(target);
            co_return;
        }
        elapsed += time().deltaTime;
        float k = eng::clamp01(elapsed / t);
        sp->setColor({start.r + (target.r - start.r) * k, start.g + (target.g - start.g) * k,
                      start.b + (target.b - start.b) * k, start.a + (target.a - start.a) * k});
        co_await eng::nextFrame();
    }
}

eng::Routine FishTape::ShakePupil() {
    GameManager* gm = GameManager::instance;
    if (!pupil) co_return;
    co_await eng::waitFor(startRoutine(gm->StartShake(pupil, pupilShake, pupilShake, 0.03f, delayTime3 + pupilChangeTime)));
    // The rest place comes from the field, not from where the pupil stood before, so pupilPosition
    // must match the picture.
    pupil->setLocalPosition(pupilPosition);
}

// Expects frames[0] to be showing already. Three frames at 0.1 s switch at 0.1 and 0.2 s, and the
// routine ends at 0.2 s, or 0.3 s with waitAfterLast. An empty or single-frame list only waits one
// step. The list is taken by value, so the routine keeps its own copy across the waits.
eng::Routine FishFrames::Play(std::vector<Object*> frames, float delay, bool waitAfterLast) {
    double step = std::max(delay, 1e-3f);
    co_await eng::wait(step);
    for (size_t i = 1; i < frames.size(); ++i) {
        // The new frame goes on before the old one goes off, so there is no moment with neither.
        GameManager::ActiveOn(frames[i]);
        GameManager::ActiveOff(frames[i - 1]);
        if (i + 1 < frames.size() || waitAfterLast) co_await eng::wait(step);
    }
}

void FishCoffee::declare(eng::Fields<FishCoffee>& f) {
    f.add("coffee", &FishCoffee::coffee);
    f.add("frameDelay", &FishCoffee::frameDelay);
}

void FishCoffee::start() { startRoutine(Pour()); }

eng::Routine FishCoffee::Pour() {
    // Waits after the last frame too, or it would be hidden at the moment it appeared.
    co_await eng::waitFor(startRoutine(Play(coffee, frameDelay, true)));
    object().setActive(false);
}

void FishTear::declare(eng::Fields<FishTear>& f) {
    f.add("tears", &FishTear::tears);
    f.add("frameDelay", &FishTear::frameDelay);
}

void FishTear::start() {
    // With fewer than two frames there is nothing to switch to. No wait is needed after the last
    // one, since it stays on show.
    if (tears.size() >= 2) startRoutine(Play(tears, frameDelay, false));
}

}  // namespace game
