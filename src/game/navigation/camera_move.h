// Clickable objects that take the player to another view by moving the
// camera: a relative step in view cells, or a jump to a fixed place.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class CameraMove : public eng::Component {
public:
    bool fade = true;
    float fadeTime = 0.15f;
    bool bgmChange = false;
    int bgmNumber = 0;
    std::string nowPosition, changePosition;
    int moveX = 0, moveY = 0;
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;
    bool textPrint_textNumber = false;
    int textNumber = 0;
    bool textPrint_String = false;
    eng::LangText text;
    float textTime = 3;

    static void declare(eng::Fields<CameraMove>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine FadeStep();
    void TextStep();
};

class CameraMoveTargetPos : public eng::Component {
public:
    std::string nowPosition, changePosition;
    eng::Object* resetBackground = nullptr;
    float targetX = 0, targetY = 0;
    float fadeTime = 0.15f;
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;

    static void declare(eng::Fields<CameraMoveTargetPos>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Jump();
};

}  // namespace game
