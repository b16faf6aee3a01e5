// Picking an item up.
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/inventory/item_components.h"

namespace game {

// Uses at most two entries: the first is the main argument and the second is optional, so a third
// would be ignored. The self bubble is independent of the list and can appear with it or alone.
// The hub must exist, as it is used without a check; GetItem makes sure of that in its click
// handler.
void showFailureBubbles(const std::vector<Object*>& bubbles, bool selfBubble, int selfBubbleImageNumber) {
    GameManager* gm = GameManager::instance;
    if (!bubbles.empty()) gm->ThoughtSpeechBubble(bubbles[0], bubbles.size() > 1 ? bubbles[1] : nullptr);
    if (selfBubble) gm->SelfThoughtSpeechBubble(selfBubbleImageNumber);
}

void GetItem::declare(eng::Fields<GetItem>& f) {
    f.add("useItem", &GetItem::useItem);
    f.add("activeOffGameObject", &GetItem::activeOffGameObject, eng::FieldTag::Switched);
    f.add("printItemString", &GetItem::printItemString);
    f.add("needItemString", &GetItem::needItemString, eng::FieldTag::Item);
    f.add("itemName", &GetItem::itemName);
    f.add("playSFX", &GetItem::playSFX);
    f.add("sfxNumber", &GetItem::sfxNumber, eng::FieldTag::Sound);
    f.add("itemImage", &GetItem::itemImage);
    f.add("onObjects", &GetItem::onObjects, eng::FieldTag::Switched);
    f.add("offObjects", &GetItem::offObjects, eng::FieldTag::Switched);
    // A falseTextNumber of 0 means no message, so refuse() prints nothing for it.
    f.add("falseTextNumber", &GetItem::falseTextNumber, eng::FieldTag::Message);
    f.add("falseStringTime", &GetItem::falseStringTime);
    f.add("falseSFXNumber", &GetItem::falseSFXNumber, eng::FieldTag::Sound);
    f.add("falseOnObjects", &GetItem::falseOnObjects, eng::FieldTag::Switched);
    f.add("falseOffObjects", &GetItem::falseOffObjects, eng::FieldTag::Switched);
    f.add("bubbles", &GetItem::bubbles);
    f.add("selfBubble", &GetItem::selfBubble);
    f.add("selfBubbleImageNumber", &GetItem::selfBubbleImageNumber);
}

void GetItem::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // An empty needItemString lets the item be taken whatever is selected. Otherwise the selected
    // item's string must match exactly, including case.
    if (needItemString.empty() || needItemString == gm->inventory.inventorySelectString) take();
    else refuse();
}

// The hub's GetItem, with this object's own steps in between.
void GetItem::take() {
    GameManager* gm = GameManager::instance;
    gm->Accepted();
    // Stops before anything is used up, hidden or played, so the object stays as it was for
    // another try.
    if (gm->RefuseWhenFull()) return;
    // The flag belongs to this component, the call to the hub. It runs before StoreItem, so the
    // item in hand is dealt with before the new one goes in.
    if (useItem) gm->useItem();
    if (activeOffGameObject) GameManager::ActiveOff(&object());
    if (playSFX) AudioManager::PlayIfSet(sfxNumber);
    // Results below kSlots are slot numbers; kSlots or more means no slot was given, and then the
    // object lists stay untouched.
    if (gm->StoreItem(itemName.perLanguage, itemImage, printItemString) >= Inventory::kSlots) return;
    // Showing comes first, so an object in both lists ends up hidden, the opposite of
    // StartObjectOnOff.
    for (Object* o : onObjects) GameManager::ActiveOn(o);
    for (Object* o : offObjects) GameManager::ActiveOff(o);
}

// The answers are independent of each other: text, bubbles, sound and object switches each happen
// only if their own fields are set.
void GetItem::refuse() {
    GameManager* gm = GameManager::instance;
    gm->Refuse();  // the wrong item in hand; with nothing in hand only the object's own answer
    if (falseTextNumber != 0) gm->TextPrint(gm->message(falseTextNumber), falseStringTime);
    showFailureBubbles(bubbles, selfBubble, selfBubbleImageNumber);
    AudioManager::PlayIfSet(falseSFXNumber);
    for (Object* o : falseOnObjects) GameManager::ActiveOn(o);
    for (Object* o : falseOffObjects) GameManager::ActiveOff(o);
}

}  // namespace game
