// The storage room's vending machine. A token in the slot swaps the front
// panel (two drink panels and one of letter keys); the return button gives
// the token back into the tray; the right six letters typed on the letter
// keys drop a jewel into the tray.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class VendingMachineCoinReturnButton;

class VendingMachineManager : public eng::Component {
public:
    static constexpr size_t kWindow = 8;  // letters the machine remembers
    static constexpr size_t kWord = 6;    // letters of the word that pays out

    std::vector<eng::Object*> buttons;  // panels: [0] empty slot, [1..3] after token 1..3
    eng::Object* antiClick = nullptr;   // shown after a drink or the jewel
    std::string answer1;                // the word that drops the jewel
    std::string answer2, answer3;       // further words; typing them does nothing
    eng::Object* returnButtonScript = nullptr;

    static void declare(eng::Fields<VendingMachineManager>& f);
    void awake() override;

    // Shift the window one letter on, then pay out if it ends with answer1.
    void PushInput(char16_t c);
    void Clear();
    const std::u16string& inputAnswer() const { return inputAnswer_; }
    // The panel shown, 0..3, or -1 when none is.
    int shownPanel() const;

private:
    std::u16string inputAnswer_ = std::u16string(kWindow, u' ');
};

class VendingMachineCoinSlot : public eng::Component {
public:
    eng::Object* manager = nullptr;
    std::string nowPosition;
    std::vector<std::string> itemStrings;  // the three tokens

    static void declare(eng::Fields<VendingMachineCoinSlot>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class VendingMachineCoinReturnButton : public eng::Component {
public:
    eng::Object* manager = nullptr;
    std::string nowPosition;
    std::vector<eng::Object*> coins;  // [0..2] the returned tokens in the tray, [3] the jewel
    float coinDropTime1 = 0.3f;       // the fall
    float coinDropTime2 = 0.2f;       // the little bounce
    std::string dropJewelSfx;

    static void declare(eng::Fields<VendingMachineCoinReturnButton>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    eng::Routine DropCoin(eng::Object* coin);
    eng::Routine DropJewel(eng::Object* coin);

private:
    eng::Routine Drop(eng::Object* coin, eng::AudioClip* landing);
    eng::AudioClip* jewelClip_ = nullptr;
};

class VendingMachineButton : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* drink = nullptr;
    eng::Object* onButton = nullptr;
    eng::Object* offButton = nullptr;
    eng::Object* antiClick = nullptr;

    static void declare(eng::Fields<VendingMachineButton>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class VendingMachineTextButton : public eng::Component {
public:
    eng::Object* manager = nullptr;
    std::string nowPosition;
    std::string myChar;              // the key's letter (its first character counts)
    eng::Object* redLight = nullptr;  // lit while the key is held
    std::string sfx;

    static void declare(eng::Fields<VendingMachineTextButton>& f);
    void awake() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::AudioClip* clip_ = nullptr;
};

// Text as 16-bit characters, the way the machine compares letters.
std::u16string toUtf16(const std::string& utf8);

}  // namespace game
