#pragma once
/// The one-time panel on which the player picks the control scheme: the virtual stick or the tap
/// cursor. The choice is saved at once and applied to the settings screen when one is open; the
/// panel then goes. Main thread; a component on the panel's object.

#include <functional>

#include "engine/scene/component.h"

namespace MyFramework {

class ChangeControl : public engine::Component {
public:
    /// What the choice asks of the game, filled in at start: save the settings' control choice
    /// (`true` = tap cursor) at once, and apply it to the settings screen when one is open.
    struct Services {
        std::function<void(bool alternative)> saveControl;
        std::function<void()> applyToSettingsScreen;
    };
    static void SetServices(Services services);

    /// The virtual stick.
    void Joy();
    /// The tap cursor.
    void Alternative();
    /// Removes the panel.
    void Hide();

    /// Whether a chooser is on the screen: the game's pause waits while the player chooses.
    static bool Open();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The chooser on the screen, if any.
    static inline engine::Ref<ChangeControl> shown;

    void Choose(bool alternative);
};

}  // namespace MyFramework
