// Damage, health, death and revival.
//
// Sections: the damage factors; damage and health; the health display; the death sequence; the
// revival; the match's restart and death.

#include "creature/combat/specifications.h"

#include "creature/combat/health_bar.h"
#include "creature/combat/poison_cloud.h"
#include "creature/materials/creature_animation_particles.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/model/achievements.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/move_base.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/vision.h"
#include "creature/scene/change_material_scene.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/core/my_time.h"
#include "framework/input/joy.h"
#include "ui/settings/settings.h"
#include "world/spawn/respaun.h"

#include <algorithm>

namespace vantrel {
namespace {

/// Level-difference factors of damage: the player's creature against the mobs, and between mobs.
constexpr float kPlayerEdge = 1.75f;
constexpr float kLevelStep = 1.33f;
/// A hit that would leave less health than this leaves -0.1 (dead).
constexpr float kLethalRest = 0.1f;
/// Hits larger than this share of the maximum health are heard.
constexpr float kLoudHit = 0.33f;
/// At the easy difficulty a mob answers a hit with its discharge only above this draw.
constexpr float kEasyAnswer = 0.33f;
/// A swallowed creature takes this much of its maximum health.
constexpr float kSwallowed = 1.1f;
/// A mob heals this share of its maximum health when it eats.
constexpr float kMobMeal = 0.05f;
/// A bite or hit counts at most this many zones.
constexpr std::int32_t kMaxZones = 7;
/// The health display stays this long after the last hit, then fades at this rate a second.
constexpr double kHpViewSeconds = 2.0;
constexpr float kHpFadeRate = 1.5f;
/// A dying body keeps this share of its velocity.
constexpr float kDyingDrift = 0.33f;
/// The blood lies this far in front of the pond per unit of world scale.
constexpr float kBloodDepth = -8.0f;
/// The player's creature comes back at least this far away on each axis, plus up to the spread.
constexpr float kRespawnDistance = 50.0f;
constexpr float kRespawnSpread = 25.0f;

float Repeat(float factor, float by, std::int32_t times, bool divide) {
    for (std::int32_t i = 0; i < times; ++i) factor = divide ? factor / by : factor * by;
    return factor;
}

}  // namespace

// --- The damage factors ----------------------------------------------------------------------

float Specifications::GetDamageKoefFromDeltaLevel(const Specifications* from) const {
    // An attacker that is gone (a cloud whose owner died) hits at its plain strength.
    if (!from) return 1;
    std::int32_t dl = level - from->level;
    float higher = kLevelStep;
    float lower = kLevelStep;
    if (from->isMonstr) {
        lower = kPlayerEdge;
    } else if (isMonstr) {
        higher = kPlayerEdge;
    }
    if (dl > 0) return Repeat(1, higher, dl, true);
    return Repeat(1, lower, -dl, false);
}

std::int32_t Specifications::CalculateZK(const Specifications*, const Specifications*, std::int32_t count) {
    return std::min(count, kMaxZones);
}

// --- Damage and health -----------------------------------------------------------------------

void Specifications::Damage(float damage, const engine::Ref<Specifications>& from, bool, bool needDecreaseSpeed) {
    const Specifications* source = from.TryGet();
    if (source && source->team == team && team != -1) return;
    if (MoveBase* locomotion = move.TryGet(); needDecreaseSpeed && locomotion)
        locomotion->timeLastDecreaseSpeed = MyFramework::MyTime::milliseconds;
    if (isDead() || (multiplayer && !onRoomServer)) return;
    if (!(MyFramework::MyTime::time > timeDead + kProtection) && !forceDestroy) return;
    forceDestroy = false;
    // Only a living attacker is credited with the hit.
    attaker = source ? from : engine::Ref<Specifications>();
    float d = -damage;
    if (isMonstr) {
        d = koefDamageToMonstr * d;
    } else if (source && source->isMonstr) {
        d = koefDamageToBots * d;
    }
    d = d * GetDamageKoefFromDeltaLevel(source);
    float n = hp + d;
    ChangeHp(d, n < kLethalRest ? -kLethalRest : n);
}

void Specifications::ChangeHp(float changeHp, float newHp) {
    if (isDead()) return;
    hp = newHp;
    if (changeHp >= 0) hp = std::min(hp, maxHp);
    if (changeHp < 0 && isDead()) {
        hp = 0;
        timeDead = MyFramework::MyTime::time;
        if (visible && getMeat) PlaceBlood();
        hpZero.Stop();
        hpZero = StartTask(HpZero());
    } else if (changeHp < 0 && visible) {
        if (-changeHp > kLoudHit * maxHp && audioManager) audioManager->PlayDamage();
        if (!multiplayer && !isMonstr) AnswerHit();
        if (!menu) ShowHit();
    }
    if (isMonstr || isLocalPlayer) SetViewBoardHp(hp);
}

void Specifications::AnswerHit() {
    if (shipController) shipController->On();
    bool easy = Settings::difficulty == Difficulty::Easy;
    bool answers = Settings::difficulty > Difficulty::Easy || (easy && Uniform() > kEasyAnswer);
    if (answers && electricalDischargeController) electricalDischargeController->On();
}

void Specifications::ShowHit() {
    if (showHp) {
        if (hps) hps->On();
        SetViewHp(hp);
        return;
    }
    hpViewCoroutine.Stop();
    hpViewCoroutine = StartTask(HpView());
}

void Specifications::AddBotHp() {
    if (multiplayer || isMonstr) return;
    float h = maxHp * kMobMeal;
    ChangeHp(h, hp + h);
}

void Specifications::LowLevelDamage() {
    getMeat = false;
    forceDestroy = true;
    Damage(maxHp * kSwallowed, engine::Ref<Specifications>(this), false, false);
}

void Specifications::PlaceBlood() {
    if (!blood || !trans) return;
    engine::Object& copy = GetWorld().Instantiate(*blood);
    glm::vec3 at = trans->transform.Position();
    copy.transform.SetPosition({at.x, at.y, playerScale * kBloodDepth});
    copy.transform.SetLocalScale(trans->transform.LocalScale());
    copy.SetActive(true);
    if (auto effect = copy.GetComponent<BloodContrl>()) effect->SetColor(color);
}

// --- The health display ----------------------------------------------------------------------

engine::Task Specifications::HpView() {
    showHp = true;
    if (hps) hps->On();
    SetViewHp(hp);
    co_await engine::NextFrame();
    co_await engine::Seconds(kHpViewSeconds);
    showHp = false;
    float a = 1;
    while (true) {
        a = std::max(0.0f, a - kHpFadeRate * float(GetWorld().Time().DeltaTime()));
        if (hps) hps->SetAlpha(a);
        if (a <= 0.01f) break;
        co_await engine::NextFrame();
    }
    if (hps) hps->Off();
}

engine::Task Specifications::HpsAlpha() {
    float a = 1;
    glm::vec4 c = teamView ? colorTeam : glm::vec4(1);
    while (a > 0.001f) {
        a = a + (0 - a) * std::clamp(kHpFadeRate * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
        if (hps) hps->SetAlphaMulti(a);
        if (teamView) teamView->colour = {c.r, c.g, c.b, teamColorFromServer.a * a};
        co_await engine::NextFrame();
    }
}

// --- The death sequence ----------------------------------------------------------------------

engine::Task Specifications::HpZero() {
    if (hps) hps->Off();
    if (rig) rig->SetVelocity(rig->Velocity() * kDyingDrift);
    if (visible || multiplayer) {
        for (auto& record : changeMaterial)
            if (record) record->StartFade();
        if (!isLocalPlayer) {
            hpsAlpha.Stop();
            hpsAlpha = StartTask(HpsAlpha());
        }
        if (multiplayer && !multiplayerBot) {
            dnk = 0;
            if (isLocalPlayer && dnkText) dnkText->SetText(DnaText(dnk));
            multipleDamage = 1;
            multipleResist = 1;
        }
    }
    SetViewHp(0);
    timeDead = MyFramework::MyTime::time;
    SetPassiveParticles(false);
    SetViewBoardHp(0);

    co_await engine::Seconds(1.0);
    if (rig) rig->SetSimulated(false);
    co_await engine::NextPhysicsStep();
    co_await engine::NextPhysicsStep();

    if (!menu && getMeat && !multiplayer && !isMonstr) {
        LeaveMeat();
        DeadMob();
    }
    if (menu) {
        ResetMenuBot();
    } else if (isMonstr) {
        Statistic::Mertvec();
        RespawnPlayerFarAway();
    } else if (!multiplayer) {
        // The spawner may destroy this creature: nothing of it is touched after this.
        if (Respaun::resp) Respaun::resp->AddBot(*this);
    }
    co_await engine::NextFrame();
}

void Specifications::RespawnPlayerFarAway() {
    // Four draws in this order: the side on x, the side on y, the distances on x and y.
    float r1 = Uniform();
    float r2 = Uniform();
    float r3 = Uniform();
    float r4 = Uniform();
    if (trans) {
        glm::vec3 at = trans->transform.Position();
        float dx = (kRespawnDistance + kRespawnSpread * r3) * playerScale;
        float dy = (kRespawnDistance + kRespawnSpread * r4) * playerScale;
        at.x += r1 > 0.5f ? dx : -dx;
        at.y += r2 > 0.5f ? dy : -dy;
        trans->transform.SetPosition(at);
        trans->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (MoveBase* locomotion = move.TryGet()) {
        locomotion->cosMob = 0;
        locomotion->sinMob = 1;
    }
    ResetSpecification();
}

void Specifications::DeadMob() {
    // The clouds stay and fade where they are: the emitters stop and stay behind.
    for (auto& emitter : GetObject().GetComponentsInChildren<Yad2>(true)) {
        if (emitter->part) {
            emitter->part->simulation.settings.emissionRate = 0;
            emitter->part->simulation.settings.emissionRateOverDistance = 0;
        }
        emitter->GetObject().SetParent(nullptr, true);
    }
}

void Specifications::SetPassiveParticles(bool on) {
    for (auto& part : passiveDamageActive)
        if (part) part->SetParticleEmission(on);
}

// --- The revival -----------------------------------------------------------------------------

void Specifications::ResetSpecification() {
    if (ResetScene(true, false)) return;
    // This may run inside the death sequence: stopping it there ends it after its current
    // step, so the rest of the revival still runs and the sequence touches nothing afterwards.
    hpZero.Stop();
    hpZero = {};
    StopAllTasks();
    StillBody(true);
    hp = maxHp;
    showHp = false;
    if (hps) hps->Off();
    SetViewHp(hp);
    SetPassiveParticles(true);
    if (isMonstr || isLocalPlayer) SetViewBoardHp(hp);
    hpViewCoroutine = {};
    for (auto& record : changeMaterial) {
        if (!record) continue;
        record->SetEnabled(false);
        record->New(materialCache);
    }
    StillBody(false);
    SeetAnimationState(tempDl);
    if (multiplayer) RestoreInMatch();
    if (isMonstr || isLocalPlayer) {
        if (MyFramework::Joy::joy0) MyFramework::Joy::joy0->ResetAll(true);
        localScale = 0.8f;
        PlaneReScale(ScaleKoef(level), false);
        SetScale(ScaleKoef(level) * localScale);
        playerScale = 1;
    }
    // The eyes forget what they saw before.
    if (glaz) glaz->Dis();
    timeDead = MyFramework::MyTime::time;
    SetEnabled(true);
}

void Specifications::StillBody(bool simulate) {
    if (!rig) return;
    if (simulate) rig->SetSimulated(true);
    rig->SetVelocity({0, 0});
    rig->SetAngularVelocity(0);
}

void Specifications::RestoreInMatch() {
    expCell = ExperienceFor(level);
    if (isLocalPlayer) PlaneReScale(ScaleKoef(level), true);
    SetScale(localScale);
    if (!isLocalPlayer) return;
    SetExp(float(exp));
    if (levelT) levelT->SetText(std::to_string(level));
}

// --- The match's restart and death -----------------------------------------------------------

void Specifications::RestartRPC() {
    if (isLocalPlayer) Statistic::Mertvec();
    dnk = 0;
    exp = 0;
    maxHp = maxHpStart;
    ResetSpecification();
    if (multiplayer && !isLocalPlayer) {
        hpsAlpha.Stop();
        hpsAlpha = {};
        if (hps) hps->SetAlphaMulti(1);
    }
    if (teamView) teamView->colour = teamColorFromServer;
    if (isLocalPlayer) {
        if (Respaun::resp) Respaun::resp->Recolor();
        if (planeMater) planeMater->SetColour("_LevelColor", PlaneColor(GetLevelToViewDecoration()));
    }
}

void Specifications::DeadMultiplayer() {
    // The room server's side: the player's match DNA is gone with the death.
    dnk = 0;
}

}  // namespace vantrel
