// The room server's half of the player's creature: the join checked against the server's
// record, the input read into the headless creature, the state sent out, and the rules of
// health, death, respawn, awards, abilities, factors, teams, moderation and the anti-bot check.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "creature/combat/specifications.h"
#include "creature/model/anti_stacking.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/net_move.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/room_service.h"
#include "multiplayer/match/team_palette.h"
#include "multiplayer/match/wire_code.h"
#include "net/objects/method_rpc.h"
#include "net/session/net.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

using MyFramework::Network::SendFunctionType;

namespace {
constexpr const char* kModule = "room";

/// Awards of a kill of another player.
constexpr std::int32_t kKillExperience = 10;

// Yields null for a null network and on a client, where the session is not a `Server`. The methods
// below use that null as their "not on the server" test.
MyFramework::Network::Server* ServerOf(MyFramework::Network::Net* network) {
    return dynamic_cast<MyFramework::Network::Server*>(network);
}

// Flattens the palette entry to r, g, b, a, the float list that call 20 carries.
std::vector<float> TeamColour(std::int16_t team) {
    const glm::vec4 c = GetTeamColor(team);
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

// Marks the components as server-run and routes experience gained by eating into `AwardOnServer`.
// The hook holds a `Ref` and looks the creature up on each award, so an award that arrives after
// the creature is gone is dropped instead of reaching a dead pointer.
void NewMonstrControl::InitializeOnServer() {
    Specifications* s = spec.TryGet();
    if (s != nullptr) {
        s->multiplayer = true;
        s->onRoomServer = true;
        engine::Ref<NewMonstrControl> self(this);
        s->awardOnServer = [self](std::int32_t exp, Specifications::EdaType kind) {
            if (NewMonstrControl* me = self.TryGet()) me->AwardOnServer(0, exp, static_cast<std::uint8_t>(kind));
        };
    }
    if (MoveNet* m = moveNet.TryGet()) m->serverSide = true;
    // Until its record comes the creature waits at the room's centre, inside its own room.
    if (const NetworkPregraga* room = Room()) GetObject().transform.SetPosition(room->Centre());
}

// --- The join ------------------------------------------------------------------------------------

void NewMonstrControl::HandShakeOnServer() {
    NetworkPregraga* room = Room();
    // One answer per connection. While there is no room yet the flag stays unset, so a later
    // hand-shake can still be answered.
    if (handShakeDone_ || room == nullptr) return;
    handShakeDone_ = true;
    // Without a service the record keeps its defaults and `userIDNow` stays empty.
    RoomService::PlayerOnRecord record;
    if (room->service != nullptr) {
        userIDNow = room->service->UserIdOf(connection);
        record = room->service->Player(userIDNow);
    }
    isModerator = record.moderator;
    timeMute = record.muteDays;
    if (Specifications* s = spec.TryGet()) s->isCreator = record.creator;
    // The total is taken here, before the creature arrives; `SendMonstrOnServer` judges
    // `canFullPlay` by it and passes it on to the clients.
    total = record.total;
    if (record.banDays > 0) {
        // Told to that player alone; the server ends the connection itself, whatever the client does.
        if (auto* server = ServerOf(network); server != nullptr && connection) {
            // Sent before the disconnect below, so that the player is told the reason and the
            // number of days. It is not remembered, unlike the answer to an admitted player.
            server->SendFunctionToClient(
                *this, kBanOrMute, connection,
                {static_cast<std::uint8_t>(NetworkConstants::BanType::Ban), record.banDays, false, userIDNow});
            connection->Disconnect(14, record.banDays);
        }
        return;
    }
    // Kind 0 with the mute days, the moderator flag and the user id. Being remembered, it also
    // tells clients that join later who this player is.
    SendFunction(kBanOrMute, SendFunctionType::SendAndRemember, {std::uint8_t{0}, record.muteDays, record.moderator, userIDNow});
}

// Turns the client's bytes into a checked creature, sends the checked version to the room, then
// builds it here. A refusal returns before `Assemble`, so `wasInit` stays false and the input,
// award, ability and respawn rules that test it remain closed.
void NewMonstrControl::SendMonstrOnServer(const std::vector<std::uint8_t>& array, const std::vector<std::uint8_t>& advData,
                                          const std::vector<float>& userColor) {
    (void)advData;  // the player's total is the server's own record, not the client's claim
    if (wasInit) {
        platform::LogWarning(kModule, "a second creature from connection " + std::to_string(userId) + " is refused");
        return;
    }
    if (userColor.size() < 3) {
        platform::LogWarning(kModule, "a creature from connection " + std::to_string(userId) + " without its colour is refused");
        return;
    }
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    const ChastiTela& catalogue = ChastiTela::Current();
    // Parsing works on bytes of any content and may throw; catching it here keeps one bad record
    // from disturbing the other rooms in this process.
    try {
        creature = creature_bytes::FromArray(array, 0, false, false, catalogue);
        ClampRecord(creature);
        creature.set_name(creature.name());
        // The order matters: levels are brought into bounds first, then the parts are checked
        // against the catalogue, and only then is the starter kit added, so the kit itself does
        // not pass through the check.
        CheckCorrectionCreature::Check(creature, catalogue);
        if (starterKit) creature = starterKit(creature);
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, "a creature of " + std::to_string(array.size()) + " bytes from connection " +
                                          std::to_string(userId) + " is refused: " + error.what());
        return;
    }
    // `std::clamp` would let NaN through, hence the test for finite values. For example 1.7
    // becomes 1, -0.2 becomes 0, and NaN or infinity becomes 1.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
    const std::vector<float> colour{unit(userColor[0]), unit(userColor[1]), unit(userColor[2])};
    s->colorUser = {colour[0], colour[1], colour[2], 1};
    // The anti-bot rule covers only creatures that meet both conditions; for the others no award
    // stamps are gathered and no question is asked.
    useAntibot = creature.statistic.level[0] >= 50 && creature.statistic.totalDnk > 1000000;
    totalCreature = creature.statistic.totalDnk;
    s->canFullPlay = Creature::CanFullPlay(creature, total, false, catalogue);
    NetworkPregraga* room = Room();
    s->cheatRoomPlay = room != nullptr && room->roomData.roomType == NetworkConstants::RoomData::RoomType::Cheat;
    // The record is written again from the checked creature, so the clients never receive the
    // bytes as the player sent them. If writing fails, nothing has been sent or built yet.
    std::vector<std::uint8_t> checked;
    try {
        const auto bytes = creature_bytes::ToArray(creature, 3, catalogue);
        checked.assign(bytes.begin(), bytes.end());
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, std::string("a creature that cannot be written again is refused: ") + error.what());
        return;
    }
    // The server's own total as four raw bytes in the machine's byte order, in place of the
    // `advData` the client supplied.
    std::vector<std::uint8_t> totalBytes(4);
    std::memcpy(totalBytes.data(), &total, 4);
    // Every client, also a later one, builds the record as the server checked it.
    SendFunction(kSendMonstr, SendFunctionType::SendAndRemember, {checked, totalBytes, s->canFullPlay, false, colour});
    // Moves the creature from the waiting place at the room's centre to a spawn position before it
    // is assembled.
    if (room != nullptr) GetObject().transform.SetPosition(room->GetPosition());
    Assemble();
    // `Assemble` reports success only through `wasInit`; without it no team may be assigned.
    if (!wasInit) return;
    s->onRoomServer = true;
    // Comes after call 0, so the clients hear of the creature before its team and colour. A
    // creator stays without a team.
    if (room != nullptr && room->IsTeamPlay() && !s->isCreator) ChangeTeamOnServer();
}

// --- Input and state -----------------------------------------------------------------------------

void NewMonstrControl::GetFromClient() {
    // Reads the four input values. The first selects the mode: -1 is a tap on open ground, 0 or
    // more is a tap on the object with that id, and anything below -1 is the stick. The next two
    // are then a point or a direction, and the fourth is the strength in both modes.
    MoveNet* m = moveNet.TryGet();
    if (m == nullptr || clientToServer.size() != kClientValues || network == nullptr) return;
    const std::int16_t target = clientToServer[0];
    if (target >= -1) {
        m->touchControl = true;
        // Cleared before the lookup, so that an id that no longer exists, or the creature's own
        // id, leaves a plain point to move to and not the previous target.
        m->cellTransfrom = nullptr;
        m->targetCreatureOnServer = nullptr;
        m->targetEdaOnServer = nullptr;
        if (target >= 0) {
            if (NetworkObject* found = network->Find(target); found != nullptr && found != this) {
                m->cellTransfrom = engine::Ref<engine::Object>(&found->GetObject());
                m->targetCreatureOnServer = found->GetObject().GetComponent<Specifications>();
                m->targetEdaOnServer = engine::Ref<engine::Component>(found);
            }
        }
        // Points travel relative to the room's centre, because the rooms share one world and lie
        // at different places in it.
        m->posCursor = glm::vec2(network->centrGame[0], network->centrGame[1]) +
                       glm::vec2(FromPositionCode(clientToServer[1]), FromPositionCode(clientToServer[2]));
    } else {
        m->touchControl = false;
        // Clamped because the values come from the client: neither direction part may exceed 1 in
        // size, nor the strength leave 0..1, whatever was sent.
        m->joyPar.sin = std::clamp(FromUnitCode(clientToServer[1]), -1.0f, 1.0f);
        m->joyPar.cos = std::clamp(FromUnitCode(clientToServer[2]), -1.0f, 1.0f);
    }
    m->joyPar.koef = std::clamp(FromUnitCode(clientToServer[3]), 0.0f, 1.0f);
    m->joyPar.move = m->joyPar.koef > 0.01f;
    // Works on the raw code with its own scale: a code of 32 gives about 0.0098 and counts as
    // standing, 33 gives about 0.0101 and counts as moving.
    m->cashMove = float(clientToServer[3]) * 0.00030518509f > 0.01f;
}

void NewMonstrControl::SendToClient() {
    // The buffer must hold exactly the six values written below; otherwise nothing is written.
    if (network == nullptr || serverToClient.size() != kServerValues) return;
    const glm::vec3 at = GetObject().transform.Position();
    // `canResetPosition` doubles as a latch: the offer goes out once and is not repeated with each
    // package while the creature stays outside. `KickOnServer` clears it when the owner accepts.
    if (!canResetPosition && wasInit && NeedResetToRoom(at.x, at.y, *network)) {
        // The position-reset offer: the owner's button appears.
        canResetPosition = true;
        if (auto* server = ServerOf(network); server != nullptr && connection)
            server->SendFunctionToClient(*this, kKick, connection, {std::vector<std::uint8_t>{}});
    }
    const glm::quat rotation = GetObject().transform.Rotation();
    // Relative to the room's centre, the counterpart of the reading in `GetFromClient`.
    serverToClient[0] = PositionCode(at.x - network->centrGame[0]);
    serverToClient[1] = PositionCode(at.y - network->centrGame[1]);
    // The creature turns only about the z axis, so w and z are enough to rebuild the quaternion.
    serverToClient[2] = UnitCode(rotation.w);
    serverToClient[3] = UnitCode(rotation.z);
    const MoveNet* m = moveNet.TryGet();
    serverToClient[4] = m != nullptr ? m->uglSpeed : std::int16_t{0};
    serverToClient[5] = m != nullptr ? UnitCode(m->speedKoef) : std::int16_t{0};
}

std::vector<float> NewMonstrControl::SendToNewClientLast_float() {
    const Specifications* s = spec.TryGet();
    if (s == nullptr) return {};
    // The current state for a client that joins late. Health changes and awards go out
    // unremembered, so this list is how such a client learns them. The order is fixed by position:
    // health, maximum, DNA, damage factor, resistance factor, team.
    std::vector<float> values{s->hp, s->maxHp, float(s->dnk), float(s->multipleDamage), float(s->multipleResist), float(s->team)};
    // The four colour values are appended only for a creature with a team, a creator or a super
    // user, so the receiver can tell by the length, 6 or 10, whether a colour is present.
    if (s->team >= 0 || s->isCreator || s->isSuperUser) {
        const glm::vec4 c = s->teamColorFromServer;
        values.insert(values.end(), {c.r, c.g, c.b, c.a});
    }
    return values;
}

void NewMonstrControl::PlayerLeaveAction() {
    // Does nothing on a client. The leave call is sent while the object still exists, ahead of its
    // removal.
    if (auto* server = ServerOf(network)) {
        SendFunction(kPlayerLeave, SendFunctionType::SendAndRunAndRemember, {});
        server->DestroyObject(*this, 10);
    }
}

// --- Health, death, respawn ----------------------------------------------------------------------

void NewMonstrControl::StepOnServer() {
    Specifications* s = spec.TryGet();
    auto* server = ServerOf(network);
    if (!wasInit || s == nullptr || server == nullptr) return;
    const std::uint32_t now = network->RealtimeMilliseconds();
    // Comparing with the last told values gathers all hits and heals since the previous step into
    // one call. Both start at -1, so the first step after the join normally reports the health.
    if (s->hp != toldHp_ || s->maxHp != toldMaxHp_) HealthChangedOnServer();
    // `dead_` makes this an edge: the death is announced and the kill credited once, however many
    // steps the creature stays dead. It is released below once the creature lives again.
    if (s->isDead() && !dead_) {
        dead_ = true;
        deadSince = now;
        s->DeadMultiplayer();
        if (connection) server->SendFunctionToClient(*this, kViewAdsFromServer, connection, {true, 1.0f});
        // The one who dealt the last hit is credited with the kill.
        if (Specifications* killer = s->attaker.TryGet()) {
            // The killer is not credited for its own death. A victim of level 7 is worth 10 + 7 =
            // 17 experience; `AwardOnServer` still refuses it if the killer is itself dead or has
            // an anti-bot question open.
            if (auto control = killer->GetObject().GetComponent<NewMonstrControl>(); control && control.TryGet() != this)
                control->AwardOnServer(0, kKillExperience + s->level, static_cast<std::uint8_t>(Specifications::EdaType::Убийца));
        }
    } else if (!s->isDead() && dead_) {
        dead_ = false;
    }
    // Unsigned subtraction gives the right span even when the millisecond counter wraps around.
    if (dead_ && now - deadSince > kDeadRemoveMilliseconds && connection) {
        platform::LogInfo(kModule, "connection " + std::to_string(userId) + " left its creature dead for 3 minutes");
        connection->Disconnect(7, 0);
        // Restarts the wait, so that the following steps do not disconnect the same connection
        // again.
        deadSince = now;
    }
    // The anti-bot rule: awards of the last 20 minutes against the time of the last answer.
    if (useAntibot && !antibotAsked) {
        const std::uint32_t window = static_cast<std::uint32_t>(minutes) * 60000u;
        // Drops stamps older than 20 × 60000 = 1200000 ms, which also keeps the list from growing
        // without end.
        std::erase_if(scoreControll, [now](std::uint32_t stamp) { return now - stamp > window; });
        // The question needs at least 401 awards within the window and more than 20 minutes since
        // `lastTimeActive`, so a player who has just answered is left alone for that long.
        if (scoreControll.size() > maxScore && now - lastTimeActive > antibotTime && connection) {
            antibotAsked = true;
            antibotAskedAt = now;
            server->SendFunctionToClient(*this, kAntiBot, connection, {std::vector<std::uint8_t>{}});
            platform::LogInfo(kModule, "connection " + std::to_string(userId) + " is asked whether a player is there");
        }
    }
}

void NewMonstrControl::HealthChangedOnServer() {
    Specifications* s = spec.TryGet();
    if (s == nullptr) return;
    // Noted before sending, so the next step sees no difference and stays silent until the health
    // moves again.
    toldHp_ = s->hp;
    toldMaxHp_ = s->maxHp;
    SendFunction(kDamage0, SendFunctionType::Send, {s->hp, s->maxHp});
}

void NewMonstrControl::ResetMobFromClient() {
    // Call 2 is a request to the server; on a client it has no effect.
    if (network != nullptr && network->ServerRole()) ResetMobFromServer();
}

void NewMonstrControl::ResetMobFromServer() {
    Specifications* s = spec.TryGet();
    NetworkPregraga* room = Room();
    if (!wasInit || s == nullptr || room == nullptr) return;
    // Only a dead creature may respawn; otherwise the call would serve as a free heal and a jump
    // to a new place.
    if (!s->isDead()) {
        platform::LogWarning(kModule, "a respawn of a living creature from connection " + std::to_string(userId) + " is refused");
        return;
    }
    GetObject().transform.SetPosition(room->GetPosition());
    // Without this the body would carry the speed it had at death away from the spawn position.
    if (engine::Rigidbody2D* body = s->rig.TryGet()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    forceSendUnreliableData = true;
    // Also runs on the server itself, so the headless creature goes through the same restart as
    // its copies on the clients.
    SendFunction(kRestartRPC, SendFunctionType::SendAndRun, {});
}

// --- Awards ----------------------------------------------------------------------------------------

void NewMonstrControl::AwardOnServer(std::int32_t dna, std::int32_t exp, std::uint8_t eatType) {
    Specifications* s = spec.TryGet();
    NetworkPregraga* room = Room();
    if (!wasInit || s == nullptr || s->isDead() || exp < 0) return;
    if (antibotAsked) return;  // no awards until the player answers
    (void)dna;
    // The gain as the owner's client reckons it from the experience.
    std::int32_t gain = exp;
    // Example at level 13: 12 experience with a non-zero `eatType` gives 2 × (12 + 2 × 2) = 32
    // DNA, with type 0 it gives 2 × (12 + 2) = 28. The level counts in whole steps of five. An
    // `exp` of 0 gains nothing, though call 13 and the heal still follow.
    if (exp >= 1) gain = 2 * (exp + (s->level / 5) * (eatType != 0 ? 2 : 1));
    s->dnk += gain;
    if (room != nullptr && room->service != nullptr && gain > 0) room->service->BookAward(userIDNow, gain);
    if (useAntibot && network != nullptr) scoreControll.push_back(network->RealtimeMilliseconds());
    // Carries the new DNA sum and not the gain, so a client that missed an earlier award is right
    // again after this one.
    SendFunction(kExper, SendFunctionType::Send, {s->dnk, exp, eatType});
    // The small margin keeps rounding near full health from triggering a heal. At 100 of 200 the
    // heal is 10, and the call receives the change 10 and the result 110.
    if (s->hp < 0.999f * s->maxHp) {
        const float heal = 0.05f * s->maxHp;
        s->ChangeHp(heal, s->hp + heal);
    }
}

// --- Abilities ---------------------------------------------------------------------------------

void NewMonstrControl::AbilityCheck(std::uint8_t call) {
    if (network == nullptr || !network->ServerRole() || !wasInit) return;
    AbilityController* controller = Ability(call);
    // The server asks its own controller whether the ability exists, is enabled and has reloaded;
    // the client's button state counts for nothing.
    if (controller == nullptr || !controller->enable || !controller->IsActivaliable()) {
        platform::LogWarning(kModule, "an ability the creature of connection " + std::to_string(userId) +
                                          " lacks, or before its reload, is refused");
        return;
    }
    controller->CheckingOnServer();
}

// --- Factors and teams ---------------------------------------------------------------------------

void NewMonstrControl::SendDamageKoefFromClient(std::uint8_t k) { FactorOnServer(true, k); }
void NewMonstrControl::SendResistKoefFromClient(std::uint8_t k) { FactorOnServer(false, k); }

void NewMonstrControl::FactorOnServer(bool damage, std::uint8_t k) {
    Specifications* s = spec.TryGet();
    if (network == nullptr || !network->ServerRole() || s == nullptr || !wasInit) return;
    // Only these four steps exist; a value such as 3 is refused and the current factor stays.
    if (k != 1 && k != 2 && k != 4 && k != 8) {
        platform::LogWarning(kModule, "a factor of " + std::to_string(k) + " is refused");
        return;
    }
    if (s->isDead()) return;
    (damage ? s->multipleDamage : s->multipleResist) = k;
    // Remembered, so that clients joining later also receive the chosen factor.
    SendFunction(damage ? kSendDamageKoefToClient : kSendResistKoefToClient, SendFunctionType::SendAndRemember, {k});
}

void NewMonstrControl::ChangeTeamOnServer() {
    Specifications* s = spec.TryGet();
    NetworkPregraga* room = Room();
    if (s == nullptr || room == nullptr || !room->IsTeamPlay() || s->isCreator) return;
    // Bounded by the palette so that each team has a colour, and at least 1 so that the loop below
    // always finds a team.
    const auto teams = std::max<std::int32_t>(1, std::min<std::int32_t>(room->roomData.maxTeam, kTeamPalette.size()));
    std::vector<int> count(static_cast<std::size_t>(teams), 0);
    for (const auto& player : room->players) {
        const NewMonstrControl* p = player.TryGet();
        // The creature itself is left out of the count, since it is about to move.
        if (p == nullptr || p == this || !p->spec) continue;
        // The range check skips players without a team yet (-1) and protects the index into
        // `count`.
        if (p->spec->team >= 0 && p->spec->team < teams) ++count[static_cast<std::size_t>(p->spec->team)];
    }
    // Fewest players first; among equals the lowest number, other than the team it leaves.
    std::int16_t best = -1;
    for (std::int16_t t = 0; t < teams; ++t) {
        // With a single team the skip is off, otherwise `best` would stay at -1. Example with
        // three teams, counts 2, 1, 1 and the creature in team 1: team 0 is taken first, team 1 is
        // skipped, and team 2 wins with 1 against 2.
        if (t == s->team && teams > 1) continue;
        if (best < 0 || count[static_cast<std::size_t>(t)] < count[static_cast<std::size_t>(best)]) best = t;
    }
    s->team = best;
    const auto colour = TeamColour(best);
    s->teamColorFromServer = {colour[0], colour[1], colour[2], colour[3]};
    SendFunction(kChangeTeam, SendFunctionType::SendAndRemember, {best});
    SendFunction(kSetTeamColor, SendFunctionType::SendAndRemember, {colour});
}

// --- Moderation, kick, anti-bot --------------------------------------------------------------------

namespace {
/// The creature of the player with `user`, in the sender's room.
NewMonstrControl* CreatureOf(NetworkPregraga& room, const std::vector<std::uint8_t>& user) {
    // Ids are compared byte by byte; a player who is not in this room yields null, which callers
    // must expect.
    for (const auto& player : room.players) {
        if (NewMonstrControl* p = player.TryGet(); p != nullptr && p->userIDNow == user) return p;
    }
    return nullptr;
}
}  // namespace

// `newTotal` selects the meaning: -2 delivers a ledger for the sender's own record, -1 only passes
// the request on to the player named by `data`, and 0 or more sets that player's total first.
void NewMonstrControl::ResetTotalOnServer(std::int32_t newTotal, const std::vector<std::uint8_t>& data) {
    NetworkPregraga* room = Room();
    auto* server = ServerOf(network);
    if (room == nullptr || server == nullptr) return;
    if (newTotal == -2) {
        // The answer to a moderator's analysis request: kept on the server's record, never echoed.
        if (room->service != nullptr) room->service->KeepLedger(userIDNow, data);
        return;
    }
    // A moderator's request (the rights gate let only moderators on record through).
    if (newTotal < -1) return;
    NewMonstrControl* target = CreatureOf(*room, data);
    // The record is changed by user id, so it takes effect even when the player is not in the
    // room; only the message below needs a creature with a connection.
    if (newTotal >= 0 && room->service != nullptr) room->service->SetTotal(data, newTotal);
    if (target != nullptr && target->connection)
        server->SendFunctionToClient(*target, kResetTotal, target->connection, {newTotal, std::vector<std::uint8_t>{}});
}

void NewMonstrControl::ModerationBanOnServer(std::uint8_t d, std::int32_t day, const std::vector<std::uint8_t>& user,
                                             const std::string& nick) {
    NetworkPregraga* room = Room();
    auto* server = ServerOf(network);
    if (room == nullptr || server == nullptr || user.empty()) return;
    if (d != static_cast<std::uint8_t>(NetworkConstants::BanType::Ban) &&
        d != static_cast<std::uint8_t>(NetworkConstants::BanType::Mute)) {
        platform::LogWarning(kModule, "a sanction of kind " + std::to_string(d) + " is refused");
        return;
    }
    // The days travel as one byte: 400 becomes 255 and -3 becomes 0.
    const auto days = static_cast<std::uint8_t>(std::clamp(day, 0, 255));
    // Booked before the target is looked up, so the sanction also holds for a player who is not in
    // this room.
    if (room->service != nullptr) room->service->Sanction(userIDNow, user, d, days, nick);
    NewMonstrControl* target = CreatureOf(*room, user);
    if (target == nullptr || !target->connection) return;
    target->timeMute = d == static_cast<std::uint8_t>(NetworkConstants::BanType::Mute) ? days : target->timeMute;
    server->SendFunctionToClient(*target, kBanOrMute, target->connection, {d, days, target->isModerator, user});
    // Last, after the message that explains it. A mute leaves the connection open.
    if (d == static_cast<std::uint8_t>(NetworkConstants::BanType::Ban)) target->connection->Disconnect(14, days);
}

void NewMonstrControl::KickOnServer(const std::vector<std::uint8_t>& user) {
    NetworkPregraga* room = Room();
    auto* server = ServerOf(network);
    if (room == nullptr || server == nullptr) return;
    // One call with two meanings: with a user id it is a kick, handed to the service; with an
    // empty id it is the owner asking to be put back into the room.
    if (!user.empty()) {
        if (room->service != nullptr) room->service->Kick(user);
        return;
    }
    // The owner's reset button: it counts only while the offer is open.
    if (!canResetPosition) {
        platform::LogWarning(kModule,
                             "a position reset from connection " + std::to_string(userId) + " without the offer is refused");
        return;
    }
    // Each offer is good for one reset; `SendToClient` opens a new one if the creature leaves the
    // room square again.
    canResetPosition = false;
    GetObject().transform.SetPosition(room->GetPosition());
    forceSendUnreliableData = true;
    if (connection) server->SendFunctionToClient(*this, kKick, connection, {std::vector<std::uint8_t>{}});
}

void NewMonstrControl::AntiBotAnswered() {
    // An answer nobody asked for is ignored, so it cannot restart the activity time and put off
    // the next question.
    if (!antibotAsked) return;
    // Awards resume from here; those refused while the question was open are not made up.
    antibotAsked = false;
    TimeReset();
    platform::LogInfo(kModule, "connection " + std::to_string(userId) + " answered: a player is there");
}

}  // namespace vantrel::multiplayer
