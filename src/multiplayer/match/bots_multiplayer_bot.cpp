/*
 * Runs one networked bot on both sides of a room session. The server generates the creature, sends
 * its record as a remembered call and packs place, turn, motion and the in-play flag into the
 * value array; each frame it announces changed health and hands a bot that has been dead long
 * enough to the pool. A client rebuilds the creature from the record, then follows the values
 * through smoothed position and turn. `wasInit` marks a built creature, and the damage, ability
 * and reset calls do nothing before it is set. `Respaun` returns a bot to play and tells the
 * clients through `Reset0`.
 */
#include "multiplayer/match/bots_multiplayer_bot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "creature/combat/specifications.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/vision.h"
#include "creature/scene/creature_spawn.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/ochered.h"
#include "framework/core/platform_random.h"
#include "framework/input/joy.h"
#include "multiplayer/match/bots_pool.h"
#include "multiplayer/match/food_field.h"
#include "multiplayer/match/wire_code.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"
#include "world/mobs/bot_move.h"
#include "world/mobs/generation_mobs.h"

namespace vantrel::multiplayer {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

namespace {

constexpr const char* kModule = "match bots";
/// Levels a record may carry; anything else is held to them.
constexpr std::int32_t kLowestLevel = 1, kHighestLevel = 50;

// Holds a level to 1 to 50: 0 becomes 1 and 70 becomes 50.
std::int32_t Level(std::int32_t level) { return std::clamp(level, kLowestLevel, kHighestLevel); }

}  // namespace

// Built on first use and shared by all bots. The ids tie a sent call to its handler, so client and
// server have to agree on them.
const MethodTable& MultiplayerBot::Table() {
    static const MethodTable table =
        MethodTableBuilder<MultiplayerBot>()
            .Add(kCreateBot, &MultiplayerBot::CreateBot, "CreateBot", SendPermission::ServerOnly, 0, true)
            .Add(kCreateBotForce, &MultiplayerBot::CreateBotForce, "CreateBotForce", SendPermission::ServerOnly, 0, true)
            .Add(kDamage0, &MultiplayerBot::Damage0, "Damage0", SendPermission::ServerOnly, 0, true)
            .Add(kShip, &MultiplayerBot::Ship, "Ship", SendPermission::ServerOnly, 3, true)
            .Add(kDart, &MultiplayerBot::Dart, "Dart", SendPermission::ServerOnly, 3, true)
            .Add(kPoisont, &MultiplayerBot::Poisont, "Poisont", SendPermission::ServerOnly, 3, true)
            .Add(kElectrical, &MultiplayerBot::Electrical, "Electrical", SendPermission::ServerOnly, 3, true)
            .Add(kReset0, &MultiplayerBot::Reset0, "Reset0", SendPermission::ServerOnly, 0, true)
            .Build();
    return table;
}

void MultiplayerBot::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                                std::uint8_t templateIndex) {
    // The array has its full length from the start, because `GetFromServer` ignores a shorter one.
    serverToClient.assign(kValueCount, 0);
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    if (!spec) spec = GetObject().GetComponent<Specifications>();
    if (Specifications* statistics = spec.TryGet()) {
        statistics->multiplayer = true;
        statistics->multiplayerBot = true;
        // The room server's bot is the one that is hurt and dies; a client's copy shows it.
        statistics->onRoomServer = session.ServerRole();
    }
}

// A bot that has no session yet counts as not being on the server.
bool MultiplayerBot::OnServer() const { return network != nullptr && network->ServerRole(); }

// Switches the eye on and enters it in the shared queue. It is called whenever the bot is built,
// reset or comes back into play; a bot without specifications or an eye is left alone.
void MultiplayerBot::EyeToQueue() {
    Specifications* statistics = spec.TryGet();
    Glaz0* eye = statistics ? statistics->glaz.TryGet() : nullptr;
    if (!eye) return;
    eye->SetEnabled(true);
    if (MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet()) queue->glaz.Add(*eye);
}

void MultiplayerBot::Show(bool shown) {
    // The root keeps running (it receives the values); the body and its parts come and go.
    for (engine::Object* child : GetObject().Children()) child->SetActive(shown);
    // Switching the children does not reach a body that sits on the root, so its simulation is
    // switched as well; otherwise a hidden bot could still collide.
    if (Specifications* statistics = spec.TryGet(); statistics && statistics->rig) statistics->rig->SetSimulated(shown);
}

// --- the client's calls ---

void MultiplayerBot::CreateBot(const std::vector<std::uint8_t>& bytes) {
    if (wasInit && !OnServer()) {
        platform::LogInfo(kModule, "a bot's creature came twice: the first is kept");
        return;
    }
    // Decoding goes into a local record, so a refused one leaves `creature` and `wasInit` as they
    // were and a later call can still build the bot.
    Creature record(true);
    try {
        record = creature_bytes::FromArray(bytes, 0, false, false, ChastiTela::Current());
    } catch (const CreatureRecordError& error) {
        platform::LogWarning(kModule, std::string("a bot's creature record is refused: ") + error.what());
        return;
    }
    if (OnServer()) return;  // the server built it already
    wasInit = true;
    GetObject().SetActive(true);
    creature = std::move(record);
    auto builder = GetObject().GetComponent<BotSpawn>();
    if (!builder) {
        platform::LogError(kModule, "the bot template lacks its builder");
        return;
    }
    CreatureTeloData data;
    builder->CreateTelo(creature.telo, false, data);
    // Place 0 is the bot's own level, 1 speed, 2 health and 3 damage. Each is clamped on its own,
    // so one bad level does not cost the whole record.
    const auto& levels = creature.statistic.level;
    builder->bodyRecord.leveldamage = Level(levels[3]);
    builder->bodyRecord.levelhp = Level(levels[2]);
    builder->bodyRecord.levelspeed = Level(levels[1]);
    for (ChastParameters& part : creature.chast) builder->AddChast(part, false, false, nullptr);
    builder->ConfigCreature(false);

    Specifications* statistics = spec.TryGet();
    if (!statistics) return;
    statistics->level = Level(levels[0]);
    if (MoveBase* locomotion = statistics->move.TryGet()) {
        locomotion->SetLevel(statistics->level);
        // The copy is moved by the received values in `OnFrame`, so its own steering stays off.
        locomotion->controllEnable = false;
    }
    statistics->SetScale(kBotScale);
    statistics->ResetSpecification();
    // A kinematic body is not pushed by forces, which would otherwise work against the position
    // set each frame.
    if (statistics->rig) statistics->rig->SetBodyType(engine::BodyType2D::Kinematic);
    EyeToQueue();
}

void MultiplayerBot::Damage0(float hp, float maxHp) {
    Specifications* statistics = spec.TryGet();
    if (!wasInit || !statistics) return;
    // Checked before any field changes, so a refused call leaves the old health standing.
    if (!std::isfinite(hp) || !std::isfinite(maxHp) || maxHp <= 0) {
        platform::LogWarning(kModule, "a bot's health of " + std::to_string(hp) + " / " + std::to_string(maxHp) + " is refused");
        return;
    }
    if (statistics->maxHp == 1) statistics->hp = maxHp;  // never set: the first health is full
    statistics->maxHp = maxHp;
    statistics->maxHpStart = maxHp;
    // `ChangeHp` gets the difference and the new value. A first call with 80 of 200 sets `hp` to
    // 200 above, so the change is -120 and the bot ends at 80; a next call with 50 gives -30.
    statistics->ChangeHp(hp - statistics->hp, hp);
}

// Shared by the four ability calls. A creature that is not built yet, or lacks the part, passes an
// empty reference or is stopped here, and the call has no effect.
void MultiplayerBot::FireAbility(const engine::Ref<AbilityController>& controller) {
    if (!wasInit) return;
    if (AbilityController* ability = controller.TryGet()) ability->On();
}

void MultiplayerBot::Ship() { FireAbility(spec ? spec->shipController : engine::Ref<AbilityController>{}); }
void MultiplayerBot::Dart() { FireAbility(spec ? spec->dartController : engine::Ref<AbilityController>{}); }
void MultiplayerBot::Poisont() { FireAbility(spec ? spec->poisonController : engine::Ref<AbilityController>{}); }
void MultiplayerBot::Electrical() { FireAbility(spec ? spec->electricalDischargeController : engine::Ref<AbilityController>{}); }

// Runs on the clients and, through the send-and-run call in `Respaun`, on the server as well.
void MultiplayerBot::Reset0() {
    Specifications* statistics = spec.TryGet();
    if (!wasInit || !statistics) return;
    // Drops the smoothed samples from the place of death, so the bot does not glide from there to
    // its new place.
    position.Reset();
    GetObject().SetActive(true);
    statistics->ResetSpecification();
    EyeToQueue();
    if (MyFramework::Joy::joy0 != nullptr) MyFramework::Joy::joy0->Reset(GetObject(), false);
    if (MoveBase* locomotion = statistics->move.TryGet()) locomotion->controllEnable = false;
}

void MultiplayerBot::GetFromServer(bool lastData) {
    if (serverToClient.size() < kValueCount) return;
    // The smoothing starts afresh here, so the values below are not blended with older ones.
    if (lastData) {
        position.Reset();
        eulerAngles.Reset();
    }
    const auto& v = serverToClient;
    position.NextValue(PackagePosition(v));
    eulerAngles.NextValue(PackageTurn(v));

    const bool inPlay = v[6] > 0;
    // `init2` is false until the first package, which therefore applies the shown state even when
    // `en` already has the same value.
    if (inPlay != en || !init2) {
        en = inPlay;
        Show(inPlay);
        if (inPlay) EyeToQueue();
    }
    if (!init2) {
        init2 = true;
        // Set to the opposite so that the test below is sure to see a change on the first package:
        // with `v[6]` of 1, `active` goes to false here and to true there.
        active = !inPlay;
    }
    if (active != inPlay) {
        active = inPlay;
        if (inPlay) EyeToQueue();
    }
    if (Specifications* statistics = spec.TryGet()) {
        if (MoveBase* locomotion = statistics->move.TryGet()) {
            // The turning speed travels as it is, and a value of 0 means moving straight on. The
            // speed factor travels as a code that `kUnitStep` scales back.
            locomotion->uglSpeed = v[4];
            locomotion->moveForvard = v[4] == 0;
            locomotion->speedKoef = float(v[5]) * kUnitStep;
        }
    }
}

void MultiplayerBot::LaunchAtNewClientsLast(const std::vector<float>& values) {
    Specifications* statistics = spec.TryGet();
    // Takes the pair from `SendToNewClientLast_float`, current health first and greatest second.
    // The fields are set directly and not through `ChangeHp`, because a joining client takes over
    // a state and not a hit. With `maxHp` no longer at 1, the next `Damage0` counts its difference
    // from here.
    if (values.size() != 2) {
        platform::LogWarning(kModule, "a bot's health package of " + std::to_string(values.size()) + " values is refused");
        return;
    }
    if (!statistics || !std::isfinite(values[0]) || !std::isfinite(values[1])) return;
    statistics->hp = values[0];
    statistics->maxHp = values[1];
    statistics->maxHpStart = values[1];
}

std::vector<float> MultiplayerBot::SendToNewClientLast_float() {
    const Specifications* statistics = spec.TryGet();
    // An empty list does not pass the receiver's check for two values, so no made-up health is
    // taken over.
    if (!statistics) return {};
    return {statistics->hp, statistics->maxHp};
}

// --- the server's half ---

bool MultiplayerBot::TakePartyCreature() {
    const auto records = partyCreatures ? partyCreatures() : std::vector<std::vector<std::uint8_t>>{};
    if (records.empty()) return false;
    const auto pick = static_cast<std::size_t>(MyFramework::PlatformRandom::Range(0, static_cast<std::int32_t>(records.size())));
    // A record that does not decode throws before the assignment, so `creature` keeps its content.
    // Only the one drawn record is tried; on false the caller turns to the ordinary generator.
    try {
        creature = creature_bytes::FromArray(records[pick], 0, false, false, ChastiTela::Current());
        return true;
    } catch (const CreatureRecordError& error) {
        platform::LogWarning(kModule, std::string("a party creature does not build; a bot is generated: ") + error.what());
        return false;
    }
}

// Builds the bot on the server, at most once: `initR2` is set before the generator runs, so a
// second call is dropped even if the first one failed. A peaceful bot first tries a stored party
// creature. When no creature can be built or its record cannot be written, the bot is removed from
// the session.
void MultiplayerBot::CreateBotForce(std::int32_t id0, std::int32_t level) {
    if (initR2) {
        platform::LogInfo(kModule, "Повторное создание ботов");
        return;
    }
    initR2 = wasInit = true;
    if (!gen) {
        if (auto found = GetWorld().Find(kGeneratorName)) gen = found->GetComponent<world::GenerationMobs>();
    }
    world::GenerationMobs* generator = gen.TryGet();
    // Null when the session is not a server or there is none; a failure is then only logged.
    auto* session = dynamic_cast<MyFramework::Network::Server*>(network);
    engine::Object* built = nullptr;
    if (generator && peace && TakePartyCreature()) {
        built = generator->GenerateBotCurrent(creature, GetObject(), id0, Level(level), true);
    } else if (generator) {
        built = generator->GenerateBot(creature, GetObject(), id0, Level(level), peace);
    }
    if (!built) {
        platform::LogWarning(kModule, "a bot could not be generated: it is removed");
        if (session) session->DestroyObject(*this);
        return;
    }
    // Applies to both ways of building, since a party creature does not pass `peace` to the
    // generator.
    if (peace) {
        if (auto steering = GetObject().GetComponent<BotMove>()) steering->hishnik = false;
    }
    Specifications* statistics = spec.TryGet();
    if (statistics) {
        statistics->ResetSpecification();
        EyeToQueue();
    }
    for (ChastParameters& part : creature.chast) part.status = ChastParameters::ChastStatus::FullActive;
    creature.SetParams();
    try {
        std::vector<std::uint8_t> bytes = creature_bytes::ToArray(creature, kRecordVersion, ChastiTela::Current());
        // The call is remembered for clients that join later. `CreateBot` keeps the first creature
        // if the same client gets it twice.
        SendFunction(kCreateBot, SendFunctionType::SendAndRemember, {std::move(bytes)});
    } catch (const CreatureRecordError& error) {
        platform::LogWarning(kModule, std::string("a bot's record cannot be written: ") + error.what());
        if (session) session->DestroyObject(*this);
    }
}

void MultiplayerBot::SetActive(bool inPlay) {
    active = inPlay;
    Show(inPlay);
    // Clients learn this state from value 6 of the package and not from a call of its own, so a
    // package is asked for at once.
    forceSendUnreliableData = true;
}

// Puts a dead bot back into play: a new place, full greatest health, a cleared death time and a
// reset on all sides.
void MultiplayerBot::Respaun() {
    Specifications* statistics = spec.TryGet();
    if (!statistics) return;
    // Arms the meat drop again; `ServerStep` clears it when the bot's death is handled.
    statistics->getMeat = true;
    const glm::vec2 at = field.FreePosition(GetWorld());
    GetObject().transform.SetPosition({at.x, at.y, GetObject().transform.Position().z});
    // Restored before `Reset0` below, which runs here too and resets the specifications.
    statistics->maxHp = statistics->maxHpStart;
    if (auto steering = GetObject().GetComponent<BotMove>()) steering->NewPosition();
    forceSendUnreliableData = true;
    diedAt_ = -1;
    SendFunction(kReset0, SendFunctionType::SendAndRun, {});
    if (MoveBase* locomotion = statistics->move.TryGet()) {
        if (MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet()) queue->botMove.Add(*locomotion);
        locomotion->controllEnable = false;
    }
}

void MultiplayerBot::SendToClient() {
    engine::Object& object = GetObject();
    // Done before packing, so the package carries the corrected place and not one outside the
    // field.
    if (field.Outside(object.transform.Position())) {
        const glm::vec2 at = field.FreePosition(GetWorld());
        object.transform.SetPosition({at.x, at.y, object.transform.Position().z});
    }
    const glm::vec3 at = object.transform.Position();
    const glm::quat turn = object.transform.Rotation();
    const MoveBase* locomotion = spec ? spec->move.TryGet() : nullptr;
    serverToClient.assign(kValueCount, 0);
    // The place is sent relative to the session's centre, so the codes need to span only the field
    // and not the whole world.
    serverToClient[0] = PositionCode(at.x - network->centrGame[0]);
    serverToClient[1] = PositionCode(at.y - network->centrGame[1]);
    serverToClient[2] = UnitCode(turn.w);
    // A turn about the z axis has x and y of 0 in its quaternion, so w and z are enough to rebuild
    // it.
    serverToClient[3] = UnitCode(turn.z);
    serverToClient[4] = locomotion ? locomotion->uglSpeed : std::int16_t{0};
    serverToClient[5] = locomotion ? UnitCode(locomotion->speedKoef) : std::int16_t{0};
    serverToClient[6] = active ? 1 : 0;
}

void MultiplayerBot::ServerStep() {
    Specifications* statistics = spec.TryGet();
    if (!initR2 || !statistics) return;
    // Compares with the last pair sent, so several hits between two steps go out as one call and
    // an unchanged bot sends nothing.
    if (statistics->hp != sentHp_ || statistics->maxHp != sentMaxHp_) {
        sentHp_ = statistics->hp;
        sentMaxHp_ = statistics->maxHp;
        SendFunction(kDamage0, SendFunctionType::Send, {sentHp_, sentMaxHp_});
    }
    if (!active || statistics->isAlive()) return;
    const double now = GetWorld().Time().Time();
    // A negative time means that no death is being counted. The first step that finds the bot dead
    // stores the time, and later steps wait until `kDeathSeconds` have passed.
    if (diedAt_ < 0) diedAt_ = now;
    if (now - diedAt_ < kDeathSeconds) return;
    diedAt_ = -1;
    if (statistics->getMeat) {
        // Cleared before the drop, so one death leaves meat at most once, even if the count runs
        // out again before `Respaun`.
        statistics->getMeat = false;
        if (FoodField* meat = food.TryGet()) {
            const glm::vec3 at = GetObject().transform.Position();
            meat->DropMeat({at.x, at.y}, GetObject().transform.LocalScale().x, statistics->level);
        }
    }
    if (BotsPool* bots = pool.TryGet()) bots->AddBot(*this);
}

void MultiplayerBot::OnFrame() {
    if (!init) return;
    if (OnServer()) {
        ServerStep();
        return;
    }
    // Values may arrive before the creature's record; until it is built the object is not moved.
    if (!wasInit) return;
    engine::Object& object = GetObject();
    const glm::vec2 at = position.GetValue();
    object.transform.SetPosition({at.x, at.y, 0.0f});
    object.transform.SetRotation(eulerAngles.GetValue());
}

}  // namespace vantrel::multiplayer
