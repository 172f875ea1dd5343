/*
 * Keeps the tree of objects and takes their components through creation, enabling, starting,
 * stopping and destruction. Refresh compares what a component should be doing with what it does,
 * and calls StartRunning or StopRunning. A component that runs for the first time waits in
 * pendingStart_ until RunStarts, and only then joins the lists that Walk visits in the frame
 * phases. Destroy only queues; FlushDestroyed carries the queue out through DestroyImmediate.
 * Callbacks may change the world while it is being walked, so list entries turn into holes instead
 * of moving, and references are checked again after a callback.
 */
#include "engine/scene/world.h"

#include "engine/core/caught_exceptions.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Parents come before their children in `out`, and siblings keep their order.
void CollectPreorder(const Object& root, std::vector<const Object*>& out) {
    out.push_back(&root);
    for (const Object* child : root.Children()) CollectPreorder(*child, out);
}

}  // namespace

// ---- callback lists ----

void World::CallbackList::Add(Component& component) {
    // The slot is the component's index in `items`, and a negative slot means it is not in this
    // list. Adding twice therefore changes nothing, which StartRunning and RunStarts rely on when
    // a callback has already added the component.
    if (component.*slot >= 0) return;
    component.*slot = static_cast<int>(items.size());
    items.push_back(&component);
}

void World::CallbackList::Remove(Component& component) {
    int index = component.*slot;
    if (index < 0) return;
    // The entry is emptied, not erased, because a walk in progress holds an index into `items` and
    // would skip a component if the later ones moved down.
    items[static_cast<std::size_t>(index)] = nullptr;
    component.*slot = -1;
    ++holes;
    if (walking == 0) Compact();
}

// Closes the holes without changing the order and renumbers the slots: with items {A, null, C}, C
// moves from 2 to 1 and its slot becomes 1. Must not run while `walking` is above zero.
void World::CallbackList::Compact() {
    if (holes == 0) return;
    std::size_t kept = 0;
    for (Component* component : items) {
        if (component == nullptr) continue;
        component->*slot = static_cast<int>(kept);
        items[kept++] = component;
    }
    items.resize(kept);
    holes = 0;
}

template <class Callback>
void World::Walk(CallbackList& list, std::string_view what, Callback callback) {
    ++list.walking;
    // Components added during the walk wait for the next one.
    for (std::size_t i = 0, count = list.items.size(); i < count; ++i) {
        Component* component = list.items[i];
        if (component != nullptr) Object::Notify(*component, what, [&] { callback(*component); });
    }
    // Walks over one list can nest, so only the outermost one, which brings the count back to
    // zero, may move entries.
    if (--list.walking == 0) list.Compact();
}

// ---- making and destroying ----

World::World(FrameTime& time) : time_(time), tasks_(time) {}

// Runs while the members are still alive, since the callbacks it triggers use the lists, the
// queues and the task scheduler.
World::~World() { DestroyAll(); }

Object& World::CreateObject(std::string name, Object* parent) {
    if (parent != nullptr && parent->destroying_) {
        // A child made while its parent is being destroyed would outlive it with no parent.
        platform::LogError("engine", "'" + name + "' made under '" + parent->Path() +
                                         "', which is being destroyed; it is made as a root instead");
        parent = nullptr;
    }
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& created = *object;
    // The object remembers its index in objects_ so that DestroyTreeNow can remove it without a
    // search. The reference returned stays good when objects_ grows, because the vector holds
    // pointers.
    created.storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    Link(created, parent);
    // Set directly, with no callbacks, as the new object has no components that could need them.
    created.activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
    return created;
}

void World::Link(Object& object, Object* parent) {
    object.parent_ = parent;
    object.TreeChanged();
    // The chain of parents is part of the world pose, so the kept matrix must be made again even
    // though the local values are untouched.
    object.transform.WorldChanged();
    if (parent != nullptr) {
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
}

void World::Unlink(Object& object) {
    object.TreeChanged();
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
}

// Only queues a reference. Queuing the same object twice is harmless: by the second turn the
// reference reads empty and FlushDestroyed passes over it.
void World::Destroy(Object& object) { objectsToDestroy_.emplace_back(&object); }

void World::Destroy(Component& component) { componentsToDestroy_.emplace_back(&component); }

void World::DestroyImmediate(Object& object) {
    if (object.destroying_) return;
    DestroyTreeNow(object);
}

void World::DestroyImmediate(Component& component) {
    // While the whole object is being destroyed, DestroyTreeNow still walks its component list and
    // frees it at the end, so a single component must not be taken out here.
    if (component.destroyed_ || component.object_->destroying_) return;
    DestroyComponentNow(component);
}

void World::DestroyComponentNow(Component& component) {
    component.destroyed_ = true;  // first: a callback below that destroys it again does nothing
    if (component.running_) StopRunning(component);
    tasks_.StopOwnedBy(&component);
    // OnDestroyed is paired with OnCreated: a component whose object was never active gets
    // neither.
    if (component.created_) Object::Notify(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    tasks_.StopOwnedBy(&component);  // OnDestroyed may have started one
    RemoveFromCallbackLists(component);
    pendingStart_.Remove(component);
    auto& owned = component.object_->components_;
    // Searched for only now, because the callbacks above may have added or removed components and
    // shifted its place. The erase frees the component, so nothing may use it afterwards.
    auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& held) { return held.get() == &component; });
    if (found != owned.end()) owned.erase(found);
}

void World::CollectForDestruction(Object& object, std::vector<Object*>& tree) {
    tree.push_back(&object);
    for (std::size_t i = 0; i < object.children_.size();) {
        Object* child = object.children_[i];
        if (child->destroying_) {
            // An outer destruction already owns that subtree (a callback destroyed an ancestor
            // of the object being destroyed): hand it over as a root so it outlives us.
            Unlink(*child);
            Link(*child, nullptr);
            // No step forward here: Unlink erased entry i, so the next sibling now stands at i.
            continue;
        }
        CollectForDestruction(*child, tree);
        ++i;
    }
}

// Destroys a whole tree in passes: collect, mark, stop, tell, free. Marking comes before the first
// callback, so a callback that destroys part of this tree again does nothing, Refresh starts
// nothing in it, and CreateObject refuses its objects as parents.
void World::DestroyTreeNow(Object& root) {
    std::vector<Object*> tree;
    CollectForDestruction(root, tree);
    for (Object* object : tree) {
        object->destroying_ = true;
        object->TreeChanged();
    }
    // Everything stops running before anything is told it is destroyed, and everything is told
    // before anything is freed, so OnDestroyed may still look at the rest of the tree.
    for (Object* object : tree) {
        // Goes by index and reads the size each time, as a callback may add a component and move
        // the vector's storage.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.running_) StopRunning(component);
            tasks_.StopOwnedBy(&component);
        }
    }
    for (Object* object : tree) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            component.destroyed_ = true;
            if (component.created_) Object::Notify(component, "OnDestroyed", [&] { component.OnDestroyed(); });
        }
    }
    Unlink(root);
    // Backwards through the parents-first list, so children are freed before their parents. Only
    // the root needed unlinking, since the links below it go with the tree.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Object& object = **it;
        for (auto& component : object.components_) {
            // Once more, because an OnDestroyed above may have started a task after the stopping
            // pass.
            tasks_.StopOwnedBy(component.get());
            RemoveFromCallbackLists(*component);
            pendingStart_.Remove(*component);
        }
        std::size_t index = object.storageIndex_;
        // Fills the gap with the last object, so removal costs the same at any index: freeing
        // index 1 of 5 moves the object at 4 to 1 and updates its storageIndex_. The order of
        // objects_ therefore says nothing about age or hierarchy.
        std::swap(objects_[index], objects_.back());
        objects_[index]->storageIndex_ = index;
        objects_.pop_back();  // frees the object and its components; their references read empty
    }
}

void World::FlushDestroyed() {
    // Destroying may queue more (an OnDestroyed that destroys something else): go until empty.
    while (!componentsToDestroy_.empty() || !objectsToDestroy_.empty()) {
        // The batch is moved out first, so requests queued by callbacks go into the emptied member
        // and wait for the next round instead of growing the vector being walked.
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& component : components)
            if (Component* alive = component.TryGet()) DestroyImmediate(*alive);
        auto objects = std::move(objectsToDestroy_);
        objectsToDestroy_.clear();
        for (auto& object : objects)
            if (Object* alive = object.TryGet()) DestroyImmediate(*alive);
    }
}

void World::DestroySceneObjects() {
    // Destroying a root edits roots_, so the list is taken beforehand. It holds references because
    // one root's callbacks may destroy another.
    std::vector<Ref<Object>> doomed;
    for (Object* root : roots_)
        if (!root->kept_) doomed.emplace_back(root);
    for (auto& root : doomed)
        if (Object* alive = root.TryGet()) DestroyImmediate(*alive);
}

// Destroys the latest roots first, then roots that callbacks made meanwhile. The destroying_ test
// in that second loop ends it when the last root is already being destroyed further up the call
// stack, where DestroyImmediate would return at once and the loop would never finish.
void World::DestroyAll() {
    std::vector<Ref<Object>> roots(roots_.begin(), roots_.end());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Object* alive = it->TryGet()) DestroyImmediate(*alive);
    // Objects made by the callbacks of the ones destroyed above.
    while (!roots_.empty() && !roots_.back()->destroying_) DestroyImmediate(*roots_.back());
    objectsToDestroy_.clear();
    componentsToDestroy_.clear();
    tasks_.StopAll();
}

// For "Canvas/Panel/Button" the root must be named "Canvas" and the remaining "Panel/Button" is
// looked up below it. Roots may share a name: when one lacks the rest of the path, the next is
// tried.
Ref<Object> World::Find(std::string_view nameOrPath) const {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    for (Object* root : roots_) {
        if (root->name_ != first || root->destroying_) continue;
        if (!isPath) return Ref<Object>(root);
        if (auto found = root->Find(nameOrPath.substr(first.size() + 1))) return found;
    }
    if (isPath) return {};
    // A plain name may name any object: roots first, then each root's tree.
    for (Object* root : roots_)
        if (auto found = root->Find(nameOrPath)) return found;
    return {};
}

// ---- running and stopping ----

void World::UpdateActiveInHierarchy(Object& object) {
    bool active = object.activeSelf_ && (object.parent_ == nullptr || object.parent_->activeInHierarchy_);
    // An unchanged result ends the descent: an object switched on under an inactive parent stays
    // inactive, and so does everything below it.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    // Callbacks below may destroy this object or its components at once: check before each use.
    Ref<Object> self(&object);
    for (std::size_t i = 0; self && i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        Ref<Component> alive(&component);
        Refresh(component);
        // Tasks stop when the object goes inactive, not when just the component is disabled, as
        // StopRunning leaves them alone. Coming after Refresh, this also catches a task started in
        // OnDisable.
        if (!active && alive) tasks_.StopOwnedBy(&component);
    }
    for (std::size_t i = 0; self && i < object.children_.size(); ++i) UpdateActiveInHierarchy(*object.children_[i]);
}

// Brings a component in line with its flags, and may be called at any time. OnCreated comes once,
// the first time the object is active, even if the component is disabled; OnEnable needs both.
void World::Refresh(Component& component) {
    Ref<Component> self(&component);
    Object& object = *component.object_;
    if (component.destroyed_ || object.destroying_) return;
    if (object.activeInHierarchy_ && !component.created_) {
        // Set before the call, so that a nested Refresh from inside OnCreated does not call it
        // again.
        component.created_ = true;
        Object::Notify(component, "OnCreated", [&] { component.OnCreated(); });
        if (!self || component.destroyed_ || object.destroying_) return;
    }
    // Worked out after OnCreated, which may have changed either flag.
    bool shouldRun = component.enabled_ && object.activeInHierarchy_;
    if (shouldRun && !component.running_) {
        StartRunning(component);
    } else if (!shouldRun && component.running_) {
        StopRunning(component);
    }
}

void World::StartRunning(Component& component) {
    Ref<Component> self(&component);
    // Set before OnEnable, so that switching the component off inside it is seen as a stop and
    // OnDisable follows.
    component.running_ = true;
    Object::Notify(component, "OnEnable", [&] { component.OnEnable(); });
    if (!self || !component.running_) return;  // OnEnable destroyed it or switched it off again
    if (component.started_) {
        AddToCallbackLists(component);
    } else {
        pendingStart_.Add(component);
    }
}

void World::StopRunning(Component& component) {
    // Cleared first, so a nested Refresh from OnDisable does not stop it twice. A component
    // stopped before its OnStart leaves the pending list and is queued again when next enabled.
    component.running_ = false;
    RemoveFromCallbackLists(component);
    pendingStart_.Remove(component);
    Object::Notify(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::AddToCallbackLists(Component& component) {
    const ComponentType& type = *component.type_;
    if (type.hasFrame) frame_.Add(component);
    if (type.hasLateFrame) lateFrame_.Add(component);
    if (type.hasPhysicsStep) physics_.Add(component);
}

void World::RemoveFromCallbackLists(Component& component) {
    frame_.Remove(component);
    lateFrame_.Remove(component);
    physics_.Remove(component);
}

// ---- the phases of a frame ----

void World::RunStarts() {
    ++pendingStart_.walking;
    // Components made by an OnStart start in this same frame, before their first OnFrame.
    for (std::size_t i = 0; i < pendingStart_.items.size(); ++i) {
        Component* component = pendingStart_.items[i];
        if (component == nullptr) continue;
        // Taken off the list and marked started before the call: if OnStart switches the component
        // off and on again, StartRunning puts it straight into the frame lists and OnStart does
        // not repeat.
        pendingStart_.Remove(*component);
        component->started_ = true;
        Ref<Component> self(component);
        Object::Notify(*component, "OnStart", [&] { component->OnStart(); });
        if (self && component->running_) AddToCallbackLists(*component);
    }
    if (--pendingStart_.walking == 0) pendingStart_.Compact();
}

void World::RunPhysicsStep() {
    Walk(physics_, "OnPhysicsStep", [](Component& component) { component.OnPhysicsStep(); });
}

void World::RunFrame() {
    Walk(frame_, "OnFrame", [](Component& component) { component.OnFrame(); });
}

void World::RunLateFrame() {
    Walk(lateFrame_, "OnLateFrame", [](Component& component) { component.OnLateFrame(); });
}

void World::SendPause(bool paused) {
    // OnPause may create or destroy objects, which would upset a loop over objects_, so the
    // receivers are gathered first. Each is tested again before its turn, as an earlier one may
    // have stopped it.
    std::vector<Ref<Component>> running;
    for (auto& object : objects_)
        for (auto& component : object->components_)
            if (component->running_) running.emplace_back(component.get());
    for (auto& component : running)
        if (Component* alive = component.TryGet(); alive && alive->running_)
            Object::Notify(*alive, "OnPause", [&] { alive->OnPause(paused); });
}

void World::SendQuit() {
    std::vector<Ref<Component>> running;
    for (auto& object : objects_)
        for (auto& component : object->components_)
            if (component->running_) running.emplace_back(component.get());
    for (auto& component : running)
        if (Component* alive = component.TryGet(); alive && alive->running_)
            Object::Notify(*alive, "OnQuit", [&] { alive->OnQuit(); });
}

// ---- cloning ----

Object& World::Instantiate(const Object& original, Object* parent) {
    std::vector<const Object*> tree;
    CollectPreorder(original, tree);
    // The whole tree is checked before the first object is made, so a throw here leaves no
    // half-built copy behind.
    for (const Object* object : tree)
        for (const auto& component : object->components_)
            if (component->type_->copy == nullptr)
                throw std::logic_error("cannot clone '" + original.Path() + "': " + component->type_->name +
                                       " is not copy-constructible");
    CloneContext clone;
    Object& copy = CloneTree(original, parent, clone);
    // Only after the full tree is copied, because a reference may point to an object or component
    // that is copied later than its holder.
    clone.FixUp();
    // The copy was built switched off, so nothing ran before its references were fixed.
    copy.activeSelf_ = false;
    copy.SetActive(original.activeSelf_);
    return copy;
}

Object& World::CloneTree(const Object& original, Object* parent, CloneContext& clone) {
    Object& copy = CreateObject(original.name_, parent);
    copy.activeSelf_ = original.activeSelf_;
    // CreateObject sets this to true under an active parent. Cleared, it makes Refresh run neither
    // OnCreated nor OnEnable, and the children created below inherit the inactive state.
    copy.activeInHierarchy_ = false;
    copy.layer_ = original.layer_;
    copy.transform.CopyLocal(original.transform);
    clone.MapCopy(original.GetHandle(), copy.GetHandle());
    for (const auto& component : original.components_) {
        if (component->destroyed_) continue;
        std::unique_ptr<Component> copied = component->type_->copy(*component);
        clone.MapCopy(component->GetHandle(), copied->GetHandle());
        copy.Attach(std::move(copied), *component->type_);
    }
    for (const Object* child : original.children_) CloneTree(*child, &copy, clone);
    return copy;
}

}  // namespace engine
