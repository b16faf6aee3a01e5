/*
 * Moves a hand into a hole and out again, with two components handing control to each other
 * through colliders. A click on the hole switches its collider off and starts Reach, which removes
 * the cheese, reveals the reward and moves the hand in. The hand then takes clicks itself: a
 * matching item is used up, and any other click moves it out and switches the hole's collider on
 * again after a short delay.
 */
#include "game/interaction/puzzles/mouse_hole.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

using eng::ObjRef;

void MouseHole::declare(eng::Fields<MouseHole>& f) {
    f.add("nowPosition", &MouseHole::nowPosition, eng::FieldTag::View);
    f.add("cheese", &MouseHole::cheese, eng::FieldTag::Switched);
    f.add("reward", &MouseHole::reward, eng::FieldTag::Switched);
    f.add("hand", &MouseHole::hand);
    f.add("reachPosition", &MouseHole::reachPosition);
}

void MouseHole::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !hand) return;
    // With no hand shown there is nothing to reach in with, so the player only gets a message.
    if (!hand->activeSelf()) {
        gm->TextPrint(gm->message(5), 3);
        return;
    }
    startRoutine(Reach());
}

eng::Routine MouseHole::Reach() {
    GameManager* gm = GameManager::instance;
    ObjRef h(hand), r(reward);
    if (!gm || !h) co_return;
    GameManager::ColliderOff(&object());  // stays off until the hand is pulled out
    if (cheese && cheese->activeSelf()) {
        cheese->setActive(false);
        // The collider goes off before the reward appears, so the reward can't be clicked until
        // the hand has arrived.
        GameManager::ColliderOff(r.get());
        GameManager::ActiveOn(r.get());
    }
    GameManager::ColliderOff(h.get());
    eng::Vec3 p = h.get()->localPosition();
    // Move is given a distance, not a target. From the default outside position (194, 178) to
    // (-40.2, -80.8) that is (-234.2, -258.8).
    startRoutine(gm->Move(h.get(), reachPosition.x - p.x, reachPosition.y - p.y, 0.1f));
    // Tested after the cheese step, so a reward revealed just now and one left from an earlier
    // reach both get the longer wait and their collider back.
    if (r && r.get()->activeSelf()) {
        co_await eng::wait(0.45);
        GameManager::ColliderOn(r.get());
    } else {
        co_await eng::wait(0.15);
    }
    GameManager::ColliderOn(h.get());
}

void MouseHoleHand::declare(eng::Fields<MouseHoleHand>& f) {
    f.add("nowPosition", &MouseHoleHand::nowPosition, eng::FieldTag::View);
    f.add("mouseHole", &MouseHoleHand::mouseHole);
    f.add("itemStrings", &MouseHoleHand::itemStrings, eng::FieldTag::Item);
    f.add("item", &MouseHoleHand::item, eng::FieldTag::Switched);
    f.add("outPosition", &MouseHoleHand::outPosition);
}

void MouseHoleHand::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    const std::string& held = gm->inventory.inventorySelectString;
    for (size_t i = 0; i < 2 && i < itemStrings.size(); ++i) {
        if (held.empty() || held != itemStrings[i]) continue;
        AudioManager::Play(5);
        // An item slot without a matching object shows nothing, but the held item is still used.
        if (i < item.size()) GameManager::ActiveOn(item[i]);
        gm->useItem();
        GameManager::ColliderOff(&object());
        // The callback runs later, so it captures an ObjRef and not a raw pointer to the hand.
        ObjRef self(&object());
        invoke("HandColliderOn", 0.8, [self] { GameManager::ColliderOn(self.get()); });
        return;
    }
    // Nothing it takes: pull the hand back out; the hole answers again a moment later.
    eng::Vec3 p = object().localPosition();
    startRoutine(gm->Move(&object(), outPosition.x - p.x, outPosition.y - p.y, 0.1f, true));
    ObjRef hole(mouseHole);
    invoke("HoleColliderOn", 0.15, [hole] { GameManager::ColliderOn(hole.get()); });
}

void MouseHoleHand::onDisable() {
    // The pending callbacks are dropped because both colliders are switched on directly below.
    cancelInvoke("HandColliderOn");
    cancelInvoke("HoleColliderOn");
    eng::Vec3 p = object().localPosition();
    // Set outright, because a move cut short by hiding would leave the hand part of the way. Its z
    // is kept.
    object().setLocalPosition({outPosition.x, outPosition.y, p.z});
    GameManager::ColliderOn(&object());
    GameManager::ColliderOn(mouseHole);
}

}  // namespace game
