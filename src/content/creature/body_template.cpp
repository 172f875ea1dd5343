#include "content/creature/body_template.h"

#include "content/creature/ability_set.h"
#include "content/creature/body_mesh.h"
#include "content/creature/parts/creature_effects.h"
#include "content/creature/parts/health_bar_look.h"
#include "content/creature/parts/part_animation.h"
#include "content/creature/vision_zone.h"
#include "creature/combat/health_bar.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/materials/creature_animation_states.h"
#include "creature/parts/player_move.h"
#include "creature/scene/creature_assembly.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace vantrel::content {
namespace {

constexpr float kArmatureAbove = 0.636f;
/// The body length the armature is built for: its rest pose, which the body's bones are bound in.
constexpr float kRestLength = 0.5f;
constexpr float kCreatureWidth = 1.5f;

/// Mesh space to creature space: x stays, the length axis (z) points up, thickness faces the camera.
glm::quat BodyTurn() { return glm::quat_cast(glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0))); }

// Water: a creature glides a little after a stroke and comes to rest within a second or two; a
// turn settles within about a second, and near the heading the steering guides the turn itself.
// With the balance table's thrust a young creature swims about five units a second. The mass
// follows the creature's size (its statistics set it), 1 at size 1.
constexpr float kLinearDrag = 0.8f;
constexpr float kAngularDrag = 1.0f;
constexpr float kMassAtSizeOne = 1.0f;

/// The creature's body in the 2D physics of the pond: no gravity, drag of water.
engine::Rigidbody2D& AddSwimmingBody(engine::Object& root) {
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kMassAtSizeOne);
    body.SetLinearDrag(kLinearDrag);
    body.SetAngularDrag(kAngularDrag);
    body.SetGravityScale(0.0f);
    body.SetInterpolation(engine::Interpolation2D::Interpolate);
    return body;
}

/// The creature's voice: the gulp of eating and the thump of being hurt.
AudioManager& AddSounds(engine::Object& root) {
    auto& source = root.AddComponent<engine::AudioSource>();
    auto& sounds = root.AddComponent<AudioManager>();
    sounds.audioSource = engine::Ref<engine::AudioSource>(&source);
    static const auto eat = EatSound(11u);
    static const auto hurt = DamageSound(12u);
    sounds.eda = eat;
    sounds.damage = hurt;
    return sounds;
}

/// The health display above the creature and the blood it leaves at a death (kept inactive
/// under the creature as the template that a death copies).
void AddHealthAndBlood(engine::World& world, engine::Object& root, Specifications& spec) {
    HpS& display = BuildHealthBar(world, &root);
    // The second set shows other players' creatures in a match; a match switches it on.
    if (engine::Ref<engine::Object> others = display.GetObject().Find("Invers")) others->SetActive(false);
    engine::Object& blood = BuildBloodEffect(world, &root);
    blood.SetName("Blood");
    blood.SetActive(false);
    spec.hps = engine::Ref<HpS>(&display);
    spec.blood = blood.SelfRef();
}

}  // namespace

CreatureBody BuildCreatureBody(engine::World& world, engine::Object& root, std::string_view bodyName) {
    const BodyMesh& mesh = CreatureBodyMesh();
    engine::Object& armature = world.CreateObject("Armature", &root);
    armature.transform.SetLocalPosition({0, kRestLength + kArmatureAbove, 0});
    engine::Object* parent = &armature;
    CreatureBody made;
    made.armature = armature.SelfRef();
    for (int i = 0; i < kBodyBones; ++i) {
        engine::Object& bone = world.CreateObject("Bone" + std::to_string(i), parent);
        bone.transform.SetLocalPosition({0, i == 0 ? -kArmatureAbove : -0.25f, 0});
        made.bones.push_back(bone.SelfRef());
        parent = &bone;
    }

    engine::Object& body = world.CreateObject(std::string(bodyName), &root);
    body.SetLayer(kLayerCreature);
    body.transform.SetLocalPosition({0, kRestLength, 0});  // where the length's refresh puts it
    body.transform.SetLocalRotation(BodyTurn());
    body.transform.SetLocalScale(glm::vec3(kBodyMeshScale));
    auto& renderer = body.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh.mesh;
    renderer.lighter = mesh.lighter;
    renderer.weights = mesh.weights;
    renderer.bones = made.bones;
    // Bound in the rest pose, the body is drawn as its mesh stands until the bones move. Without
    // a bind pose every vertex would be read in its bone's space, a hundredth of the body's size
    // at the bone: the editor, which never assembles its body as a creature, showed nothing.
    renderer.BindCurrentPose();
    auto& deformer = body.AddComponent<NewBehaviourScript1>();
    deformer.skinnedMesh = engine::Ref<engine::SkinnedMeshRenderer>(&renderer);
    deformer.armature = armature.SelfRef();
    made.body = body.SelfRef();
    made.deformer = engine::Ref<NewBehaviourScript1>(&deformer);
    return made;
}

engine::Object& BuildCreatureTemplate(engine::World& world) {
    engine::Object& root = world.CreateObject("CreatureTemplate");
    root.SetActive(false);
    root.SetLayer(kLayerCreature);
    CreateCreature& assembly = root.AddComponent<CreateCreature>();

    auto& capsule = root.AddComponent<engine::CapsuleCollider2D>();
    capsule.SetSize({kCreatureWidth, 2.1f});
    assembly.creatureCollider = engine::Ref<engine::Component>(&capsule);

    CreatureBody made = BuildCreatureBody(world, root, "Body");
    assembly.skeletsBone = made.bones;

    engine::Object& skelet = world.CreateObject("Skelet", &root);
    skelet.transform.SetLocalPosition({0, 0, CreateCreature::skeletZPosition});
    assembly.skelet = skelet.SelfRef();
    assembly.telo = made.deformer;

    Animator& swim = AddBodyAnimation(root);
    auto& controller = root.AddComponent<AnimationController>();
    controller.animator = engine::Ref<Animator>(&swim);
    assembly.bodyAnimation = engine::Ref<AnimationController>(&controller);

    // The statistics: the creature's own components, its health display and its blood.
    auto& spec = root.AddComponent<Specifications>();
    spec.trans = root.SelfRef();
    spec.rig = engine::Ref<engine::Rigidbody2D>(&AddSwimmingBody(root));
    spec.mainCollider = engine::Ref<engine::Collider2D>(&capsule);
    spec.animation = engine::Ref<AnimationController>(&controller);
    spec.audioManager = engine::Ref<AudioManager>(&AddSounds(root));
    AddHealthAndBlood(world, root, spec);
    // The player's steering (a mob's builder swaps it for the mob's own), eyes and abilities.
    auto& move = root.AddComponent<Move>();
    move.spec = engine::Ref<Specifications>(&spec);
    spec.move = engine::Ref<MoveBase>(&move);
    AddVision(root);  // links itself to the statistics
    AddAbilityControllers(root, spec);
    return root;
}

}  // namespace vantrel::content
