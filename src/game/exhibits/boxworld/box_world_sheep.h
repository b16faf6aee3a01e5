// The sheep's corner of the box world: the breadbasket that drops the
// cabbage, the bleating sheep, the eating sheep's head bob and the poop that
// fertilises the spot (or lands on the sheep's head).
#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class WorldInsideTheBoxBreadbasket : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    float cabbageDropTime = 0.5f;
    float jumpCount = 3, jumpY = 50, moveTime = 1.25f;  // the sheep's hop walk to the cabbage

    static void declare(eng::Fields<WorldInsideTheBoxBreadbasket>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    eng::Routine GiveCabbage();
};

class WorldInsideTheBoxSheep : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    std::string sfxClip = "audio/named/sheep_bleat.ogg";  // its length is the rocking's

    static void declare(eng::Fields<WorldInsideTheBoxSheep>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;
    eng::Routine SheepBleating();

private:
    eng::AudioClip* clip_ = nullptr;
};

// Bobs the eating sheep's head for as long as it is shown.
class WorldInsideTheBoxSheepEat : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    float rotateZ = 8, rotateTime = 0.25f;  // degrees, quarter period

    static void declare(eng::Fields<WorldInsideTheBoxSheepEat>& f);
    void onEnable() override;
    eng::Routine Eat();
};

class WorldInsideTheBoxSheepPoop : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    float moveY = 300, moveTime = 0.5f, delyaTime = 0.3f;  // rise, rise/fall time, pause
    float schaleChangeTime1 = 0.5f, schaleChangeTime2 = 1;  // poop shrinking; spot and vine

    static void declare(eng::Fields<WorldInsideTheBoxSheepPoop>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    eng::Routine Fertilizing();
    eng::Routine PutOnSheepHead();
};

}  // namespace game
