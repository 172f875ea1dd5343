/*
 * Builds the objects a planet's spawner copies, and hands them to it. `SetUpPlanetSpawner` is the
 * entry point: it creates one inactive holder under the spawner, calls the template builders with
 * that holder as parent, and stores a reference to each result along with the population limits.
 * The builders share a pattern: create the object switched off, add look and physics, wire the
 * control component's references by hand, and, for those that report visibility, add a relay on
 * the object that is drawn. Meshes are generated in code, with their colours in the vertices.
 */
#include "content/world/planet_templates.h"

#include "content/creature/parts/part_shapes.h"
#include "content/look/materials.h"
#include "content/look/palette.h"
#include "content/world/food_templates.h"
#include "content/world/world_sprites.h"
#include "creature/parts/visible_control.h"
#include "engine/physics2d/area_effector2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "world/food/food.h"
#include "world/objects/bubble.h"
#include "world/objects/net.h"
#include "world/objects/rock.h"
#include "world/objects/water_flow.h"
#include "world/spawn/respaun.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace vantrel::content {
namespace {

using parts::MeshPtr;

constexpr glm::vec4 kVirusBody{1.0f, 0.5f, 0.55f, 0.92f};
constexpr glm::vec4 kVirusSpike{0.98f, 0.24f, 0.32f, 0.95f};
constexpr glm::vec4 kStoneLight{0.92f, 0.9f, 0.86f, 1.0f};
constexpr glm::vec4 kStoneDark{0.62f, 0.6f, 0.58f, 1.0f};
constexpr glm::vec4 kCrystal{0.82f, 0.93f, 1.0f, 0.7f};
constexpr glm::vec4 kNetThread{0.86f, 0.95f, 1.0f, 0.28f};
constexpr glm::vec4 kStreak{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBubbleTint{0.9f, 0.98f, 1.0f, 0.9f};

/// The virus pushes itself this hard, and drifts to rest as quickly as food does.
constexpr float kVirusForce = 1.6f;
// Equal to the food's linear drag but kept separately in food_templates.cpp, so changing one alone
// makes viruses and food drift differently.
constexpr float kWaterDrag = 3.0f;
/// A current's streaks: a unit of its length takes them a quarter of a second.
constexpr float kStreakSecondsPerUnit = 0.25f;
/// Rocks are heavy and slow to move; the spawner sets their mass from their size.
constexpr float kRockDrag = 6.0f;
// Point 0 is the crown and the others come in left and right pairs, so an odd count stays
// symmetrical. A sixth point would land at about -4.5 degrees, below the upper half.
constexpr int kMountPoints = 5;
/// Planet grass is spawned at 0.24 .. 0.36: its look is this much larger than the pond's.
constexpr float kPlanetGrass = 4.0f;

/// Adds the relay that tells the object's pooled parts when `seen` comes into or leaves view.
void Relay(engine::Object& seen, engine::Object& root) { seen.AddComponent<VisibleControl>().obj = root.SelfRef(); }

engine::Object& Inactive(engine::World& world, const char* name, engine::Object* parent) {
    engine::Object& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

// The size is written after the sprite is assigned, because the assignment replaces the whole
// sprite, size included.
engine::SpriteRenderer& Sprite(engine::Object& object, const char* name, glm::vec2 size, glm::vec4 colour) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = WorldSprites().Get(name);
    renderer.sprite.size = size;
    renderer.colour = colour;
    return renderer;
}

// Sprite and material texture come from the same `WorldSprites()` atlas and have to stay paired.
// Emission settings are left to the caller, through `simulation.settings`.
engine::ParticleSystem& Particles(engine::Object& object, const char* sprite) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.sprite = WorldSprites().Get(sprite);
    particles.material = SpriteMaterial(WorldSprites().GetTexture(), false);
    return particles;
}

// One drag value serves both drift and spin, unlike the pond's food, which spins down more slowly
// than it drifts.
engine::Rigidbody2D& FloatingBody(engine::Object& object, float drag) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetLinearDrag(drag);
    body.SetAngularDrag(drag);
    return body;
}

/// The pond's grass, grown for a planet: the spawner sizes planet grass at about a third.
engine::Object& PlanetGrass(engine::World& world, engine::Object* parent) {
    // Look and collider grow by the same factor, so grass is touched where it is seen: the radius
    // goes from 0.5 to 2, and a spawn scale of 0.3 brings it to 0.6. The pond's grass isn't
    // affected, as `BuildGrassTemplate` generates a new mesh on each call.
    engine::Object& grass = BuildGrassTemplate(world, parent);
    auto renderer = grass.GetComponent<engine::MeshRenderer>();
    renderer->mesh = parts::Transformed(renderer->mesh, glm::scale(glm::mat4(1.0f), glm::vec3(kPlanetGrass)));
    auto circle = grass.GetComponent<engine::CircleCollider2D>();
    circle->SetRadius(circle->Radius() * kPlanetGrass);
    return grass;
}

}  // namespace

// --- Meshes ------------------------------------------------------------------------------------------

/// A soft round body with eight spikes in the plane, each tipped with a knob.
MeshPtr VirusMesh() {
    std::vector<MeshPtr> pieces{parts::Ellipsoid({0, 0, 0}, {0.34f, 0.34f, 0.26f}, kVirusBody)};
    constexpr int kSpikes = 8;
    for (int i = 0; i < kSpikes; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(kSpikes);
        const glm::vec3 out{std::cos(a), std::sin(a), 0.0f};
        // The spike starts at 0.26, inside the body's 0.34 radius, so its base is hidden, and its
        // tip at 0.5 ends within the knob.
        pieces.push_back(parts::Cone(out * 0.26f, out * 0.5f, 0.07f, kVirusSpike, 8));
        pieces.push_back(parts::Ellipsoid(out * 0.52f, glm::vec3(0.06f), kVirusSpike, 8));
    }
    // Two paler patches on top read as a membrane.
    pieces.push_back(parts::Ellipsoid({-0.1f, 0.08f, -0.2f}, {0.09f, 0.07f, 0.04f}, {1, 0.9f, 0.92f, 0.95f}, 8));
    pieces.push_back(parts::Ellipsoid({0.12f, -0.06f, -0.2f}, {0.06f, 0.05f, 0.03f}, {1, 0.9f, 0.92f, 0.95f}, 8));
    return parts::Merged(pieces);
}

/// A lumpy boulder: a sphere pushed in and out by a few smooth waves, lighter on top.
MeshPtr StoneMesh() {
    MeshPtr round = parts::Ellipsoid({0, 0, 0}, {0.5f, 0.4f, 0.36f}, kStoneLight, 22);
    MeshPtr lumpy = parts::Reshaped(round, [](glm::vec3 p) {
        // Facets: a few broad waves and a finer grain, flattened underneath.
        const float broad = 0.16f * std::sin(6.0f * p.x + 1.3f) * std::cos(5.0f * p.y + 0.4f);
        const float grain = 0.06f * std::sin(17.0f * p.y + 3.0f * p.x) * std::sin(13.0f * p.x - 2.0f * p.z);
        // Scaling along the ray from the centre keeps the surface from folding over itself: the
        // waves add up to at most 0.22, so the factor stays between 0.78 and 1.22.
        glm::vec3 q = p * (1.0f + broad + grain);
        // Halves whatever lies below -0.2, so the underside is flatter without a hard cut: -0.3
        // becomes -0.25.
        if (q.y < -0.2f) q.y = -0.2f + (q.y + 0.2f) * 0.5f;
        return q;
    });
    auto& vertices = lumpy->EditVertices();
    for (auto& vertex : vertices) {
        const glm::vec3 p = vertex.position;
        // Shading uses the reshaped positions, so it has to follow the reshaping. Height -0.4
        // gives 0, the middle 0.5 and 0.4 gives 1; the clamp catches lumps pushed beyond that.
        const float up = glm::clamp(p.y / 0.4f * 0.5f + 0.5f, 0.0f, 1.0f);
        const float fleck = 0.5f + 0.5f * std::sin(31.0f * p.x + 17.0f * p.y) * std::sin(23.0f * p.z - 11.0f * p.x);
        vertex.colour = glm::mix(kStoneDark, kStoneLight, up) * (0.85f + 0.15f * fleck);
        // The brightness factor, 0.85 to 1, has scaled alpha as well; this makes the stone opaque
        // again.
        vertex.colour.a = 1.0f;
    }
    return lumpy;
}

/// A glassy cluster of `points` six-sided prisms with pointed tips, fanning up from one base.
MeshPtr CrystalMesh(int points) {
    std::vector<MeshPtr> pieces;
    for (int i = 0; i < points; ++i) {
        // Leans are centred on upright: three points give -0.45, 0 and 0.45 radians, a single
        // point gives 0. Outer prisms are a little shorter, and odd ones also tilt in depth so
        // that neighbours don't lie in one plane.
        const float lean = (float(i) - float(points - 1) / 2.0f) * 0.45f;
        const glm::vec3 direction = glm::normalize(glm::vec3(std::sin(lean), std::cos(lean), 0.15f * float(i % 2)));
        const float length = 0.75f - 0.15f * std::abs(lean);
        const glm::vec3 shaftTop = direction * length;
        pieces.push_back(parts::Cone(glm::vec3(0.0f), shaftTop, 0.13f, kCrystal, 6));
        // The tip begins at 78% of the shaft, overlapping it so no gap shows, and ends 0.22 beyond
        // it: the upright prism is 0.97 long in all.
        pieces.push_back(parts::Cone(shaftTop * 0.78f, shaftTop + direction * 0.22f, 0.12f, kCrystal, 6));
    }
    return parts::Merged(pieces);
}

// --- Templates ---------------------------------------------------------------------------------------

engine::Object& BuildVirusTemplate(engine::World& world, engine::Object* parent) {
    // A virus is set up as meat, with its layer, score and `meat` flag, plus a pushing force. It
    // repeats the wiring of `BuildFood`, so the two have to be kept in step.
    engine::Object& virus = Inactive(world, "Virus", parent);
    virus.SetLayer(MyFramework::LayerMasks::kMeat);
    auto& renderer = virus.AddComponent<engine::MeshRenderer>();
    renderer.mesh = VirusMesh();
    renderer.material = GlossyMaterial(glm::vec4(1.0f));
    auto& body = FloatingBody(virus, kWaterDrag);
    auto& circle = virus.AddComponent<engine::CircleCollider2D>();
    // Lies between the soft body at 0.34 and the spike tips at 0.5, so the knobs reach slightly
    // past the collider.
    circle.SetRadius(0.45f);
    auto& food = virus.AddComponent<VirusControl>();
    food.trans = virus.SelfRef();
    food.rig = engine::Ref<engine::Rigidbody2D>(&body);
    food.col = engine::Ref<engine::CircleCollider2D>(&circle);
    food.r = engine::Ref<engine::RendererComponent>(&renderer);
    food.score = kMeatScore;
    food.meat = true;
    food.force = kVirusForce;
    Relay(virus, virus);
    return virus;
}

engine::Object& BuildNetTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& net = Inactive(world, "Net", parent);
    Sprite(net, "net", {6.0f, 6.0f}, kNetThread);
    auto& box = net.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    // Leaves a margin of 0.3 on each side of the 6 by 6 picture, so brushing the outermost threads
    // doesn't count as contact.
    box.SetSize({5.4f, 5.4f});
    auto& control = net.AddComponent<SendControl>();
    control.trans = net.SelfRef();
    control.col = engine::Ref<engine::Collider2D>(&box);
    // Specks caught in the threads, slowly shifting.
    engine::Object& specks = world.CreateObject("Specks", &net);
    auto& particles = Particles(specks, "speck");
    auto& settings = particles.simulation.settings;
    // Four specks a second living at most five seconds make about 20 at once, well under the cap
    // of 40. The emission radius of 2.6 keeps their starting points inside the trigger's half side
    // of 2.7.
    settings.emissionRate = 4.0f;
    settings.lifetime = {3.0f, 5.0f};
    settings.speed = {0.02f, 0.12f};
    settings.size = {0.06f, 0.16f};
    settings.shapeRadius = 2.6f;
    settings.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 0.8f}}, {1.0f, {1, 1, 1, 0}}};
    settings.maxParticles = 40;
    Relay(net, net);
    return net;
}

// The band's box size and the streaks' speed and lifetime are not set here, so the template holds
// their defaults. `FlowControl` gets references to the collider, the effector and the particles.
engine::Object& BuildFlowTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& flow = Inactive(world, "Flow", parent);
    auto& box = flow.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    auto& push = flow.AddComponent<engine::AreaEffector2D>();
    push.SetForceAngle(0.0f);  // along the band's length, turned with it
    push.SetColliderMask(MyFramework::LayerMasks::CreatureAndFood);
    auto& control = flow.AddComponent<FlowControl>();
    control.trans = flow.SelfRef();
    control.col = engine::Ref<engine::BoxCollider2D>(&box);
    control.area = engine::Ref<engine::AreaEffector2D>(&push);
    control.lifeTime = kStreakSecondsPerUnit;
    // The streaks' object looks downstream: its +y along the band's +x.
    engine::Object& streaks = world.CreateObject("Streaks", &flow);
    streaks.transform.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    auto& particles = Particles(streaks, "streak");
    particles.playOnAwake = false;  // each spawn starts them already flowing
    auto& settings = particles.simulation.settings;
    settings.emissionRate = 7.0f;
    settings.spreadDegrees = 3.0f;
    settings.size3D = glm::vec3(0.9f, 0.2f, 1.0f);  // long along the current (the flow turns them)
    settings.startColour = kStreak;
    settings.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 0.45f}}, {0.85f, {1, 1, 1, 0.45f}}, {1.0f, {1, 1, 1, 0}}};
    // Local space makes streaks already in flight move and turn with the band.
    settings.space = engine::SimulationSpace::Local;
    settings.maxParticles = 160;
    control.mainP = engine::Ref<engine::ParticleSystem>(&particles);
    // The flow object draws nothing itself, so the relay sits on the streaks and reports to the
    // flow.
    Relay(streaks, flow);
    return flow;
}

// The root carries the physics and control, the child "Stone" the look and the mount points.
// Whatever moves or turns the stone therefore takes the mounts along, and the relay sits on the
// stone because only that is drawn.
engine::Object& BuildRockTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& rock = Inactive(world, "Rock", parent);
    auto& body = FloatingBody(rock, kRockDrag);
    auto& circle = rock.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.45f);
    engine::Object& stone = world.CreateObject("Stone", &rock);
    auto& renderer = stone.AddComponent<engine::MeshRenderer>();
    renderer.mesh = StoneMesh();
    renderer.material = GlossyMaterial(glm::vec4(1.0f));
    auto& control = rock.AddComponent<RockControllPosition>();
    control.trans = rock.SelfRef();
    control.rig = engine::Ref<engine::Rigidbody2D>(&body);
    control.child = stone.SelfRef();
    // Mount points round the upper half of the boulder, point 0 on its crown.
    for (int i = 0; i < kMountPoints; ++i) {
        // Integer division turns i = 0, 1, 2, 3, 4 into steps 0, -1, 1, -2, 2 of 0.55 radians,
        // giving about 90, 58, 122, 27 and 153 degrees. Points alternate sides from the crown
        // down, so using them in order fills the boulder evenly.
        const float a = glm::half_pi<float>() + (float(i % 2 == 0 ? i / 2 : -(i + 1) / 2)) * 0.55f;
        engine::Object& point = world.CreateObject("Mount" + std::to_string(i), &stone);
        // The radii are a little smaller than the stone's 0.5 and 0.4 before it is made lumpy, so
        // what is mounted sits slightly sunk in rather than hovering.
        point.transform.SetLocalPosition({0.44f * std::cos(a), 0.38f * std::sin(a), -0.1f});
        control.cristallPlace.push_back(point.SelfRef());
    }
    Relay(stone, rock);
    return rock;
}

engine::Object& BuildCrystalTemplate(engine::World& world, engine::Object* parent, int variant) {
    engine::Object& crystal = Inactive(world, "Crystal", parent);
    auto& body = FloatingBody(crystal, kRockDrag);
    auto& circle = crystal.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.35f);
    // Raises the circle to span 0 to 0.7 in height, because the cluster grows up from the object's
    // origin instead of surrounding it.
    circle.SetOffset({0.0f, 0.35f});
    auto& renderer = crystal.AddComponent<engine::MeshRenderer>();
    // Variants 0, 1 and 2 give one, two and three prisms, and 3 starts over at one. `variant` must
    // not be negative: -1 would give no prisms.
    renderer.mesh = CrystalMesh(1 + variant % 3);
    renderer.material = GlossyMaterial(glm::vec4(1.0f));
    auto& control = crystal.AddComponent<CristallPositionControl>();
    control.trans = crystal.SelfRef();
    control.rig = engine::Ref<engine::Rigidbody2D>(&body);
    Relay(crystal, crystal);
    return crystal;
}

// Pure scenery: no body, collider or visibility relay, just a picture and the position control.
// The spot below is built alike.
engine::Object& BuildBackDecorTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& decor = Inactive(world, "BackDecor", parent);
    Sprite(decor, "plankton", {1.0f, 1.0f}, {1, 1, 1, 0.5f});
    decor.AddComponent<ControllPosition>().trans = decor.SelfRef();
    return decor;
}

engine::Object& BuildSpotTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& spot = Inactive(world, "Spot", parent);
    Sprite(spot, "spot", {4.0f, 4.0f}, {1, 1, 1, 0.95f});
    spot.AddComponent<ControllPosition>().trans = spot.SelfRef();
    return spot;
}

engine::Object& BuildBubbleTemplate(engine::World& world, engine::Object* parent) {
    engine::Object& bubble = Inactive(world, "Bubble", parent);
    auto& picture = Sprite(bubble, "bubble", {1.0f, 1.0f}, kBubbleTint);
    auto& circle = bubble.AddComponent<engine::CircleCollider2D>();
    circle.SetTrigger(true);
    circle.SetRadius(0.45f);
    auto& control = bubble.AddComponent<BubbleGameTrigger>();
    control.trans = bubble.SelfRef();
    control.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&picture);
    control.col = engine::Ref<engine::Collider2D>(&circle);
    // The burst: a puff of small droplets flying apart.
    engine::Object& burst = Inactive(world, "Burst", &bubble);
    auto& droplets = Particles(burst, "speck");
    auto& settings = droplets.simulation.settings;
    settings.looping = false;
    settings.duration = 0.8f;
    settings.emissionRate = 0.0f;
    // With no steady emission and no looping, one activation gives a single puff of 14 droplets.
    // The longest lives 0.7 seconds, inside the 0.8 second duration.
    settings.bursts = {{0.0f, 14}};
    settings.lifetime = {0.35f, 0.7f};
    settings.speed = {0.8f, 2.2f};
    settings.size = {0.06f, 0.14f};
    settings.drag = 2.5f;
    settings.startColour = kBubbleTint;
    // In world space the droplets keep flying from where they burst, even if the bubble's object
    // moves.
    settings.space = engine::SimulationSpace::World;
    control.part = burst.SelfRef();
    Relay(bubble, bubble);
    return bubble;
}

void SetUpPlanetSpawner(Respaun& resp, engine::Object* back, engine::Object* front, const PlanetMaxima& maxima) {
    engine::World& world = resp.GetWorld();
    // Being inactive itself, the holder keeps the templates under it out of play even if one were
    // switched on. It hangs under the spawner's object, so the templates belong to that object's
    // hierarchy.
    engine::Object& templates = Inactive(world, "Templates", &resp.GetObject());
    resp.travaPrefab = PlanetGrass(world, &templates).SelfRef();
    resp.myasoPrefab = BuildMeatTemplate(world, &templates).SelfRef();
    resp.virus = BuildVirusTemplate(world, &templates).SelfRef();
    resp.setka = BuildNetTemplate(world, &templates).SelfRef();
    resp.flow = BuildFlowTemplate(world, &templates).SelfRef();
    resp.rockPrefab = BuildRockTemplate(world, &templates).SelfRef();
    // Emptied first, so a repeated call leaves three crystals in the list and not six.
    resp.cristallPrefab.clear();
    for (int variant = 0; variant < 3; ++variant)
        resp.cristallPrefab.push_back(BuildCrystalTemplate(world, &templates, variant).SelfRef());
    // Mind the names: `bubble` receives the drifting background decor, while the bubble that can
    // burst goes to `bubbleGame`.
    resp.bubble = BuildBackDecorTemplate(world, &templates).SelfRef();
    resp.pyatno = BuildSpotTemplate(world, &templates).SelfRef();
    resp.bubbleGame = BuildBubbleTemplate(world, &templates).SelfRef();
    // Either layer may be null, which leaves the spawner an empty reference in place of an earlier
    // one.
    resp.fonGr = back ? back->SelfRef() : engine::Ref<engine::Object>();
    resp.fonGrPered = front ? front->SelfRef() : engine::Ref<engine::Object>();
    resp.maxBot = maxima.bots;
    resp.maxTrav = maxima.grass;
    // `maxDekor` is the limit for rocks; the background decor has its own in `maxBackDecor`.
    resp.maxDekor = maxima.rocks;
    resp.maxPyatno = maxima.spots;
    resp.maxBackDecor = maxima.backDecor;
    resp.maxBubbleGame = maxima.bubbles;
    resp.maxVirus = maxima.viruses;
    resp.maxSetka = maxima.nets;
    resp.maxFlow = maxima.flows;
}

}  // namespace vantrel::content
