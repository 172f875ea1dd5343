#pragma once
/// `Object`: a named node of the scene tree, with a transform, a layer, an active flag,
/// children and components. Objects are made by their `World` (`world.CreateObject`,
/// `Instantiate`) and owned by it; game code holds them as `Ref<Object>`, never as raw
/// pointers kept past the current call. An object is active in the hierarchy when it and all
/// its parents are active; only then do its components run. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/handle_table.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Object : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Transform transform{*this};

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        TreeChanged();
    }
    /// The names from the root down, joined by '/': "Canvas/Panel/Button".
    std::string Path() const;

    /// A physics and render layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switching on or off calls OnEnable / OnDisable of the components that start or stop
    /// running, at once; switching off also stops their tasks.
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    std::span<Object* const> Children() const { return children_; }
    /// Moves this object under `parent` (nullptr: to the root). With `keepWorldPose` the object
    /// stays where it is in the world; otherwise its local values are kept. Refuses (logs,
    /// returns false) a parent that is this object or one of its descendants.
    bool SetParent(Object* parent, bool keepWorldPose = true);
    /// A descendant by name, or by a path of names ("Panel/Button"); depth first.
    Ref<Object> Find(std::string_view nameOrPath) const;
    /// A stamp that changes whenever what `Find` on this object could return changes: a child
    /// added, removed or renamed anywhere below, or one beginning to be destroyed. Lets a caller
    /// keep what it found until then.
    std::uint64_t TreeStamp() const { return treeStamp_; }

    /// Makes a component of class T with the given constructor arguments and attaches it. Its
    /// `OnCreated` and `OnEnable` run before this returns if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentTypeOf<T>());
        return added;
    }
    /// The first component that is a T, or the empty reference.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) return Ref<T>(found);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents<T>(found, false, true);
        return found;
    }
    /// On this object or a descendant, depth first; inactive objects are skipped unless asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return {};
        if (auto own = GetComponent<T>()) return own;
        for (const Object* child : children_)
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectComponents<T>(found, includeInactive, false);
        return found;
    }
    /// On this object or an ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* object = this; object != nullptr; object = object->parent_)
            if (auto found = object->GetComponent<T>()) return found;
        return {};
    }
    std::size_t ComponentCount() const { return components_.size(); }

    /// Calls `call` on every running component, each guarded like a frame callback; `what`
    /// names the event in a report ("OnTriggerEnter2D"). Used by physics and rendering.
    template <class Call>
    void Broadcast(std::string_view what, Call&& call) {
        Ref<Object> self(this);  // a handler may destroy this object at once
        for (std::size_t i = 0; self && i < components_.size(); ++i) {
            Component* component = components_[i].get();
            if (component->running_) Notify(*component, what, [&] { call(*component); });
        }
    }

    /// Keeps this object's whole tree (from its root) alive across scene loads.
    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const;

    World& GetWorld() const { return world_; }
    Ref<Object> SelfRef() { return Ref<Object>(this); }
    /// True from the moment its destruction began.
    bool BeingDestroyed() const { return destroying_; }

private:
    friend class World;
    friend class Component;

    Object(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    /// Calls `call`, reporting (not passing on) what it throws; `what` names the callback. A
    /// template, so that the many callbacks of a frame make no function object each.
    template <class Call>
    static void Notify(Component& component, std::string_view what, Call&& call) {
        try {
            call();
        } catch (...) {
            ReportThrown(component, what);
        }
    }
    /// Logs the exception being handled (call only inside a catch block) as thrown by the
    /// callback `what` of `component`.
    static void ReportThrown(Component& component, std::string_view what);
    /// Gives this object and every ancestor a new tree stamp.
    void TreeChanged();

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found, bool includeInactive, bool selfOnly) const {
        if (!selfOnly && !includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) found.emplace_back(match);
        if (selfOnly) return;
        for (const Object* child : children_) child->CollectComponents<T>(found, includeInactive, false);
    }

    World& world_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t storageIndex_ = 0;
    std::uint64_t treeStamp_ = 0;
};

/// Destroys at the end of the frame (children and components with it).
void Destroy(Object& object);
void Destroy(Component& component);
/// Destroys now: OnDisable, then OnDestroyed for the whole tree, then the memory is freed and
/// every reference to it reads empty.
void DestroyImmediate(Object& object);
void DestroyImmediate(Component& component);
/// A deep copy of `original` (its tree, components and their fields) under `parent`, with
/// references into the copied tree pointing at the copies. See World::Instantiate.
Object& Instantiate(const Object& original, Object* parent = nullptr);

}  // namespace engine
