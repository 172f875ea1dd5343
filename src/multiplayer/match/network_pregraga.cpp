// The room object: world set-up and obstacles on the client, spawn search, obstacle placement and
// the 10 Hz step on the server.
#include "multiplayer/match/network_pregraga.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "creature/combat/specifications.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "framework/core/random_generate.h"
#include "multiplayer/lobby/room_list.h"
#include "multiplayer/match/bots_food_decor_start.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/rating_show.h"
#include "net/session/net.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"
#include "world/camera/game_camera.h"
#include "world/spawn/respaun.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

namespace {
constexpr const char* kModule = "match";
}  // namespace

const MethodTable& NetworkPregraga::Table() {
    static const MethodTable table = MethodTableBuilder<NetworkPregraga>()
                                         .Add(kResp2, &NetworkPregraga::Resp2, "Resp2", SendPermission::ServerOnly, 0, true)
                                         .Build();
    return table;
}

void NetworkPregraga::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                 std::uint8_t templateIndex) {
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    session.mainGameObject = this;
    // The server stops here: the static handle names a single room, while a server holds several
    // in one world, and the colours are needed only for display.
    if (session.ServerRole()) return;
    networkPregraga = engine::Ref<NetworkPregraga>(this);
    roomData = RoomNameData::roomData;
    PaintWorld();
}

void NetworkPregraga::OnEnable() {
    // The screen stays awake while a room is open: the match has no idle moments.
    if (network != nullptr && !network->ServerRole()) platform::LogInfo(kModule, "room open: the screen stays awake");
}

void NetworkPregraga::OnDestroyed() {
    // The obstacles are objects of their own, made by `Resp2`, and would outlive the room if they
    // were not destroyed here.
    for (auto& placed : objs0) {
        if (engine::Object* o = placed.TryGet()) engine::Destroy(*o);
        placed = nullptr;
    }
    // Session and static handle are cleared only while they still name this room, so a successor
    // that has already registered stays reachable. The base class comes last, after the lines that
    // read `network`.
    if (network != nullptr && network->mainGameObject == this) network->mainGameObject = nullptr;
    if (networkPregraga.TryGet() == this) networkPregraga = nullptr;
    NetworkObject::OnDestroyed();
}

glm::vec3 NetworkPregraga::Centre() const {
    if (network == nullptr) return glm::vec3(0);
    return {network->centrGame[0], network->centrGame[1], network->centrGame[2]};
}

std::uint16_t NetworkPregraga::Port() const {
    if (network == nullptr) return 0;
    // A server session answers with its own port; any other session gives the server port it
    // holds. Without a session the result is 0.
    if (const auto* server = dynamic_cast<const MyFramework::Network::Server*>(network)) return server->Port();
    return network->portServer;
}

void NetworkPregraga::PaintWorld() {
    // The room's colours come from a generator of its own seed; the shared one is put back after.
    auto saved = MyFramework::RandomGenerate::GetRandom();
    // Seeding comes before the first draw, so clients that share a seed and a colour source can
    // arrive at the same colours.
    MyFramework::RandomGenerate::SetSeed(Seed());
    PlanetColourSource* palette = nullptr;
    CamContrl* camera = CamContrl::camContrl.TryGet();
    if (camera != nullptr) {
        if (auto found = camera->GetObject().GetComponent<PlanetColourSource>()) palette = &found.Get();
    }
    auto draw = [palette] { return palette ? palette->GetColorNow() : MyFramework::RandomGenerate::GenColorToPlanet(); };
    // The order of the three draws is part of the result: swapping them, or drawing anything in
    // between, can change a room's colours for the same seed.
    mainColor = draw();
    grassColor = draw();
    groundColor = draw();
    CamContrl::mainColor0 = mainColor;
    CamContrl::travaColor = grassColor;
    CamContrl::groungColor = groundColor;
    if (camera != nullptr) {
        camera->mainColor0L = mainColor;
        camera->travaColorL = grassColor;
        camera->groungColorL = groundColor;
    }
    // After these three assignments both statics hold the colour scaled by 2, while the member
    // `mainColor` and the camera's `mainColor0L` keep the colour as drawn.
    CamContrl::mainColor = mainColor;
    CamContrl::mainColor0 = CamContrl::mulColor(mainColor, 2);
    CamContrl::mainColor = CamContrl::mainColor0;
    // Alpha is forced to 1 only in the member and the static; the camera's `travaColorL` was
    // copied earlier and keeps the drawn alpha.
    grassColor.a = 1;
    CamContrl::travaColor.a = 1;
    const glm::vec4 level = Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
    // The room's world materials, when the scene set none, are the ones its templates share.
    if (!grassMaterial) grassMaterial = RoomWorldTemplates::grassMaterial;
    if (!rockMaterial) rockMaterial = RoomWorldTemplates::rockMaterial;
    if (!virusMaterial) virusMaterial = RoomWorldTemplates::virusMaterial;
    // The crystal list is taken over as a whole, only when it is empty; a partly filled list stays
    // as the scene set it.
    if (cristallMaterial.empty()) cristallMaterial = RoomWorldTemplates::cristallMaterial;
    if (grassMaterial) grassMaterial->SetColour("_Color", grassColor);
    if (rockMaterial) rockMaterial->SetColour("_Color", groundColor);
    if (virusMaterial) virusMaterial->SetColour("_Color", CamContrl::mulColor(level * CamContrl::mainColor0, 1.5f));
    for (const auto& crystal : cristallMaterial) {
        if (crystal) crystal->SetColour("_Color", CamContrl::mainColor);
    }
    // Called once the statics and materials have their colours and before the shared generator is
    // restored, so anything it draws from that generator still follows the room's seed.
    if (Respaun::resp) Respaun::resp->Recolor();
    MyFramework::RandomGenerate::SetRandom(saved);
    if (ground) ground->SetColour("_LevelColor", level);
}

void NetworkPregraga::Resp2(const std::vector<float>& fl) {
    // All checks come before the first change to the scene, so a refused message leaves the
    // obstacles already standing as they are. The exact count also keeps the reads through `v`
    // within the vector.
    if (fl.size() != kResp2Floats) {
        platform::LogWarning(
            kModule, "obstacles refused: " + std::to_string(fl.size()) + " floats instead of " + std::to_string(kResp2Floats));
        return;
    }
    for (const float value : fl) {
        // One NaN or infinity would otherwise go straight into a transform.
        if (!std::isfinite(value)) {
            platform::LogWarning(kModule, "obstacles refused: a value is not a finite number");
            return;
        }
    }
    engine::Object* original = obstacle.TryGet();
    if (original == nullptr) {
        platform::LogWarning(kModule, "the room has no obstacle template; obstacles not placed");
        return;
    }
    // The floats hold places relative to the room centre. On the server rooms lie at different
    // centres of one world, so the centre is added back; a client shows its room around the
    // origin.
    const glm::vec3 centre = network != nullptr && network->ServerRole() ? Centre() : glm::vec3(0);
    for (std::size_t i = 0; i < kObstacles; ++i) {
        // A repeated call replaces the obstacles instead of adding to them.
        if (engine::Object* old = objs0[i].TryGet()) engine::Destroy(*old);
        // Per obstacle, values 0 to 2 are the angles, 3 to 5 the place and 6 to 8 the scale, in
        // the order `PlaceObstacles` writes them.
        const float* v = fl.data() + i * kObstacleFloats;
        engine::Object& copy = GetWorld().Instantiate(*original);
        copy.SetName("Obstacle " + std::to_string(i));
        copy.transform.SetLocalEulerAngles({v[0], v[1], v[2]});
        copy.transform.SetLocalPosition(centre + glm::vec3{v[3], v[4], v[5]});
        copy.transform.SetLocalScale({v[6], v[7], v[8]});
        // Activated last, so that a copy of an inactive template appears only when its place,
        // angle and scale are set.
        copy.SetActive(true);
        objs0[i] = engine::Ref<engine::Object>(&copy);
    }
}

void NetworkPregraga::AddPlayer(NewMonstrControl& player) {
    for (const auto& known : players) {
        // Adding a known creature again is harmless: it is neither listed twice nor reported as a
        // change.
        if (known.TryGet() == &player) return;
    }
    players.emplace_back(&player);
    ChangeCountPlayers();
}

void NetworkPregraga::RemovePlayer(NewMonstrControl& player) {
    // References whose creature is already gone are dropped in the same pass. The recount follows
    // even when `player` was not listed.
    std::erase_if(players, [&player](const engine::Ref<NewMonstrControl>& known) { return !known || known.TryGet() == &player; });
    ChangeCountPlayers();
}

std::size_t NetworkPregraga::PlayerCount() const {
    // Counts live references only, since dead ones may stay in the list until the next change or
    // server step.
    return static_cast<std::size_t>(std::ranges::count_if(players, [](const auto& p) { return bool(p); }));
}

void NetworkPregraga::ChangeCountPlayers() {
    // Dead references go first, so that `players.size()` below is the number of live creatures.
    std::erase_if(players, [](const engine::Ref<NewMonstrControl>& p) { return !p; });
    if (network == nullptr || network->ServerRole()) return;
    // The scoreboard is for two or more; it stays a while after the room empties.
    if (players.size() >= 2) {
        SetupRaiting::On();
    } else {
        SetupRaiting::Off();
    }
    // Reached on clients only, after the scoreboard has been switched, so the listener sees the
    // list and the scoreboard already up to date.
    if (onPlayersChanged) onPlayersChanged(*this);
}

// `uniform`, when set, replaces the platform's random source for places, angles and scales alike.
// The callers expect values from 0 to 1.
float NetworkPregraga::Draw() { return uniform ? uniform() : MyFramework::PlatformRandom::Value(); }

glm::vec3 NetworkPregraga::GetSimplePosition() {
    const glm::vec3 centre = Centre();
    const float half = kSpawnShare * RoomSize();
    const float r1 = Draw();
    const float r2 = Draw();
    // A draw of 0.5 gives the centre, 0 gives `half` below it and 1 gives `half` above it.
    return {centre.x + (r1 - 0.5f) * 2.0f * half, centre.y + (r2 - 0.5f) * 2.0f * half, centre.z};
}

bool NetworkPregraga::Okrest(glm::vec2 position, float radius) const {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(GetWorld());
    // No physics world counts as nothing in the way, so `FindPosition` then accepts its first
    // candidate.
    if (physics == nullptr) return false;
    return bool(physics->OverlapCircle(position, radius));
}

glm::vec3 NetworkPregraga::FindPosition(float radius) {
    glm::vec3 candidate = GetSimplePosition();
    // The count is tested before the overlap, so the last of the `kSpawnTries` candidates is
    // returned without a test. The search always ends, but in a crowded room the place may be
    // occupied.
    for (int i = 1; i < kSpawnTries && Okrest(glm::vec2(candidate), radius); ++i) candidate = GetSimplePosition();
    return candidate;
}

void NetworkPregraga::PlaceObstacles() {
    obstacleFloats.assign(kResp2Floats, 0.0f);
    const glm::vec3 centre = Centre();
    for (std::size_t i = 0; i < kObstacles; ++i) {
        float* v = obstacleFloats.data() + i * kObstacleFloats;
        // Stored relative to the centre so that one message suits both sides: with the centre at x
        // 500, a place at 520 is sent as 20, and `Resp2` sets it at 520 on the server and at 20 on
        // a client. `FindPosition` returns the centre's z, so the offset's z is 0.
        const glm::vec3 at = FindPosition(kObstacleRadius) - centre;
        // A draw of 0 gives the smallest scale and 1 the largest. The same value goes to all three
        // axes, so obstacles keep their proportions.
        const float scale = kObstacleScaleMin + Draw() * (kObstacleScaleMax - kObstacleScaleMin);
        v[0] = 0;
        v[1] = 0;
        v[2] = Draw() * 360.0f;
        v[3] = at.x;
        v[4] = at.y;
        v[5] = 0;
        v[6] = scale;
        v[7] = scale;
        v[8] = scale;
    }
    // Placed here first, so the spawn search of everything after them avoids them.
    SendFunction(kResp2, SendFunctionType::SendAndRunAndRemember, {obstacleFloats});
}

void NetworkPregraga::StartServerHalf() {
    // On a client, or before the session is known, the whole start is skipped.
    if (network == nullptr || !network->ServerRole()) return;
    PlaceObstacles();
    // Bots, food and decor of the room start from here.
    for (const auto& start : onServerStart) start(*this);
}

void NetworkPregraga::ServerStep() {
    // Creatures that ended since the last step are removed here, before the loop and not within
    // it, because erasing would invalidate the iterators. For the same reason `StepOnServer` must
    // not add or remove players.
    std::erase_if(players, [](const engine::Ref<NewMonstrControl>& p) { return !p; });
    for (const auto& player : players) {
        // Checked again although the list was just cleaned: the step of an earlier creature may
        // have ended this one.
        if (NewMonstrControl* p = player.TryGet()) p->StepOnServer();
    }
    // These run after the creatures, so they work with what the creatures did in this same step.
    for (const auto& step : onServerStep) step(*this);
}

}  // namespace vantrel::multiplayer
