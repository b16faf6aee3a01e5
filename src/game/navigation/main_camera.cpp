/*
 * Watches for a pointer press each frame and starts one Ripple routine at the pressed point in the
 * scene. Ripple animates its own copy of the template, so quick presses can overlap, then hands
 * the faded copy to DestroyLater.
 */
#include "game/navigation/main_camera.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace game {

void MainCamera::declare(eng::Fields<MainCamera>& f) {
    f.add("onClickEffect", &MainCamera::onClickEffect);
    f.add("clickEffect", &MainCamera::clickEffect);
}

void MainCamera::awake() { camera_ = object().get<eng::Camera>(); }

void MainCamera::update() {
    if (!camera_) camera_ = scene().mainCamera();  // the scene names its main camera after set-up
    if (!onClickEffect || !camera_ || !scene().input().pointerPressedThisFrame()) return;
    // A camera at z -10 gives a depth of 10, which puts the converted point on the scene plane.
    float depth = -camera_->object().position().z;  // the scene plane lies at z 0
    eng::Vec3 p = camera_->screenToWorld(scene().input().pointer(), scene().screenSize(), depth);
    startRoutine(Ripple({p.x, p.y, 0}));
}

eng::Routine MainCamera::Ripple(eng::Vec3 at) {
    if (!clickEffect) co_return;
    // Beside the template, so the ripple is interface as the template is.
    eng::Object& copy = scene().create(clickEffect->name(), clickEffect->parent());
    copy.setPosition(at);
    if (!clickEffect->sprite()) {
        scene().destroy(&copy);
        co_return;
    }
    const eng::Sprite& from = *clickEffect->sprite();
    eng::Sprite& s = copy.addSprite();
    s.setImage(from.image());
    s.setSize(from.size());
    s.setOrder(from.order());
    copy.setActive(true);
    // The copy can be destroyed during a wait, so it is fetched again through the reference after
    // each one.
    eng::ObjRef ref(&copy);
    float t = 0;
    for (;;) {
        eng::Object* o = ref.get();
        if (!o) co_return;
        // t grows by 3 per real second, so the ring lasts about a third of a second. At t 0.5 the
        // scale is 17.5 and the alpha 0.5; the last step may pass 1, hence the floor on alpha.
        t += 3 * time().unscaledDeltaTime;
        o->setLocalScale({15 * t + 10, 15 * t + 10, 1});
        o->sprite()->setColor({1, 1, 1, std::max(0.0f, 1 - t)});
        co_await eng::nextFrame();
        if (t >= 1) break;
    }
    startRoutine(DestroyLater(ref, 0.5));
}

eng::Routine MainCamera::DestroyLater(eng::ObjRef copy, double realSeconds) {
    co_await eng::waitReal(realSeconds);
    if (eng::Object* o = copy.get()) scene().destroy(o);
}

}  // namespace game
