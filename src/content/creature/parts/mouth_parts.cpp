// The mouths: the feeding trunk (a tube with a sucker), the biting trunk (a tube with pincers),
// the beak (two pointed halves), the jaw (two toothed mandibles) and the omnivore jaw (a round
// toothed mouth of two lips). Every biting mouth opens by turning "JawLeft" and "JawRight".
#include "content/creature/parts/part_families.h"

#include "content/creature/parts/mouth_zones.h"
#include "content/meshes/lathe.h"
#include "creature/parts/jaw_inner_zone_relay.h"
#include "creature/parts/jaw_zone_relay.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/trunk_zone_relay.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace vantrel::content::parts {
namespace {

constexpr glm::vec4 kToothWhite{1.0f, 0.97f, 0.9f, 1.0f};
constexpr glm::vec4 kThroat{0.3f, 0.05f, 0.09f, 1.0f};

/// A gently curving tube from the body outwards, with optional bumps (rings) along it.
MeshPtr TrunkTube(float length, float radius, float tipRadius, int rings, glm::vec4 tint) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    const int points = 10 + 3 * rings;  // bumps need points enough to show
    for (int i = 0; i <= points; ++i) {
        float t = float(i) / float(points);
        // The sway is 0.06 at a third of the way and -0.06 at the end, since sin(1.5 pi) is -1.
        // FeedingTrunk and BitingTrunk repeat this formula to place what sits on the tube's end,
        // so a change here must be made there too.
        path.push_back({0.06f * std::sin(t * glm::pi<float>() * 1.5f), length * t, 0.0f});
        float r = radius + (tipRadius - radius) * t;
        // Cutting off the negative half of the sine lets the rings only swell, by up to 18
        // percent, with the plain taper between them. With 2 rings there are 16 steps, and the
        // bumps peak at steps 2 and 10.
        if (rings > 0) r *= 1.0f + 0.18f * std::max(0.0f, std::sin(t * glm::pi<float>() * 2.0f * float(rings)));
        radii.push_back(r);
    }
    return Tube(path, radii, tint);
}

/// A sucker: a trumpet that flares open at the end, hollow inside.
MeshPtr Sucker(float radius, glm::vec4 tint) {
    // The outline starts on the axis a little below zero, so the sucker sinks into the tube's end.
    // It flares to the rim at 1.1 radii high, then turns back in to a floor at 0.75 radii, which
    // closes the hollow.
    std::vector<glm::vec2> profile = {{0.0f, -0.02f}, {radius * 0.45f, 0.0f}, {radius * 0.6f, radius * 0.5f},
                                      {radius, radius * 0.95f}, {radius * 1.05f, radius * 1.1f}, {radius * 0.8f, radius * 1.05f},
                                      {radius * 0.35f, radius * 0.8f}, {0.0f, radius * 0.75f}};
    return Lathe(profile, 12, tint);
}

/// One half of a pincer or beak: a horn from the hinge that bends in towards the middle.
MeshPtr MouthHalf(float side, float length, float radius, float bend, float flatten, glm::vec4 tint) {
    // `side` is -1 for the left half and 1 for the right, so `-side` points towards the middle.
    // The hinge is the mesh's origin, which lets the piece turn about it.
    MeshPtr horn = Horn({0.0f, 0.0f, 0.0f}, {-side * 0.25f, 1.0f, 0.0f}, length, radius, -side * bend, tint);
    return Flattened(horn, flatten);
}

/// Teeth along the inner edge of a mandible from the hinge towards the tip.
MeshPtr TeethAlong(float side, int count, float length, float size, float spread, glm::vec4 colour) {
    std::vector<MeshPtr> teeth;
    for (int i = 0; i < count; ++i) {
        // The offsets keep teeth off both the hinge and the tip: 3 teeth stand at about 0.19, 0.47
        // and 0.75 of the way.
        float t = (float(i) + 0.7f) / (float(count) + 0.6f);
        // The squared term moves the teeth inwards slowly at first and faster near the tip, to
        // follow a mandible that curves in. The small negative z sets them towards the camera.
        glm::vec3 base{-side * (0.02f + spread * t * t), length * t * 0.9f, -0.02f};
        glm::vec3 tip = base + glm::vec3(-side * size * 1.6f, size * 0.4f, 0.0f);
        teeth.push_back(Cone(base, tip, size * 0.55f, colour, 6));
    }
    return Merged(teeth);
}

// Hangs the two halves `gap` to either side of `hinge`. The meshes must be built round their own
// hinge at the origin, as the offset is added here.
void AddHalves(ModelBuilder& builder, const std::string& parent, glm::vec3 hinge, float gap, MeshPtr left, MeshPtr right) {
    builder.Add("JawLeft", parent, hinge + glm::vec3(-gap, 0.0f, 0.0f), std::move(left));
    builder.Add("JawRight", parent, hinge + glm::vec3(gap, 0.0f, 0.0f), std::move(right));
}

}  // namespace

PartModel FeedingTrunk(int variant) {
    ModelBuilder builder(TypeDetal::Хоботок, variant, {0.95f, 0.62f, 0.55f, 1.0f});
    float length = 0.55f * builder.Grow(0.3f);
    float radius = 0.085f * builder.Grow(0.15f);
    builder.Add("Base", "", {0, 0, 0}, TrunkTube(length, radius, radius * 0.7f, variant == 2 ? 4 : 0, builder.Tint()));
    // The x offset is TrunkTube's sway at its end, -0.06, so the sucker sits on the tube.
    // AddTrunkZone reads this position as one in the model's space, which holds because "Base"
    // lies at the origin. The sucker is 1.4, 1.8 or 2.2 trunk radii wide for variants 0 to 2.
    builder.Add("Tip", "Base", {0.06f * std::sin(glm::pi<float>() * 1.5f), length, 0.0f},
                Sucker(radius * (1.4f + 0.4f * float(variant)), builder.Tint()));
    builder.model.radius = length;
    return builder.model;
}

PartModel BitingTrunk(int variant) {
    ModelBuilder builder(TypeDetal::Хоботок2, variant, {0.92f, 0.5f, 0.42f, 1.0f});
    float length = 0.5f * builder.Grow(0.2f);
    float radius = 0.09f * builder.Grow(0.25f);
    builder.Add("Base", "", {0, 0, 0}, TrunkTube(length, radius, radius * 0.85f, 2, builder.Tint()));
    glm::vec3 mouth{0.06f * std::sin(glm::pi<float>() * 1.5f), length, 0.0f};
    // A piece without a mesh: it carries the hinge point to the end of the tube, so both pincers
    // can be placed relative to it.
    builder.Add("Mouth", "Base", mouth, nullptr);
    // The claw has broad, bulging pincers; the plain one slim hooks.
    float pincer = variant == 0 ? 0.32f : 0.42f;
    auto half = [&](float side) {
        MeshPtr hook = MouthHalf(side, pincer, radius * (variant == 0 ? 0.75f : 1.05f), 0.12f, 0.7f, builder.Tint());
        // Variant 0 is the bare hook. The others merge a palm and three teeth into the same mesh,
        // in the body tint, so they turn with the pincer and need no pieces of their own.
        if (variant == 0) return hook;
        MeshPtr palm = Ellipsoid({-side * 0.03f, pincer * 0.3f, 0.0f}, {radius * 0.9f, pincer * 0.35f, radius * 0.6f}, builder.Tint());
        return Merged({hook, palm, TeethAlong(side, 3, pincer, 0.025f, 0.05f, builder.Tint())});
    };
    AddHalves(builder, "Mouth", {0, 0, 0}, radius * 0.55f, half(-1.0f), half(1.0f));
    builder.model.jawOpenDegrees = 28.0f;
    // The pincers count towards the size, which moves the bite zone out to them: a length of 0.5
    // with a pincer of 0.32 gives 0.82, and the opening at 0.75 of that is 0.615, past the tube's
    // end.
    builder.model.radius = length + pincer;
    return builder.model;
}

PartModel Beak(int variant) {
    ModelBuilder builder(TypeDetal::Клюв, variant, {0.98f, 0.78f, 0.36f, 1.0f});
    float length = 0.5f * builder.Grow(0.22f);
    float radius = 0.13f * builder.Grow(0.2f) * (variant == 2 ? 1.3f : 1.0f);
    // The hooked beak's tips cross; the bony one is thick and ridged.
    float bend = variant == 1 ? 0.12f : 0.0f;
    auto half = [&](float side) {
        // The tip leans in by 0.9 radii while the hinges stand 0.95 radii out, so straight halves
        // stop just short of the middle. A bend of 0.12 carries the tip over it.
        MeshPtr shell = Flattened(Cone({0.0f, 0.0f, 0.0f}, {-side * (radius * 0.9f + bend), length, 0.0f}, radius, builder.Tint(), 10), 0.55f);
        if (variant == 1) {
            shell = Reshaped(shell, [&](glm::vec3 p) {
                float t = std::clamp(p.y / length, 0.0f, 1.0f);
                // The cubic leaves the root nearly straight and hooks the end: with a bend of 0.12
                // the shift is 0.033 halfway along and 0.264 at the tip.
                return glm::vec3(p.x - side * bend * 2.2f * t * t * t, p.y, p.z);
            });
        }
        if (variant == 2) {
            std::vector<MeshPtr> ridge{shell};
            for (int i = 0; i < 4; ++i) {
                float t = 0.15f + 0.18f * float(i);
                // The knobs follow the cone's axis on the camera side and shrink towards the tip.
                // Leaving `bend` out of x is right here because it is zero for this variant.
                ridge.push_back(Ellipsoid({-side * radius * 0.9f * t, length * t, -radius * 0.35f},
                                          glm::vec3(radius * 0.32f * (1.0f - t)), builder.Tint(), 10));
            }
            shell = Merged(ridge);
        }
        return shell;
    };
    AddHalves(builder, "", {0, 0, 0}, radius * 0.95f, half(-1.0f), half(1.0f));
    builder.model.jawOpenDegrees = 22.0f;
    builder.model.radius = length;
    return builder.model;
}

PartModel Jaw(int variant) {
    ModelBuilder builder(TypeDetal::Челюсть, variant, {0.9f, 0.45f, 0.4f, 1.0f});
    float length = 0.42f * builder.Grow(0.18f);
    float radius = 0.1f * builder.Grow(0.22f);
    const int teeth[] = {2, 3, 5, 4};
    const float toothSize[] = {0.035f, 0.04f, 0.045f, 0.07f};
    // The tables hold four entries, so a higher variant reuses the last one, while Grow still
    // works from the variant the builder was given.
    int v = std::min(variant, 3);
    auto half = [&](float side) {
        // The horn sets out away from the middle and its bend brings it back, which leaves room
        // between the mandibles for the teeth. The bend scales with the length, so the curve keeps
        // its shape as the jaw grows.
        MeshPtr mandible = Flattened(Horn({0.0f, 0.0f, 0.0f}, {side * 0.35f, 1.0f, 0.0f}, length, radius, -side * length * 0.75f, builder.Tint()), 0.6f);
        MeshPtr row = TeethAlong(side, teeth[v], length * 0.85f, toothSize[v] * builder.Grow(0.05f), length * 0.25f, kToothWhite);
        // The teeth are returned apart from the mandible because they become Accent pieces. As
        // children of the halves at zero offset they still turn with them.
        return std::pair{mandible, row};
    };
    auto [left, leftTeeth] = half(-1.0f);
    auto [right, rightTeeth] = half(1.0f);
    AddHalves(builder, "", {0, 0, 0}, radius * 1.2f, left, right);
    builder.Add("TeethLeft", "JawLeft", {0, 0, 0}, leftTeeth, PieceLook::Accent);
    builder.Add("TeethRight", "JawRight", {0, 0, 0}, rightTeeth, PieceLook::Accent);
    builder.model.jawOpenDegrees = 30.0f;
    builder.model.radius = length;
    return builder.model;
}

PartModel OmnivoreJaw(int variant) {
    ModelBuilder builder(TypeDetal::Всеядная, variant, {0.85f, 0.55f, 0.65f, 1.0f});
    float ring = 0.2f * builder.Grow(0.35f);
    float thickness = 0.075f * builder.Grow(0.3f);
    // Raised by the lip's thickness, so the lowest point of the ring's centre line lies that far
    // above the body.
    glm::vec3 centre{0.0f, ring + thickness, 0.0f};
    builder.Add("Throat", "", centre + glm::vec3(0, 0, 0.05f), Ellipsoid({0, 0, 0}, {ring * 0.92f, ring * 0.92f, ring * 0.12f}, kThroat, 12),
                PieceLook::Accent);
    // Each lip is half a ring around the throat; closed, they make a round toothed mouth.
    auto lip = [&](float side) {
        std::vector<glm::vec3> path;
        std::vector<float> radii;
        const int points = 8;
        for (int i = 0; i <= points; ++i) {
            // The angle runs from -90 to 90 degrees, where the cosine is not negative, so `side`
            // alone picks the half and the lips meet at the top and bottom.
            float a = glm::pi<float>() * (float(i) / float(points)) - glm::half_pi<float>();
            path.push_back({side * ring * std::cos(a), ring * std::sin(a) + ring + thickness, 0.0f});
            radii.push_back(i == 0 || i == points ? thickness * 0.6f : thickness);
        }
        MeshPtr lipMesh = Flattened(Tube(path, radii, builder.Tint()), 0.7f);
        std::vector<MeshPtr> teeth;
        int count = 4 + 2 * variant;
        for (int i = 0; i < count; ++i) {
            // The half step keeps teeth away from the seams between the lips: 4 teeth stand at
            // -67.5, -22.5, 22.5 and 67.5 degrees.
            float a = glm::pi<float>() * ((float(i) + 0.5f) / float(count)) - glm::half_pi<float>();
            glm::vec3 rim{side * (ring - thickness * 0.6f) * std::cos(a), (ring - thickness * 0.6f) * std::sin(a) + ring + thickness, -0.02f};
            glm::vec3 inward = glm::normalize(centre - rim);
            teeth.push_back(Cone(rim, rim + inward * (thickness * 0.9f), thickness * 0.35f, kToothWhite, 6));
        }
        return std::pair{lipMesh, Merged(teeth)};
    };
    auto [left, leftTeeth] = lip(-1.0f);
    auto [right, rightTeeth] = lip(1.0f);
    // Hinged at the bottom of the ring, where the lips meet the body.
    builder.Add("JawLeft", "", {0, 0, 0}, Transformed(left, glm::mat4(1.0f)));
    // Both lips are already laid out in the model's space and share one hinge at the origin, so
    // AddHalves with its gap is not used.
    builder.Add("JawRight", "", {0, 0, 0}, right);
    builder.Add("TeethLeft", "JawLeft", {0, 0, 0}, leftTeeth, PieceLook::Accent);
    builder.Add("TeethRight", "JawRight", {0, 0, 0}, rightTeeth, PieceLook::Accent);
    builder.model.jawOpenDegrees = 24.0f;
    builder.model.radius = ring * 2.0f + thickness;
    return builder.model;
}

}  // namespace vantrel::content::parts

// --- The working insides: the point food is pulled to, the zones and their relays ------------

namespace vantrel::content {
namespace {

/// The zones in units of the model's size: the outer reach circle is wide enough to see prey
/// coming, the inner one hugs the opening.
constexpr float kReachRadius = 1.1f;
// For a model of size 0.42 the opening lies at 0.315, with a bite circle of 0.21 and a reach
// circle of 0.462 around it.
constexpr float kBiteRadius = 0.5f;
/// Where the opening lies along the mouth, as a share of the model's size.
constexpr float kOpeningAlong = 0.75f;
/// The feeding trunk's food zone around its tip, per unit of trunk length.
constexpr float kTipZoneRadius = 0.45f;

engine::Object& AddPoint(engine::Object& modelRoot, glm::vec3 at) {
    engine::Object& point = modelRoot.GetWorld().CreateObject("MouthPoint", &modelRoot);
    point.transform.SetLocalPosition(at);
    return point;
}

// The zone is a trigger, so it reports overlaps without pushing anything. It gets an object of its
// own because the layer is set per object, and `radius` must come already scaled by the model's
// size.
engine::CircleCollider2D& AddZone(engine::Object& modelRoot, const char* name, glm::vec3 at, float radius, int layer) {
    engine::Object& zone = modelRoot.GetWorld().CreateObject(name, &modelRoot);
    zone.transform.SetLocalPosition(at);
    zone.SetLayer(layer);
    auto& circle = zone.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    return circle;
}

// Puts two concentric zones at the opening and ties their relays to the mouth. `Outer` needs the
// fields `rot` and `enter2Collieder`, `Inner` needs `rot`. The inner circle is made before the
// outer relay is filled in, as both that relay and the mouth refer to it.
template <class Outer, class Inner>
void AddBitingZones(RotActive& mouth, engine::Object& modelRoot, const PartModel& model, int layer) {
    const glm::vec3 opening{0.0f, kOpeningAlong * model.radius, 0.0f};
    mouth.pointTransform = AddPoint(modelRoot, opening).SelfRef();
    auto& outerCircle = AddZone(modelRoot, "ReachZone", opening, kReachRadius * model.radius, layer);
    auto& innerCircle = AddZone(modelRoot, "BiteZone", opening, kBiteRadius * model.radius, layer);
    auto& outer = outerCircle.GetObject().AddComponent<Outer>();
    outer.rot = engine::Ref<RotActive>(&mouth);
    outer.enter2Collieder = engine::Ref<engine::Collider2D>(&innerCircle);
    innerCircle.GetObject().AddComponent<Inner>().rot = engine::Ref<RotActive>(&mouth);
    mouth.enterCol2 = engine::Ref<engine::Collider2D>(&innerCircle);
}

void AddTrunkZone(Rot& mouth, engine::Object& modelRoot, const PartModel& model) {
    const PartPiece* tip = model.Find("Tip");
    // Without a "Tip" piece the zone falls back to the point straight out at the model's size.
    const glm::vec3 at = tip ? tip->position : glm::vec3(0.0f, model.radius, 0.0f);
    mouth.pointTransform = AddPoint(modelRoot, at).SelfRef();
    auto& circle = AddZone(modelRoot, "FoodZone", at, kTipZoneRadius * model.radius, MyFramework::LayerMasks::kTrunkFoodZone);
    circle.GetObject().AddComponent<HobotokEnter1>().hob = engine::Ref<Rot>(&mouth);
}

}  // namespace

void AddMouthZones(engine::Object& part, engine::Object& modelRoot, const PartModel& model) {
    using MyFramework::LayerMasks;
    // The kind decides which mouth component is looked up, and if the part lacks it no zones are
    // added. The beak and the omnivore jaw share relays; the biting trunk has its own but uses
    // their layer, while the jaw has both to itself. Other kinds are left as they are.
    switch (model.kind) {
        case TypeDetal::Хоботок:
            if (auto mouth = part.GetComponent<Rot>()) AddTrunkZone(*mouth, modelRoot, model);
            break;
        case TypeDetal::Хоботок2:
            if (auto mouth = part.GetComponent<RotActive>())
                AddBitingZones<Hobotok2Enter1, Hobotok2Enter2>(*mouth, modelRoot, model, LayerMasks::kBiteZone);
            break;
        case TypeDetal::Челюсть:
            if (auto mouth = part.GetComponent<RotActive>())
                AddBitingZones<ChelColEnter1, ChelColEnter2>(*mouth, modelRoot, model, LayerMasks::kJawZone);
            break;
        case TypeDetal::Клюв:
        case TypeDetal::Всеядная:
            if (auto mouth = part.GetComponent<RotActive>())
                AddBitingZones<VseadColEnter1, VseyadColEnter2>(*mouth, modelRoot, model, LayerMasks::kBiteZone);
            break;
        default: break;
    }
}

}  // namespace vantrel::content
