// The hub's camera steps: relative moves in view cells, with or without a
// fade, the snap back onto a view slot, the background reset, and the
// pictures of the next view made while a fade hides the step.
#include <cmath>

#include "engine/app.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

namespace {
// A camera within 100 units of a view slot, on it.
eng::Vec3 onSlot(eng::Vec3 p) {
    for (int i = 0; i < nav::kSlots; ++i) {
        float c = nav::slotX(i);
        if (p.x >= c - 100 && p.x <= c + 100) p.x = c;
    }
    return p;
}
eng::Vec3 stepped(eng::Vec3 p, float x, float y) { return {p.x + x * nav::kCellWidth, p.y + y * nav::kCellHeight, p.z}; }
}  // namespace

void GameManager::CameraSort() {
    if (screenArrow.size() > size_t(nav::kRight)) {
        nav::restart(screenArrow[nav::kLeft]);
        nav::restart(screenArrow[nav::kRight]);
    }
    Object* cam = nav::cameraObject(scene());
    if (cam) cam->setLocalPosition(onSlot(cam->localPosition()));
}

void GameManager::CameraMove(float x, float y) {
    CameraSort();
    Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    cam->setLocalPosition(stepped(cam->localPosition(), x, y));
}

void GameManager::PrepareView(const std::function<void()>& change, const std::function<void()>& undo) {
    if (eng::App* app = eng::App::current(); app && app->hasRenderer()) app->renderer().prepareAhead(scene(), change, undo);
}

void GameManager::PrepareCameraMove(float x, float y) {
    if (Object* cam = nav::cameraObject(scene())) {
        const eng::Vec3 to = stepped(onSlot(cam->localPosition()), x, y);
        PrepareCameraAt(to.x, to.y);
    }
}

void GameManager::PrepareCameraAt(float x, float y) {
    Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    const eng::Vec3 now = cam->localPosition();
    PrepareView([&] { cam->setLocalPosition({x, y, now.z}); }, [&] { cam->setLocalPosition(now); });
}

void GameManager::CameraMove(float x, float y, float time) { startRoutine(CameraMoveFade(x, y, time)); }

Routine GameManager::CameraMoveFade(float x, float y, float time) {
    PrepareCameraMove(x, y);
    startRoutine(FadeIn(time));
    co_await eng::wait(time);
    CameraMove(x, y);
    startRoutine(FadeOut(time));
}

void GameManager::ResetBackGround(Object* backGround) {
    if (!backGround) return;
    backGround->setLocalPosition({0, 0, 0});
    backGround->setLocalScale({1, 1, 1});
}

}  // namespace game
