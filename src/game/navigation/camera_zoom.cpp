/*
 * Opens a close-up behind a short fade by scaling and shifting a background picture; the scrolling
 * variant also moves the camera. A click counts only in the view named by nowPosition. Fade first
 * tries out the final placement to prepare its pictures, puts everything back, and calls Zoom once
 * the screen is dark. Zoom then sets the hub's view, places the picture, sets the arrows and runs
 * the object switches last.
 */
#include "game/navigation/camera_zoom.h"

#include <functional>

#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

using eng::FieldTag;
using eng::Vec3;

namespace {
constexpr float kZoomFade = 0.15f;
}  // namespace

// The later list wins when an object stands in two opposing ones: in both onObjects and
// offObjects, it ends up off.
void ZoomSwitches::apply() const {
    for (Object* o : onObjects) GameManager::ActiveOn(o);
    for (Object* o : offObjects) GameManager::ActiveOff(o);
    for (Object* o : transparencyOnObjects) GameManager::TransparencyOn(o);
    for (Object* o : transparencyOffObjects) GameManager::TransparencyOff(o);
    for (Object* o : colliderOnObjects) GameManager::ColliderOn(o);
    for (Object* o : colliderOffObjects) GameManager::ColliderOff(o);
}

void CameraZoom::declare(eng::Fields<CameraZoom>& f) {
    f.add("colliderOff", &CameraZoom::colliderOff);
    f.add("backGround", &CameraZoom::backGround);
    f.add("nowPosition", &CameraZoom::nowPosition, FieldTag::View);
    f.add("changePosition", &CameraZoom::changePosition, FieldTag::ViewSet);
    f.add("autoSort", &CameraZoom::autoSort);
    f.add("autoSortAddX", &CameraZoom::autoSortAddX);
    f.add("autoSortAddY", &CameraZoom::autoSortAddY);
    f.add("centerLocalX", &CameraZoom::centerLocalX);
    f.add("centerLocalY", &CameraZoom::centerLocalY);
    f.add("moveX", &CameraZoom::moveX);
    f.add("moveY", &CameraZoom::moveY);
    f.add("zoomX", &CameraZoom::zoomX);
    f.add("zoomY", &CameraZoom::zoomY);
    f.add("arrowNuber_Bottom1_Middle2_Top3_None4", &CameraZoom::arrowNuber_Bottom1_Middle2_Top3_None4);
    ZoomSwitches::declare(f);
}

void CameraZoom::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (gm && nowPosition == gm->nowPosition) startRoutine(Fade());
}

namespace {
// The close-up's pictures are made while the fade runs: the background is
// enlarged as the zoom will, and put back.
void prepareZoom(GameManager& gm, Object* backGround, const std::function<void()>& place) {
    // The camera is saved as well because placeView moves it; for CameraZoom the undo leaves it
    // where it was.
    Object* cam = nav::cameraObject(gm.scene());
    const Vec3 camAt = cam ? cam->localPosition() : Vec3{};
    const Vec3 pos = backGround ? backGround->localPosition() : Vec3{}, scale = backGround ? backGround->localScale() : Vec3{};
    gm.PrepareView(place, [&] {
        if (backGround) backGround->setLocalScale(scale), backGround->setLocalPosition(pos);
        if (cam) cam->setLocalPosition(camAt);
    });
}
}  // namespace

eng::Routine CameraZoom::Fade() {
    GameManager* gm = GameManager::instance;
    prepareZoom(*gm, backGround, [this] { placeBackground(); });
    startRoutine(gm->FadeIn(kZoomFade));
    co_await eng::wait(kZoomFade);
    Zoom();
    startRoutine(gm->FadeOut(kZoomFade));
}

void CameraZoom::Zoom() {
    GameManager* gm = GameManager::instance;
    // Happens before apply, so listing this same object in colliderOnObjects makes it clickable
    // again.
    if (colliderOff) object().setClickEnabled(false);
    gm->nowPosition = changePosition;
    placeBackground();
    nav::applyArrowCode(arrowNuber_Bottom1_Middle2_Top3_None4, false);
    apply();
}

// Can run twice for one click, once for the pictures and once for real, so it may change only what
// prepareZoom puts back or what the second run works out again, such as moveX and moveY.
void CameraZoom::placeBackground() {
    if (!backGround) return;
    backGround->setLocalScale({zoomX, zoomY, backGround->localScale().z});
    if (autoSort) {
        // Puts the clicked object at the centre values plus the autoSortAdd offsets, whatever the
        // zoom. With the default centre (-240, -50), no offsets, zoom 2 and the object at (300,
        // 100) in the picture, moveX is -240 - 600 = -840 and moveY is -50 - 200 = -250; the
        // object then shows at x -840 + 600 = -240. Values set earlier for moveX and moveY are
        // overwritten.
        eng::Vec2 p = backGround->worldToLocal(object().position().xy());
        moveX = autoSortAddX + centerLocalX - p.x * zoomX;
        moveY = autoSortAddY + centerLocalY - p.y * zoomY;
    }
    backGround->setLocalPosition({moveX, moveY, backGround->localPosition().z});
}

void CameraZoomScroolShadow::declare(eng::Fields<CameraZoomScroolShadow>& f) {
    f.add("colliderOff", &CameraZoomScroolShadow::colliderOff);
    f.add("nowPosition", &CameraZoomScroolShadow::nowPosition, FieldTag::View);
    f.add("changePosition", &CameraZoomScroolShadow::changePosition, FieldTag::ViewSet);
    f.add("backGround", &CameraZoomScroolShadow::backGround);
    f.add("moveX", &CameraZoomScroolShadow::moveX);
    f.add("moveY", &CameraZoomScroolShadow::moveY);
    f.add("zoomX", &CameraZoomScroolShadow::zoomX);
    f.add("zoomY", &CameraZoomScroolShadow::zoomY);
    f.add("arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5",
          &CameraZoomScroolShadow::arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5);
    ZoomSwitches::declare(f);
}

void CameraZoomScroolShadow::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (gm && nowPosition == gm->nowPosition) startRoutine(Fade());
}

eng::Routine CameraZoomScroolShadow::Fade() {
    GameManager* gm = GameManager::instance;
    prepareZoom(*gm, backGround, [this] { placeView(); });
    startRoutine(gm->FadeIn(kZoomFade));
    co_await eng::wait(kZoomFade);
    Zoom();
    startRoutine(gm->FadeOut(kZoomFade));
}

void CameraZoomScroolShadow::Zoom() {
    GameManager* gm = GameManager::instance;
    if (colliderOff) object().setClickEnabled(false);
    gm->nowPosition = changePosition;
    const auto& arrows = gm->screenArrow;
    if (arrows.size() > size_t(nav::kScrollRight) && nav::opaque(arrows[nav::kScrollLeft])) {
        nav::restart(arrows[nav::kScrollLeft]);
        nav::restart(arrows[nav::kScrollRight]);
    }
    placeView();
    // Takes the camera's x, so it has to come after placeView has moved the camera.
    if (Object* cam = nav::cameraObject(scene()); gm->scrollShadow && cam)
        gm->scrollShadow->setLocalPosition({cam->localPosition().x, 0, 0});
    nav::applyArrowCode(arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5, true);
    apply();
}

void CameraZoomScroolShadow::placeView() {
    Object* cam = nav::cameraObject(scene());
    // Leaves the object 240 units left of the view's centre: at x 1000 the camera goes to 1240.
    // The object's place is read before the background is scaled, since scaling would shift an
    // object that hangs under it.
    if (cam) cam->setLocalPosition({object().position().x + 240, 0, cam->localPosition().z});
    if (backGround) {
        backGround->setLocalPosition({moveX, moveY, backGround->localPosition().z});
        backGround->setLocalScale({zoomX, zoomY, backGround->localScale().z});
    }
}

}  // namespace game
