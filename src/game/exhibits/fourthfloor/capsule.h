// The capsule of the dark laboratory and the ending it starts: the screen
// and the music fade, the capsule's cues play in the dark with four lines of
// narration, then eyes open on a hospital room between three more lines,
// and the final picture comes up with the clear text. The final screen stays.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class CapsuleEnding : public eng::Component {
public:
    float fadeInTime = 2, fadeAfterDelay = 1;
    std::string sfx0, sfx1, sfx2, sfx3;
    float sfx0AfterDelay = 1, sfx1AfterDelay = 1, sfx2AfterDelay = 1;
    eng::LangText text0, text1, text2, text3;
    float textAfterDelay0 = 1;
    float sfx3AfterDelay = 1;
    std::vector<eng::Object*> clearOffObjects;
    eng::Object* screenshot = nullptr;
    eng::Object* eyeOpeningEffectParent = nullptr;
    eng::Object* topMask = nullptr;
    eng::Object* bottomMask = nullptr;
    float maskMaxScale = 3500;
    float maskMaxY = -900;
    eng::LangText text4, text5, text6;
    float textFadeInTime = 1.5f, textDelayTime = 0.25f, textFadeOutTime = 1.5f;
    float text_EyeDelayTime = 1, text_TextDelayTime = 0.25f, eye_textDelayTime = 1.25f;
    int endingMusic = 1;  // the music over the final picture
    int endTextBreaks = 7;  // blank lines after the clear text

    static constexpr const char* kEndingView = "Ending";  // no click answers to it

    static void declare(eng::Fields<CapsuleEnding>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    void ResetEyeMaskPosScale();
    void EyeOpeningEffectEyeOpen(float degree, float eyeOpenTime);
    void EyeOpeningEffectEyeClose(float degree, float eyeCloseTime);
    // The clear text as the end label shows it.
    std::string EndText(int language) const;
    bool running() const { return running_; }

private:
    eng::Routine Ending();
    eng::Routine PlayText();
    eng::Routine EyeScene(float degree, float time, int blinks, float blinkTime, float closedWait);
    eng::Routine Blinks(int count, float time);
    void eye(float degree, float time, float sign);
    std::vector<eng::AudioClip*> clips_;
    bool running_ = false;
};

// The figure in the capsule, floating slowly up and down.
class CapsuleHuman : public eng::Component {
public:
    float moveY = 10;
    float moveTime = 2;
    static void declare(eng::Fields<CapsuleHuman>& f);
    void start() override;

private:
    eng::Routine Float();
};

// The eyelids over the ending scene: the two mask heights that the ending
// animates, drawn as an upper and a lower lid that part from the middle.
class EyeLids : public eng::Component {
public:
    eng::Object* topMask = nullptr;
    eng::Object* bottomMask = nullptr;
    eng::Object* topLid = nullptr;
    eng::Object* bottomLid = nullptr;
    float maskMaxScale = 3500;
    float openY = 1100;  // how far a lid moves from closed to fully open (local units)
    static void declare(eng::Fields<EyeLids>& f);
    void awake() override;
    void onEnable() override { update(); }
    void update() override;

private:
    float topClosedY_ = 0, bottomClosedY_ = 0;  // the lids' places with the eye shut
};

}  // namespace game
