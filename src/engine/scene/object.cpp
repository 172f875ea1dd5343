/*
 * Keeps one node's own state (name, layer, active flag, components) and hands whatever affects the
 * rest of the scene to its World. Setters store the new value first and then let the world work
 * out which components start or stop running. Searches walk down through the children, while
 * paths, tree stamps and the kept flag walk up through the parents.
 */
#include "engine/scene/object.h"

#include "engine/core/caught_exceptions.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLayerCount = 32;

}  // namespace

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    std::string path = name_;
    // Builds from the leaf up: "Button" becomes "/Button", then "Panel/Button".
    for (const Object* up = parent_; up != nullptr; up = up->parent_) path.insert(0, "/").insert(0, up->name_);
    return path;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        platform::LogError("engine", "layer " + std::to_string(layer) + " of '" + Path() + "' is not in 0..31; kept " +
                                         std::to_string(layer_));
        return;
    }
    if (layer != layer_) ++world_.layerChanges_;
    layer_ = layer;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.UpdateActiveInHierarchy(*this);
}

bool Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return true;
    // Climbs from the new parent to its root; meeting this object on the way means the move would
    // close a loop, and the upward walks would then never end.
    for (const Object* up = parent; up != nullptr; up = up->parent_) {
        if (up == this) {
            platform::LogError("engine", "cannot put '" + Path() + "' under its own descendant '" + parent->Path() + "'");
            return false;
        }
    }
    if (destroying_ || (parent != nullptr && parent->destroying_)) {
        platform::LogError("engine", "cannot re-parent '" + Path() + "' while it or its new parent is being destroyed");
        return false;
    }
    if (parent != nullptr && &parent->world_ != &world_) {
        platform::LogError("engine", "cannot put '" + Path() + "' under an object of another world");
        return false;
    }
    // Read before Unlink, because world values are computed through the current parent.
    glm::vec3 position = transform.Position();
    glm::quat rotation = transform.Rotation();
    glm::vec3 scale = transform.LossyScale();
    world_.Unlink(*this);
    world_.Link(*this, parent);
    ++world_.reparentings_;
    // Must follow Link: the local values are derived from the new parent's pose.
    if (keepWorldPose) transform.SetWorldPose(position, rotation, scale);
    world_.UpdateActiveInHierarchy(*this);
    return true;
}

void Object::TreeChanged() {
    // One clock serves all objects, so a stamp is not handed out twice by separate changes; a
    // single change gives the whole chain up to the root the same one.
    static std::uint64_t clock = 0;
    const std::uint64_t stamp = ++clock;
    for (Object* object = this; object != nullptr; object = object->parent_) object->treeStamp_ = stamp;
}

Ref<Object> Object::Find(std::string_view nameOrPath) const {
    std::string_view first = nameOrPath;
    std::string_view rest;
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
        for (Object* child : children_) {
            // Siblings may share a name, so a failed search below one goes on to the next. For
            // "Panel/Button", "Panel" must be a direct child, but "Button" may lie at any depth
            // below it.
            if (child->name_ != first) continue;
            if (auto found = child->Find(rest)) return found;
        }
        return {};
    }
    // All direct children are tried before going deeper, so a near match wins over a deeper one
    // under an earlier sibling.
    for (Object* child : children_)
        if (child->name_ == nameOrPath && !child->destroying_) return Ref<Object>(child);
    for (Object* child : children_)
        if (auto found = child->Find(nameOrPath)) return found;
    return {};
}

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    // Stays valid after the move below, which passes on ownership but leaves the component where
    // it is.
    Component& attached = *component;
    attached.object_ = this;
    attached.type_ = &type;
    components_.push_back(std::move(component));
    // Comes last because Refresh may run callbacks that use the object and type set above.
    if (!destroying_) world_.Refresh(attached);
}

void Object::ReportThrown(Component& component, std::string_view what) {
    std::string where(what);
    where.append(" of ").append(component.TypeName()).append(" on '").append(component.GetObject().Path()).append("'");
    ReportCaughtException(where);
}

void Object::DontDestroyOnLoad() {
    Object* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    // Only the root carries the flag, and KeptAcrossLoads reads it there, so a child moved to
    // another tree follows that tree's flag.
    root->kept_ = true;
}

bool Object::KeptAcrossLoads() const {
    const Object* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->kept_;
}

void Destroy(Object& object) { object.GetWorld().Destroy(object); }
// Throws std::logic_error for a component not yet attached, since its world is reached through its
// object.
void Destroy(Component& component) { component.GetWorld().Destroy(component); }
void DestroyImmediate(Object& object) { object.GetWorld().DestroyImmediate(object); }
void DestroyImmediate(Component& component) { component.GetWorld().DestroyImmediate(component); }
Object& Instantiate(const Object& original, Object* parent) {
    return original.GetWorld().Instantiate(original, parent);
}

}  // namespace engine
