/*
 * Runs a machine whose state is which entry of the manager's buttons list is shown: entry 0
 * accepts a token, and entries 1 to 3 each stand for one kind of inserted token. The slot moves it
 * from 0 to a token's panel; the return button moves it back to 0 and drops the matching coin.
 * Letter keys feed characters to the manager, and when the latest ones spell its answer it resets
 * the panels and starts the drop of a fourth coin entry through the return button's component.
 */
#include "game/exhibits/firstfloor/vending_machine.h"

#include <SDL.h>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {

constexpr int kInsertSound = 5;
constexpr int kReturnSound = 17;
constexpr int kDrinkSound = 81;
constexpr int kCoinLandSound = 86;
constexpr float kDropStartY = -130;  // where a token leaves the machine, in the tray's space
constexpr float kBounce = 5;

// A null object gives a null manager, so callers need to test only the result.
VendingMachineManager* managerOf(eng::Object* o) { return o ? o->get<VendingMachineManager>() : nullptr; }

}  // namespace

// Gives an empty string both for empty input and for a failed conversion, so a caller must test
// the result before reading its first unit. A character beyond U+FFFF comes out as two units.
std::u16string toUtf16(const std::string& utf8) {
    std::u16string out;
    if (utf8.empty()) return out;
    // The closing NUL comes out as a zero unit, which ends the loop.
    char* raw = SDL_iconv_string("UTF-16LE", "UTF-8", utf8.data(), utf8.size() + 1);
    if (!raw) return out;
    const auto* b = reinterpret_cast<const unsigned char*>(raw);
    // Each unit is two bytes, low byte first: 0xAC then 0x20 becomes 0x20AC. The loop ends only
    // when both bytes are zero, since plain letters have a zero high byte.
    for (size_t i = 0; b[i] || b[i + 1]; i += 2) out.push_back(char16_t(b[i] | (b[i + 1] << 8)));
    SDL_free(raw);
    return out;
}

// Manager ------------------------------------------------------------------------

void VendingMachineManager::declare(eng::Fields<VendingMachineManager>& f) {
    f.add("buttons", &VendingMachineManager::buttons, eng::FieldTag::Switched);
    f.add("antiClick", &VendingMachineManager::antiClick, eng::FieldTag::Switched);
    f.add("answer1", &VendingMachineManager::answer1);
    f.add("answer2", &VendingMachineManager::answer2);
    f.add("answer3", &VendingMachineManager::answer3);
    f.add("returnButtonScript", &VendingMachineManager::returnButtonScript);
}

// The window starts full of spaces, so it has its fixed length before the first key is pressed.
void VendingMachineManager::awake() { inputAnswer_.assign(kWindow, u' '); }

// Gives the lowest index that is shown, or -1 when none is.
int VendingMachineManager::shownPanel() const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (shown(buttons[i])) return int(i);
    return -1;
}

void VendingMachineManager::PushInput(char16_t c) {
    // One unit leaves the front for each one added at the back, so the length never changes and
    // the compare below can use a fixed offset.
    inputAnswer_.erase(0, 1);
    inputAnswer_.push_back(c);
    std::u16string word = toUtf16(answer1);
    // Only the last kWord units are compared, so wrong letters typed earlier do no harm. An
    // answer1 of any other length never matches.
    if (word.size() == kWord && inputAnswer_.compare(kWindow - kWord, kWord, word) == 0) Clear();
}

void VendingMachineManager::Clear() {
    GameManager::ActiveOn(at(buttons, 0));
    GameManager::ActiveOff(at(buttons, 3));
    GameManager::ActiveOn(antiClick);
    auto* rb = returnButtonScript ? returnButtonScript->get<VendingMachineCoinReturnButton>() : nullptr;
    // The routine is started on the return button's component because the drop uses that
    // component's clip, timings and collider. Without the component the panels still change, but
    // nothing drops.
    if (rb) rb->startRoutine(rb->DropJewel(at(rb->coins, 3)));
}

// Token slot ---------------------------------------------------------------------

void VendingMachineCoinSlot::declare(eng::Fields<VendingMachineCoinSlot>& f) {
    f.add("manager", &VendingMachineCoinSlot::manager);
    f.add("nowPosition", &VendingMachineCoinSlot::nowPosition, eng::FieldTag::View);
    f.add("itemStrings", &VendingMachineCoinSlot::itemStrings, eng::FieldTag::Item);
}

void VendingMachineCoinSlot::onPointerClick(const eng::PointerEvent&) {
    VendingMachineManager* m = managerOf(manager);
    if (!firstfloor::atView(nowPosition) || !m || !shown(at(m->buttons, 0))) return;
    // This refers to the live inventory string, not a copy, so it should not be read after
    // useItem.
    const std::string& held = GameManager::instance->inventory.inventorySelectString;
    if (held.empty()) return;
    // Item k opens panel k + 1: a match at index 1 hides panel 0 and shows panel 2. The limit of 3
    // keeps the result within panels 1 to 3.
    for (size_t k = 0; k < itemStrings.size() && k < 3; ++k) {
        if (itemStrings[k] != held) continue;
        AudioManager::Play(kInsertSound);
        GameManager::instance->useItem();
        GameManager::ActiveOff(at(m->buttons, 0));
        GameManager::ActiveOn(at(m->buttons, k + 1));
        return;
    }
    GameManager::instance->Refuse();
}

// Return button ------------------------------------------------------------------

void VendingMachineCoinReturnButton::declare(eng::Fields<VendingMachineCoinReturnButton>& f) {
    f.add("manager", &VendingMachineCoinReturnButton::manager);
    f.add("nowPosition", &VendingMachineCoinReturnButton::nowPosition, eng::FieldTag::View);
    f.add("coins", &VendingMachineCoinReturnButton::coins, eng::FieldTag::Switched);
    f.add("coinDropTime1", &VendingMachineCoinReturnButton::coinDropTime1);
    f.add("coinDropTime2", &VendingMachineCoinReturnButton::coinDropTime2);
    f.add("dropJewelSfx", &VendingMachineCoinReturnButton::dropJewelSfx, eng::FieldTag::Clip);
}

void VendingMachineCoinReturnButton::awake() { jewelClip_ = firstfloor::loadClip(dropJewelSfx); }

void VendingMachineCoinReturnButton::onPointerClick(const eng::PointerEvent&) {
    VendingMachineManager* m = managerOf(manager);
    if (!firstfloor::atView(nowPosition)) return;
    // The sound comes before the search, so the button is heard even when there is no token to
    // give back.
    AudioManager::Play(kReturnSound);
    if (!m) return;
    // This reverses the slot's mapping: panel 2 shown means coins[1] drops.
    for (size_t k = 1; k <= 3; ++k) {
        if (!shown(at(m->buttons, k))) continue;
        GameManager::ActiveOn(at(m->buttons, 0));
        GameManager::ActiveOff(at(m->buttons, k));
        startRoutine(DropCoin(at(coins, k - 1)));
        return;
    }
}

// Without an AudioManager the clip is null, and the coin then lands silently.
eng::Routine VendingMachineCoinReturnButton::DropCoin(eng::Object* coin) {
    return Drop(coin, AudioManager::instance ? AudioManager::instance->sfx(kCoinLandSound) : nullptr);
}

eng::Routine VendingMachineCoinReturnButton::DropJewel(eng::Object* coin) { return Drop(coin, jewelClip_); }

// Falls from the slot's exit to its resting place in the tray, rings, bounces once.
eng::Routine VendingMachineCoinReturnButton::Drop(eng::Object* coin, eng::AudioClip* landing) {
    GameManager* gm = GameManager::instance;
    if (!gm || !coin) co_return;
    // The button stays unclickable for the whole drop, coinDropTime1 plus coinDropTime2, so
    // another press cannot start a second one meanwhile.
    GameManager::ColliderOff(&object());
    eng::Vec3 p = coin->localPosition();
    // The resting height must be read before the coin is moved to the exit. With restY at -400 the
    // fall is -400 + 130 = -270.
    float restY = p.y;
    coin->setLocalPosition({p.x, kDropStartY, p.z});
    GameManager::ColliderOff(coin);
    GameManager::ActiveOn(coin);
    startRoutine(gm->Move_SpeedUp(coin, 0, restY - kDropStartY, coinDropTime1));
    co_await eng::wait(coinDropTime1);
    firstfloor::playClip(landing);
    startRoutine(gm->Move(coin, 0, kBounce, coinDropTime2 / 2));
    co_await eng::wait(coinDropTime2 / 2);
    // The bounce goes up and down by the same amount, half of coinDropTime2 each way, so the coin
    // ends at restY again.
    startRoutine(gm->Move(coin, 0, -kBounce, coinDropTime2 / 2));
    co_await eng::wait(coinDropTime2 / 2);
    GameManager::ColliderOn(coin);
    GameManager::ColliderOn(&object());
}

// Drink button -------------------------------------------------------------------

void VendingMachineButton::declare(eng::Fields<VendingMachineButton>& f) {
    f.add("nowPosition", &VendingMachineButton::nowPosition, eng::FieldTag::View);
    f.add("drink", &VendingMachineButton::drink, eng::FieldTag::Switched);
    f.add("onButton", &VendingMachineButton::onButton, eng::FieldTag::Switched);
    f.add("offButton", &VendingMachineButton::offButton, eng::FieldTag::Switched);
    f.add("antiClick", &VendingMachineButton::antiClick, eng::FieldTag::Switched);
}

void VendingMachineButton::onPointerClick(const eng::PointerEvent&) {
    if (!firstfloor::atView(nowPosition)) return;
    GameManager::ActiveOn(drink);
    AudioManager::Play(kDrinkSound);
    GameManager::ActiveOn(onButton);
    GameManager::ActiveOff(offButton);
    GameManager::ActiveOn(antiClick);
}

// Letter key ---------------------------------------------------------------------

void VendingMachineTextButton::declare(eng::Fields<VendingMachineTextButton>& f) {
    f.add("manager", &VendingMachineTextButton::manager);
    f.add("nowPosition", &VendingMachineTextButton::nowPosition, eng::FieldTag::View);
    f.add("myChar", &VendingMachineTextButton::myChar);
    f.add("redLight", &VendingMachineTextButton::redLight);
    f.add("sfx", &VendingMachineTextButton::sfx, eng::FieldTag::Clip);
}

void VendingMachineTextButton::awake() { clip_ = firstfloor::loadClip(sfx); }

// The light follows press and release rather than the click, and it does not depend on the current
// view.
void VendingMachineTextButton::onPointerDown(const eng::PointerEvent&) { GameManager::ActiveOn(redLight); }
void VendingMachineTextButton::onPointerUp(const eng::PointerEvent&) { GameManager::ActiveOff(redLight); }

void VendingMachineTextButton::onPointerClick(const eng::PointerEvent&) {
    if (!firstfloor::atView(nowPosition)) return;
    std::u16string c = toUtf16(myChar);
    // Only the first unit is sent, so a myChar of "AB" counts as A. An empty one sends nothing,
    // though the key's sound still plays.
    if (VendingMachineManager* m = managerOf(manager); m && !c.empty()) m->PushInput(c[0]);
    firstfloor::playClip(clip_);
}

}  // namespace game
