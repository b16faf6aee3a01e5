// A slot frame of the inventory bar: select, switch, put back, move.
#include "engine/log.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/inventory/inventory_components.h"

namespace game {

namespace {

constexpr int kMoveSound = 1;

}  // namespace

void InventoryScript::declare(eng::Fields<InventoryScript>& f) {
    f.add("choise", &InventoryScript::choise);
    f.add("number", &InventoryScript::number);
    f.add("inventorys", &InventoryScript::inventorys);
    f.add("inventorys_choise", &InventoryScript::inventorys_choise);
}

// The range check on `number` here is what lets the click handlers index haveItem without checking
// again.
void InventoryScript::onPointerClick(const eng::PointerEvent&) {
    if (!GameManager::instance || !Inventory::validSlot(number)) return;
    if (choise) clickSelected();
    else clickNormal();
}

// Shows the normal or the selected frame of a slot. The frame lists are the
// hub's unless this frame was given its own.
static void showFrame(const InventoryScript& c, int slot, bool selected) {
    GameManager* gm = GameManager::instance;
    // Each list falls back on its own, so a frame may bring its own normal frames and still use
    // the hub's selected ones.
    const auto& normal = c.inventorys.empty() ? gm->inventorys : c.inventorys;
    const auto& chosen = c.inventorys_choise.empty() ? gm->inventorys_choise : c.inventorys_choise;
    (selected ? GameManager::ActiveOff : GameManager::ActiveOn)(at(normal, slot));
    (selected ? GameManager::ActiveOn : GameManager::ActiveOff)(at(chosen, slot));
}

void InventoryScript::clickNormal() {
    GameManager* gm = GameManager::instance;
    Inventory& inv = gm->inventory;
    bool empty = inv.haveItem[size_t(number)].empty();
    // A non-empty inventorySelectString means an item is held. The slot number alone cannot tell,
    // because it survives a deselection.
    if (!inv.inventorySelectString.empty()) {
        int from = inv.inventorySelectInt;
        if (empty && Inventory::validSlot(from)) {
            // Move the held item here; nothing stays selected.
            showFrame(*this, from, false);
            inv.inventorySelectString.clear();
            gm->ItemTextPrint("");
            AudioManager::Play(kMoveSound);
            // ItemImageMove reads the source slot from inventorySelectInt, so only the string may
            // be cleared before this call.
            ItemImageMove(gm->itemImages[size_t(from)], number);
            gm->startRoutine(gm->OffInventoryArrowItemMove());
            return;
        }
        // Switching to another filled slot: the old slot's frame goes back to normal before the
        // new one is shown as selected.
        if (Inventory::validSlot(from)) showFrame(*this, from, false);
    } else if (empty) {
        eng::log::info("inventory slot " + std::to_string(number) + " clicked: it is empty, nothing to select");
        return;
    }
    showFrame(*this, number, true);
    select();
}

// Makes this slot's item the held one. The printed name comes from the row of the current
// language; when that row does not exist, the item's key is printed instead.
void InventoryScript::select() {
    GameManager* gm = GameManager::instance;
    Inventory& inv = gm->inventory;
    inv.inventorySelectInt = number;
    inv.inventorySelectString = inv.haveItem[size_t(number)];
    const auto& names = inv.haveItemNames;
    int l = gm->languageNumber;
    bool has = l >= 0 && size_t(l) < names.size();
    gm->ItemTextPrint(has ? names[size_t(l)][size_t(number)] : inv.inventorySelectString);
}

void InventoryScript::clickSelected() {
    GameManager* gm = GameManager::instance;
    Inventory& inv = gm->inventory;
    // A click counts only on the slot chosen last; a selected frame of another slot changes
    // nothing.
    if (inv.inventorySelectInt != number) return;
    showFrame(*this, number, false);
    inv.inventorySelectString.clear();
    gm->ItemTextPrint("");
}

// Moves the item in slot inventorySelectInt to `place`, overwriting what is there, so the caller
// must have checked that `place` is empty. Equal slots are turned away because clearing the source
// would then erase the item itself.
void InventoryScript::ItemImageMove(Object* itemImage, int place) {
    GameManager* gm = GameManager::instance;
    Inventory& inv = gm->inventory;
    int from = inv.inventorySelectInt;
    if (!Inventory::validSlot(from) || !Inventory::validSlot(place) || from == place) return;
    auto f = size_t(from), p = size_t(place);
    inv.haveItem[p] = std::move(inv.haveItem[f]);
    // A moved-from string has no guaranteed content, and an empty key is what marks a slot as
    // free, so it is cleared explicitly.
    inv.haveItem[f].clear();
    for (auto& row : inv.haveItemNames) {
        if (row.size() <= std::max(f, p)) continue;
        row[p] = std::move(row[f]);
        row[f].clear();
    }
    // The picture entry has to follow the key, since useItem hides whatever itemImages holds for
    // the held slot. After a move from 2 to 7, entry 7 has the picture and entry 2 is null.
    gm->itemImages[p] = gm->itemImages[f];
    gm->itemImages[f] = nullptr;
    gm->ItemImageMove(itemImage, place);
}

}  // namespace game
