// The washstand under the mirror: the tap brings a finger out of the drain
// and sends it back; with the tap running the ring goes on the finger, which
// sinks, and an arm rises from the drain holding a sapphire.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class WashstandFaucet : public eng::Component {
public:
    static constexpr const char* kRing = "Ring";

    std::string nowPosition;
    eng::Object* faucetClose = nullptr;
    eng::Object* faucetOpen = nullptr;
    eng::Object* fingerGoIn = nullptr;
    eng::Object* fingerComeOut = nullptr;
    float moveTime = 0.5f;  // travel time between the two poses
    eng::Vec2 goInTargetPos{-42.3f, 300.5f};
    float goInTargetRotZ = 109.9f;
    eng::Vec2 comeOutTargetPos{-40.61f, 276.83f};
    float comeOutTargetRotZ = 126;
    std::vector<eng::Object*> rings;  // [0] on the finger (shown once given), [1] in the basin
    float onRingDelyaTime = 0, beforeArmDelayTime = 0;
    eng::Object* arm = nullptr;
    eng::Object* sapphire = nullptr;
    float armMoveTime = 0;
    eng::Object* mirrorZoom = nullptr;  // the mirror's click object above, off during the ring

    // Run-time.
    float baseDist = 1;
    eng::RoutineId goInMoveCo = 0, goInRotCo = 0, comeOutMoveCo = 0, comeOutRotCo = 0;
    double comeOutAnimEndTime = 0;

    static void declare(eng::Fields<WashstandFaucet>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    // The signed turn from `from` to `to` degrees the short way, in (-180, 180].
    static float ShortTurn(float from, float to);

private:
    static void CopyPose(const eng::Object* source, eng::Object* dest);
    void StartFingerToTarget(eng::Object* finger, eng::Vec2 pos, float rotZ);
    void Toggle();
    eng::Routine OnRing();
};

// Carried by an object the scene shows once the sapphire is taken: it sinks
// back into the drain and hides itself, the tap and mirror locked meanwhile.
class GoInArm : public eng::Component {
public:
    eng::Object* faucet = nullptr;
    eng::Object* mirrorZoom = nullptr;
    float delayTime = 0;
    float armMoveTime = 0;

    static void declare(eng::Fields<GoInArm>& f);
    void start() override;

private:
    eng::Routine GoIn();
};

}  // namespace game
