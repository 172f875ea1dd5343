#pragma once
/// The small things that give the menu bubbles their life:
/// - `BubbleColor`: a bubble's coloured inner layer; it wobbles (stretches a little one way and
///   the other and turns slowly) and takes its bubble's alpha each frame, so it fades with the
///   bubble that the rings fade. The tooltip places itself by its sprite.
/// - `Rotation`: turns its first child 12 degrees a second about y.
/// - `Lamp`: every `wait` seconds its sprite takes one of `colors` at random: a soft flicker.
/// Each runs from its object's start, then each frame. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/world_text.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace vantrel::menus {

class BubbleColor : public engine::Component {
public:
    /// How far the layer stretches at most, as a share of its size.
    static constexpr float kStretch = 0.2f;
    static constexpr float kScaleRate = 1.5f;
    static constexpr float kTurnRate = 0.1f;

    engine::Ref<engine::SpriteRenderer> sp;   ///< the bubble's face (the parent's sprite)
    engine::Ref<engine::SpriteRenderer> tm;   ///< its own sprite
    engine::Ref<engine::ui::WorldText> text;  ///< optional: a caption that fades with it
    glm::vec4 temp{1.0f};
    glm::vec3 scale0{1.0f}, cell{1.0f}, tek{1.0f};
    float random = 0.0f;
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f}, cellRot{1.0f, 0.0f, 0.0f, 0.0f};

    void OnStart() override;
    void OnFrame() override;
};

class Rotation : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 12.0f;
    engine::Ref<engine::Object> trans;
    glm::vec3 ugl{0.0f};

    void OnStart() override;
    void OnFrame() override;
};

class Lamp : public engine::Component {
public:
    std::vector<glm::vec4> colors;
    float wait = 1.0f;
    float time = 0.0f;
    engine::Ref<engine::SpriteRenderer> sprite;

    void OnFrame() override;
};

}  // namespace vantrel::menus
