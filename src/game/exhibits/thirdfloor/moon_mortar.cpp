/*
 * Runs two clickable scenes, a rabbit that pounds coffee in a mortar and a sheep that brings out a
 * key card. In both, a click reads which objects are shown and starts the matching routine, so the
 * order of steps follows from visibility. The routines turn their object's clicks off while they
 * play. Movements are relative and mostly run unwaited beside a timed wait of the same length,
 * after which a moving object is swapped for one at rest. The plug only makes the rabbit pause its
 * clicks.
 */
#include "game/exhibits/thirdfloor/moon_mortar.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kMortarBeanSound = 5;
constexpr int kMortarPoundSound = 88;

// Seen on the screen: the card's edge sits in the sheep's wool and shows only while the sheep is out.
bool inSight(const eng::Object* o) { return o && o->activeInHierarchy(); }
}  // namespace

void MoonMortarRabbit::declare(eng::Fields<MoonMortarRabbit>& f) {
    f.add("nowPosition", &MoonMortarRabbit::nowPosition, eng::FieldTag::View);
    f.add("itemString", &MoonMortarRabbit::itemString, eng::FieldTag::Item);
    f.add("powerPlugs", &MoonMortarRabbit::powerPlugs, eng::FieldTag::Switched);
    f.add("coffees", &MoonMortarRabbit::coffees, eng::FieldTag::Switched);
    f.add("moveTime", &MoonMortarRabbit::moveTime);
    f.add("rabbitBody", &MoonMortarRabbit::rabbitBody);
    f.add("rabbitHead", &MoonMortarRabbit::rabbitHead);
    f.add("rabbitArms", &MoonMortarRabbit::rabbitArms);
    f.add("bodyZ", &MoonMortarRabbit::bodyZ);
    f.add("headZ", &MoonMortarRabbit::headZ);
    f.add("armZ", &MoonMortarRabbit::armZ);
    f.add("downTime1", &MoonMortarRabbit::downTime1);
    f.add("downDelayTime1", &MoonMortarRabbit::downDelayTime1);
    f.add("upTime1", &MoonMortarRabbit::upTime1);
    f.add("upDelayTime1", &MoonMortarRabbit::upDelayTime1);
    f.add("poundCount", &MoonMortarRabbit::poundCount);
    f.add("downTime2", &MoonMortarRabbit::downTime2);
    f.add("downDelayTime2", &MoonMortarRabbit::downDelayTime2);
    f.add("upTime2", &MoonMortarRabbit::upTime2);
    f.add("upDelayTime2", &MoonMortarRabbit::upDelayTime2);
    f.add("groundCoffeeDelayTime", &MoonMortarRabbit::groundCoffeeDelayTime);
}

void MoonMortarRabbit::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // A plug that has been pulled out, or finished coffee, blocks the mortar for as long as it
    // shows.
    if (shown(at(powerPlugs, 1)) || shown(at(coffees, 2))) return;
    // The order matters: the tucked plug comes before everything else, and beans already in the
    // mortar are ground before the held item is looked at. With none of these, a click gives a
    // single pound that changes nothing.
    if (shown(at(powerPlugs, 0))) startRoutine(MovePowerPlugs());
    else if (shown(at(coffees, 0))) startRoutine(MakeGroundCoffee());
    else if (!itemString.empty() && gm->inventory.inventorySelectString == itemString) startRoutine(OnCoffeBean());
    else startRoutine(PoundMortarOnce());
}

// The routine is started here on the rabbit, so a caller such as the plug needs no routine of its
// own to have the clicks turned back on.
void MoonMortarRabbit::ColliderOffOn() { startRoutine(ColliderOffOnRoutine()); }

eng::Routine MoonMortarRabbit::ColliderOffOnRoutine() {
    object().setClickEnabled(false);
    co_await eng::wait(0.25);
    object().setClickEnabled(true);
}

// Starts the turns and returns at once; the caller waits out the time. Turns are relative, so
// every call with -1 needs one with +1: a headZ of 10 goes -10, then +10, and the head is back
// where it was.
void MoonMortarRabbit::pose(float sign, float time) {
    GameManager* gm = GameManager::instance;
    startRoutine(gm->Rotate(rabbitBody, 0, 0, sign * bodyZ, time));
    startRoutine(gm->Rotate(rabbitHead, 0, 0, sign * headZ, time));
    for (eng::Object* arm : rabbitArms) startRoutine(gm->Rotate(arm, 0, 0, sign * armZ, time));
}

eng::Routine MoonMortarRabbit::MovePowerPlugs() {
    GameManager* gm = GameManager::instance;
    eng::Object* tucked = at(powerPlugs, 0);
    eng::Object* out = at(powerPlugs, 1);
    object().setClickEnabled(false);
    if (tucked && out) {
        // The tucked plug slides exactly onto the place of the pulled-out one, so the swap after
        // the wait can't be seen.
        eng::Vec3 d = out->localPosition() - tucked->localPosition();
        startRoutine(gm->Move_SmoothStep(tucked, d.x, d.y, moveTime));
    }
    co_await eng::wait(moveTime);
    GameManager::ActiveOn(out);
    GameManager::ActiveOff(tucked);
    object().setClickEnabled(true);
}

eng::Routine MoonMortarRabbit::OnCoffeBean() {
    GameManager* gm = GameManager::instance;
    object().setClickEnabled(false);
    AudioManager::Play(kMortarBeanSound);
    gm->useItem();
    eng::Object* bean = at(coffees, 0);
    // The bean's place in the scene is where it should land. It is lifted to kBeanDropY first and
    // then falls by the difference: a landing y of 100 and a drop from 300 would give -200.
    eng::Vec3 target = bean ? bean->localPosition() : eng::Vec3{};
    if (bean) {
        bean->setLocalPosition({target.x, kBeanDropY, target.z});
        GameManager::ActiveOn(bean);
    }
    co_await eng::wait(0.5);
    startRoutine(gm->Move_SpeedUp(bean, 0, target.y - kBeanDropY, moveTime));
    // Clicks stay off for the whole fall and a little longer, since a shown coffees[0] already
    // makes the next click grind.
    co_await eng::wait(moveTime + 0.25);
    object().setClickEnabled(true);
}

// One full stroke, down and up. The sound comes after downTime, when the arms reach the bottom,
// and the routine lasts as long as its four times added together, so a caller can wait for it and
// find the rabbit upright.
eng::Routine MoonMortarRabbit::Pound(float downTime, float downDelayTime, float upTime, float upDelayTime) {
    pose(-1, downTime);
    co_await eng::wait(downTime);
    AudioManager::Play(kMortarPoundSound);
    co_await eng::wait(downDelayTime);
    pose(+1, upTime);
    co_await eng::wait(upTime + upDelayTime);
}

eng::Routine MoonMortarRabbit::PoundMortarOnce() {
    object().setClickEnabled(false);
    // Waiting for the whole stroke keeps a further click from starting new turns on top of
    // unfinished ones.
    co_await eng::waitFor(startRoutine(Pound(downTime1, downDelayTime1, upTime1, upDelayTime1)));
    object().setClickEnabled(true);
}

eng::Routine MoonMortarRabbit::MakeGroundCoffee() {
    GameManager* gm = GameManager::instance;
    object().setClickEnabled(false);
    gm->ScreenArrowNone();
    // Each stroke ends before the next begins. A poundCount of 0 goes straight to the delay.
    for (int i = 0; i < poundCount; ++i)
        co_await eng::waitFor(startRoutine(Pound(downTime2, downDelayTime2, upTime2, upDelayTime2)));
    co_await eng::wait(groundCoffeeDelayTime);
    eng::Object* moving = at(coffees, 1);
    eng::Object* rest = at(coffees, 2);
    GameManager::ActiveOff(at(coffees, 0));
    GameManager::ActiveOn(moving);
    // Only the height is matched, so the moving coffee and the resting one must share the same x
    // for the swap to look smooth.
    if (moving && rest) startRoutine(gm->Move_SmoothStep(moving, 0, rest->localPosition().y - moving->localPosition().y, moveTime));
    co_await eng::wait(moveTime);
    // The coffee can't be clicked when it appears, only a quarter second later, so a click still
    // aimed at the mortar doesn't reach it.
    if (rest) rest->setClickEnabled(false);
    GameManager::ActiveOn(rest);
    GameManager::ActiveOff(moving);
    gm->ScreenArrowBottom();
    co_await eng::wait(0.25);
    if (rest) rest->setClickEnabled(true);
    object().setClickEnabled(true);
}

void MoonMortarPowerPlug::declare(eng::Fields<MoonMortarPowerPlug>& f) {
    f.add("mortar", &MoonMortarPowerPlug::mortar);
}

void MoonMortarPowerPlug::onPointerClick(const eng::PointerEvent&) {
    // Once the pulled-out plug no longer shows, the rabbit answers clicks again; the short pause
    // keeps a quick second click on the plug from setting it pounding.
    if (auto* m = mortar ? mortar->get<MoonMortarRabbit>() : nullptr) m->ColliderOffOn();
}

void MoonMortarSheep::declare(eng::Fields<MoonMortarSheep>& f) {
    f.add("nowPosition", &MoonMortarSheep::nowPosition, eng::FieldTag::View);
    f.add("sheeps", &MoonMortarSheep::sheeps, eng::FieldTag::Switched);
    f.add("sheepMoveTime", &MoonMortarSheep::sheepMoveTime);
    f.add("keyCards", &MoonMortarSheep::keyCards, eng::FieldTag::Switched);
    f.add("keyCardMoveTime", &MoonMortarSheep::keyCardMoveTime);
}

void MoonMortarSheep::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // The sheep comes only when no sheep and neither of the first two cards is in sight while
    // keyCards[2] is. That third entry serves purely as a condition: the routines below never
    // switch it.
    if (!inSight(at(sheeps, 0)) && !inSight(at(sheeps, 1)) && !inSight(at(keyCards, 0)) && !inSight(at(keyCards, 1)) &&
        inSight(at(keyCards, 2))) {
        startRoutine(ComeOutSheep());
    } else if (inSight(at(keyCards, 0))) {
        startRoutine(ComeOutKeyCard());
    }
}

eng::Routine MoonMortarSheep::ComeOutSheep() {
    GameManager* gm = GameManager::instance;
    object().setClickEnabled(false);
    gm->ScreenArrowNone();
    co_await eng::wait(0.5);
    eng::Object* rising = at(sheeps, 0);
    if (rising) {
        // The height in the scene is the end of the rise. The sheep starts at kRiseFromY and moves
        // up by the difference, so it finishes at p.y, ready to be replaced by sheeps[1].
        eng::Vec3 p = rising->localPosition();
        rising->setLocalPosition({p.x, kRiseFromY, p.z});
        GameManager::ActiveOn(rising);
        startRoutine(gm->Move_SmoothStep(rising, 0, p.y - kRiseFromY, sheepMoveTime));
    }
    // The extra half second holds the risen sheep still before the swap.
    co_await eng::wait(sheepMoveTime + 0.5);
    GameManager::ActiveOn(at(sheeps, 1));
    GameManager::ActiveOff(rising);
    object().setClickEnabled(true);
    gm->ScreenArrowBottom();
}

eng::Routine MoonMortarSheep::ComeOutKeyCard() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    object().setClickEnabled(false);
    eng::Object* edge = at(keyCards, 0);
    eng::Object* out = at(keyCards, 1);
    if (edge && out) {
        float dy = out->localPosition().y - edge->localPosition().y;
        // Waits for the move itself rather than for a set time. If either card object is unset,
        // the slide is skipped and the swap follows at once.
        co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(edge, 0, dy, keyCardMoveTime)));
    }
    GameManager::ActiveOn(out);
    GameManager::ActiveOff(edge);
    object().setClickEnabled(true);
    gm->ScreenArrowBottom();
}

}  // namespace game
