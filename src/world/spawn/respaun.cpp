// The spawner: start-up, the frame's spawning step, placement, and the return of mobs. The
// decoration tint after a level change is in respaun_recolor.cpp.
//
//   Start-up ............ StartRespaun, StaticInit, the pools
//   The spawning step ... Update and one function per kind
//   Placement ........... RespFromPull, GetPosition, FindPosition, Okrest, PositionBot
//   Mobs ................ AddBot, RespGame
#include "world/spawn/respaun.h"

#include "creature/combat/specifications.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/move_base.h"
#include "creature/parts/player_move.h"
#include "creature/parts/vision.h"
#include "creature/scene/creature_spawn.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/ochered.h"
#include "framework/core/platform_random.h"
#include "framework/input/joy.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_store.h"
#include "world/camera/game_camera.h"
#include "world/food/food.h"
#include "world/mobs/bot_move.h"
#include "world/objects/rock.h"
#include "world/spawn/object_pool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {
namespace {

using MyFramework::PlatformRandom;

/// A dead mob this many levels below the player is not worth keeping for reuse; one this many
/// below or weaker is spawned five times as heavy, so the player can push through it.
constexpr std::int32_t kKeepLevelsBelow = 3;
constexpr float kWeakMobMass = 5.0f;
/// Where a mob taken from the pool waits, in player scales, before it is placed.
constexpr glm::vec3 kMobWaiting{200.0f, -200.0f, 0.0f};
/// Placement: the spread across the heading, and the distances ahead (see `GetPosition`).
constexpr float kLateral = 45.0f;
constexpr float kVerticalHeading = 0.8f;
constexpr float kVerticalNear = 15.0f, kVerticalSpan = 30.0f;
constexpr float kLevelNear = 28.0f, kLevelSpan = 17.0f;
constexpr int kPlacementTries = 10;
/// The spread of a pooled object's size on each axis when it is not uniform.
constexpr float kScaleLow = 0.75f, kScaleHigh = 1.33f;
/// A mob's size: 0.8 to 1.2, then half as large again for each level above the player, two
/// thirds for each below.
constexpr float kMobBase = 0.8f, kMobSpread = 0.4f, kStronger = 1.5f, kWeaker = 0.67f;
/// The grass's own colours: the blades' base green and the planet's grass colour on top.
constexpr glm::vec4 kGrassMain{0.23f, 0.7f, 0.23f, 1.0f};
constexpr const char* kColour = "_Color";
constexpr const char* kColourMain = "ColorMain";
/// Virus tint: the scene colour brightened.
constexpr float kVirusBright = 1.5f;
/// Decoration alpha: background pieces are see-through, spots nearly opaque.
constexpr float kBackDecorAlpha = 0.5f;
constexpr float kSpotAlpha = 0.95f;
/// Nets and currents lie behind the play space, rocks and food in it.
constexpr float kBackDepth = -8.0f;

float Degrees360() { return 360.0f * PlatformRandom::Value(); }

/// Queues the object's pooled parts, which resets them: a mob (it swims by itself) with the mob
/// movers, whichever of the mob pools it came from, anything else with the other objects.
void Queue(engine::Object& object) {
    MyFramework::Ochered* ochered = MyFramework::Ochered::ochered.TryGet();
    if (!ochered) return;
    const bool isMob = static_cast<bool>(object.GetComponent<MoveBase>());
    for (auto& pooled : object.GetComponents<ControllPosition>()) {
        if (isMob) ochered->botMove.Add(*pooled);
        else ochered->otherObjects.Add(*pooled);
    }
}

/// The pool that handed the object out, when it is one of the world's pools.
PullObjects* HomePool(engine::Object& object) {
    for (auto& pooled : object.GetComponents<ControllPosition>())
        if (auto pool = engine::RefCast<PullObjects>(pooled->pullObject)) return pool.TryGet();
    return nullptr;
}

/// The world the statics place in: the camera's, else the running one.
engine::World& PlacementWorld() {
    if (Respaun::gamerStaticTransform) return Respaun::gamerStaticTransform->GetWorld();
    return engine::Runtime::Current().GetWorld();
}

glm::vec3 CameraPosition() {
    if (Respaun::gamerStaticTransform) return Respaun::gamerStaticTransform->transform.Position();
    if (engine::Camera* camera = engine::Camera::Main()) return camera->GetObject().transform.Position();
    return glm::vec3(0.0f);
}

void SetSpriteColour(engine::Object* object, glm::vec4 colour) {
    if (!object) return;
    if (auto sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->colour = colour;
}

void SetMaterialColour(engine::Object* object, glm::vec4 colour) {
    if (!object) return;
    for (auto& renderer : object->GetComponentsInChildren<engine::RendererComponent>(true))
        if (renderer->material) renderer->material->SetColour(kColour, colour);
}

/// Throws the old pool away (objects still out are destroyed when they come back) and makes a
/// new one on the spawner from `templates`; no pool when there is no template.
void Remake(engine::Ref<PullObjects>& slot, engine::Object& spawner, const char* name,
            std::vector<engine::Ref<engine::Object>> templates) {
    if (PullObjects* old = slot.TryGet()) {
        old->Destroy();
        spawner.GetWorld().Destroy(old->GetObject());
    }
    slot = {};
    std::erase_if(templates, [](const engine::Ref<engine::Object>& t) { return !t; });
    if (templates.empty()) return;
    slot = engine::Ref<PullObjects>(&PullObjects::Create(spawner.GetWorld(), &spawner, name, std::move(templates)));
}

bool Below(const engine::Ref<PullObjects>& pool, std::int32_t maximum) { return pool && pool->count < maximum; }

/// A room starts with the shared stick pointing up, so new decoration appears above the player.
void ResetSharedHeading() {
    MyFramework::Joy::joyParam.sin = 1.0f;
    MyFramework::Joy::joyParam.cos = 0.0f;
}

}  // namespace

// --- Start-up --------------------------------------------------------------------------------------

void Respaun::OnEnable() {
    resp = engine::Ref<Respaun>(this);
    sceneOff = false;
}

void Respaun::OnDestroyed() {
    // A spawner of the next scene may already have taken over: what it set stays.
    if (resp && resp.TryGet() != this) return;
    sceneOff = true;
    resp = {};
    gamerStaticTransform = {};
    gamerMoveStatic = {};
    gamerSpecification = {};
    for (auto* pool : {&pitnoPull, &bubblePull, &backDecorPull, &virusPull, &flowPull, &travaPull, &sendPull, &cristalPull,
                       &rockPull, &myasoPull, &botsPull, &botsDecorPull})
        *pool = {};
}

void Respaun::StaticInit() {
    if (engine::Camera* camera = engine::Camera::Main()) gamerStaticTransform = camera->ObjectRef();
    if (!gamer) return;
    if (auto move = gamer->GetComponent<MoveBase>()) gamerMoveStatic = move;
    if (auto spec = gamer->GetComponent<Specifications>()) gamerSpecification = spec;
}

void Respaun::StartRespaun() {
    sceneOff = false;
    if (!multiplayer && Specifications::Saving()) SavesManager::UpdateTimePlanet(SavesManager::GetPlanet());
    ControllPosition::erazeAll = false;
    StaticInit();
    if (multiplayer) ResetSharedHeading();
    if (initial) return;
    initial = true;
    resp = engine::Ref<Respaun>(this);
    ControllPosition::Init();
    if (gamer) specMonstr = gamer->GetComponent<Specifications>();
    ConfigDecorColor();
    if (multiplayer) {
        Specifications::playerScale = 1.0f;
    } else {
        SetMaterialColour(rockPrefab.TryGet(), CamContrl::groungColor);
        for (auto& crystal : cristallPrefab) SetMaterialColour(crystal.TryGet(), CamContrl::mainColor);
        PrepareGrass();
        RespGame();
        RespGame();
        if (Specifications::Saving()) {
            planet = SavesManager::GetPlanet();
            if (dnk0 < 1) dnk0 = std::max(SavesManager::GetDNKStatistic(planet), std::int32_t{1});
        }
    }
    GetWorld().Time().SetTimeScale(1.0);
    if (!multiplayer) TintNetsAndViruses();
    ResetAllDecorationPull();
    if (multiplayer) ResetSharedHeading();
    else MakeGamePools();
}

void Respaun::PrepareGrass() {
    if (!travaPrefab) return;
    if (!travaMaterials) {
        auto renderer = travaPrefab->GetComponentInChildren<engine::RendererComponent>(true);
        if (renderer && renderer->material) travaMaterials = std::make_shared<engine::Material>(*renderer->material);
    }
    if (travaMaterials) {
        travaMaterials->SetColour(kColourMain, kGrassMain);
        const glm::vec4 grass = CamContrl::travaColor;
        travaMaterials->SetColour(kColour, {grass.r, grass.g, grass.b, 1.0f});
    }
    engine::Object& copy = GetWorld().Instantiate(*travaPrefab, &GetObject());
    copy.SetActive(false);
    if (auto food = copy.GetComponent<Eda>(); food && food->r && travaMaterials) food->r->material = travaMaterials;
    trav = copy.SelfRef();
}

void Respaun::TintNetsAndViruses() {
    if (setka) {
        const glm::vec4 ground = CamContrl::groungColor;
        for (auto& particles : setka->GetComponentsInChildren<engine::ParticleSystem>(true))
            particles->simulation.settings.startColour = {ground.r * 0.5f, ground.g * 0.5f, ground.b * 0.5f, 1.0f};
    }
    const glm::vec4 plane = Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
    SetMaterialColour(virus.TryGet(), CamContrl::mulColor(CamContrl::mainColor0 * plane, kVirusBright));
}

void Respaun::MakeGamePools() {
    engine::Object& self = GetObject();
    Remake(virusPull, self, "VirusPool", {virus});
    Remake(travaPull, self, "GrassPool", {trav});
    Remake(sendPull, self, "NetPool", {setka});
    Remake(flowPull, self, "FlowPool", {flow});
    Remake(myasoPull, self, "MeatPool", {myasoPrefab});
    Remake(cristalPull, self, "CrystalPool", cristallPrefab);
    Remake(rockPull, self, "RockPool", {rockPrefab});
}

void Respaun::ResetAllDecorationPull() {
    engine::Object& self = GetObject();
    Remake(pitnoPull, self, "SpotPool", {pyatno});
    Remake(bubblePull, self, "BubblePool", {bubbleGame});
    Remake(backDecorPull, self, "BackDecorPool", {bubble});
}

glm::vec4 Respaun::DecorColour() const {
    return CamContrl::mainColor * Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
}

void Respaun::ConfigDecorColor() {
    const glm::vec4 c = DecorColour();
    SetSpriteColour(pyatno.TryGet(), {c.r, c.g, c.b, kSpotAlpha});
    SetSpriteColour(bubble.TryGet(), {c.r, c.g, c.b, kBackDecorAlpha});
}

// --- The spawning step -----------------------------------------------------------------------------

void Respaun::OnFrame() { Update(); }

void Respaun::WarmUp() {
    for (int i = 0; i < kWarmUpSteps; ++i) Update();
}

void Respaun::Update() {
    if (!initial) return;  // nothing to place around before the start-up
    if (multiplayer) {
        if (MoveBase* move = gamerMoveStatic.TryGet()) {
            move->cosMob = MyFramework::Joy::joyParam.cos;
            move->sinMob = MyFramework::Joy::joyParam.sin;
        }
    } else {
        SpawnMob();
        if (Below(travaPull, maxTrav))
            o = ObjectRefOf(
                RespFromPull(*travaPull, 0, PlatformRandom::Range(0.24f, 0.36f), false, false, nullptr, true, false, true));
        if (PlayerLevel() < MaxLevelToVirus && Below(virusPull, maxVirus))
            o = ObjectRefOf(RespFromPull(*virusPull, 0, 1, false, false, nullptr, true, false, true));
        const float back = kBackDepth * Specifications::playerScale;
        if (Below(sendPull, maxSetka))
            o = ObjectRefOf(
                RespFromPull(*sendPull, back, PlatformRandom::Range(0.75f, 1.25f), true, false, nullptr, false, false, true));
        if (Below(flowPull, maxFlow)) o = ObjectRefOf(RespFromPull(*flowPull, back, 1, true, false, nullptr, false, false, true));
        SpawnRockOrCrystal();
    }
    SpawnBackDecor();
    SpawnBubble();
    SpawnSpot();
}

engine::Ref<engine::Object> Respaun::ObjectRefOf(engine::Object* object) {
    return object ? object->SelfRef() : engine::Ref<engine::Object>();
}

std::int32_t Respaun::PlayerLevel() {
    const Specifications* player = gamerSpecification.TryGet();
    return player ? player->level : 1;
}

void Respaun::SpawnMob() {
    if (!Below(botsPull, maxBot)) return;
    engine::Object* mob = botsPull->Get();
    if (!mob) return;  // every mob is out
    o = mob->SelfRef();
    mob->transform.SetPosition(kMobWaiting * Specifications::playerScale);
    auto spec = mob->GetComponent<Specifications>();
    if (!spec) {
        platform::LogWarning("spawn", "a mob without statistics in the mob pool is dropped");
        botsPull->Forget(*mob);
        GetWorld().Destroy(*mob);
        return;
    }
    PositionBot(*spec);
    spec->RestartBot();
    spec->getMeat = true;
    if (MyFramework::Ochered* ochered = MyFramework::Ochered::ochered.TryGet()) {
        if (MoveBase* move = spec->move.TryGet()) ochered->botMove.Add(*move);
        if (Glaz0* eyes = spec->glaz.TryGet()) ochered->glaz.Add(*eyes);
    }
    // The mass follows this spawn's size, so a weak mob's extra weight never piles up on reuse.
    if (engine::Rigidbody2D* body = spec->rig.TryGet()) {
        float mass = spec->sc;
        if (spec->level + kKeepLevelsBelow <= PlayerLevel()) mass *= kWeakMobMass;
        body->SetMass(mass);
    }
}

void Respaun::SpawnRockOrCrystal() {
    if (!rockPull || !cristalPull) return;
    if (rockPull->count + cristalPull->count >= maxDekor) return;
    const float size = PlatformRandom::Range(1.0f, 6.0f);
    enum Kind { kCrystal = 0, kRock = 1, kRockWithCrystals = 2 };
    const std::int32_t kind = PlatformRandom::Range(0, 3);
    PullObjects& pool = kind == kCrystal ? *cristalPull : *rockPull;
    engine::Object* made = RespFromPull(pool, 0, size, false, false, nullptr, kind != kRockWithCrystals, true, false);
    if (!made) return;
    o = made->SelfRef();
    if (auto body = made->GetComponent<engine::Rigidbody2D>()) {
        body->SetMass(size);
        body->SetSimulated(true);
    }
    if (auto pooled = made->GetComponent<ControllPosition>()) pooled->visibleControll = true;
    if (kind == kRockWithCrystals) MountCrystals(*made);
}

void Respaun::MountCrystals(engine::Object& rockObject) {
    auto rock = rockObject.GetComponent<RockControllPosition>();
    if (!rock) return;
    const float crystalSize = PlatformRandom::Range(0.3f, 0.65f);
    rockObject.transform.SetLocalEulerAngles(glm::vec3(0.0f));
    if (rock->child) {
        glm::vec3 turn;
        turn.x = Degrees360();
        turn.y = Degrees360();
        turn.z = Degrees360();
        rock->child->transform.SetLocalEulerAngles(turn);
    }
    std::vector<engine::Ref<engine::Object>>& points = rock->cristallPlace;
    const std::int32_t count = static_cast<std::int32_t>(points.size());
    if (count < 2) return;  // point 0 alone: there is no room for 1 .. points - 1 crystals
    const std::int32_t mounted = PlatformRandom::Range(1, count);
    // Shuffle every point but the first, which always carries a crystal.
    for (std::int32_t swaps = 0, draws = 0; swaps < count && draws < 2 * count; ++draws) {
        const std::int32_t a = PlatformRandom::Range(1, count);
        const std::int32_t b = PlatformRandom::Range(1, count);
        if (a == b) continue;
        std::swap(points[std::size_t(a)], points[std::size_t(b)]);
        ++swaps;
    }
    for (std::int32_t i = 0; i < mounted; ++i) {
        engine::Object* point = points[std::size_t(i)].TryGet();
        if (!point) continue;
        engine::Object* crystal = RespFromPull(*cristalPull, 0, crystalSize, true, true, &rockObject, true, true, false);
        if (!crystal) return;
        if (auto body = crystal->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
        crystal->transform.SetPosition(point->transform.Position());
        if (auto pooled = crystal->GetComponent<CristallPositionControl>()) {
            pooled->visibleControll = false;
            pooled->controllEnable = false;
            rock->cristalls.push_back(pooled);
        }
    }
}

void Respaun::SpawnBackDecor() {
    if (!Below(backDecorPull, maxBackDecor)) return;
    const float size = PlatformRandom::Range(2.0f, 6.0f);
    engine::Object* parent = PlatformRandom::Value() > 0.5f ? fonGr.TryGet() : fonGrPered.TryGet();
    engine::Object* piece = RespFromPull(*backDecorPull, 0, size, true, true, parent, true, false, false);
    if (!piece) return;
    o = piece->SelfRef();
    if (newLevel1-- > 0) {
        colorP.a = kBackDecorAlpha;
        SetSpriteColour(piece, colorP);
    }
}

void Respaun::SpawnBubble() {
    if (!Below(bubblePull, maxBubbleGame)) return;
    const float size = multiplayer ? PlatformRandom::Range(0.05f, 0.15f) : PlatformRandom::Range(0.25f, 1.0f);
    o = ObjectRefOf(RespFromPull(*bubblePull, 0, size, true, false, nullptr, true, false, true));
}

void Respaun::SpawnSpot() {
    if (!Below(pitnoPull, maxPyatno)) return;
    const std::int32_t layer = PlatformRandom::Range(0, 3);
    const float v = PlatformRandom::Value();
    engine::Object* parent = layer == 1 ? fonGr.TryGet() : layer == 2 ? fonGrPered.TryGet() : nullptr;
    engine::Object* spot = RespFromPull(*pitnoPull, 0, 0.1f + 0.4f * v, true, true, parent, false, false, true);
    if (!spot) return;
    o = spot->SelfRef();
    if (newLevel2-- > 0) {
        colorP.a = kSpotAlpha;
        SetSpriteColour(spot, colorP);
    }
}

// --- Placement -------------------------------------------------------------------------------------

engine::Object* Respaun::RespFromPull(PullObjects& pull, float posZ, float scale, bool nofindPos, bool setParent,
                                      engine::Object* parent, bool randomUgl, bool three_d, bool noRandomScale) {
    engine::Object* object = pull.Get();
    if (!object) return nullptr;
    if (setParent) object->SetParent(parent, true);
    const float s = Specifications::playerScale * scale;
    glm::vec3 local(s);
    if (!noRandomScale) {
        local.x = s * PlatformRandom::Range(kScaleLow, kScaleHigh);
        local.y = s * PlatformRandom::Range(kScaleLow, kScaleHigh);
        local.z = s * PlatformRandom::Range(kScaleLow, kScaleHigh);
    }
    object->transform.SetLocalScale(local);
    if (randomUgl) {
        glm::vec3 degrees(0.0f);
        if (three_d) {
            degrees.x = Degrees360();
            degrees.y = Degrees360();
            degrees.z = Degrees360();
        } else {
            degrees.z = Degrees360();
        }
        object->transform.SetLocalEulerAngles(degrees);
    }
    const glm::vec3 at = nofindPos ? GetPosition(0) : FindPosition(s, false);
    if (setParent && parent) {
        object->transform.SetPosition(at);
        glm::vec3 local = object->transform.LocalPosition();
        object->transform.SetLocalPosition({local.x, local.y, 0.0f});
    } else {
        object->transform.SetPosition({at.x, at.y, posZ});
    }
    Queue(*object);
    return object;
}

glm::vec3 Respaun::GetPosition(float scale) {
    const glm::vec3 centre = CameraPosition();
    float cos = 0.0f, sin = 1.0f;
    if (const MoveBase* move = gamerMoveStatic.TryGet()) {
        cos = move->cosMob;
        sin = move->sinMob;
    }
    const float player = Specifications::playerScale;
    const float d = PlatformRandom::Range(-kLateral, kLateral) * player;
    const bool vertical = sin < -kVerticalHeading || sin > kVerticalHeading;
    const float near = vertical ? kVerticalNear : kLevelNear;
    const float span = vertical ? kVerticalSpan : kLevelSpan;
    const float ahead = (2.0f * scale + PlatformRandom::Range(0.0f, span - 2.0f * scale) + near) * player;
    return {centre.x + sin * d + cos * ahead, centre.y + sin * ahead - cos * d, centre.z};
}

glm::vec3 Respaun::FindPosition(float ves, bool mob) {
    glm::vec3 at(0.0f);
    for (int i = 0; i < kPlacementTries; ++i) {
        at = GetPosition(mob ? ves : 0.0f);
        if (Okrest(glm::vec2(at), ves)) break;
    }
    return at;
}

bool Respaun::Okrest(glm::vec2 position, float radius) {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(PlacementWorld());
    if (!physics) return true;
    return !physics->OverlapCircle(position, radius);
}

void Respaun::PositionBot(Specifications& bot) {
    const float r = PlatformRandom::Range(0.0f, kMobSpread);
    const std::int32_t d = bot.level - PlayerLevel();
    float factor = 1.0f;
    if (d > 0) factor = std::pow(kStronger, float(d));
    else if (d < 0) factor = std::pow(kWeaker, float(-d));
    const float size = (r + kMobBase) * factor * Specifications::playerScale;
    bot.SetScale(size);
    glm::vec3 at = FindPosition(size, true);
    at.z = 0.0f;
    bot.GetObject().transform.SetPosition(at);
    if (buildingDecorMobs) return;
    if (auto mover = engine::RefCast<BotMove>(bot.move)) mover->NewPosition();
}

// --- Mobs ------------------------------------------------------------------------------------------

void Respaun::AddBot(Specifications& bot) {
    engine::Object& mob = bot.GetObject();
    // Back to the pool it came from, so that a weaker or stronger mob comes back as one.
    PullObjects* pool = HomePool(mob);
    if (!pool) pool = botsPull.TryGet();
    if (!pool || bot.level + kKeepLevelsBelow < PlayerLevel()) {
        // It leaves the pool's books too: else the pool would count it out for ever and the
        // spawner would stop making mobs once enough had died this way.
        if (pool) pool->Forget(mob);
        GetWorld().Destroy(mob);
        return;
    }
    pool->Put(mob);
}

engine::Object* Respaun::MobFromPull(PullObjects& pull, float scale, std::optional<glm::vec2> at) {
    engine::Object* mob = pull.Get();
    if (!mob) return nullptr;
    const float size = scale * Specifications::playerScale;
    const glm::vec2 spot = at ? *at : glm::vec2(FindPosition(size, true));
    mob->transform.SetPosition({spot.x, spot.y, 0.0f});
    if (Specifications* life = mob->GetComponent<Specifications>().TryGet()) {
        // A mob that came back from the pool died there: it comes out whole again.
        life->SetScale(size);
        life->RestartBot();
        life->getMeat = true;
        if (engine::Rigidbody2D* body = life->rig.TryGet()) {
            float mass = life->sc;
            if (life->level + kKeepLevelsBelow <= PlayerLevel()) mass *= kWeakMobMass;
            body->SetMass(mass);
        }
    }
    Queue(*mob);
    if (auto swimmer = mob->GetComponent<BotMove>()) swimmer->NewPosition();
    return mob;
}

void Respaun::RespGame() {
    if (!gamer || !botsPull) return;
    const Specifications* player = gamer->GetComponent<Specifications>().TryGet();
    // Made under an inactive holder, so that nothing of the copy starts as the player's.
    engine::Object& holder = GetWorld().CreateObject("PlayerCopy", &GetObject());
    holder.SetActive(false);
    engine::Object& copy = GetWorld().Instantiate(*gamer, &holder);
    copy.SetActive(false);
    auto spec = copy.GetComponent<Specifications>();
    if (!spec) {
        GetWorld().Destroy(holder);
        return;
    }
    spec->isMonstr = false;
    spec->playerCopy = true;
    auto& mover = copy.AddComponent<BotMove>();
    // A carnivore's or an omnivore's jaw makes the copy a hunter, as the player is.
    mover.hishnik = copy.GetComponentInChildren<Chelust2>(true) || copy.GetComponentInChildren<ChelustVseyadnaya>(true);
    mover.trans = copy.SelfRef();
    mover.spec = spec;
    if (auto steering = copy.GetComponent<Move>()) {
        steering->SetEnabled(false);
        steering->CopyMove(mover);
        GetWorld().DestroyImmediate(*steering);
    }
    if (player) spec->level = player->level;
    spec->move = engine::Ref<MoveBase>(&mover);
    if (auto builder = copy.GetComponent<NewSpawn>()) GetWorld().DestroyImmediate(*builder);
    copy.SetParent(nullptr, true);
    GetWorld().Destroy(holder);
    botsPull->Put(copy);
}

}  // namespace vantrel
