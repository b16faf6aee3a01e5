/*
 * Plays a placed-and-cracked egg scene as timed coroutines. A click picks its step from which of
 * the eggs is shown, so the progress lives in object visibility and no separate stage counter is
 * kept. Both cup routines turn this object's clicks off before their first wait and on again near
 * their end, which keeps a second step from starting in the middle of one. EggTree works apart
 * from the cup: it starts by itself, runs through its frames once and hides its object.
 */
#include "game/exhibits/thirdfloor/egg_cup.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kEggPlaceSound = 5;
constexpr int kEggCrackSound = 23;
}  // namespace

void EggCup::declare(eng::Fields<EggCup>& f) {
    f.add("nowPosition", &EggCup::nowPosition, eng::FieldTag::View);
    f.add("eggs", &EggCup::eggs, eng::FieldTag::Switched);
    f.add("daffodilDelayTime", &EggCup::daffodilDelayTime);
    f.add("daffodil", &EggCup::daffodil, eng::FieldTag::Switched);
    f.add("growTime", &EggCup::growTime);
    f.add("beforeButterflyDelayTime", &EggCup::beforeButterflyDelayTime);
    f.add("butterflys", &EggCup::butterflys, eng::FieldTag::Switched);
    f.add("butterflyTime", &EggCup::butterflyTime);
    f.add("afterButterflyDelayTime", &EggCup::afterButterflyDelayTime);
}

void EggCup::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    const std::string& held = gm->inventory.inventorySelectString;
    if (!shown(at(eggs, 0))) {
        // The empty cup (before the egg, or after it hatched) takes only an egg.
        if (held == kEgg && !shown(at(eggs, 1))) startRoutine(OnEgg());
        return;
    }
    // The whole egg is in the cup here: the spoon cracks it, and any other selection, or none,
    // gets only a thought bubble.
    if (held == kSpoon) startRoutine(Crack());
    else gm->SelfThoughtSpeechBubble(0);
}

eng::Routine EggCup::OnEgg() {
    GameManager* gm = GameManager::instance;
    object().setClickEnabled(false);
    GameManager::ActiveOn(at(eggs, 0));
    gm->useItem();
    AudioManager::Play(kEggPlaceSound);
    co_await eng::wait(0.25);
    // The quarter second without clicks keeps a quick second click from acting on the egg just
    // placed.
    object().setClickEnabled(true);
}

eng::Routine EggCup::Crack() {
    GameManager* gm = GameManager::instance;
    gm->useItem_Deselect();
    gm->ScreenArrowNone();
    object().setClickEnabled(false);
    GameManager::ActiveOn(at(eggs, 1));
    GameManager::ActiveOff(at(eggs, 0));
    AudioManager::Play(kEggCrackSound);
    co_await eng::wait(daffodilDelayTime);
    if (daffodil) {
        // The resting place and size are read before the next lines overwrite them. The move is
        // relative, so a resting x of 20 gives a shift of 20 - 7 = 13.
        eng::Vec3 p = daffodil->localPosition();
        eng::Vec3 s = daffodil->localScale();
        daffodil->setLocalPosition({kSproutX, kSproutY, p.z});
        daffodil->setLocalScale({0, 0, 1});
        GameManager::ActiveOn(daffodil);
        startRoutine(gm->Move_SmoothStep(daffodil, p.x - kSproutX, p.y - kSproutY, growTime));
        startRoutine(gm->ScaleChange_SmoothStep(daffodil, s.x, s.y, growTime));
    }
    // The growth was started without being waited for, so its time is counted here: 2 s of growth
    // and a pause of 0.5 s make 2.5 s.
    co_await eng::wait(growTime + beforeButterflyDelayTime);
    eng::Object* flying = at(butterflys, 0);
    eng::Object* resting = at(butterflys, 1);
    GameManager::ActiveOn(flying);
    if (flying && resting) {
        // The flight ends on the resting butterfly's place, so the later swap shows no jump.
        eng::Vec3 d = resting->localPosition() - flying->localPosition();
        startRoutine(gm->Move_SmoothStep(flying, d.x, d.y, butterflyTime));
    }
    co_await eng::wait(butterflyTime);
    // Clicks on the resting butterfly stay off until the last delay has passed, so it can't be
    // picked up mid-scene.
    if (resting) resting->setClickEnabled(false);
    GameManager::ActiveOn(resting);
    GameManager::ActiveOff(flying);
    co_await eng::wait(afterButterflyDelayTime);
    if (resting) resting->setClickEnabled(true);
    object().setClickEnabled(true);
    gm->ScreenArrowBottom();
}

void EggTree::declare(eng::Fields<EggTree>& f) {
    f.add("trees", &EggTree::trees, eng::FieldTag::Switched);
    f.add("delayTime", &EggTree::delayTime);
    f.add("frameDelay", &EggTree::frameDelay);
}

void EggTree::start() { startRoutine(Grow()); }

eng::Routine EggTree::Grow() {
    co_await eng::wait(delayTime);
    // Frame 0 already shows, so the loop starts at 1. Three frames take two swaps, then one more
    // frameDelay for the last; with fewer than two frames there is no swap and only the hiding
    // remains.
    for (size_t i = 1; i < trees.size(); ++i) {
        co_await eng::wait(frameDelay);
        GameManager::ActiveOn(trees[i]);
        GameManager::ActiveOff(trees[i - 1]);
    }
    co_await eng::wait(frameDelay);
    object().setActive(false);
}

}  // namespace game
