#pragma once
/// `Component`: the base of all behaviour attached to an object. Game code derives from it,
/// overrides the callbacks it needs and is added with `object.AddComponent<T>(...)`; the object
/// owns it. Only components whose class overrides `OnFrame`, `OnLateFrame` or `OnPhysicsStep`
/// are visited for that callback, so a scene of thousands of passive parts costs nothing a frame.
///
/// Callbacks and when they come (all on the main thread):
/// - `OnCreated`: once, at once when the component first belongs to an active object (so a
///   component of an inactive template is not created until a live copy is made of it).
/// - `OnEnable` / `OnDisable`: at once, whenever the component starts or stops running (it runs
///   while it is enabled and its object is active in the hierarchy).
/// - `OnStart`: once, at the start of the first frame in which it runs, before its first
///   `OnPhysicsStep` and `OnFrame`.
/// - `OnPhysicsStep`: each fixed physics step (0.1 s of game time by default); `OnFrame` and
///   `OnLateFrame`: each frame, the late one after every `OnFrame` and the frame's tasks.
/// - Contacts and triggers, visibility: from the physics and the renderer while it runs.
/// - `OnPause(paused)`, `OnQuit`: application events, to every running component.
/// - `OnDestroyed`: once, when it or its object is destroyed, if it was ever created.
/// An exception out of a callback is caught, logged and the frame goes on (caught_exceptions.h).
///
/// Copying: a component must be copy-constructible to be cloned (Instantiate). The copy takes
/// every field of the derived class; `Ref` fields into the cloned tree are pointed at the copies.
/// Callbacks stored as lambdas that capture `this` would still call the original: store a
/// `Callback` (callback.h) bound to a `Ref` instead. The engine's own state (owner, tasks,
/// whether it was created or started) is never copied.

#include "engine/scene/handle_table.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

#include <functional>
#include <string>

namespace engine {

class Object;
class World;
class Collider;
class Collider2D;
class Collision2D;
struct ComponentType;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object this component is attached to. Throws std::logic_error before it is attached
    /// (in the derived class's constructor): do that work in OnCreated.
    Object& GetObject() const {
        if (object_ == nullptr) ThrowNotAttached();
        return *object_;
    }
    Ref<Object> ObjectRef() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy: its callbacks are running.
    bool Running() const { return running_; }

    /// Starts a task owned by this component: its first step runs now, up to its first wait
    /// (an exception in that first step reaches the caller). The task stops when the object is
    /// deactivated or the component destroyed.
    TaskHandle StartTask(Task task);
    /// Calls `action` after `seconds` of game time (scaled), unless cancelled first or the
    /// object is deactivated or the component destroyed meanwhile. Stop the handle to cancel.
    TaskHandle Invoke(double seconds, std::function<void()> action);
    /// Stops every task of this component.
    void StopAllTasks();

    /// The name of the component's class, for logs.
    std::string TypeName() const;

    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*contact*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroyed() {}

protected:
    Component() = default;
    /// Copies only what game code set (enabled); the engine's state stays fresh.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Object;
    friend class World;

    Task DelayedCall(double seconds, std::function<void()> action);
    [[noreturn]] void ThrowNotAttached() const;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroyed_ = false;
    int pendingStartSlot_ = -1;
    int frameSlot_ = -1;
    int lateFrameSlot_ = -1;
    int physicsSlot_ = -1;
};

}  // namespace engine
