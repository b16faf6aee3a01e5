// Small scares and story events that happen once, the first time their
// object is really on screen: a ghost that drops past a window, a ghost that
// rises, two rabbits that run off, a spider that climbs out of sight, and the
// fish plaque's pattern that, once seen, changes the CCTV room.
#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/fields.h"
#include "game/interaction/start/visibility_trigger.h"

namespace game {

class WindowGhost : public VisibilityTrigger {
public:
    static constexpr const char* kGhostView = "Ghost";  // no click answers to it

    float delayTime1 = 0.5f;
    float downTargetY = 223, downTargetMoveTime = 0.6f;
    std::string downSfx;
    float downSfxGapTime = 0.2f;
    float reboundY = 20, reboundTime = 0.2f;
    float delayTime2 = 0.8f, redFadeOutTime = 1;
    float upMoveY = 600, upMoveTime = 0.5f, upMoveDelayTime = 0.2f;

    static void declare(eng::Fields<WindowGhost>& f);
    void awake() override;

private:
    eng::Routine Act() override;
    eng::AudioClip* clip_ = nullptr;
};

class WindowGhost_ver2 : public VisibilityTrigger {
public:
    float delayTime1 = 0.5f, upMoveY = 600, upMoveTime = 0.5f, upMoveDelayTime = 0.2f;

    static void declare(eng::Fields<WindowGhost_ver2>& f);

private:
    eng::Routine Act() override;
};

class WindowRabbit : public VisibilityTrigger {
public:
    eng::Object* rabbit = nullptr;
    float waitTime = 0.5f, moveX = 400, moveTime = 0.8f;

    static void declare(eng::Fields<WindowRabbit>& f);

private:
    eng::Routine Act() override;
};

class WindowRabbit2 : public VisibilityTrigger {
public:
    eng::Object* rabbit = nullptr;
    float waitTime = 0.5f, moveY = 400, moveTime = 0.8f;

    static void declare(eng::Fields<WindowRabbit2>& f);

private:
    eng::Routine Act() override;
};

class SpiderWebSpider : public VisibilityTrigger {
public:
    float moveY = 300, moveTime = 1;

    static void declare(eng::Fields<SpiderWebSpider>& f);

private:
    eng::Routine Act() override;
};

class FishTapePatternRotorHint : public VisibilityTrigger {
public:
    eng::Object* cctvGhost = nullptr;
    eng::Object* cctvBlood = nullptr;
    eng::Object* patternRotorGiveUpButton = nullptr;

    static void declare(eng::Fields<FishTapePatternRotorHint>& f);

private:
    eng::Routine Act() override;
};

}  // namespace game
