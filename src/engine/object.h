// Scene objects: a tree of named things with a transform, an optional
// sprite, text label and click area, and a list of components.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/revision.h"

namespace eng {

class Component;
class Scene;

class Sprite {
public:
    const std::string& image() const { return image_; }
    void setImage(std::string img) { if (img != image_) { image_ = std::move(img); touchRender(); } }
    Vec2 size() const { return size_; }  // world units before scale
    void setSize(Vec2 s) { if (!(s == size_)) { size_ = s; touchRender(); } }
    Color color() const { return color_; }
    void setColor(Color c) { if (!(c == color_)) { color_ = c; touchRender(); } }
    void setAlpha(float a) { Color c = color_; c.a = a; setColor(c); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { if (f != flipX_) { flipX_ = f; touchRender(); } }
    int order() const { return order_; }
    void setOrder(int o) { if (o != order_) { order_ = o; touchRender(); } }
    float materialFloat(const std::string& name, float fallback = 0) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    void setMaterialFloat(const std::string& name, float v) { floats_[name] = v; touchRender(); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { if (v != visible_) { visible_ = v; touchRender(); } }

private:
    std::string image_;
    Vec2 size_{100, 100};
    Color color_{};
    bool flipX_ = false;
    bool visible_ = true;  // the renderer's own switch (a disabled renderer)
    int order_ = 0;
    std::map<std::string, float> floats_;
};

enum class TextAlign { Left, Center, Right };

class TextLabel {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { if (t != text_) { text_ = std::move(t); touchRender(); } }
    Color color() const { return color_; }
    void setColor(Color c) { if (!(c == color_)) { color_ = c; touchRender(); } }
    float fontSize() const { return fontSize_; }  // design pixels
    void setFontSize(float s) { fontSize_ = s; touchRender(); }
    Vec2 box() const { return box_; }  // world units; text wraps at box.x
    void setBox(Vec2 b) { box_ = b; touchRender(); }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { align_ = a; touchRender(); }
    int order() const { return order_; }
    void setOrder(int o) { order_ = o; touchRender(); }
    // Font of a fixed language ("ja", "th" ...); empty follows the game's language.
    const std::string& fontLanguage() const { return fontLanguage_; }
    void setFontLanguage(std::string l) { fontLanguage_ = std::move(l); touchRender(); }
    bool shadow() const { return shadow_; }
    void setShadow(bool s) { shadow_ = s; touchRender(); }
    // A translucent band drawn behind the text while it is not empty (alpha 0: none).
    Color backing() const { return backing_; }
    void setBacking(Color c) { backing_ = c; touchRender(); }

private:
    std::string text_;
    Color color_{};
    float fontSize_ = 40;
    Vec2 box_{1600, 200};
    TextAlign align_ = TextAlign::Center;
    int order_ = 100;
    std::string fontLanguage_;
    bool shadow_ = true;
    Color backing_{0, 0, 0, 0};
};

struct ClickArea {
    bool enabled = true;
    Vec2 size{100, 100};
    Vec2 offset{};
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    std::string path() const;
    uint64_t id() const { return id_; }

    // Active flag. activeInHierarchy is true when this and every parent is active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }
    // Objects kept when the game scene is loaded again (top-level objects only).
    void setKeepOnReload(bool keep) { keepOnReload_ = keep; }
    bool keepOnReload() const { return keepOnReload_; }
    // A watched object's active-flag changes are counted by its scene
    // (Scene::watchedChanges), so a game can tell when kept state moved.
    void setWatched(bool watched) { watched_ = watched; }

    // Tree.
    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Object* findChild(std::string_view relativePath) const;
    void setParent(Object* newParent);  // keeps local coordinates
    bool isDescendantOf(const Object* other) const;

    // Transform. Positions and sizes are world units; y points up.
    Vec3 localPosition() const { return pos_; }
    void setLocalPosition(Vec3 p);
    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    Vec3 localEuler() const { return {normalizeDegrees(euler_.x), normalizeDegrees(euler_.y), normalizeDegrees(euler_.z)}; }
    void setLocalEuler(Vec3 e);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s);
    const Affine& worldTransform() const;  // maps local units to world units
    Vec2 worldToLocal(Vec2 world) const;

    // Parts.
    Sprite* sprite() { return sprite_.get(); }
    const Sprite* sprite() const { return sprite_.get(); }
    Sprite& addSprite();
    TextLabel* text() { return text_.get(); }
    const TextLabel* text() const { return text_.get(); }
    TextLabel& addText();
    ClickArea* clickArea() { return click_.get(); }
    const ClickArea* clickArea() const { return click_.get(); }
    ClickArea& addClickArea();
    bool clickEnabled() const { return click_ && click_->enabled; }
    void setClickEnabled(bool on);
    bool containsWorldPoint(Vec2 world) const;  // inside the click area
    int sortOrder() const;  // sprite or text order, 0 without either
    // Drawing of this object and everything under it stays inside a box of
    // this size (local units, centred on the object); {0, 0} = no box.
    Vec2 clipSize() const { return clip_; }
    void setClipSize(Vec2 s);
    // Interface: this object and everything under it is drawn over the scene
    // for the player (arrows, bars, messages, buttons, fades, bubbles, click
    // effects, hover marks) and is no part of the museum. Photos leave the
    // interface out (Scene::setInterfaceHidden), so a new interface piece needs
    // no list anywhere: make it a child of a marked object (the main camera's
    // rig is marked) or mark its own root ("interface": true in scene data).
    bool interfaceSelf() const { return interface_; }
    void setInterface(bool on);

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->takesPointer_ = T::template typeTakesPointer<T>();
        c->updates_ = T::template typeUpdates<T>();
        T& ref = *c;
        attach(std::move(c), "");
        return ref;
    }
    Component& attach(std::unique_ptr<Component> c, std::string typeName);
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {
        if (auto* p = get<T>()) return p;
        for (auto& ch : children_)
            if (auto* p = ch->getInChildren<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component* c);

private:
    friend class Scene;
    void markTransformChanged();
    void propagateActive(bool nowActive);

    Scene* scene_;
    std::string name_;
    uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool keepOnReload_ = false;
    bool watched_ = false;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    Vec3 pos_{};
    Vec3 euler_{};
    Vec3 scale_{1, 1, 1};
    mutable Affine world_{};
    mutable Affine worldInverse_{};
    mutable bool invertible_ = true;
    mutable float worldZ_ = 0;
    mutable uint64_t worldEpoch_ = 0;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<TextLabel> text_;
    std::unique_ptr<ClickArea> click_;
    Vec2 clip_{};
    bool interface_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// A reference that notices when its object has been destroyed.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(Object* o) { if (o) w_ = o->weak_from_this(); }
    Object* get() const {
        auto p = w_.lock();
        return p && !p->destroyed() ? p.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Object> w_;
};

}  // namespace eng
