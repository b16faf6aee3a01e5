// Start behaviours that switch things once, when their object is first set up:
// music, click areas, objects.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class StartBGM : public eng::Component {
public:
    int bgmNumber = 0;
    float delayTime = 0;
    static void declare(eng::Fields<StartBGM>& f);
    void start() override;

private:
    eng::Routine Run();
};

// Click areas off after the delay.
class StartColliderOff : public eng::Component {
public:
    std::vector<eng::Object*> colliderOffObjects;
    float delayTime = 0;
    static void declare(eng::Fields<StartColliderOff>& f);
    void start() override;

private:
    eng::Routine Run();
};

// Click areas off at once, on again after the delay.
class StartColliderOff_On : public eng::Component {
public:
    std::vector<eng::Object*> colliderObjects;
    float delayTime = 0;
    static void declare(eng::Fields<StartColliderOff_On>& f);
    void start() override;

private:
    eng::Routine Run();
};

// Click areas on after the delay.
class StartColliderOn : public eng::Component {
public:
    std::vector<eng::Object*> colliderOnObjects;
    float delayTime = 0;
    static void declare(eng::Fields<StartColliderOn>& f);
    void start() override;

private:
    eng::Routine Run();
};

// Click areas on at once, off again after the delay.
class StartColliderOn_Off : public eng::Component {
public:
    std::vector<eng::Object*> colliderObjects;
    float delayTime = 0;
    static void declare(eng::Fields<StartColliderOn_Off>& f);
    void start() override;

private:
    eng::Routine Run();
};

// After the delay shows changeObject in place of its own object.
class StartObjectChange : public eng::Component {
public:
    eng::Object* changeObject = nullptr;
    int sfxNumber = 0;
    float delayTime = 0;
    static void declare(eng::Fields<StartObjectChange>& f);
    void start() override;

private:
    eng::Routine Run();
};

// After the delay hides offObjects, then shows onObjects.
class StartObjectOnOff : public eng::Component {
public:
    std::vector<eng::Object*> onObjects, offObjects;
    float delayTime = 0;
    static void declare(eng::Fields<StartObjectOnOff>& f);
    void start() override;

private:
    eng::Routine Run();
};

}  // namespace game
