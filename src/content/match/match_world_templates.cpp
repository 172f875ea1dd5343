/*
 * Assembles in code the objects a networked match uses as prefabs (food, decor, background
 * picture, dart and bot) and writes them into the room's prefab list at the positions RoomTemplate
 * gives. InstallMatchWorld only stores hooks; the build hook later receives a world and a list,
 * builds and places the templates, dresses the player's entry, publishes the shared materials and
 * finally makes sure the world has a mob generator. The templates are passed about as raw pointers
 * to objects created in that world, so MatchWorldTemplates is of use only while those objects
 * exist.
 */
#include "content/match/match_world_templates.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/creature/body_template.h"
#include "content/creature/parts/health_bar_look.h"
#include "content/creature/parts/part_shapes.h"
#include "content/creature/starter_kit.h"
#include "content/look/materials.h"
#include "content/world/food_templates.h"
#include "content/world/mob_generation_setup.h"
#include "content/world/planet_templates.h"
#include "content/world/world_sprites.h"
#include "creature/combat/specifications.h"
#include "creature/materials/renderers.h"
#include "creature/parts/dart.h"
#include "creature/parts/dart_controller.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_food_decor_start.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_draws.h"
#include "multiplayer/match/decor_sprites.h"
#include "multiplayer/match/food_kinds.h"
#include "multiplayer/match/food_network_control.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/sterla_position_control.h"
#include "world/mobs/generation_mobs.h"

namespace vantrel::content {
namespace {

using multiplayer::RoomTemplate;

constexpr float kFoodRadius = 0.5f;
constexpr float kVirusRadius = 0.45f;
constexpr int kCrystalKinds = 3;
constexpr int kCrystalPlaces = 5;
/// Pictures lie behind the play: their renderers sit this far back from their object.
constexpr float kPictureDepth = 1.5f;
/// The overlay glows a little larger than its picture.
constexpr float kOverlayGrowth = 1.35f;

// Switched off before any component is added, so a template is not active while it is being
// assembled. Children made under it with CreateObject are not switched off themselves.
engine::Object& Inactive(engine::World& world, const std::string& name, engine::Object* parent) {
    engine::Object& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

engine::MeshRenderer& Look(engine::Object& object, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

// `Kind` is the network food component, returned so that the caller can set fields only that kind
// has, as grass does with its material. References to the renderer, body and circle are held
// across later AddComponent calls, so components must keep their addresses once added.
template <class Kind>
Kind& Food(engine::Object& food, int layer, float radius, std::shared_ptr<engine::Mesh> mesh,
           std::shared_ptr<engine::Material> material, bool meat, bool lasting) {
    food.SetLayer(layer);
    auto& renderer = Look(food, std::move(mesh), std::move(material));
    auto& body = food.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    auto& circle = food.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    auto& eda = food.AddComponent<Kind>();
    eda.trans = food.SelfRef();
    eda.rig = engine::Ref<engine::Rigidbody2D>(&body);
    eda.col = engine::Ref<engine::CircleCollider2D>(&circle);
    eda.r = engine::Ref<engine::RendererComponent>(&renderer);
    eda.meat = meat;
    eda.score = meat ? kMeatScore : kGrassScore;
    eda.multiplayer = true;  // a local bite never removes match food: the server does
    auto& half = food.AddComponent<multiplayer::NewObjectNetworkControl>();
    half.trans = food.SelfRef();
    half.myaso = meat;
    half.stopTimerDead = lasting;
    return eda;
}

/// The outline collider of a decor template; the templates drop it when they start in a match.
engine::Ref<engine::Object> DroppedCollider(engine::World& world, engine::Object& parent, float radius) {
    // The collider sits on a child object of its own, so it can be removed without touching the
    // template's other components.
    engine::Object& holder = world.CreateObject("Collider", &parent);
    holder.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    return holder.SelfRef();
}

engine::Object& Rock(engine::World& world, engine::Object* parent, const std::shared_ptr<engine::Material>& material) {
    engine::Object& rock = Inactive(world, "StoneMultiplayer", parent);
    auto& parts = rock.AddComponent<multiplayer::StoneMultiplayer>();
    engine::Object& stone = world.CreateObject("Stone", &rock);
    Look(stone, StoneMesh(), material);
    parts.child = stone.SelfRef();
    // Crystal places round the upper half of the boulder, place 0 on its crown.
    for (int i = 0; i < kCrystalPlaces; ++i) {
        // Integer arithmetic fans the places out alternately: i = 0, 1, 2, 3, 4 gives steps 0, -1,
        // 1, -2, 2. At 0.55 radians a step the angles stay between 0.47 and 2.67, so every sine is
        // positive and no place drops below the middle.
        const float a = glm::half_pi<float>() + float(i % 2 == 0 ? i / 2 : -(i + 1) / 2) * 0.55f;
        engine::Object& place = world.CreateObject("Place" + std::to_string(i), &stone);
        // Place 0 lands at (0, 0.38). Larger z lies further back, so the negative z puts the
        // crystals in front of the boulder.
        place.transform.SetLocalPosition({0.44f * std::cos(a), 0.38f * std::sin(a), -0.1f});
        parts.cristallPlace.push_back(place.SelfRef());
    }
    parts.colliders.push_back(DroppedCollider(world, rock, 0.45f));
    return rock;
}

engine::Object& Crystal(engine::World& world, engine::Object* parent, int points,
                        const std::shared_ptr<engine::Material>& material) {
    engine::Object& crystal = Inactive(world, "Crystal" + std::to_string(points), parent);
    Look(crystal, CrystalMesh(points), material);
    crystal.AddComponent<multiplayer::CristallMultiPlayer>().colliders.push_back(DroppedCollider(world, crystal, 0.35f));
    return crystal;
}

// Needs `made` to hold the rock material and all kCrystalKinds crystal materials already, as it
// indexes them unchecked. The rock and crystal templates become inactive children of the decor,
// whose control keeps references to them; cristallPrefab[0] has one point and cristallPrefab[2]
// has three.
engine::Object& Decor(engine::World& world, engine::Object* parent, MatchWorldTemplates& made) {
    engine::Object& decor = Inactive(world, "Decor", parent);
    auto& body = decor.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    auto& control = decor.AddComponent<multiplayer::DecorControl>();
    control.trans = decor.SelfRef();
    control.rig = engine::Ref<engine::Rigidbody2D>(&body);
    control.rockPrefab = Rock(world, &decor, made.rockMaterial).SelfRef();
    for (int i = 0; i < kCrystalKinds; ++i) {
        control.cristallPrefab.push_back(Crystal(world, &decor, i + 1, made.cristallMaterial[std::size_t(i)]).SelfRef());
    }
    return decor;
}

engine::Object& Picture(engine::World& world, engine::Object* parent) {
    engine::Object& picture = Inactive(world, "Picture", parent);
    auto& body = picture.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    engine::Object& overlay = world.CreateObject("Overlay", &picture);
    // Set 0.01 further back than the frames, so the glow shows behind the picture and not over it.
    overlay.transform.SetLocalPosition({0.0f, 0.0f, kPictureDepth + 0.01f});
    auto& glow = overlay.AddComponent<engine::SpriteRenderer>();
    glow.sprite = WorldSprites().Get("spot");
    glow.sprite.size *= kOverlayGrowth;
    glow.colour = multiplayer::GetTeamColor(0);
    engine::Object& frames = world.CreateObject("Frames", &picture);
    frames.transform.SetLocalPosition({0.0f, 0.0f, kPictureDepth});
    auto& shown = frames.AddComponent<engine::SpriteRenderer>();
    shown.colour = {1.0f, 1.0f, 1.0f, 0.75f};
    auto& control = picture.AddComponent<multiplayer::SpriteControlll>();
    control.trans = picture.SelfRef();
    control.rig = engine::Ref<engine::Rigidbody2D>(&body);
    control.spriteRendererMain = engine::Ref<engine::SpriteRenderer>(&shown);
    control.spriteRendererAdv = engine::Ref<engine::SpriteRenderer>(&glow);
    return picture;
}

/// A dart in flight: a shaft with a point and two fins, its length along +y, in one renderer
/// group that takes the launcher's part look.
engine::Object& FlyingDart(engine::World& world, engine::Object* parent) {
    namespace shapes = parts;
    engine::Object& dart = Inactive(world, "MultiDart", parent);
    engine::Object& model = world.CreateObject("Model", &dart);
    // The shaft runs from y = -0.3 to 0.12 and the cone starts at 0.1, so the two overlap by 0.02
    // and leave no gap.
    const std::vector<glm::vec3> path{{0.0f, -0.3f, 0.0f}, {0.0f, 0.12f, 0.0f}};
    const std::vector<float> radii{0.03f, 0.03f};
    const shapes::MeshPtr shaft = shapes::Tube(path, radii, glm::vec4(0.75f, 0.7f, 0.65f, 1.0f), 6);
    const shapes::MeshPtr point = shapes::Cone({0.0f, 0.1f, 0.0f}, {0.0f, 0.38f, 0.0f}, 0.09f, glm::vec4(1.0f), 8);
    const shapes::MeshPtr finLeft = shapes::Flattened(
        shapes::Ellipsoid({-0.07f, -0.22f, 0.0f}, {0.07f, 0.11f, 0.02f}, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f), 8), 1.0f);
    const shapes::MeshPtr finRight = shapes::Flattened(
        shapes::Ellipsoid({0.07f, -0.22f, 0.0f}, {0.07f, 0.11f, 0.02f}, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f), 8), 1.0f);
    auto& renderer = Look(model, shapes::Merged({shaft, point, finLeft, finRight}), GlossyMaterial(glm::vec4(1.0f)));
    auto& groups = dart.AddComponent<Renderers>();
    groups.renderers.push_back(RenderContainer{{engine::Ref<engine::RendererComponent>(&renderer)}, true});
    auto& flight = dart.AddComponent<Strela>();
    flight.vipusk = true;
    flight.multiplayer = true;  // a client's dart only shows where the server's flies
    flight.changeMaterial.skipDamageCulc = true;
    dart.AddComponent<multiplayer::SterlaPositionControl>().trans = dart.SelfRef();
    return dart;
}

/// A set of `count` frames of one soft sprite whose size follows `shape` over a cycle (0..1).
template <class Shape>
multiplayer::MapSprites::SpriteData FrameSet(const char* sprite, int count, std::uint32_t fps, Shape shape) {
    // The phase is i / count and stops short of 1, since phase 1 would repeat frame 0 and make the
    // loop hesitate: 8 frames run from 0 to 0.875. `shape` replaces the atlas size and gives width
    // and height alike. A count of 0 yields an empty set without dividing.
    multiplayer::MapSprites::SpriteData data;
    data.framePerSeconds = fps;
    const engine::Sprite base = WorldSprites().Get(sprite);
    for (int i = 0; i < count; ++i) {
        engine::Sprite frame = base;
        frame.size = shape(float(i) / float(count)) * glm::vec2(1.0f);
        data.sprites.push_back(frame);
    }
    return data;
}

}  // namespace

MatchWorldTemplates BuildMatchWorldTemplates(engine::World& world, engine::Object* parent) {
    // The materials come first because the templates below take them: the grass, rock, virus and
    // crystal objects use the very instances returned in `made`, so recolouring one of these
    // recolours what is drawn with it. Meat gets a material of its own, which is not handed back.
    MatchWorldTemplates made;
    made.grassMaterial = GlossyMaterial(glm::vec4(1.0f));
    made.rockMaterial = GlossyMaterial(glm::vec4(1.0f));
    made.virusMaterial = GlossyMaterial(glm::vec4(1.0f));
    for (int i = 0; i < kCrystalKinds; ++i) made.cristallMaterial.push_back(GlossyMaterial(glm::vec4(1.0f)));

    engine::Object& grass = Inactive(world, "MultiGrass", parent);
    Food<multiplayer::TravaNetwork>(grass, MyFramework::LayerMasks::kGrass, kFoodRadius, GrassMesh(), made.grassMaterial, false,
                                    true)
        .grassMaterial = made.grassMaterial;
    made.grass = &grass;
    engine::Object& meat = Inactive(world, "MultiMeat", parent);
    Food<multiplayer::MyasoNet>(meat, MyFramework::LayerMasks::kMeat, kFoodRadius, MeatMesh(), GlossyMaterial(glm::vec4(1.0f)),
                                true, false);
    made.meat = &meat;
    engine::Object& virus = Inactive(world, "MultiVirus", parent);
    // A virus goes on the meat layer and counts as meat, so it also scores kMeatScore; its circle
    // is smaller, 0.45 against 0.5.
    Food<multiplayer::VirusNet>(virus, MyFramework::LayerMasks::kMeat, kVirusRadius, VirusMesh(), made.virusMaterial, true, true);
    made.virus = &virus;
    made.decor = &Decor(world, parent, made);
    made.sprite = &Picture(world, parent);
    made.dart = &FlyingDart(world, parent);

    // There may be no mob template. `made.bot` is then not assigned, and PlaceMatchWorldTemplates
    // skips a null prefab.
    if (engine::Object* mob = BuildMobTemplate(world, parent)) {
        mob->SetName("MultiBot");
        auto& bot = mob->AddComponent<multiplayer::MultiplayerBot>();
        bot.spec = mob->GetComponent<Specifications>();
        made.bot = mob;
    }
    return made;
}

void PlaceMatchWorldTemplates(std::vector<MyFramework::Network::NetworkObjectContainer>& list,
                              const MatchWorldTemplates& templates) {
    // Long enough for the highest index used, which holds only while Virus has the largest value
    // of the RoomTemplate entries placed below. A longer list keeps its size and its other
    // entries.
    const auto places = std::size_t(RoomTemplate::Virus) + 1;
    if (list.size() < places) list.resize(places);
    // A null prefab leaves the entry as it was; otherwise prefab and name are overwritten, so
    // placing again replaces them.
    auto place = [&list](RoomTemplate at, engine::Object* prefab, const char* name) {
        if (!prefab) return;
        auto& entry = list[std::size_t(at)];
        entry.objectPrefab = prefab->SelfRef();
        entry.name = name;
    };
    place(RoomTemplate::MultiplayerBot, templates.bot, "MultiplayerBot");
    place(RoomTemplate::SterlaPositionControl, templates.dart, "SterlaPositionControl");
    place(RoomTemplate::Grass, templates.grass, "Grass");
    place(RoomTemplate::Meat, templates.meat, "Meat");
    place(RoomTemplate::DecorControl, templates.decor, "DecorControl");
    place(RoomTemplate::SpriteControlll, templates.sprite, "SpriteControlll");
    place(RoomTemplate::Virus, templates.virus, "Virus");
}

multiplayer::MapSprites& BuildMapSprites(engine::World& world, engine::Object* parent) {
    engine::Object& holder = world.CreateObject("MapSprites", parent);
    auto& map = holder.AddComponent<multiplayer::MapSprites>();
    const float tau = glm::two_pi<float>();
    // Eight frames at 5 per second make a cycle of 1.6 seconds between sizes 1.4 and 1.8.
    map.sprites.push_back(FrameSet("plankton", 8, 5, [tau](float t) { return 1.6f + 0.2f * std::sin(tau * t); }));
    // The squared sine pulses twice per cycle. The six frames have sizes 0.9, 0.99, 0.99 and then
    // the same again, so the peak of 1.02 falls between frames.
    map.sprites.push_back(
        FrameSet("bubble", 6, 6, [tau](float t) { return 0.9f + 0.12f * std::sin(tau * t) * std::sin(tau * t); }));
    // The absolute value turns the sine's negative half into a second swell, so the speck never
    // shrinks below 0.5.
    map.sprites.push_back(FrameSet("speck", 10, 8, [tau](float t) { return 0.5f + 0.35f * std::abs(std::sin(tau * t)); }));
    map.sprites.push_back(FrameSet("spot", 6, 4, [tau](float t) { return 2.2f + 0.3f * std::cos(tau * t); }));
    return map;
}

// Only stores functions in static hooks; nothing is built until `build` is called with a world, so
// this has to run before that call. Running it again stores the same functions.
void InstallMatchWorld() {
    DartController::launchOnServer = multiplayer::SterlaPositionControl::LaunchFromServer;
    // A match creature without a mouth gets the kit the pond lends it.
    multiplayer::NewMonstrControl::starterKit = [](const Creature& record) { return WithStarterKit(record); };
    multiplayer::RoomWorldTemplates::build = [](engine::World& world,
                                                std::vector<MyFramework::Network::NetworkObjectContainer>& list) {
        const MatchWorldTemplates made = BuildMatchWorldTemplates(world, nullptr);
        PlaceMatchWorldTemplates(list, made);
        // The player's prefab is not made here; it is dressed only if the list already holds it.
        // The resize in PlaceMatchWorldTemplates can add empty entries, so both the index and the
        // prefab are checked.
        const auto player = std::size_t(RoomTemplate::NewMonstrControl);
        if (list.size() > player && list[player].objectPrefab) DressMatchCreature(world, *list[player].objectPrefab);
        // The statics share ownership of the materials, which keeps them alive after `made` goes
        // away; a later build replaces them.
        multiplayer::RoomWorldTemplates::grassMaterial = made.grassMaterial;
        multiplayer::RoomWorldTemplates::rockMaterial = made.rockMaterial;
        multiplayer::RoomWorldTemplates::virusMaterial = made.virusMaterial;
        multiplayer::RoomWorldTemplates::cristallMaterial = made.cristallMaterial;
        // The bots' creatures come from the generator of the world the templates live in.
        MatchMobGenerator(world);
    };
}

// The lookup by name makes repeated calls for one world return the same generator, set up once. An
// object of that name without the component does not count, and a new holder is then created.
world::GenerationMobs& MatchMobGenerator(engine::World& world) {
    if (auto found = world.Find(multiplayer::MultiplayerBot::kGeneratorName)) {
        if (auto generator = found->GetComponent<world::GenerationMobs>()) return *generator;
    }
    engine::Object& holder = world.CreateObject(multiplayer::MultiplayerBot::kGeneratorName);
    auto& generator = holder.AddComponent<world::GenerationMobs>();
    SetUpMobGeneration(generator);
    multiplayer::MultiplayerBot::gen = engine::Ref<world::GenerationMobs>(&generator);
    return generator;
}

}  // namespace vantrel::content
