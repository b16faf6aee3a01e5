/*
 * Slides one object to another's place and then shows the second instead. Both skeleton parts pass
 * their own pair to the shared base, which does the checks and the motion.
 */
#include "game/exhibits/staffroom/skeleton.h"

#include "game/core/game_manager.h"

namespace game {

void SkeletonHead::declare(eng::Fields<SkeletonHead>& f) {
    f.add("nowPosition", &SkeletonHead::nowPosition, eng::FieldTag::View);
    f.add("heads", &SkeletonHead::heads);
    f.add("moveTime", &SkeletonHead::moveTime);
}

void SkeletonChestPocket::declare(eng::Fields<SkeletonChestPocket>& f) {
    f.add("nowPosition", &SkeletonChestPocket::nowPosition, eng::FieldTag::View);
    f.add("planchettes", &SkeletonChestPocket::planchettes);
    f.add("moveTime", &SkeletonChestPocket::moveTime);
}

void SkeletonSlide::slide(const std::vector<eng::Object*>& pair) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || pair.size() < 2 || !pair[0] || !pair[1]) return;
    // Once [0] is hidden the slide is done, and further clicks do nothing.
    if (!pair[0]->activeSelf()) return;
    startRoutine(Slide(pair[0], pair[1]));
}

eng::Routine SkeletonSlide::Slide(eng::Object* from, eng::Object* to) {
    GameManager* gm = GameManager::instance;
    // After the wait the objects are reached through these references, not the raw pointers.
    eng::ObjRef a(from), b(to);
    GameManager::ColliderOff(&object());
    // From (10, 0) to (25, -5) the move is (15, -5).
    eng::Vec3 d = to->localPosition() - from->localPosition();
    startRoutine(gm->Move_SmoothStep(from, d.x, d.y, moveTime));
    co_await eng::wait(moveTime);
    GameManager::ColliderOn(&object());
    GameManager::ActiveOn(b.get());
    GameManager::ActiveOff(a.get());
}

}  // namespace game
