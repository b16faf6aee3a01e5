/*
 * Keeps the tree of scene objects with their active state, transforms and attached parts. Active
 * state is pushed down: setActive and setParent start propagateActive when the effective state
 * changes, and it runs through components and then children. Transforms are pulled instead: a
 * change only raises the scene's shared transformEpoch_, and worldTransform recomputes an object
 * when its stored epoch differs, asking its parent first. Parents own children by shared_ptr; a
 * child points back with a raw parent_.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/scene.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), id_(scene.nextObjectId_++) {}

Object::~Object() = default;

std::string Object::path() const {
    // Names from here up to (not including) the scene root, joined top first.
    std::vector<const std::string*> names;
    for (const Object* o = this; o->parent_; o = o->parent_) names.push_back(&o->name_);
    std::string p;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!p.empty()) p += '/';
        p += **it;
    }
    return p;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (watched_) scene_->noteWatchedChange();
    touchRender();
    // Under an inactive parent the effective state stays false, so only activeSelf_ changes and no
    // component is told.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool now = active && parentActive;
    if (now != activeInHierarchy_) propagateActive(now);
}

void Object::propagateActive(bool now) {
    // Set before any callback runs, so that when a callback toggles this object, a nested call
    // does the walk and this one can see that its value is stale.
    activeInHierarchy_ = now;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) scene_->activateComponent(c);
        else scene_->deactivateComponent(c);
        if (activeInHierarchy_ != now || destroyed_) return;  // a callback changed it again
    }
    // Children may be added or removed by callbacks; walk a snapshot.
    std::vector<std::shared_ptr<Object>> kids = children_;
    for (auto& k : kids) {
        // The snapshot keeps a removed child alive, but one that an earlier callback moved away or
        // destroyed is no longer part of this walk.
        if (k->parent_ != this || k->destroyed_) continue;
        bool childNow = now && k->activeSelf_;
        if (k->activeInHierarchy_ != childNow) k->propagateActive(childNow);
        if (activeInHierarchy_ != now) return;
    }
}

// Takes one name per pass, and the first child wins among equal names. An empty path gives this
// object, a missing name null; inactive children are found too.
Object* Object::findChild(std::string_view rel) const {
    const Object* cur = this;
    while (!rel.empty() && cur) {
        size_t slash = rel.find('/');
        std::string_view part = rel.substr(0, slash);
        const Object* next = nullptr;
        for (auto& ch : cur->children_) {
            if (ch->name_ == part) { next = ch.get(); break; }
        }
        cur = next;
        rel = slash == std::string_view::npos ? std::string_view{} : rel.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

bool Object::isDescendantOf(const Object* other) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

void Object::setParent(Object* newParent) {
    if (!newParent) newParent = &scene_->root();
    // Refusing the object itself and its descendants keeps the tree free of cycles, which would
    // make the walks up parent_ endless.
    if (newParent == parent_ || newParent == this || newParent->isDescendantOf(this)) return;
    std::shared_ptr<Object> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        // The owning pointer is copied before the erase, which could otherwise drop the last
        // reference and destroy this object in mid-call.
        if (it != sib.end()) { self = *it; sib.erase(it); }
    }
    if (!self) self = shared_from_this();
    parent_ = newParent;
    newParent->children_.push_back(self);
    // Local position, rotation and scale are kept, so the object may move in the world under its
    // new parent.
    markTransformChanged();
    bool now = activeSelf_ && newParent->activeInHierarchy_;
    if (now != activeInHierarchy_) propagateActive(now);
}

void Object::markTransformChanged() {
    // One counter serves the whole scene: raising it makes each cached world transform stale, so
    // descendants need no visit.
    ++scene_->transformEpoch_;
    touchRender();
}

void Object::setLocalPosition(Vec3 p) {
    if (p == pos_) return;
    pos_ = p;
    markTransformChanged();
}

Vec3 Object::position() const {
    // Has to come before worldZ_ is read, because it refreshes that too.
    const Affine& w = worldTransform();
    return {w.tx, w.ty, worldZ_};
}

void Object::setPosition(Vec3 world) {
    if (!parent_) { setLocalPosition(world); return; }
    Affine inv;
    parent_->worldTransform().invert(inv);
    Vec2 l = inv.apply(world.xy());
    // The worldTransform call above made the parent's worldZ_ current. A parent at z 5 and a world
    // z of 7 give a local z of 2.
    setLocalPosition({l.x, l.y, world.z - parent_->worldZ_});
}

void Object::setLocalEuler(Vec3 e) {
    if (e == euler_) return;
    euler_ = e;
    markTransformChanged();
}

void Object::setLocalScale(Vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    markTransformChanged();
}

void Object::setClipSize(Vec2 s) {
    if (s == clip_) return;
    clip_ = s;
    touchRender();
}

void Object::setInterface(bool on) {
    if (on == interface_) return;
    interface_ = on;
    touchRender();
}

const Affine& Object::worldTransform() const {
    if (worldEpoch_ == scene_->transformEpoch_) return world_;
    float th = euler_.z * kDegToRad;
    // Turns about x and y show only as a change of scale: a y angle of 60 halves the width, 180
    // mirrors it.
    float sx = scale_.x * std::cos(euler_.y * kDegToRad);
    float sy = scale_.y * std::cos(euler_.x * kDegToRad);
    float cs = std::cos(th), sn = std::sin(th);
    // Scales, then rotates, then moves: at z angle 90 and scale 1, local (1, 0) lands at pos_ +
    // (0, 1).
    Affine local{cs * sx, sn * sx, -sn * sy, cs * sy, pos_.x, pos_.y};
    if (parent_) {
        world_ = local.then(parent_->worldTransform());
        worldZ_ = parent_->worldZ_ + pos_.z;
    } else {
        world_ = local;
        worldZ_ = pos_.z;
    }
    invertible_ = world_.invert(worldInverse_);
    worldEpoch_ = scene_->transformEpoch_;
    return world_;
}

Vec2 Object::worldToLocal(Vec2 world) const {
    worldTransform();
    // A flattened object has no inverse; this far-off point misses a click area of ordinary size.
    if (!invertible_) return {1e30f, 1e30f};
    return worldInverse_.apply(world);
}

Sprite& Object::addSprite() {
    if (!sprite_) { sprite_ = std::make_unique<Sprite>(); touchRender(); }
    return *sprite_;
}

TextLabel& Object::addText() {
    if (!text_) { text_ = std::make_unique<TextLabel>(); touchRender(); }
    return *text_;
}

ClickArea& Object::addClickArea() {
    if (!click_) {
        click_ = std::make_unique<ClickArea>();
        scene_->registerClickable(this);
    }
    return *click_;
}

void Object::setClickEnabled(bool on) {
    if (!click_ || click_->enabled == on) return;
    click_->enabled = on;
    ++scene_->clickRevision_;
}

bool Object::containsWorldPoint(Vec2 world) const {
    if (!click_) return false;
    Vec2 l = worldToLocal(world);
    // size is the full extent centred on offset: width 100 at offset 10 accepts local x from -40
    // to 60, edges included. The enabled flag is not looked at here.
    return std::fabs(l.x - click_->offset.x) <= click_->size.x * 0.5f &&
           std::fabs(l.y - click_->offset.y) <= click_->size.y * 0.5f;
}

int Object::sortOrder() const {
    if (sprite_) return sprite_->order();
    if (text_) return text_->order();
    return 0;
}

Component& Object::attach(std::unique_ptr<Component> c, std::string typeName) {
    Component& ref = *c;
    ref.object_ = this;
    if (!typeName.empty()) ref.typeName_ = std::move(typeName);
    components_.push_back(std::move(c));
    scene_->registerComponent(&ref);
    // Under an inactive object the component is only registered; propagateActive activates it
    // later.
    if (activeInHierarchy_) scene_->activateComponent(&ref);
    return ref;
}

void Object::removeComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Deactivation, onDestroy and unregistering run in this order while the object still owns the
    // component.
    if (activeInHierarchy_) scene_->deactivateComponent(c);
    c->onDestroy();
    scene_->unregisterComponent(c);
    // Freed at the end of the frame, so a caller further up the stack stays valid.
    scene_->graveyardComponents_.push_back(std::move(*it));
    components_.erase(it);
}

}  // namespace eng
