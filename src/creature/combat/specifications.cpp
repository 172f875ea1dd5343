// The set-up of a creature's statistics after its assembly, its size, the ground that scales with
// the player's creature, the bars and texts, the life test and the body's swim state.
//
// Sections: helpers; the life test; Start0 and its steps; size and ground; bars; animation
// state; restarts; the per-frame collider work.

#include "creature/combat/specifications.h"

#include "framework/core/platform_random.h"

#include "creature/combat/health_bar.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_sounds.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/collider_conversion.h"
#include "creature/parts/eye.h"
#include "creature/parts/move_base.h"
#include "creature/parts/vision.h"
#include "creature/scene/change_material_scene.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/my_time.h"
#include "framework/scenes/scenes.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "ui/hud/add_dnk_text.h"
#include "ui/settings/settings.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vantrel {
namespace {

/// The grey of the ground rises from `minColors` by this over all levels.
constexpr float kGroundGreyRange = 0.47f;
/// The player's creature and every match creature start at this size factor.
constexpr float kPlayerLocalScale = 0.8f;
/// The ground is this much wider than the cursor's scale.
constexpr float kGroundSpread = 5.5f;
/// The camera may see this far in front of the ground.
constexpr float kGroundNearClip = -20.0f;
/// The water plane is this much wider and deeper than the world scale.
constexpr float kWaterSpread = 28.0f;
/// Each level above the scene's level makes the body this much larger.
constexpr float kScalePerLevel = 1.5f;

/// A scene display by its object's name; empty when the scene has none.
engine::Ref<engine::ui::Image> FindImage(const engine::World& world, std::string_view name) {
    auto object = world.Find(name);
    return object ? object->GetComponent<engine::ui::Image>() : engine::Ref<engine::ui::Image>();
}

engine::Ref<engine::ui::Text> FindText(const engine::World& world, std::string_view name) {
    auto object = world.Find(name);
    return object ? object->GetComponent<engine::ui::Text>() : engine::Ref<engine::ui::Text>();
}

}  // namespace

// --- Helpers ---------------------------------------------------------------------------------

float Specifications::Uniform() {
    if (uniform) return uniform();
    return MyFramework::PlatformRandom::Value();
}

bool Specifications::Saving() { return MyFramework::MyPlayerPrefs::IsLoaded(); }

std::string Specifications::DnaText(std::int32_t dna) {
    // The DNA shows as the float it is kept as on screen: large counts round to a float's steps.
    float shown = std::nearbyint(float(dna));
    return std::to_string(static_cast<long long>(shown));
}

// --- The life test ---------------------------------------------------------------------------

bool Specifications::isDead() const {
    if (!multiplayer) return hp < kDeadBelow;
    return hp + controllerChangeHp < kDeadBelow;
}

// --- Start0 ----------------------------------------------------------------------------------

void Specifications::Start0() {
    FindOwnComponents();
    if (!camera)
        if (engine::Camera* main = engine::Camera::Main()) camera = engine::Ref<engine::Camera>(main);
    allLevels = 50;
    timeDead = MyFramework::MyTime::time;
    if (mainChangeMaterial && std::find(changeMaterial.begin(), changeMaterial.end(), mainChangeMaterial) == changeMaterial.end())
        changeMaterial.push_back(mainChangeMaterial);
    if (mainCollider) mainCollider->SetEnabled(true);

    FindPlayer();
    bool player = isMonstr || isLocalPlayer;
    if (player) {
        if (Saving()) planet = SavesManager::GetPlanet();
        if (auto bar = FindImage(GetWorld(), "ImHp")) {
            ImHp = bar;
            exH = FindImage(GetWorld(), "ExpH");
        }
        playerScale = 1;
        localScale = kPlayerLocalScale;
    }
    if (multiplayer) StartInMatch();
    if (player) LoadPlayerStatistics();
    if (level == 0) level = 1;
    ApplyCurves();
    hp = maxHp;
    if (IsDecoration()) RemoveDecorationColliders();
    if (isMonstr) {
        if (auto popup = GetWorld().Find("AddDnkText")) {
            adt = popup->GetComponent<AddDnkText>();
            popup->SetActive(false);
        }
    }
    if (audioManager) audioManager->SetVolume(Settings::soundLevel);
    levelSingl0 = level;
    // A scene without ground still sizes the creature and fills its bars: without a size its
    // movement has no mass and gives no thrust.
    if (player) SetUpGround();
    SetScale(localScale);
    if (multiplayer && trans) trans->transform.SetLocalScale(glm::vec3(localScale));
    if (isMonstr || isLocalPlayer) SetExp(float(exp));
    if (isLocalPlayer) SetExpMulti(float(exp));
    if (player) SetViewBoardHp(maxHp);
}

void Specifications::FindOwnComponents() {
    if (!trans) trans = GetObject().SelfRef();
    if (!rig) rig = GetObject().GetComponent<engine::Rigidbody2D>();
    if (!mainChangeMaterial) mainChangeMaterial = GetObject().GetComponent<ChangeMaterialScene>();
    if (!move) move = GetObject().GetComponent<MoveBase>();
    if (!glaz) glaz = GetObject().GetComponent<Glaz0>();
    // Movement and vision report back to these statistics (the movement keeps `visible`).
    if (move && !move->spec) move->spec = engine::Ref<Specifications>(this);
    if (glaz && !glaz->spec) glaz->spec = engine::Ref<Specifications>(this);
}

void Specifications::FindPlayer() {
    if (multiplayer) return;
    if (!gamerM) gamerM = GetWorld().Find("Monstr");
    isMonstr = gamerM && &*gamerM == &*trans;
    if (isMonstr) Respaun::gamerSpecification = engine::Ref<Specifications>(this);
}

void Specifications::StartInMatch() {
    localScale = kPlayerLocalScale;
    if (multiplayerBot) return;
    if (hps) {
        if (damageMK && !hps->damage.empty()) damageMK->sprite = hps->damage.front();
        if (resistMK && !hps->resist.empty()) resistMK->sprite = hps->resist.front();
    }
    for (auto* badge : {resistMK.TryGet(), damageMK.TryGet()})
        if (badge && badge->GetObject().Parent()) badge->GetObject().Parent()->SetActive(false);
    if (move) move->SetLevel(level);
    if (!isLocalPlayer) return;
    if (Saving()) {
        level = SavesManager::GetLevel(planet);
        multiExp = SavesManager::GetExp(planet);
        multidnk = SavesManager::GetDNKStatistic(planet);
    }
    multiLevelText = FindText(GetWorld(), "LevelM");
    multiDnkText = FindText(GetWorld(), "DNKM");
    multiExpIm = FindImage(GetWorld(), "ExpHM");
    if (multiLevelText) multiLevelText->SetText(std::to_string(level));
    if (multiDnkText) multiDnkText->SetText(std::to_string(multidnk));
    struct Price {
        const char* object;
        std::int32_t dna;
    };
    for (Price price : {Price{"1B", 0}, Price{"2B", dnkCena1}, Price{"4B", dnkCena2}, Price{"8B", dnkCena3}})
        if (auto text = FindText(GetWorld(), price.object)) text->SetText(std::to_string(price.dna) + " p");
}

void Specifications::LoadPlayerStatistics() {
    dnkText = FindText(GetWorld(), "DNK");
    if (!multiplayer && Saving()) {
        exp = SavesManager::GetExp(planet);
        level = SavesManager::GetLevel(planet);
        dnk = SavesManager::GetDNKStatistic(planet);
    }
    // A stored level of 0 is taken as 1 before anything shows it.
    if (level == 0) level = 1;
    if (dnkText) {
        dnkText->SetText(DnaText(dnk));
        levelT = FindText(GetWorld(), "LevelT");
        if (levelT) levelT->SetText(std::to_string(level));
    }
}

void Specifications::ApplyCurves() {
    const ChastiTela& curves = ChastiTela::Current();
    // A match creature's health is the room server's: it alone works it out.
    if (!multiplayer || onRoomServer) {
        maxHp = maxHp + (curves.hp0 + (-1.0f));
        maxHp = maxHp + HealthCurve(level);
        maxHpStart = maxHp;
    }
    // The thresholds start at 1, so these give exactly the curve's value of the level.
    expCell = expCell + (ExperienceFor(level) - 1);
    expCellMulti = expCellMulti + (ExperienceFor(level) - 1);
}

bool Specifications::IsDecoration() const {
    auto own = GetObject().GetComponent<ChangeMaterialScene>();
    ChangeMaterial* record = own ? own->Record() : nullptr;
    return record && record->decorBot;
}

void Specifications::RemoveDecorationColliders() {
    for (auto& collider : GetObject().GetComponentsInChildren<engine::Collider2D>(true))
        if (collider) GetWorld().Destroy(*collider);
    if (hps) GetWorld().Destroy(hps->GetObject());
}

void Specifications::SetUpGround() {
    PlaneReScale(ScaleKoef(level), true);
    if (!planeMater) return;
    planeMater->SetColour("_LevelColor", PlaneColor(GetLevelToViewDecoration()));
    if (engine::Camera* main = engine::Camera::Main()) main->nearClip = kGroundNearClip;
    if (Settings::waterObj) Settings::waterObj->transform.SetLocalScale({kWaterSpread, 1, kWaterSpread});
}

// --- Size and ground -------------------------------------------------------------------------

float Specifications::ScaleKoef(std::int32_t lvl) {
    if (lvl <= 0) {
        lvl = 1;
        levelSingl0 = 1;
    }
    float k = 1;
    for (std::int32_t i = 0; i < lvl - levelSingl0; ++i) k *= kScalePerLevel;
    return k;
}

void Specifications::SetScale(float f) {
    if (f == sc) return;
    sc = f;
    if (!multiplayer && trans) trans->transform.SetLocalScale(glm::vec3(f));
    ScaleEyes();
    if (rig) rig->SetMass(f);
    if (move) move->SetMassKoef(f);
}

void Specifications::ScaleEyes() {
    // The pupils' reach follows the eyes' new size.
    if (!glaz) return;
    for (const auto& eye : glaz->gl)
        if (eye) eye->SetScale();
}

void Specifications::PlaneReScale(float scaleMob, bool force) {
    if (!ground) {
        ground = GetWorld().Find("Ground");
        if (!ground) return;
        if (auto renderer = ground->GetComponent<engine::RendererComponent>()) planeMater = renderer->material;
    }
    if (!cursor) cursor = GetWorld().Find("Cursor");
    glm::vec3 s = cursor ? cursor->transform.LocalScale()
                         : ground->transform.LocalScale() / glm::vec3(kGroundSpread, 1, kGroundSpread);
    if (force) {
        s = glm::vec3(scaleMob);
    } else {
        float t = std::clamp(float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
        s = s + (glm::vec3(scaleMob) - s) * t;
    }
    if (cursor) cursor->transform.SetLocalScale(s);
    ground->transform.SetLocalScale({s.x * kGroundSpread, s.x, s.x * kGroundSpread});
    if (!planeMater) return;
    for (const char* texture : {"_DecalTex_ST", "_DecalTex2_ST", "_MainTex_ST"}) {
        glm::vec4 st = planeMater->GetVector(texture).value_or(glm::vec4(1, 1, 0, 0));
        planeMater->SetVector(texture, {s.x, s.y, st.z, st.w});
    }
    planeMater->SetColour("_LevelColor", PlaneColor(GetLevelToViewDecoration()));
}

std::int32_t Specifications::GetLevelToViewDecoration() {
    if (Respaun::gamerSpecification) return Respaun::gamerSpecification->level;
    return 1;
}

glm::vec4 Specifications::PlaneColor(std::int32_t lvl) {
    float step = kGroundGreyRange / float(allLevels);
    float g = std::min(step * float(lvl - 1) + minColors, maxColor);
    return {g, g, g, 1};
}

// --- Bars ------------------------------------------------------------------------------------

void Specifications::SetExp(float e) {
    if (exH) exH->fillAmount = e / float(expCell);
}

void Specifications::SetExpMulti(float) {
    if (multiExpIm) multiExpIm->fillAmount = float(multiExp) / float(expCellMulti);
}

void Specifications::SetViewBoardHp(float f) {
    if (!isMonstr && !isLocalPlayer) return;
    if (ImHp) ImHp->fillAmount = f / maxHp;
}

void Specifications::SetViewHp(float f) {
    if (hps) hps->SetHpKoef(f / maxHp);
}

// --- Animation state -------------------------------------------------------------------------

void Specifications::SeetAnimationState(float dl) {
    tempDl = dl;
    int n = 1;
    if (dl <= 0.36f) {
        n = 1;
    } else if (dl < 0.52f) {
        n = 2;
    } else if (dl < 0.68f) {
        n = 3;
    } else if (dl < 0.84f) {
        n = 4;
    } else if (dl <= 2.0f) {
        n = 5;
    }
    if (animation) animation->SetAnimatorState("telo" + std::to_string(n));
}

// --- Restarts --------------------------------------------------------------------------------

void Specifications::ResetMenuBot() {
    if (trans) trans->transform.SetPosition(MenuSpot());
    ResetSpecification();
}

void Specifications::RestartBot() { ResetSpecification(); }

glm::vec3 Specifications::MenuSpot() {
    // Beside the menu, left or right of the title, at the demo creatures' depth.
    float side = Uniform() > 0.5f ? 1.0f : -1.0f;
    float x = side * (9.0f + 5.0f * Uniform());
    float y = -7.0f + 14.0f * Uniform();
    return {x, y, 7.0f};
}

std::int32_t Specifications::SetKoefUp(std::int32_t k, std::int32_t dna, bool matchBot) {
    std::int32_t price = 0;
    switch (k) {
        case 2: price = dnkCena1; break;
        case 4: price = dnkCena2; break;
        case 8: price = dnkCena3; break;
        default: price = 0; break;
    }
    if (price > dna) return 0;
    if (k != 1 && dna <= 0 && !matchBot) return 0;
    return price;
}

// --- Collider work of match and menu creatures -------------------------------------------------

void Specifications::OnFrame() {
    if (!multiplayer && !menu) return;
    if (!colliderWork) {
        colliderWork = GetObject().GetComponent<CreatureColliders>();
        if (!colliderWork) colliderWork = engine::Ref<CreatureColliders>(&GetObject().AddComponent<CreatureColliders>());
        // The statistics run it, so it does not run on its own as well.
        colliderWork->SetEnabled(false);
    }
    CreatureColliders& work = *colliderWork;
    work.multiplayer = multiplayer;
    work.multiplayerBot = multiplayerBot;
    work.menu = menu;
    // The jaw zones register with the statistics; the conversion reads them from its own lists.
    if (work.controllerColliders.size() != controllerColliders.size()) work.controllerColliders = controllerColliders;
    if (work.collidersToOptimize.size() != collidersToOptimize.size()) work.collidersToOptimize = collidersToOptimize;
    work.OnFrame();
    // The merge takes zones out: the statistics keep what is left.
    if (work.controllerColliders.size() != controllerColliders.size()) controllerColliders = work.controllerColliders;
    if (work.collidersToOptimize.size() != collidersToOptimize.size()) collidersToOptimize = work.collidersToOptimize;
    needConvertColliders = work.needConvertColliders;
    compositeCollider2D = work.compositeCollider2D;
    frame = work.frame;
}

void Specifications::OnDestroyed() { materialCache.Clear(false); }

}  // namespace vantrel
