#pragma once
/// The water behind every planet scene: a full-screen backdrop mesh and its material (see
/// assets/shaders/water.glsl) with the generated texture it reads: caustics, specks and the
/// blurred shapes far below. Built on the CPU at start, drawn in the background queue with no
/// depth, so the scene draws over it. Shared; main thread.

#include "content/look/palette.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>

namespace vantrel::content {

struct Water {
    std::shared_ptr<engine::Mesh> backdrop;        ///< add with DrawList::AddBackdrop
    std::shared_ptr<engine::Material> material;
};

/// The water in these colours; `seed` places the far shapes.
Water MakeWater(const WaterPalette& palette, std::uint32_t seed);

/// A full-screen triangle (clip-space positions, uv 0..1 across the screen).
std::shared_ptr<engine::Mesh> FullScreenTriangle();

/// Tileable soft specks in alpha.
platform::Image SpeckImage(int size, std::uint32_t seed);
/// Tileable soft organic silhouettes far below, their strength in alpha.
platform::Image FarShapesImage(int size, std::uint32_t seed);
/// The water's one detail texture, tileable: caustic light in red, specks in green and the far
/// shapes in blue, so the water shader reads everything in two texture fetches.
platform::Image WaterDetailImage(int size, std::uint32_t seed);

}  // namespace vantrel::content
