// The shadow hall of the second floor: the floor lamp's broken cord shocks
// until it is taped, and then the cut-out table opens a close-up of the wall
// where the player drags the lamp's pool of light over four cast shadows.
// The easy-mode button shows a card with the shadows, then gives up.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// The break in the lamp's cord.
class ElectricWire : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;                                          // mends the cord
    std::vector<eng::Object*> electricWire = std::vector<eng::Object*>(2);  // [0] bare, [1] mended
    std::vector<eng::Object*> electric;                              // the shock's frames
    float electricTime = 0.08f;                                      // seconds per frame
    std::string sfxClip;                                             // the shock's crackle
    int textNumber = 0;                                              // printed with the shock (0: none)

    static void declare(eng::Fields<ElectricWire>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;
    bool mended() const;

private:
    eng::Routine Shock();
    eng::AudioClip* clip_ = nullptr;
};

// The mapping of the light's place on the wall to the background's place in
// the close-up: the wall slides against the light, `zoom` times as far.
struct ShadowMapping {
    static constexpr float kZoom = 3, kXOffset = 480, kYOffset = -671;
    float zoomX = kZoom, zoomY = kZoom, xOffset = kXOffset, yOffset = kYOffset;
    eng::Vec2 background(eng::Vec2 light) const { return {xOffset - zoomX * light.x, yOffset - zoomY * light.y}; }
};

// The cut-out table: opens the close-up once the cord is mended.
class ZoomShadowExhibit1 : public eng::Component {
public:
    std::string nowPosition;
    std::string changePosition;
    eng::Object* backGround = nullptr;
    float zoomX = ShadowMapping::kZoom, zoomY = ShadowMapping::kZoom;
    // Where the light sits on the screen: the same offsets as the drag's, so the
    // close-up opens where dragging would put the wall.
    float xOffset = ShadowMapping::kXOffset, yOffset = ShadowMapping::kYOffset;
    eng::Object* lamp = nullptr;
    eng::Object* exhibitLight = nullptr;
    eng::Object* electricWire = nullptr;          // the mended cord: the lamp has power while it is shown
    std::vector<eng::Object*> exhibitZoomShadows;
    eng::Object* giveUpButton = nullptr;
    int textNumber = 9;                           // printed while the lamp has no power
    float bgPosX = 0, bgPosY = 0;

    static void declare(eng::Fields<ZoomShadowExhibit1>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine ZoomIn();
};

// Dragging in the close-up moves the light against the pointer and the wall
// with it, so the wall under the pointer follows the pointer.
class ShadowExhibitDrag : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* backGround = nullptr;
    eng::Object* lightObj = nullptr;
    float zoomX = ShadowMapping::kZoom, zoomY = ShadowMapping::kZoom;
    float xOffset = ShadowMapping::kXOffset, yOffset = ShadowMapping::kYOffset;
    float minX = -827, maxX = 827, minY = -277, maxY = 277;
    eng::Vec3 prevMouseWorld;

    static void declare(eng::Fields<ShadowExhibitDrag>& f);
    void awake() override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    ShadowMapping mapping() const { return {zoomX, zoomY, xOffset, yOffset}; }

private:
    eng::Vec3 PointerWorld(const eng::PointerEvent& e) const;
    eng::Camera* cam = nullptr;
};

// The easy-mode button: the first press shows the hint card, the next gives up.
class ShadowExhibitEazyMode : public eng::Component {
public:
    eng::Object* shadow = nullptr;
    eng::Object* giveUpOnObject = nullptr;
    eng::Object* giveUpOffObject = nullptr;
    eng::LangText text1, text2;

    static void declare(eng::Fields<ShadowExhibitEazyMode>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Hint();
};

// The light grows to its size when it first appears (and finishes growing
// when it appears again after Back cut the growth short).
class LightSizeUp : public eng::Component {
public:
    eng::Object* lightObj = nullptr;
    float targetScaleX = 1, targetScaleY = 1, scaleChangeTime = 0.5f;

    static void declare(eng::Fields<LightSizeUp>& f);
    void onEnable() override;
};

}  // namespace game
