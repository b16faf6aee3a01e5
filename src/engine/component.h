// Components: the behaviour attached to scene objects. The scene calls
// their callbacks; they start timed routines and scheduled calls that end
// with them.
#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/math.h"
#include "engine/routine.h"

namespace eng {

class Object;
class Scene;
struct Time;

struct PointerEvent {
    Vec2 screen;    // window pixels
    Vec2 world;     // world units at depth 0
    Vec2 delta;     // world units moved since the last event (drags)
};

class Component {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    const Time& time() const;
    const std::string& typeName() const { return typeName_; }

    // Does this component's type answer a press, release, click or drag of its
    // object's click area itself (pointer-over alone does not count)?
    bool takesPointer() const { return takesPointer_; }
    template <class T>
    static constexpr bool typeTakesPointer();
    // Does this component's type have an update() of its own? Those without one
    // are never visited by the scene's frame.
    template <class T>
    static constexpr bool typeUpdates() {
        return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Life cycle, in the order the scene calls them.
    virtual void awake() {}      // once, when the object first becomes active
    virtual void onEnable() {}   // each time it becomes active
    virtual void start() {}      // once, before its first update
    virtual void update() {}     // every frame while active and enabled
    virtual void onDisable() {}  // each time it becomes inactive
    virtual void onDestroy() {}

    // Pointer events on this object's click area.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

    // Camera visibility of this object's sprite (only after watchVisibility()).
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    void watchVisibility();

    // Timed routines owned by this component.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    size_t runningRoutines() const { return size_t(routineCount_); }

    // Calls scheduled after a delay in game seconds, cancelled by name.
    void invoke(const std::string& name, double delay, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelAllInvokes();
    bool isInvoking(const std::string& name) const;

private:
    friend class Object;
    friend class Scene;
    friend class Routines;
    friend class ComponentRegistry;
    Object* object_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool watchingVisibility_ = false;
    bool takesPointer_ = false;
    bool updates_ = true;  // unknown types are asked every frame
    bool lastVisible_ = false;
    int routineCount_ = 0;
};

// A handler the type does not override is still the base class's own.
template <class T>
constexpr bool Component::typeTakesPointer() {
    using Base = void (Component::*)(const PointerEvent&);
    return !std::is_same_v<decltype(&T::onPointerClick), Base> || !std::is_same_v<decltype(&T::onPointerDown), Base> ||
           !std::is_same_v<decltype(&T::onPointerUp), Base> || !std::is_same_v<decltype(&T::onDrag), Base>;
}

}  // namespace eng
