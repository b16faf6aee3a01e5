#include "game/exhibits/thirdfloor/moon_rabbit_painting.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
constexpr int kPaintingTradeSound = 28;
}

void MoonRabbitPainting::declare(eng::Fields<MoonRabbitPainting>& f) {
    f.add("nowPosition", &MoonRabbitPainting::nowPosition, eng::FieldTag::View);
    f.add("needItemString", &MoonRabbitPainting::needItemString, eng::FieldTag::Item);
    f.add("itemName", &MoonRabbitPainting::itemName);
    f.add("itemImage", &MoonRabbitPainting::itemImage);
    f.add("onObjects", &MoonRabbitPainting::onObjects, eng::FieldTag::Switched);
    f.add("offObjects", &MoonRabbitPainting::offObjects, eng::FieldTag::Switched);
}

void MoonRabbitPainting::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (needItemString.empty() || gm->inventory.inventorySelectString != needItemString) {
        gm->Refuse();
        return;
    }
    // With every slot full the moon stays in hand and the painting stays as it
    // was, so that the trade can simply be tried again.
    if (gm->RefuseWhenFull()) return;
    AudioManager::Play(kPaintingTradeSound);
    gm->GetItem(itemName.perLanguage, itemImage, true, false);
    gm->startRoutine(gm->OffInventoryArrow());
    for (eng::Object* o : onObjects) GameManager::ActiveOn(o);
    for (eng::Object* o : offObjects) GameManager::ActiveOff(o);
}

}  // namespace game
