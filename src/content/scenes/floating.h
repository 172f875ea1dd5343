#pragma once
/// A slow bob and sway for things floating in the water, as an animation clip: up and down by
/// `height` world units and turning by `degrees`, over `period` seconds, looping smoothly.

#include "engine/animation/animation_clip.h"

#include <memory>

namespace vantrel::content {

std::shared_ptr<engine::AnimationClip> FloatingClip(float period, float height, float degrees, float baseY);

}  // namespace vantrel::content
