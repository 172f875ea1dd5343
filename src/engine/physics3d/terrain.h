#pragma once
/// Ground for the 3D land scenes. `Terrain` is a height map: a square grid of heights laid out
/// from its object's position along +x (columns) and +z (rows), `heightmapScale` apart, with
/// heights multiplied by `heightmapScale.y`; `SampleHeight` reads it anywhere, between samples
/// bilinearly and at the edge value beyond it. `TerrainCollider` puts the height map into the
/// 3D simulation (`Physics3DWorld`) as still ground that bodies stand on and rays hit. Heights
/// are read when the collider joins, at the first step or ray after it starts running; call
/// `Rebuild()` after editing them later. Main thread only.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class btRigidBody;

namespace engine {

class Physics3DWorld;

class Terrain : public Component {
public:
    /// Samples on each side (at least 2).
    int heightmapResolution = 0;
    /// Rows from z = 0 upward, each `heightmapResolution` columns from x = 0; world units before
    /// `heightmapScale.y`.
    std::vector<float> heights;
    /// x and z: spacing of the samples; y: the factor of every height.
    glm::vec3 heightmapScale{1.0f};

    /// Makes a flat map of `resolution` x `resolution` samples (resolution below 2 becomes 2).
    void Resize(int resolution);
    float& HeightAt(int row, int column);
    float HeightAt(int row, int column) const;
    /// The world height of the ground under `world` (its y is ignored), relative to the world's
    /// origin, like the position it came from.
    float SampleHeight(glm::vec3 world) const;
    /// The size of the mapped square along x and z.
    glm::vec3 Size() const;
};

class TerrainCollider : public Component {
public:
    TerrainCollider();
    TerrainCollider(const TerrainCollider& other);
    ~TerrainCollider() override;

    float friction = 0.8f;

    void Rebuild();
    bool Simulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    friend class Physics3DWorld;
    /// Makes the height field from the terrain's samples and puts it into the simulation.
    void Join();
    void Leave();

    Physics3DWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::shared_ptr<void> parts_;
};

}  // namespace engine
