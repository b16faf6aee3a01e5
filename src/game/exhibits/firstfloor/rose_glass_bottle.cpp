/*
 * Gives a click one of two outcomes: with kWater selected the item is used and the rose is shown
 * in place of the bottle's own object, otherwise a text in the current language is printed. No
 * flag records the change; it lives only in which object is shown.
 */
#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/rose_glass_bottle.h"

#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kPourSound = 28;
}

void RoseGlassBottle::declare(eng::Fields<RoseGlassBottle>& f) {
    f.add("nowPosition", &RoseGlassBottle::nowPosition, eng::FieldTag::View);
    f.add("rose", &RoseGlassBottle::rose, eng::FieldTag::Switched);
    f.add("falseText", &RoseGlassBottle::falseText);
}

void RoseGlassBottle::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (gm->inventory.inventorySelectString != kWater) {
        gm->TextPrint(falseText.at(gm->languageNumber), kTextTime);
        return;
    }
    gm->useItem();
    AudioManager::Play(kPourSound);
    GameManager::ActiveOn(rose);
    GameManager::ActiveOff(&object());
}

}  // namespace game
