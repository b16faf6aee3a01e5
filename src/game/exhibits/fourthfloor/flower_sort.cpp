/*
 * FlowerSortPuzzleStart spends the item and raises the first row; from then on the slots take the
 * pointer and the manager owns the board. A slot looks up its flower in the manager's array, drags
 * it sideways and hands it to DropFlower, which swaps array entries, starts the glides, recounts
 * the LEDs and begins a clear when the row matches its answer. The current level is not stored but
 * read from which entry of flowerPars is active. isTransitioning blocks drops during a clear, and
 * the static isDraggingAny allows one drag over all slots. Row k uses slots 2 - k to k + 4, so
 * array index and slot number differ by BaseSlot(k).
 */
#include "game/exhibits/fourthfloor/flower_sort.h"

#include <algorithm>

#include "engine/object.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

// The manager: the board, the rules and the sequences --------------------------------

void FlowerSortPuzzleManager::declare(eng::Fields<FlowerSortPuzzleManager>& f) {
    f.add("flowerPars", &FlowerSortPuzzleManager::flowerPars, eng::FieldTag::Switched);
    f.add("flowers1", &FlowerSortPuzzleManager::flowers1);
    f.add("flowers2", &FlowerSortPuzzleManager::flowers2);
    f.add("flowers3", &FlowerSortPuzzleManager::flowers3);
    f.add("flowers1Answer", &FlowerSortPuzzleManager::flowers1Answer);
    f.add("flowers2Answer", &FlowerSortPuzzleManager::flowers2Answer);
    f.add("flowers3Answer", &FlowerSortPuzzleManager::flowers3Answer);
    f.add("ledLights1", &FlowerSortPuzzleManager::ledLights1);
    f.add("ledLights2", &FlowerSortPuzzleManager::ledLights2);
    f.add("ledLights3", &FlowerSortPuzzleManager::ledLights3);
    f.add("flowerSortTime", &FlowerSortPuzzleManager::flowerSortTime);
    f.add("flowerSlots", &FlowerSortPuzzleManager::flowerSlots);
    f.add("clearDelayTime", &FlowerSortPuzzleManager::clearDelayTime);
    f.add("moveY", &FlowerSortPuzzleManager::moveY);
    f.add("moveTime", &FlowerSortPuzzleManager::moveTime);
    f.add("flowerSortPuzzles", &FlowerSortPuzzleManager::flowerSortPuzzles, eng::FieldTag::Switched);
    f.add("ledLights", &FlowerSortPuzzleManager::ledLights, eng::FieldTag::Switched);
    f.add("clearLedLights", &FlowerSortPuzzleManager::clearLedLights);
    f.add("clearledLightDelayTime", &FlowerSortPuzzleManager::clearledLightDelayTime);
    f.add("clearledLightTime", &FlowerSortPuzzleManager::clearledLightTime);
}

// Slot centres lie 99 apart with slot 3 at 0, and the limits are halfway between them. An x of 60
// gives slot 4, whose centre is 99. A value exactly on a limit goes to the slot nearer the middle:
// both -49.5 and 49.5 give 3.
int FlowerSortPuzzleManager::GetDropSlotFromX(float x) {
    if (x < -247.5f) return 0;
    if (x < -148.5f) return 1;
    if (x < -49.5f) return 2;
    if (x <= 49.5f) return 3;
    if (x <= 148.5f) return 4;
    if (x <= 247.5f) return 5;
    return 6;
}

// During a clear the solved row stays current until its parent is switched off.
int FlowerSortPuzzleManager::CurrentLevel() const {
    for (size_t k = 0; k < flowerPars.size(); ++k)
        if (flowerPars[k] && flowerPars[k]->activeSelf()) return int(k);
    return -1;
}

// The pointer leads to the member itself, so the swap in DropFlower changes the real board. A
// level outside 0 to 2 gives null.
std::vector<eng::Object*>* FlowerSortPuzzleManager::GetFlowersArray(int k) {
    return k == 0 ? &flowers1 : k == 1 ? &flowers2 : k == 2 ? &flowers3 : nullptr;
}
std::vector<eng::Object*>* FlowerSortPuzzleManager::GetAnswerArray(int k) {
    return k == 0 ? &flowers1Answer : k == 1 ? &flowers2Answer : k == 2 ? &flowers3Answer : nullptr;
}
std::vector<eng::Object*>* FlowerSortPuzzleManager::GetLedArray(int k) {
    return k == 0 ? &ledLights1 : k == 1 ? &ledLights2 : k == 2 ? &ledLights3 : nullptr;
}

// A handle stays in the map after its glide has ended by itself; it is erased here, when the
// flower is next stopped or moved.
void FlowerSortPuzzleManager::StopFlowerMove(eng::Object* flower) {
    auto it = moveHandles.find(flower);
    if (it == moveHandles.end()) return;
    stopRoutine(it->second);
    moveHandles.erase(it);
}

// The glide takes a distance: a flower dropped at x 60 for slot 4 moves by 99 - 60 = 39. A null
// flower, such as an empty displaced entry, is skipped.
void FlowerSortPuzzleManager::MoveFlowerToSlot(eng::Object* flower, int slotNum) {
    if (flower) StartFlowerMove(flower, GetSlotX(slotNum) - flower->localPosition().x);
}

void FlowerSortPuzzleManager::StartFlowerMove(eng::Object* flower, float dx) {
    // A glide still running would add its own movement to the new one, and the flower would miss
    // its slot.
    StopFlowerMove(flower);
    // The glide itself is the handle, so stopping it stops the flower.
    if (GameManager::instance)
        moveHandles[flower] = startRoutine(GameManager::instance->Move_SmoothStep(flower, dx, 0, flowerSortTime));
}

void FlowerSortPuzzleManager::DropFlower(int k, int fromSlot, eng::Object* flower) {
    std::vector<eng::Object*>* arr = GetFlowersArray(k);
    if (isTransitioning || !flower || !arr) return;
    const int base = BaseSlot(k);
    // The shorter rows do not reach the outer slots, so the target is clamped to the row. In row
    // 1, with slots 1 to 5, an x of -300 gives slot 0 and is clamped to 1; a flower from slot 3
    // then swaps index 2 with index 0.
    int target = std::clamp(GetDropSlotFromX(flower->localPosition().x), base, k + 4);
    int from = fromSlot - base, to = target - base;
    // An array shorter than its row's span would otherwise be indexed past its end.
    if (from < 0 || from >= int(arr->size()) || to < 0 || to >= int(arr->size())) return;
    if (target != fromSlot) {
        // The array changes at once and the glides only follow it, so AfterDrop judges the new
        // order while the flowers are still moving.
        eng::Object* displaced = (*arr)[size_t(to)];
        (*arr)[size_t(to)] = (*arr)[size_t(from)];
        (*arr)[size_t(from)] = displaced;
        MoveFlowerToSlot(flower, target);
        MoveFlowerToSlot(displaced, fromSlot);
    } else {
        // Dropped within its own slot, the flower still has to glide back to the centre.
        MoveFlowerToSlot(flower, fromSlot);
    }
    AfterDrop(k);
}

// The LEDs show how many flowers are in place, not which: with 3 right out of 5, the first three
// LEDs light, wherever those flowers stand.
void FlowerSortPuzzleManager::UpdateLed(int k) {
    std::vector<eng::Object*>* arr = GetFlowersArray(k);
    std::vector<eng::Object*>* ans = GetAnswerArray(k);
    std::vector<eng::Object*>* leds = GetLedArray(k);
    if (!arr || !ans || !leds) return;
    size_t n = std::min(arr->size(), ans->size()), c = 0;
    for (size_t i = 0; i < n; ++i)
        if ((*arr)[i] == (*ans)[i]) ++c;
    for (size_t i = 0; i < leds->size(); ++i)
        if ((*leds)[i]) (*leds)[i]->setActive(i < c);
}

bool FlowerSortPuzzleManager::IsLevelCleared(int k) {
    std::vector<eng::Object*>* arr = GetFlowersArray(k);
    std::vector<eng::Object*>* ans = GetAnswerArray(k);
    // Object pointers are compared, so two flowers that look alike are not interchangeable. The
    // lengths must agree too.
    return arr && ans && *arr == *ans;
}

void FlowerSortPuzzleManager::AfterDrop(int k) {
    // The LEDs are updated before the test, so a solving drop shows the full count before the
    // clear begins.
    UpdateLed(k);
    if (isTransitioning || !IsLevelCleared(k)) return;
    if (k == 2) startRoutine(PuzzleClear());
    else if (k == 0 || k == 1) startRoutine(LevelClearTransition(k));
}

void FlowerSortPuzzleManager::ClearLed(int k) {
    std::vector<eng::Object*>* leds = GetLedArray(k);
    if (!leds) return;
    // The fades run side by side and are not awaited; the caller goes on at once.
    for (eng::Object* led : *leds)
        if (led) startRoutine(LedFadeOutAndOff(led, 0.5f));
}

eng::Routine FlowerSortPuzzleManager::LedFadeOutAndOff(eng::Object* led, float fadeTime) {
    // The LED could be destroyed during the wait, so it is looked up again before it is touched.
    eng::ObjRef ref(led);
    if (!led->sprite()) {
        led->setActive(false);
        co_return;
    }
    startRoutine(GameManager::instance->ObjectFadeOut(led, fadeTime));
    co_await eng::wait(fadeTime);
    if (eng::Object* l = ref.get()) {
        // Switched off first, the LED does not flash when its colour returns. The full alpha is
        // restored because UpdateLed only switches LEDs on and off, and a faded one would stay
        // invisible.
        l->setActive(false);
        l->sprite()->setColor({1, 1, 1, 1});
    }
}

void FlowerSortPuzzleManager::FlowerSlotColliderOff() {
    for (eng::Object* s : flowerSlots)
        if (s) GameManager::ColliderOff(s);
}

void FlowerSortPuzzleManager::FlowerSlotColliderOn() {
    for (eng::Object* s : flowerSlots)
        if (s) GameManager::ColliderOn(s);
}

// Both clears begin alike: drops ignored, slots and arrows off, the solved flash.
void FlowerSortPuzzleManager::BeginClear() {
    isTransitioning = true;
    FlowerSlotColliderOff();
    GameManager::instance->ScreenArrowNone();
    GameManager::instance->ClearEffect();
}

eng::Routine FlowerSortPuzzleManager::LevelClearTransition(int k) {
    GameManager* gm = GameManager::instance;
    BeginClear();
    co_await eng::wait(2);
    // AfterDrop starts this routine only for levels 0 and 1, so the next level exists.
    int next = k + 1;
    ClearLed(k);
    co_await eng::wait(clearDelayTime);
    std::vector<eng::Object*>* arr = GetFlowersArray(next);
    // The next row is one slot wider on each side, and its two end flowers stand in those new
    // slots, so only they rise. The size test keeps a single flower from being taken as both ends
    // and lowered twice.
    eng::Object* first = arr && arr->size() > 1 ? arr->front() : nullptr;
    eng::Object* last = arr && arr->size() > 1 ? arr->back() : nullptr;
    for (eng::Object* o : {first, last})
        if (o) {
            eng::Vec3 p = o->localPosition();
            // The ends are lowered while the row is still hidden, so they are not seen at their
            // final height first. The glide below adds the same moveY back.
            o->setLocalPosition({p.x, p.y - moveY, p.z});
        }
    GameManager::ActiveOff(at(flowerPars, k));
    GameManager::ActiveOn(at(flowerPars, next));
    for (eng::Object* o : {first, last})
        if (o) startRoutine(gm->Move_SmoothStep(o, 0, moveY, moveTime));
    co_await eng::wait(moveTime);
    // Slots answer again only when the flowers have arrived, since a press stores the flower's
    // current y for the whole drag. With the defaults the clear takes 2 + 0.5 + 0.5 = 3 seconds.
    FlowerSlotColliderOn();
    gm->ScreenArrowBottom();
    isTransitioning = false;
}

// The last row has no successor, so the slot colliders that BeginClear switched off are not
// switched on again here.
eng::Routine FlowerSortPuzzleManager::PuzzleClear() {
    GameManager* gm = GameManager::instance;
    BeginClear();
    co_await eng::wait(2);
    ClearLed(2);
    GameManager::ActiveOff(at(flowerSortPuzzles, 0));
    GameManager::ActiveOn(at(flowerSortPuzzles, 1));
    // This wait is as long as the LED fade started by ClearLed, so the old LED group goes off when
    // the fade is due to end.
    co_await eng::wait(0.5);
    GameManager::ActiveOff(at(ledLights, 0));
    for (eng::Object* l : clearLedLights)
        if (l && l->sprite()) l->sprite()->setColor({1, 1, 1, 0});
    GameManager::ActiveOn(at(ledLights, 1));
    // The half second already waited is taken off the delay: a setting of 1 leaves 0.5, and a
    // setting of 0.3 leaves 0 instead of a negative wait.
    co_await eng::wait(std::max(0.0f, clearledLightDelayTime - 0.5f));
    for (eng::Object* l : clearLedLights)
        if (l) startRoutine(gm->ObjectFadeIn(l, clearledLightTime));
    co_await eng::wait(clearledLightTime);
    isTransitioning = false;
    gm->ScreenArrowBottom();
}

// One slot: press, drag and release ---------------------------------------------------

void FlowerSortPuzzleSlot::declare(eng::Fields<FlowerSortPuzzleSlot>& f) {
    f.add("manager", &FlowerSortPuzzleSlot::manager);
    f.add("slotNumber", &FlowerSortPuzzleSlot::slotNumber);
    // The default limits are the centres of each row's end slots: 99 for slot 4, 198 for slot 5
    // and 297 for slot 6, mirrored on the left.
    f.add("dragMinX_L1", &FlowerSortPuzzleSlot::dragMinX_L1);
    f.add("dragMaxX_L1", &FlowerSortPuzzleSlot::dragMaxX_L1);
    f.add("dragMinX_L2", &FlowerSortPuzzleSlot::dragMinX_L2);
    f.add("dragMaxX_L2", &FlowerSortPuzzleSlot::dragMaxX_L2);
    f.add("dragMinX_L3", &FlowerSortPuzzleSlot::dragMinX_L3);
    f.add("dragMaxX_L3", &FlowerSortPuzzleSlot::dragMaxX_L3);
    f.add("sortOrder", &FlowerSortPuzzleSlot::sortOrder);
    f.add("dragSortOrder", &FlowerSortPuzzleSlot::dragSortOrder);
}

FlowerSortPuzzleManager* FlowerSortPuzzleSlot::mgr() const {
    return manager ? manager->get<FlowerSortPuzzleManager>() : nullptr;
}

bool FlowerSortPuzzleSlot::IsSlotEnabled(int k) const {
    // Row 0 uses slots 2 to 4, row 1 slots 1 to 5 and row 2 all of 0 to 6.
    return k >= 0 && slotNumber >= FlowerSortPuzzleManager::BaseSlot(k) && slotNumber <= k + 4;
}

// The flower is found through the array and not by its position, so after a swap each slot gets
// its new flower even during the glide. In row 1, slot 3 reads index 2.
eng::Object* FlowerSortPuzzleSlot::GetFlowerAtThisSlot(int k) {
    FlowerSortPuzzleManager* m = mgr();
    std::vector<eng::Object*>* arr = m ? m->GetFlowersArray(k) : nullptr;
    return arr ? at(*arr, slotNumber - FlowerSortPuzzleManager::BaseSlot(k)) : nullptr;
}

float FlowerSortPuzzleSlot::GetDragMinX(int k) const { return k == 0 ? dragMinX_L1 : k == 1 ? dragMinX_L2 : dragMinX_L3; }
float FlowerSortPuzzleSlot::GetDragMaxX(int k) const { return k == 0 ? dragMaxX_L1 : k == 1 ? dragMaxX_L2 : dragMaxX_L3; }

void FlowerSortPuzzleSlot::onPointerDown(const eng::PointerEvent& e) {
    FlowerSortPuzzleManager* m = mgr();
    if (isDraggingAny || !m) return;
    int k = m->CurrentLevel();
    if (k < 0 || !IsSlotEnabled(k)) return;
    eng::Object* flower = GetFlowerAtThisSlot(k);
    if (!flower) return;
    if (flower->sprite()) flower->sprite()->setOrder(dragSortOrder);
    // A flower still gliding must stop first, or the glide and the drag would both move it.
    m->StopFlowerMove(flower);
    // The level and slot of the press are kept for the whole drag, since DropFlower needs the
    // place the flower came from.
    draggingLevelIndex = k;
    dragStartSlotNumber = slotNumber;
    isDraggingAny = true;
    draggingFlower = flower;
    eng::Object* parent = flower->parent();
    eng::Vec2 p = parent ? parent->worldToLocal(e.world) : e.world;
    // The height is fixed at the press, so the drag follows the pointer along x only.
    fixedLocalY = flower->localPosition().y;
    dragOffsetXLocal = flower->localPosition().x - p.x;
}

void FlowerSortPuzzleSlot::onDrag(const eng::PointerEvent& e) {
    if (!draggingFlower) return;
    eng::Object* parent = draggingFlower->parent();
    eng::Vec2 p = parent ? parent->worldToLocal(e.world) : e.world;
    float x = std::clamp(p.x + dragOffsetXLocal, GetDragMinX(draggingLevelIndex), GetDragMaxX(draggingLevelIndex));
    draggingFlower->setLocalPosition({x, fixedLocalY, draggingFlower->localPosition().z});
}

// Release and disabling both end here; the second call finds no flower and drops nothing.
void FlowerSortPuzzleSlot::endDrag() {
    if (draggingFlower) {
        if (draggingFlower->sprite()) draggingFlower->sprite()->setOrder(sortOrder);
        if (FlowerSortPuzzleManager* m = mgr()) m->DropFlower(draggingLevelIndex, dragStartSlotNumber, draggingFlower);
        draggingFlower = nullptr;
        // The shared flag is cleared only by the slot that holds a flower, so disabling an idle
        // slot does not end another slot's drag.
        isDraggingAny = false;
    }
    draggingLevelIndex = -1;
}

void FlowerSortPuzzleSlot::onPointerUp(const eng::PointerEvent&) { endDrag(); }

// A slot switched off in the middle of a drag (the view left) drops its flower,
// so no drag is left hanging over the other slots.
void FlowerSortPuzzleSlot::onDisable() { endDrag(); }

// The start: the flower used on the empty trough -------------------------------------

void FlowerSortPuzzleStart::declare(eng::Fields<FlowerSortPuzzleStart>& f) {
    f.add("nowPosition", &FlowerSortPuzzleStart::nowPosition, eng::FieldTag::View);
    f.add("itemString", &FlowerSortPuzzleStart::itemString, eng::FieldTag::Item);
    f.add("flowerPars", &FlowerSortPuzzleStart::flowerPars, eng::FieldTag::Switched);
    f.add("flowers", &FlowerSortPuzzleStart::flowers);
    f.add("flowerSlot", &FlowerSortPuzzleStart::flowerSlot, eng::FieldTag::Switched);
    f.add("flowerSlots", &FlowerSortPuzzleStart::flowerSlots);
    f.add("delayTime1", &FlowerSortPuzzleStart::delayTime1);
    f.add("moveY", &FlowerSortPuzzleStart::moveY);
    f.add("moveTime", &FlowerSortPuzzleStart::moveTime);
    f.add("refusalTextNumber", &FlowerSortPuzzleStart::refusalTextNumber, eng::FieldTag::Message);
}

void FlowerSortPuzzleStart::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // A shown row of any level means the flower has already been used, so the item is not spent
    // again.
    for (eng::Object* p : flowerPars)
        if (shown(p)) return;  // already started
    if (gm->inventory.inventorySelectString != itemString) {
        // A refusal number of 0 means the click passes without a message.
        if (refusalTextNumber) gm->Refuse(refusalTextNumber);
        return;
    }
    AudioManager::Play(5);
    gm->useItem();
    startRoutine(OnFlower());
}

eng::Routine FlowerSortPuzzleStart::OnFlower() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    // The colliders go off before the slots are shown, so no flower can be pressed while the row
    // is still rising.
    for (eng::Object* s : flowerSlots) GameManager::ColliderOff(s);
    GameManager::ActiveOn(flowerSlot);
    // The outer two flowers start lowered by moveY, before their row is shown, and rise by the
    // same amount after delayTime1; the middle one stands in place from the start.
    for (eng::Object* o : {at(flowers, 0), at(flowers, 2)})
        if (o) {
            eng::Vec3 p = o->localPosition();
            o->setLocalPosition({p.x, p.y - moveY, p.z});
        }
    GameManager::ActiveOn(at(flowerPars, 0));
    co_await eng::wait(delayTime1);
    for (eng::Object* o : {at(flowers, 0), at(flowers, 2)})
        if (o) startRoutine(gm->Move_SmoothStep(o, 0, moveY, moveTime));
    co_await eng::wait(moveTime);
    for (eng::Object* s : flowerSlots) GameManager::ColliderOn(s);
    gm->ScreenArrowBottom();
}

}  // namespace game
