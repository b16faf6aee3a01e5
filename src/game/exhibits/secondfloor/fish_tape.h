// The fish on its plaque (second floor, slot 1): clicked, its mouth opens and
// shuts; given the Coffee it drinks a pour, its pupil turns red and trembles,
// a tear runs, a ghost rises and then jumps at the player in the main view,
// and the fish is gone, leaving a knife and a bloody pattern on the plaque.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class FishTape : public eng::Component {
public:
    static constexpr const char* kSequenceView = "Fish Coffee";  // no click answers to it

    std::string nowPosition;
    std::string itemString;
    std::vector<eng::Object*> screenshotIcons;  // photo and album icons, off while the scene plays
    eng::Object* fish = nullptr;
    eng::Object* fishMouse = nullptr;
    float fishMouseRotateZ = 25, fishMouseTime = 0.3f;
    eng::Object* coffee = nullptr;  // carries FishCoffee
    std::string coffeeSfx1;
    float coffeeDelayTime = 0;
    eng::Object* pupil = nullptr;
    float pupilChangeTime = 1;
    eng::Vec3 pupilPosition{-77.5f, 92, 0};  // where the pupil rests after its tremble
    float pupilShake = 0.35f;                // how far it trembles, each way
    eng::Object* tear = nullptr;             // carries FishTear
    std::vector<eng::Object*> ghost;         // [0] rising behind the plaque, [1] the jump scare
    eng::Object* knife = nullptr;
    eng::Object* knifeZoom = nullptr;        // the way in that looks at the knife
    std::vector<eng::Object*> clearOnObjects, clearOffObjects;  // switched with the knife
    std::string sfxNumber1;                  // the scare
    float delayTime1 = 0, delayTime2 = 0, delayTime3 = 0, delayTime4 = 0, delayTime5 = 0;
    float bgChangeTime = 1, horrorTime = 1;

    static void declare(eng::Fields<FishTape>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    bool playing() const { return playing_; }

private:
    eng::Routine MouthMove();
    eng::Routine Solve();
    eng::Routine CoffeeSound();
    eng::Routine ChangePupilColor(float time, int r, int g, int b);
    eng::Routine ShakePupil();

    bool playing_ = false;
    eng::AudioClip* coffeeClip_ = nullptr;
    eng::AudioClip* scareClip_ = nullptr;
};

// A frame animation played once, the first time its object is shown.
class FishFrames : public eng::Component {
protected:
    // Shows frames[1..n-1] in turn, `delay` apart; waits after the last one if asked.
    eng::Routine Play(std::vector<eng::Object*> frames, float delay, bool waitAfterLast);
};

// The coffee pouring into the fish's mouth; its object hides when the pour ends.
class FishCoffee : public FishFrames {
public:
    std::vector<eng::Object*> coffee;
    float frameDelay = 0.1f;

    static void declare(eng::Fields<FishCoffee>& f);
    void start() override;

private:
    eng::Routine Pour();
};

// The tear running down from the eye; its last frame stays.
class FishTear : public FishFrames {
public:
    std::vector<eng::Object*> tears;
    float frameDelay = 0.1f;

    static void declare(eng::Fields<FishTear>& f);
    void start() override;
};

}  // namespace game
