/*
 * Carries out the player's choice of control scheme and removes the panel. Both choices run
 * through Choose, which calls the installed hooks and then destroys the object. Enabling and
 * disabling keep the static reference that Open reads.
 */
#include "framework/input/change_control.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace MyFramework {
namespace {

ChangeControl::Services& Hooks() {
    static ChangeControl::Services services;
    return services;
}

}  // namespace

void ChangeControl::SetServices(Services services) { Hooks() = std::move(services); }

void ChangeControl::Joy() { Choose(false); }

void ChangeControl::Alternative() { Choose(true); }

void ChangeControl::Choose(bool alternative) {
    const Services& hooks = Hooks();
    // Saving comes first because the second hook gets no argument and cannot be told the choice.
    // Either hook may be empty.
    if (hooks.saveControl) hooks.saveControl(alternative);
    if (hooks.applyToSettingsScreen) hooks.applyToSettingsScreen();
    Hide();
}

void ChangeControl::Hide() { GetWorld().Destroy(GetObject()); }

bool ChangeControl::Open() {
    const ChangeControl* chooser = shown.TryGet();
    return chooser && !chooser->GetObject().BeingDestroyed() && chooser->GetObject().ActiveInHierarchy();
}

void ChangeControl::OnEnable() { shown = engine::Ref<ChangeControl>(*this); }

void ChangeControl::OnDisable() {
    // Clears only its own entry, so a panel enabled later stays registered when an older one goes.
    if (shown.TryGet() == this) shown.Reset();
}

}  // namespace MyFramework
