/*
 * Takes key presses for a door code and opens the door when the code fits. A key passes its number
 * to the manager's sliding window and asks ClearCheck at once, so there is no enter key and no
 * reset after a wrong code. A fitting code starts Clear, which first leaves the keypad's view and
 * then swaps the doors behind a fade.
 */
#include "game/exhibits/storage/door_lock.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

namespace {
double clipLength(int n) { return AudioManager::instance ? AudioManager::instance->sfxLength(n) : 0; }
}  // namespace

// Manager ------------------------------------------------------------------------

void DoorLockButtonManager::declare(eng::Fields<DoorLockButtonManager>& f) {
    f.add("answer", &DoorLockButtonManager::answer);
    f.add("inputAnswer", &DoorLockButtonManager::inputAnswer);
    f.add("doors", &DoorLockButtonManager::doors, eng::FieldTag::Switched);
    f.add("eyepiece", &DoorLockButtonManager::eyepiece);
    f.add("clearDelayTime", &DoorLockButtonManager::clearDelayTime);
    f.add("lockedTextNumber", &DoorLockButtonManager::lockedTextNumber, eng::FieldTag::Message);
}

void DoorLockButtonManager::InputAnswer(int n) {
    // An empty window has no oldest key to erase and stays empty. Otherwise the length is kept: 1
    // 2 3 4 with a new 5 becomes 2 3 4 5.
    if (inputAnswer.empty()) return;
    inputAnswer.erase(inputAnswer.begin());
    inputAnswer.push_back(n);
}

bool DoorLockButtonManager::ClearCheck() const {
    if (!EyepieceIn()) return false;
    if (inputAnswer.size() < answer.size()) return false;  // a scene fault: the window is too short
    // Compared from the window's oldest key. A window as long as the code holds just the latest
    // keys; in a longer one the code fits once later keys have pushed it to the front.
    for (size_t i = 0; i < answer.size(); ++i)
        if (answer[i] != inputAnswer[i]) return false;
    return true;
}

void DoorLockButtonManager::StartClear() { startRoutine(Clear()); }

eng::Routine DoorLockButtonManager::Clear() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    gm->nowPosition = "";  // the room's main view: no key answers any more
    AudioManager::Play(91);
    // Without an audio manager clipLength gives 0, and clearDelayTime alone is waited.
    co_await eng::wait(clipLength(91) + clearDelayTime);
    AudioManager::Play(92);
    co_await eng::wait(clipLength(92));
    startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(0.15);
    gm->CameraMove(jumps::kStairDoorOpen.dx, jumps::kStairDoorOpen.dy);
    gm->ScreenArrowMiddle();
    GameManager::ActiveOff(at(doors, 0));
    GameManager::ActiveOn(at(doors, 1));
    startRoutine(gm->FadeOut(0.15f));
}

// Key ----------------------------------------------------------------------------

void DoorLockButton::declare(eng::Fields<DoorLockButton>& f) {
    f.add("buttonManager", &DoorLockButton::buttonManager);
    f.add("nowPosition", &DoorLockButton::nowPosition, eng::FieldTag::View);
    f.add("buttonNumber", &DoorLockButton::buttonNumber);
    f.add("shadow", &DoorLockButton::shadow);
}

bool DoorLockButton::inView() const {
    GameManager* gm = GameManager::instance;
    return gm && gm->nowPosition == nowPosition;
}

void DoorLockButton::onPointerDown(const eng::PointerEvent&) {
    if (inView()) GameManager::ActiveOn(shadow);
}

void DoorLockButton::onPointerUp(const eng::PointerEvent&) {
    if (inView()) GameManager::ActiveOff(shadow);
}

void DoorLockButton::onPointerClick(const eng::PointerEvent&) {
    if (!inView() || !buttonManager) return;
    auto* m = buttonManager->get<DoorLockButtonManager>();
    if (!m) return;
    // Entered even while the eyepiece is missing; it is ClearCheck that refuses then.
    m->InputAnswer(buttonNumber);
    if (!m->ClearCheck()) {
        // The key that completes the code skips this, because Clear plays the same sound itself.
        AudioManager::Play(91);
        // Without its eyepiece the keypad takes no code at all: say so, not only beep.
        if (!m->EyepieceIn() && m->lockedTextNumber != 0) GameManager::instance->Refuse(m->lockedTextNumber);
        return;
    }
    // StartClear blanks the view, after which inView would keep onPointerUp from removing the
    // pressed look, so it is removed here.
    GameManager::ActiveOff(shadow);
    m->StartClear();
}

}  // namespace game
