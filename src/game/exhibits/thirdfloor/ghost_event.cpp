/*
 * Drives clicked ghosts and a rocking one through coroutines. GhostEvent overlaps its own fade
 * with the next ghost, while GhostLastEvent takes over the view, the arrows and the red flash for
 * its jump and gives them back before the door opens. GhostWave has no click: visibility callbacks
 * set a flag that its per-frame routine checks, and its swing state outlives that routine so a
 * later one can resume.
 */
#include "game/exhibits/thirdfloor/ghost_event.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr float kVanishTime = 1;
constexpr int kDoorSound = 13;
constexpr float kFlashAlpha = 0.5f;
}  // namespace

void GhostEvent::declare(eng::Fields<GhostEvent>& f) {
    f.add("nextGhost", &GhostEvent::nextGhost, eng::FieldTag::Switched);
    f.add("ghostSfx", &GhostEvent::ghostSfx, eng::FieldTag::Clip);
    f.add("offObject", &GhostEvent::offObject, eng::FieldTag::Switched);
}

void GhostEvent::awake() { clip_ = firstfloor::loadClip(ghostSfx); }

void GhostEvent::onPointerClick(const eng::PointerEvent&) {
    if (!object().clickEnabled() || !GameManager::instance) return;
    startRoutine(Vanish());
}

eng::Routine GhostEvent::Vanish() {
    GameManager* gm = GameManager::instance;
    GameManager::ColliderOff(&object());
    GameManager::ActiveOn(nextGhost);
    firstfloor::playClip(clip_);
    // Waiting for the fade keeps offObject shown until the ghost is gone. The collider comes back
    // as well, so the ghost is clickable if it is ever shown again.
    co_await eng::waitFor(startRoutine(gm->ObjectFadeOut(&object(), kVanishTime)));
    GameManager::ColliderOn(&object());
    GameManager::ActiveOff(offObject);
}

void GhostLastEvent::declare(eng::Fields<GhostLastEvent>& f) {
    f.add("ghost", &GhostLastEvent::ghost, eng::FieldTag::Switched);
    f.add("hitSfx", &GhostLastEvent::hitSfx, eng::FieldTag::Clip);
    f.add("horrorTime", &GhostLastEvent::horrorTime);
    f.add("delayTime", &GhostLastEvent::delayTime);
    f.add("doors", &GhostLastEvent::doors, eng::FieldTag::Switched);
}

void GhostLastEvent::awake() { clip_ = firstfloor::loadClip(hitSfx); }

void GhostLastEvent::onPointerClick(const eng::PointerEvent&) {
    if (!object().clickEnabled() || !GameManager::instance) return;
    startRoutine(Jump());
}

eng::Routine GhostLastEvent::Jump() {
    GameManager* gm = GameManager::instance;
    GameManager::ColliderOff(&object());
    GameManager::ColliderOff(at(doors, 0));
    gm->ScreenArrowNone();
    // No view-bound click answers while the ghost jumps (the player may be in a close-up of this view).
    std::string before = gm->nowPosition;
    gm->nowPosition = kJumpView;
    if (gm->redFade && gm->redFade->sprite()) {
        gm->redFade->sprite()->setColor({1, 1, 1, kFlashAlpha});
        GameManager::ActiveOn(gm->redFade);
    }
    GameManager::ActiveOn(at(ghost, 1));
    GameManager::ActiveOff(at(ghost, 0));
    firstfloor::playClip(clip_);
    co_await eng::wait(horrorTime);
    if (gm->redFade && gm->redFade->sprite()) {
        GameManager::ActiveOff(gm->redFade);
        // Undoes the half-opaque flash, so redFade is left transparent as well as inactive.
        gm->redFade->sprite()->setColor({1, 1, 1, 0});
    }
    // This cuts the hit clip short together with other sound effects; the door sound has to be
    // played after it.
    if (AudioManager::instance) AudioManager::instance->StopAllSFX();
    GameManager::ActiveOff(at(ghost, 1));
    co_await eng::wait(delayTime);
    // Without this the view would stay at kJumpView and clicks bound to the real view would go on
    // being ignored.
    gm->nowPosition = before;
    gm->ScreenArrowMiddle();
    AudioManager::Play(kDoorSound);
    GameManager::ActiveOff(at(doors, 0));
    GameManager::ActiveOn(at(doors, 1));
    // Both colliders are restored even though these objects are now being hidden, so neither is
    // left dead to clicks if it shows again.
    GameManager::ColliderOn(at(doors, 0));
    GameManager::ColliderOn(&object());
    GameManager::ActiveOff(&object());
}

void GhostWave::declare(eng::Fields<GhostWave>& f) {
    f.add("ghost", &GhostWave::ghost);
    f.add("z", &GhostWave::z);
    f.add("time", &GhostWave::time);
}

void GhostWave::awake() { watchVisibility(); }

void GhostWave::onBecameVisible() {
    onScreen_ = true;
    // An old Wave notices a hidden ghost only on its next frame. If the ghost is back by then,
    // that routine simply carries on, and this test stops a second one from doubling the turn.
    if (ghost && runningRoutines() == 0) startRoutine(Wave());
}

// Blends t² into √t, weighted by t. Half way, 0.5 * 0.25 + 0.5 * 0.707 gives about 0.48; the ends
// give exactly 0 and 1.
float GhostWave::progress(float t) {
    float c = (1 - t) * t * t + t * std::sqrt(std::max(t, 0.0f));
    return std::clamp(c, 0.0f, 1.0f);
}

// Swings of ±z, each a relative turn over `time` that ends exactly z from where it
// began. Out of sight its time stands still with it, and it goes on where it stopped.
eng::Routine GhostWave::Wave() {
    // A zero swing time would spin without yielding a frame.
    const float swing = std::max(time, 1e-3f);
    for (;;) {
        co_await eng::nextFrame();
        if (!onScreen_) co_return;
        // Capping at the swing time makes the last step land on progress 1, however long the frame
        // was.
        elapsed_ = std::min(elapsed_ + scene().time().deltaTime, swing);
        float c = progress(elapsed_ / swing);
        eng::Vec3 e = ghost->localEuler();
        // Only the progress gained since the last frame is added. With z = 5 the first swing takes
        // 5 degrees off in total and the next adds them back, so no drift builds up.
        ghost->setLocalEuler({e.x, e.y, e.z + direction_ * z * (c - turned_)});
        turned_ = c;
        if (elapsed_ >= swing) {
            direction_ = -direction_;
            elapsed_ = turned_ = 0;
        }
    }
}

}  // namespace game
