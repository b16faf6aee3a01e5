// Pieces shared by the reusable click, start and enable components: the
// delayed move, rotation and locked-sound sequences, and sound playing.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace game::interaction {

// Switches for lists of objects (nulls are skipped).
void showAll(const std::vector<eng::Object*>& objects);
void hideAll(const std::vector<eng::Object*>& objects);
void collidersOn(const std::vector<eng::Object*>& objects);
void collidersOff(const std::vector<eng::Object*>& objects);

// The fields of a delayed relative move.
struct MoveSettings {
    bool colliderOff = false;
    bool move_SmoothStep = false;
    bool move_SpeedUp = false;
    eng::Object* moveObject = nullptr;
    float moveX = 0, moveY = 0;
    float moveTime = 0;
    float delayTime = 0;

    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("colliderOff", &MoveSettings::colliderOff);
        f.add("move_SmoothStep", &MoveSettings::move_SmoothStep);
        f.add("move_SpeedUp", &MoveSettings::move_SpeedUp);
        f.add("moveObject", &MoveSettings::moveObject);
        f.add("moveX", &MoveSettings::moveX);
        f.add("moveY", &MoveSettings::moveY);
        f.add("moveTime", &MoveSettings::moveTime);
        f.add("delayTime", &MoveSettings::delayTime);
    }
};

// Click area of the moved object off at once (if colliderOff), wait the
// delay, then the hub's move by (x, y) in the curve the flags choose.
eng::Routine DelayedMove(eng::Component* owner, MoveSettings s, float x, float y);

// The fields of a delayed relative rotation.
struct RotateSettings {
    bool colliderOff = false;
    bool rotate_SmoothStep = false;
    eng::Object* rotateObject = nullptr;
    float rotateX = 0, rotateY = 0, rotateZ = 0;
    float rotateTime = 0;
    float delayTime = 0;

    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("colliderOff", &RotateSettings::colliderOff);
        f.add("rotate_SmoothStep", &RotateSettings::rotate_SmoothStep);
        f.add("rotateObject", &RotateSettings::rotateObject);
        f.add("rotateX", &RotateSettings::rotateX);
        f.add("rotateY", &RotateSettings::rotateY);
        f.add("rotateZ", &RotateSettings::rotateZ);
        f.add("rotateTime", &RotateSettings::rotateTime);
        f.add("delayTime", &RotateSettings::delayTime);
    }
};

// Click area off at once (if colliderOff), wait the delay, start the hub's
// rotation, then play sfx if non-zero.
eng::Routine DelayedRotate(eng::Component* owner, RotateSettings s, int sfx);

// The fields of a sound that locks a click area while it plays.
struct LockedSoundSettings {
    bool colliderOff = false;
    eng::Object* colliderOffObject = nullptr;
    int sfxNumber = 0;
    float delayTime = 0;
    float colliderOffTimeControl = 0;

    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("colliderOff", &LockedSoundSettings::colliderOff);
        f.add("colliderOffObject", &LockedSoundSettings::colliderOffObject);
        f.add("sfxNumber", &LockedSoundSettings::sfxNumber, eng::FieldTag::Sound);
        f.add("delayTime", &LockedSoundSettings::delayTime);
        f.add("colliderOffTimeControl", &LockedSoundSettings::colliderOffTimeControl);
    }
};

// Click area off (if colliderOff), wait the delay, play the sound, wait its
// length less colliderOffTimeControl, click area on again.
eng::Routine LockedSound(LockedSoundSettings s);

}  // namespace game::interaction
