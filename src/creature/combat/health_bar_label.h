#pragma once
/// HealthBarLabel: a short text floating in the world with the health bar (the level, the
/// creature's name). The text is drawn into a small picture once per change and shown by the
/// sprite renderer on the same object, so the label costs one sprite a frame; its colour and
/// whether it is drawn are the renderer's. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec4.hpp>

#include <string>

namespace vantrel {

class HealthBarLabel : public engine::Component {
public:
    /// Height of one line in world units.
    float lineHeight = 0.22f;
    engine::Ref<engine::SpriteRenderer> renderer;

    /// Lines are split at '\n' and centred.
    void SetText(const std::string& text);
    const std::string& Text() const { return text; }
    glm::vec4 Colour() const;
    void SetColour(glm::vec4 colour);

private:
    std::string text;
};

}  // namespace vantrel
