// The hub's inventory operations: taking, using, putting back, removing and
// moving items between the ten slots.
#include "engine/log.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/persistence/autosave.h"

namespace game {

namespace {

constexpr int kFullSound = 2;
constexpr int kFullMessage = 1;
constexpr float kNameTime = 3;

}  // namespace

// Page 1 holds slots 0-4 in a column at x 0, page 2 slots 5-9 at x 964;
// rows run down from y 1260 in steps of 730.
eng::Vec3 GameManager::SlotPosition(int slot, float z) {
    // Slot 7 gives row 2, hence x 964 and y 1260 - 1460 = -200. The caller's z goes through
    // unchanged.
    int row = slot % 5;
    return {slot < 5 ? 0.0f : 964.0f, 1260.0f - 730.0f * float(row), z};
}

// Scans upward, so the lowest free slot wins. A full inventory gives kSlots, one past the last
// slot, which callers must test for before indexing.
int GameManager::FirstEmptySlot() const {
    for (int s = 0; s < Inventory::kSlots; ++s)
        if (inventory.haveItem[size_t(s)].empty()) return s;
    return Inventory::kSlots;
}

bool GameManager::RefuseWhenFull() {
    if (FirstEmptySlot() < Inventory::kSlots) return false;
    AudioManager::Play(kFullSound);
    TextPrint(message(kFullMessage), 3);
    return true;
}

// Returns the slot used, or kSlots when the item is refused. Both refusals come before the first
// write, so a refused item leaves the inventory and its picture untouched.
int GameManager::StoreItem(const std::vector<std::string>& itemName, Object* itemImage, bool printItemString) {
    int p = FirstEmptySlot();
    if (!Inventory::validSlot(p)) return p;
    if (itemName.empty() || itemName[0].empty()) {
        eng::log::warn("an item without a name cannot be taken");
        return Inventory::kSlots;
    }
    auto& names = inventory.haveItemNames;
    // The name table has one row per language and one column per slot, and it only grows here.
    // With no rows yet, an item with three names creates three rows of kSlots empty strings.
    if (names.size() < itemName.size()) names.resize(itemName.size(), std::vector<std::string>(Inventory::kSlots));
    inventory.haveItem[size_t(p)] = itemName[0];
    for (size_t l = 0; l < itemName.size(); ++l) names[l][size_t(p)] = itemName[l];
    if (printItemString && languageNumber >= 0 && size_t(languageNumber) < itemName.size())
        TextPrint(itemName[size_t(languageNumber)], kNameTime);
    ActiveOn(itemImage);
    ItemImageMove(itemImage, p);
    itemImages[size_t(p)] = itemImage;
    inventoryMoveInt = p;
    return p;
}

void GameManager::GetItem(const std::vector<std::string>& itemName, Object* itemImage, bool use, bool printItemString) {
    // A full inventory refuses even when using the held item would free a slot.
    if (RefuseWhenFull()) return;
    // Using the held item first frees its slot for the new one: with slots 0-3 taken and slot 1
    // held, the new item lands in slot 1 instead of 4.
    if (use) useItem();
    StoreItem(itemName, itemImage, printItemString);
}

void GameManager::ShowSlotFrame(int slot, bool selected) {
    (selected ? ActiveOff : ActiveOn)(at(inventorys, slot));
    (selected ? ActiveOn : ActiveOff)(at(inventorys_choise, slot));
}

// Clears the key and the names in each language. The picture, the frames and the selection are
// left to the caller.
void GameManager::ClearSlot(int slot) {
    if (!Inventory::validSlot(slot)) return;
    inventory.haveItem[size_t(slot)].clear();
    for (auto& row : inventory.haveItemNames)
        if (size_t(slot) < row.size()) row[size_t(slot)].clear();
}

void GameManager::useItem() {
    int s = inventory.inventorySelectInt;
    // Only a held item can be used; the slot number outlives a deselection.
    if (!Inventory::validSlot(s) || inventory.inventorySelectString.empty()) return;
    ShowSlotFrame(s, false);
    ActiveOff(itemImages[size_t(s)]);
    itemImages[size_t(s)] = nullptr;
    ClearSlot(s);
    // The empty string is what marks "nothing held"; inventorySelectInt keeps its old number.
    inventory.inventorySelectString.clear();
    ItemTextPrint("");
    startRoutine(OffInventoryArrow());
}

// Lets go of the held item without using it up: the key, names and picture stay in the slot,
// unlike in useItem.
void GameManager::useItem_Deselect() {
    int s = inventory.inventorySelectInt;
    if (!Inventory::validSlot(s)) return;
    ShowSlotFrame(s, false);
    inventory.inventorySelectString.clear();
    ItemTextPrint("");
    startRoutine(OffInventoryArrow());
}

void GameManager::RemoveItem(const std::string& itemString, Object* itemImage) {
    if (itemString.empty()) return;
    int slot = -1;
    // The loop runs on after a match, so the last one counts: the same key in slots 2 and 6
    // removes the one in slot 6.
    for (int s = 0; s < Inventory::kSlots; ++s)
        if (inventory.haveItem[size_t(s)] == itemString) slot = s;
    if (slot < 0) return;
    // The held item is recognised by key, not by slot, so every frame is reset to normal instead
    // of one chosen by number.
    if (itemString == inventory.inventorySelectString) {
        for (Object* o : inventorys) ActiveOn(o);
        for (Object* o : inventorys_choise) ActiveOff(o);
        inventory.inventorySelectString.clear();
        ItemTextPrint("");
    }
    ClearSlot(slot);
    itemImages[size_t(slot)] = nullptr;
    ActiveOff(itemImage);
    startRoutine(OffInventoryArrow());
}

void GameManager::ItemImageMove(Object* itemImage, int place) {
    if (!itemImage || !Inventory::validSlot(place)) return;
    // Only x and y come from the slot; the picture keeps its own depth.
    itemImage->setLocalPosition(SlotPosition(place, itemImage->localPosition().z));
    Autosave::markProgress();
}

}  // namespace game
