// The weapons: the poison sac (a see-through lobed sac with glowing venom and a drip nozzle),
// the spike (a cone, a long needle, or a ridged horn), the dart (a launcher holding a fletched
// dart), the active electric organ (stacked plates between forked electrodes with a bolt) and
// the passive one (a jelly orb with a ring of charged nodes).
#include "content/creature/parts/weapon_parts.h"

#include "content/creature/parts/creature_effects.h"
#include "content/creature/parts/part_animation.h"
#include "content/creature/parts/part_families.h"
#include "content/meshes/lathe.h"
#include "creature/combat/poison_cloud.h"
#include "creature/parts/dart.h"
#include "creature/parts/discharge.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison.h"
#include "creature/parts/spike.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace vantrel::content::parts {
namespace {

// Also colours the tip and the blob of the stronger darts, so poison looks the same on both
// weapons.
constexpr glm::vec4 kVenom{0.55f, 1.0f, 0.3f, 1.0f};
constexpr glm::vec4 kDeadlyVenom{0.75f, 0.35f, 1.0f, 1.0f};
constexpr glm::vec4 kSpark{1.0f, 0.95f, 0.45f, 1.0f};
constexpr glm::vec4 kIvory{0.95f, 0.9f, 0.78f, 1.0f};

/// A zigzag bolt between two points, thin, for the glow material.
MeshPtr Bolt(glm::vec3 from, glm::vec3 to, int zigs, float width, float radius) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    glm::vec3 along = to - from;
    // Perpendicular to both the bolt and the view, so the zigzag lies in the plane the viewer
    // sees. The two ends must differ and must not lie behind one another along z, or there is no
    // side to normalise.
    glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 0, 1)));
    for (int i = 0; i <= zigs; ++i) {
        float t = float(i) / float(zigs);
        // The ends stay on the line so that the bolt meets the points it joins. Four zigs give
        // offsets of 0, -width, +width, -width, 0.
        float offset = (i == 0 || i == zigs) ? 0.0f : (i % 2 == 0 ? width : -width);
        path.push_back(from + along * t + side * offset);
        radii.push_back(radius);
    }
    return Tube(path, radii, glm::vec4(1.0f), 6);
}

}  // namespace

// All sizes follow from the radius of one lobe, and WireGland works back to that radius from the
// model's. Sac and Drop are separate pieces because SqueezeClip scales each on its own.
PartModel PoisonSac(int variant) {
    ModelBuilder builder(TypeDetal::Яд, variant, {0.7f, 0.55f, 0.85f, 1.0f});
    int lobes = std::min(variant, 2) + 1;
    float radius = 0.17f * builder.Grow(0.12f);
    glm::vec4 venom = variant == 2 ? kDeadlyVenom : kVenom;
    std::vector<MeshPtr> sacs, cores;
    for (int i = 0; i < lobes; ++i) {
        // One lobe stands in the middle, which also avoids dividing by zero. Two lobes lean to
        // -0.8 and 0.8 radians, three to -0.8, 0 and 0.8.
        float a = lobes == 1 ? 0.0f : (float(i) / float(lobes - 1) - 0.5f) * 1.6f;
        glm::vec3 centre{std::sin(a) * radius * 0.9f, radius * (0.95f + 0.25f * std::cos(a)), 0};
        sacs.push_back(Ellipsoid(centre, {radius, radius * 1.05f, radius * 0.8f}, glm::vec4(1.0f), 14));
        // A core is 0.6 of the lobe's radius and sits 0.15 lower, which keeps it wholly inside the
        // lobe, where it shines through.
        cores.push_back(Ellipsoid(centre + glm::vec3(0, -radius * 0.15f, 0), glm::vec3(radius * 0.6f), glm::vec4(1.0f), 8));
    }
    builder.Add("Venom", "", {0, 0, 0}, Merged(cores), PieceLook::Glow, venom * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    // Mixes the venom's colour towards a pale tone: the green venom (0.55, 1.0, 0.3) becomes
    // (0.63, 0.9, 0.48), with an alpha of 0.55 so that the core shows.
    builder.Add("Sac", "", {0, 0, 0}, Merged(sacs), PieceLook::Translucent, glm::vec4(venom.r * 0.6f + 0.3f, venom.g * 0.6f + 0.3f, venom.b * 0.6f + 0.3f, 0.55f));
    float top = radius * 2.1f;
    // The cone starts at 1.7 lobe radii, below the top of a middle lobe at 2.25, so it seems to
    // grow out of the sac.
    std::vector<MeshPtr> nozzle{Cone({0, top - radius * 0.4f, 0}, {0, top + radius * 0.7f, 0}, radius * 0.32f, builder.Tint(), 10)};
    // The deadly one bristles with little barbs round its nozzle.
    if (variant >= 1) {
        int barbs = variant == 1 ? 2 : 4;
        for (int i = 0; i < barbs; ++i) {
            // This branch has at least two barbs, so the division holds. Two stand at -1.1 and 1.1
            // radians, four at about -1.1, -0.37, 0.37 and 1.1.
            float a = (float(i) / float(barbs - 1) - 0.5f) * 2.2f;
            glm::vec3 base{std::sin(a) * radius * 0.8f, top - radius * 0.3f + std::cos(a) * radius * 0.2f, 0};
            nozzle.push_back(Cone(base, base + glm::vec3(std::sin(a), std::cos(a), 0) * (radius * 0.6f), radius * 0.12f, builder.Tint(), 6));
        }
    }
    builder.Add("Nozzle", "", {0, 0, 0}, Merged(nozzle));
    // The mesh is centred on the piece's own origin, so the clip swells the drop about its middle
    // instead of stretching it away from the root.
    builder.Add("Drop", "Nozzle", {0, top + radius * 0.85f, -0.02f}, Ellipsoid({0, 0, 0}, glm::vec3(radius * 0.16f), glm::vec4(1.0f), 6),
                PieceLook::Glow, venom);
    // Comes to 3.1 lobe radii. WireGland divides by that number, so the two must change together.
    builder.model.radius = top + radius;
    return builder.model;
}

// Each variant puts its whole shape in one piece named Spike, which StrikeClip moves. The model's
// radius is the height of the tip, and the colliders and the reach of the strike are measured in
// it.
PartModel Spike(int variant) {
    ModelBuilder builder(TypeDetal::Шип, variant, {0.85f, 0.82f, 0.7f, 1.0f});
    if (variant == 0) {
        builder.Add("Spike", "", {0, 0, 0}, Cone({0, 0, 0}, {0, 0.45f, 0}, 0.11f, builder.Tint()));
        builder.model.radius = 0.45f;
    } else if (variant == 1) {
        MeshPtr needle = Cone({0, 0, 0}, {0, 0.8f, 0}, 0.075f, builder.Tint());
        MeshPtr collar = Ellipsoid({0, 0.05f, 0}, {0.12f, 0.06f, 0.12f}, builder.Tint(), 10);
        builder.Add("Spike", "", {0, 0, 0}, Merged({needle, collar}));
        builder.model.radius = 0.8f;
    } else {
        // A thick horn that curves, banded with ridges, ivory at the tip.
        MeshPtr horn = Horn({0, 0, 0}, {0, 1, 0}, 0.62f, 0.17f, 0.16f, glm::vec4(1.0f));
        MeshPtr ridged = Reshaped(horn, [](glm::vec3 p) {
            // The sine repeats about every 0.157 units, which gives some four ridges over the
            // length of 0.62. Cutting off its negative half leaves the valleys at the horn's own
            // width and lets the ridges stand out by up to 8%.
            float band = 1.0f + 0.08f * std::max(0.0f, std::sin(p.y * 40.0f));
            return glm::vec3(p.x * band, p.y, p.z * band);
        });
        for (engine::Vertex& vertex : ridged->EditVertices()) {
            // The cap that closes the horn lies slightly below y = 0, at -0.034, so the fraction
            // is clamped to keep the root from going past the darkest tone.
            float t = std::clamp(vertex.position.y / 0.62f, 0.0f, 1.0f);
            vertex.colour = glm::mix(glm::vec4(0.55f, 0.45f, 0.38f, 1.0f), kIvory, t);
        }
        // The piece's own colour stays white so that the gradient in the vertices shows as it is.
        builder.Add("Spike", "", {0, 0, 0}, ridged, PieceLook::Accent);
        builder.model.radius = 0.62f;
    }
    return builder.model;
}

// Stronger launchers grow wider but not taller, so the same dart fits in each and the wiring can
// use fixed heights.
PartModel Dart(int variant) {
    ModelBuilder builder(TypeDetal::Стрела, variant, {0.7f, 0.7f, 0.6f, 1.0f});
    float radius = 0.13f * builder.Grow(0.15f);
    // The profile runs up the outer wall, over the rim at 0.33 and back down the inside to a floor
    // at 0.08, which makes a hollow cup and not a solid plug.
    std::vector<glm::vec2> tube = {{0.0f, -0.02f}, {radius * 1.25f, 0.0f}, {radius * 1.1f, 0.25f}, {radius * 1.2f, 0.32f},
                                   {radius * 0.8f, 0.33f}, {radius * 0.7f, 0.1f}, {0.0f, 0.08f}};
    builder.Add("Launcher", "", {0, 0, 0}, Lathe(tube, 12, builder.Tint()));
    glm::vec4 head = variant == 0 ? glm::vec4(0.85f, 0.85f, 0.9f, 1.0f) : kVenom;
    std::vector<glm::vec3> shaftPath = {{0, 0.0f, 0}, {0, 0.38f, 0}};
    std::vector<float> shaftRadii = {0.025f, 0.025f};
    MeshPtr shaft = Tube(shaftPath, shaftRadii, glm::vec4(0.55f, 0.4f, 0.3f, 1.0f), 6);
    MeshPtr point = Cone({0, 0.36f, 0}, {0, 0.58f, 0}, 0.085f, head, 8);
    MeshPtr fletchL = Flattened(Ellipsoid({-0.06f, 0.08f, 0}, {0.06f, 0.1f, 0.02f}, glm::vec4(0.95f, 0.35f, 0.3f, 1), 8), 1.0f);
    MeshPtr fletchR = Flattened(Ellipsoid({0.06f, 0.08f, 0}, {0.06f, 0.1f, 0.02f}, glm::vec4(0.95f, 0.35f, 0.3f, 1), 8), 1.0f);
    std::vector<MeshPtr> dart{shaft, point, fletchL, fletchR};
    if (variant >= 1) dart.push_back(Ellipsoid({0.07f, 0.47f, -0.02f}, glm::vec3(0.04f), kVenom, 8));
    // The dart's origin is the rear end of its shaft, a little above the floor of the cup, so
    // ReloadClip grows it from there. The clip and WireLauncher both look it up by this name.
    builder.Add("Dart", "Launcher", {0, 0.12f, 0}, Merged(dart), PieceLook::Accent);
    builder.model.radius = 0.62f;
    return builder.model;
}

// Sized from the radius of the lowest plate, which WireOrgan recovers from the model's radius.
PartModel DischargeOrgan(int variant) {
    ModelBuilder builder(TypeDetal::Разряд, variant, {0.45f, 0.6f, 0.95f, 1.0f});
    float radius = 0.2f * builder.Grow(0.2f);
    std::vector<MeshPtr> plates;
    for (int i = 0; i < 3; ++i) {
        // The plates sit at 0.3, 0.75 and 1.2 radii and narrow from 1 to 0.88 and 0.76. Each is
        // 0.22 radii thick either way, so their edges nearly meet and the stack reads as one body.
        float y = radius * (0.3f + 0.45f * float(i));
        glm::vec4 shade = i % 2 == 0 ? builder.Tint() : Darker(builder.Tint(), 0.3f);
        plates.push_back(Ellipsoid({0, y, 0}, {radius * (1.0f - 0.12f * float(i)), radius * 0.22f, radius * 0.7f}, shade, 12));
    }
    builder.Add("Organ", "", {0, 0, 0}, Merged(plates));
    // Forked electrodes: two, or three for the lightning organ, with bolts between them.
    int prongs = variant == 0 ? 2 : 3;
    // Lies a little above the middle of the top plate, at 1.2 radii, so the electrodes are rooted
    // inside it.
    float top = radius * 1.25f;
    std::vector<MeshPtr> electrodes, bolts;
    std::vector<glm::vec3> tips;
    for (int i = 0; i < prongs; ++i) {
        // Two prongs lean to -0.55 and 0.55 radians; a third stands upright between them.
        float a = (float(i) / float(prongs - 1) - 0.5f) * 1.1f;
        glm::vec3 base{std::sin(a) * radius * 0.6f, top, 0};
        glm::vec3 direction{std::sin(a) * 0.7f, 1.0f, 0};
        electrodes.push_back(Horn(base, direction, radius * 1.1f, radius * 0.14f, 0.0f, kIvory));
        // A prong is 1.1 radii long, but the bolt is tied to it at 0.95, where the horn still has
        // some thickness, so no gap shows at the point.
        tips.push_back(base + glm::normalize(direction) * (radius * 0.95f));
    }
    // Neighbouring tips are joined, so there is one bolt fewer than prongs. A higher variant also
    // gets more zigs.
    for (int i = 0; i + 1 < prongs; ++i) bolts.push_back(Bolt(tips[std::size_t(i)], tips[std::size_t(i) + 1], 4 + variant, radius * 0.12f, radius * 0.05f));
    builder.Add("Electrodes", "Organ", {0, 0, 0}, Merged(electrodes), PieceLook::Accent);
    // Set slightly towards the viewer, so the bolts are not hidden by the electrodes.
    builder.Add("Spark", "Organ", {0, 0, -0.03f}, Merged(bolts), PieceLook::Glow, kSpark);
    // Makes 2.25 plate radii, the number that WireOrgan divides by.
    builder.model.radius = top + radius;
    return builder.model;
}

// The spark and the orb share one centre and have meshes round their own origins, so either can be
// scaled in place. The nodes hang from the orb and take their centre from it.
PartModel PassiveOrgan(int variant) {
    ModelBuilder builder(TypeDetal::ПРазряд, variant, {0.4f, 0.75f, 0.95f, 1.0f});
    float radius = 0.2f * builder.Grow(0.12f);
    glm::vec3 centre{0, radius * 1.1f, 0};
    builder.Add("Spark", "", centre, Ellipsoid({0, 0, 0}, glm::vec3(radius * 0.5f), glm::vec4(1.0f), 8), PieceLook::Glow, {0.6f, 0.9f, 1.0f, 1.0f});
    builder.Add("Orb", "", centre, Ellipsoid({0, 0, 0}, {radius, radius, radius * 0.8f}, glm::vec4(1.0f), 14), PieceLook::Translucent,
                {0.55f, 0.8f, 1.0f, 0.5f});
    // A ring of charged nodes round the orb: 5, 7, then 9 with a barb each.
    int nodes = 5 + 2 * std::min(variant, 2);
    std::vector<MeshPtr> ring;
    for (int i = 0; i < nodes; ++i) {
        // The quarter turn puts the first node at the top, so the ring is the same left and right
        // for any count. Five nodes stand 72 degrees apart.
        float a = glm::two_pi<float>() * float(i) / float(nodes) + glm::half_pi<float>();
        glm::vec3 out{std::cos(a), std::sin(a), 0};
        // A node reaches inwards to 0.95 of the orb's radius, so it sinks into the surface and
        // does not float beside it.
        ring.push_back(Ellipsoid(out * (radius * 1.15f), glm::vec3(radius * 0.2f), builder.Tint(), 8));
        if (variant >= 2) ring.push_back(Cone(out * (radius * 1.25f), out * (radius * 1.65f), radius * 0.09f, builder.Tint(), 6));
    }
    builder.Add("Nodes", "Orb", {0, 0, 0}, Merged(ring));
    // WirePassive divides by the same 2.3 to get the orb's radius back.
    builder.model.radius = radius * 2.3f;
    return builder.model;
}

}  // namespace vantrel::content::parts

namespace vantrel::content {
namespace {

constexpr glm::vec4 kMist{0.62f, 0.9f, 0.18f, 1.0f};  // acid, yellower than any plant
constexpr glm::vec4 kCharge{0.3f, 0.42f, 1.0f, 1.0f};
constexpr glm::vec4 kSparkCore{1.0f, 1.0f, 0.75f, 1.0f};
/// The passive organ's zone against the orb's radius.
constexpr float kPassiveZone = 3.2f;

// --- Wiring -----------------------------------------------------------------------------

/// Places objects of a part in its own frame, given points and lengths of the model's family
/// frame (which the model holder turns and scales).
class PartWiring {
public:
    // Reads the turn and the scale of the holder once, so both must be set before the wiring is
    // made. The scale is taken from x and must be equal on all axes. The holder's own position is
    // not added, so the points fit a holder that stands at the origin of the part.
    PartWiring(engine::Object& part, engine::Object& model)
        : part(part), frame(model.transform.LocalRotation()), scale(model.transform.LocalScale().x) {}

    // The marker hangs from the part and not from the model, so clips that move or scale pieces
    // leave it where it is. With scale s, the family point (0, 1, 0) of a weapon lands at (0, 0,
    // s).
    engine::Object& Marker(const char* name, glm::vec3 familyPoint) {
        engine::Object& marker = part.GetWorld().CreateObject(name, &part);
        marker.transform.SetLocalPosition(frame * (scale * familyPoint));
        return marker;
    }
    // Puts each circle on an object of its own, so a part can hold several with different centres
    // and roles. The radius is given in family units and scaled like the point.
    engine::CircleCollider2D& Circle(const char* name, glm::vec3 familyPoint, float radius, bool trigger) {
        auto& circle = Marker(name, familyPoint).AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(scale * radius);
        circle.SetTrigger(trigger);
        return circle;
    }

    engine::Object& part;
    glm::quat frame;
    float scale;
};

// Gives the spike a solid body near its root and a separate trigger ahead of it. Both are measured
// in spike lengths, so the variants need no numbers of their own.
void WireSpike(PartWiring& wiring, Ship& spike, const PartModel& family) {
    const float length = family.radius;
    spike.damageCentre = wiring.Marker("DamageCentre", {0, 0.1f * length, 0}).SelfRef();
    wiring.Circle("Body", {0, 0.15f * length, 0}, 0.22f * length, false);
    // The strike reaches past the resting tip; the trigger covers the reach.
    auto& strike = wiring.Circle("Strike", {0, 1.1f * length, 0}, 0.32f * length, true);
    spike.col = engine::Ref<engine::CircleCollider2D>(&strike);
    // The link goes both ways: the spike knows its trigger, and the component on the trigger's
    // object knows which spike to report to.
    strike.GetObject().AddComponent<ShipCollider>().ship = engine::Ref<Ship>(&spike);
}

// Needs the spawned model and not just its data, because the shot is copied from the piece that
// already has its mesh and material.
void WireLauncher(PartWiring& wiring, Strela& launcher, engine::Object& model) {
    launcher.damageCentre = wiring.Marker("DamageCentre", {0, 0.35f, 0}).SelfRef();
    wiring.Circle("Body", {0, 0.15f, 0}, 0.16f, false);
    engine::Ref<engine::Object> piece = model.Find("Dart");
    // A model without such a piece keeps its marker and body, but the launcher then gets no dart
    // to copy.
    if (!piece) return;
    // The dart a launch copies: the launcher's own dart, in the part's frame, with its behaviour.
    engine::World& world = wiring.part.GetWorld();
    engine::Object& shot = world.CreateObject("DartShot", &wiring.part);
    // Stays switched off here because it is a pattern for launches and not a second dart lying in
    // the launcher.
    shot.SetActive(false);
    // Repeats the model's turn and scale below the shot, so the copied dart has the size and
    // direction of the one in the launcher while the shot itself stays unscaled.
    engine::Object& holder = world.CreateObject("Model", &shot);
    holder.transform.SetLocalRotation(wiring.frame);
    holder.transform.SetLocalScale(glm::vec3(wiring.scale));
    engine::Object& dart = world.Instantiate(*piece, &holder);
    // The piece hangs from the launcher piece, but its copy hangs straight from the holder. Going
    // through the world position folds the steps between into one offset, (0, 0.12, 0) when at
    // rest.
    dart.transform.SetLocalPosition(model.transform.InverseTransformPoint(piece->transform.Position()));
    // The shot has the same type as its launcher, and here the flag is set on the shot alone.
    shot.AddComponent<Strela>().vipusk = true;
    launcher.dart = shot.SelfRef();
}

void WireGland(PartWiring& wiring, Yad& gland, const PartModel& family) {
    // Undoes the sum in PoisonSac: 2.1 radii up to the top plus 1 make 3.1.
    const float sac = family.radius / 3.1f;
    // The height of 2.95 lobe radii is where PoisonSac hangs the drop, 2.1 + 0.85.
    gland.damageCentre = wiring.Marker("DamageCentre", {0, 2.95f * sac, 0}).SelfRef();
    wiring.Circle("Body", {0, sac, 0}, sac, false);
}

void WireOrgan(PartWiring& wiring, Razriad& organ, const PartModel& family) {
    // Undoes the sum in DischargeOrgan, 1.25 + 1. The body circle below is then centred on the
    // middle plate, at 0.75 radii.
    const float plates = family.radius / 2.25f;
    organ.damageCentre = wiring.Marker("DamageCentre", {0, 1.6f * plates, 0}).SelfRef();
    wiring.Circle("Body", {0, 0.75f * plates, 0}, plates, false);
}

void WirePassive(PartWiring& wiring, PassiveDamage& organ, const PartModel& family) {
    const float orb = family.radius / 2.3f;
    // The same height of 1.1 radii at which PassiveOrgan centres its orb, so body, zone and damage
    // centre coincide with what is seen.
    const glm::vec3 centre{0, 1.1f * orb, 0};
    organ.damageCentre = wiring.Marker("DamageCentre", centre).SelfRef();
    organ.col = engine::Ref<engine::CircleCollider2D>(&wiring.Circle("Body", centre, orb, false));
    // The solid body and the zone are two circles on two objects. The zone reaches 3.2 orb radii,
    // well past the barbs, which end at 1.65.
    auto& zone = wiring.Circle("Zone", centre, kPassiveZone * orb, true);
    organ.trigger = engine::Ref<engine::CircleCollider2D>(&zone);
    zone.GetObject().AddComponent<RazrPassTrig>().passiveDam = engine::Ref<PassiveDamage>(&organ);
    organ.part = BuildPassiveSparks(wiring.part.GetWorld(), &wiring.part).SelfRef();
}

// --- Clips ------------------------------------------------------------------------------

std::shared_ptr<engine::AnimationClip> StrikeClip(const PartModel& model) {
    auto clip = NewClip("Strike", 1.0f);
    // Retracted from 0.45 to 0.53 (where it rests), a fast thrust out, a hold, a slow return.
    const float reach = 0.45f * model.radius;
    // The keys are heights of the piece itself, which works because each spike is built with its
    // piece at y = 0. For the plain spike, 0.45 long, the reach is about 0.2. The first and last
    // keys are equal, so the clip can start again without a jump.
    clip->AddCurve(
        Binding(PiecePath(model, "Spike"), engine::AnimatedProperty::PositionY,
                {{0.0f, 0.25f * reach}, {0.45f, 0.0f}, {0.53f, 0.0f}, {0.62f, reach}, {0.75f, reach}, {1.0f, 0.25f * reach}}));
    // Falls within the retracted rest, 0.03 seconds before the thrust begins.
    clip->AddEvent({0.5f, "EndAction"});
    return clip;
}

std::shared_ptr<engine::AnimationClip> ReloadClip(const PartModel& model) {
    auto clip = NewClip("Reload", 1.2f);
    // Gone at launch; the new dart grows in during the last second of the reload.
    const std::vector<engine::Keyframe> grow{{0.0f, 0.0f}, {0.1f, 0.0f}, {1.1f, 1.0f}, {1.2f, 1.0f}};
    // One curve serves all axes, so the dart keeps its proportions as it grows.
    AddScale(*clip, PiecePath(model, "Dart"), grow, grow);
    // Fires while the dart still has no size, just as it starts to grow; the other event follows
    // 0.05 seconds after it is full-grown.
    clip->AddEvent({0.1f, "StartAction"});
    clip->AddEvent({1.15f, "EndAction"});
    return clip;
}

// The first and last keys of each curve are 1, so sac and drop end as they began and the clip can
// repeat smoothly.
std::shared_ptr<engine::AnimationClip> SqueezeClip(const PartModel& model) {
    auto clip = NewClip("Squeeze", 1.0f);
    // The sac squeezes and the drop swells and falls; then the sac fills again and holds.
    AddScale(*clip, PiecePath(model, "Sac"), {{0.0f, 1.0f}, {0.25f, 0.84f}, {0.5f, 1.04f}, {0.8f, 1.0f}, {1.0f, 1.0f}},
             {{0.0f, 1.0f}, {0.25f, 1.08f}, {0.5f, 0.98f}, {1.0f, 1.0f}});
    // The drop swells to 1.7 at 0.2 seconds and is gone by 0.3, close to the moment when the sac
    // is narrowest. It then grows back slowly for the next squeeze.
    const std::vector<engine::Keyframe> drop{{0.0f, 1.0f}, {0.2f, 1.7f}, {0.3f, 0.0f}, {0.85f, 0.6f}, {1.0f, 1.0f}};
    AddScale(*clip, PiecePath(model, "Drop"), drop, drop);
    // Comes after the drop has vanished, while StartAction waits until it is nearly whole again.
    clip->AddEvent({0.4f, "EndAction"});
    clip->AddEvent({0.95f, "StartAction"});
    return clip;
}

// --- Effects ----------------------------------------------------------------------------

/// Soft particles, blended over the water (a glow would wash out against its bright caustics).
glm::vec4 Alpha(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

}  // namespace

// The component on the part, not the kind of the model, picks the wiring, so the behaviour must be
// added before this call. The first match wins, and a part with none of these components is left
// as it is.
void WireWeaponPart(engine::Object& part, engine::Object& model, const PartModel& family) {
    PartWiring wiring(part, model);
    if (auto spike = part.GetComponent<Ship>()) WireSpike(wiring, *spike, family);
    else if (auto launcher = part.GetComponent<Strela>()) WireLauncher(wiring, *launcher, model);
    else if (auto gland = part.GetComponent<Yad>()) WireGland(wiring, *gland, family);
    else if (auto organ = part.GetComponent<Razriad>()) WireOrgan(wiring, *organ, family);
    else if (auto passive = part.GetComponent<PassiveDamage>()) WirePassive(wiring, *passive, family);
}

// Chooses by kind, unlike the wiring. The electric organs fall to the default and get null, so a
// caller must be ready for a weapon without a clip.
std::shared_ptr<engine::AnimationClip> WeaponClip(const PartModel& model) {
    switch (model.kind) {
        case TypeDetal::Шип: return StrikeClip(model);
        case TypeDetal::Стрела: return ReloadClip(model);
        case TypeDetal::Яд: return SqueezeClip(model);
        default: return nullptr;
    }
}

// Comes back switched off, with the ring as a child, so turning on this one object shows the
// sparks and the ring together.
engine::Object& BuildDischargeEffect(engine::World& world, engine::Object* parent) {
    engine::Object& object = world.CreateObject("DischargeSparks", parent);
    object.SetActive(false);
    auto& controller = AddShortParticles<ShortParticleController>(object, "glow", 0.3f);
    auto& settings = controller.part->simulation.settings;
    settings.emissionRate = 220.0f;  // each copy of the organ adds as much again
    settings.lifetime = {0.35f, 0.6f};
    settings.speed = {1.0f, 2.4f};
    settings.size = {0.35f, 0.75f};
    settings.shapeRadius = 0.04f;
    settings.drag = 3.5f;
    // Starts pale yellow, is blue after a quarter of its life and fades out over the last 30%, so
    // no spark vanishes abruptly.
    settings.colourOverLife = {{0.0f, kSparkCore}, {0.25f, kCharge}, {0.7f, Alpha(kCharge, 0.85f)}, {1.0f, Alpha(kCharge, 0.0f)}};
    settings.sizeOverLife = engine::Curve({{0.0f, 1.2f}, {1.0f, 0.4f}});

    // The front of the discharge: one bright ring that sweeps out to the reach of the hit (about
    // 1.65 creature sizes) and fades, so the player sees what it touches.
    engine::Object& front = world.CreateObject("DischargeFront", &object);
    auto& ring = AddParticles(front, "ring");
    auto& ringSettings = ring.simulation.settings;
    ringSettings.looping = false;
    ringSettings.duration = 0.3f;
    // With no steady emission, no looping and a burst of one, each play gives a single ring.
    ringSettings.emissionRate = 0.0f;
    ringSettings.bursts = {{0.0f, 1}};
    ringSettings.lifetime = {0.32f, 0.32f};
    ringSettings.speed = {0.0f, 0.0f};
    // Equal limits leave nothing to chance here: the ring must show the same reach each time.
    ringSettings.size = {4.7f, 4.7f};
    ringSettings.startRotation = 0.0f;
    ringSettings.colourOverLife = {{0.0f, kSparkCore}, {0.35f, Alpha(kCharge, 0.95f)}, {1.0f, Alpha(kCharge, 0.0f)}};
    // Scales the size of 4.7: the ring starts at about 0.7, has passed 4.2 by 60% of its life and
    // then slows to its full width.
    ringSettings.sizeOverLife = engine::Curve({{0.0f, 0.15f}, {0.6f, 0.9f}, {1.0f, 1.0f}});
    return object;
}

// Builds two nested effects: the mist that leaves the gland, and below it the cloud with its
// bubbles. Each has its own switch, so the mist can run while the cloud is still off.
engine::Object& BuildPoisonEmitter(engine::World& world, engine::Object* parent) {
    engine::Object& object = world.CreateObject("PoisonEmitter", parent);
    object.SetActive(false);
    auto& emitter = AddShortParticles<Yad2>(object, "glow", 3.0f);
    auto& settings = emitter.part->simulation.settings;
    // With lives of 1 to 1.8 seconds, about 25 particles are alive at a time once it runs
    // steadily.
    settings.emissionRate = 18.0f;
    settings.bursts = {{0.0f, 6}};  // a puff at once, as the gland squeezes
    settings.lifetime = {1.0f, 1.8f};
    settings.speed = {0.1f, 0.3f};
    settings.size = {0.35f, 0.7f};
    settings.drag = 0.6f;
    settings.colourOverLife = {{0.0f, Alpha(kMist, 0.3f)}, {0.12f, Alpha(kMist, 0.8f)}, {1.0f, Alpha(kMist, 0.0f)}};
    settings.sizeOverLife = engine::Curve({{0.0f, 0.6f}, {1.0f, 1.6f}});
    // Particles already let out stay where they are in the water instead of being dragged along
    // with the creature.
    settings.space = engine::SimulationSpace::World;
    emitter.trans = object.SelfRef();

    // The cloud stays where it was dropped: a thick acid haze that hurts what swims in it, with
    // sour bubbles rising through it, so it stands out from the water and from plants.
    engine::Object& cloud = world.CreateObject("PoisonCloud", &object);
    // Needs its own switch, since it is a child and would otherwise appear together with the
    // emitter.
    cloud.SetActive(false);
    auto& haze = AddParticles(cloud, "glow");
    auto& hazeSettings = haze.simulation.settings;
    hazeSettings.emissionRate = 10.0f;
    // Shows some haze at once; at 10 particles a second the cloud would take over a second to
    // thicken.
    hazeSettings.bursts = {{0.0f, 5}};
    hazeSettings.lifetime = {1.2f, 2.0f};
    hazeSettings.speed = {0.05f, 0.15f};
    hazeSettings.size = {0.9f, 1.5f};
    hazeSettings.shapeRadius = 0.5f;
    hazeSettings.colourOverLife = {{0.0f, Alpha(kMist, 0.25f)}, {0.2f, Alpha(kMist, 0.7f)}, {1.0f, Alpha(kMist, 0.0f)}};
    // A child of the cloud, so it is switched and moved with it. Its shape is slightly wider than
    // that of the haze, which lets bubbles show at the rim.
    engine::Object& fizz = world.CreateObject("PoisonBubbles", &cloud);
    auto& bubbles = AddParticles(fizz, "bubble");
    auto& bubbleSettings = bubbles.simulation.settings;
    bubbleSettings.emissionRate = 8.0f;
    bubbleSettings.bursts = {{0.0f, 3}};
    bubbleSettings.lifetime = {0.8f, 1.4f};
    bubbleSettings.speed = {0.2f, 0.5f};
    bubbleSettings.spreadDegrees = 50.0f;
    bubbleSettings.size = {0.14f, 0.3f};
    bubbleSettings.shapeRadius = 0.6f;
    bubbleSettings.colourOverLife = {{0.0f, Alpha(kMist, 0.0f)}, {0.2f, Alpha(kMist, 1.0f)}, {1.0f, Alpha(kMist, 0.0f)}};
    cloud.AddComponent<Yad3>();  // its trigger comes when it is dropped
    // Hands the emitter its cloud, which has all its particles and its behaviour by now.
    emitter.cloud = cloud.SelfRef();
    return object;
}

// Used by WirePassive, which stores the object in the organ. It comes back switched off, so
// nothing glows until it is turned on.
engine::Object& BuildPassiveSparks(engine::World& world, engine::Object* parent) {
    engine::Object& object = world.CreateObject("PassiveSparks", parent);
    object.SetActive(false);
    auto& particles = AddParticles(object, "glow");
    auto& settings = particles.simulation.settings;
    settings.emissionRate = 10.0f;  // each copy of the organ adds as much again
    settings.lifetime = {0.3f, 0.7f};
    settings.speed = {0.03f, 0.1f};
    settings.size = {0.08f, 0.18f};
    settings.shapeRadius = 0.06f;
    // Fades in as well as out, because these sparks drift slowly and a sudden start would show as
    // a flicker.
    settings.colourOverLife = {{0.0f, Alpha(kSparkCore, 0.0f)},
                               {0.15f, Alpha(kSparkCore, 0.95f)},
                               {0.5f, Alpha(kCharge, 0.8f)},
                               {1.0f, Alpha(kCharge, 0.0f)}};
    return object;
}

}  // namespace vantrel::content
