/*
 * Decides which objects answer the pointer, at one screen point or across the whole camera view.
 * Both searches filter through reactsToClick and let the scene's hit test name the winner at a
 * point, so an area lying under another counts only where it is itself the hit. TargetWatch stores
 * no targets, just the pointer and three scene counters from the last call, so a caller can skip
 * the search while none of them differs.
 */
#include "game/feedback/click_targets.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/revision.h"

namespace game::feedback {

bool reactsToClick(const eng::Object* o) {
    if (!o || o->destroyed() || !o->activeInHierarchy() || !o->clickEnabled()) return false;
    for (auto& c : o->components())
        if (c->takesPointer() && c->enabled()) return true;
    return false;
}

eng::Object* reactingTargetAt(const eng::Scene& scene, eng::Vec2 screenPx) {
    eng::Object* o = scene.hitTest(screenPx);
    return reactsToClick(o) ? o : nullptr;
}

void clickBox(const eng::Object& o, eng::Vec2& centre, eng::Vec2& size) {
    const eng::ClickArea* a = o.clickArea();
    const eng::Affine& w = o.worldTransform();
    centre = w.apply(a ? a->offset : eng::Vec2{});
    eng::Vec2 s = a ? a->size : eng::Vec2{};
    // The lengths of the transform's two axes give the world scale, so rotation does not distort
    // the result: a 10 by 4 area at scale 2 gives 20 by 8 at any angle.
    size = {s.x * std::hypot(w.a, w.b), s.y * std::hypot(w.c, w.d)};
}

std::vector<eng::Object*> viewTargets(const eng::Scene& scene) {
    std::vector<eng::Object*> out;
    eng::Camera* cam = scene.mainCamera();
    if (!cam) return out;
    eng::Vec2 lo, hi;
    cam->worldBounds(lo, hi);
    const eng::Object* rig = &cam->object();
    for (eng::Object* o : scene.clickAreas()) {
        if (!reactsToClick(o) || o == rig || o->isDescendantOf(rig)) continue;
        const eng::ClickArea* a = o->clickArea();
        const eng::Affine& w = o->worldTransform();
        // The centre and four points towards the corners: one of them must reach it.
        static constexpr float kSamples[5][2] = {{0, 0}, {-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}};
        for (auto& s : kSamples) {
            eng::Vec2 p = w.apply({a->offset.x + s[0] * a->size.x, a->offset.y + s[1] * a->size.y});
            if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) continue;
            if (scene.hitTestWorld(p) == o) {
                out.push_back(o);
                break;
            }
        }
    }
    return out;
}

bool TargetWatch::changed(const eng::Scene& scene, eng::Vec2 pointer) {
    bool same = valid_ && pointer == pointer_ && render_ == eng::g_renderRevision &&
                transforms_ == scene.transformEpoch() && clicks_ == scene.clickRevision();
    // Stored on each call, changed or not, so the next call compares with this one.
    valid_ = true;
    pointer_ = pointer;
    render_ = eng::g_renderRevision;
    transforms_ = scene.transformEpoch();
    clicks_ = scene.clickRevision();
    return !same;
}

}  // namespace game::feedback
