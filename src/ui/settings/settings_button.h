#pragma once
/// SettinsGex ("settings hexagon"): one option button of the settings rings. It stands for one
/// value of one setting (`opt`, `i`); a press stores that value in the player's settings at once,
/// re-applies it through the scene's live applier (when there is one) and marks the button of the
/// value now in force. Cloud saving asks first, and its mark follows the answer. The mark is the
/// chosen-state marker of the button's `ButtonGex` or, on a plain button, `marker`. Main thread.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vantrel {

class SettinsGex : public engine::Component {
public:
    enum class OPTION { GRAFICA = 0, BATTERY = 1, HARD = 2, CONTROL = 3, CLOUD = 4 };
    /// The preference (document 0) that tells whether cloud saving is on.
    static constexpr const char* kCloudSaveKey = "CloudSave";

    OPTION opt = OPTION::GRAFICA;
    /// The value this button stands for.
    int i = 0;
    /// The first start has marked it (once the scene has set its fields).
    bool init = false;
    /// The chosen-state object of a plain (interface) button; a ring button uses its
    /// `ButtonGex`'s marker.
    engine::Ref<engine::Object> marker;

    void OnStart() override;
    /// Stores this button's value and applies it (cloud saving: asks, or turns it off).
    void Click();
    /// Whether this button's value is the one in force.
    bool Current() const;
    /// Shows or hides this button's mark.
    void Mark(bool chosen);
    /// Marks, among the option buttons of `world` for `option`, the one of the value in force.
    static void MarkOption(engine::World& world, OPTION option);

    /// Cloud saving, as the CLOUD buttons switch it: `EnableCloudSave` asks a yes/no question and
    /// turns it on with yes; both re-mark the CLOUD buttons once the value is settled.
    static void EnableCloudSave(engine::World& world);
    static void DisableCloudSave(engine::World& world);
    static bool CloudSaveOn();
};

}  // namespace vantrel
