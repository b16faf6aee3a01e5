// The bar's animations on the hub: the nudge that tells the player page 2
// has filled, and the slide home after a use, deselection, removal or move.
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {

// The strip's x when page 1 is in view. It doubles as the marker that home() tests for, so each
// animation here has to end on exactly this value.
constexpr float kHomeX = 17;
constexpr eng::Vec3 kHome{kHomeX, 0, 600};
constexpr float kSlideTime = 0.75f;
// The nudge takes the strip from 17 to -33 and back to 17, with 0.15 seconds each way.
constexpr float kNudgeDistance = 50, kNudgeTime = 0.15f;

// Slots 0 to 4 are page 1, so the search starts at 5; one non-empty name there is enough to answer
// false.
bool page2Empty(const Inventory& inv) {
    for (int s = 5; s < Inventory::kSlots; ++s)
        if (!inv.haveItem[size_t(s)].empty()) return false;
    return true;
}

// An exact float comparison works because the animations finish by setting kHome outright instead
// of trusting the summed steps. A strip in mid-slide therefore counts as not home.
bool home(const Object* strip) { return strip->localPosition().x == kHomeX; }

// Starts the strip's glide back to page 1; the caller waits kSlideTime and then sets it home.
void glideHome(GameManager& gm, Object* strip) {
    // The move is relative, so the distance is worked out from the present place: from x = -83 it
    // is 17 + 83 = 100.
    gm.startRoutine(gm.Move_SmoothStep(strip, kHomeX - strip->localPosition().x, 0, kSlideTime));
}

}  // namespace

void GameManager::InventoryFrame() {
    if (inventoryMoveInt > 4) startRoutine(InventoryMove());
}

Routine GameManager::InventoryMove() {
    eng::ObjRef strip(inventoryMove);
    if (!strip || !home(strip.get())) {
        // Away from home the nudge is dropped, not postponed: clearing the count stops
        // InventoryFrame from asking again.
        inventoryMoveInt = 0;
        co_return;
    }
    ActiveOn(at(inventoryArrows, 0));
    // Cleared before the first wait, so that later frames do not start a second nudge on top of
    // this one.
    inventoryMoveInt = 0;
    startRoutine(Move(strip.get(), -kNudgeDistance, 0, kNudgeTime));
    co_await eng::wait(kNudgeTime);
    if (!strip) co_return;
    startRoutine(Move(strip.get(), kNudgeDistance, 0, kNudgeTime));
    co_await eng::wait(kNudgeTime);
    // Removes any rounding left by the two opposite moves, which would make home() fail.
    if (Object* s = strip.get()) s->setLocalPosition(kHome);
}

Routine GameManager::OffInventoryArrow() {
    eng::ObjRef strip(inventoryMove);
    Object* toPage2 = at(inventoryArrows, 0);
    Object* toPage1 = at(inventoryArrows, 1);
    if (!strip) co_return;
    if (page2Empty(inventory)) {
        // The click areas may still be off from a slide in the branch below, so they are restored
        // before the arrows are hidden, ready for their next showing.
        ColliderOn(toPage2);
        ColliderOn(toPage1);
        ActiveOff(toPage2);
        ActiveOff(toPage1);
        if (home(strip.get())) co_return;
        glideHome(*this, strip.get());
        co_await eng::wait(kSlideTime);
        if (Object* s = strip.get()) s->setLocalPosition(kHome);
        co_return;
    }
    if (home(strip.get())) co_return;
    // Page 2 still holds something: the arrows take no clicks during the slide, and afterwards
    // only the one to page 2 is shown.
    ColliderOff(toPage2);
    ColliderOff(toPage1);
    ActiveOff(toPage2);
    ActiveOff(toPage1);  // ends the page-1 arrow's own slide
    ActiveOn(toPage1);
    glideHome(*this, strip.get());
    co_await eng::wait(kSlideTime);
    if (Object* s = strip.get()) s->setLocalPosition(kHome);
    ColliderOn(toPage2);
    ColliderOn(toPage1);
    ActiveOn(toPage2);
    ActiveOff(toPage1);
}

// Unlike OffInventoryArrow, this does nothing while page 2 still holds an item, so the strip stays
// on the page the player is looking at.
Routine GameManager::OffInventoryArrowItemMove() {
    eng::ObjRef strip(inventoryMove);
    if (!strip || !page2Empty(inventory)) co_return;
    Object* toPage2 = at(inventoryArrows, 0);
    Object* toPage1 = at(inventoryArrows, 1);
    ColliderOn(toPage2);
    ColliderOn(toPage1);
    ActiveOff(toPage2);
    ActiveOff(toPage1);
    if (home(strip.get())) co_return;
    glideHome(*this, strip.get());
    co_await eng::wait(kSlideTime);
    if (Object* s = strip.get()) s->setLocalPosition(kHome);
}

}  // namespace game
