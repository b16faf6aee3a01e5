/*
 * Handles clicks on the laptop and on the camera monitor. The wheels write into the manager's
 * shared digits, which the unlock key compares with the answer when it is clicked. The key then
 * opens the desktop or swaps the entry screen for the wrong-password screen, whose own click swaps
 * them back. These two screens hand the input to each other through their colliders: each switches
 * its own side off and the other side on after a short block.
 */
#include "game/exhibits/fourthfloor/laptop.h"

#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {


namespace {
constexpr double kLaptopClickBlock = 0.25;  // seconds a screen ignores clicks after it changed
}

// Only the answer is declared; digits starts as four zeros and is changed by the wheels.
void LaptopPasswordManager::declare(eng::Fields<LaptopPasswordManager>& f) {
    f.add("answer", &LaptopPasswordManager::answer);
}

// Only the positions the answer has are compared, so the answer's length decides how many wheels
// count. A wheel missing for one of them is a mismatch.
bool LaptopPasswordManager::matches() const {
    for (size_t i = 0; i < answer.size(); ++i)
        if (i >= digits.size() || digits[i] != answer[i]) return false;
    return true;
}

void LaptopPassword::declare(eng::Fields<LaptopPassword>& f) {
    f.add("manager", &LaptopPassword::manager);
    f.add("slotIndex", &LaptopPassword::slotIndex);
    f.add("numbers", &LaptopPassword::numbers);
    f.add("sfx", &LaptopPassword::sfx, eng::FieldTag::Clip);
}

void LaptopPassword::awake() { clip_ = firstfloor::loadClip(sfx); }

// Steps the picture first and then reports the digit, so 9 wraps to 0. The wheel still turns when
// there is no manager or slotIndex lies outside its digits; only the report is dropped.
void LaptopPassword::onPointerClick(const eng::PointerEvent&) {
    firstfloor::playClip(clip_);
    GameManager::ActiveOff(at(numbers, current));
    current = (current + 1) % 10;
    GameManager::ActiveOn(at(numbers, current));
    auto* m = manager ? manager->get<LaptopPasswordManager>() : nullptr;
    if (m && slotIndex >= 0 && size_t(slotIndex) < m->digits.size()) m->digits[size_t(slotIndex)] = current;
}

void LaptopUnlockButton::declare(eng::Fields<LaptopUnlockButton>& f) {
    f.add("manager", &LaptopUnlockButton::manager);
    f.add("nowPosition", &LaptopUnlockButton::nowPosition, eng::FieldTag::View);
    f.add("enterPassword", &LaptopUnlockButton::enterPassword, eng::FieldTag::Switched);
    f.add("wrongPasswords", &LaptopUnlockButton::wrongPasswords);
    f.add("welcome", &LaptopUnlockButton::welcome, eng::FieldTag::Switched);
    f.add("sfx", &LaptopUnlockButton::sfx, eng::FieldTag::Clip);
    f.add("ifOnClear", &LaptopUnlockButton::ifOnClear);
}

void LaptopUnlockButton::awake() { clip_ = firstfloor::loadClip(sfx); }

void LaptopUnlockButton::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !shown(enterPassword)) return;
    auto* m = manager ? manager->get<LaptopPasswordManager>() : nullptr;
    // The right digits without ifOnClear shown also end in Wrong(), so the player sees the same
    // screen as for a wrong entry.
    if (shown(ifOnClear) && m && m->matches()) Clear();
    else startRoutine(Wrong());
}

void LaptopUnlockButton::Clear() {
    firstfloor::playClip(clip_);
    GameManager::ColliderOff(&object());
    GameManager::ActiveOn(welcome);
    GameManager::ActiveOff(enterPassword);
}

// The key's own collider stays off when this ends; WrongPassword::Dismiss() turns it on again
// through enterPasswords[0]. The wrong screen's click area waits out the block, so a quick second
// click cannot dismiss the screen as it appears.
eng::Routine LaptopUnlockButton::Wrong() {
    firstfloor::playClip(clip_);
    GameManager::ColliderOff(&object());
    GameManager::ColliderOff(at(wrongPasswords, 0));
    GameManager::ActiveOn(at(wrongPasswords, 1));
    GameManager::ActiveOff(enterPassword);
    co_await eng::wait(kLaptopClickBlock);
    GameManager::ColliderOn(at(wrongPasswords, 0));
}

void WrongPassword::declare(eng::Fields<WrongPassword>& f) {
    f.add("nowPosition", &WrongPassword::nowPosition, eng::FieldTag::View);
    f.add("wrongPassword", &WrongPassword::wrongPassword);
    f.add("enterPasswords", &WrongPassword::enterPasswords);
    f.add("sfx", &WrongPassword::sfx, eng::FieldTag::Clip);
}

void WrongPassword::awake() { clip_ = firstfloor::loadClip(sfx); }

void WrongPassword::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !shown(wrongPassword)) return;
    startRoutine(Dismiss());
}

// The mirror of LaptopUnlockButton::Wrong(): the entry screen returns at once, but its key answers
// only after the block.
eng::Routine WrongPassword::Dismiss() {
    firstfloor::playClip(clip_);
    GameManager::ActiveOn(at(enterPasswords, 1));
    GameManager::ActiveOff(wrongPassword);
    co_await eng::wait(kLaptopClickBlock);
    GameManager::ColliderOn(at(enterPasswords, 0));
}

void CCTVScene::declare(eng::Fields<CCTVScene>& f) {
    f.add("nowPosition", &CCTVScene::nowPosition, eng::FieldTag::View);
    f.add("scenes", &CCTVScene::scenes);
    f.add("sfx", &CCTVScene::sfx, eng::FieldTag::Clip);
}

void CCTVScene::awake() { clip_ = firstfloor::loadClip(sfx); }

void CCTVScene::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    // Next() takes a remainder by the number of scenes, so an empty list must stop here.
    if (!gm || gm->nowPosition != nowPosition || scenes.empty()) return;
    startRoutine(Next());
}

eng::Routine CCTVScene::Next() {
    firstfloor::playClip(clip_);
    // With the collider off, a second click cannot start another Next() during the block.
    GameManager::ColliderOff(&object());
    GameManager::ActiveOff(at(scenes, current));
    // With four pictures, current goes 0, 1, 2, 3 and back to 0.
    current = (current + 1) % int(scenes.size());
    GameManager::ActiveOn(at(scenes, current));
    co_await eng::wait(kLaptopClickBlock);
    GameManager::ColliderOn(&object());
}

void CCTVBlood::declare(eng::Fields<CCTVBlood>& f) { f.add("hint", &CCTVBlood::hint); }

void CCTVBlood::start() {
    if (!hint) return;
    for (const auto& c : hint->components())
        if (c->typeName() == kHintType) {
            hint->removeComponent(c.get());
            // The loop must end here, because the removal may have changed the list it is walking.
            break;
        }
    hint = nullptr;
}

}  // namespace game
