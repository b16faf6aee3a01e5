// Close-ups made by enlarging part of a background picture under the
// unmoved camera, and the close-up inside a scrolling view.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// The six object lists a zoom switches, in the order they are applied.
struct ZoomSwitches {
    std::vector<eng::Object*> onObjects, offObjects, transparencyOnObjects, transparencyOffObjects,
        colliderOnObjects, colliderOffObjects;
    void apply() const;
    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("onObjects", &T::onObjects);
        f.add("offObjects", &T::offObjects);
        f.add("transparencyOnObjects", &T::transparencyOnObjects);
        f.add("transparencyOffObjects", &T::transparencyOffObjects);
        f.add("colliderOnObjects", &T::colliderOnObjects);
        f.add("colliderOffObjects", &T::colliderOffObjects);
    }
};

class CameraZoom : public eng::Component, public ZoomSwitches {
public:
    bool colliderOff = true;
    eng::Object* backGround = nullptr;
    std::string nowPosition, changePosition;
    bool autoSort = false;
    float autoSortAddX = 0, autoSortAddY = 0;
    float centerLocalX = -240, centerLocalY = -50;
    float moveX = 0, moveY = 0, zoomX = 1, zoomY = 1;
    int arrowNuber_Bottom1_Middle2_Top3_None4 = 0;

    static void declare(eng::Fields<CameraZoom>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void Zoom();

private:
    eng::Routine Fade();
    void placeBackground();  // enlarged and moved as the close-up shows it
};

class CameraZoomScroolShadow : public eng::Component, public ZoomSwitches {
public:
    bool colliderOff = true;
    std::string nowPosition, changePosition;
    eng::Object* backGround = nullptr;
    float moveX = 0, moveY = 0, zoomX = 1, zoomY = 1;
    int arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5 = 0;

    static void declare(eng::Fields<CameraZoomScroolShadow>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void Zoom();

private:
    eng::Routine Fade();
    void placeView();  // the camera and the background as the close-up shows them
};

}  // namespace game
