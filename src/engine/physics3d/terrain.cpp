/*
 * Keeps a square height grid and turns it into static Bullet ground. Terrain answers height
 * queries straight from its own array, while TerrainCollider simulates a scaled copy taken in
 * Join, so the two agree only until the heights are edited; Rebuild brings them together again.
 * The collider enlists on enable, joins later and leaves on disable, destruction or rebuild. Both
 * sides check that the array holds resolution squared values before reading it.
 */
#include "engine/physics3d/terrain.h"

#include "engine/physics3d/dynamics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Discards all earlier heights, even when the resolution stays the same.
void Terrain::Resize(int resolution) {
    heightmapResolution = std::max(resolution, 2);
    heights.assign(static_cast<std::size_t>(heightmapResolution) * static_cast<std::size_t>(heightmapResolution), 0.0f);
}

// Row-major: with 5 samples a side, row 1, column 2 is index 7. Indices are not checked, so
// callers keep both within 0 to resolution - 1.
float& Terrain::HeightAt(int row, int column) {
    return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(heightmapResolution) +
                   static_cast<std::size_t>(column)];
}

float Terrain::HeightAt(int row, int column) const {
    return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(heightmapResolution) +
                   static_cast<std::size_t>(column)];
}

glm::vec3 Terrain::Size() const {
    // There is one cell fewer than samples: 5 samples 2 units apart span 8 units.
    const float cells = static_cast<float>(std::max(heightmapResolution - 1, 0));
    return {heightmapScale.x * cells, heightmapScale.y, heightmapScale.z * cells};
}

// Without a complete map the ground counts as flat at the object's own height. The object's
// rotation plays no part.
float Terrain::SampleHeight(glm::vec3 world) const {
    const int n = heightmapResolution;
    const glm::vec3 origin = GetObject().transform.Position();
    if (n < 2 || heights.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return origin.y;
    const float last = static_cast<float>(n - 1);
    const float u = heightmapScale.x != 0.0f ? std::clamp((world.x - origin.x) / heightmapScale.x, 0.0f, last) : 0.0f;
    const float v = heightmapScale.z != 0.0f ? std::clamp((world.z - origin.z) / heightmapScale.z, 0.0f, last) : 0.0f;
    // Stops one short of the last sample so that column + 1 stays in range. With n = 5, u = 2.5
    // gives column 2 and fu 0.5, while the far edge u = 4 gives column 3 and fu 1, which is
    // exactly the last sample.
    const int column = std::min(static_cast<int>(u), n - 2);
    const int row = std::min(static_cast<int>(v), n - 2);
    const float fu = u - static_cast<float>(column);
    const float fv = v - static_cast<float>(row);
    const float near = HeightAt(row, column) * (1.0f - fu) + HeightAt(row, column + 1) * fu;
    const float far = HeightAt(row + 1, column) * (1.0f - fu) + HeightAt(row + 1, column + 1) * fu;
    return origin.y + (near * (1.0f - fv) + far * fv) * heightmapScale.y;
}

namespace {

/// The height field reads its samples in place, so they live as long as the body.
struct GroundParts {
    std::vector<float> samples;
    // Declared after samples so that it is destroyed before the memory it points into.
    std::unique_ptr<btHeightfieldTerrainShape> shape;
};

}  // namespace

TerrainCollider::TerrainCollider() = default;

// Takes only the friction; the copy enlists and builds its own ground.
TerrainCollider::TerrainCollider(const TerrainCollider& other) : Component(other), friction(other.friction) {}

TerrainCollider::~TerrainCollider() { Leave(); }

void TerrainCollider::OnEnable() {
    if (body_ || world_ != nullptr) return;
    world_ = Physics3DWorld::Of(GetWorld());
    if (world_ == nullptr) {
        platform::LogWarning("physics3d", "no 3D simulation for the ground of " + GetObject().Name());
        return;
    }
    world_->Enlist(*this);
}

void TerrainCollider::Join() {
    if (body_ || world_ == nullptr) return;
    auto terrain = GetObject().GetComponent<Terrain>();
    const int n = terrain ? terrain->heightmapResolution : 0;
    if (!terrain || n < 2 || terrain->heights.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) {
        platform::LogWarning("physics3d", "the ground of " + GetObject().Name() + " has no height map");
        // Forgets the world so that Leave has nothing to dismiss and a later OnEnable or Rebuild
        // can enlist afresh.
        world_ = nullptr;
        return;
    }
    auto parts = std::make_shared<GroundParts>();
    parts->samples = terrain->heights;
    // The y factor is baked into the samples, which is why the local scaling below leaves y at 1.
    for (float& sample : parts->samples) sample *= terrain->heightmapScale.y;
    const auto [low, high] = std::minmax_element(parts->samples.begin(), parts->samples.end());
    // A flat map would give a box of no height, so the top is kept a little above the bottom.
    const float minHeight = *low, maxHeight = std::max(*high, *low + 1e-3f);
    // The 1 makes y the up axis. The shape keeps the data pointer, so samples must not be resized
    // afterwards.
    parts->shape = std::make_unique<btHeightfieldTerrainShape>(n, n, parts->samples.data(), minHeight, maxHeight, 1, false);
    parts->shape->setLocalScaling(btVector3(terrain->heightmapScale.x, 1.0f, terrain->heightmapScale.z));
    // Bullet centres a height field on its bounding box; the map starts at the object instead.
    const glm::vec3 size = terrain->Size();
    const glm::vec3 origin = GetObject().transform.Position();
    // With heights from 2 to 6 and the object at y = 10, the centre is at 14; the lowest sample
    // lies 2 below it, at 12, which is 10 + 2 as SampleHeight reports.
    const btVector3 centre(origin.x + size.x * 0.5f, origin.y + (minHeight + maxHeight) * 0.5f, origin.z + size.z * 0.5f);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, parts->shape.get());
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), centre);
    info.m_friction = friction;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(static_cast<Component*>(this));
    parts_ = parts;
    world_->AddGround(*this);
}

void TerrainCollider::Leave() {
    // A collider with a body is removed from the simulation; one that is only enlisted is taken
    // off the waiting list.
    if (body_ && world_ != nullptr) world_->RemoveGround(*this);
    else if (world_ != nullptr) world_->Dismiss(*this);
    body_.reset();
    parts_.reset();
    world_ = nullptr;
}

void TerrainCollider::Rebuild() {
    // Leaving first clears world_, without which OnEnable would return early. The new ground
    // appears at the next Join, not on return.
    Leave();
    if (Running()) OnEnable();
}
void TerrainCollider::OnDisable() { Leave(); }
void TerrainCollider::OnDestroyed() { Leave(); }

}  // namespace engine
