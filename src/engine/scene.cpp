/*
 * Runs a tree of objects frame by frame: it creates, copies and destroys them, wakes their
 * components and feeds those updates, delayed calls and pointer events. beginFrame moves the clock
 * and runs the passes in a fixed order; the caller draws, then endFrame frees what was destroyed.
 * Several lists hold raw component pointers, so a destroyed component has its slots nulled and its
 * calls flagged, and the passes skip these. While loading_ is set, activation does nothing; copy
 * and endLoad wake the components once the tree is whole.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/registry.h"
#include <map>

namespace eng {

// time_ is declared before routines_, so the clock exists when the scheduler takes its reference.
// The root is made active by hand because create() copies the parent's flag.
Scene::Scene() : routines_(time_) {
    root_ = std::make_shared<Object>(*this, "");
    root_->activeInHierarchy_ = true;
    components_.reserve(1024);
    startScratch_.reserve(256);
}

Scene::~Scene() {
    // Unloading the scene ends every component the way destroying it would.
    routines_.stopEverything();
    std::vector<Object*> stack{root_.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) c->onDestroy();
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    // An onDestroy handler may have started a routine, so stop again before the owners are freed.
    routines_.stopEverything();
    invokes_.clear();
    root_.reset();
    graveyard_.clear();
}

Object* Scene::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return root_->findChild(path);
}

Object& Scene::create(const std::string& name, Object* parent) {
    if (!parent) parent = root_.get();
    auto o = std::make_shared<Object>(*this, name);
    o->parent_ = parent;
    o->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(o);
    ++transformEpoch_;
    touchRender();
    return *o;
}

// Runs the onDestroy calls of a branch, children before their parent; the memory stays for now.
// The flag goes up first so that a handler calling destroy() on the same object returns at once.
// Routines and scheduled calls are dropped after onDestroy, which also catches those the handler
// itself started.
void Scene::destroyTree(Object* o) {
    o->destroyed_ = true;
    for (auto& ch : o->children_) destroyTree(ch.get());
    for (auto& c : o->components_) {
        c->onDestroy();
        routines_.stopAll(c.get());
        cancelAllInvokes(c.get());
        unregisterComponent(c.get());
    }
    if (o->click_) unregisterClickable(o);
}

void Scene::destroy(Object* o) {
    if (!o || o->destroyed_ || o == root_.get()) return;
    if (o->activeInHierarchy_) o->propagateActive(false);
    // Switching off can run handlers that destroy o themselves; a second destroyTree would repeat
    // onDestroy.
    if (o->destroyed_) return;
    destroyTree(o);
    if (Object* p = o->parent_) {
        auto& sib = p->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [o](auto& s) { return s.get() == o; });
        if (it != sib.end()) {
            graveyard_.push_back(*it);  // freed at the end of the frame
            sib.erase(it);
        }
    }
    ++transformEpoch_;
    touchRender();
}

namespace {
Object& copyTree(Scene& scene, const Object& src, Object* parent, std::map<const Object*, Object*>& made,
                 std::vector<std::pair<Component*, const ComponentType*>>& comps) {
    Object& o = scene.create(src.name(), parent);
    made[&src] = &o;
    o.setLocalPosition(src.localPosition());
    o.setLocalEuler(src.localEuler());
    o.setLocalScale(src.localScale());
    o.setKeepOnReload(src.keepOnReload());
    o.setInterface(src.interfaceSelf());
    if (src.sprite()) o.addSprite() = *src.sprite();
    if (src.text()) o.addText() = *src.text();
    if (src.clickArea()) o.addClickArea() = *src.clickArea();
    for (auto& c : src.components()) {
        const ComponentType* t = ComponentRegistry::global().find(c->typeName());
        if (!t) continue;  // made by code, not by scene data
        std::unique_ptr<Component> n = t->make();
        for (auto& f : t->fields) if (f.copy) f.copy(*n, *c);
        Component& added = o.attach(std::move(n), c->typeName());
        if (!c->enabled()) added.setEnabled(false);
        comps.push_back({&added, t});
    }
    for (auto& ch : src.children()) copyTree(scene, *ch, &o, made, comps);
    o.setActive(src.activeSelf());
    return o;
}
}  // namespace

// Works in two passes because a reference may point at an object copied later. If a component on A
// refers to its child B, the new component first holds B itself; the second pass finds B in made
// and puts in its copy. Pointers out of the branch, and null, are not in made and stay as they
// are.
Object& Scene::copy(const Object& original, Object* parent) {
    std::map<const Object*, Object*> made;
    std::vector<std::pair<Component*, const ComponentType*>> comps;
    bool wasLoading = loading_;
    loading_ = true;  // wake the copies only when they are whole
    Object& top = copyTree(*this, original, parent, made, comps);
    for (auto& [c, t] : comps)
        for (auto& f : t->fields)
            if (f.remap) f.remap(*c, [&](Object* o) { auto it = made.find(o); return it == made.end() ? o : it->second; });
    loading_ = wasLoading;
    if (!loading_ && top.activeInHierarchy()) {
        std::vector<Object*> stack{&top};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy_) continue;
            for (size_t i = 0; i < o->components_.size(); ++i) activateComponent(o->components_[i].get());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    return top;
}

void Scene::setScreenSize(Vec2 s) {
    if (s == screen_) return;
    screen_ = s;
    touchRender();
}

void Scene::setInterfaceHidden(bool hidden) {
    if (hidden == interfaceHidden_) return;
    interfaceHidden_ = hidden;
    touchRender();
}

void Scene::registerComponent(Component* c) {
    if (c->updates_) components_.push_back(c);  // the rest have nothing to do each frame
}

// Slots are nulled, not erased, because this can run from inside a pass that walks the same list
// by index, and erasing would shift the entries still to come.
void Scene::unregisterComponent(Component* c) {
    for (auto& p : components_) if (p == c) { p = nullptr; componentsDirty_ = true; break; }
    for (auto& p : pendingStarts_) if (p == c) p = nullptr;
    for (auto& p : visibilityWatchers_) if (p == c) p = nullptr;
}

void Scene::registerClickable(Object* o) {
    clickables_.push_back(o);
    ++clickRevision_;
}

void Scene::unregisterClickable(Object* o) {
    clickables_.erase(std::remove(clickables_.begin(), clickables_.end(), o), clickables_.end());
    ++clickRevision_;
}

// Awake comes once, even to a disabled component, and the flag is set beforehand so that a nested
// activation does not repeat it. Awake may switch off or destroy its own object, and then onEnable
// is withheld. start() is left to runStarts; the search keeps a component toggled before then from
// queueing twice.
void Scene::activateComponent(Component* c) {
    if (loading_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        if (!c->object_->activeInHierarchy_ || c->object_->destroyed_) return;
    }
    if (!c->enabled_) return;
    c->onEnable();
    if (!c->started_ && std::find(pendingStarts_.begin(), pendingStarts_.end(), c) == pendingStarts_.end())
        pendingStarts_.push_back(c);
}

// Scheduled calls stay queued here; routines do not. A component not yet awoken has had no
// onEnable, so it gets no onDisable.
void Scene::deactivateComponent(Component* c) {
    if (loading_ || !c->awoken_) return;
    if (c->enabled_) c->onDisable();
    routines_.stopAll(c);
}

void Scene::endLoad() {
    loading_ = false;
    // Wake components of active objects in tree order (parents first).
    std::vector<Object*> stack{root_.get()};
    // The order is fixed before any callback runs, since handlers may change the child lists.
    // Children are pushed in reverse so that the first is popped first: a root with A (child A1)
    // and B gives root, A, A1, B.
    std::vector<Object*> order;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Object* o : order) {
        if (!o->activeInHierarchy_ || o->destroyed_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->awoken_ || (c->enabled_ && !c->started_)) activateComponent(c);
            if (!o->activeInHierarchy_) break;
        }
    }
}

// Starts run before pointer events and updates, so a component activated before the frame has had
// start() by then; one activated later in the frame waits for the next.
void Scene::beginFrame(double realStep) {
    time_.advance(realStep);
    input_.beginFrame();
    runStarts();
    dispatchPointer();
    runUpdates();
    runInvokes();
    routines_.step();
    runVisibility();
}

// The graveyard is emptied last: end-of-frame routines may still destroy objects or use ones
// destroyed earlier in the frame.
void Scene::endFrame() {
    routines_.stepEndOfFrame();
    input_.endFrame();
    graveyard_.clear();
    graveyardComponents_.clear();
}

void Scene::runStarts() {
    startScratch_.clear();
    // start() may activate further components; these land in the emptied pendingStarts_ and wait
    // for the next frame, while the list being walked stays unchanged.
    std::swap(startScratch_, pendingStarts_);
    for (Component* c : startScratch_) {
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    startScratch_.clear();
}

// Components added during the pass lie beyond n and wait a frame. Removed ones leave null until
// the loop ends: if the first of three destroys the second, the third is still at index 2 and gets
// its update.
void Scene::runUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) c->update();
    }
    if (componentsDirty_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        componentsDirty_ = false;
    }
}

void Scene::invoke(Component* owner, const std::string& name, double delay, std::function<void()> fn) {
    invokes_.push_back({owner, name, time_.time + delay, std::move(fn)});
}

void Scene::cancelInvoke(Component* owner, const std::string& name) {
    for (auto& i : invokes_) if (i.owner == owner && i.name == name) i.cancelled = true;
}

void Scene::cancelAllInvokes(Component* owner) {
    for (auto& i : invokes_) if (i.owner == owner) i.cancelled = true;
}

bool Scene::isInvoking(const Component* owner, const std::string& name) const {
    for (auto& i : invokes_) if (!i.cancelled && i.owner == owner && i.name == name) return true;
    return false;
}

void Scene::runInvokes() {
    if (invokes_.empty()) return;
    // Calls may schedule further calls; those wait at least until the next frame.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > time_.time + 1e-6) continue;
        // Marked as done before the call, so that isInvoking() no longer counts it and it can
        // schedule itself again. The function is moved out because a new entry may reallocate
        // invokes_. Due calls run in the order they were scheduled, not by due time.
        invokes_[i].cancelled = true;
        std::function<void()> fn = std::move(invokes_[i].fn);
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return i.cancelled; }),
                   invokes_.end());
}

// Tells a watcher only when the result differs from last time. Inactive objects are skipped and
// keep their last state, so switching one off sends no onBecameInvisible from here.
void Scene::runVisibility() {
    if (!camera_ || visibilityWatchers_.empty()) return;
    for (size_t i = 0; i < visibilityWatchers_.size(); ++i) {
        Component* c = visibilityWatchers_[i];
        if (!c || !c->object_->activeInHierarchy_) continue;
        bool seen = c->object_->sprite() && c->object_->sprite()->visible() && camera_->sees(*c->object_);
        if (seen == c->lastVisible_) continue;
        c->lastVisible_ = seen;
        if (seen) c->onBecameVisible();
        else c->onBecameInvisible();
    }
    visibilityWatchers_.erase(std::remove(visibilityWatchers_.begin(), visibilityWatchers_.end(), nullptr),
                              visibilityWatchers_.end());
}

Object* Scene::hitTest(Vec2 screenPx) const {
    if (!camera_ || !camera_->screenPointInViewport(screenPx, screen_)) return nullptr;
    return hitTestWorld(camera_->screenToWorld(screenPx, screen_).xy());
}

Object* Scene::hitTestWorld(Vec2 world) const {
    Object* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (Object* o : clickables_) {
        if (!o->activeInHierarchy_ || !o->click_->enabled || !o->containsWorldPoint(world)) continue;
        int order = o->sortOrder();
        float z = o->position().z;
        // The higher sort order wins; on a tie the lower z, and on equal z the area registered
        // later, because of <=. After order 5 at z 0, another 5 at z -1 takes over, a 4 does not.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = o;
            bestOrder = order;
            bestZ = z;
        }
    }
    return best;
}

namespace {
template <class F>
void sendTo(Object* o, F&& f) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) return;
    // Handlers may add or remove components; walk by index.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isActiveAndEnabled()) f(*c);
        if (o->destroyed() || !o->activeInHierarchy()) return;
    }
}
}  // namespace

void Scene::dispatchPointer() {
    constexpr float kDragThreshold = 4.0f;  // screen pixels before a press becomes a drag
    for (const RawEvent& e : input_.pointerEvents()) {
        PointerEvent pe;
        pe.screen = e.pos;
        pe.world = camera_ ? camera_->screenToWorld(e.pos, screen_).xy() : e.pos;
        pe.delta = pe.world - lastWorld_;
        Object* under = hitTest(e.pos);
        // Enter and leave follow the pointer.
        Object* hover = hover_.lock().get();
        if (under != hover) {
            if (hover) sendTo(hover, [&](Component& c) { c.onPointerExit(pe); });
            hover_ = under ? under->weak_from_this() : std::weak_ptr<Object>{};
            if (under) sendTo(under, [&](Component& c) { c.onPointerEnter(pe); });
        }
        if (e.kind == RawEvent::PointerDown) {
            press_ = under ? under->weak_from_this() : std::weak_ptr<Object>{};
            pressScreen_ = e.pos;
            dragging_ = false;
            if (under) sendTo(under, [&](Component& c) { c.onPointerDown(pe); });
        } else if (e.kind == RawEvent::PointerMove) {
            Object* pressed = press_.lock().get();
            if (pressed && input_.pointerHeld()) {
                Vec2 d = e.pos - pressScreen_;
                // The axes are tested one by one: from a press at (100, 100), (103, 103) is no
                // drag yet, (104, 100) is. Once set, the drag lasts until the release, even back
                // at the start.
                if (!dragging_ && (std::fabs(d.x) >= kDragThreshold || std::fabs(d.y) >= kDragThreshold))
                    dragging_ = true;
                if (dragging_) sendTo(pressed, [&](Component& c) { c.onDrag(pe); });
            }
        } else if (e.kind == RawEvent::PointerUp) {
            // The release goes to the pressed object wherever the pointer is now; a click follows
            // only if that object is also under the pointer. Having been dragged does not rule a
            // click out.
            Object* pressed = press_.lock().get();
            press_.reset();
            if (pressed) {
                sendTo(pressed, [&](Component& c) { c.onPointerUp(pe); });
                if (pressed == under) sendTo(pressed, [&](Component& c) { c.onPointerClick(pe); });
            }
            dragging_ = false;
        }
        lastWorld_ = pe.world;
    }
}

// Due times are in game seconds, so they are divided by the time scale: 3 seconds ahead at scale 2
// is 1.5 real seconds. At scale 0 the clock stands still and scheduled calls are left out. Overdue
// calls give 0.
double Scene::secondsUntilDue() const {
    double soonest = routines_.secondsUntilDue();
    for (const Invoke& i : invokes_)
        if (!i.cancelled && time_.timeScale > 0) soonest = std::min(soonest, (i.due - time_.time) / time_.timeScale);
    return std::max(0.0, soonest);
}

}  // namespace eng
