#pragma once
/// `World`: owns every live object and component, makes and destroys them, clones trees, and
/// runs the component callbacks of each phase of a frame for the frame loop (runtime.h). It
/// keeps the components that override a per-frame callback in lists of their own, so a frame
/// visits those and nothing else. It also owns the tasks of its components. Main thread only.

#include "engine/scene/object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/time/frame_time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
public:
    explicit World(FrameTime& time);
    /// Destroys every object (OnDisable, OnDestroyed) before it goes.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new, active, empty object under `parent` (nullptr: a root). Its local pose is zero.
    Object& CreateObject(std::string name, Object* parent = nullptr);

    /// Deep-clones `original` under `parent`: the objects keep their names, layers, active
    /// flags and local poses, the components are copy-constructed, and every `Ref` inside the
    /// copy that pointed into the original tree now points at the copy. The copy's callbacks
    /// (OnCreated, OnEnable) run after the copy is complete and fixed up. Throws
    /// std::logic_error, copying nothing, when a component class cannot be copied.
    Object& Instantiate(const Object& original, Object* parent = nullptr);

    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);
    void DestroyImmediate(Component& component);

    /// An object by name (a root first, then anywhere, depth first), or by a path from a
    /// root ("Canvas/Panel/Button").
    Ref<Object> Find(std::string_view nameOrPath) const;
    std::span<Object* const> Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }
    /// How many times an object was moved under another parent so far: a change tells the
    /// systems that hang things on the nearest ancestor of some kind to look again.
    std::uint64_t Reparentings() const { return reparentings_; }
    /// How many times an object took another layer.
    std::uint64_t LayerChanges() const { return layerChanges_; }
    /// How many components the frame phase visits (those that override OnFrame and run).
    std::size_t FrameVisitCount() const { return frame_.items.size() - frame_.holes; }

    FrameTime& Time() const { return time_; }
    TaskScheduler& Tasks() { return tasks_; }

    // The phases of a frame, in the order the frame loop calls them.
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    /// Destroys what was destroyed during the frame.
    void FlushDestroyed();

    /// Application events, to every running component.
    void SendPause(bool paused);
    void SendQuit();

    /// Destroys every root not kept across scene loads.
    void DestroySceneObjects();
    void DestroyAll();

private:
    friend class Object;
    friend class Component;

    /// Components that override one per-frame callback; removal leaves a hole that is closed
    /// when no walk over the list is in progress.
    struct CallbackList {
        explicit CallbackList(int Component::*slotField) : slot(slotField) {}
        int Component::*slot;
        std::vector<Component*> items;
        std::size_t holes = 0;
        int walking = 0;
        void Add(Component& component);
        void Remove(Component& component);
        void Compact();
    };

    void Refresh(Component& component);
    void UpdateActiveInHierarchy(Object& object);
    void StartRunning(Component& component);
    void StopRunning(Component& component);
    void AddToCallbackLists(Component& component);
    void RemoveFromCallbackLists(Component& component);
    void DestroyComponentNow(Component& component);
    void DestroyTreeNow(Object& root);
    void CollectForDestruction(Object& object, std::vector<Object*>& tree);
    void Unlink(Object& object);
    void Link(Object& object, Object* parent);
    template <class Callback>
    void Walk(CallbackList& list, std::string_view what, Callback callback);
    Object& CloneTree(const Object& original, Object* parent, CloneContext& clone);

    FrameTime& time_;
    std::uint64_t reparentings_ = 0;
    std::uint64_t layerChanges_ = 0;
    TaskScheduler tasks_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    CallbackList pendingStart_{&Component::pendingStartSlot_};
    CallbackList frame_{&Component::frameSlot_};
    CallbackList lateFrame_{&Component::lateFrameSlot_};
    CallbackList physics_{&Component::physicsSlot_};
    std::vector<Ref<Object>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
};

}  // namespace engine
