/*
 * Sets up the shared hub object, runs its per-frame work and shows messages, thought bubbles and
 * solved flashes. awake claims the instance and loads the message tables, which start then uses to
 * size the inventory's name table. Each update runs the inventory first, then prints a pending
 * refusal, then applies a changed language to the fonts. Messages and bubbles report to refusals
 * that the player got an answer, so the generic one is not printed as well. A new bubble stops the
 * routines already running here, which can cut other effects short.
 */
#include "game/core/game_manager.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/core/audio_manager.h"

namespace game {

GameManager* GameManager::instance = nullptr;

// Pairs each field with a name by which it can be set from outside. Members not listed, such as
// textArr, nowPosition and currentBlink, get their values from their defaults or from code.
void GameManager::declare(eng::Fields<GameManager>& f) {
    f.add("activateOption", &GameManager::activateOption);
    f.add("inventorys", &GameManager::inventorys);
    f.add("inventorys_choise", &GameManager::inventorys_choise);
    f.add("inventoryMove", &GameManager::inventoryMove);
    f.add("inventoryArrows", &GameManager::inventoryArrows);
    f.add("text", &GameManager::text);
    f.add("itemText", &GameManager::itemText);
    f.add("middleText", &GameManager::middleText);
    f.add("endText", &GameManager::endText);
    f.add("clearTexts", &GameManager::clearTexts);
    f.add("languageNumber", &GameManager::languageNumber);
    f.add("backGround_StorageRoom", &GameManager::backGround_StorageRoom);
    f.add("backGround_1stFloor", &GameManager::backGround_1stFloor);
    f.add("backGround_2ndFloor", &GameManager::backGround_2ndFloor);
    f.add("backGround_3rdFloor", &GameManager::backGround_3rdFloor);
    f.add("backGround_4rdFloor", &GameManager::backGround_4rdFloor);
    f.add("fade", &GameManager::fade);
    f.add("whiteFade", &GameManager::whiteFade);
    f.add("redFade", &GameManager::redFade);
    f.add("blinkEffect", &GameManager::blinkEffect);
    f.add("screenBlinkEffect", &GameManager::screenBlinkEffect);
    f.add("gameClearFade", &GameManager::gameClearFade);
    f.add("gameClearFade_Dark", &GameManager::gameClearFade_Dark);
    f.add("selfBubble", &GameManager::selfBubble);
    f.add("selfBubbleImages", &GameManager::selfBubbleImages);
    f.add("steamManager", &GameManager::steamManager);
    f.add("screenArrow", &GameManager::screenArrow);
    f.add("scrollShadow", &GameManager::scrollShadow);
    f.add("saveNumber", &GameManager::saveNumber);
}

void GameManager::awake() {
    // A second manager removes its own object and leaves the first one in place.
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    if (textArr.empty()) {
        if (eng::App* app = eng::App::current()) {
            const eng::StringTables& s = app->strings();
            // Tables are added in the app's language order, so languageNumber indexes both textArr
            // and the app's string tables.
            for (size_t l = 0; l < s.languageCount(); ++l) textArr.push_back({s.messageArray(l)});
        }
    }
}

void GameManager::start() {
    inventory = Inventory{};
    // One row of ten empty names per language, so it relies on awake having filled textArr. At
    // least one row exists even when no tables were loaded.
    inventory.haveItemNames.assign(std::max<size_t>(1, textArr.size()), std::vector<std::string>(Inventory::kSlots));
    nowPosition.clear();
}

void GameManager::update() {
    InventoryFrame();
    // A result of 0 means there is nothing to print.
    if (int n = refusals.settle(inventory.inventorySelectString)) {
        TextPrint(message(n), refusal::kSeconds);
        // Has to follow TextPrint, which itself calls refusals.answered(); otherwise the refusal's
        // own message would be left standing as an answer.
        refusals.forgetAnswers();
    }
    // appliedLanguage_ starts at -1, so the first update sets the fonts for any valid language.
    // Later changes need only assign languageNumber.
    if (languageNumber != appliedLanguage_) {
        appliedLanguage_ = languageNumber;
        eng::Fonts::global().setLanguage(languageCode());
    }
}

void GameManager::onDestroy() {
    // The check matters for a duplicate destroyed by awake: its end must not clear the pointer to
    // the manager that stays.
    if (instance == this) instance = nullptr;
}

const std::string& GameManager::languageCode() const {
    // Static because the function returns a reference, which must outlive the call when the
    // fallback is used.
    static const std::string en = "en";
    eng::App* app = eng::App::current();
    if (!app || languageNumber < 0 || size_t(languageNumber) >= app->strings().languageCount()) return en;
    return app->strings().language(size_t(languageNumber)).code;
}

std::string GameManager::message(int n) const {
    // A language without a table gives an empty string silently; a missing message number is
    // logged as well.
    if (languageNumber < 0 || size_t(languageNumber) >= textArr.size()) return "";
    const auto& t = textArr[size_t(languageNumber)].text;
    if (n < 0 || size_t(n) >= t.size()) {
        eng::log::warn("message " + std::to_string(n) + " is missing in language " + std::to_string(languageNumber));
        return "";
    }
    return t[size_t(n)];
}

// Object switches --------------------------------------------------------

void GameManager::ActiveOn(Object* o) { if (o) o->setActive(true); }
void GameManager::ActiveOff(Object* o) { if (o) o->setActive(false); }
void GameManager::ColliderOn(Object* o) { if (o) o->setClickEnabled(true); }
void GameManager::ColliderOff(Object* o) { if (o) o->setClickEnabled(false); }
// Both transparency switches overwrite the tint with white and change neither the active state nor
// clicks.
void GameManager::TransparencyOn(Object* o) { if (o && o->sprite()) o->sprite()->setColor({1, 1, 1, 1}); }
void GameManager::TransparencyOff(Object* o) { if (o && o->sprite()) o->sprite()->setColor({1, 1, 1, 0}); }

// Text -------------------------------------------------------------------

void GameManager::TextPrint(const std::string& text1, float time) {
    refusals.answered();
    // Drops the previous message's timer, which would otherwise wipe this one early. With a 3 s
    // message at 0 s and another at 2 s, the second would vanish at 3 s instead of 5 s.
    cancelInvoke("TextDel");
    if (text && text->text()) text->text()->setText(eng::expandLineBreaks(text1));
    invoke("TextDel", time, [this] { TextDel(); });
}

void GameManager::ItemTextPrint(const std::string& text1) {
    // Has no timer and does not expand line breaks; the text stays until something replaces it.
    if (itemText && itemText->text()) itemText->text()->setText(text1);
}

void GameManager::TextDel() {
    if (text && text->text()) text->text()->setText("");
}

Routine GameManager::MiddleTextPrint(std::string s, float fadeInTime, float waitTime, float fadeOutTime) {
    if (!middleText || !middleText->text()) co_return;
    middleText->text()->setText(eng::expandLineBreaks(s));
    startRoutine(TextFadeIn(middleText, fadeInTime));
    // The fade in runs as a separate routine, so its time is part of this wait. With a fade of 1 s
    // and a waitTime of 2 s, the fade out starts at 3 s, and this routine ends then without
    // waiting for it.
    co_await eng::wait(fadeInTime + waitTime);
    startRoutine(TextFadeOut(middleText, fadeOutTime));
}

// Thought bubbles ----------------------------------------------------------

void GameManager::ThoughtSpeechBubble(Object* speechBubble, Object* image) {
    refusals.answered();
    // Must come before startRoutine, or the new bubble would be stopped too.
    stopAllRoutines();
    startRoutine(BubbleRoutine(speechBubble, image));
}

void GameManager::SelfThoughtSpeechBubble(int imageNumber) {
    if (imageNumber < 0 || size_t(imageNumber) >= selfBubbleImages.size()) {
        eng::log::warn("thought bubble picture " + std::to_string(imageNumber) + " does not exist");
        return;
    }
    refusals.answered();
    stopAllRoutines();
    // A bubble cut short never reaches the ActiveOff calls at its end, so its picture may still be
    // showing.
    for (Object* o : selfBubbleImages) ActiveOff(o);
    startRoutine(BubbleRoutine(selfBubble, selfBubbleImages[size_t(imageNumber)]));
}

Routine GameManager::BubbleRoutine(Object* b, Object* p) {
    for (Object* o : {b, p}) {
        if (!o) continue;
        o->setActive(true);
        // Made transparent right after activation so that nothing shows at full strength before
        // the fade in. Either object may be null and is then skipped.
        if (o->sprite()) o->sprite()->setColor({1, 1, 1, 0});
    }
    if (b) startRoutine(ObjectFadeIn(b, 1));
    if (p) startRoutine(ObjectFadeIn(p, 1));
    // Covers the 1 s fade in plus 1 s at full strength. With the fade out, a bubble lasts about 3
    // s.
    co_await eng::wait(2);
    if (b) startRoutine(ObjectFadeOut(b, 1));
    if (p) startRoutine(ObjectFadeOut(p, 1));
    co_await eng::wait(1);
    ActiveOff(b);
    ActiveOff(p);
}

// Solved flashes -----------------------------------------------------------

void GameManager::ClearEffect() { startRoutine(WhiteFlash()); }
void GameManager::ClearEffectDark() { startRoutine(DarkFlash()); }

Routine GameManager::WhiteFlash() {
    // Played before the overlay check, so the sound is heard even when there is no overlay to
    // flash.
    AudioManager::Play(29);
    Object* f = gameClearFade;
    if (!f || !f->sprite()) co_return;
    f->setActive(true);
    f->sprite()->setColor({1, 1, 1, 1});
    co_await eng::wait(0.3);
    float t = 0;
    while (t < 1.7f) {
        t += time().deltaTime;
        float k = t / 1.7f;
        // The cubic keeps the screen bright and then drops quickly: halfway, at 0.85 s, alpha is
        // still 0.875. With the 0.3 s hold the flash lasts about 2 s.
        f->sprite()->setAlpha(1.0f - k * k * k);
        co_await eng::nextFrame();
    }
    f->setActive(false);
}

Routine GameManager::DarkFlash() {
    AudioManager::Play(30);
    Object* f = gameClearFade_Dark;
    if (!f || !f->sprite()) co_return;
    f->setActive(true);
    f->sprite()->setColor({0, 0, 0, 0});
    float p = 0;
    while (p < 1) {
        p += time().deltaTime;
        // p counts seconds, so the black overlay takes one second to reach a quarter alpha, 0.125
        // at the halfway point, and the second loop takes another to clear it.
        f->sprite()->setAlpha(0.25f * p);
        co_await eng::nextFrame();
    }
    co_await eng::nextFrame();
    p = 0;
    while (p < 1) {
        p += time().deltaTime;
        f->sprite()->setAlpha(0.25f - 0.25f * p);
        co_await eng::nextFrame();
    }
    f->setActive(false);
}

}  // namespace game
