// The storage-room door's keypad: every key press enters its number into a
// sliding window of the last keys; with the eyepiece in its socket and the
// window's first places equal to the code, the door opens and the camera
// goes back to the room.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/feedback/refusal.h"

namespace game {

class DoorLockButtonManager : public eng::Component {
public:
    std::vector<int> answer;       // the code, in order
    std::vector<int> inputAnswer;  // the window of the last keys, at least as long as the code
    std::vector<eng::Object*> doors;  // [0] closed, [1] open
    eng::Object* eyepiece = nullptr;  // must be shown for any code to open the door
    float clearDelayTime = 0;
    int lockedTextNumber = refusal::kLocked;  // said by a key pressed while the eyepiece is missing

    static void declare(eng::Fields<DoorLockButtonManager>& f);

    // Drops the oldest key and puts n in the last place.
    void InputAnswer(int n);
    bool ClearCheck() const;
    bool EyepieceIn() const { return eyepiece && eyepiece->activeSelf(); }
    void StartClear();

private:
    eng::Routine Clear();
};

class DoorLockButton : public eng::Component {
public:
    eng::Object* buttonManager = nullptr;
    std::string nowPosition;
    int buttonNumber = 0;
    eng::Object* shadow = nullptr;  // the pressed look of the key

    static void declare(eng::Fields<DoorLockButton>& f);
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    bool inView() const;
};

}  // namespace game
