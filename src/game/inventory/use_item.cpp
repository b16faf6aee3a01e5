// Using the held item on an object, and taking an item away.
#include <algorithm>

#include "game/core/game_manager.h"
#include "game/core/audio_manager.h"
#include "game/inventory/item_components.h"

namespace game {

void UseItem::declare(eng::Fields<UseItem>& f) {
    f.add("useItem", &UseItem::useItem);
    f.add("nowPosition", &UseItem::nowPosition, eng::FieldTag::View);
    f.add("itemString", &UseItem::itemString, eng::FieldTag::Item);
    f.add("trueSoundNumber", &UseItem::trueSoundNumber, eng::FieldTag::Sound);
    f.add("trueTextNumber", &UseItem::trueTextNumber, eng::FieldTag::Message);
    f.add("trueTextTime", &UseItem::trueTextTime);
    f.add("trueOnObjects", &UseItem::trueOnObjects, eng::FieldTag::Switched);
    f.add("trueOffObjects", &UseItem::trueOffObjects, eng::FieldTag::Switched);
    f.add("falseSoundNumber", &UseItem::falseSoundNumber, eng::FieldTag::Sound);
    f.add("falseTextNumber", &UseItem::falseTextNumber, eng::FieldTag::Message);
    f.add("falseTextTime", &UseItem::falseTextTime);
    f.add("falseOnObjects", &UseItem::falseOnObjects, eng::FieldTag::Switched);
    f.add("falseOffObjects", &UseItem::falseOffObjects, eng::FieldTag::Switched);
    f.add("bubbles", &UseItem::bubbles);
    f.add("selfBubble", &UseItem::selfBubble);
    f.add("selfBubbleImageNumber", &UseItem::selfBubbleImageNumber);
}

// Only a click in the view nowPosition counts. A match between the held key and itemString runs
// the true branch and returns; anything else, an empty hand included, runs the false branch.
void UseItem::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // This is a reference into the inventory, and useItem clears that string, so the comparison
    // has to come before the item is used up.
    const std::string& held = gm->inventory.inventorySelectString;
    // The empty test keeps a component with no itemString from matching an empty hand.
    if (!held.empty() && held == itemString) {
        gm->Accepted();
        // With useItem off, the item stays in its slot and remains held, ready for another object.
        if (useItem) gm->useItem();
        AudioManager::PlayIfSet(trueSoundNumber);
        // Text number 0 stands for no message, on success and on failure alike.
        if (trueTextNumber != 0) gm->TextPrint(gm->message(trueTextNumber), trueTextTime);
        for (Object* o : trueOnObjects) GameManager::ActiveOn(o);
        for (Object* o : trueOffObjects) GameManager::ActiveOff(o);
        return;
    }
    gm->Refuse();  // an item in hand that no other component here takes
    if (falseTextNumber != 0) gm->TextPrint(gm->message(falseTextNumber), falseTextTime);
    AudioManager::PlayIfSet(falseSoundNumber);
    showFailureBubbles(bubbles, selfBubble, selfBubbleImageNumber);
    for (Object* o : falseOnObjects) GameManager::ActiveOn(o);
    for (Object* o : falseOffObjects) GameManager::ActiveOff(o);
}

void RemoveItem::declare(eng::Fields<RemoveItem>& f) {
    f.add("nowPosition", &RemoveItem::nowPosition, eng::FieldTag::View);
    f.add("itemString", &RemoveItem::itemString, eng::FieldTag::Item);
    f.add("itemImage", &RemoveItem::itemImage);
    f.add("sfxPlay", &RemoveItem::sfxPlay);
    f.add("sfxNumber", &RemoveItem::sfxNumber, eng::FieldTag::Sound);
}

// The sound depends only on the view and sfxPlay, so it plays even when the item is not carried;
// the hub's RemoveItem then returns without changing anything.
void RemoveItem::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (sfxPlay) AudioManager::PlayIfSet(sfxNumber);
    gm->RemoveItem(itemString, itemImage);
}

void RetireItem::declare(eng::Fields<RetireItem>& f) {
    f.add("itemString", &RetireItem::itemString, eng::FieldTag::Item);
    f.add("itemImage", &RetireItem::itemImage);
    f.add("textNumber", &RetireItem::textNumber, eng::FieldTag::Message);
    f.add("textTime", &RetireItem::textTime);
}

// Runs whenever the object is enabled, so it must cope with repeats: the first run empties the
// slot, and later runs stop at the search unless the item has been taken again.
void RetireItem::onEnable() {
    GameManager* gm = GameManager::instance;
    if (!gm || itemString.empty()) return;
    const auto& held = gm->inventory.haveItem;
    // Searches all slots, so the tool is retired whether or not it is the held item. The search
    // must precede RemoveItem, which reports nothing back about whether it found the key.
    if (std::find(held.begin(), held.end(), itemString) == held.end()) return;
    gm->RemoveItem(itemString, itemImage);
    if (textNumber > 0) gm->TextPrint(gm->message(textNumber), textTime);
}

}  // namespace game
