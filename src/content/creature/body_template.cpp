#include "content/creature/body_template.h"

#include "content/creature/body_mesh.h"
#include "content/creature/parts/part_animation.h"
#include "creature/materials/creature_animation_states.h"
#include "creature/scene/creature_assembly.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace vantrel::content {
namespace {

constexpr float kArmatureAbove = 0.636f;
constexpr float kCreatureWidth = 1.5f;

/// Mesh space to creature space: x stays, the length axis (z) points up, thickness faces the camera.
glm::quat BodyTurn() { return glm::quat_cast(glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0))); }

}  // namespace

engine::Object& BuildCreatureTemplate(engine::World& world) {
    const BodyMesh& mesh = CreatureBodyMesh();
    engine::Object& root = world.CreateObject("CreatureTemplate");
    root.SetActive(false);
    root.SetLayer(kLayerCreature);
    CreateCreature& assembly = root.AddComponent<CreateCreature>();

    auto& capsule = root.AddComponent<engine::CapsuleCollider2D>();
    capsule.SetSize({kCreatureWidth, 2.1f});
    assembly.creatureCollider = engine::Ref<engine::Component>(&capsule);

    engine::Object& armature = world.CreateObject("Armature", &root);
    armature.transform.SetLocalPosition({0, 0.5f + kArmatureAbove, 0});
    engine::Object* parent = &armature;
    std::vector<engine::Ref<engine::Object>> bones;
    for (int i = 0; i < kBodyBones; ++i) {
        engine::Object& bone = world.CreateObject("Bone" + std::to_string(i), parent);
        bone.transform.SetLocalPosition({0, i == 0 ? -kArmatureAbove : -0.25f, 0});
        bones.push_back(bone.SelfRef());
        parent = &bone;
    }
    assembly.skeletsBone = bones;

    engine::Object& skelet = world.CreateObject("Skelet", &root);
    skelet.transform.SetLocalPosition({0, 0, CreateCreature::skeletZPosition});
    assembly.skelet = skelet.SelfRef();

    engine::Object& body = world.CreateObject("Body", &root);
    body.SetLayer(kLayerCreature);
    body.transform.SetLocalRotation(BodyTurn());
    body.transform.SetLocalScale(glm::vec3(kBodyMeshScale));
    auto& renderer = body.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh.mesh;
    renderer.lighter = mesh.lighter;
    renderer.weights = mesh.weights;
    renderer.bones = bones;
    auto& deformer = body.AddComponent<NewBehaviourScript1>();
    deformer.skinnedMesh = engine::Ref<engine::SkinnedMeshRenderer>(&renderer);
    deformer.armature = armature.SelfRef();
    assembly.telo = engine::Ref<NewBehaviourScript1>(&deformer);

    Animator& swim = AddBodyAnimation(root);
    auto& controller = root.AddComponent<AnimationController>();
    controller.animator = engine::Ref<Animator>(&swim);
    assembly.bodyAnimation = engine::Ref<AnimationController>(&controller);
    return root;
}

}  // namespace vantrel::content
