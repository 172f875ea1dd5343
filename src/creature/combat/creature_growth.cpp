// Experience, DNA and levels: what a meal gives the player's creature of the single game, the
// level-up with its growth and saves, the gains a match server sends, and the curves.
//
// Sections: curves; the single-game gain and its level-up; the growth task; the scene reload;
// match gains.

#include "creature/combat/specifications.h"

#include "creature/combat/mob_generator.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/model/achievements.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "storage/saves/creature_store.h"
#include "ui/hud/add_dnk_text.h"
#include "ui/settings/settings.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// A meal heals this share of the maximum health.
constexpr float kMealHeal = 0.05f;
/// A gain of this much experience makes the creature twice as large (before the cap).
constexpr float kGainPerDoubling = 60.0f;
/// The creature's own size factor never grows past this by eating.
constexpr float kMaxLocalScale = 1.2f;
/// The mobs of the new level come this long after a level-up.
constexpr double kNewMobsDelay = 2.0;
/// The growth eases towards its target at this rate per second, and stops this close to it.
constexpr float kGrowthRate = 2.0f;
constexpr float kGrowthDone = 0.01f;
/// The water plane is this much wider and deeper than the world scale.
constexpr float kWaterSpread = 28.0f;
/// The scene reloads once the creature is more than this many levels above the scene's level.
constexpr std::int32_t kLevelsPerScene = 2;
/// In a match every fifth level adds this to each gain of meat (half of it for grass).
constexpr std::int32_t kLevelsPerBonus = 5;

}  // namespace

// --- Curves ----------------------------------------------------------------------------------

std::int32_t Specifications::ExperienceFor(std::int32_t lvl) {
    const ChastiTela& c = ChastiTela::Current();
    return c.exp0 + c.incExp * (lvl - 1) + ((c.speedIncExp * (lvl - 2)) / 2) * (lvl - 1);
}

float Specifications::HealthCurve(std::int32_t lvl) {
    const ChastiTela& c = ChastiTela::Current();
    float l = float(lvl);
    return c.incHp0 * (l - 1) + c.speedIncHp0 * (l - 2) * 0.5f * (l - 1);
}

// --- The single-game gain --------------------------------------------------------------------

void Specifications::Exper(std::int32_t exp0, EdaType edaType) {
    if (awardOnServer) {
        awardOnServer(exp0, edaType);
        return;
    }
    if (multiplayer || multiplayerBot || !isMonstr) return;
    std::int32_t gain = 2 * exp0;
    dnk += gain;
    exp += gain;
    float heal = maxHp * kMealHeal;
    ChangeHp(heal, hp + heal);
    localScale = std::min(localScale * (float(gain) / kGainPerDoubling + 1.0f), kMaxLocalScale);
    SetScale(localScale * ScaleKoef(level));
    if (exp > expCell) LevelUp();
    SetExp(float(exp));
    if (adt) adt->NewText("+" + std::to_string(gain), "");
    if (dnkText) dnkText->SetText(std::to_string(dnk));
    if (!Saving()) return;
    if (gain != 0) SavesManager::AddDNKCreature(planet, 0, gain, SavesManager::DnaSource::Food, 0, false);
    SavesManager::SetExp(exp, planet);
}

void Specifications::LevelUp() {
    const ChastiTela& curves = ChastiTela::Current();
    float hpOld = hp;
    float maxOld = maxHp;
    std::int32_t old = level;
    // Experience beyond the threshold is not carried over.
    exp = 0;
    expCell = ExperienceFor(old + 1);
    // The parts' health stays; the curve's share moves from the old level to the new one.
    maxHp = maxHp - curves.hp0;
    maxHp = maxHp - HealthCurve(old);
    level = old + 1;
    if (move) move->SetLevel(level);
    maxHp = maxHp + curves.hp0;
    maxHp = maxHp + HealthCurve(level);
    hp = hpOld / maxOld * maxHp;
    if (Respaun::resp) Respaun::resp->Recolor();
    maxHpStart = maxHp;
    growth.Stop();
    growth = StartTask(NewLevel());
    if (levelT) levelT->SetText(std::to_string(level));
    if (Saving()) {
        SavesManager::SetLevel(level, planet);
        SavesManager::SetExp(exp, planet);
        SavesManager::SaveNowCreature();
    }
    Statistic::NewLevel();
    Invoke(kNewMobsDelay, [self = engine::Ref<Specifications>(this)] {
        if (self) self->NewGenerate();
    });
    ResetScene(false, false);
}

void Specifications::NewGenerate() {
    auto spawner = GetWorld().Find(GenerationMobs::kObjectName);
    if (!spawner) return;
    if (auto generator = spawner->GetComponent<GenerationMobs>()) generator->GenerateLevelUp(level);
}

void Specifications::PlayEat() {
    if (audioManager) audioManager->PlayEda();
}

// --- The growth task -------------------------------------------------------------------------

engine::Task Specifications::NewLevel() {
    float k0 = ScaleKoef(level - 1);
    float k1 = ScaleKoef(level);
    float target = k1 / k0;
    if (engine::Camera* main = engine::Camera::Main()) main->nearClip *= target;
    if (Settings::waterObj) Settings::waterObj->transform.SetLocalScale({kWaterSpread * k1, k1, kWaterSpread * k1});
    playerScale = k1;
    float s = 1;
    float base = trans ? trans->transform.LocalScale().x / localScale : 1.0f;
    if (rig) rig->SetInterpolation(engine::Interpolation2D::None);
    co_await engine::NextFrame();
    while (std::fabs(s - target) > kGrowthDone && isAlive()) {
        float t = std::clamp(kGrowthRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
        s = s + (target - s) * t;
        SetScale(s * base * localScale);
        PlaneReScale(k1, false);
        co_await engine::NextFrame();
    }
    if (rig) rig->SetInterpolation(engine::Interpolation2D::Interpolate);
    co_await engine::NextFrame();
}

// --- The scene reload ------------------------------------------------------------------------

bool Specifications::ResetScene(bool reset, bool) {
    if (Respaun::sceneOff || !isMonstr) return false;
    bool changed = reset && level != levelSingl0;
    bool outgrown = levelSingl0 + kLevelsPerScene < level;
    if (!changed && !outgrown) return false;
    MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::SingleGame, true);
    return true;
}

// --- Match gains -----------------------------------------------------------------------------

void Specifications::ExperMulti(std::int32_t newdnk, std::int32_t newdeltaexp, EdaType edaType) {
    bool meat = edaType != EdaType::Трава;
    std::int32_t gain = newdeltaexp;
    if (isLocalPlayer && newdeltaexp >= 1) gain = 2 * (newdeltaexp + (level / kLevelsPerBonus) * (meat ? 2 : 1));
    dnk = newdnk;
    if (gain >= 1 && audioManager) audioManager->PlayEda();
    if (isLocalPlayer) LocalPlayerGain(gain, newdeltaexp, meat);
    if (isLocalPlayer && dnkText) dnkText->SetText(DnaText(dnk));
}

void Specifications::LocalPlayerGain(std::int32_t gain, std::int32_t newdeltaexp, bool meat) {
    if (gain >= 1 && adt)
        adt->NewText("+" + std::to_string(gain), scoreboardShown ? "+" + std::to_string(newdeltaexp) + " score" : "");
    if (gain >= 1) {
        if (meat) {
            Statistic::Plotoyad();
        } else {
            Statistic::Travoed();
        }
    }
    // At the level cap experience no longer accumulates; DNA still does.
    if (level < kMatchLevelCap) multiExp += gain;
    multidnk += gain;
    if (Saving()) SavesManager::SetExp(multiExp, planet);
    if (multiExp > expCellMulti && level < kMatchLevelCap) {
        multiExp = 0;
        level += 1;
        expCellMulti = ExperienceFor(level);
        if (multiLevelText) multiLevelText->SetText(std::to_string(level));
        if (Saving()) {
            SavesManager::SetExp(multiExp, planet);
            SavesManager::SetLevel(level, planet);
            SavesManager::SaveNowCreature();
        }
        Statistic::NewLevel();
    }
    if (multiDnkText) multiDnkText->SetText(std::to_string(multidnk));
    if (gain != 0 && Saving()) SavesManager::AddDNKCreature(planet, 0, gain, SavesManager::DnaSource::Food, 0, false);
    SetExpMulti(float(multiExp));
    SetExp(float(exp));
}

void Specifications::SetDnk(std::int32_t newdnk) {
    dnk = newdnk;
    if (isLocalPlayer && dnkText) dnkText->SetText(DnaText(dnk));
}

}  // namespace vantrel
