/*
 * Runs a one-time item exchange: a click with the right item selected shows the placed bead, and a
 * coroutine then waits, opens the mouth and swaps the coins. The bead's visibility is the only
 * record that the exchange has begun, and the click handler reads it to ignore later clicks. The
 * screen arrows are taken away at the start and the bottom one comes back at the end.
 */
#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/bust.h"

#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kPlaceSound = 5;
}

void Bust::declare(eng::Fields<Bust>& f) {
    f.add("nowPosition", &Bust::nowPosition, eng::FieldTag::View);
    f.add("goldBead", &Bust::goldBead, eng::FieldTag::Switched);
    f.add("mouthOpenDelayTime", &Bust::mouthOpenDelayTime);
    f.add("mouths", &Bust::mouths, eng::FieldTag::Switched);
    f.add("mouthSFX", &Bust::mouthSFX, eng::FieldTag::Clip);
    f.add("mouthOpenTime", &Bust::mouthOpenTime);
    f.add("goldCoins", &Bust::goldCoins, eng::FieldTag::Switched);
}

void Bust::awake() { mouthClip_ = firstfloor::loadClip(mouthSFX); }

void Bust::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !goldBead || shown(goldBead)) return;
    if (gm->inventory.inventorySelectString != kGoldBead) {
        gm->Refuse();
        return;
    }
    startRoutine(OnGoldBead());
}

eng::Routine Bust::OnGoldBead() {
    GameManager* gm = GameManager::instance;
    gm->useItem();
    gm->ScreenArrowNone();
    AudioManager::Play(kPlaceSound);
    GameManager::ActiveOn(goldBead);
    co_await eng::wait(mouthOpenDelayTime);
    eng::Object* closed = at(mouths, 0);
    eng::Object* open = at(mouths, 1);
    if (closed && open) {
        // The open mouth starts where the closed one is and slides to its own place.
        eng::Vec3 p0 = closed->localPosition(), p1 = open->localPosition();
        open->setLocalPosition(p0);
        GameManager::ActiveOn(open);
        GameManager::ActiveOff(closed);
        firstfloor::playClip(mouthClip_);
        // The move takes an offset, not a target: from p0 (10, 40) to p1 (10, 25) it gets 0 and
        // -15. Both places are read before the open mouth is moved onto p0, or the offset would be
        // zero.
        eng::RoutineId move = startRoutine(gm->Move_SmoothStep(open, p1.x - p0.x, p1.y - p0.y, mouthOpenTime));
        co_await eng::waitFor(move);
    }
    GameManager::ActiveOn(at(goldCoins, 1));
    GameManager::ActiveOff(at(goldCoins, 0));
    gm->ScreenArrowBottom();
}

}  // namespace game
