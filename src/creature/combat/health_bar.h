#pragma once
/// HpS ("HP script"): the small display that floats with a creature: a health bar, the level and
/// name labels and, in a match, the damage and resistance badges. It has two sets: the main set,
/// for a creature whose health the player should see (the player's own, a hurt mob), and the
/// second set, for the other players' creatures in a match, which shows their bar, level and
/// name. The creature's statistics show, fade and hide it and set the bar's fill; the networked
/// creature marks it local or remote and sets its level and name. Hidden when it starts. While
/// it shows it stays upright above its creature however the creature turns, so the bar always
/// reads across, left to right. Main thread only.

#include "creature/combat/health_bar_label.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace vantrel {

class HpS : public engine::Component {
public:
    // The main set.
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<HealthBarLabel>> texts;
    engine::Ref<HealthBarLabel> nameText;
    std::vector<engine::Ref<engine::RendererComponent>> textsM;
    engine::Ref<engine::SpriteRenderer> hp;
    /// The main bar's width at full health, world units.
    float hpScale0 = 1;
    // The second set.
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesInvers;
    std::vector<engine::Ref<HealthBarLabel>> textsInvers;
    std::vector<engine::Ref<engine::RendererComponent>> textsMInvers;
    engine::Ref<HealthBarLabel> levelText;
    engine::Ref<engine::SpriteRenderer> hpInvers;
    float hpInversScale0 = 1;
    /// The damage and resistance multiplier badges the match chooses between.
    std::vector<engine::Sprite> damage, resist;

    bool isLocal = false;
    bool multiplayer = false;
    /// Where the display floats from its creature's centre, in the creature's own units (scaled
    /// with it, never turned); taken from its place under the creature when it starts.
    glm::vec3 offset{0.0f};

    /// Another player's display is sized so its name reads at every screen size: its name's line
    /// (`kNameLine` of the display's own units) grows with the creature, `kGrowth` times the
    /// creature's scale, but never below `kSmallestLine` nor above `kLargestLine` of the main
    /// camera's view height. The display's own set follows its creature's scale.
    static constexpr float kNameLine = 0.3f;
    static constexpr float kGrowth = 1.6f;
    static constexpr float kSmallestLine = 0.036f;
    static constexpr float kLargestLine = 0.06f;
    /// Half the display's bar height, in its own units: it grows upwards from the bar's bottom.
    static constexpr float kHalfHeight = 0.125f;
    /// The display's world scale for another player's creature of scale `creatureScale` (its
    /// creature's scale where no orthographic main camera sees it).
    static float ReadableScale(float creatureScale);

    void OnStart() override;
    /// Takes its place above the creature, unturned, after the creature has moved this frame.
    void OnLateFrame() override;
    void On();
    void Off();
    void SetAlpha(float alpha);
    void SetEnable(bool b);
    /// A remote match creature's second set at 0.8 of `alpha`.
    void SetAlphaMulti(float alpha);
    /// koef = health / maximum health; kept within 0..1.
    void SetHpKoef(float koef);
    void SetLevel(std::int32_t level);

private:
    bool Remote() const { return multiplayer && !isLocal; }
    /// Some bar of it is drawn.
    bool Shown() const;
};

}  // namespace vantrel
