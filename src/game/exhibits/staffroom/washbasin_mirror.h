// The washbasin mirror: the towel wipes it and a short scene plays in it —
// the reflection turns into other faces between three blinks of an eye
// overlay, a ghost and a daffodil fade in, the screen flashes white, and the
// mirror is left broken with the egg beside it cracked.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "game/core/object_lists.h"

namespace game {

class WashbasinMirror : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;                  // the item that starts the scene
    int textNumber = 12;                     // printed on a click without it
    std::vector<eng::Object*> screenshotIcons;  // the photo buttons, off during the scene
    std::vector<eng::Object*> mirrors;       // [0] before, [1] during, [2] broken
    std::vector<eng::Object*> faces;         // [0] reflection, [1] the other face, [2] the last face
    eng::Object* ghost = nullptr;
    eng::Object* daffodil = nullptr;
    std::vector<eng::Object*> eggs, eggZooms;  // [0] before, [1] after
    eng::Object* shadowExhibitEazyModeButton = nullptr;
    std::vector<eng::Object*> blinkEffect;   // [0] the open frame, then the closing frames
    int currentBlink = -1;

    float delayTime1 = 0;
    float faceFadeTime = 0, firstFaceDelyaTime = 0, faceDelyaTime = 0;
    float scaleTime1 = 0, blinkTime1 = 0, closedHold1 = 0;
    float scaleTime2 = 0, blinkTime2 = 0, closedHold2 = 0;
    float scaleTime3 = 0, blinkTime3 = 0, closedHold3 = 0;
    float delayTime2 = 0, delayTime3 = 0;
    float ghostFadeTime = 0, ghostSfxDelayTime = 0, delayTime4 = 0;
    std::string ghostSFx;                    // clip file under the assets folder
    float daffodilFadeTime = 0, delayTime5 = 0;
    float fadeInTime = 0, fadeDelayTime = 0, fadeOutTime = 0;

    static void declare(eng::Fields<WashbasinMirror>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    // Time from a blink's start until the eye is fully closed, plus half the hold.
    float EyeClosedTime(float scaleTime, float blinkTime, float closedHold) const;
    void SetBlinkFrame(int i);

private:
    eng::Routine PlayCinematic();
    eng::Routine BlinkEffect(float scaleTime, float blinkTime, float closedHold);
    void FaceChange();
    void FaceReset();
    eng::AudioClip* ghostClip_ = nullptr;
};

}  // namespace game
