// The walking half of the land prototype: ground, water, spires, the walker and its legs.
#include "content/look/materials.h"
#include "content/look/water.h"
#include "content/meshes/lathe.h"
#include "content/scenes/prototype_scene.h"
#include "creature/materials/creature_animation_states.h"
#include "engine/animation/animation.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/physics3d/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "world/prototype/cone_mesh.h"
#include "world/prototype/lake.h"
#include "world/prototype/land_camera.h"
#include "world/prototype/land_foot.h"
#include "world/prototype/land_walker.h"
#include "world/prototype/leg_ik.h"
#include "world/prototype/leg_test_rig.h"
#include "world/prototype/start_pose.h"
#include "world/prototype/terrain_mesh.h"

#include <cmath>

namespace vantrel::content {
namespace {

// The ground: 96 units square, a basin for the lake, hills rising to the edges.
constexpr int kGroundResolution = 97;
constexpr float kGroundSpacing = 1.0f;
// Half of the (97 - 1) * 1.0 span, so the ground runs from -48 to +48 with the origin, where the
// walk begins, in its middle. A new resolution or spacing needs a new corner too.
constexpr glm::vec3 kGroundCorner{-48.0f, 0.0f, -48.0f};
constexpr glm::vec2 kLakeCentre{9.0f, 14.0f};
constexpr float kLakeRadius = 9.0f;
// Sets the height of the lake's disc and, 0.25 higher, the shore height of the land material. The
// basin does not follow it: its depth is fixed in GroundHeight.
constexpr float kWaterLevel = 0.15f;

// The walker's legs: thigh and shin lengths, where the hips sit under the heading.
constexpr float kThigh = 0.55f, kShin = 0.55f;
// With the body's ball of radius 0.42 resting on flat ground the hips are about 0.74 up, less than
// the 1.10 reach of thigh plus shin, so the feet can touch down with the knees bent.
constexpr float kHipHeight = 0.32f;
// The order goes round the body, so 0 and 2, like 1 and 3, are diagonal pairs. AddWalker's loop of
// four indexes this array and must change with its length.
constexpr glm::vec3 kHips[] = {
    {-0.38f, kHipHeight, 0.34f}, {0.38f, kHipHeight, 0.34f}, {0.38f, kHipHeight, -0.34f}, {-0.38f, kHipHeight, -0.34f}};

// The walk: the thigh swings from the front (-26 degrees) to the back (+26) while the foot is
// planted, then back through the air.
constexpr float kStance = 0.5f, kSwing = 0.3f, kSwingAngle = 26.0f;

const glm::vec4 kSkyHorizon{0.86f, 0.91f, 0.88f, 1.0f};
const glm::vec4 kSkyZenith{0.33f, 0.58f, 0.86f, 1.0f};

float GroundHeight(float x, float z) {
    const float rolling = std::sin(x * 0.21f) * std::cos(z * 0.17f) * 0.9f + std::sin((x + z) * 0.09f) * 0.7f;
    // The larger of the two distances, not the radius, makes the rim a square that runs along the
    // ground's edges.
    const float edge = std::max(std::abs(x), std::abs(z));
    // The square makes the slope start from zero at 26, so there is no crease; at the border, 48,
    // the rim adds 22 * 22 * 0.02 = 9.68.
    const float rim = edge > 26.0f ? (edge - 26.0f) * (edge - 26.0f) * 0.02f : 0.0f;
    const float lake = glm::distance(glm::vec2(x, z), kLakeCentre);
    // Full depth up to 6 units from the lake's centre, half (-0.8) at 10, nothing from 14 on. At
    // the centre the ground comes out near -0.7, about 0.85 under the water level.
    const float basin = lake < kLakeRadius + 5.0f ? -1.6f * (1.0f - glm::smoothstep(kLakeRadius - 3.0f, kLakeRadius + 5.0f, lake))
                                                  : 0.0f;
    const float start = glm::length(glm::vec2(x, z));
    const float flat = start < 6.0f ? 1.0f - start / 6.0f : 0.0f;  // a quiet meadow where the walk begins
    // The meadow evens out the rolling part by 80 percent at most. The basin is added after the
    // mix and keeps its full shape: its slope starts about 2.6 units from the origin on the lake's
    // side.
    return glm::mix(rolling + 0.9f, 1.0f, flat * 0.8f) + rim + basin;
}

std::shared_ptr<engine::Material> LandMaterial() {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("land"));
    material->SetColour("_SandColor", {0.91f, 0.83f, 0.62f, 1});
    material->SetColour("_GrassColor", {0.42f, 0.70f, 0.34f, 1});
    material->SetColour("_RockColor", {0.55f, 0.52f, 0.50f, 1});
    // The fourth component carries the number 90 for the shader, not an opacity, so it must not be
    // clamped to the 0 to 1 range. The tint is the sky's horizon colour; change them together.
    material->SetColour("_HazeColor", {kSkyHorizon.r, kSkyHorizon.g, kSkyHorizon.b, 90.0f});
    material->SetFloat("_ShoreHeight", kWaterLevel + 0.25f);
    return material;
}

void AddSky(engine::World& world, engine::Object& stage) {
    engine::Object& sky = world.CreateObject("Sky", &stage);
    auto& renderer = sky.AddComponent<engine::BackdropRenderer>();
    renderer.mesh = FullScreenTriangle();
    renderer.material = std::make_shared<engine::Material>(engine::Shader::Find("sky"));
    // The triangle covers the whole screen, so it has to be drawn before the scene's other
    // geometry.
    renderer.material->renderQueue = engine::kQueueBackground;
    renderer.material->SetColour("_HorizonColor", kSkyHorizon);
    renderer.material->SetColour("_ZenithColor", kSkyZenith);
    renderer.material->SetFloat("_Horizon", 0.42f);
}

// The returned terrain is what the later builders sample to stand their objects on the ground, so
// it must be filled before they run.
engine::Terrain& AddGround(engine::World& world, engine::Object& stage) {
    engine::Object& ground = world.CreateObject("Terrain", &stage);
    ground.transform.SetPosition(kGroundCorner);
    auto& terrain = ground.AddComponent<engine::Terrain>();
    terrain.Resize(kGroundResolution);
    // A vertical scale of 1 means the stored heights are world units, just as GroundHeight returns
    // them.
    terrain.heightmapScale = {kGroundSpacing, 1.0f, kGroundSpacing};
    // Rows run along z and columns along x. Row 48, column 48 is the origin; swapping the two
    // would mirror the hills and put the basin away from the lake's disc.
    for (int row = 0; row < kGroundResolution; ++row)
        for (int column = 0; column < kGroundResolution; ++column)
            terrain.HeightAt(row, column) = GroundHeight(kGroundCorner.x + static_cast<float>(column) * kGroundSpacing,
                                                         kGroundCorner.z + static_cast<float>(row) * kGroundSpacing);
    ground.AddComponent<engine::TerrainCollider>();
    engine::Object& mesh = TerrainToMesh::CreateMesh(terrain, kGroundResolution);
    // The drawn mesh is an object of its own beside the terrain, so it needs the same corner, or
    // the visible ground would part from the heights that are sampled.
    mesh.transform.SetPosition(kGroundCorner);
    mesh.SetParent(&stage);
    mesh.GetComponent<engine::MeshRenderer>()->material = LandMaterial();
    return terrain;
}

void AddLake(engine::World& world, engine::Object& stage) {
    engine::Object& lake = world.CreateObject("Lake", &stage);
    // The centre is a ground-plane point: its y component is world z.
    lake.transform.SetPosition({kLakeCentre.x, kWaterLevel, kLakeCentre.y});
    auto& renderer = lake.AddComponent<engine::MeshRenderer>();
    // Each pair is a radius and a height, giving a flat disc. Its edge at 10.5 lies beyond the
    // nominal radius of 9, on the basin's slope, which ends at 14.
    const glm::vec2 disc[] = {{0.0f, 0.0f}, {kLakeRadius * 0.5f, 0.0f}, {kLakeRadius + 1.5f, 0.0f}};
    renderer.mesh = Lathe(disc, 48);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("lake"));
    material->renderQueue = engine::kQueueTransparent;
    material->blend = engine::BlendMode::Alpha;
    // Blended water must not fill the depth buffer, or transparent things drawn later behind it
    // would be cut out. Culling is off so that the surface is also seen from below.
    material->depthWrite = false;
    material->cullBackFaces = false;
    material->SetColour("_DeepColor", {0.10f, 0.33f, 0.45f, 1.0f});
    material->SetColour("_ShallowColor", {0.38f, 0.70f, 0.74f, 1.0f});
    material->SetVector(LakeControl::kWaveProperty, {0.8f, 0.6f, 0.0f, 2.0f});
    renderer.material = material;
    auto& wave = lake.AddComponent<LakeControl>();
    wave.rend = engine::Ref<engine::RendererComponent>(&renderer);
    wave.vec = {0.8f, 0.6f, 1.0f, 1.0f};
}

void AddSpires(engine::World& world, engine::Object& stage, const engine::Terrain& terrain) {
    struct Spire {
        glm::vec2 at;
        float width, height;
        int sides;
    };
    // The last number is the count of sides: 24 looks round, while 5 and 3 give faceted spires.
    const Spire spires[] = {
        {{-14, 10}, 1.6f, 5.5f, 24}, {{-17, 6}, 1.0f, 3.2f, 24}, {{18, -9}, 2.0f, 6.5f, 5}, {{-6, -16}, 1.2f, 3.8f, 3}};
    const SkinLook stone{{0.72f, 0.66f, 0.74f, 1}, {0.45f, 0.40f, 0.50f, 0.6f}, SkinPattern::Speckles, 11u, 0.35f, 2.0f};
    auto material = CreatureMaterial(stone);
    for (const Spire& spire : spires) {
        engine::Object& cone = world.CreateObject("Cone", &stage);
        // The apex goes 0.2 lower than the full height, which sinks the base by as much and hides
        // gaps on a slope. The spire of height 3.2 has its apex at ground + 3.0 and its base at
        // ground - 0.2.
        const float ground = terrain.SampleHeight({spire.at.x, 0, spire.at.y});
        // The cone's apex is its origin and its base lies at z = -1: turned so it points up.
        cone.transform.SetPosition({spire.at.x, ground + spire.height - 0.2f, spire.at.y});
        cone.transform.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        // The scale applies before the turn, so local z, which becomes the vertical, takes the
        // height.
        cone.transform.SetLocalScale({spire.width, spire.width, spire.height});
        cone.AddComponent<engine::MeshRenderer>().material = material;
        cone.AddComponent<GenerMesh>().len = spire.sides;
    }
}

/// A ball on the end of an arm that reaches for a bobbing target.
void AddArmStudy(engine::World& world, engine::Object& stage, const engine::Terrain& terrain) {
    const glm::vec3 base{-4.5f, terrain.SampleHeight({-4.5f, 0, 4.0f}), 4.0f};
    engine::Object& rig = world.CreateObject("TestRig", &stage);
    rig.transform.SetPosition(base);
    const SkinLook look{{0.98f, 0.72f, 0.40f, 1}, {0.72f, 0.38f, 0.25f, 0.6f}, SkinPattern::Stripes, 12u, 0.9f, 1.0f};
    auto material = CreatureMaterial(look);
    // One shape, 1.0 long and centred on its origin, serves the post and both arm limbs. The post
    // stretches it to 1.2 and lifts it by 0.6, so it ends at 1.2, where the shoulder sits.
    const auto limb = Lathe(RoundProfile(0.12f, 1.0f, 0.0f, 12), 16);
    engine::Object& post = world.CreateObject("Post", &rig);
    post.transform.SetLocalPosition({0, 0.6f, 0});
    post.transform.SetLocalScale({1.4f, 1.2f, 1.4f});
    post.AddComponent<engine::MeshRenderer>().mesh = limb;
    post.GetComponent<engine::MeshRenderer>()->material = material;

    engine::Object& shoulder = world.CreateObject("Upper", &rig);
    shoulder.transform.SetLocalPosition({0, 1.2f, 0});
    engine::Object& elbow = world.CreateObject("Lower", &shoulder);
    elbow.transform.SetLocalPosition({1.0f, 0, 0});
    engine::Object& hand = world.CreateObject("Hand", &elbow);
    hand.transform.SetLocalPosition({1.0f, 0, 0});
    for (engine::Object* bone : {&shoulder, &elbow}) {
        engine::Object& shape = world.CreateObject("Limb", bone);
        // A bone runs 1.0 along its local x from its joint. The limb is modelled along y, so it is
        // turned by 90 degrees and moved to the bone's middle.
        shape.transform.SetLocalPosition({0.5f, 0, 0});
        shape.transform.SetLocalEulerAngles({0, 0, 90});
        auto& renderer = shape.AddComponent<engine::MeshRenderer>();
        renderer.mesh = limb;
        renderer.material = material;
    }
    engine::Object& cell = world.CreateObject("Cell", &rig);
    cell.transform.SetLocalPosition({1.2f, 1.2f, 0});
    auto& bead = cell.AddComponent<engine::MeshRenderer>();
    bead.mesh = Lathe(RoundProfile(0.16f, 0.32f, 0.0f, 12), 16);
    bead.material = GlossyMaterial({1.0f, 0.86f, 0.35f, 0.9f});
    auto bob = std::make_shared<engine::AnimationClip>();
    bob->name = "bob";
    bob->length = 4.0f;
    // The first and last keys of both curves agree, at (1.6, 0.6), so the cycle closes without a
    // jump. The keyed positions stay within the arm's reach of 2.0 from the shoulder at height
    // 1.2.
    bob->AddCurve({"", engine::AnimatedProperty::PositionY, "", engine::Curve({{0, 0.6f}, {2, 1.9f}, {4, 0.6f}})});
    bob->AddCurve({"", engine::AnimatedProperty::PositionX, "", engine::Curve({{0, 1.6f}, {1, 1.0f}, {3, 1.7f}, {4, 1.6f}})});
    cell.AddComponent<engine::Animation>().AddClip(bob);

    auto& study = rig.AddComponent<TestScript>();
    study.tran1 = shoulder.SelfRef();
    study.tran2 = elbow.SelfRef();
    study.t1 = shoulder.SelfRef();
    study.t2 = elbow.SelfRef();
    study.t3 = hand.SelfRef();
    study.cell = cell.SelfRef();
}

/// The thigh's swing and the step events of one clip.
std::shared_ptr<engine::AnimationClip> LegClip(const char* name, bool walking) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    if (walking) {
        // 0.5 planted plus 0.3 in the air makes a step of 0.8.
        clip->length = kStance + kSwing;
        // Linear keys keep the planted swing at an even 52 degrees in 0.5, with a faster return in
        // 0.3. "Thigh" is a path below the leg and must match the name given in AddLeg.
        clip->AddCurve({"Thigh", engine::AnimatedProperty::RotationZ, "",
                        engine::Curve({{0, -kSwingAngle}, {kStance, kSwingAngle}, {kStance + kSwing, -kSwingAngle}},
                                      engine::Curve::Shape::Linear)});
        clip->AddEvent({0.0f, "StepBegin"});
        clip->AddEvent({kStance, "StepEnd"});
    } else {
        clip->length = 1.0f;
        // The constant curve holds the thigh at 0, so that a change from the walk brings it back
        // from whatever angle it had reached.
        clip->AddCurve(
            {"Thigh", engine::AnimatedProperty::RotationZ, "", engine::Curve({{0, 0}, {1, 0}}, engine::Curve::Shape::Linear)});
        clip->AddEvent({0.0f, "StepBegin"});  // standing feet are planted
    }
    return clip;
}

// The part sits at its parent's origin until the caller moves it.
engine::Object& Part(engine::World& world, engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material) {
    engine::Object& part = world.CreateObject(name, &parent);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return part;
}

// Builds the chain leg, thigh, shin, foot. The clips turn the thigh, while IKFoot is given all
// three bones, so the parenting and the rest offsets here are what both work on.
void AddLeg(engine::World& world, engine::Object& heading, int index, const std::shared_ptr<engine::Material>& skin) {
    engine::Object& leg = world.CreateObject("Leg" + std::to_string(index), &heading);
    leg.transform.SetLocalPosition(kHips[index]);
    // The first letter of this name, and of IKFoot's matching members, is the Cyrillic "с"; typed
    // with a Latin "c" it is a different name.
    engine::Object& hip = world.CreateObject("сontrol1", &leg);
    engine::Object& thigh = world.CreateObject("Thigh", &leg);
    engine::Object& shin = world.CreateObject("Shin", &thigh);
    shin.transform.SetLocalPosition({0, -kThigh, 0});
    engine::Object& knee = world.CreateObject("сontrol2", &shin);
    engine::Object& foot = world.CreateObject("Foot", &shin);
    // The shin points backwards from the end of the hanging thigh, so the knee rests at a right
    // angle and the foot lies about 0.78 from the hip.
    foot.transform.SetLocalPosition({0, 0, -kShin});
    engine::Object& ankle = world.CreateObject("сontrol3", &foot);

    // The thigh hangs along its -y, the shin runs along its -z, the foot is a soft paw.
    Part(world, thigh, "ThighShape", Lathe(RoundProfile(0.14f, kThigh + 0.14f, 0.2f, 14), 16), skin)
        .transform.SetLocalPosition({0, -kThigh * 0.5f, 0});
    // The shape is 0.12 longer than the bone and so overlaps each joint by 0.06, which leaves no
    // gap when the knee bends.
    engine::Object& calf = Part(world, shin, "ShinShape", Lathe(RoundProfile(0.11f, kShin + 0.12f, -0.2f, 14), 16), skin);
    calf.transform.SetLocalPosition({0, 0, -kShin * 0.5f});
    calf.transform.SetLocalEulerAngles({-90, 0, 0});
    engine::Object& paw = Part(world, foot, "Paw", Lathe(RoundProfile(0.14f, 0.12f, 0.0f, 12), 18), skin);
    paw.transform.SetLocalScale({1.0f, 1.0f, 1.35f});

    auto& animation = leg.AddComponent<engine::Animation>();
    animation.AddClip(LegClip("stop", false));
    animation.AddClip(LegClip("move", true));
    // The clips are left to the Animator below, so the Animation must not start one by itself.
    animation.playAutomatically = false;
    auto& animator = leg.AddComponent<Animator>();
    animator.animation = engine::Ref<engine::Animation>(&animation);
    // Each pair is a state name and a clip name; the second must equal the name passed to LegClip
    // above.
    animator.states = {{"Stop", "stop"}, {"Move", "move"}};
    animator.transitions = {{"Move", "Move", 0, "Stop", 0.25f}};

    auto& ik = leg.AddComponent<IKFoot>();
    ik.bone1 = thigh.SelfRef();
    ik.bone2 = shin.SelfRef();
    ik.bone3 = foot.SelfRef();
    ik.сontrol1 = hip.SelfRef();
    ik.сontrol2 = knee.SelfRef();
    ik.сontrol3 = ankle.SelfRef();
    auto& step = leg.AddComponent<LandFootControl>();
    step.foot = foot.SelfRef();
    step.ikFoot = engine::Ref<IKFoot>(&ik);
}

// AddWalker passes the heading as the parent, so the position is in the heading's space and is not
// affected by the torso's tilt and squash.
void AddEye(engine::World& world, engine::Object& torso, glm::vec3 at, float turn) {
    engine::Object& eye = world.CreateObject("Eye", &torso);
    Part(world, eye, "White", Lathe(RoundProfile(0.16f, 0.32f, 0.0f, 14), 20), GlossyMaterial({1.0f, 1.0f, 1.0f, 0.97f}));
    engine::Object& pupil = Part(world, eye, "Pupil", Lathe(RoundProfile(0.08f, 0.16f, 0.0f, 12), 16),
                                 CreatureMaterial({{0.08f, 0.10f, 0.14f, 1}, {0, 0, 0, 0}, SkinPattern::Spots, 3u, 1.0f, 1.0f}));
    // The pupil of radius 0.08 reaches 0.19 forward, 0.03 out of the white's radius of 0.16; at
    // the centre it would be hidden.
    pupil.transform.SetLocalPosition({0, 0, 0.11f});
    auto& pose = eye.AddComponent<ChastLandGame>();
    pose.transUgl = eye.SelfRef();
    pose.pos0Vec = at;
    pose.ugl0Vec = {-8.0f, turn, 0.0f};
    // Also placed now, so that the first frame drawn before the pose starts shows it too.
    eye.transform.SetLocalPosition(pose.pos0Vec);
    eye.transform.SetLocalEulerAngles(pose.ugl0Vec);
}

engine::Object& AddWalker(engine::World& world, engine::Object& stage, const engine::Terrain& terrain) {
    engine::Object& body = world.CreateObject(SingleGameMoveLand::kBodyName, &stage);
    // The start is 0.9 above the sampled ground, more than the ball's radius of 0.42, so the
    // walker drops onto the terrain and does not begin inside it.
    body.transform.SetPosition({0.0f, terrain.SampleHeight({0, 0, 0}) + 0.9f, 0.0f});
    auto& rig = body.AddComponent<engine::Rigidbody3D>();
    rig.shape = engine::SphereBody{0.42f};
    // Heading and camera are children of this ball; if it rolled, the creature and the view would
    // tumble with it.
    rig.freezeRotation = true;
    rig.friction = 1.0f;  // it stands on slopes; its walk moves it, not a slide
    rig.linearDrag = 0.5f;
    auto& walker = body.AddComponent<SingleGameMoveLand>();
    walker.rig = engine::Ref<engine::Rigidbody3D>(&rig);

    // A separate child lets the creature turn without turning the camera pivots, which hang on the
    // body beside it.
    engine::Object& heading = world.CreateObject("Heading", &body);
    walker.uglTrans = heading.SelfRef();
    const SkinLook skin{{0.45f, 0.78f, 0.62f, 1}, {0.16f, 0.46f, 0.40f, 0.75f}, SkinPattern::Spots, 21u, 0.9f, 1.6f};
    auto material = CreatureMaterial(skin);
    engine::Object& torso = Part(world, heading, "Torso", Lathe(RoundProfile(0.58f, 1.25f, 0.15f, 22), 32), material);
    torso.transform.SetLocalPosition({0, 0.62f, 0});
    torso.transform.SetLocalEulerAngles({84, 0, 0});  // lying along the heading, its round end forward
    torso.transform.SetLocalScale({1.0f, 1.0f, 0.82f});
    AddEye(world, heading, {-0.2f, 0.92f, 0.52f}, -14.0f);
    AddEye(world, heading, {0.2f, 0.92f, 0.52f}, 14.0f);
    for (int i = 0; i < 4; ++i) AddLeg(world, heading, i, material);

    // The view orbits the walker: yaw pivot, pitch pivot, then the camera behind them.
    engine::Object& yaw = world.CreateObject("CameraYaw", &body);
    yaw.transform.SetLocalPosition({0, 1.1f, 0});
    engine::Object& pitch = world.CreateObject("CameraPitch", &yaw);
    pitch.transform.SetLocalEulerAngles({16, 0, 0});
    engine::Object& eye = world.CreateObject("Land Camera", &pitch);
    eye.transform.SetLocalPosition({0, 0, -7.5f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 55.0f;
    camera.nearClip = 0.1f;
    // The ground's diagonal is about 136, so the far hills stay in view from anywhere on it.
    camera.farClip = 160.0f;
    camera.backgroundColour = kSkyHorizon;
    // Sits on the stage, not on the camera, because AddWalkPanel looks it up there; the stage must
    // therefore be built before that panel.
    auto& view = stage.AddComponent<CameraControlGameLand>();
    view.controlX = pitch.SelfRef();
    view.controlY = yaw.SelfRef();
    return body;
}

}  // namespace

// The ground comes before the spires, the arm and the walker, which sample its heights. The result
// is the walker's body.
engine::Object& BuildLandStage(engine::World& world, engine::Object& stage) {
    AddSky(world, stage);
    const engine::Terrain& terrain = AddGround(world, stage);
    AddLake(world, stage);
    AddSpires(world, stage, terrain);
    AddArmStudy(world, stage, terrain);
    return AddWalker(world, stage, terrain);
}

}  // namespace vantrel::content
