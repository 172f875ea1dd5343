#pragma once
/// `RoomPool`: the lobby server's rooms. It keeps each kind of room available (one pass of the
/// pool controller a frame), opens room requests of a level band, shuts idle surplus rooms down,
/// and tells the lobby clients of every room change: open, player count, state, end.
///
/// Rooms run as room server sessions in this process (`AddLocalServer`), on ports from a range,
/// all in the one world of the process, each at its own centre (`Server::GetGameCenter`), so
/// nothing of one room reaches another. The room list and every room record are read and
/// written under `objectToLock` (re-entrant). Main thread, apart from readers that take the lock.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/lobby/room.h"
#include "multiplayer/match/bots_pool.h"
#include "net/objects/network_object_container.h"
#include "net/transport/net_clock.h"
#include "platform/net/udp_address.h"

namespace MyFramework::Network {
class Server;
}

namespace server {
class ServerStore;
}

namespace vantrel::server {

class RoomPool : public engine::Component {
public:
    using Room = multiplayer::Room;
    using RoomData = multiplayer::NetworkConstants::RoomData;

    /// Rooms the pool opens at most, on its own or asked.
    static constexpr std::size_t kMaxPoolRooms = 50;
    /// A room asked of a room process that has not been reported this long counts as not opened.
    static constexpr std::uint32_t kWaitForProcessMs = 5000;
    /// An empty room idle this long may be shut down, in milliseconds.
    static constexpr std::uint32_t kIdleMilliseconds = 300000;
    /// A room supplies its template while it holds fewer than this share of its capacity.
    static constexpr float kSupplyShare = 0.75f;
    /// Of the rooms the port range can hold, the standing rooms (the kinds the pool keeps open
    /// by itself) leave a quarter, and at least two, to the rooms players ask for and to party rooms.
    static constexpr std::size_t kAskedRoomsShare = 4;
    static constexpr std::size_t kMinAskedRooms = 2;

    struct Options {
        std::uint16_t firstPort = 20100;  ///< the range room servers bind in
        std::uint16_t lastPort = 20199;
        std::optional<platform::UdpAddress> bindAddress;  ///< loopback when absent
        const MyFramework::Network::NetClock* clock = nullptr;
        /// The room session's templates, in wire order; the match's own when empty.
        std::vector<MyFramework::Network::NetworkObjectContainer> roomTemplates;
        /// The players' record the rooms book awards and check rights in; none: nothing is booked.
        ::server::ServerStore* store = nullptr;
        /// The most bots each room keeps.
        std::int32_t roomBots = multiplayer::BotsPool::kMaxBot;
    };

    std::recursive_mutex objectToLock;
    std::vector<Room> rooms;
    /// The next room number; numbers still in use are skipped when it wraps.
    std::uint8_t idRoom = 1;
    /// A party room may be opened, under `partyName`.
    bool needCreatePartyRoom = false;
    std::string partyName;
    /// Whether the controller runs (the pool and its statistics stop when cleared).
    bool active = true;

    void Configure(Options options);
    /// Told of every room change (open, count, state, end), on the main thread.
    void SetAnnounce(std::function<void(const Room&)> announce) { announce_ = std::move(announce); }
    /// How a room is opened and shut down; the pool's own sessions unless replaced.
    void SetRoomHost(std::function<bool(const RoomData&)> open, std::function<void(Room&)> close) {
        open_ = std::move(open);
        close_ = std::move(close);
    }

    /// Opens a room with the next free number.
    bool NewRoom(RoomData roomData);
    /// Starts a room server session in this process on the first free port of the range; none
    /// when every port is taken (logged once, and once more when a port is free again).
    MyFramework::Network::Server* AddLocalServer(const RoomData& roomData);
    /// One pass of the pool controller; true when it opened a room.
    bool CreateNewRoomController();
    /// A room request of the client `asker`: opens a room of its band unless a fitting one has
    /// room. Refused (false) while the asker's last request has not opened its room yet, or when
    /// the pool holds its most rooms.
    bool NeedRoom(std::int32_t asker, std::uint8_t levelCreature, std::int16_t mapFilter);
    /// Ends a room: state `GameDestroy`, told to the lobby clients, out of the list.
    void DeleteRoomData(std::uint16_t port);
    /// Sets a room's player count or state and tells the lobby clients.
    void SetCount(std::uint16_t port, std::uint8_t count);
    void SetState(std::uint16_t port, Room::RoomState state);

    /// Rooms of a room process: a record it reports (opened or changed) and the end of all of its
    /// rooms when the process is gone.
    void Upsert(const Room& room, int process);
    void DropProcess(int process);
    /// A room process was asked to open the room numbered `id`: the controller opens nothing
    /// more until it is reported (or 5 s have passed).
    void WaitForRoom(std::uint8_t id);

    /// The room-list package for a new lobby client, and the rooms past the package's 255.
    std::vector<std::uint8_t> RoomList();
    std::vector<Room> RoomsPastList();
    /// Players in all rooms.
    int PlayerCount();
    /// The most standing rooms the pool opens with its port range: what the range holds (at most
    /// `kMaxPoolRooms`) less the share kept for asked rooms.
    std::size_t MaxStandingRooms() const;

    void OnFrame() override;

private:
    std::uint32_t Now() const;
    Room* FindRoom(std::uint16_t port);
    void Announce(const Room& room);
    void Close(Room& room);
    /// The first template `room` matches, or -1.
    static int TemplateOf(const Room& room);
    /// A room of a kind the pool keeps open by itself: neither asked by a player nor a party's.
    static bool IsStanding(const RoomData& room);

    /// Opens a room with the next free number; that number, or none when it failed.
    std::optional<std::uint8_t> OpenRoom(RoomData roomData);
    /// Forgets the room requests that are answered: their room is listed, or the wait is over.
    void CloseAnsweredRequests();

    struct OpenRequest {
        std::uint8_t id = 0;
        std::uint32_t since = 0;
    };

    Options options_;
    std::map<std::int32_t, OpenRequest> openRequests_;
    std::function<void(const Room&)> announce_;
    std::function<bool(const RoomData&)> open_;
    std::function<void(Room&)> close_;
    std::vector<engine::Ref<MyFramework::Network::Server>> servers_;
    std::uint32_t startTime_ = 0;
    std::optional<std::uint8_t> waitingFor_;
    std::uint32_t waitingSince_ = 0;
    bool started_ = false;
    /// Every port of the range was taken at the last try (logged once, until a room opens again).
    bool portsTaken_ = false;
};

}  // namespace vantrel::server
