/*
 * Keeps the list of open rooms, in this process or in others, and decides when rooms open and
 * close. Rooms enter the list through `AddLocalServer` or `Upsert` and leave it through
 * `DeleteRoomData`, which erases the entry, so pointers and iterators into the list do not survive
 * it. Each frame `OnFrame` drops rooms whose session has ended and then lets the controller make
 * at most one change, while `NeedRoom` serves single players who ask for a room. The list is
 * guarded by `objectToLock`, which nested calls take again, so it must be a lock its holder can
 * take twice.
 */
#include "server/rooms/room_pool.h"

#include "multiplayer/lobby/session_templates.h"
#include "server/rooms/room_session.h"

#include <algorithm>
#include <array>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"

namespace vantrel::server {

using MyFramework::Network::Server;
using RoomType = RoomPool::RoomData::RoomType;

namespace {
constexpr const char* kModule = "rooms";
constexpr std::int16_t kRoomCapacity = 100;
constexpr std::uint32_t kControllerDelayMs = 1000;

// A filter outside 0 to 2 passes no room, so `NeedRoom` answers such a request with false.
bool PassesFilter(const RoomPool::RoomData& room, std::int16_t mapFilter) {
    switch (mapFilter) {
        case 0: return true;
        case 1: return !room.isTeamPlay;
        case 2: return room.isTeamPlay;
        default: return false;
    }
}
}  // namespace

void RoomPool::Configure(Options options) { options_ = std::move(options); }

std::uint32_t RoomPool::Now() const {
    return options_.clock ? options_.clock->RealtimeMilliseconds()
                          : MyFramework::Network::SystemNetClock().RealtimeMilliseconds();
}

RoomPool::Room* RoomPool::FindRoom(std::uint16_t port) {
    auto found = std::find_if(rooms.begin(), rooms.end(), [port](const Room& room) { return room.port == port; });
    return found == rooms.end() ? nullptr : &*found;
}

// Gives the index of the first template of the room's kind, or -1 when none matches; the
// controller turns -1 into 0 before it indexes its tables.
int RoomPool::TemplateOf(const Room& room) {
    const auto& maps = multiplayer::RoomTemplates();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (room.roomData.SameKind(maps[i])) return static_cast<int>(i);
    }
    return -1;
}

// Standing rooms are those the controller keeps open unasked; rooms players ask for and party
// rooms do not count towards `MaxStandingRooms`.
bool RoomPool::IsStanding(const RoomData& room) { return room.roomType != RoomType::Simple && !room.partyRoom; }

std::size_t RoomPool::MaxStandingRooms() const {
    if (options_.lastPort < options_.firstPort) return 0;
    // Both ends of the range count: ports 20100 to 20199 are 100 ports, before the cap of
    // `kMaxPoolRooms`.
    const std::size_t held = std::min(std::size_t(options_.lastPort - options_.firstPort) + 1, kMaxPoolRooms);
    const std::size_t kept = std::max(kMinAskedRooms, held / kAskedRoomsShare);
    // The comparison keeps the unsigned difference from wrapping: a range no larger than the share
    // kept for asked rooms leaves no place for standing ones.
    return held > kept ? held - kept : 0;
}

void RoomPool::Announce(const Room& room) {
    if (announce_) announce_(room);
}

bool RoomPool::NewRoom(RoomData roomData) { return OpenRoom(std::move(roomData)).has_value(); }

std::optional<std::uint8_t> RoomPool::OpenRoom(RoomData roomData) {
    std::lock_guard guard(objectToLock);
    // The number wraps after 255; a number still shown in the list is never given twice, and 0
    // is no number.
    std::optional<std::uint8_t> free;
    // With 256 tries each number comes up once, so the search fails only when 1 to 255 are all
    // listed. With `idRoom` at 255 and room 255 still open, it passes 255, skips 0 and tries 1
    // next.
    for (int tries = 0; tries < 256 && !free; ++tries) {
        const std::uint8_t candidate = idRoom++;
        if (candidate == 0) continue;
        const bool used = std::any_of(rooms.begin(), rooms.end(),
                                      [candidate](const Room& room) { return room.roomData.id == candidate; });
        if (!used) free = candidate;
    }
    if (!free) {
        platform::LogWarning(kModule, "no room number is free; the room is not opened");
        return std::nullopt;
    }
    roomData.id = *free;
    // When `open_` is set it takes the place of opening a session here, and success then means
    // that the room was asked for; the entry itself arrives through `Upsert`.
    const bool opened = open_ ? open_(roomData) : AddLocalServer(roomData) != nullptr;
    if (!opened) return std::nullopt;
    return free;
}

Server* RoomPool::AddLocalServer(const RoomData& roomData) {
    std::lock_guard guard(objectToLock);
    // The counter is wider than a port, so a range that ends at 65535 still ends the loop.
    for (std::uint32_t port = options_.firstPort; port <= options_.lastPort; ++port) {
        const auto candidate = static_cast<std::uint16_t>(port);
        // This passes over the ports of all listed rooms, those of other processes included.
        if (FindRoom(candidate) != nullptr) continue;
        engine::Object& object = GetWorld().CreateObject("Room " + std::to_string(roomData.id));
        auto& server = object.AddComponent<RoomSession>();
        server.networkObjects = options_.roomTemplates.empty() ? multiplayer::RoomSessionTemplates(GetWorld())
                                                               : options_.roomTemplates;
        server.SetRoomData(roomData);
        server.SetStore(options_.store);
        server.SetMaxBots(options_.roomBots);
        server.maxPlayers = kRoomCapacity;
        server.roomSize = roomData.roomSize;
        server.playerLimit = roomData.maxPlayers;
        server.SetBindAddress(options_.bindAddress);
        server.SetClock(options_.clock);
        server.StartConnect(candidate);
        if (!server.IsConnect()) continue;  // the port is taken; the failed session removes itself
        Room room;
        room.port = server.Port();
        room.roomData = roomData;
        room.count = 0;
        room.state = Room::RoomState::WaitPlayers;
        room.server = &server;
        room.lastActiveTime = Now();
        rooms.push_back(room);
        servers_.emplace_back(&server);
        const std::uint16_t roomPort = room.port;
        // The callback keeps the port and not a pointer to the entry, because entries move when
        // the vector grows or shrinks. A count of 300 is stored as 255.
        server.SetConnectionCountChangeCallback(
            [this, roomPort](int count) { SetCount(roomPort, static_cast<std::uint8_t>(std::clamp(count, 0, 255))); });
        if (portsTaken_) {
            portsTaken_ = false;
            platform::LogInfo(kModule, "port " + std::to_string(roomPort) + " is free again; rooms open again");
        }
        platform::LogInfo(kModule, "room " + std::to_string(roomData.id) + " opened on port " + std::to_string(roomPort));
        Announce(room);
        return &server;
    }
    // The controller asks again every frame while all ports are taken: told once, until one frees.
    if (!portsTaken_) {
        portsTaken_ = true;
        platform::LogWarning(kModule, "no free port for a room between " + std::to_string(options_.firstPort) + " and " +
                                          std::to_string(options_.lastPort) + "; new rooms wait for one to free");
    }
    return nullptr;
}

void RoomPool::Close(Room& room) {
    // Copied first, since the reference must not be relied on once the room has been told to end.
    const std::uint16_t port = room.port;
    if (close_) {
        close_(room);
    } else if (room.server != nullptr) {
        for (const auto& ref : servers_) {
            // The raw pointer in the entry is just compared; the call goes through the live
            // reference, so a session that has already gone is not touched.
            if (ref.TryGet() == room.server) ref->TurnOffNetwork();
        }
    }
    DeleteRoomData(port);
}

// Holds the controller back until `Upsert` reports a room with this number or `kWaitForProcessMs`
// has passed. Otherwise the controller would see the same need again on the next frame and ask for
// a second room.
void RoomPool::WaitForRoom(std::uint8_t id) {
    waitingFor_ = id;
    waitingSince_ = Now();
}

void RoomPool::Upsert(const Room& reported, int process) {
    std::lock_guard guard(objectToLock);
    if (waitingFor_ == reported.roomData.id) waitingFor_.reset();
    Room* room = FindRoom(reported.port);
    if (room == nullptr) {
        rooms.push_back(reported);
        room = &rooms.back();
    } else {
        room->roomData = reported.roomData;
        room->count = reported.count;
        room->state = reported.state;
    }
    room->process = process;
    // A null server marks a room of another process. `OnFrame` skips such rooms in its check for
    // ended sessions, so they stay listed until they are closed or `DropProcess` removes them.
    room->server = nullptr;
    room->lastActiveTime = Now();
    Announce(*room);
}

void RoomPool::DropProcess(int process) {
    std::lock_guard guard(objectToLock);
    // The ports are gathered first because `DeleteRoomData` erases from the list this loop walks.
    std::vector<std::uint16_t> ports;
    for (const auto& room : rooms) {
        if (room.process == process) ports.push_back(room.port);
    }
    for (auto port : ports) DeleteRoomData(port);
}

// Makes one change at most per call, in this order: close a surplus idle room, close an empty
// party room when party rooms are off, open one room that a template still needs. The answer is
// true only when a room was opened or asked for.
bool RoomPool::CreateNewRoomController() {
    std::lock_guard guard(objectToLock);
    if (waitingFor_ && MyFramework::Network::Elapsed(Now(), waitingSince_) < kWaitForProcessMs) return false;
    waitingFor_.reset();
    const auto& maps = multiplayer::RoomTemplates();
    // One slot per template, so `RoomTemplates` must hold no more than 15 entries.
    std::array<bool, 15> need{};
    std::array<int, 15> empty{};
    int emptyParty = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) need[i] = maps[i].roomType != RoomType::Simple;

    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (!need[i]) continue;
        // A room filled to this share of its places no longer satisfies its template, so the next
        // one opens while the first still has room.
        const float supplied = kSupplyShare * static_cast<float>(maps[i].maxPlayers);
        for (auto r = rooms.rbegin(); r != rooms.rend(); ++r) {
            if (!r->roomData.SameKind(maps[i]) || r->IsReadyToDestroy() || !(static_cast<float>(r->count) < supplied)) continue;
            const int j = std::max(0, TemplateOf(*r));
            if (r->count == 0) {
                if (r->roomData.partyRoom) ++emptyParty;
                else if (r->roomData.roomType == RoomType::Cheat || r->roomData.roomType == RoomType::AllLevel) ++empty[j];
            }
            const bool openCheat = !r->roomData.partyRoom && r->roomData.roomType == RoomType::Cheat &&
                                   r->roomData.minLevel == 1 && r->roomData.maxLevel == 255;
            // An open cheat room must have an empty one beside it: if the sole room has a few
            // players, `empty[j]` is 0 and the need stays; an empty second room raises it to 1 and
            // ends the need. For other kinds one room below the share is enough.
            need[i] = openCheat ? empty[j] <= 0 : false;
        }
    }

    const std::uint32_t now = Now();
    for (auto& r : rooms) {
        if (r.count != 0 || MyFramework::Network::Elapsed(now, r.lastActiveTime) <= kIdleMilliseconds) continue;
        const int j = std::max(0, TemplateOf(r));
        const auto type = r.roomData.roomType;
        // Idle rooms of the asked kind go at once, the others only while another empty one of
        // their kind remains. With two empty all-level rooms one closes; the next call counts one,
        // and that one stays.
        const bool surplus = type == RoomType::Simple || (r.roomData.partyRoom && emptyParty >= 2) ||
                             (!r.roomData.partyRoom && type == RoomType::Cheat && empty[j] > 1) ||
                             (type == RoomType::AllLevel && empty[j] >= 2);
        if (surplus) {
            Close(r);
            // `Close` has erased the entry, so the loop cannot go on; further surplus rooms wait
            // for later calls.
            return false;
        }
    }

    // With party rooms switched off, the empty ones close without waiting out the idle time.
    if (!needCreatePartyRoom) {
        for (auto& r : rooms) {
            if (r.roomData.partyRoom && r.count == 0) {
                Close(r);
                return false;
            }
        }
    }

    if (rooms.size() >= kMaxPoolRooms) return false;
    // Standing rooms leave ports free for the rooms players ask for.
    const auto standing = static_cast<std::size_t>(
        std::count_if(rooms.begin(), rooms.end(), [](const Room& room) { return IsStanding(room.roomData); }));
    const bool standingFull = standing >= MaxStandingRooms();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (!need[i] || (maps[i].partyRoom && !needCreatePartyRoom)) continue;
        if (standingFull && IsStanding(maps[i])) continue;
        RoomData copy = maps[i];
        if (copy.partyRoom) copy.roomName = partyName;
        // The first template in need wins, so the order of the templates is their priority; if its
        // room cannot be opened, no other is tried in this call.
        return NewRoom(copy);
    }
    return false;
}

// A request ends when its room number appears in the list or after `kWaitForProcessMs`, so a room
// that never comes does not block its asker for good. The caller must hold `objectToLock`.
void RoomPool::CloseAnsweredRequests() {
    const std::uint32_t now = Now();
    std::erase_if(openRequests_, [this, now](const auto& entry) {
        const std::uint8_t id = entry.second.id;
        const bool listed = std::any_of(rooms.begin(), rooms.end(), [id](const Room& room) { return room.roomData.id == id; });
        return listed || MyFramework::Network::Elapsed(now, entry.second.since) >= kWaitForProcessMs;
    });
}

// True means that a fitting room is listed or has been asked for, not that a new one was opened.
// Each asker can have one open request at a time.
bool RoomPool::NeedRoom(std::int32_t asker, std::uint8_t levelCreature, std::int16_t mapFilter) {
    std::lock_guard guard(objectToLock);
    CloseAnsweredRequests();
    if (openRequests_.contains(asker)) {
        platform::LogInfo(kModule, "room request of client " + std::to_string(asker) + " refused: its last one is still open");
        return false;
    }
    // Level 0 counts as 1 and anything above 50 as 50, which keeps the level band below within 1
    // to 50.
    const int level = std::min<int>(levelCreature == 0 ? 1 : levelCreature, 50);
    for (const auto& r : rooms) {
        if (r.roomData.roomType == RoomType::Simple && r.count < r.roomData.maxPlayers && r.roomData.minLevel <= level &&
            level <= r.roomData.maxLevel && PassesFilter(r.roomData, mapFilter) && !r.IsReadyToDestroy())
            return true;
    }
    // Rooms asked of a room process and not reported yet count as well.
    if (rooms.size() + openRequests_.size() >= kMaxPoolRooms) {
        platform::LogWarning(kModule, "room request of client " + std::to_string(asker) +
                                          " refused: " + std::to_string(kMaxPoolRooms) + " rooms are open");
        return false;
    }
    for (const auto& pattern : multiplayer::RoomTemplates()) {
        if (pattern.roomType != RoomType::Simple || !PassesFilter(pattern, mapFilter)) continue;
        RoomData copy = pattern;
        // Integer division gives bands of five: level 23 gives 20 to 24, level 3 gives 1 to 4
        // because 0 is raised to 1, and level 50 gives 50 to 50.
        const int band = level / 5 * 5;
        copy.minLevel = static_cast<std::uint8_t>(band == 0 ? 1 : band);
        copy.maxLevel = static_cast<std::uint8_t>(band > 45 ? 50 : band + 4);
        const auto id = OpenRoom(copy);
        if (!id) return false;
        openRequests_[asker] = {*id, Now()};
        // A room of this process is listed already, and the request is answered with it.
        CloseAnsweredRequests();
        return true;
    }
    return false;
}

// An unknown port is ignored, so a room may be reported as ended twice. The state changes before
// the announcement, so listeners learn that the room is over while its entry still exists.
void RoomPool::DeleteRoomData(std::uint16_t port) {
    std::lock_guard guard(objectToLock);
    Room* room = FindRoom(port);
    if (room == nullptr) return;
    room->state = Room::RoomState::GameDestroy;
    if (room->needSendToPlayers) Announce(*room);
    platform::LogInfo(kModule, "room " + std::to_string(room->roomData.id) + " on port " + std::to_string(port) + " ended");
    // Read before the entry is erased. It is null for a room of another process, and then the next
    // line clears out just the dead references.
    Server* server = room->server;
    std::erase_if(servers_, [server](const auto& ref) { return !ref.Alive() || ref.TryGet() == server; });
    std::erase_if(rooms, [port](const Room& r) { return r.port == port; });
}

void RoomPool::SetCount(std::uint16_t port, std::uint8_t count) {
    std::lock_guard guard(objectToLock);
    Room* room = FindRoom(port);
    // An unchanged count leaves `lastActiveTime` alone. When the last player leaves, the change to
    // 0 restarts it, and the idle time is measured from there.
    if (room == nullptr || room->count == count) return;
    room->count = count;
    room->lastActiveTime = Now();
    Announce(*room);
}

void RoomPool::SetState(std::uint16_t port, Room::RoomState state) {
    std::lock_guard guard(objectToLock);
    Room* room = FindRoom(port);
    if (room == nullptr || room->state == state) return;
    room->state = state;
    room->lastActiveTime = Now();
    Announce(*room);
}

std::vector<std::uint8_t> RoomPool::RoomList() {
    std::lock_guard guard(objectToLock);
    return multiplayer::RoomListPackage(rooms);
}

// Returns copies of the entries from index `kMaxRoomsInList` on, so the caller can use them after
// the lock is released.
std::vector<RoomPool::Room> RoomPool::RoomsPastList() {
    std::lock_guard guard(objectToLock);
    if (rooms.size() <= multiplayer::kMaxRoomsInList) return {};
    return {rooms.begin() + static_cast<std::ptrdiff_t>(multiplayer::kMaxRoomsInList), rooms.end()};
}

int RoomPool::PlayerCount() {
    std::lock_guard guard(objectToLock);
    int players = 0;
    for (const auto& room : rooms) players += room.count;
    return players;
}

void RoomPool::OnFrame() {
    if (!started_) {
        started_ = true;
        startTime_ = Now();
    }
    std::lock_guard guard(objectToLock);
    // A room whose session has ended by itself leaves the list too.
    std::vector<std::uint16_t> ended;
    for (const auto& room : rooms) {
        if (room.server == nullptr) continue;
        // The session must be both alive and connected; one that has lost its network counts as
        // ended even while its object still exists.
        const bool alive = std::any_of(servers_.begin(), servers_.end(),
                                       [&room](const auto& ref) { return ref.TryGet() == room.server && ref->IsConnect(); });
        if (!alive) ended.push_back(room.port);
    }
    for (auto port : ended) DeleteRoomData(port);
    // The controller waits out its first second, counted from the first frame and not from
    // construction.
    if (!active || MyFramework::Network::Elapsed(Now(), startTime_) < kControllerDelayMs) return;
    // An exception from the controller is logged and goes no further, so the frame continues and
    // the next one tries again.
    try {
        CreateNewRoomController();
    } catch (const std::exception& error) {
        platform::LogError(kModule, std::string("lobby error: ") + error.what());
    }
}

}  // namespace vantrel::server
