/*
 * Puts a planchette on the board with an item click, then lets it be dragged and glide between
 * paired marks. ActivePlanchette shows the object and consumes the item; from then on WhizzerBoard
 * works on its own object's position. A press stores the grab offset, each drag applies it within
 * limits, and the release compares the position with the marks and starts a glide. Dragging works
 * in world space, while the catch tests and glides use local space.
 */
#include "game/exhibits/storage/whizzer_board.h"

#include <algorithm>
#include <cmath>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

// Placing ------------------------------------------------------------------------

void ActivePlanchette::declare(eng::Fields<ActivePlanchette>& f) {
    f.add("nowPosition", &ActivePlanchette::nowPosition, eng::FieldTag::View);
    f.add("itemString", &ActivePlanchette::itemString, eng::FieldTag::Item);
    f.add("planchette", &ActivePlanchette::planchette, eng::FieldTag::Switched);
    f.add("clampMinX", &ActivePlanchette::clampMinX);
    f.add("clampMaxX", &ActivePlanchette::clampMaxX);
    f.add("clampMinY", &ActivePlanchette::clampMinY);
    f.add("clampMaxY", &ActivePlanchette::clampMaxY);
}

void ActivePlanchette::onPointerClick(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || !planchette || gm->nowPosition != nowPosition) return;
    const std::string& held = gm->inventory.inventorySelectString;
    if (held.empty() || held != itemString) {
        gm->Refuse();
        return;
    }
    // The click is a world point but the limits are local, so the position is set in world space,
    // read back as local and clamped. Activation comes last, so the planchette first appears in
    // its final place.
    planchette->setPosition({e.world.x, e.world.y, -2});
    eng::Vec3 l = planchette->localPosition();
    planchette->setLocalPosition({std::clamp(l.x, clampMinX, clampMaxX), std::clamp(l.y, clampMinY, clampMaxY), -2});
    planchette->setActive(true);
    AudioManager::Play(5);
    gm->useItem();
}

// Dragging and gliding -------------------------------------------------------------

void WhizzerBoard::declare(eng::Fields<WhizzerBoard>& f) {
    f.add("standardPosition", &WhizzerBoard::standardPosition);
    f.add("clampMinX", &WhizzerBoard::clampMinX);
    f.add("clampMaxX", &WhizzerBoard::clampMaxX);
    f.add("clampMinY", &WhizzerBoard::clampMinY);
    f.add("clampMaxY", &WhizzerBoard::clampMaxY);
    f.add("zoomScale", &WhizzerBoard::zoomScale);
    f.add("characters", &WhizzerBoard::characters);
    f.add("numbers", &WhizzerBoard::numbers);
    f.add("gap", &WhizzerBoard::gap);
    f.add("moveTime", &WhizzerBoard::moveTime);
    f.add("goodByeMinX", &WhizzerBoard::goodByeMinX);
    f.add("goodByeMaxX", &WhizzerBoard::goodByeMaxX);
    f.add("goodByeY", &WhizzerBoard::goodByeY);
    f.add("no", &WhizzerBoard::no);
    f.add("steamManager", &WhizzerBoard::steamManager);
    f.add("mobilePosControlX", &WhizzerBoard::mobilePosControlX);
    f.add("mobilePosControlY", &WhizzerBoard::mobilePosControlY);
}

// The component's own marker wins over the hub's. With neither set the answer is false, and the
// touch offset applies.
bool WhizzerBoard::desktop() const {
    eng::Object* s = steamManager;
    if (!s && GameManager::instance) s = GameManager::instance->steamManager;
    return s && s->activeInHierarchy();
}

void WhizzerBoard::onPointerDown(const eng::PointerEvent& e) {
    eng::Vec3 p = object().position();
    // x and y hold the distance from pointer to centre, so the planchette does not jump when
    // grabbed. z holds the absolute depth, which onDrag writes back unchanged.
    dragOffset = {p.x - e.world.x, p.y - e.world.y, p.z};
    if (!desktop()) {
        dragOffset.x += mobilePosControlX;
        dragOffset.y += mobilePosControlY;
    }
}

void WhizzerBoard::onDrag(const eng::PointerEvent& e) {
    // The limits are scaled distances from the reference point, or from the world origin if none
    // is set. With s.x 10, zoomScale 2 and clamps -3 and 4, x stays between 4 and 18.
    eng::Vec3 s = standardPosition ? standardPosition->position() : eng::Vec3{};
    float x = std::clamp(e.world.x + dragOffset.x, s.x + zoomScale * clampMinX, s.x + zoomScale * clampMaxX);
    float y = std::clamp(e.world.y + dragOffset.y, s.y + zoomScale * clampMinY, s.y + zoomScale * clampMaxY);
    object().setPosition({x, y, dragOffset.z});
}

// Comparing local positions is meaningful only while the planchette and the target share the same
// parent space; Glide relies on this too.
bool WhizzerBoard::near(const eng::Object* target) const {
    if (!target) return false;
    eng::Vec3 p = object().localPosition(), t = target->localPosition();
    return std::fabs(p.x - t.x) <= gap && std::fabs(p.y - t.y) <= gap;
}

bool WhizzerBoard::inGoodBye() const {
    eng::Vec3 p = object().localPosition();
    // The bar is widened by gap at both ends: limits -3 and 3 with gap 0.5 catch x from -3.5 to
    // 3.5.
    return p.x >= goodByeMinX - gap && p.x <= goodByeMaxX + gap && std::fabs(p.y - goodByeY) <= gap;
}

void WhizzerBoard::onPointerUp(const eng::PointerEvent&) {
    // Every check reads the position at the release; the board keeps its
    // catch areas apart, so at most one glide starts.
    std::vector<eng::Object*> targets;
    // Entries beyond the shorter list have no partner and are ignored.
    size_t n = std::min(characters.size(), numbers.size());
    for (size_t i = 0; i < n; ++i) {
        if (near(characters[i])) targets.push_back(numbers[i]);
        else if (near(numbers[i])) targets.push_back(characters[i]);
    }
    if (inGoodBye()) targets.push_back(no);
    for (eng::Object* t : targets)
        if (t) startRoutine(Glide(t));
}

eng::Routine WhizzerBoard::Glide(eng::Object* target) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    eng::ObjRef to(target);
    eng::Vec3 from = object().localPosition(), t = target->localPosition();
    GameManager::ColliderOff(&object());
    // The move takes an offset, not a destination: from (2, 1) to (5, -1) it gets 3 and -2.
    startRoutine(gm->Move_SmoothStep(&object(), t.x - from.x, t.y - from.y, moveTime));
    co_await eng::wait(moveTime);
    // The target may have gone during the wait, so the reference is tested before it is read
    // again.
    if (to) {
        // Land exactly on the target, so the next release reads it cleanly.
        eng::Vec3 l = object().localPosition(), end = to.get()->localPosition();
        object().setLocalPosition({end.x, end.y, l.z});
    }
    GameManager::ColliderOn(&object());
}

}  // namespace game
