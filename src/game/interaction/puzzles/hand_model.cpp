/*
 * Advances one finger to its next pose on a click, then tests the whole hand. The state lies in
 * which objects are active: one of fingers marks the current pose, and answerFinders are counted
 * to decide whether the hand is solved.
 */
#include "game/interaction/puzzles/hand_model.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

void HandModel::declare(eng::Fields<HandModel>& f) {
    f.add("nowPosition", &HandModel::nowPosition, eng::FieldTag::View);
    f.add("frameHand", &HandModel::frameHand);
    f.add("fingers", &HandModel::fingers, eng::FieldTag::Switched);
    f.add("answerFinders", &HandModel::answerFinders);
    f.add("middleFinger", &HandModel::middleFinger, eng::FieldTag::Switched);
}

void HandModel::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // Solving hides middleFinger[0], so this test also ends further posing once the puzzle is
    // done.
    if (middleFinger.size() < 2 || !middleFinger[0] || !middleFinger[0]->activeSelf()) return;
    if (AudioManager::instance) AudioManager::instance->UISFXPlay(11);  // sound 11 is an interface sound
    for (int i = 0; i < kPoses && size_t(i) < fingers.size(); ++i) {
        if (!fingers[size_t(i)] || !fingers[size_t(i)]->activeSelf()) continue;
        fingers[size_t(i)]->setActive(false);
        // The poses wrap round: with four of them, pose 3 leads to 0, and with a list of three,
        // pose 2 does.
        size_t next = size_t((i + 1) % std::min<int>(kPoses, int(fingers.size())));
        GameManager::ActiveOn(fingers[next]);
        // Without this break the loop would reach the pose just shown and advance it again.
        break;
    }
    int right = 0;
    for (eng::Object* a : answerFinders) right += a && a->activeSelf();
    if (frameHand && frameHand->activeSelf() && right == kFingers) {
        gm->ClearEffect();
        middleFinger[0]->setActive(false);
        GameManager::ActiveOn(middleFinger[1]);
    }
}

}  // namespace game
