/*
 * Runs a tap whose finger is drawn by two objects, one for coming out and one for going in, and an
 * arm that rises and sinks. A click opens the tap, closes it or, with the ring in hand, hands over
 * to OnRing. CopyPose passes the pose from one finger object to the other, so a click in mid-move
 * turns the finger round from where it is. OnRing and GoInArm switch click areas off while their
 * moves last and on again afterwards.
 */
#include "game/exhibits/staffroom/washstand.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;

namespace {

// The arm waits below the drain at this local height.
constexpr float kArmDownY = 136;

}  // namespace

void WashstandFaucet::declare(eng::Fields<WashstandFaucet>& f) {
    f.add("nowPosition", &WashstandFaucet::nowPosition, eng::FieldTag::View);
    f.add("faucetClose", &WashstandFaucet::faucetClose);
    f.add("faucetOpen", &WashstandFaucet::faucetOpen);
    f.add("fingerGoIn", &WashstandFaucet::fingerGoIn);
    f.add("fingerComeOut", &WashstandFaucet::fingerComeOut);
    f.add("moveTime", &WashstandFaucet::moveTime);
    f.add("goInTargetPos", &WashstandFaucet::goInTargetPos);
    f.add("goInTargetRotZ", &WashstandFaucet::goInTargetRotZ);
    f.add("comeOutTargetPos", &WashstandFaucet::comeOutTargetPos);
    f.add("comeOutTargetRotZ", &WashstandFaucet::comeOutTargetRotZ);
    f.add("rings", &WashstandFaucet::rings);
    f.add("onRingDelyaTime", &WashstandFaucet::onRingDelyaTime);
    f.add("beforeArmDelayTime", &WashstandFaucet::beforeArmDelayTime);
    f.add("arm", &WashstandFaucet::arm);
    f.add("sapphire", &WashstandFaucet::sapphire);
    f.add("armMoveTime", &WashstandFaucet::armMoveTime);
    f.add("mirrorZoom", &WashstandFaucet::mirrorZoom);
}

// The distance between the two poses is the measure for the finger's speed, about 23.7 with the
// default poses. The fallback of 1 keeps coinciding poses from causing a division by zero in
// StartFingerToTarget.
void WashstandFaucet::awake() {
    float d = std::hypot(comeOutTargetPos.x - goInTargetPos.x, comeOutTargetPos.y - goInTargetPos.y);
    baseDist = d == 0 ? 1 : d;
}

float WashstandFaucet::ShortTurn(float from, float to) {
    float turn = to - from;
    // Brings the turn into 0 to 360 before the long way is folded back: 126 to 109.9 gives -16.1,
    // then 343.9, then -16.1 again, and 350 to 10 gives -340, then 20.
    turn -= 360.0f * std::floor(turn / 360.0f);
    turn = std::clamp(turn, 0.0f, 360.0f);
    if (turn > 180) turn -= 360;
    return turn;
}

// dest keeps its own z and its x and y rotation; the in-plane position and turn are what passes
// over.
void WashstandFaucet::CopyPose(const Object* source, Object* dest) {
    if (!source || !dest) return;
    eng::Vec3 s = source->localPosition(), d = dest->localPosition();
    dest->setLocalPosition({s.x, s.y, d.z});
    eng::Vec3 e = dest->localEuler();
    dest->setLocalEuler({e.x, e.y, source->localEuler().z});
}

void WashstandFaucet::StartFingerToTarget(Object* finger, eng::Vec2 pos, float rotZ) {
    GameManager* gm = GameManager::instance;
    if (!gm || !finger) return;
    eng::Vec3 p = finger->localPosition();
    float dist = std::hypot(pos.x - p.x, pos.y - p.y);
    // The time is in proportion to the way left, so a finger turned round halfway needs half of
    // moveTime. The floor keeps the duration above zero when the finger is already there.
    float t = std::max(moveTime * dist / baseDist, 1e-4f);
    bool out = finger == fingerComeOut;
    if (out) comeOutAnimEndTime = time().time + t;
    float turn = ShortTurn(finger->localEuler().z, rotZ);
    // References, so the ids stored below land in this finger's own pair, where the next call
    // finds them to stop.
    eng::RoutineId& moveCo = out ? comeOutMoveCo : goInMoveCo;
    eng::RoutineId& rotCo = out ? comeOutRotCo : goInRotCo;
    // A new move starts from wherever the finger is now.
    if (moveCo) stopRoutine(moveCo);
    if (rotCo) stopRoutine(rotCo);
    moveCo = startRoutine(gm->Move_SmoothStep(finger, pos.x - p.x, pos.y - p.y, t));
    rotCo = startRoutine(gm->Rotate_SmoothStep(finger, 0, 0, turn, t));
}

void WashstandFaucet::Toggle() {
    AudioManager::Play(17);
    bool open = shown(faucetOpen);
    GameManager::ActiveOff(open ? faucetOpen : faucetClose);
    GameManager::ActiveOn(open ? faucetClose : faucetOpen);
}

void WashstandFaucet::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // The order of the tests matters: a given ring ends the finger's part, and a closed tap is
    // dealt with before the hand is looked at, so the ring can be given only while the tap runs.
    if (shown(rings.empty() ? nullptr : rings[0])) {
        // The ring is given: the tap only runs and stops, and not while the arm is up.
        if (!shown(arm)) Toggle();
        return;
    }
    if (shown(faucetClose)) {
        Toggle();
        CopyPose(fingerGoIn, fingerComeOut);
        GameManager::ActiveOn(fingerComeOut);
        GameManager::ActiveOff(fingerGoIn);
        StartFingerToTarget(fingerComeOut, comeOutTargetPos, comeOutTargetRotZ);
        return;
    }
    if (gm->inventory.inventorySelectString == kRing) {
        startRoutine(OnRing());
        return;
    }
    Toggle();
    CopyPose(fingerComeOut, fingerGoIn);
    GameManager::ActiveOn(fingerGoIn);
    GameManager::ActiveOff(fingerComeOut);
    StartFingerToTarget(fingerGoIn, goInTargetPos, goInTargetRotZ);
}

eng::Routine WashstandFaucet::OnRing() {
    GameManager* gm = GameManager::instance;
    // Off until the end of the routine, so that clicks during the waits neither toggle the tap nor
    // start this again.
    GameManager::ColliderOff(&object());
    GameManager::ColliderOff(mirrorZoom);
    gm->ScreenArrowNone();
    gm->useItem();
    interaction::showAll(rings);
    AudioManager::Play(5);
    // The finger finishes coming out before it takes the ring down.
    double left = std::max(0.0, comeOutAnimEndTime - time().time);
    // A ring given 0.2 s into a 0.5 s move adds the remaining 0.3 s; a finger already at rest adds
    // nothing.
    co_await eng::wait(onRingDelyaTime + left);
    CopyPose(fingerComeOut, fingerGoIn);
    GameManager::ActiveOn(fingerGoIn);
    GameManager::ActiveOff(fingerComeOut);
    StartFingerToTarget(fingerGoIn, goInTargetPos, goInTargetRotZ);
    // The finger sets out from the come-out pose, so its way is the full baseDist and takes the
    // whole moveTime.
    co_await eng::wait(moveTime);
    GameManager::ActiveOff(fingerGoIn);
    co_await eng::wait(beforeArmDelayTime);
    if (arm) {
        // The height the arm has now is where it will end: from 300, say, it is dropped to 136 and
        // then rises by 164.
        eng::Vec3 a = arm->localPosition();
        arm->setLocalPosition({a.x, kArmDownY, a.z});
        GameManager::ColliderOff(sapphire);
        arm->setActive(true);
        startRoutine(gm->Move_SmoothStep(arm, 0, a.y - kArmDownY, armMoveTime));
    }
    co_await eng::wait(armMoveTime + 0.5);
    GameManager::ColliderOn(&object());
    GameManager::ColliderOn(mirrorZoom);
    GameManager::ColliderOn(sapphire);
    gm->ScreenArrowBottom();
}

void GoInArm::declare(eng::Fields<GoInArm>& f) {
    f.add("faucet", &GoInArm::faucet);
    f.add("mirrorZoom", &GoInArm::mirrorZoom);
    f.add("delayTime", &GoInArm::delayTime);
    f.add("armMoveTime", &GoInArm::armMoveTime);
}

void GoInArm::start() { startRoutine(GoIn()); }

eng::Routine GoInArm::GoIn() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    GameManager::ColliderOff(faucet);
    GameManager::ColliderOff(mirrorZoom);
    co_await eng::wait(delayTime);
    // Read after the delay, so the way down fits the height at that moment; from 300 it is 136 -
    // 300 = -164.
    float y = object().localPosition().y;
    startRoutine(gm->Move_SmoothStep(&object(), 0, kArmDownY - y, armMoveTime));
    co_await eng::wait(armMoveTime + 0.5);
    GameManager::ColliderOn(faucet);
    GameManager::ColliderOn(mirrorZoom);
    GameManager::ActiveOff(&object());
}

}  // namespace game
