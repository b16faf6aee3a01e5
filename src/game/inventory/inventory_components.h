// The inventory bar's components: a slot frame, a paging arrow, and the
// window that shows only the page the bar is on.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// On every slot frame: the normal frame (choise false) and the selected
// frame (choise true) of slot `number`. A click selects, switches, puts
// back, or moves the held item into an empty slot.
class InventoryScript : public eng::Component {
public:
    bool choise = false;
    int number = 0;
    std::vector<eng::Object*> inventorys, inventorys_choise;

    static void declare(eng::Fields<InventoryScript>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    // Moves the held item's key, names and picture into slot `place`.
    void ItemImageMove(eng::Object* itemImage, int place);

private:
    void clickNormal();
    void clickSelected();
    void select();
};

// On each paging arrow: slides the strip by moveX and hands over to the other arrow.
class InventoryMove : public eng::Component {
public:
    eng::Object* arrow = nullptr;
    eng::Object* inventory = nullptr;
    float moveX = 0;
    float moveTime = 0.5f;

    static void declare(eng::Fields<InventoryMove>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Slide();
};

// On the bar: the strip carries both pages side by side, so whatever sits
// more than halfWidth (world units) left or right of the window's centre
// is hidden and its slot frames take no clicks.
class InventoryWindow : public eng::Component {
public:
    eng::Object* strip = nullptr;
    eng::Object* window = nullptr;  // its world x is the centre; this object when unset
    float halfWidth = 150;

    static void declare(eng::Fields<InventoryWindow>& f);
    void update() override;
};

}  // namespace game
