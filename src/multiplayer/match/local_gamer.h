#pragma once
/// `LocalGamer` ("local player"): the match screen's factor selector, the damage and the
/// resistance factor (1, 2, 4 or 8) the player asks the server for, and the static handle of the
/// local player's creature. A button press only asks (calls 15 and 16 of the creature); the
/// marker moves when the server's answer comes (calls 18 and 17). Main thread.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class RectTransform;
}

namespace vantrel::multiplayer {

class NewMonstrControl;

class LocalGamer : public engine::Component {
public:
    /// The selector of the scene, while it exists.
    static inline engine::Ref<LocalGamer> localGamer;
    /// The local player's creature, from its creation to its end.
    static inline engine::Ref<NewMonstrControl> localGameObject;

    /// The markers of the chosen damage and resistance factors.
    engine::Ref<engine::ui::RectTransform> activeAmage1, activeAmage2;
    /// The factor buttons 1, 2, 4, 8 of damage and of resistance.
    engine::Ref<engine::ui::RectTransform> d1, d2, d4, d8;
    engine::Ref<engine::ui::RectTransform> r1, r2, r4, r8;

    void OnEnable() override;
    void OnDestroyed() override;

    /// Button handlers: ask the server for a factor (1, 2, 4 or 8).
    void SetKoefDamage(int k);
    void SetKoefResist(int k);
    /// Move the markers to the factor the server set; any other value leaves them.
    static void SetKoefDamageS(std::uint8_t k);
    static void SetKoefResistS(std::uint8_t k);

private:
    static void MoveMarker(engine::ui::RectTransform* marker, engine::ui::RectTransform* const (&buttons)[4], std::uint8_t k);
};

}  // namespace vantrel::multiplayer
