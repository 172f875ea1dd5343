#include "creature/scene/display_creature.h"

#include "creature/parts/move_base.h"
#include "creature/parts/tail.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

#include <exception>

namespace vantrel {
namespace {

std::function<engine::Object&(engine::World&)>& TemplateBuilder() {
    static std::function<engine::Object&(engine::World&)> build;
    return build;
}

constexpr const char* kTemplateName = "CreatureTemplate";
/// The wave of a display creature's tails: slow, so the picture looks alive but calm.
constexpr float kIdleTailSpeed = 0.1f;

}  // namespace

void InstallCreatureTemplate(std::function<engine::Object&(engine::World&)> build) { TemplateBuilder() = std::move(build); }

engine::Object* CreatureTemplate(engine::World& world) {
    for (engine::Object* root : world.Roots())
        if (root->Name() == kTemplateName) return root;
    if (!TemplateBuilder()) {
        platform::LogError("creature assembly", "no creature template installed");
        return nullptr;
    }
    engine::Object& made = TemplateBuilder()(world);
    made.SetName(kTemplateName);
    made.SetActive(false);
    return &made;
}

engine::Object* AssembleCreature(engine::World& world, Creature& creature, glm::vec3 position, bool simple, bool toFastScreen,
                                 UsedParts* usedParts) {
    engine::Object* original = CreatureTemplate(world);
    if (!original) return nullptr;
    engine::Object& copy = world.Instantiate(*original);
    copy.SetName("Creature");  // plays no role: the player's creature is made by its own builder
    copy.transform.SetLocalPosition(position);
    copy.SetActive(true);
    auto assembly = copy.GetComponent<CreateCreature>();
    if (!assembly) {
        platform::LogError("creature assembly", "the creature template has no CreateCreature");
        return &copy;
    }
    CreatureTeloData teloData;
    assembly->CreateNewCreature(creature, simple, teloData, false, toFastScreen, usedParts);
    return &copy;
}

engine::Object* InstantiateCreature(engine::World& world, Creature& creature, bool needInitAnimations, glm::vec3 pos,
                                    std::function<void()> action, bool toFastScreen, UsedParts* usedParts) {
    ChastiTelaScene& catalogue = ChastiTelaScene::Of(world);
    engine::Object* made = AssembleCreature(world, creature, pos, true, toFastScreen, usedParts);
    if (!made) return nullptr;
    made->SetName("Monstr_simple");
    // A display creature only shows itself: its 2D body takes no part in physics (a template
    // without a body has its creature collider switched off instead).
    SimpleCreature& simple = made->AddComponent<SimpleCreature>();
    if (auto rig = made->GetComponent<engine::Rigidbody2D>()) {
        rig->SetSimulated(false);
    } else if (auto assembly = made->GetComponent<CreateCreature>(); assembly && assembly->creatureCollider) {
        assembly->creatureCollider->SetEnabled(false);
    }
    simple.action = std::move(action);
    simple.planet = creature.planet;
    simple.needInitAnimations = needInitAnimations;
    if (catalogue.firstCreate) {
        simple.frame = 1;
        catalogue.firstCreate = false;
    }
    if (auto assembly = made->GetComponent<CreateCreature>()) simple.bodyAnimation = assembly->bodyAnimation;
    return made;
}

void SimpleCreature::InitAnimations() {
    auto controllers = GetObject().GetComponentsInChildren<AnimationController>();
    for (auto& controller : controllers) controller->AnimationSpeed(0.005f);
    for (auto& controller : controllers) controller->AnimationSpeed(0.0f);
}

void SimpleCreature::Freeze() {
    if (needInitAnimations) InitAnimations();
    if (bodyAnimation && bodyAnimation->animator) bodyAnimation->animator->SetInteger("Rotation", 0);
    // A display creature does not swim: its movement goes (unless it is gone already, its
    // creature re-used or torn down), and its tails keep only a slow idle wave.
    if (!move) move = GetObject().GetComponent<MoveBase>();
    if (move) GetWorld().Destroy(*move);
    for (auto& tail : GetObject().GetComponentsInChildren<Hvost>(true))
        if (tail->animationController) tail->animationController->AnimationSpeed(kIdleTailSpeed);
    if (bodyAnimation) bodyAnimation->AnimationSpeed(0.0f);
}

void SimpleCreature::HandOver() {
    SetEnabled(false);
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        platform::LogWarning("creature assembly", std::string("a display creature's hand-over failed: ") + error.what());
    }
}

void SimpleCreature::OnFrame() {
    if (i == frame) Freeze();
    if (i == frame + 1) HandOver();
    ++i;
}

}  // namespace vantrel
