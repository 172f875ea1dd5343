#pragma once
/// The small shape vocabulary that every part family is drawn with: ellipsoids, cones, horns,
/// tubes, and the two edits that turn them into organs (a free reshape with fresh smooth normals,
/// and merging several shapes into one mesh). Built on the lathe and the tapered sweep.
/// Part-local units: +y points away from the body, the camera looks along +z (so -z faces it).
/// Pure functions; deterministic; no GPU needed.

#include "engine/render/mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace vantrel::content::parts {

using MeshPtr = std::shared_ptr<engine::Mesh>;

/// A smooth ellipsoid with the given half-sizes, centred on `centre`.
MeshPtr Ellipsoid(glm::vec3 centre, glm::vec3 halfSize, glm::vec4 colour = glm::vec4(1.0f), int segments = 14);
/// A rounded cone from `base` (radius `radius`) to a point at `tip`.
MeshPtr Cone(glm::vec3 base, glm::vec3 tip, float radius, glm::vec4 colour = glm::vec4(1.0f), int sides = 10);
/// A tapered tube along a path; radii per point (0 at an end closes it).
MeshPtr Tube(std::span<const glm::vec3> path, std::span<const float> radii, glm::vec4 colour = glm::vec4(1.0f), int sides = 10);
/// A curved horn from `base` along `direction`, bending sideways by `bend` (x units at the tip).
MeshPtr Horn(glm::vec3 base, glm::vec3 direction, float length, float radius, float bend, glm::vec4 colour = glm::vec4(1.0f));

/// Moves every vertex through `reshape` and recomputes smooth normals.
MeshPtr Reshaped(const MeshPtr& mesh, const std::function<glm::vec3(glm::vec3)>& reshape);
/// The mesh transformed by `matrix` (normals recomputed, so non-uniform scales shade right).
MeshPtr Transformed(const MeshPtr& mesh, const glm::mat4& matrix);
/// One mesh holding all of them (vertex colours kept): one draw instead of many.
MeshPtr Merged(std::initializer_list<MeshPtr> meshes);
MeshPtr Merged(std::span<const MeshPtr> meshes);
/// Flattens along z by `factor` (organs lie close to the body), normals recomputed.
MeshPtr Flattened(const MeshPtr& mesh, float factor);

/// The colour scaled towards black by `amount` (0 = unchanged): stronger variants look bolder.
glm::vec4 Darker(glm::vec4 colour, float amount);


}  // namespace vantrel::content::parts

namespace vantrel::content::parts {

/// A patch of a sphere around the origin: polar angle 0 (the +y pole) to `polarTo`, azimuth
/// `azimuthFrom` to `azimuthTo` (0 = +x, pi/2 = +z), radians. Faces outwards. Eyelids are
/// quarter spheres made this way.
MeshPtr SpherePatch(float radius, float polarTo, float azimuthFrom, float azimuthTo, glm::vec4 colour = glm::vec4(1.0f));

}  // namespace vantrel::content::parts
