/*
 * Finds the main camera's object, looks up entries of scene-set lists and restarts objects, with
 * null standing for whatever is missing.
 */
#include "game/navigation/view_grid.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace game::nav {

eng::Object* cameraObject(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? &cam->object() : nullptr;
}

eng::Object* entry(const std::vector<eng::Object*>& list, int i, const std::string& what) {
    // The sign is tested first, since a negative i cast to size_t would become huge.
    if (i >= 0 && size_t(i) < list.size() && list[size_t(i)]) return list[size_t(i)];
    eng::log::warn(what + "[" + std::to_string(i) + "] is missing in the scene data");
    return nullptr;
}

void restart(eng::Object* o) {
    if (!o) return;
    o->setActive(false);
    o->setActive(true);
}

}  // namespace game::nav
