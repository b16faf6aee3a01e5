// The egg cup on the third floor's round table: the Egg goes into the cup and
// the Spoon cracks it; a daffodil grows out of the shell and a butterfly flies
// from it to the bonsai, where it waits to be picked up. EggTree is the
// bonsai's flip-book: it blossoms frame by frame and then hides itself.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class EggCup : public eng::Component {
public:
    static constexpr const char* kEgg = "Egg";
    static constexpr const char* kSpoon = "Spoon";
    // Where the daffodil starts growing, in its parent's frame.
    static constexpr float kSproutX = 7, kSproutY = 95.5f;

    std::string nowPosition;
    std::vector<eng::Object*> eggs = std::vector<eng::Object*>(2);  // [0] whole, [1] cracked
    float daffodilDelayTime = 0;
    eng::Object* daffodil = nullptr;
    float growTime = 0;
    float beforeButterflyDelayTime = 0;
    std::vector<eng::Object*> butterflys = std::vector<eng::Object*>(2);  // [0] flying, [1] at rest
    float butterflyTime = 0;
    float afterButterflyDelayTime = 0;

    static void declare(eng::Fields<EggCup>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine OnEgg();
    eng::Routine Crack();
};

class EggTree : public eng::Component {
public:
    std::vector<eng::Object*> trees;  // frames in order; frame 0 is shown at the start
    float delayTime = 0;
    float frameDelay = 0;

    static void declare(eng::Fields<EggTree>& f);
    void start() override;

private:
    eng::Routine Grow();
};

}  // namespace game
