/*
 * Runs one match room as a server session: it creates the room and its world once the port is
 * bound, admits clients, judges their remote calls and relays match chat. The user id and secret a
 * client connects with are parsed from its connection, and that user id is the key to everything
 * kept about the player: rights, sanctions and ledger. The room object gets this session as its
 * `service`, which is how match code reaches the record methods at the end. Awards gather in
 * memory under a lock and go to the store at intervals and at shutdown. The store is optional;
 * without one, identities are not checked and nothing is booked.
 */
#include "server/rooms/room_session.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

#include "creature/combat/specifications.h"
#include "creature/parts/ability_controller.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/chat/system_lines.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_food_decor_start.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "net/objects/method_rpc.h"
#include "platform/log/log_sink.h"
#include "server/store/clock_and_hex.h"
#include "server/store/premium.h"

namespace vantrel::server {

using multiplayer::NetworkConstants;
using multiplayer::NetworkPregraga;
using multiplayer::NewMonstrControl;
using multiplayer::RoomTemplate;
using MyFramework::Network::CallArguments;
using MyFramework::Network::MethodRunRPC;
using MyFramework::Network::NetworkObject;
using MyFramework::Network::ReliableUdpClient_OLD;

namespace {
constexpr const char* kModule = "room";

// Rounds up to whole days and fits the result into a byte: 1 second left gives 1, 90000 seconds
// give 2, and 400 days give 255. A time already past gives 0.
std::uint8_t DaysLeft(std::int64_t until, std::int64_t now) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>((until - now + 86399) / 86400, 0, 255));
}
}  // namespace

namespace {
/// Match lines reach the room of the chat object's session.
void RouteMatchLines() {
    // The handler is one static shared by all chat objects of the process, so it holds no session
    // and finds the room through the chat's own `network`. Each constructor sets the same
    // function, so it does not matter which session did so last. Chats of other kinds of session
    // are ignored.
    multiplayer::NetworkChat::onMatchLine = [](multiplayer::NetworkChat& from, const std::string& text, std::uint8_t type) {
        if (auto* room = dynamic_cast<RoomSession*>(from.network)) room->MatchLine(from, text, type);
    };
}
}  // namespace

RoomSession::RoomSession() {
    SetCallRights(
        [this](const MethodRunRPC& call, NetworkObject& target, std::string& reason) { return Rights(call, target, reason); });
    RouteMatchLines();
}

// The rights check captures `this`, so the copy installs its own; one carried over would ask the
// other session. Awards waiting in the original are not copied, which keeps them from being booked
// twice.
RoomSession::RoomSession(const RoomSession& other) : Server(other), roomData_(other.roomData_), store_(other.store_) {
    SetCallRights(
        [this](const MethodRunRPC& call, NetworkObject& target, std::string& reason) { return Rights(call, target, reason); });
    RouteMatchLines();
}

// Null until `StartRoom` has made the room object, so callers must check.
NetworkPregraga* RoomSession::Room() const { return room_.TryGet(); }

void RoomSession::InitObjects() {
    // Templates handed to the session beforehand are kept; the match's own fill in only for an
    // empty list.
    if (networkObjects.empty()) networkObjects = multiplayer::RoomSessionTemplates(GetWorld());
    // The table build ran before this; the templates are set again for a session given none.
    ConfigNetworkObjects();
    Server::InitObjects();
}

// Called from `OnFrame`. The flag is set before anything can fail, so a room object that could not
// be made is not tried again every frame.
void RoomSession::StartRoom() {
    // Once the port is bound: the room's centre and seed come from it.
    roomStarted_ = true;
    auto* room = dynamic_cast<NetworkPregraga*>(
        Instantiate(static_cast<std::uint8_t>(RoomTemplate::NetworkPregraga), nullptr, 0));
    if (room == nullptr) return;
    // The room data, the service and the start callback must all be in place before
    // `StartServerHalf` below, which sets the room going.
    room->roomData = roomData_;
    room->service = this;
    room_ = engine::Ref<NetworkPregraga>(room);
    // After the obstacles: the room's bots, food and decor, placed clear of them.
    room->onServerStart.push_back([this](NetworkPregraga& started) {
        multiplayer::RoomWorldSetup setup;
        // A size of 0 or less leaves the default of `RoomWorldSetup` in force.
        if (roomData_.roomSize > 0) setup.roomSize = float(roomData_.roomSize);
        setup.minLevel = roomData_.minLevel;
        setup.maxLevel = roomData_.maxLevel;
        setup.partyRoom = roomData_.partyRoom;
        setup.roomName = roomData_.roomName;
        setup.maxBots = maxBots_;
        // Holds a reference that can turn empty instead of a bare pointer, because the world may
        // ask for the count after the room object is gone; the answer is then 0.
        setup.playerCount = [roomRef = engine::Ref<NetworkPregraga>(&started)] {
            const NetworkPregraga* r = roomRef.TryGet();
            return r != nullptr ? r->players.size() : std::size_t{0};
        };
        multiplayer::StartRoomWorld(*this, setup);
    });
    room->StartServerHalf();
}

// Both refusals return before any object is queued and before the base class hears of the
// connection, so a refused client leaves nothing behind in the room.
void RoomSession::CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    if (!connection) return;
    auto data = multiplayer::ConnectData::FromBytes(connection->UserId());
    if (!data) {
        platform::LogWarning(kModule,
                             "refused " + connection->Address().ToString() + ": connect data without a user id and secret");
        connection->Disconnect(NetworkConstants::kRefused, NetworkConstants::kRefusedConnectData);
        return;
    }
    if (store_ != nullptr) {
        // A room port is open to anyone: the same check as the lobby's, so no one plays as another.
        const auto verdict = store_->CheckIdentity(data->userId, data->secret, UnixNow());
        // `Failed` is refused like `Refused`: when the check itself cannot be made, the player
        // stays out rather than coming in unverified.
        if (verdict == ::server::IdentityVerdict::Refused || verdict == ::server::IdentityVerdict::Failed) {
            platform::LogWarning(kModule, "refused " + connection->Address().ToString() + ": user " + Hex(data->userId) +
                                              " came without its secret");
            connection->Disconnect(NetworkConstants::kRefused, NetworkConstants::kRefusedIdentity);
            return;
        }
    }
    // Objects are created on the main thread, so the work is queued; the captured pointer keeps
    // the connection alive until then.
    ToMainThread([this, connection] { MakeClientObjects(connection); });
    Server::CompliteConnectionCallback(connection);
}

void RoomSession::MakeClientObjects(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    // The client may have gone between the queueing and this call; it then gets no objects.
    if (!connection->IsActive()) return;
    Instantiate(static_cast<std::uint8_t>(RoomTemplate::NewMonstrControl), connection, 0);
    InstantiateFor(static_cast<std::uint8_t>(RoomTemplate::NetworkChat), connection);
}

// A line passes the addressee check, the mute and the chat filter in that order, and the first
// failure drops it. What remains is sent to each connected reader whose team may see it. The
// sender's own chat is not left out of that loop.
void RoomSession::MatchLine(multiplayer::NetworkChat& from, const std::string& chatMessage, std::uint8_t sendType) {
    using multiplayer::ChatFilter;
    using multiplayer::NetworkChat;
    const std::string who = "connection " + std::to_string(from.userId);
    // Answers the sender alone, with a message key and its arguments.
    auto systemLine = [&](const char* key, std::vector<std::string> arguments) {
        if (from.connection)
            SendFunctionToClient(from, NetworkChat::kSendToChatAdv, from.connection,
                                 {std::string(key), std::move(arguments), std::vector<float>{1.0f, 0.85f, 0.4f}});
    };
    if (sendType != static_cast<std::uint8_t>(multiplayer::SendToChatType::ToAll) &&
        sendType != static_cast<std::uint8_t>(multiplayer::SendToChatType::ToTeam)) {
        platform::LogWarning(kModule, "match line from " + who + " dropped: no such addressee " + std::to_string(sendType));
        return;
    }
    const auto senderId = UserIdOf(from.connection);
    const std::int64_t now = UnixNow();
    if (const auto mute = store_ != nullptr ? store_->ActiveSanction(senderId, ::server::SanctionKind::Mute, now)
                                            : std::nullopt) {
        platform::LogInfo(kModule, "match line from " + who + " dropped: muted");
        // Minutes left, rounded up: 61 seconds give 2, and a single second still gives 1 rather
        // than 0.
        systemLine(multiplayer::kChatMuted, {std::to_string((mute->until - now + 59) / 60)});
        return;
    }
    const float seconds = static_cast<float>(RealtimeMilliseconds()) / 1000.0f;
    switch (chatFilter_.Check(senderId, chatMessage, seconds)) {
        case ChatFilter::Verdict::Allowed: break;
        // An empty line is dropped without a log entry or an answer to the sender.
        case ChatFilter::Verdict::Empty: return;
        case ChatFilter::Verdict::TooLong:
            platform::LogInfo(kModule, "match line from " + who + " dropped: too long");
            systemLine(multiplayer::kChatTooLong, {std::to_string(ChatFilter::kMaxLineChars)});
            return;
        case ChatFilter::Verdict::TooFast:
            platform::LogInfo(kModule, "match line from " + who + " dropped: too many lines");
            systemLine(multiplayer::kChatTooFast, {});
            return;
        case ChatFilter::Verdict::Repeated:
            platform::LogInfo(kModule, "match line from " + who + " dropped: repeated");
            systemLine(multiplayer::kChatRepeated, {});
            return;
    }
    // Who speaks is the server's knowledge: the connection's creature gives the name and team.
    std::string nick;
    // -1 stands for no team. It stays, with the white colour, when the sender has no creature or
    // the creature has no specifications.
    std::int16_t team = -1;
    std::vector<float> teamColour{1, 1, 1};
    for (auto* object : Objects()) {
        auto* creature = dynamic_cast<NewMonstrControl*>(object);
        if (creature == nullptr || creature->connection != from.connection) continue;
        nick = creature->creature.name();
        if (const Specifications* s = creature->spec.TryGet()) {
            team = s->team;
            if (team >= 0) teamColour = {s->colorTeam.r, s->colorTeam.g, s->colorTeam.b};
        }
        break;
    }
    // Call arguments are typed variants, so each value's type counts as much as its place: a plain
    // 0 instead of `std::uint8_t{0}` would be a different argument. The list is built once and is
    // the same for every reader.
    const CallArguments line = {ChatFilter::CutToCharacters(nick, ChatFilter::kMaxNickChars),
                                ChatFilter::DublicateControll(chatMessage),
                                sendType,
                                std::uint8_t{0},
                                teamColour,
                                team,
                                senderId,
                                ::server::NickColour(store_, senderId, now)};
    for (auto* object : Objects()) {
        auto* chat = dynamic_cast<NetworkChat*>(object);
        if (chat == nullptr || !chat->connection) continue;
        // Each reader's team decides, as its own client would.
        std::int16_t readerTeam = -1;
        // The reader's creature is found through the shared connection. A reader without one keeps
        // team -1, and `TeamLineShown` decides on that.
        for (auto* other : Objects()) {
            auto* creature = dynamic_cast<NewMonstrControl*>(other);
            if (creature == nullptr || creature->connection != chat->connection) continue;
            if (const Specifications* s = creature->spec.TryGet()) readerTeam = s->team;
            break;
        }
        if (!NetworkChat::TeamLineShown(team, sendType, readerTeam)) continue;
        SendFunctionToClient(*chat, NetworkChat::kSendToChatToClient, chat->connection, line);
    }
}

void RoomSession::OnFrame() {
    // The start waits here because the port is bound only some time after the session is created.
    // It comes before the base class's frame, so the room exists when that runs.
    if (!roomStarted_ && IsConnect()) StartRoom();
    Server::OnFrame();
    const std::uint32_t now = RealtimeMilliseconds();
    // Awards are written once per interval rather than one by one, so many small awards to a
    // player become a single booking.
    if (now - lastBooking_ >= kBookingMilliseconds) {
        lastBooking_ = now;
        FlushBookings();
    }
}

void RoomSession::OnPhysicsStep() {
    // Steps that come before the room object exists do nothing.
    if (NetworkPregraga* room = room_.TryGet()) room->ServerStep();
}

void RoomSession::OnQuit() {
    if (NetworkPregraga* room = room_.TryGet()) {
        // Leaves a log line with the final state of each player in the match; players whose
        // creature was not yet set up are skipped.
        for (const auto& player : room->players) {
            const NewMonstrControl* creature = player.TryGet();
            const Specifications* s = creature != nullptr ? creature->spec.TryGet() : nullptr;
            if (s == nullptr || !creature->wasInit) continue;
            std::ostringstream line;
            line << "room " << Port() << " stops: player " << creature->id << " hp " << s->hp << " maxHp " << s->maxHp << " dna "
                 << s->dnk << " team " << s->team << (s->isDead() ? " dead" : " alive");
            platform::LogInfo(kModule, line.str());
        }
    }
    FlushBookings();
    Server::OnQuit();
}

void RoomSession::OnDestroyed() {
    // Catches awards made since `OnQuit`, or all of them when the session ends without it. Each
    // flush empties the map, so nothing is booked twice.
    FlushBookings();
    Server::OnDestroyed();
}

// --- Rights ------------------------------------------------------------------------------------

bool RoomSession::Rights(const MethodRunRPC& call, NetworkObject& target, std::string& reason) {
    // Judges a client's call on a creature; false refuses it, with the cause in `reason`. Calls on
    // other objects pass, and so do creature methods not listed in the switch, so a new method
    // that needs a limit needs its own case.
    auto* creature = dynamic_cast<NewMonstrControl*>(&target);
    if (creature == nullptr) return true;
    const Specifications* spec = creature->spec.TryGet();
    // Missing specifications count as not alive: an ability is then refused, while a respawn is
    // let through if the creature was set up.
    const bool alive = spec != nullptr && spec->isAlive();
    // A function rather than a value, so the store is read only for the calls that depend on it,
    // and afresh each time.
    auto moderatorOnRecord = [&] { return Player(UserIdOf(call.connection)).moderator; };
    switch (call.idM) {
        case NewMonstrControl::kSendMonstr:
            if (creature->wasInit) {
                reason = "a second creature for one player";
                return false;
            }
            return true;
        case NewMonstrControl::kResetMobFromClient:
            if (!creature->wasInit || alive) {
                reason = "a respawn while the creature lives";
                return false;
            }
            return true;
        case NewMonstrControl::kOnElectricalDischargeFromClient:
        case NewMonstrControl::kOnShipFromClient:
        case NewMonstrControl::kOnStrelaFromClient:
        case NewMonstrControl::kOnPoisonFromClient: {
            // The method number doubles as the key of the ability, so these four calls share one
            // check: the creature is set up and alive, and the ability is present, enabled and
            // ready.
            const AbilityController* controller = creature->Ability(call.idM);
            if (!creature->wasInit || !alive || controller == nullptr || !controller->enable || !controller->IsActivaliable()) {
                reason = "an ability the creature lacks, has not reloaded, or while dead";
                return false;
            }
            return true;
        }
        case NewMonstrControl::kChangeTeam:
            // Exactly one 16-bit argument with the value 0x7FFF passes. The type is tested first
            // because `std::get` throws on a variant holding another type.
            if (call.param.size() != 1 || std::get_if<std::int16_t>(&call.param[0]) == nullptr ||
                std::get<std::int16_t>(call.param[0]) != 0x7FFF) {
                reason = "a team of the client's own choosing";
                return false;
            }
            return true;
        case NewMonstrControl::kResetTotal: {
            // A total that is absent or of another type leaves the pointer null and goes on to the
            // moderator check.
            const auto* total = call.param.empty() ? nullptr : std::get_if<std::int32_t>(&call.param[0]);
            if (total != nullptr && *total == -2) return true;  // the owner's ledger, asked for by a moderator
            if (!moderatorOnRecord()) {
                reason = "a total change from a player who is no moderator on record";
                return false;
            }
            return true;
        }
        case NewMonstrControl::kModerationBan:
            if (!moderatorOnRecord()) {
                reason = "a ban or mute from a player who is no moderator on record";
                return false;
            }
            return true;
        case NewMonstrControl::kKick: {
            const auto* user = call.param.empty() ? nullptr : std::get_if<std::vector<std::uint8_t>>(&call.param[0]);
            // Only a kick that names a user needs the moderator right.
            if (user != nullptr && !user->empty() && !moderatorOnRecord()) {
                reason = "a kick from a player who is no moderator on record";
                return false;
            }
            return true;
        }
        default: return true;
    }
}

// --- The players' records ------------------------------------------------------------------------

std::vector<std::uint8_t> RoomSession::UserIdOf(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    // Gives an empty id for a missing connection or data that does not parse; `Player`,
    // `BookAward` and `KeepLedger` take an empty id as nobody.
    if (!connection) return {};
    auto data = multiplayer::ConnectData::FromBytes(connection->UserId());
    return data ? data->userId : std::vector<std::uint8_t>{};
}

multiplayer::RoomService::PlayerOnRecord RoomSession::Player(const std::vector<std::uint8_t>& userId) {
    PlayerOnRecord record;
    // Without a store or an id the record keeps its defaults. The lookups below are independent,
    // so a player with no entry can still show a mute, a ban or a balance.
    if (store_ == nullptr || userId.empty()) return record;
    const std::int64_t now = UnixNow();
    if (auto player = store_->GetPlayer(userId)) {
        record.moderator = player->Has(::server::kModerator);
        record.creator = player->Has(::server::kPartyCreator);
    }
    if (auto mute = store_->ActiveSanction(userId, ::server::SanctionKind::Mute, now))
        record.muteDays = DaysLeft(mute->until, now);
    // At least 1, so an active ban cannot read as none: one ending this very second would
    // otherwise give 0 days.
    if (auto ban = store_->ActiveSanction(userId, ::server::SanctionKind::Ban, now))
        record.banDays = std::max<std::uint8_t>(1, DaysLeft(ban->until, now));
    // The ledger counts in 64 bits and the record in 32, so the balance is limited: 3000000000
    // becomes 2147483647, and a negative balance becomes 0.
    if (auto ledger = store_->GetLedger(userId))
        record.total = static_cast<std::int32_t>(std::clamp<std::int64_t>(ledger->balance, 0, INT32_MAX));
    return record;
}

void RoomSession::BookAward(const std::vector<std::uint8_t>& userId, std::int32_t dna) {
    // Only adds to the sum waiting in memory, so awards of 5 and 7 are later booked as one 12.
    // Zero and negative amounts are ignored; a reduction goes through `SetTotal`.
    if (store_ == nullptr || userId.empty() || dna <= 0) return;
    std::lock_guard guard(bookingLock_);
    bookings_[userId] += dna;
}

void RoomSession::FlushBookings() {
    std::map<std::vector<std::uint8_t>, std::int64_t> due;
    {
        // The map is swapped out under the lock and written after it is released, so `BookAward`
        // does not wait for the store.
        std::lock_guard guard(bookingLock_);
        due.swap(bookings_);
    }
    if (store_ == nullptr || due.empty()) return;
    const std::int64_t now = UnixNow();
    // Tells apart two flushes in the same second, as when `OnQuit` and `OnDestroyed` follow each
    // other. `SetTotal` draws on the same counter.
    ++bookingSerial_;
    for (const auto& [user, amount] : due) {
        // One booking per player and second, under a key no other write of this room repeats.
        const std::string key = "room " + std::to_string(Port()) + " " + std::to_string(now) + " " +
                                std::to_string(bookingSerial_);
        const auto result = store_->Book(user, key, amount, now);
        if (result == ::server::BookResult::Failed)
            platform::LogError(kModule, "the award of " + std::to_string(amount) + " DNA to " + Hex(user) + " was not stored");
    }
}

void RoomSession::Sanction(const std::vector<std::uint8_t>& moderator, const std::vector<std::uint8_t>& target, std::uint8_t kind,
                           std::int32_t days, const std::string& nick) {
    if (store_ == nullptr) return;
    ::server::Sanction sanction;
    sanction.userId = target;
    // Any kind other than a mute is stored as a ban.
    sanction.kind = kind == static_cast<std::uint8_t>(::server::SanctionKind::Mute) ? ::server::SanctionKind::Mute
                                                                                    : ::server::SanctionKind::Ban;
    // Days are held to 0 to 3650, so 7 days end 604800 seconds from now, and a negative number
    // ends at the present moment. The product is taken in 64 bits.
    sanction.until = UnixNow() + std::int64_t{std::clamp(days, 0, 3650)} * 86400;
    sanction.nick = nick;
    sanction.byModerator = moderator;
    if (!store_->SetSanction(sanction)) platform::LogError(kModule, "the sanction of " + Hex(target) + " was not stored");
    platform::LogInfo(kModule,
                      "moderator " + Hex(moderator) + " set a sanction of kind " + std::to_string(kind) + " on " + Hex(target));
}

void RoomSession::SetTotal(const std::vector<std::uint8_t>& target, std::int32_t total) {
    if (store_ == nullptr) return;
    auto ledger = store_->GetLedger(target);
    if (!ledger) return;
    // The total is not overwritten but reached by booking the difference: a balance of 500 and a
    // wanted total of 200 book -300. A player without a ledger is left alone.
    const std::int64_t change = std::int64_t{total} - ledger->balance;
    if (change == 0) return;
    const std::int64_t now = UnixNow();
    store_->Book(target, "moderation " + std::to_string(now) + " " + std::to_string(++bookingSerial_), change, now);
}

void RoomSession::KeepLedger(const std::vector<std::uint8_t>& userId, const std::vector<std::uint8_t>& ledger) {
    if (store_ == nullptr || userId.empty()) return;
    // The store decides whether the bytes read as a ledger; a false answer is logged and goes no
    // further.
    if (!store_->MergeLedger(userId, ledger))
        platform::LogWarning(kModule, "a ledger answer of " + Hex(userId) + " does not read as a ledger");
}

void RoomSession::Kick(const std::vector<std::uint8_t>& target) {
    for (NetworkObject* object : Objects()) {
        auto* creature = dynamic_cast<NewMonstrControl*>(object);
        // The search does not stop at the first match, so every connected creature under this user
        // id is disconnected.
        if (creature == nullptr || creature->userIDNow != target || !creature->connection) continue;
        platform::LogInfo(kModule, "user " + Hex(target) + " kicked");
        creature->connection->Disconnect(7, 0);
    }
}

}  // namespace vantrel::server
