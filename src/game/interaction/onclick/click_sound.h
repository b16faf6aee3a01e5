// Click behaviours that play a sound.
#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "game/interaction/shared.h"

namespace game {

// Plays a numbered effect; with colliderOff, colliderOffObject cannot be
// clicked again until colliderOffTimeControl seconds before the sound ends.
class OnClickSFX : public eng::Component, public interaction::LockedSoundSettings {
public:
    static void declare(eng::Fields<OnClickSFX>& f) { LockedSoundSettings::declare(f); }
    void onPointerClick(const eng::PointerEvent&) override;
};

// Plays its own clip (a sound file under the assets folder, "audio/sfx/…").
class OnClickSFXCllip : public eng::Component {
public:
    std::string sfx;
    static void declare(eng::Fields<OnClickSFXCllip>& f) { f.add("sfx", &OnClickSFXCllip::sfx, eng::FieldTag::Clip); }
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;
    eng::AudioClip* clip() const { return clip_; }

private:
    eng::AudioClip* clip_ = nullptr;
};

}  // namespace game
