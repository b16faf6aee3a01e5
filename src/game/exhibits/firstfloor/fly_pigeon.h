// The two startled pigeons of the first floor. Each flies off the first time
// the main camera really shows it; the view is locked while it flies. The
// first, on landing, shows the second; the second leaves its traces behind.
#pragma once
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"
#include "game/interaction/start/visibility_trigger.h"

namespace game {

class FlyPigeon : public VisibilityTrigger {
public:
    static constexpr const char* kFlyingView = "Pigeon Fly";  // no click answers to it

    eng::Vec2 targetPos{};  // where the pigeon flies to (local)
    float flyTime = 1;

    bool mainVisible() const { return done(); }

protected:
    template <class T>
    static void declareFlight(eng::Fields<T>& f) {
        f.add("targetPos", &FlyPigeon::targetPos);
        f.add("flyTime", &FlyPigeon::flyTime);
    }
    virtual void landed() = 0;  // what the pigeon leaves shown

private:
    eng::Routine Act() override { return PigeonFly(); }
    eng::Routine PigeonFly();
};

class FlyPigeon1 : public FlyPigeon {
public:
    eng::Object* nextPigeon = nullptr;

    static void declare(eng::Fields<FlyPigeon1>& f);

protected:
    void landed() override;
};

class FlyPigeon2 : public FlyPigeon {
public:
    eng::Object* pigeonZoom = nullptr;
    eng::Object* pigeonCorpse = nullptr;
    eng::Object* pigeonFeather = nullptr;
    eng::Object* cigaretteButt = nullptr;

    static void declare(eng::Fields<FlyPigeon2>& f);

protected:
    void landed() override;
};

}  // namespace game
