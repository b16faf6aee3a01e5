// The marble bust: a gold bead in its forehead socket opens its mouth, and
// the coins in the mouth change.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class Bust : public eng::Component {
public:
    static constexpr const char* kGoldBead = "Gold bead";

    std::string nowPosition;
    eng::Object* goldBead = nullptr;     // the placed bead, hidden at the start
    float mouthOpenDelayTime = 0;
    std::vector<eng::Object*> mouths;    // [0] closed, [1] open (its place is where it opens to)
    std::string mouthSFX;
    float mouthOpenTime = 0;
    std::vector<eng::Object*> goldCoins;  // [0] before, [1] after

    static void declare(eng::Fields<Bust>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine OnGoldBead();
    eng::AudioClip* mouthClip_ = nullptr;
};

}  // namespace game
