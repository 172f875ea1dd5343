#include "creature/parts/mouth.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/model/achievements.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "creature/scene/change_material_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "world/food/food.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The share of the way to the mouth's point that held food covers per second.
constexpr float kPullPerSecond = 15.0f;

}  // namespace

std::int32_t Rot::MealExperience(bool meat, std::int32_t score, std::int32_t foodLevel, std::int32_t eaterLevel) {
    const std::int32_t k = 1 + eaterLevel / levelBonus;
    if (!meat) return score * k;
    if (foodLevel <= 0) return score;
    std::int32_t extra = score * k;
    if (foodLevel - 1 > eaterLevel) {
        extra = extra / 2;  // meat of a much stronger creature
    } else if (foodLevel + 1 < eaterLevel) {
        extra = -(extra / 2);  // of a much weaker one
    } else {
        extra = 0;
    }
    return std::max(score + extra, k);
}

Specifications* Rot::Owner() const { return parentSpecification.TryGet(); }

bool Rot::OwnerAlive() const {
    const Specifications* owner = Owner();
    return owner && owner->isAlive();
}

bool Rot::InMultiplayer() const {
    const Specifications* owner = Owner();
    return owner && owner->multiplayer;
}

bool Rot::OnRoomServer() const {
    const Specifications* owner = Owner();
    return owner && owner->multiplayer && owner->onRoomServer;
}

float Rot::PartValue() const {
    // Eating achievements make mouths stronger: the bonus comes from the creature's main record.
    float koef = 1.0f;
    if (const Specifications* owner = Owner())
        if (const ChangeMaterialScene* body = owner->mainChangeMaterial.TryGet())
            if (const ChangeMaterial* mainRecord = body->Record()) koef = changeMaterial.GetKoef(*mainRecord);
    float value = ChastiTela::CalculateVelichina(changeMaterial, koef);
    if (changeMaterial.hasMirror == ChastParameters::Mirror::Mirror) value /= 2;
    return value;
}

float Rot::FrameSeconds() const { return float(GetWorld().Time().DeltaTime()); }

void Rot::OnStart() {
    SetEnabled(true);
    // Decoration creatures only swim in the background: their mouths never eat.
    if (changeMaterial.decorBot) GetWorld().Destroy(*this);
    if (Specifications* owner = Owner()) {
        audioManager = owner->audioManager;
        if (!owner->isMonstr) bm = owner->move;
    }
    if (changeMaterial.level <= 0) changeMaterial.level = 1;
    RotBonus();
}

void Rot::OnFrame() {
    if (!Owner()) {
        SetEnabled(false);  // a part shown without a creature (a picture, the editor) never eats
        return;
    }
    if (!OwnerAlive()) {
        ActionOnDead();
        return;
    }
    if ((!enter1 && !enter2) || !celObject) {
        FindNew();
        return;
    }
    if (enter2 && eda && eat) {
        // In a match the server moves and removes food; the client only shows the mouth.
        if (!InMultiplayer() || (FeedsOnRoomServer() && OnRoomServer())) UpdateEda();
    } else if (lowLeveleat && Owner()->isMonstr) {
        UpdateEda();
    }
}

void Rot::FindNew() {
    enter1 = enter2 = eat = lowLeveleat = false;
    eda = {};
    celObject = {};
    if (!FindEda()) {
        Find2();
        if (!enter2) Find1();
        if (!enter1 && !enter2) {
            SetEnabled(false);
            NoEda();
        }
    }
    DeleteEdaAction();
}

bool Rot::FindEda() {
    FastRemoveNullsEda(enterEda);
    for (int i = 0; i < enterEda.count; ++i) {
        Eda* food = enterEda[i].TryGet();
        if (food && !food->use) {
            SetEda(*food);
            return true;
        }
    }
    return false;
}

void Rot::AddEda(Eda& food) {
    if (food.use) return;
    enterEda.Add(engine::Ref<Eda>(&food));
    if (!enter2) SetEda(food);
}

void Rot::DeleteEda(Eda& food) { enterEda.Remove(engine::Ref<Eda>(&food)); }

void Rot::SetEda(Eda& food) {
    eda = engine::Ref<Eda>(&food);
    celObject = food.ObjectRef();
    celTransform = celObject;
    if (!InMultiplayer()) food.Use();
    enter2 = eat = true;
    enter1 = false;
    SetEnabled(true);
    YesEda();
    // Nobody watches a creature off screen: it eats at once instead of pulling the food in.
    Specifications* owner = Owner();
    if (owner && !owner->visible && !owner->multiplayer) {
        Eat();
        FindNew();
    }
}

void Rot::CelTarget() {
    engine::Object* target = celTransform.TryGet();
    engine::Object* point = pointTransform.TryGet();
    if (!target || !point) return;
    const float t = std::clamp(FrameSeconds() * kPullPerSecond, 0.0f, 1.0f);
    const glm::vec3 from = target->transform.Position();
    target->transform.SetPosition(from + (point->transform.Position() - from) * t);
}

void Rot::UpdateEda() { CelTarget(); }

void Rot::Eat() {
    enter1 = enter2 = eat = false;
    Specifications* owner = Owner();
    Eda* food = eda.TryGet();
    // Eaten food leaves the list where eating is decided: in a single game, and on the room server.
    if (food && (!InMultiplayer() || OnRoomServer())) enterEda.Remove(eda);
    // A room server's mouths hold food without claiming it, so two can hold one piece: the first
    // to eat it has it, and the other lets it go without a meal.
    if (food && OnRoomServer()) {
        if (food->use) food = nullptr;
        else food->use = true;
    }
    if (!InMultiplayer())
        if (AudioManager* sound = audioManager.TryGet()) sound->PlayEda();
    if (owner && food) {
        if (owner->multiplayer) {
            owner->Exper(food->score, food->meat ? Specifications::EdaType::Мясо : Specifications::EdaType::Трава);
        } else if (owner->isMonstr) {
            if (food->meat) {
                Statistic::Plotoyad();
            } else {
                Statistic::Travoed();
            }
            owner->Exper(MealExperience(food->meat, food->score, food->level, owner->level),
                         food->meat ? Specifications::EdaType::Мясо : Specifications::EdaType::Трава);
        } else {
            owner->AddBotHp();  // a mob eats to heal, not to grow
        }
    }
    if (food) food->Delete();
    eda = {};
}

void Rot::Dis() {
    DisObjects();
    if (Eda* food = eda.TryGet()) food->Delete();
    enterEda.Clear();
    enter1 = enter2 = eat = lowLeveleat = false;
    eda = {};
    celObject = {};
    celTransform = {};
}

}  // namespace vantrel
