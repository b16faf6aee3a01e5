/*
 * Turns an object on a click, either through the shared delayed rotation or, for the key, through
 * a rotation that starts at once and first takes away the object's click area.
 */
#include "game/interaction/onclick/click_rotate.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

void OnClickRotate::declare(eng::Fields<OnClickRotate>& f) {
    RotateSettings::declare(f);
    f.add("sfxNumber", &OnClickRotate::sfxNumber, eng::FieldTag::Sound);
}

void OnClickRotate::onPointerClick(const eng::PointerEvent&) {
    startRoutine(interaction::DelayedRotate(this, *this, sfxNumber));
}

void OnClickRotate_Key::declare(eng::Fields<OnClickRotate_Key>& f) {
    f.add("rotateObject", &OnClickRotate_Key::rotateObject);
    f.add("rotateX", &OnClickRotate_Key::rotateX);
    f.add("rotateY", &OnClickRotate_Key::rotateY);
    f.add("rotateZ", &OnClickRotate_Key::rotateZ);
    f.add("rotateTime", &OnClickRotate_Key::rotateTime);
    f.add("sfxNumber", &OnClickRotate_Key::sfxNumber, eng::FieldTag::Sound);
}

void OnClickRotate_Key::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || !rotateObject) return;
    // Turning the collider off before the rotation starts keeps the object from being clicked
    // during the turn, and nothing in this class turns it on again.
    GameManager::ColliderOff(rotateObject);
    startRoutine(gm->Rotate(rotateObject, rotateX, rotateY, rotateZ, rotateTime));
    AudioManager::PlayIfSet(sfxNumber);
}

}  // namespace game
