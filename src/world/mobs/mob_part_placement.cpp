// Where a generated mob's part goes on its body. The mob is built in its own frame: y along the
// body (head up), x across it, the face toward the camera (-z). A probe "ObjBot" is put beside the
// body and a 3D ray from it finds the outline on a mesh collider made from the body for the time
// of the build; a 2D circle test against the parts already placed keeps a new part from sitting
// on them (it is tried once more smaller, then dropped).
#include "world/mobs/generation_mobs.h"

#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/fast_random.h"
#include "framework/core/layer_masks.h"

#include <algorithm>
#include <cmath>

namespace vantrel::world {
namespace {

using MyFramework::FastRandom;
using MyFramework::LayerMasks;
using Mirror = ChastParameters::Mirror;

/// Parts on the last tenth of the length at either end sit on the end, not on a side.
constexpr float kEndShare = 0.9f;
/// The probe starts this far from the body's middle, and the ray reaches this far.
constexpr float kProbeDistance = 6.0f;
constexpr float kOutlineRay = 10.0f;
/// Parts on the face: the probe stands this far in front of the body's plane and looks back.
constexpr float kFaceDepth = -0.5f;
constexpr float kFaceRay = 7.0f;
/// A part on the face this close to the middle line sits on it, unmirrored.
constexpr float kCentred = 0.15f;
/// A part's size on the body relative to its catalogue icon scale.
constexpr float kIconShare = 0.4f;
/// The smallest size a crowded part is shrunk to.
constexpr float kSmallestRetry = 0.5f;
/// Part keys of eyes: renderer 3 (the pupil's white) takes the body colour plainly.
constexpr std::size_t kPlainEyeRenderer = 3;

constexpr Colour kBlack{0, 0, 0, 1};
constexpr Colour kWhite{1, 1, 1, 1};

const glm::vec3 kStartRotation{180.0f, 90.0f, 0.0f};
const glm::vec3 kFaceRotation{0.0f, 90.0f, 0.0f};

std::uint32_t Bit(int layer) { return 1u << static_cast<std::uint32_t>(layer); }

}  // namespace

float GenerationMobs::f(float dl0) {
    const float scaled = dl0 * 1.003841f;
    return scaled + 0.7245698f;
}

engine::Object& GenerationMobs::Probe(engine::Object& m) {
    if (!objBot0) objBot0 = GetWorld().CreateObject(kProbeName, &m).SelfRef();
    engine::Object& probe = *objBot0;
    if (probe.Parent() != &m) probe.SetParent(&m, false);
    return probe;
}

float GenerationMobs::PartRadius(std::int32_t ch0) {
    ChastiTelaScene& catalogue = Catalogue();
    if (std::size_t(ch0) >= catalogue.partsOfBody.size()) return 1.0f;
    const PartOfBody* part = catalogue.partsOfBody[std::size_t(ch0)].TryGet();
    if (!part) return 1.0f;
    // The circle may sit below the part's model holder, which scales it: measure it in part units.
    const float partScale = part->GetObject().transform.LossyScale().x;
    for (const auto& circle : part->colliders)
        if (circle && !circle->IsTrigger())
            return partScale > 0.0f ? circle->Radius() * circle->GetObject().transform.LossyScale().x / partScale
                                    : circle->Radius();
    return 1.0f;
}

bool GenerationMobs::Crowded(engine::Object& m, glm::vec3 localPoint, float radius) {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(GetWorld());
    if (!physics) return false;
    const glm::vec3 at = m.transform.TransformPoint(localPoint);
    return bool(physics->OverlapCircle({at.x, at.y}, radius, Bit(LayerMasks::kPartCreature)));
}

void GenerationMobs::AddBodyCollider() {
    NewBehaviourScript1* deformer = createCreature->telo.TryGet();
    if (!deformer || !deformer->q) return;
    engine::physics3d::MeshShape shape;
    shape.vertices.reserve(deformer->q->Vertices().size());
    for (const engine::Vertex& vertex : deformer->q->Vertices()) shape.vertices.push_back(vertex.position);
    shape.indices = deformer->q->Indices();
    engine::Object& body = deformer->GetObject();
    body.SetLayer(LayerMasks::kCreature);
    body.AddComponent<engine::Collider>(std::move(shape));
}

void GenerationMobs::RemoveBodyCollider() {
    NewBehaviourScript1* deformer = createCreature->telo.TryGet();
    if (!deformer) return;
    for (auto& collider : deformer->GetObject().GetComponents<engine::Collider>()) GetWorld().DestroyImmediate(*collider);
}

PlacedPart GenerationMobs::Spawn(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float ugl0, float sc0) {
    const Cube& entry = Catalogue().objCube[std::size_t(ch0)];
    engine::Object& probe = Probe(m);
    const float length = f(dlina);
    const float y = pos0;
    const bool head = y > kEndShare * length;
    const bool tail = y < -kEndShare * length;
    glm::vec3 start{-kProbeDistance, y, 0.0f};
    glm::vec3 direction{1.0f, 0.0f, 0.0f};
    if (head) {
        start = {0.0f, kProbeDistance, 0.0f};
        direction = {0.0f, -1.0f, 0.0f};
    } else if (tail) {
        start = {0.0f, -kProbeDistance, 0.0f};
        direction = {0.0f, 1.0f, 0.0f};
    }
    probe.transform.SetLocalPosition(start);
    glm::vec3 rotation = kStartRotation;

    const auto hit = engine::Physics3D::Raycast(GetWorld(), m.transform.TransformPoint(start),
                                                m.transform.TransformDirection(direction), kOutlineRay,
                                                Bit(LayerMasks::kCreature));
    float iconScale = kIconShare;
    if (hit) {
        iconScale = kIconShare * entry.iconScale;
        const glm::vec3 local = m.transform.InverseTransformPoint(hit->point);
        const float radius = PartRadius(ch0);
        if (Crowded(m, local, iconScale * sc0 * radius)) {
            sc0 = std::max(scaleKoefDown * sc0, kSmallestRetry);
            if (Crowded(m, local, iconScale * sc0 * radius)) return {};
        }
        probe.transform.SetLocalPosition(local);
        const glm::vec3 normal = glm::inverse(m.transform.Rotation()) * hit->normal;
        rotation.x = normal.y * 90.0f;
    } else if (!head && !tail) {
        return {};
    }
    Mirror mirror = Mirror::Mirror;
    if (head || tail) {
        // The part models grow along their own y: turned this way a mouth points ahead of the
        // head and a tail behind the body, as the editor's creatures carry them.
        rotation.x = head ? -90.0f : 90.0f;
        ugl0 = 0;
        mirror = Mirror::Left;
    }
    return AddChast(creature, probe.transform.LocalPosition(), rotation, sc0 * iconScale, ugl0, mirror, GenerateMaterial(ch0),
                    ch0 + 1, 1);
}

PlacedPart GenerationMobs::SpawnXY(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float pos0X, float ugl0,
                                   float sc0) {
    const Cube& entry = Catalogue().objCube[std::size_t(ch0)];
    engine::Object& probe = Probe(m);
    const glm::vec3 start{pos0X, pos0, kFaceDepth};
    probe.transform.SetLocalPosition(start);
    probe.transform.SetLocalEulerAngles(kFaceRotation);
    const auto hit = engine::Physics3D::Raycast(GetWorld(), m.transform.TransformPoint(start),
                                                m.transform.TransformDirection({0, 0, 1}), kFaceRay, Bit(LayerMasks::kCreature));
    if (!hit) return {};
    const float iconScale = kIconShare * entry.iconScale;
    const float radius = PartRadius(ch0);
    if (Crowded(m, start, iconScale * sc0 * radius)) {
        sc0 = std::max(scaleKoefDown * sc0, kSmallestRetry);
        if (Crowded(m, start, iconScale * sc0 * radius)) return {};
    }
    float x = pos0X;
    Mirror mirror = Mirror::Mirror;
    if (std::abs(pos0X) < kCentred) {
        x = 0;
        ugl0 = 0;
        mirror = Mirror::Left;
    }
    return AddChast(creature, {x, pos0, kFaceDepth}, kFaceRotation, iconScale * sc0, ugl0, mirror, GenerateMaterial(ch0), ch0 + 1,
                    1);
}

std::vector<MaterialCollectionKey> GenerationMobs::GenerateMaterial(std::int32_t ch0) {
    ChastiTelaScene& catalogue = Catalogue();
    const PartOfBody* part = std::size_t(ch0) < catalogue.partsOfBody.size() ? catalogue.partsOfBody[std::size_t(ch0)].TryGet()
                                                                             : nullptr;
    const ChangeMaterial* record = catalogue.objData(ch0 + 1);
    const std::size_t groups = part && part->renderers ? part->renderers->renderers.size() : 1;
    const float conturKoef = record ? record->conturKoef : 1.0f;
    const bool eye = record && record->glaz;
    const auto textures = static_cast<std::int32_t>(CreatureMaterials::Current().materialChasti().size());
    std::vector<MaterialCollectionKey> keys;
    keys.reserve(groups);
    for (std::size_t r = 0; r < groups; ++r) {
        if (!eye || groups == 1) {
            const std::int32_t t = FastRandom::RANGE(0, textures);
            const Colour c1 = FastRandom::COLOR_INTERVAL(0.4f);
            const Colour c2 = FastRandom::COLOR_INTERVAL(0.4f);
            const float scale = FastRandom::RANGE(0.05f, 1.0f);
            const float k = FastRandom::RANGE(-0.1f, 1.0f);
            keys.emplace_back(t, creatureColor, creatureColor + c1, creatureColor + c2, scale, false, k * conturKoef, 1.0f,
                              creatureColor, 0.0f, false);
        } else if (r == kPlainEyeRenderer) {
            keys.emplace_back(0, creatureColor, creatureColor, creatureColor, 1.0f, false, 0.0f, 1.0f, creatureColor, 0.0f,
                              false);
        } else {
            const std::int32_t t = FastRandom::RANGE_FROM_ZERO(textures);
            const float scale = FastRandom::RANGE(0.05f, 1.0f);
            const float k = FastRandom::RANGE(-0.1f, 1.0f);
            const Colour shade = r == 0 ? kBlack : kWhite;
            keys.emplace_back(t, creatureColor, shade, shade, scale, false, k * conturKoef, 1.0f, creatureColor, 0.0f, false);
        }
    }
    return keys;
}

PlacedPart GenerationMobs::AddChast(Creature& creature, glm::vec3 pos, glm::vec3 rot, float scale, float dopPow, Mirror hasMirror,
                                    std::vector<MaterialCollectionKey> materials, std::int32_t id, std::int32_t partLevel) {
    creature.chast.emplace_back(id, pos, rot, scale, dopPow, hasMirror, partLevel, std::move(materials));
    const std::array<PartOfBody*, 2> built = createCreature->AddChast(creature.chast.back(), true, false, nullptr);
    PlacedPart placed;
    for (std::size_t i = 0; i < built.size(); ++i)
        if (built[i]) placed[i] = engine::Ref<PartOfBody>(built[i]);
    return placed;
}

}  // namespace vantrel::world
