// The scene: the object tree, the frame clock, the routine scheduler,
// scheduled calls, pointer dispatch and the main camera.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace eng {

class Camera;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& root() { return *root_; }
    // Objects by path from the root: "UI/Inventory/Slot 3".
    Object* find(std::string_view path) const;
    Object& create(const std::string& name, Object* parent = nullptr);
    void destroy(Object* o);
    // A copy of an object and its children under a parent: transforms, sprite,
    // text, click area and every component made from scene data, with its
    // declared fields; references into the copied subtree point to the copies.
    Object& copy(const Object& original, Object* parent);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Routines& routines() { return routines_; }
    // Real seconds until a routine or a scheduled call is due (0: the next frame).
    double secondsUntilDue() const;
    Input& input() { return input_; }

    Camera* mainCamera() const { return camera_; }
    void setMainCamera(Camera* c) { camera_ = c; }
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 s);
    // While set, nothing of the interface (Object::setInterface) is drawn:
    // the frame a photo is taken in shows the museum only.
    bool interfaceHidden() const { return interfaceHidden_; }
    void setInterfaceHidden(bool hidden);

    // One frame, in order: clock, input, starts, pointer events, updates,
    // scheduled calls, routines, visibility. The caller draws, then calls endFrame().
    void beginFrame(double realStep);
    void endFrame();

    // Topmost enabled click area under a screen point, or null.
    Object* hitTest(Vec2 screenPx) const;
    // The same at a world point (depth 0), whatever the camera shows.
    Object* hitTestWorld(Vec2 world) const;
    // Every object with a click area, and a counter that moves when one is
    // added, removed, switched on or off (with the render revision and the
    // transform epoch it tells when what lies under the pointer may have changed).
    const std::vector<Object*>& clickAreas() const { return clickables_; }
    uint64_t clickRevision() const { return clickRevision_; }

    // Scheduled calls.
    void invoke(Component* owner, const std::string& name, double delay, std::function<void()> fn);
    void cancelInvoke(Component* owner, const std::string& name);
    void cancelAllInvokes(Component* owner);
    bool isInvoking(const Component* owner, const std::string& name) const;

    // While loading, components are created without callbacks; endLoad()
    // then wakes every active one in tree order.
    void beginLoad() { loading_ = true; }
    void endLoad();

    uint64_t transformEpoch() const { return transformEpoch_; }
    // Active-flag changes of watched objects since the scene was made.
    uint64_t watchedChanges() const { return watchedChanges_; }
    void noteWatchedChange() { ++watchedChanges_; }
    size_t componentCount() const { return components_.size(); }
    size_t clickAreaCount() const { return clickables_.size(); }

private:
    friend class Object;
    friend class Component;
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void registerClickable(Object* o);
    void unregisterClickable(Object* o);
    void activateComponent(Component* c);
    void deactivateComponent(Component* c);
    void runStarts();
    void dispatchPointer();
    void runUpdates();
    void runInvokes();
    void runVisibility();
    void destroyTree(Object* o);

    struct Invoke {
        Component* owner;
        std::string name;
        double due;
        std::function<void()> fn;
        bool cancelled = false;
    };

    Time time_;
    Routines routines_;
    Input input_;
    std::shared_ptr<Object> root_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> visibilityWatchers_;
    std::vector<Object*> clickables_;
    std::vector<Invoke> invokes_;
    std::vector<std::shared_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<Component*> startScratch_;
    bool loading_ = false;
    bool componentsDirty_ = false;
    Camera* camera_ = nullptr;
    Vec2 screen_{1920, 1080};
    bool interfaceHidden_ = false;
    uint64_t transformEpoch_ = 1;
    uint64_t clickRevision_ = 1;
    uint64_t watchedChanges_ = 0;
    uint64_t nextObjectId_ = 1;

    // Pointer state.
    std::weak_ptr<Object> hover_, press_;
    Vec2 lastWorld_{};
    bool dragging_ = false;
    Vec2 pressScreen_{};
};

}  // namespace eng
