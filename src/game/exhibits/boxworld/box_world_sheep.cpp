/*
 * Runs the sheep scene's actors as timed routines that share one manager object. Click handlers
 * test ready() first, and their routines then raise the manager's work flag, play their moves and
 * release the flag at the end. A move begun with startRoutine runs alongside its caller, so an
 * eng::wait of matching length holds back the next step. Progress lives in the manager's
 * sheepState and in which of its objects are active.
 */
#include "game/exhibits/boxworld/box_world_sheep.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/boxworld/box_world_manager.h"

namespace game {

using eng::Object;
using eng::Vec3;
using namespace boxworld;

// Breadbasket -----------------------------------------------------------------------

void WorldInsideTheBoxBreadbasket::declare(eng::Fields<WorldInsideTheBoxBreadbasket>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxBreadbasket::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxBreadbasket::nowPosition, eng::FieldTag::View);
    f.add("cabbageDropTime", &WorldInsideTheBoxBreadbasket::cabbageDropTime);
    f.add("jumpCount", &WorldInsideTheBoxBreadbasket::jumpCount);
    f.add("jumpY", &WorldInsideTheBoxBreadbasket::jumpY);
    f.add("moveTime", &WorldInsideTheBoxBreadbasket::moveTime);
}

void WorldInsideTheBoxBreadbasket::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    // GiveCabbage() replaces "hungry" before its first wait, so a further click does not feed the
    // sheep twice.
    if (ready(m, nowPosition) && m->sheepState == "hungry") startRoutine(GiveCabbage());
}

eng::Routine WorldInsideTheBoxBreadbasket::GiveCabbage() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->sheepState = "eat";
    m->work = true;
    AudioManager::Play(5);
    // The cabbage falls from y 132 by 120 and rests at y 12. The wait below runs even without a
    // cabbage object, so the walk starts after 0.5 + 0.5 = 1 second by default either way.
    if (m->cabbage) {
        m->cabbage->setLocalPosition({0, 132, 0});
        GameManager::ActiveOn(m->cabbage);
        startRoutine(gm->Move_SpeedUp(m->cabbage, 0, -120, cabbageDropTime));
    }
    co_await eng::wait(cabbageDropTime + 0.5);

    Object* sheep = at(m->sheeps, 0);
    Object* eating = at(m->sheeps, 1);
    if (sheep && eating) {
        // The walk covers the x gap between the two sheep objects, so the swap below happens in
        // place: standing at 50 and eating at 230 gives dx 180. Height is not adjusted.
        const float dx = eating->localPosition().x - sheep->localPosition().x;
        co_await eng::waitFor(startRoutine(HopWalk(this, sheep, dx, 0, jumpCount, jumpY, moveTime)));
    }
    co_await eng::wait(0.5);
    GameManager::ActiveOn(eating);
    GameManager::ActiveOff(sheep);
    m->work = false;
}

// Bleating --------------------------------------------------------------------------

void WorldInsideTheBoxSheep::declare(eng::Fields<WorldInsideTheBoxSheep>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxSheep::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxSheep::nowPosition, eng::FieldTag::View);
    f.add("sfxClip", &WorldInsideTheBoxSheep::sfxClip);
}

void WorldInsideTheBoxSheep::awake() {
    // With an empty name clip_ stays null, and a click then runs the rocking silently with steps
    // of zero length.
    if (!sfxClip.empty()) clip_ = eng::Audio::global().clip(sfxClip, false);
}

void WorldInsideTheBoxSheep::onPointerClick(const eng::PointerEvent&) {
    if (ready(managerOf(worldInsideTheBoxManager), nowPosition)) startRoutine(SheepBleating());
}

eng::Routine WorldInsideTheBoxSheep::SheepBleating() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    if (clip_ && AudioManager::instance) AudioManager::instance->SFXPlay(clip_);
    // The weights in the table add up to 6, so a 3 second clip gives r = 0.5 and steps of 0.5, 1,
    // 1 and 0.5 seconds. The tilt goes 5, -5, 5, 0 and so ends where it began.
    const float r = float(clip_ ? clip_->length : 0) / 6;
    // Rock 1 : 2 : 2 : 1, as long as the bleat.
    const float steps[][2] = {{5, 1}, {-10, 2}, {10, 2}, {-5, 1}};
    for (const auto& s : steps) {
        startRoutine(gm->Rotate(&object(), 0, 0, s[0], s[1] * r));
        co_await eng::wait(s[1] * r);
    }
    m->work = false;
}

// Eating ----------------------------------------------------------------------------

void WorldInsideTheBoxSheepEat::declare(eng::Fields<WorldInsideTheBoxSheepEat>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxSheepEat::worldInsideTheBoxManager);
    f.add("rotateZ", &WorldInsideTheBoxSheepEat::rotateZ);
    f.add("rotateTime", &WorldInsideTheBoxSheepEat::rotateTime);
}

void WorldInsideTheBoxSheepEat::onEnable() { startRoutine(Eat()); }

eng::Routine WorldInsideTheBoxSheepEat::Eat() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    const Vec3 e = object().localEuler();
    // Each enable starts a new bob, and the last one may have stopped in mid-swing; starting from
    // z 0 keeps the swing centred. With rotateZ 8 the angle runs 8, -8, 8 and so on, with a full
    // period of 4 * 0.25 = 1 second.
    object().setLocalEuler({e.x, e.y, 0});
    startRoutine(gm->Rotate(&object(), 0, 0, rotateZ, rotateTime));
    co_await eng::wait(rotateTime);
    if (rotateTime <= 0) co_return;  // a bob without length would never yield
    for (;;) {
        startRoutine(gm->Rotate(&object(), 0, 0, -2 * rotateZ, 2 * rotateTime));
        co_await eng::wait(2 * rotateTime);
        startRoutine(gm->Rotate(&object(), 0, 0, 2 * rotateZ, 2 * rotateTime));
        co_await eng::wait(2 * rotateTime);
    }
}

// Poop ------------------------------------------------------------------------------

void WorldInsideTheBoxSheepPoop::declare(eng::Fields<WorldInsideTheBoxSheepPoop>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxSheepPoop::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxSheepPoop::nowPosition, eng::FieldTag::View);
    f.add("moveY", &WorldInsideTheBoxSheepPoop::moveY);
    f.add("moveTime", &WorldInsideTheBoxSheepPoop::moveTime);
    f.add("delyaTime", &WorldInsideTheBoxSheepPoop::delyaTime);
    f.add("schaleChangeTime1", &WorldInsideTheBoxSheepPoop::schaleChangeTime1);
    f.add("schaleChangeTime2", &WorldInsideTheBoxSheepPoop::schaleChangeTime2);
}

void WorldInsideTheBoxSheepPoop::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    if (!ready(m, nowPosition)) return;
    // The rain shows the spot when it soaks the dropped acorn; without an active spot the poop
    // goes to the sheep instead.
    if (m->spot && m->spot->activeSelf()) startRoutine(Fertilizing());
    else startRoutine(PutOnSheepHead());
}

eng::Routine WorldInsideTheBoxSheepPoop::Fertilizing() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    Object& self = object();
    m->work = true;
    startRoutine(gm->Move_SmoothStep(&self, 0, moveY, moveTime));
    co_await eng::wait(moveTime + delyaTime);
    // The start height of moveY - 500 makes the fall by moveY end at y -500 whatever moveY is: 300
    // starts it at -200.
    self.setLocalPosition({41, moveY - 500, self.localPosition().z});
    co_await eng::wait(delyaTime);
    startRoutine(gm->Move_SpeedUp(&self, 0, -moveY, moveTime));
    co_await eng::wait(moveTime);
    AudioManager::Play(58);
    co_await eng::wait(0.5);

    startRoutine(gm->Move(&self, 0, -32, schaleChangeTime1));
    // The change is added to the scale, so -1 takes an object of scale 1 down to nothing. The wait
    // adds a second before the spot shrinks.
    startRoutine(gm->ScaleChange(&self, -1, -1, schaleChangeTime1));
    co_await eng::wait(schaleChangeTime1 + 1);
    if (m->spot) startRoutine(gm->ScaleChange(m->spot, -1, -1, schaleChangeTime2));
    co_await eng::wait(schaleChangeTime2);
    if (m->vine) {
        // The scale must be zero before the vine is shown, or it would appear at full size before
        // growing. An active vine is what the sun takes as solved.
        m->vine->setLocalScale({0, 0, 1});
        GameManager::ActiveOn(m->vine);
        startRoutine(gm->ScaleChange(m->vine, 1, 1, schaleChangeTime2));
    }
    co_await eng::wait(schaleChangeTime2 + 0.5);

    m->WorkFalse();
    GameManager::ActiveOff(m->spot);
    GameManager::ActiveOff(&self);
}

eng::Routine WorldInsideTheBoxSheepPoop::PutOnSheepHead() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    Object& self = object();
    m->work = true;
    startRoutine(gm->Move_SmoothStep(&self, 0, moveY, moveTime));
    co_await eng::wait(moveTime + delyaTime);

    const bool standing = at(m->sheeps, 0) && m->sheeps[0]->activeSelf();
    Object* head = at(m->sheepPoops, standing ? 1 : 3);
    Object* sheep = at(m->sheeps, standing ? 0 : 2);
    if (head && sheep) {
        // The head's position is relative to its sheep, so the two are added, with moveY on top
        // for the fall. Sheep (100, -400) and head (20, 150) give a start at (120, 50) and a
        // landing at (120, -250). If either is missing, the poop drops back to where it rose from.
        const Vec3 h = head->localPosition(), s = sheep->localPosition();
        self.setLocalPosition({h.x + s.x, h.y + s.y + moveY, h.z});
    }
    co_await eng::wait(delyaTime);
    startRoutine(gm->Move_SpeedUp(&self, 0, -moveY, moveTime));
    co_await eng::wait(moveTime);
    AudioManager::Play(58);
    co_await eng::wait(1.0);

    m->WorkFalse();
    // Entries 1 to 3 all go on, not just the one aimed at, and take the place of this object.
    for (size_t k = 1; k <= 3; ++k) GameManager::ActiveOn(at(m->sheepPoops, k));
    GameManager::ActiveOff(&self);
}

}  // namespace game
