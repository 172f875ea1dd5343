/*
 * Forwards a component's requests to the world of its object: a changed enabled flag goes to
 * Refresh, tasks go to the task runner with this component as owner. Until Object::Attach sets the
 * object, GetWorld and the task calls throw.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace engine {
Ref<Object> Component::ObjectRef() const { return Ref<Object>(object_); }

World& Component::GetWorld() const { return GetObject().GetWorld(); }

void Component::ThrowNotAttached() const {
    throw std::logic_error("a " + TypeName() + " used its object before it was attached; use OnCreated");
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_ != nullptr) object_->GetWorld().Refresh(*this);  // before attaching, only the flag
}

// The type is null until Attach, as when ThrowNotAttached asks, so the name then comes from
// typeid.
std::string Component::TypeName() const { return type_ ? type_->name : ReadableTypeName(typeid(*this)); }

TaskHandle Component::StartTask(Task task) {
    return GetWorld().Tasks().Start(std::move(task), this, TypeName() + " on '" + GetObject().Path() + "'");
}

TaskHandle Component::Invoke(double seconds, std::function<void()> action) {
    return StartTask(DelayedCall(seconds, std::move(action)));
}

// Parameters taken by value live in the coroutine across the wait; references could dangle once
// Invoke returns.
Task Component::DelayedCall(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void Component::StopAllTasks() { GetWorld().Tasks().StopOwnedBy(this); }

}  // namespace engine
