/*
 * Carries a component's requests to the scene that holds its object: routines, delayed calls and
 * visibility watching are kept there, with this component passed as their owner.
 * isActiveAndEnabled, setEnabled and startRoutine cope with a component that has no object; the
 * rest follow object_ unchecked, so they need it attached first.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

Scene& Component::scene() const { return object_->scene(); }
const Time& Component::time() const { return object_->scene().time(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    // On an inactive object the flag changes silently: no callback runs from here.
    if (!object_ || !object_->activeInHierarchy()) { enabled_ = on; return; }
    if (on) {
        enabled_ = true;
        scene().activateComponent(this);
    } else {
        // Called while enabled_ is still true, so isActiveAndEnabled() still answers true inside
        // onDisable().
        if (awoken_) onDisable();  // not while loading: it was never enabled
        enabled_ = false;
    }
}

void Component::watchVisibility() {
    if (watchingVisibility_) return;
    watchingVisibility_ = true;
    scene().visibilityWatchers_.push_back(this);
}

RoutineId Component::startRoutine(Routine r) {
    // Like any engine: a routine cannot start on an inactive object.
    if (!object_ || !object_->activeInHierarchy()) return 0;
    return scene().routines().start(this, std::move(r));
}

void Component::stopRoutine(RoutineId id) { scene().routines().stop(id); }
void Component::stopAllRoutines() { scene().routines().stopAll(this); }

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
    scene().invoke(this, name, delay, std::move(fn));
}
void Component::cancelInvoke(const std::string& name) { scene().cancelInvoke(this, name); }
void Component::cancelAllInvokes() { scene().cancelAllInvokes(this); }
bool Component::isInvoking(const std::string& name) const { return scene().isInvoking(this, name); }

}  // namespace eng
