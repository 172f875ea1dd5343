// The player's creature of a match: its call table, the join, the input going up, the state
// coming down, and what every client shows of the server's decisions. The server's half is in
// new_monstr_control_server.cpp.
#include "multiplayer/match/new_monstr_control.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "creature/combat/health_bar.h"
#include "creature/combat/health_bar_label.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/net_move.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/vision.h"
#include "creature/scene/change_material_scene.h"
#include "creature/scene/creature_spawn.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "framework/input/control_settings.h"
#include "framework/input/joy.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/wire_code.h"
#include "net/session/client.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"
#include "world/camera/game_camera.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

namespace {
constexpr const char* kModule = "match";
constexpr std::int32_t kAbilitySkip = 3;

/// The sprite of a factor: 0 for 1, 1 for 2, 2 for 4, 3 for anything else.
std::size_t FactorSprite(std::uint8_t k) {
    switch (k) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        default: return 3;
    }
}

// Gives 0 when fewer than four bytes come and ignores bytes past the fourth. SendMonstr checks the
// length first, so there a 0 is a real total and not a short array.
std::int32_t ReadInt32(const std::vector<std::uint8_t>& bytes) {
    std::int32_t value = 0;
    if (bytes.size() >= 4) std::memcpy(&value, bytes.data(), 4);  // little-endian hosts only, as the wire
    return value;
}

// The inverse of ReadInt32, in the host's byte order: 258 becomes 02 01 00 00 on a little-endian
// host.
std::vector<std::uint8_t> Int32Bytes(std::int32_t value) {
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}
}  // namespace

// Calls marked All run in both directions under one number: the client sends them up, the server
// sends them down, and the handler picks its half by ServerRole. ServerOnly and ClientOnly calls
// have one direction, which is why each ability has a FromClient and a FromServer entry.
const MethodTable& NewMonstrControl::Table() {
    using T = NewMonstrControl;
    // Built at the first call and then shared by all creatures of the process, so nothing that
    // belongs to one creature or one room may go into it.
    static const MethodTable table =
        MethodTableBuilder<T>()
            .Add(kSendMonstr, &T::SendMonstr, "SendMonstr", SendPermission::All, 0, true)
            .Add(kViewAdsFromServer, &T::ViewAdsFromServer, "ViewAdsFromServer", SendPermission::ServerOnly, 0, true)
            .Add(kResetMobFromClient, &T::ResetMobFromClient, "ResetMobFromClient", SendPermission::ClientOnly, 0, true)
            .Add(kRestartRPC, &T::RestartRPC, "RestartRPC", SendPermission::ServerOnly, 0, true)
            .Add(kDamage0, &T::Damage0, "Damage0", SendPermission::ServerOnly, 0, true)
            .Add(kOnElectricalDischargeFromClient, &T::OnElectricalDischargeFromClient, "OnElectricalDischargeFromClient",
                 SendPermission::ClientOnly, kAbilitySkip, true)
            .Add(kOnElectricalDischargeFromServer, &T::OnElectricalDischargeFromServer, "OnElectricalDischargeFromServer",
                 SendPermission::ServerOnly, kAbilitySkip, true)
            .Add(kOnShipFromClient, &T::OnShipFromClient, "OnShipFromClient", SendPermission::ClientOnly, kAbilitySkip, true)
            .Add(kOnShipFromServer, &T::OnShipFromServer, "OnShipFromServer", SendPermission::ServerOnly, kAbilitySkip, true)
            .Add(kOnStrelaFromClient, &T::OnStrelaFromClient, "OnStrelaFromClient", SendPermission::ClientOnly, kAbilitySkip,
                 true)
            .Add(kOnStrelaFromServer, &T::OnStrelaFromServer, "OnStrelaFromServer", SendPermission::ServerOnly, kAbilitySkip,
                 true)
            .Add(kOnPoisonFromClient, &T::OnPoisonFromClient, "OnPoisonFromClient", SendPermission::ClientOnly, kAbilitySkip,
                 true)
            .Add(kOnPoisonFromServer, &T::OnPoisonFromServer, "OnPoisonFromServer", SendPermission::ServerOnly, kAbilitySkip,
                 true)
            .Add(kExper, &T::Exper, "Exper", SendPermission::ServerOnly, 0, true)
            .Add(kSendDnk, &T::SendDnk, "SendDnk", SendPermission::ServerOnly, 0, true)
            .Add(kSendDamageKoefFromClient, &T::SendDamageKoefFromClient, "SendDamageKoefFromClient", SendPermission::ClientOnly,
                 0, true)
            .Add(kSendResistKoefFromClient, &T::SendResistKoefFromClient, "SendResistKoefFromClient", SendPermission::ClientOnly,
                 0, true)
            .Add(kSendResistKoefToClient, &T::SendResistKoefToClient, "SendResistKoefToClient", SendPermission::ServerOnly, 0,
                 true)
            .Add(kSendDamageKoefToClient, &T::SendDamageKoefToClient, "SendDamageKoefToClient", SendPermission::ServerOnly, 0,
                 true)
            .Add(kChangeTeam, &T::ChangeTeam, "ChangeTeam", SendPermission::All, 0, true)
            .Add(kSetTeamColor, &T::SetTeamColor, "SetTeamColor", SendPermission::ServerOnly, 0, true)
            .Add(kPlayerLeave, &T::PlayerLeave, "PlayerLeave", SendPermission::ServerOnly, 0, true)
            .Add(kLeader, &T::Leader, "Leader", SendPermission::ServerOnly, 0, false)
            .Add(kBanOrMute, &T::BanOrMute, "BanOrMute", SendPermission::All, 0, true)
            .Add(kResetTotal, &T::ResetTotal, "ResetTotal", SendPermission::All, 0, true)
            .Add(kModerationBan, &T::ModerationBan, "ModerationBan", SendPermission::All, 0, true)
            .Add(kKick, &T::Kick, "Kick", SendPermission::All, 0, true)
            .Add(kAntiBot, &T::AntiBot, "AntiBot", SendPermission::All, 0, true)
            .Build();
    return table;
}

// --- Life --------------------------------------------------------------------------------------

void NewMonstrControl::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                  std::uint8_t templateIndex) {
    // The arrays get their full size before the base class runs, so code reached from there finds
    // them whole. SendToServer writes indices 0 to 3 without a check, so kClientValues must be at
    // least 4.
    serverToClient.assign(kServerValues, 0);
    clientToServer.assign(kClientValues, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    // These three lines fill a handle only when it is still empty, so one that was set beforehand
    // is kept.
    if (!trans) trans = engine::Ref<engine::Object>(&GetObject());
    if (!spec) spec = GetObject().GetComponent<Specifications>();
    if (!moveNet) moveNet = GetObject().GetComponent<MoveNet>();
    // The server leaves here, before the static LocalGamer handle is touched: its rooms share one
    // process, and a static could hold a creature of just one of them.
    if (session.ServerRole()) {
        InitializeOnServer();
        return;
    }
    if (isLocal) LocalGamer::localGameObject = engine::Ref<NewMonstrControl>(this);
}

// isLocal alone does not decide it; the server role is ruled out too, so code that touches the
// player's saves, camera or dialogs stays on his own client.
bool NewMonstrControl::IsOwnerClient() const { return isLocal && network != nullptr && !network->ServerRole(); }

NetworkPregraga* NewMonstrControl::Room() const {
    // Null without a session, and also when the session's main object is missing or of another
    // type, because dynamic_cast gives null for both. Callers have to test the result.
    if (network == nullptr) return nullptr;
    return dynamic_cast<NetworkPregraga*>(network->mainGameObject);
}

void NewMonstrControl::OnStart() {
    if (network == nullptr || network->ServerRole()) return;
    // A new creature starts with an empty score record for the anti-bot check.
    ResetAntibot();
    if (Specifications* s = spec.TryGet()) {
        s->multiplayer = true;
        if (isLocal) s->isLocalPlayer = true;
    }
    // Only the player's own creature takes the static handles and the stick. RespForm comes last
    // because it sends the first call of the join, and by then the local state is set.
    if (isLocal) {
        localCreature = engine::Ref<NewMonstrControl>(this);
        localObj = engine::Ref<NewMonstrControl>(this);
        if (MoveNet* m = moveNet.TryGet()) m->BecomeLocalPlayer();
        Specifications::playerScale = 1;
        if (MyFramework::Joy::joy0 != nullptr) MyFramework::Joy::joy0->ResetAll(false);
        RespForm();
    }
}

void NewMonstrControl::OnFrame() {
    // Until Assemble has raised wasInit there is no body to show, so the transform is left alone,
    // although GetFromServer may already be filling the two smoothed values.
    if (network == nullptr || network->ServerRole() || !wasInit) return;
    // GetFromServer feeds these values at the rate of the packages, while this reads them every
    // frame, so the drawn movement is smoother than the stream. Depth is fixed at 0.
    const glm::vec2 at = position.GetValue();
    GetObject().transform.SetPosition({at.x, at.y, 0});
    GetObject().transform.SetRotation(eulerAngles.GetValue());
    // Runs once, in the first frame after assembly: the camera is tied to the player's creature
    // and switched on. Until then GetFromServer places the camera itself.
    if (!init3) {
        init3 = true;
        if (isLocal) {
            if (CamContrl* camera = CamContrl::camContrl.TryGet()) {
                camera->obj = engine::Ref<engine::Object>(&GetObject());
                camera->SetEnabled(true);
                camera->SetPosition();
            }
        }
    }
    if (!isLocal) return;
    // The shared button flags ask the server for an ability: dart, discharge, spike, poison.
    using MyFramework::Joy;
    // The four flags are tested independently, so one frame can ask for several abilities.
    // AbilityRequest drops those the creature lacks or that are not enabled.
    if (Joy::A) AbilityRequest(kOnStrelaFromClient);
    if (Joy::X) AbilityRequest(kOnElectricalDischargeFromClient);
    if (Joy::B) AbilityRequest(kOnShipFromClient);
    if (Joy::Y) AbilityRequest(kOnPoisonFromClient);
}

void NewMonstrControl::OnDestroyed() {
    // Room() needs the session pointer, so the creature leaves the room's list before the base
    // class handles the destruction.
    if (NetworkPregraga* room = Room()) room->RemovePlayer(*this);
    // Each static handle is cleared only while it still points at this object; a newer creature of
    // the same player may already have taken it, and that one must stay.
    if (localObj.TryGet() == this) localObj = nullptr;
    if (localCreature.TryGet() == this) {
        localCreature = nullptr;
        if (CamContrl* camera = CamContrl::camContrl.TryGet()) camera->SetEnabled(false);
    }
    if (LocalGamer::localGameObject.TryGet() == this) LocalGamer::localGameObject = nullptr;
    NetworkObject::OnDestroyed();
}

bool NewMonstrControl::NeedResetToRoom(float positionX, float positionY, const MyFramework::Network::Net& network) {
    const auto* room = dynamic_cast<const NetworkPregraga*>(network.mainGameObject);
    // RoomSize is half the side of the field, and 0.5 is the tolerance beyond it. With a room size
    // of 50 and a centre at x = 100, x = 150.4 is accepted and x = 150.6 needs a reset. Each axis
    // is tested alone, as the field is a square. Without a room only the 0.5 is left.
    const float half = (room != nullptr ? room->RoomSize() : 0.0f) + 0.5f;
    return std::abs(positionX - network.centrGame[0]) > half || std::abs(positionY - network.centrGame[1]) > half;
}

// --- The join ------------------------------------------------------------------------------------

void NewMonstrControl::RespForm() {
    // The planet is remembered here because the save is loaded later, in BanOrMute, and must be
    // the one chosen when the join began.
    planet = SavesManager::GetPlanet();
    // First step of the join. It goes up with neutral values and the user's id; when the same call
    // comes down, the client half of BanOrMute answers it with the creature.
    SendFunction(kBanOrMute, SendFunctionType::Send, {std::uint8_t{0}, std::uint8_t{0}, false, MyFramework::UserID::GetUserId()});
}

void NewMonstrControl::BanOrMute(std::uint8_t banType0, std::uint8_t timeOver, bool moderation,
                                 const std::vector<std::uint8_t>& userID) {
    if (network == nullptr) return;
    // Going up, this call is the handshake, and none of its arguments are passed on to the server
    // half. Coming down, they carry the ban, the mute time, the moderator flag and the user's id.
    if (network->ServerRole()) {
        HandShakeOnServer();
        return;
    }
    // Every client keeps these for its copy of the creature; the block below belongs to the owner
    // alone.
    timeMute = timeOver;
    userIDNow = userID;
    if (IsOwnerClient()) {
        localModerator = moderation;
        auto* client = dynamic_cast<MyFramework::Network::Client*>(network);
        // A ban ends the join: the client disconnects and returns before any creature is sent, so
        // no SendMonstr follows.
        if (banType0 == static_cast<std::uint8_t>(NetworkConstants::BanType::Ban)) {
            if (client != nullptr) client->DisconnectClient(14, timeOver);
            return;
        }
        // Loading or packing the save can throw. Without a creature the player would sit in the
        // room with nothing to play, so the catch logs the error and leaves the session.
        try {
            Creature& saved = SavesManager::LoadCreature(planet, false);
            // Held at 1 or more, while nowdnk takes the saved number as it is: a save with 0 gives
            // startdnk 1 and nowdnk 0.
            startdnk = std::max(saved.statistic.dnk, 1);
            startPlanet = planet;
            nowdnk = saved.statistic.dnk;
            level = saved.statistic.level[0];
            const auto record = creature_bytes::ToArray(saved, 3, ChastiTela::Current());
            const std::int32_t accountTotal = SavesManager::mainData().GetTotal(2);
            // White stands in when the creature has no statistics object. The alpha is not sent,
            // and the receiver sets it to 1.
            const glm::vec4 colour = spec ? spec->colorUser : glm::vec4(1);
            // The order and types here must match the parameters of SendMonstr: the record, the
            // account total as four bytes, canFullPlay, prem, then the three colour floats.
            SendFunction(kSendMonstr, SendFunctionType::Send,
                         {std::vector<std::uint8_t>(record.begin(), record.end()), Int32Bytes(accountTotal), true, false,
                          std::vector<float>{colour.r, colour.g, colour.b}});
        } catch (const std::exception& error) {
            platform::LogError(kModule, std::string("the creature could not be sent: ") + error.what());
            if (client != nullptr) client->DisconnectClient(1, 2);
            return;
        }
    }
    // Reached on the copies of other players, and on the owner's once the creature has gone out;
    // the ban and error paths return earlier.
    isModerator = moderation;
}

// On the server the creature goes to SendMonstrOnServer. On a client this takes a creature handed
// down by the server, the player's own included, checks it, unpacks it and lets Assemble build the
// body.
void NewMonstrControl::SendMonstr(const std::vector<std::uint8_t>& array, const std::vector<std::uint8_t>& advData,
                                  bool canFullPlay, bool prem, const std::vector<float>& userColor) {
    if (network == nullptr) return;
    if (network->ServerRole()) {
        SendMonstrOnServer(array, advData, userColor);
        return;
    }
    (void)prem;  // premium comes from the lobby's record, never from a creature's call
    // A built creature is not built again on top of itself. Assemble lowers wasInit when it fails,
    // so after a failure a later call is accepted.
    if (wasInit) {
        platform::LogWarning(kModule, "a second creature for one player is refused");
        return;
    }
    // Must come before the reads below, which take four bytes and colour indices 0 to 2. Longer
    // arrays pass and their extra values are ignored.
    if (advData.size() < 4 || userColor.size() < 3) {
        platform::LogWarning(kModule, "a creature call with short arrays is refused");
        return;
    }
    total = ReadInt32(advData);
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    s->colorUser = {userColor[0], userColor[1], userColor[2], 1};
    const NetworkPregraga* room = Room();
    // Without a room the flag is false, so the creature plays by the ordinary rules.
    s->cheatRoomPlay = room != nullptr && room->roomData.roomType == NetworkConstants::RoomData::RoomType::Cheat;
    // The bytes come from the network, and a record that cannot be read throws. The creature then
    // stays unassembled with wasInit false, so OnFrame and the health call ignore it.
    try {
        creature = creature_bytes::FromArray(array, 0, false, false, ChastiTela::Current());
    } catch (const std::exception& error) {
        platform::LogError(kModule,
                           std::string(error.what()) + " Error create creature  array.Length=" + std::to_string(array.size()));
        return;
    }
    // Both conditions must hold: level 50 with a total of 1000001 turns the check on, with exactly
    // 1000000 it stays off. This reads the level as received, because ClampRecord runs later,
    // inside Assemble.
    useAntibot = creature.statistic.level[0] >= 50 && creature.statistic.totalDnk > 1000000;
    totalCreature = creature.statistic.totalDnk;
    s->canFullPlay = canFullPlay;
    Assemble();
}

// Turns the unpacked record into a living creature. The order matters: limit the levels, prepare
// the bar, build the body, set what depends on the body, join the room's list, and only then tell
// the rest of the client.
void NewMonstrControl::Assemble() {
    Specifications* s = spec.TryGet();
    auto builder = GetObject().GetComponent<NewSpawnNet>();
    if (s == nullptr || !builder) {
        platform::LogError(kModule, "a match creature without statistics or builder cannot be assembled");
        return;
    }
    // Raised before the build and lowered in the catch, so a failed assembly leaves a creature
    // that the frame step skips and that SendMonstr may try again.
    wasInit = true;
    try {
        // The limits must be in place before the builder reads the record, or the body would be
        // built with levels a match does not allow.
        ClampRecord(creature);
        // A creator's name is kept as written; any other passes through CorrectText first.
        s->nameNet = s->isCreator ? creature.name() : Creature::CorrectText(creature.name());
        if (HpS* bar = s->hps.TryGet()) {
            bar->isLocal = isLocal;
            bar->multiplayer = true;
            if (HealthBarLabel* label = bar->nameText.TryGet()) label->SetText(creature.name());
            // Others' creatures show their bar, level and name at once; your own shows when hurt.
            bar->Off();
        }
        s->level = creature.statistic.level[0];
        CreatureTeloData data;
        builder->SpaunNet(creature, data);
        // Set before the build so that the build can use it, and again after it, so that the bar
        // shows the level in the record whatever the build left in the field.
        s->level = creature.statistic.level[0];
        if (HpS* bar = s->hps.TryGet()) bar->SetLevel(s->level);
        s->multiplayer = true;
        if (engine::Rigidbody2D* body = s->rig.TryGet(); body != nullptr && network != nullptr && !network->ServerRole())
            body->SetBodyType(engine::BodyType2D::Kinematic);  // the server moves it
        // Placed after the build, so a creature whose build threw does not get into the room's
        // list or the scoreboard.
        if (NetworkPregraga* room = Room()) room->AddPlayer(*this);
        if (IsOwnerClient()) {
            // The stick steers this creature (its locomotion may have started before it was the player's).
            if (MoveNet::giveStickCreature) MoveNet::giveStickCreature(engine::Ref<engine::Object>(&GetObject()));
            // The listener comes last, when the creature already has its body, its place in the
            // list and the stick.
            if (onLocalCreature) onLocalCreature(*this);
        }
        // The damage limits read the finished parts, so they run as a task some frames later and
        // not here.
        damageCheck_ = StartTask(DamageCheck());
    } catch (const std::exception& error) {
        wasInit = false;
        platform::LogError(kModule, std::string("assembly failed: ") + error.what());
    }
}

void NewMonstrControl::ClampRecord(Creature& record) {
    // Works on the match's copy in place. Entry 0 is the creature's own level and has the match
    // cap; the others are its stats and share kMaxStatLevel. The lower bound of 1 turns a zero or
    // negative level into 1.
    auto& levels = record.statistic.level;
    levels[0] = std::clamp(levels[0], 1, Specifications::kMatchLevelCap);
    for (std::size_t i = 1; i < levels.size(); ++i) levels[i] = std::clamp(levels[i], 1, kMaxStatLevel);
}

engine::Task NewMonstrControl::DamageCheck() {
    // Three frames pass before anything is read, which gives parts added by the build time to
    // start. The pointer is taken after the wait, as one taken earlier might no longer be valid.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Specifications* s = spec.TryGet();
    if (s == nullptr) co_return;
    for (auto* controller : {&s->electricalDischargeController, &s->poisonController, &s->shipController, &s->dartController}) {
        if (AbilityController* c = controller->TryGet()) c->DamageControll();
    }
    // The flag lets the mouths be scaled once in the creature's life, even if this task is started
    // again.
    if (!intiDamageRoActive) {
        intiDamageRoActive = true;
        float sum = 0;
        for (const auto& mouth : s->rotActive) {
            if (const RotActive* m = mouth.TryGet()) sum += m->damage;
        }
        // The mouths share one limit and keep their proportions. With a limit of 50, mouths of 30,
        // 30 and 40 add up to 100, the factor is 0.5, and they end at 15, 15 and 20. A sum at or
        // below the limit changes nothing.
        if (sum > maxDamageRoActive && sum > 0) {
            const float factor = maxDamageRoActive / sum;
            for (const auto& mouth : s->rotActive) {
                if (RotActive* m = mouth.TryGet()) m->damage *= factor;
            }
        }
    }
    if (network != nullptr && !network->ServerRole()) {
        // A client shows at most so many passive effects.
        const std::int32_t cap = PassiveDamage::maxCountActiveOnClient;
        const std::size_t parts = s->passiveDamageActive.size();
        std::int32_t shown = 0;
        for (const auto& ref : s->passiveDamageActive) {
            PassiveDamage* part = ref.TryGet();
            if (part == nullptr || !part->Enabled()) break;
            const std::int32_t count = AbilityController::CountCopies(
                shown, cap, parts, part->Copies(), part->changeMaterial.status == ChastParameters::ChastStatus::OnlyViewOnClient);
            if (count > 0) part->SetParticle(count);
        }
    }
}

// --- Input and state -----------------------------------------------------------------------------

void NewMonstrControl::SendToServer() {
    using MyFramework::Joy;
    const auto& joy = Joy::joyParam;
    // Element 0 tells the reader what elements 1 and 2 mean. Here -2 marks steering by stick, with
    // the sine and cosine of the direction; otherwise it is a target id or -1, with the cursor's
    // position. The two kinds use different codes, so element 0 must be read first.
    if (MyFramework::ControlSettings::JoyContrl || MyFramework::ControlSettings::useRealJoy) {
        clientToServer[0] = -2;
        clientToServer[1] = UnitCode(joy.sin);
        clientToServer[2] = UnitCode(joy.cos);
    } else {
        // The tapped creature or food, when it is a networked object of the room.
        std::int16_t target = -1;
        // The search goes up through the parents, so a tap on a part of a creature finds the
        // creature. A tap on something that has no network object leaves -1, and the cursor's
        // position still goes up.
        if (Joy::cellJoy && Joy::joy0 != nullptr) {
            if (engine::Object* tapped = Joy::joy0->View().TargetObject(*Joy::cellJoy)) {
                if (auto object = tapped->GetComponentInParent<NetworkObject>()) target = object->id;
            }
        }
        clientToServer[0] = target;
        clientToServer[1] = PositionCode(Joy::cursorPosition.x);
        clientToServer[2] = PositionCode(Joy::cursorPosition.y);
    }
    // Sent in both modes, so a player who steers by pointing also passes on his koef.
    clientToServer[3] = UnitCode(joy.koef);
}

void NewMonstrControl::GetFromServer(bool lastData) {
    // A short package is dropped whole, and the creature keeps the values it had.
    if (serverToClient.size() < kServerValues) return;
    // Dropping the older values makes the new ones count at once, with no glide from where the
    // creature was before.
    if (lastData) {
        position.Reset();
        eulerAngles.Reset();
    }
    const glm::vec2 at = PackagePosition(serverToClient);
    position.NextValue(at);
    eulerAngles.NextValue(PackageTurn(serverToClient));
    // Before the first drawn frame the camera is not yet tied to the creature, so it is put at the
    // raw position from the package; OnFrame takes over from there.
    if (!init3 && isLocal) {
        if (CamContrl* camera = CamContrl::camContrl.TryGet()) camera->SetPosition({at.x, at.y, 0});
    }
    if (MoveNet* m = moveNet.TryGet()) {
        // Element 4 is both the turning speed and the sign for going straight: 0 means forward,
        // anything else a turn. Element 5 is the speed share in unit code.
        m->uglSpeed = serverToClient[4];
        m->moveForvard = serverToClient[4] == 0;
        m->speedKoef = FromUnitCode(serverToClient[5]);
    }
}

void NewMonstrControl::LaunchAtNewClientsLast(const std::vector<float>& data) {
    // Only two lengths are valid: without a team colour, or with its four floats at the end.
    if (data.size() != kNewClientFloats && data.size() != kNewClientFloatsWithColour) {
        platform::LogWarning(kModule, "new-client values of " + std::to_string(data.size()) + " floats are refused");
        return;
    }
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    // All values are checked before the first is written, so a refused call changes nothing. The
    // check is also needed for the casts below: clamping leaves a NaN as it is, and converting
    // that to an integer is undefined.
    for (const float value : data) {
        if (!std::isfinite(value)) {
            platform::LogWarning(kModule, "new-client values with a value that is no number are refused");
            return;
        }
    }
    // Rounds first and limits second, so each result fits its type: a factor sent as 1.9999
    // becomes 2, and 300 becomes 255.
    auto whole = [](float v, float lo, float hi) { return std::clamp(std::nearbyint(v), lo, hi); };
    // The health is written straight into the fields, not through ChangeHp as in Damage0: it is
    // the state a new client finds, not a change that just happened.
    s->hp = data[0];
    s->maxHp = data[1];
    s->maxHpStart = data[1];
    s->dnk = static_cast<std::int32_t>(whole(data[2], -2.0e9f, 2.0e9f));
    s->multipleDamage = static_cast<std::uint8_t>(whole(data[3], 0, 255));
    s->multipleResist = static_cast<std::uint8_t>(whole(data[4], 0, 255));
    s->team = static_cast<std::int16_t>(whole(data[5], -32767, 32767));
    if (data.size() == kNewClientFloatsWithColour) {
        const glm::vec4 colour{data[6], data[7], data[8], data[9]};
        if (engine::SpriteRenderer* marker = s->teamView.TryGet()) {
            marker->GetObject().SetActive(true);
            marker->colour = colour;
        }
        s->colorTeam = colour;
        s->teamColorFromServer = colour;
        // colorTeam is made opaque, while teamColorFromServer keeps the alpha that was sent.
        s->colorTeam.a = 1;
        teamColorWasChanged = true;
    }
    // Must follow the two factors above, since SetColors reads them to choose the circle.
    SetColors();
    ApplyFactorIcon(true, s->multipleDamage);
    ApplyFactorIcon(false, s->multipleResist);
    if (NetworkPregraga::onPlayersChanged) {
        if (NetworkPregraga* room = Room()) NetworkPregraga::onPlayersChanged(*room);
    }
    // The creature was dead before this client came, so its dead look is set directly: bar and
    // marker hidden, material changes on. It has to follow the team colour block, which would make
    // the marker visible again.
    if (s->isDead()) {
        if (HpS* bar = s->hps.TryGet()) {
            bar->SetAlphaMulti(0);
            bar->SetEnable(false);
        }
        if (engine::SpriteRenderer* marker = s->teamView.TryGet()) marker->colour.a = 0;
        for (auto& record : s->changeMaterial) {
            if (record) record->SetEnabled(true);
        }
    }
}

// --- Health, death and respawn (client) ----------------------------------------------------------

void NewMonstrControl::Damage0(float hp, float maxHp) {
    Specifications* s = spec.TryGet();
    if (!wasInit || s == nullptr || network == nullptr || network->ServerRole()) return;
    // Refused before any field is touched; a maximum of 0 or less would leave the bar without a
    // scale.
    if (!std::isfinite(hp) || !std::isfinite(maxHp) || maxHp <= 0) {
        platform::LogWarning(kModule, "a health call with values that are no numbers is refused");
        return;
    }
    // A maxHpStart under 2 means no real maximum has arrived yet, so the creature counts as full
    // before this call. With hp 80 of 100 the first call then reports a change of -20, not a jump
    // from whatever the field held. If 95 follows, the change is +15.
    if (s->maxHpStart < 2) s->hp = maxHp;
    s->maxHpStart = maxHp;
    s->maxHp = maxHp;
    s->ChangeHp(hp - s->hp, hp);
}

void NewMonstrControl::ViewAdsFromServer(bool viewAds, float wait) {
    if (!IsOwnerClient() || !spec || !spec->isLocalPlayer) return;
    // A wait that is no number becomes one second, and the clamp in the next lines keeps the rest
    // between 0 and 60, so the respawn cannot be put off without end.
    if (!std::isfinite(wait)) wait = 1;
    // A second call replaces the running wait, so one loop at a time asks for the respawn.
    respawnWait_.Stop();
    respawnWait_ = StartTask(RespawnWait(viewAds, std::clamp(wait, 0.0f, 60.0f)));
}

engine::Task NewMonstrControl::RespawnWait(bool viewAds, float wait) {
    co_await engine::Seconds(wait);
    // With viewAds the wait is served twice: for 3 seconds the first request goes out after about
    // 6, otherwise after 3.
    if (viewAds) {
        co_await engine::NextFrame();
        co_await engine::Seconds(wait);
    }
    // Call 1 itself says the creature died: the health call that shows the death may not have
    // come yet, so the owner asks whatever it shows, and asks again every few seconds until the
    // server's restart (call 3) ends this wait.
    while (spec) {
        SendFunction(kResetMobFromClient, SendFunctionType::Send, {});
        co_await engine::Seconds(kRespawnRetrySeconds);
    }
}

void NewMonstrControl::RestartRPC() {
    Specifications* s = spec.TryGet();
    if (!wasInit || s == nullptr) return;
    // Stops the owner's repeated requests first; otherwise the loop would ask for another respawn
    // of a living creature.
    respawnWait_.Stop();
    s->RestartRPC();
    GetObject().transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (MoveNet* m = moveNet.TryGet()) {
        // The heading is set to match the rotation just cleared: cosine 0 and sine 1 point along
        // positive y.
        m->cosMob = 0;
        m->sinMob = 1;
    }
    // The old path is forgotten, so the creature does not slide from the place of its death to the
    // new one. The turn gets the cleared rotation as its first value; the position gets its next
    // one from GetFromServer.
    position.Reset();
    eulerAngles.Reset();
    eulerAngles.NextValue(GetObject().transform.Rotation());
}

void NewMonstrControl::PlayerLeave() {
    // Takes the creature off the list while its object still exists. OnDestroyed removes it once
    // more later, so RemovePlayer must accept a creature that is no longer listed.
    if (NetworkPregraga* room = Room()) room->RemovePlayer(*this);
}

// --- Experience and DNA --------------------------------------------------------------------------

void NewMonstrControl::Exper(std::int32_t dna, std::int32_t exp, std::uint8_t eatType) {
    Specifications* s = spec.TryGet();
    // The type is checked before the cast, so just the values 0 to 4 become an EdaType.
    if (!wasInit || s == nullptr || eatType > 4) return;
    s->ExperMulti(dna, exp, static_cast<Specifications::EdaType>(eatType));
    if (IsOwnerClient()) nowdnk = s->multidnk;
    TellRankingChanged();
}

void NewMonstrControl::SendDnk(std::int32_t dnk) {
    Specifications* s = spec.TryGet();
    if (s == nullptr || !wasInit) return;
    s->SetDnk(dnk);
    TellRankingChanged();
}

void NewMonstrControl::TellRankingChanged() {
    // The listener is optional, and the room may already be gone at the end of a session; in both
    // cases there is nobody to tell.
    if (!NetworkPregraga::onPlayersChanged) return;
    if (NetworkPregraga* room = Room()) NetworkPregraga::onPlayersChanged(*room);
}

// --- Abilities -----------------------------------------------------------------------------------

namespace {
// Both directions of an ability lead to the same slot. The address of the handle is returned, so
// null means a call that is no ability, while an empty handle means a creature without that part.
engine::Ref<AbilityController>* ControllerOf(Specifications& s, std::uint8_t call) {
    switch (call) {
        case NewMonstrControl::kOnElectricalDischargeFromClient:
        case NewMonstrControl::kOnElectricalDischargeFromServer: return &s.electricalDischargeController;
        case NewMonstrControl::kOnShipFromClient:
        case NewMonstrControl::kOnShipFromServer: return &s.shipController;
        case NewMonstrControl::kOnStrelaFromClient:
        case NewMonstrControl::kOnStrelaFromServer: return &s.dartController;
        case NewMonstrControl::kOnPoisonFromClient:
        case NewMonstrControl::kOnPoisonFromServer: return &s.poisonController;
        default: return nullptr;
    }
}
}  // namespace

AbilityController* NewMonstrControl::Ability(std::uint8_t call) const {
    // Null covers three cases alike: no statistics, a call that is no ability, and a creature that
    // lacks the part.
    Specifications* s = spec.TryGet();
    if (s == nullptr) return nullptr;
    auto* slot = ControllerOf(*s, call);
    return slot != nullptr ? slot->TryGet() : nullptr;
}

void NewMonstrControl::AbilityRequest(std::uint8_t call) {
    AbilityController* controller = Ability(call);
    // This only asks. The effect starts when the server's own call arrives and AbilityOrder
    // switches the controller on.
    if (controller == nullptr || !controller->enable) return;
    // A failed request is logged and dropped, so it does not cut short the frame step that called
    // it.
    try {
        controller->ActiveToServerSend();
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, std::string("an ability request failed: ") + error.what());
    }
}

void NewMonstrControl::AbilityOrder(std::uint8_t call) {
    // An order that comes before the body is built is dropped. After that, enable is not tested
    // again, because the decision was made on the server.
    if (!wasInit) return;
    if (AbilityController* controller = Ability(call)) controller->On();
}

// In these pairs the FromClient half runs the server's check and the FromServer half carries out
// the order. Each passes its own call number, which picks the controller, so number and method
// must stay matched.
void NewMonstrControl::OnElectricalDischargeFromClient() { AbilityCheck(kOnElectricalDischargeFromClient); }
void NewMonstrControl::OnElectricalDischargeFromServer() { AbilityOrder(kOnElectricalDischargeFromServer); }
void NewMonstrControl::OnShipFromClient() { AbilityCheck(kOnShipFromClient); }
void NewMonstrControl::OnShipFromServer() { AbilityOrder(kOnShipFromServer); }
void NewMonstrControl::OnStrelaFromClient() { AbilityCheck(kOnStrelaFromClient); }
void NewMonstrControl::OnStrelaFromServer() { AbilityOrder(kOnStrelaFromServer); }
void NewMonstrControl::OnPoisonFromClient() { AbilityCheck(kOnPoisonFromClient); }
void NewMonstrControl::OnPoisonFromServer() { AbilityOrder(kOnPoisonFromServer); }

// --- Factors, team, leader -----------------------------------------------------------------------

void NewMonstrControl::SendResistKoefToClient(std::uint8_t k) {
    // The owner's client also keeps the factor in LocalGamer. The field in the statistics must be
    // written before SetColors, which reads it; the damage version below follows the same order.
    if (IsOwnerClient()) LocalGamer::SetKoefResistS(k);
    if (Specifications* s = spec.TryGet()) s->multipleResist = k;
    SetColors();
    ApplyFactorIcon(false, k);
}

void NewMonstrControl::SendDamageKoefToClient(std::uint8_t k) {
    if (IsOwnerClient()) LocalGamer::SetKoefDamageS(k);
    if (Specifications* s = spec.TryGet()) s->multipleDamage = k;
    SetColors();
    ApplyFactorIcon(true, k);
}

void NewMonstrControl::ApplyFactorIcon(bool damage, std::uint8_t k) {
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    HpS* bar = s->hps.TryGet();
    engine::SpriteRenderer* icon = (damage ? s->damageMK : s->resistMK).TryGet();
    if (icon == nullptr) return;
    // A factor of 2 shows sprite 1, and 8 shows sprite 3. If the bar has no sprite at that index,
    // the icon keeps the one it had.
    if (bar != nullptr) {
        const auto& sprites = damage ? bar->damage : bar->resist;
        const std::size_t index = FactorSprite(k);
        if (index < sprites.size()) icon->sprite = sprites[index];
    }
    // The icon's parent is switched, so whatever else hangs under it disappears too. A factor of 1
    // changes nothing in play and is not shown.
    if (engine::Object* holder = icon->GetObject().Parent()) holder->SetActive(k != 1);
}

void NewMonstrControl::SetColors() {
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    // The running fades are stopped first; otherwise an old and a new task would pull the same
    // circle towards different values.
    damE.Stop();
    resE.Stop();
    smE.Stop();
    const bool d = s->multipleDamage != 1;
    const bool r = s->multipleResist != 1;
    // At most one circle is lit: damage 2 with resistance 1 lights damageCir, the reverse lights
    // resistCir, and both factors away from 1 light smCir alone. With both at 1 all three fade
    // out.
    damE = StartTask(SetAlpha(s->damageCir, d && !r ? 0.5f : 0.0f));
    resE = StartTask(SetAlpha(s->resistCir, r && !d ? 0.5f : 0.0f));
    smE = StartTask(SetAlpha(s->smCir, d && r ? 0.5f : 0.0f));
}

// The handle is passed by value because the task outlives the call that starts it, and a reference
// to the caller's field could change or vanish between frames.
engine::Task NewMonstrControl::SetAlpha(engine::Ref<engine::Object> circle, float target) {
    engine::Object* object = circle.TryGet();
    if (object == nullptr) co_return;
    auto renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) co_return;
    // The circle must be active before it can be seen fading in, while a fade to 0 switches it off
    // at the end.
    if (target > 0.1f) object->SetActive(true);
    // Both handles are tested again after every frame, as the creature may be destroyed during the
    // fade. The last hundredth is set directly below, since easing by shares would take ever
    // smaller steps.
    while (circle && renderer && std::abs(renderer->colour.a - target) > 0.01f) {
        // At 60 frames a second a step covers about 13 % of the remaining way, so a fade from 0 to
        // 0.5 starts with about 0.067. The limit of 1 keeps a frame longer than an eighth of a
        // second from overshooting.
        const float step = std::clamp(float(GetWorld().Time().DeltaTime()) * 8.0f, 0.0f, 1.0f);
        renderer->colour.a += (target - renderer->colour.a) * step;
        co_await engine::NextFrame();
    }
    if (circle && renderer) {
        renderer->colour.a = target;
        if (target < 0.1f) object->SetActive(false);
    }
    co_await engine::NextFrame();
}

void NewMonstrControl::ChangeTeam(std::int16_t newTeam) {
    if (network == nullptr) return;
    // On the server the call is a request and its number is not passed on. On a client it is the
    // result, which is shown just in team rooms and not for a creator.
    if (network->ServerRole()) {
        ChangeTeamOnServer();
        return;
    }
    const NetworkPregraga* room = Room();
    Specifications* s = spec.TryGet();
    if (room == nullptr || !room->IsTeamPlay() || s == nullptr || s->isCreator) return;
    s->team = newTeam;
    if (NetworkPregraga::onPlayersChanged) NetworkPregraga::onPlayersChanged(*Room());
}

void NewMonstrControl::SetTeamColor(const std::vector<float>& color0) {
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    // The length is checked before the four reads below, and a refused colour leaves the old one
    // in place.
    if (color0.size() != 4) {
        platform::LogWarning(kModule, "a team colour of " + std::to_string(color0.size()) + " floats is refused");
        return;
    }
    const glm::vec4 colour{color0[0], color0[1], color0[2], color0[3]};
    teamColorWasChanged = true;
    if (engine::SpriteRenderer* marker = s->teamView.TryGet()) {
        marker->GetObject().SetActive(true);
        marker->colour = colour;
    }
    s->colorTeam = colour;
    s->teamColorFromServer = colour;
    // The marker and teamColorFromServer keep the alpha that was sent; colorTeam is made opaque.
    s->colorTeam.a = 1;
    if (NetworkPregraga::onPlayersChanged) {
        if (NetworkPregraga* room = Room()) NetworkPregraga::onPlayersChanged(*room);
    }
}

void NewMonstrControl::Leader(std::int32_t i, std::int32_t delta) {
    // The server's call may reach other copies of the creature too, but the listener hears of it
    // on the owner's client alone.
    if (IsOwnerClient() && onLeader) onLeader(i, delta);
}

// --- Moderation, kick, anti-bot ------------------------------------------------------------------

void NewMonstrControl::ResetTotal(std::int32_t newTotal, const std::vector<std::uint8_t>& data) {
    if (network == nullptr) return;
    if (network->ServerRole()) {
        ResetTotalOnServer(newTotal, data);
        return;
    }
    if (!IsOwnerClient()) return;
    // Zero or more is an order to replace the total in the saved account, so 0 really clears it.
    // Negative values fall through to the answer below.
    if (newTotal >= 0) {
        SavesManager::mainData().SetForceTotalDnk(newTotal);
        return;
    }
    // Every negative total asks for the ledger: the answer carries -2 and the whole block.
    SendFunction(kResetTotal, SendFunctionType::Send, {std::int32_t{-2}, SavesManager::mainData().ToBytes()});
}

void NewMonstrControl::ModerationBan(std::uint8_t d, std::int32_t day, const std::vector<std::uint8_t>& user,
                                     const std::string& nick) {
    // Does nothing on a client; the decision belongs wholly to the server half.
    if (network != nullptr && network->ServerRole()) ModerationBanOnServer(d, day, user, nick);
}

void NewMonstrControl::Kick(const std::vector<std::uint8_t>& user) {
    if (network == nullptr) return;
    if (network->ServerRole()) {
        KickOnServer(user);
        return;
    }
    // An empty id is not a kick but a switch: each such call flips canResetPosition, so two in a
    // row cancel out. The owner's client is told the new state.
    if (user.empty()) {
        canResetPosition = !canResetPosition;
        if (IsOwnerClient() && onResetOffer) onResetOffer(canResetPosition);
        return;
    }
    // The id is compared with this client's own user and not with the creature's owner, so the
    // right client leaves whichever creature the call came through. Other clients do nothing.
    if (user == MyFramework::UserID::GetUserId()) {
        if (auto* client = dynamic_cast<MyFramework::Network::Client*>(network)) client->DisconnectClient(7, 0);
    }
}

// Down, the call puts a question to the player; up, it is his answer. The bytes are ignored both
// ways, as the arrival itself is the message.
void NewMonstrControl::AntiBot(const std::vector<std::uint8_t>&) {
    if (network == nullptr) return;
    if (network->ServerRole()) {
        AntiBotAnswered();
        return;
    }
    if (!IsOwnerClient()) return;
    // The buttons trade places at random, so a script cannot press the same spot each time.
    const bool editorFirst = MyFramework::PlatformRandom::Value() > 0.5f;
    // The message can stay open longer than the creature lives, so the button holds a weak handle
    // and sends nothing once the creature is gone.
    engine::Ref<NewMonstrControl> self(this);
    auto toEditor = [] {
        if (onLeaveToEditor) onLeaveToEditor();
    };
    auto present = [self] {
        if (NewMonstrControl* me = self.TryGet())
            me->SendFunction(kAntiBot, SendFunctionType::Send, {std::vector<std::uint8_t>{}});
    };
    if (editorFirst) {
        // Label and action change places together: the cancel button sends the sign of presence,
        // and the editor button leaves the match, in either order.
        MyFramework::ScreenMessage::Message("Долго играете", "Редактор", toEditor, "Отмена", present);
    } else {
        MyFramework::ScreenMessage::Message("Долго играете", "Отмена", present, "Редактор", toEditor);
    }
}

void NewMonstrControl::ResetAntibot() { scoreControll.clear(); }

void NewMonstrControl::TimeReset() {
    // Restarts the clock of activity along with the score record, whereas ResetAntibot clears the
    // record alone. Without a session there is no clock to read and the time becomes 0.
    lastTimeActive = network != nullptr ? network->RealtimeMilliseconds() : 0;
    scoreControll.clear();
}

}  // namespace vantrel::multiplayer
