#pragma once
/// `RoomSession`: the server session of one room on its port. It knows the room session's
/// templates (`multiplayer::RoomSessionTemplates`), makes the room's main object
/// (`NetworkPregraga`) in its first frame, and for each client that connects checks who it is (the
/// user id and secret of the connect data against the server's record, as the lobby does) and
/// makes its player creature (`NewMonstrControl`) and its match chat. A banned player's creature
/// is told so (call 23) and the connection is then ended by the server itself.
///
/// It is the room's `RoomService`: the players' records, the bookings of awards (gathered and
/// written together once a second), bans, mutes, totals and kicks, all against the store. Every
/// received call passes its rights gate (`MayRun`): a creature's calls only from its owner, the
/// moderation calls only from moderators on record, a respawn only while dead, an ability only
/// while alive, carried and recharged; a refusal is logged with the sender and dropped.
///
/// The room's 10 Hz step (`NetworkPregraga::ServerStep`) runs in the world's physics step.
/// Several rooms share the process's world, each at its own centre. Main thread, apart from
/// the admission, which runs on the transport's receive thread and only reads the store.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/chat/chat_filter.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/match/bots_pool.h"
#include "multiplayer/match/room_service.h"
#include "net/session/server.h"
#include "server/store/server_store.h"

namespace vantrel::multiplayer {
class NetworkChat;
class NetworkPregraga;
}  // namespace vantrel::multiplayer

namespace vantrel::server {

class RoomSession : public MyFramework::Network::Server, public multiplayer::RoomService {
public:
    /// Milliseconds between two writes of the gathered award bookings.
    static constexpr std::uint32_t kBookingMilliseconds = 1000;

    RoomSession();
    RoomSession(const RoomSession& other);

    /// The room's record; set before `StartConnect`.
    void SetRoomData(const multiplayer::NetworkConstants::RoomData& roomData) { roomData_ = roomData; }
    const multiplayer::NetworkConstants::RoomData& RoomData() const { return roomData_; }
    /// The server's record of players; it must outlive the session. None: everyone is
    /// accepted, nobody is a moderator and nothing is booked.
    void SetStore(::server::ServerStore* store) { store_ = store; }
    /// The most bots the room keeps (0 to `BotsPool::kMaxBot`); set before `StartConnect`.
    void SetMaxBots(std::int32_t maxBots) { maxBots_ = maxBots; }
    /// The room's main object, once the session runs.
    multiplayer::NetworkPregraga* Room() const;

    // RoomService
    std::vector<std::uint8_t> UserIdOf(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection) override;
    PlayerOnRecord Player(const std::vector<std::uint8_t>& userId) override;
    void BookAward(const std::vector<std::uint8_t>& userId, std::int32_t dna) override;
    void Sanction(const std::vector<std::uint8_t>& moderator, const std::vector<std::uint8_t>& target, std::uint8_t kind,
                  std::int32_t days, const std::string& nick) override;
    void SetTotal(const std::vector<std::uint8_t>& target, std::int32_t total) override;
    void KeepLedger(const std::vector<std::uint8_t>& userId, const std::vector<std::uint8_t>& ledger) override;
    void Kick(const std::vector<std::uint8_t>& target) override;

    /// A line a player typed in the match (chat call 0): muted players, the chat filter and
    /// its refusals as in the lobby; then, under the sender's creature name, team and colours, to
    /// every client whose team rule shows it.
    void MatchLine(multiplayer::NetworkChat& from, const std::string& chatMessage, std::uint8_t sendType);

    /// Writes the gathered bookings now (also done once a second and when the session ends).
    void FlushBookings();

    void OnFrame() override;
    void OnPhysicsStep() override;
    /// The server stops: one log line for each player with what the room held of him last
    /// (health, match DNA, team, dead), then the network goes off.
    void OnQuit() override;
    void OnDestroyed() override;

protected:
    void InitObjects() override;
    void CompliteConnectionCallback(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection) override;

private:
    void StartRoom();
    void MakeClientObjects(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection);
    bool Rights(const MyFramework::Network::MethodRunRPC& call, MyFramework::Network::NetworkObject& target, std::string& reason);

    multiplayer::NetworkConstants::RoomData roomData_;
    ::server::ServerStore* store_ = nullptr;
    std::int32_t maxBots_ = multiplayer::BotsPool::kMaxBot;
    multiplayer::ChatFilter chatFilter_;
    engine::Ref<multiplayer::NetworkPregraga> room_;
    bool roomStarted_ = false;
    std::mutex bookingLock_;
    /// Awards gathered since the last write, by user id.
    std::map<std::vector<std::uint8_t>, std::int64_t> bookings_;
    std::uint32_t lastBooking_ = 0;
    std::uint32_t bookingSerial_ = 0;
};

}  // namespace vantrel::server
