// The glass lily of the second floor's garden hall: the Butterfly set on the
// empty pin flies off as the lily opens, something strikes in a white flash,
// and a mirror shard drops where the butterfly sat and bounces once.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class FlowerAndButterfly : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;
    std::vector<eng::Object*> screenshotIcons;  // the photo buttons, off during the sequence
    // [0] the butterfly on the pin, [1] the closed lily (gone when it flies), [2] the flying butterfly
    std::vector<eng::Object*> butterflys = std::vector<eng::Object*>(3);
    eng::Vec2 butterflyTargetPos;
    float flyTime = 1;
    float delayTime1 = 0.5f, delyaTime2 = 0.3f;
    eng::Object* mirrorShard = nullptr;
    float mirrorShardDropTime1 = 0.4f, mirrorShardDropTime2 = 0.2f;
    int sfxNumber = 0;     // the shard's landing
    std::string hitSfx;    // the strike
    int textNumber = 0;    // printed on a click with nothing in hand (0: none)

    static void declare(eng::Fields<FlowerAndButterfly>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;
    void onDisable() override;
    bool running() const { return running_; }

private:
    eng::Routine Sequence(bool itemIn);
    void Settle();  // the sequence cut off: everything as it stands at its nearest rest
    eng::AudioClip* hitClip_ = nullptr;
    bool running_ = false;
    eng::Vec3 flyStart_;
    float shardRestY_ = 0;
    bool shardDropping_ = false;
};

}  // namespace game
