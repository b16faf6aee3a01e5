/*
 * Fills a dripper from the item in hand and brews once the cup, filter and grounds are all in
 * place. The shown objects are the only record of progress: OnItem shows a part, later clicks test
 * it, and MakeCoffee hides the cup and grounds again. Showing coffeeLiquid brings in CoffeeLiquid,
 * which flickers two frames by itself until MakeCoffee hides it.
 */
#include "game/exhibits/staffroom/coffee_dripper.h"

#include <algorithm>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

void CoffeeDripper::declare(eng::Fields<CoffeeDripper>& f) {
    f.add("nowPosition", &CoffeeDripper::nowPosition, eng::FieldTag::View);
    f.add("itemStrings", &CoffeeDripper::itemStrings, eng::FieldTag::Item);
    f.add("paperCup", &CoffeeDripper::paperCup);
    f.add("coffeeFilter", &CoffeeDripper::coffeeFilter);
    f.add("groundCoffee", &CoffeeDripper::groundCoffee);
    f.add("coffee", &CoffeeDripper::coffee);
    f.add("coffeeLiquid", &CoffeeDripper::coffeeLiquid);
}

void CoffeeDripper::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    const std::string& held = gm->inventory.inventorySelectString;
    if (held.empty()) return;
    // An index past a shortened list reads as an empty string, which cannot match because an empty
    // hand has already returned.
    auto key = [this](size_t i) -> const std::string& {
        static const std::string none;
        return i < itemStrings.size() ? itemStrings[i] : none;
    };
    if (held == key(0)) {
        OnItem(paperCup);
    } else if (held == key(1)) {
        OnItem(coffeeFilter);
    } else if (held == key(2)) {
        // The grounds need the filter to sit in.
        if (shown(coffeeFilter)) OnItem(groundCoffee);
        else gm->Refuse(refusal::kNotYet);
    } else if (held == key(3)) {
        if (shown(coffeeFilter) && shown(groundCoffee) && shown(paperCup)) startRoutine(MakeCoffee());
        else gm->Refuse(refusal::kNotYet);
    } else {
        gm->Refuse();
    }
}

void CoffeeDripper::OnItem(eng::Object* placed) {
    AudioManager::Play(5);
    GameManager::instance->useItem();
    GameManager::ActiveOn(placed);
}

eng::Routine CoffeeDripper::MakeCoffee() {
    GameManager* gm = GameManager::instance;
    std::string before = gm->nowPosition;
    // Parking the view on a name of its own makes onPointerClick's view test fail through the 0.5
    // + 0.75 + 3 = 4.25 s of brewing. The old view is kept in before and must be put back at the
    // end.
    gm->nowPosition = kBrewingView;
    AudioManager::Play(28);
    gm->useItem();
    gm->ScreenArrowNone();
    startRoutine(gm->Move(groundCoffee, 0, -8, 0.5f));
    // As long as the Move above, so the grounds finish sinking before they are hidden.
    co_await eng::wait(0.5);
    GameManager::ActiveOff(groundCoffee);
    co_await eng::wait(0.75);
    AudioManager::Play(87);
    GameManager::ActiveOn(coffeeLiquid);
    co_await eng::wait(3);
    GameManager::ActiveOn(coffee);
    GameManager::ActiveOff(coffeeLiquid);
    GameManager::ActiveOff(paperCup);
    gm->nowPosition = before;
    gm->ScreenArrowBottom();
}

void CoffeeLiquid::declare(eng::Fields<CoffeeLiquid>& f) {
    f.add("liquids", &CoffeeLiquid::liquids);
    f.add("time", &CoffeeLiquid::time);
}

void CoffeeLiquid::start() { startRoutine(Pour()); }

eng::Routine CoffeeLiquid::Pour() {
    // Two frames are needed to alternate; with fewer the routine ends and the list is never
    // indexed out of range.
    if (liquids.size() < 2) co_return;
    // A zero frame time would spin without yielding a frame.
    double step = std::max(time, 1e-3f);
    for (;;) {
        GameManager::ActiveOn(liquids[0]);
        GameManager::ActiveOff(liquids[1]);
        co_await eng::wait(step);
        GameManager::ActiveOn(liquids[1]);
        GameManager::ActiveOff(liquids[0]);
        co_await eng::wait(step);
    }
}

}  // namespace game
