/*
 * Moves tokens in and out of craters and swaps what is shown while they are down.
 * CraterPuzzleObjects handles a dragged carrier: the press records where it stood, and the release
 * either glides it back or starts a dip that picks the next phase. CraterPuzzleCrater runs a
 * similar dip from an item click, on a group of objects instead of the carrier. Both dips keep one
 * order: place, mask on, sink, swap, rise, mask off. Clicks on the moving objects stay disabled
 * until the end.
 */
#include "game/exhibits/thirdfloor/crater_puzzle.h"

#include <cmath>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/persistence/options_panel.h"

namespace game {

namespace {
constexpr int kCraterDropSound = 5;
}

void CraterPuzzleObjects::declare(eng::Fields<CraterPuzzleObjects>& f) {
    f.add("originalLayer", &CraterPuzzleObjects::originalLayer);
    f.add("dragLayer", &CraterPuzzleObjects::dragLayer);
    f.add("objects", &CraterPuzzleObjects::objects, eng::FieldTag::Switched);
    f.add("craters", &CraterPuzzleObjects::craters);
    f.add("dropRange", &CraterPuzzleObjects::dropRange);
    f.add("masks", &CraterPuzzleObjects::masks);
    f.add("returnMoveTime", &CraterPuzzleObjects::returnMoveTime);
    f.add("delayTime1", &CraterPuzzleObjects::delayTime1);
    f.add("moveDownTime", &CraterPuzzleObjects::moveDownTime);
    f.add("moveUpTime", &CraterPuzzleObjects::moveUpTime);
    f.add("upDelayTime", &CraterPuzzleObjects::upDelayTime);
    f.add("steamManager", &CraterPuzzleObjects::steamManager);
    f.add("mobilePosControlX", &CraterPuzzleObjects::mobilePosControlX);
    f.add("mobilePosControlY", &CraterPuzzleObjects::mobilePosControlY);
}

// Nothing to carry once the full moon is up, or once it has been taken.
bool CraterPuzzleObjects::movable() const {
    if (busy || shown(at(objects, long(crater::kFinalStage)))) return false;
    for (eng::Object* o : objects)
        if (shown(o)) return true;
    return false;
}

// The lowest shown index wins. The fallback 0 cannot be told from a shown first phase, but a carry
// starts only after movable has found a shown one.
size_t CraterPuzzleObjects::shownStage() const {
    for (size_t i = 0; i < objects.size(); ++i)
        if (shown(objects[i])) return i;
    return 0;
}

// Hidden phases are reordered too, so the phase that a dip switches on already has the right
// order.
void CraterPuzzleObjects::setLayer(int order) {
    for (eng::Object* o : objects)
        if (o && o->sprite()) o->sprite()->setOrder(order);
}

void CraterPuzzleObjects::onPointerDown(const eng::PointerEvent& e) {
    // The answer is kept for the whole gesture, so a press that was refused cannot drag or drop
    // the carrier later.
    pressed = movable();
    if (!pressed) return;
    eng::Vec3 p = object().position();
    dragOffset = {p.x - e.world.x, p.y - e.world.y, 0};
    eng::Object* marker = steamManager;
    if (!marker && GameManager::instance) marker = GameManager::instance->steamManager;
    if (!isDesktop(marker)) {
        dragOffset.x += mobilePosControlX;
        dragOffset.y += mobilePosControlY;
    }
    // Saved in local space because ReturnToOriginalPos works out its offset there.
    originalPos = object().localPosition();
    setLayer(dragLayer);
}

void CraterPuzzleObjects::onDrag(const eng::PointerEvent& e) {
    if (!pressed) return;
    object().setPosition({e.world.x + dragOffset.x, e.world.y + dragOffset.y, object().position().z});
}

void CraterPuzzleObjects::onPointerUp(const eng::PointerEvent&) {
    if (!pressed) return;
    pressed = false;
    int i = craterUnder();
    if (i < 0) {
        startRoutine(ReturnToOriginalPos());
        return;
    }
    AudioManager::Play(kCraterDropSound);
    // The order is restored before the dip starts, since the mask has to cover the token as it
    // sinks. A missed drop keeps the drag order until the glide home ends.
    setLayer(originalLayer);
    startRoutine(ChangeObjects(shownStage(), size_t(i)));
}

int CraterPuzzleObjects::craterUnder() const {
    eng::Vec3 p = object().localPosition();
    for (size_t i = 0; i < craters.size(); ++i) {
        // Empty entries are skipped but keep their index, because the result also selects the mask
        // and is compared with the phase number.
        if (!craters[i]) continue;
        eng::Vec3 c = craters[i]->localPosition();
        if (std::fabs(p.x - c.x) <= dropRange && std::fabs(p.y - c.y) <= dropRange) return int(i);
    }
    return -1;
}

eng::Routine CraterPuzzleObjects::ReturnToOriginalPos() {
    GameManager* gm = GameManager::instance;
    // busy makes movable refuse a new press until the glide ends; otherwise originalPos could be
    // overwritten with a point halfway home.
    busy = true;
    object().setClickEnabled(false);
    eng::Vec3 d = originalPos - object().localPosition();
    co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(&object(), d.x, d.y, returnMoveTime)));
    setLayer(originalLayer);
    object().setClickEnabled(true);
    busy = false;
}

// s is the shown phase and i the crater. With s 3, crater 3 brings up phase 4, while crater 5
// brings back phase 0.
eng::Routine CraterPuzzleObjects::ChangeObjects(size_t s, size_t i) {
    GameManager* gm = GameManager::instance;
    busy = true;
    gm->ScreenArrowNone();
    eng::Vec3 c = craters[i]->localPosition();
    // The dip starts at a fixed height over the crater's centre, wherever in range the token was
    // dropped. An ordinary crater runs from +125 down to -75 and back, the shallow one from +50 to
    // -150.
    object().setLocalPosition({c.x, c.y + crater::dipHeight(i == crater::kShallowCrater), object().localPosition().z});
    object().setClickEnabled(false);
    co_await eng::wait(delayTime1);
    eng::Object* mask = at(masks, long(i));
    GameManager::ActiveOn(mask);
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(&object(), 0, -crater::kDip, moveDownTime)));
    co_await eng::wait(upDelayTime);
    eng::Object* final = at(objects, long(crater::kFinalStage));
    // The swap waits for the bottom of the dip, with the mask on, so the change happens out of
    // view.
    if (i == s) {
        if (s + 1 < objects.size()) {
            GameManager::ActiveOn(objects[s + 1]);
            GameManager::ActiveOff(objects[s]);
        }
        // Reaching phase 7 shows the full moon while it is still down; it becomes clickable only
        // after the rise.
        if (shown(final)) final->setClickEnabled(false);
    } else {
        // Off must come before on: when s is already 0 both calls hit the same object, and the
        // reverse order would leave no phase shown.
        GameManager::ActiveOff(at(objects, long(s)));
        GameManager::ActiveOn(at(objects, 0));
    }
    co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(&object(), 0, crater::kDip, moveUpTime)));
    GameManager::ActiveOff(mask);
    if (shown(final)) final->setClickEnabled(true);
    object().setClickEnabled(true);
    gm->ScreenArrowBottom();
    busy = false;
}

void CraterPuzzleCrater::declare(eng::Fields<CraterPuzzleCrater>& f) {
    f.add("nowPosition", &CraterPuzzleCrater::nowPosition, eng::FieldTag::View);
    f.add("itemString", &CraterPuzzleCrater::itemString, eng::FieldTag::Item);
    f.add("objects", &CraterPuzzleCrater::objects, eng::FieldTag::Switched);
    f.add("glasses", &CraterPuzzleCrater::glasses, eng::FieldTag::Switched);
    f.add("ring", &CraterPuzzleCrater::ring, eng::FieldTag::Switched);
    f.add("mask", &CraterPuzzleCrater::mask);
    f.add("delayTime1", &CraterPuzzleCrater::delayTime1);
    f.add("moveDownTime", &CraterPuzzleCrater::moveDownTime);
    f.add("moveUpTime", &CraterPuzzleCrater::moveUpTime);
    f.add("upDelayTime", &CraterPuzzleCrater::upDelayTime);
    f.add("mortar", &CraterPuzzleCrater::mortar);
    f.add("trueCrater", &CraterPuzzleCrater::trueCrater);
}

void CraterPuzzleCrater::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !objects) return;
    // Another item is ignored without a refusal. The empty test stops an unset itemString from
    // matching an empty selection.
    if (itemString.empty() || gm->inventory.inventorySelectString != itemString) return;
    AudioManager::Play(kCraterDropSound);
    gm->useItem();
    startRoutine(Dip());
}

// The group's pick-ups are its two children (the item back, or the ring).
void CraterPuzzleCrater::pickUpsClickable(bool on) {
    for (eng::Object* o : {objects, glasses, ring})
        if (o) o->setClickEnabled(on);
}

eng::Routine CraterPuzzleCrater::Dip() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    eng::Vec3 c = object().localPosition();
    // The group is shared, so it is moved to this crater and made unclickable before it is shown.
    objects->setLocalPosition({c.x, c.y + crater::dipHeight(mortar), objects->localPosition().z});
    pickUpsClickable(false);
    GameManager::ActiveOn(objects);
    co_await eng::wait(delayTime1);
    GameManager::ActiveOn(mask);
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(objects, 0, -crater::kDip, moveDownTime)));
    co_await eng::wait(upDelayTime);
    // Only the true crater swaps glasses for ring at the bottom; elsewhere the group rises as it
    // went in.
    if (trueCrater) {
        GameManager::ActiveOn(ring);
        GameManager::ActiveOff(glasses);
    }
    co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(objects, 0, crater::kDip, moveUpTime)));
    GameManager::ActiveOff(mask);
    pickUpsClickable(true);
    gm->ScreenArrowBottom();
}

}  // namespace game
