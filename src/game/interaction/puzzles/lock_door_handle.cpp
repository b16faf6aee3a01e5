/*
 * Answers a click made without the matching item: it refuses, may print a message and play a
 * sound, then starts Jiggle to turn the knob and bring it back. The handle's collider spans the
 * two methods, switched off before the routine starts and on again at its end, so one jiggle
 * finishes before the next can be clicked.
 */
#include "game/interaction/puzzles/lock_door_handle.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

void LockDoorHandle::declare(eng::Fields<LockDoorHandle>& f) {
    f.add("nowPosition", &LockDoorHandle::nowPosition, eng::FieldTag::View);
    f.add("itemString", &LockDoorHandle::itemString, eng::FieldTag::Item);
    f.add("doorknob", &LockDoorHandle::doorknob);
    f.add("sfxNumber", &LockDoorHandle::sfxNumber, eng::FieldTag::Sound);
    f.add("textNumber", &LockDoorHandle::textNumber, eng::FieldTag::Message);
    f.add("rotateZ", &LockDoorHandle::rotateZ);
}

void LockDoorHandle::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !object().activeSelf()) return;
    if (gm->inventory.inventorySelectString == itemString) return;
    gm->Refuse(refusal::kLocked);  // unless its own message says more
    if (textNumber != 0) gm->TextPrint(gm->message(textNumber), 3);
    GameManager::ColliderOff(&object());
    AudioManager::PlayIfSet(sfxNumber);
    startRoutine(Jiggle());
}

eng::Routine LockDoorHandle::Jiggle() {
    GameManager* gm = GameManager::instance;
    // The knob is held through an ObjRef and tested again after the waits, because it may be gone
    // by then.
    eng::ObjRef knob(doorknob);
    eng::Vec3 rest = doorknob ? doorknob->localEuler() : eng::Vec3{};
    // With rotateZ at 20 the knob turns by -20 and then by 20, each over 0.3.
    if (knob) startRoutine(gm->Rotate(knob.get(), 0, 0, -rotateZ, 0.3f));
    co_await eng::wait(0.3);
    eng::RoutineId back = knob ? startRoutine(gm->Rotate(knob.get(), 0, 0, rotateZ, 0.3f)) : 0;
    co_await eng::wait(0.3);
    // The return turn is stopped before the angle is restored, since a last step of it could
    // otherwise move the knob off its rest angle.
    if (back) stopRoutine(back);
    if (eng::Object* k = knob.get()) k->setLocalEuler(rest);  // back exactly where it was
    GameManager::ColliderOn(&object());
}

}  // namespace game
