#include "creature/parts/mouth_feeding_trunk.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "engine/scene/object.h"
#include "world/food/food.h"

namespace vantrel {
namespace {

/// Below this health the creature is dying: its trunk adds nothing.
constexpr float kLivingHealth = 0.001f;

}  // namespace

void Hobotok::RotBonus() {
    Specifications* owner = Owner();
    // In a match the server owns health.
    if (owner && !owner->multiplayer && owner->hp > kLivingHealth) {
        const float v = PartValue();
        owner->maxHp += v;
        owner->maxHpStart += v;
        owner->hp += v;
    }
    NoEda();
}

void Hobotok::SetEda(Eda& food) {
    sc = food.GetObject().transform.LocalScale();
    Rot::SetEda(food);
}

void Hobotok::UpdateEda() {
    engine::Object* food = celTransform.TryGet();
    if (!food) return;
    // The room server leaves the food's own size alone: it is what the players are sent, and what
    // the food grows back from.
    const bool ownSize = !OnRoomServer();
    um = FrameSeconds() * kShrinkPerSecond;
    if (ownSize) sc = food->transform.LocalScale();
    sc.x -= um;
    sc.y -= um;
    if (ownSize) food->transform.SetLocalScale(sc);
    CelTarget();
    if (sc.x < kSwallowScale) Eat();
}

void Hobotok3::SetAnimationController(engine::Ref<AnimationController> controller) { animationController = controller; }

void Hobotok3::AnimationSpeed(float speed) {
    if (AnimationController* controller = animationController.TryGet()) controller->AnimationSpeed(speed);
}

void Hobotok3::YesEda() {
    if (!InMultiplayer()) AnimationSpeed(kFeedingSpeed);
}

void Hobotok3::NoEda() { AnimationSpeed(kIdleSpeed); }

void Hobotok3::DisObjects() { AnimationSpeed(kIdleSpeed); }

}  // namespace vantrel
