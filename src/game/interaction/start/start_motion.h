// Start behaviours that animate once, when their object is first set up:
// moves, rotations, scaling, fades, sounds and shakes.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "game/interaction/shared.h"

namespace game {

class StartMove : public eng::Component, public interaction::MoveSettings {
public:
    static void declare(eng::Fields<StartMove>& f) { MoveSettings::declare(f); }
    void start() override;
};

class StartRotate : public eng::Component, public interaction::RotateSettings {
public:
    static void declare(eng::Fields<StartRotate>& f) { RotateSettings::declare(f); }
    void start() override;
};

// Scales schaleChangeObject; with colliderOff its click area is off during the delay only.
class StartScaleChange : public eng::Component {
public:
    bool colliderOff = false;
    eng::Object* schaleChangeObject = nullptr;
    float changeX = 0, changeY = 0, changeTime = 0;
    float delayTime = 0;
    static void declare(eng::Fields<StartScaleChange>& f);
    void start() override;

private:
    eng::Routine Run();
};

// One fade of fadeObject, in or out, linear or smoothstep.
class StartObjectFadeInOut : public eng::Component {
public:
    bool fadeOut = false, colliderOff = false, smoothStep = false;
    eng::Object* fadeObject = nullptr;
    float fadeTime = 0;
    int sfxNumber = 0;
    float delayTime = 0;
    static void declare(eng::Fields<StartObjectFadeInOut>& f);
    void start() override;

private:
    eng::Routine Run();
};

class StartSFX : public eng::Component, public interaction::LockedSoundSettings {
public:
    static void declare(eng::Fields<StartSFX>& f) { LockedSoundSettings::declare(f); }
    void start() override;
};

// One shake of shakeTime seconds, or with loop one after another while shown.
class StartShake : public eng::Component {
public:
    bool loop = false;
    eng::Object* shakeObject = nullptr;
    float shakeX = 0, shakeY = 0, shakeCycle = 0, shakeTime = 0;
    static void declare(eng::Fields<StartShake>& f);
    void start() override;

private:
    eng::Routine Loop();
};

}  // namespace game
