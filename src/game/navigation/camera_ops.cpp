// The hub's camera steps: relative moves in view cells, with or without a
// fade, the snap back onto a view slot, and the background reset.
#include <cmath>

#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

void GameManager::CameraSort() {
    if (screenArrow.size() > size_t(nav::kRight)) {
        nav::restart(screenArrow[nav::kLeft]);
        nav::restart(screenArrow[nav::kRight]);
    }
    Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    eng::Vec3 p = cam->localPosition();
    for (int i = 0; i < nav::kSlots; ++i) {
        float c = nav::slotX(i);
        if (p.x >= c - 100 && p.x <= c + 100) cam->setLocalPosition({c, p.y, p.z});
    }
}

void GameManager::CameraMove(float x, float y) {
    CameraSort();
    Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    eng::Vec3 p = cam->localPosition();
    cam->setLocalPosition({p.x + x * nav::kCellWidth, p.y + y * nav::kCellHeight, p.z});
}

void GameManager::CameraMove(float x, float y, float time) { startRoutine(CameraMoveFade(x, y, time)); }

Routine GameManager::CameraMoveFade(float x, float y, float time) {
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
