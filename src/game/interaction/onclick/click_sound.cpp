/*
 * Plays a sound on a click: a numbered effect through LockedSound, or a clip looked up once in
 * awake(), with no sound if its path is empty.
 */
#include "game/interaction/onclick/click_sound.h"

#include "game/core/audio_manager.h"

namespace game {

void OnClickSFX::onPointerClick(const eng::PointerEvent&) { startRoutine(interaction::LockedSound(*this)); }

void OnClickSFXCllip::awake() {
    if (!sfx.empty()) clip_ = eng::Audio::global().clip(sfx, false);
}

void OnClickSFXCllip::onPointerClick(const eng::PointerEvent&) {
    if (clip_ && AudioManager::instance) AudioManager::instance->SFXPlay(clip_);
}

}  // namespace game
