/*
 * Trades a selected item for another at a click, then plays a timed scene of objects shown, hidden
 * and moved. The click handler checks the view and the item, GetItem makes the exchange, and
 * Painting runs as a coroutine that pauses between its steps. The view, the inventory and the
 * arrows all belong to the shared GameManager.
 */
#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/dress_painting.h"

#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kTradeSound = 28;
}

void DressPainting::declare(eng::Fields<DressPainting>& f) {
    f.add("nowPosition", &DressPainting::nowPosition, eng::FieldTag::View);
    f.add("needItemString", &DressPainting::needItemString, eng::FieldTag::Item);
    f.add("itemName", &DressPainting::itemName);
    f.add("itemImage", &DressPainting::itemImage);
    f.add("colorPaints", &DressPainting::colorPaints, eng::FieldTag::Switched);
    f.add("delayTime1", &DressPainting::delayTime1);
    f.add("spiders", &DressPainting::spiders, eng::FieldTag::Switched);
    f.add("spiderMoveTime", &DressPainting::spiderMoveTime);
    f.add("pigeons", &DressPainting::pigeons, eng::FieldTag::Switched);
}

void DressPainting::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // An empty needItemString refuses the click; without that test it would equal an empty
    // selection.
    if (needItemString.empty() || gm->inventory.inventorySelectString != needItemString) {
        gm->Refuse();
        return;
    }
    GetItem();
    startRoutine(Painting());  // it plays whether or not the trade went through
}

bool DressPainting::GetItem() {
    GameManager* gm = GameManager::instance;
    // The check for room comes before useItem, so a refusal here spends nothing.
    if (gm->RefuseWhenFull()) return false;
    gm->useItem();
    AudioManager::Play(kTradeSound);
    if (gm->StoreItem(itemName.perLanguage, itemImage, false) >= Inventory::kSlots) return false;
    gm->startRoutine(gm->OffInventoryArrow());
    return true;
}

eng::Routine DressPainting::Painting() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    GameManager::ActiveOn(at(colorPaints, 0));
    GameManager::ActiveOn(at(colorPaints, 1));
    co_await eng::wait(delayTime1);
    if (eng::Object* spider = at(spiders, 0)) startRoutine(gm->Move_SmoothStep(spider, 0, kSpiderClimb, spiderMoveTime));
    // The extra half second lets the climb finish before the spiders are swapped: with
    // spiderMoveTime 2, the swap comes 2.5 seconds after the climb starts.
    co_await eng::wait(spiderMoveTime + 0.5);
    GameManager::ActiveOff(at(spiders, 0));
    GameManager::ActiveOff(at(spiders, 1));
    GameManager::ActiveOn(at(spiders, 2));
    GameManager::ActiveOff(at(pigeons, 0));
    GameManager::ActiveOn(at(pigeons, 1));
    gm->ScreenArrowBottom();
}

}  // namespace game
