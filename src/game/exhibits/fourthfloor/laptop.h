// The CCTV room's two screens. The laptop asks for a four-digit password:
// four digit wheels step 0 to 9 on each click and the unlock key compares
// them with the answer. It unlocks only once its precondition (the bookcase's
// power socket) is shown; a wrong entry shows a screen the player clicks away.
// The big CCTV monitor shows the next camera picture on each click.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class LaptopPasswordManager : public eng::Component {
public:
    std::vector<int> digits = std::vector<int>(4, 0);  // the digits the wheels show now
    std::vector<int> answer;

    static void declare(eng::Fields<LaptopPasswordManager>& f);
    bool matches() const;
};

class LaptopPassword : public eng::Component {
public:
    eng::Object* manager = nullptr;
    int slotIndex = 0;                  // which entry of the manager's digits this wheel writes
    std::vector<eng::Object*> numbers;  // the digit pictures 0 to 9
    int current = 0;
    std::string sfx;

    static void declare(eng::Fields<LaptopPassword>& f);
    void awake() override;
    void start() override { current = 0; }
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::AudioClip* clip_ = nullptr;
};

class LaptopUnlockButton : public eng::Component {
public:
    eng::Object* manager = nullptr;
    std::string nowPosition;
    eng::Object* enterPassword = nullptr;  // the password entry screen
    std::vector<eng::Object*> wrongPasswords = std::vector<eng::Object*>(2);  // [0] its click area, [1] the screen
    eng::Object* welcome = nullptr;        // the unlocked desktop
    std::string sfx;
    eng::Object* ifOnClear = nullptr;      // unlocking needs this shown

    static void declare(eng::Fields<LaptopUnlockButton>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    void Clear();
    eng::Routine Wrong();
    eng::AudioClip* clip_ = nullptr;
};

class WrongPassword : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* wrongPassword = nullptr;  // the wrong-password screen
    std::vector<eng::Object*> enterPasswords = std::vector<eng::Object*>(2);  // [0] the unlock key, [1] entry screen
    std::string sfx;

    static void declare(eng::Fields<WrongPassword>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Dismiss();
    eng::AudioClip* clip_ = nullptr;
};

class CCTVScene : public eng::Component {
public:
    std::string nowPosition;
    std::vector<eng::Object*> scenes;  // the monitor's pictures
    int current = 0;
    std::string sfx;

    static void declare(eng::Fields<CCTVScene>& f);
    void awake() override;
    void start() override { current = 0; }
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Next();
    eng::AudioClip* clip_ = nullptr;
};

// On the bloody picture: once it has been shown, the fish plaque's hint
// trigger is removed, so that it cannot swap the pictures again.
class CCTVBlood : public eng::Component {
public:
    static constexpr const char* kHintType = "FishTapePatternRotorHint";
    eng::Object* hint = nullptr;  // the object with the trigger

    static void declare(eng::Fields<CCTVBlood>& f);
    void start() override;
};

}  // namespace game
