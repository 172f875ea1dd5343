#pragma once
/// A lathe: a profile turned around the y axis. Gives smooth rounded bodies, pods, eyes, food and
/// shells. The profile is a list of (radius, height) points from bottom to top; a radius of 0 closes
/// the shape there. Normals come from the profile's slope, so the surface is smooth-shaded; uv is
/// (turn 0..1, profile 0..1). Deterministic; no GPU needed.

#include "engine/render/mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>

namespace vantrel::content {

std::shared_ptr<engine::Mesh> Lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 colour = glm::vec4(1.0f));

/// A smooth profile of `points` points through an egg-like shape of the given radius and height,
/// `bulge` in [-1, 1] moving the widest point down or up: a convenient start for round things.
std::vector<glm::vec2> RoundProfile(float radius, float height, float bulge, int points);

}  // namespace vantrel::content
