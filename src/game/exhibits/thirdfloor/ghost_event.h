// The ghost chain of the third floor: a clicked ghost fades away while the
// next one shows; the last one jumps at the player behind a red flash and
// the taped door opens. A rocking ghost sways gently while it is shown.
// None of them asks the view: a ghost acts whenever it is shown and clicked.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class GhostEvent : public eng::Component {
public:
    eng::Object* nextGhost = nullptr;
    std::string ghostSfx;              // clip under the assets folder
    eng::Object* offObject = nullptr;  // hidden when the fade ends

    static void declare(eng::Fields<GhostEvent>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Vanish();
    eng::AudioClip* clip_ = nullptr;
};

class GhostLastEvent : public eng::Component {
public:
    std::vector<eng::Object*> ghost = std::vector<eng::Object*>(2);  // [0] at rest, [1] jumping
    std::string hitSfx;
    float horrorTime = 1, delayTime = 1;
    std::vector<eng::Object*> doors = std::vector<eng::Object*>(2);  // [0] closed, [1] open

    static void declare(eng::Fields<GhostLastEvent>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    static constexpr const char* kJumpView = "Ghost Jump";  // no click answers to it

private:
    eng::Routine Jump();
    eng::AudioClip* clip_ = nullptr;
};

// Rocks `ghost` by ±z about where it stood, one swing each `time`, for ever;
// it holds still while its object is off screen, so nothing is drawn for it.
class GhostWave : public eng::Component {
public:
    eng::Object* ghost = nullptr;
    float z = 5, time = 1.5f;

    static void declare(eng::Fields<GhostWave>& f);
    void awake() override;
    void onBecameVisible() override;
    void onBecameInvisible() override { onScreen_ = false; }

    // The swing's progress at t in 0..1: starts like t², ends like √t.
    static float progress(float t);

private:
    // Sways while shown and ends when it is not, so an unseen ghost costs no frame.
    eng::Routine Wave();
    bool onScreen_ = false;
    // The swing under way: its direction (-1 first), and how far into it time and turn are.
    float direction_ = -1, elapsed_ = 0, turned_ = 0;
};

}  // namespace game
