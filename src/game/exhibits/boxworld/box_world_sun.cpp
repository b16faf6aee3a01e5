/*
 * Plays the end of an attempt as one long routine, started by a click while sunState is "morning".
 * The sun sinks, the skies scroll, the sheep falls asleep and the fox moves; then the routine
 * splits into a solved ending that leaves the box and a failed one that resets the puzzle. Scene
 * changes are timed by waits that match the moves started beside them.
 */
#include "game/exhibits/boxworld/box_world_sun.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "game/core/game_manager.h"
#include "game/exhibits/boxworld/box_world_manager.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

using eng::Object;
using eng::Vec3;
using namespace boxworld;

void WorldInsideTheBoxSun::declare(eng::Fields<WorldInsideTheBoxSun>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxSun::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxSun::nowPosition, eng::FieldTag::View);
    f.add("sunMoveTime", &WorldInsideTheBoxSun::sunMoveTime);
    f.add("skyMoveTime", &WorldInsideTheBoxSun::skyMoveTime);
    f.add("skyBounceY", &WorldInsideTheBoxSun::skyBounceY);
    f.add("skyBounceTime", &WorldInsideTheBoxSun::skyBounceTime);
    f.add("foxMoveTime", &WorldInsideTheBoxSun::foxMoveTime);
    f.add("boxs", &WorldInsideTheBoxSun::boxs);
    f.add("boxZooms", &WorldInsideTheBoxSun::boxZooms);
}

void WorldInsideTheBoxSun::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    if (!ready(m, nowPosition) || m->sunState != "morning") return;
    // The outcome is fixed here, at the click, and passed by value. Nightfall() sets sunState to
    // "night" before its first wait, so a second click does not start it again.
    startRoutine(Nightfall(m->vine && m->vine->activeSelf()));
}

eng::Routine WorldInsideTheBoxSun::Sun_Move(Object* o, float dx, float dy, float t) {
    eng::ObjRef ref(o);
    if (!o) co_return;
    const Vec3 start = o->localPosition();
    // The loop below would not run at all for a zero time, so the whole offset is applied at once.
    if (t <= 0) {
        o->setLocalPosition({start.x + dx, start.y + dy, start.z});
        co_return;
    }
    float elapsed = 0;
    while (elapsed < t) {
        elapsed = std::min(elapsed + time().deltaTime, t);
        const float u = elapsed / t;
        // Sideways motion eases out and downward motion eases in. Halfway, at u = 0.5, fx is 0.875
        // and fy about 0.38, so a move of (1000, -105) has reached roughly (875, -40).
        const float fx = eng::clamp01(1 - std::pow(1 - u, 3.0f));
        const float fy = eng::clamp01(std::pow(u, 1.4f));
        // The object may have gone while the routine was suspended, so it is looked up again each
        // frame before use.
        if (!(o = ref.get())) co_return;
        o->setLocalPosition({start.x + dx * fx, start.y + dy * fy, start.z});
        co_await eng::nextFrame();
    }
}

eng::Routine WorldInsideTheBoxSun::Nightfall(bool solved) {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    Object* sky0 = at(m->skys, 0);
    Object* sky1 = at(m->skys, 1);

    gm->ScreenArrowNone();
    m->sunState = "night";
    m->work = true;
    startRoutine(Sun_Move(&object(), 1000, -105, sunMoveTime));
    // Set to 0 before it is shown, so the fade-in does not begin with a flash of full shadow.
    setWhite(m->shadow, 0);
    GameManager::ActiveOn(m->shadow);
    if (m->shadow) startRoutine(gm->ObjectFadeIn(m->shadow, sunMoveTime));
    co_await eng::wait(sunMoveTime);

    if (sky1) {
        // Starting at 1632, the second sky ends at 1632 - 1104 = 528. The bounce adds skyBounceY
        // and takes it away again, so it does not alter that.
        sky1->setLocalPosition({-240, 1632, 0});
        GameManager::ActiveOn(sky1);
    }
    for (Object* s : {sky0, sky1})
        if (s) startRoutine(gm->Move_SpeedUp(s, 0, -1104, skyMoveTime));
    co_await eng::wait(skyMoveTime);
    for (Object* s : {sky0, sky1})
        if (s) startRoutine(gm->Move(s, 0, skyBounceY, skyBounceTime));
    co_await eng::wait(skyBounceTime);
    for (Object* s : {sky0, sky1})
        if (s) startRoutine(gm->Move(s, 0, -skyBounceY, skyBounceTime));
    co_await eng::wait(skyBounceTime + 0.5);

    // The sheep falls asleep where it stands (a sleeping sheep stays put).
    Object* sleeping = at(m->sheeps, 2);
    // Stays -1 when no sheep is active; with several active, the highest index wins.
    int shown = -1;
    for (size_t i = 0; i < m->sheeps.size(); ++i)
        if (m->sheeps[i] && m->sheeps[i]->activeSelf()) shown = int(i);
    if ((shown == 0 || shown == 1) && sleeping) {
        Object* awake = m->sheeps[size_t(shown)];
        GameManager::ActiveOff(awake);
        const Vec3 p = awake->localPosition();
        sleeping->setLocalPosition({p.x - 5, p.y - 3, sleeping->localPosition().z});
        GameManager::ActiveOn(sleeping);
    }
    co_await eng::wait(1.0);

    if (Object* fox = at(m->foxs, 0)) startRoutine(gm->Move_SmoothStep(fox, 0, -160, foxMoveTime));
    co_await eng::wait(foxMoveTime);
    startRoutine(gm->FadeIn(3));
    // Outlasts the 3 second fade by one second, so the swaps in both endings begin after it has
    // finished.
    co_await eng::wait(4.0);

    if (solved) {
        GameManager::ActiveOn(at(m->foxs, 2));
        GameManager::ActiveOff(at(m->foxs, 0));
        startRoutine(gm->FadeOut(3));
        co_await eng::wait(3.5);
        startRoutine(gm->FadeIn(3));
        co_await eng::wait(5.0);
        // The camera offset and the view name set below come from the same jump entry and must
        // change together, or the view checks would not match what the camera shows.
        gm->CameraMove(jumps::kOutOfTheBox.dx, jumps::kOutOfTheBox.dy);
        if (Object* bg = at(gm->backGround_StorageRoom, 0)) {
            bg->setLocalPosition({-165.5f, 260, 0});
            bg->setLocalScale({3, 3, 1});
        }
        gm->nowPosition = jumps::kOutOfTheBox.view;
        gm->ScreenArrowBottom();
        GameManager::ActiveOff(at(boxs, 0));
        GameManager::ActiveOff(at(boxZooms, 0));
        GameManager::ActiveOn(at(boxs, 1));
        GameManager::ActiveOn(at(boxZooms, 1));
        GameManager::ColliderOff(at(boxZooms, 1));
        startRoutine(gm->FadeOut(3));
        co_return;  // the box world stays busy for good
    }

    Object* fail = at(m->sheeps, 3);
    if (fail && sleeping) {
        // Undoes the x shift made on falling asleep: an awake sheep at (100, -300) slept at (95,
        // -303), and this one lies at (100, -314).
        const Vec3 p = sleeping->localPosition();
        fail->setLocalPosition({p.x + 5, p.y - 11, fail->localPosition().z});
        GameManager::ActiveOn(fail);
        GameManager::ActiveOff(sleeping);
    }
    GameManager::ActiveOn(at(m->foxs, 1));
    GameManager::ActiveOff(at(m->foxs, 0));
    startRoutine(gm->FadeOut(3));
    co_await eng::wait(3.5);
    startRoutine(gm->FadeIn(3));
    co_await eng::wait(5.0);
    // This ending does not restore work or sunState itself and relies on the reset for both. It
    // runs after the second fade and before the last one opens.
    m->ResetPuzzle();
    gm->ScreenArrowBottom();
    startRoutine(gm->FadeOut(3));
}

}  // namespace game
