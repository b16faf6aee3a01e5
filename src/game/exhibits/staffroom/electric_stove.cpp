/*
 * Takes a stove from unplugged to lit in two clicks on its wire, then lets water into the pot. The
 * wire component reads its stage from shown objects: powerPlug tells whether to plug in or switch
 * on, and electricWires [0] whether there is anything left to do. Switching on also swaps the
 * stove's close-up object, while ElectricStove handles the water separately.
 */
#include "game/exhibits/staffroom/electric_stove.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

using eng::Object;

void AuthorizedPersonnelOnlyElectricWire::declare(eng::Fields<AuthorizedPersonnelOnlyElectricWire>& f) {
    using W = AuthorizedPersonnelOnlyElectricWire;
    f.add("nowPosition", &W::nowPosition, eng::FieldTag::View);
    f.add("itemString", &W::itemString, eng::FieldTag::Item);
    f.add("textNumber", &W::textNumber, eng::FieldTag::Message);
    f.add("electricWires", &W::electricWires);
    f.add("powerPlug", &W::powerPlug);
    f.add("electricStoveLights", &W::electricStoveLights);
    f.add("electricStoveLightTime", &W::electricStoveLightTime);
    f.add("electricStoveZooms", &W::electricStoveZooms);
}

void AuthorizedPersonnelOnlyElectricWire::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !shown(at(electricWires, 0))) return;
    if (!shown(powerPlug)) {
        const std::string& held = gm->inventory.inventorySelectString;
        if (!held.empty() && held == itemString) startRoutine(OnPowerPlug());
        else gm->TextPrint(gm->message(textNumber), 3);
        return;
    }
    // The plug is in: any click switches on, whatever is held.
    startRoutine(ElectricStoveOperation());
}

// The collider is off for 0.25 s, so a double click does not plug in and switch on at once.
eng::Routine AuthorizedPersonnelOnlyElectricWire::OnPowerPlug() {
    GameManager::ColliderOff(&object());
    GameManager::instance->useItem();
    AudioManager::Play(5);
    GameManager::ActiveOn(powerPlug);
    co_await eng::wait(0.25);
    GameManager::ColliderOn(&object());
}

// With the default light time this runs 1 + 0.15 + 0.65 + 1 = 2.8 s, with the screen arrows away
// until the end.
eng::Routine AuthorizedPersonnelOnlyElectricWire::ElectricStoveOperation() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    AudioManager::Play(5);
    GameManager::ActiveOn(at(electricWires, 1));
    // Hiding [0] is also the lock: onPointerClick returns while it is hidden, so the sequence
    // cannot be started again.
    GameManager::ActiveOff(at(electricWires, 0));
    co_await eng::wait(1);
    // Back out to the whole room behind a quick black fade, and watch the stove light.
    startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(0.15);
    GameManager::ResetBackGround(at(gm->backGround_1stFloor, kRoomBackground));
    startRoutine(gm->FadeOut(0.15f));
    co_await eng::wait(0.65);
    AudioManager::Play(17);
    Object* lit = at(electricStoveLights, 1);
    // Made transparent before it is shown, or the lit stove would appear at full strength before
    // its fade.
    if (lit && lit->sprite()) lit->sprite()->setColor({1, 1, 1, 0});
    GameManager::ActiveOn(lit);
    startRoutine(gm->ObjectFadeIn(lit, electricStoveLightTime));
    co_await eng::wait(electricStoveLightTime);
    GameManager::ActiveOff(at(electricStoveLights, 0));
    Object* before = at(electricStoveZooms, 0);
    GameManager::ColliderOn(before);
    GameManager::ActiveOff(before);
    GameManager::ActiveOn(at(electricStoveZooms, 1));
    // Set last, so clicks tied to the room's view are not answered while the stove is still
    // lighting up.
    gm->nowPosition = kRoomView;
    gm->ScreenArrowBottom();
}

void ElectricStove::declare(eng::Fields<ElectricStove>& f) {
    f.add("nowPosition", &ElectricStove::nowPosition, eng::FieldTag::View);
    f.add("waterPar", &ElectricStove::waterPar);
    f.add("water", &ElectricStove::water);
    f.add("text", &ElectricStove::text);
}

void ElectricStove::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (gm->inventory.inventorySelectString != kWater) {
        gm->Refuse();  // the pot's own use on the stove takes its item first
        return;
    }
    // Tested before useItem, so without a pot the player keeps the water.
    if (!shown(waterPar)) {
        gm->TextPrint(text.at(gm->languageNumber), 3);
        return;
    }
    gm->useItem();
    AudioManager::Play(5);
    GameManager::ActiveOn(water);
}

}  // namespace game
