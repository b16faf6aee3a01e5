// Behaviours that act each time their object is shown. Hiding the object
// during the delay cancels that showing's action.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class OnEnableColliderOff : public eng::Component {
public:
    eng::Object* colliderObject = nullptr;
    float delayTime = 0;
    static void declare(eng::Fields<OnEnableColliderOff>& f);
    void onEnable() override;

private:
    eng::Routine Run();
};

// Click area off at once, on again after the delay.
class OnEnableColliderOff_On : public eng::Component {
public:
    eng::Object* colliderObject = nullptr;
    float delayTime = 0;
    static void declare(eng::Fields<OnEnableColliderOff_On>& f);
    void onEnable() override;

private:
    eng::Routine Run();
};

class OnEnableColliderOn : public eng::Component {
public:
    eng::Object* colliderObject = nullptr;
    float delayTime = 0;
    static void declare(eng::Fields<OnEnableColliderOn>& f);
    void onEnable() override;

private:
    eng::Routine Run();
};

// The first flag set decides: fade in, fade out, or smoothstep fade out.
class OnEnableObjectFadeInOut : public eng::Component {
public:
    bool fadeIn = false, fadeOut = false, fadeOut_SmoothStep = false;
    eng::Object* fadeObject = nullptr;
    float fadeTime = 0;
    float delayTime = 0;
    static void declare(eng::Fields<OnEnableObjectFadeInOut>& f);
    void onEnable() override;

private:
    eng::Routine Run();
};

// After the delay shows onObjects, then hides offObjects.
class OnEnableObjectOnOff : public eng::Component {
public:
    std::vector<eng::Object*> onObjects, offObjects;
    float delayTime = 0;
    static void declare(eng::Fields<OnEnableObjectOnOff>& f);
    void onEnable() override;

private:
    eng::Routine Run();
};

}  // namespace game
