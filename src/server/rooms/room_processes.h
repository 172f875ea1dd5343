#pragma once
/// `RoomProcesses`: rooms in child processes of the lobby. Each child is this program with the
/// rooms role alone, on a share of the room ports, hosting the rooms the lobby asks it to open;
/// it tells the lobby of every change of its rooms over a local channel (a socket pair), so one
/// busy or crashing process takes only its own rooms down: when a child's channel closes, its
/// rooms end and the lobby clients are told.
///
/// Channel messages: lobby to child [1][room data] opens a room, [2][uint16 port] closes one;
/// child to lobby [1][room record] a room opened or changed, [2][uint16 port] a room ended.
/// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/scene/component.h"
#include "multiplayer/lobby/room.h"

namespace vantrel::server {

class RoomPool;

/// One end of a channel: whole messages, sent and taken without waiting.
class RoomChannel {
public:
    explicit RoomChannel(int descriptor) : descriptor_(descriptor) {}
    RoomChannel(RoomChannel&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    RoomChannel(const RoomChannel&) = delete;
    RoomChannel& operator=(const RoomChannel&) = delete;
    ~RoomChannel();

    bool Send(std::span<const std::uint8_t> message);
    /// The next message, or none when nothing waits; `closed` is set once the other end is gone.
    std::optional<std::vector<std::uint8_t>> Take(bool& closed);

private:
    int descriptor_;
};

/// The lobby's side: starts the children and routes the pool's rooms to them.
class RoomProcesses : public engine::Component {
public:
    struct Child {
        pid_t pid = -1;
        std::shared_ptr<RoomChannel> channel;
        std::uint16_t firstPort = 0, lastPort = 0;
        bool active = false;
        int rooms = 0;
    };

    /// Starts `count` children of `program`, sharing out the port range, their rooms keeping at
    /// most `roomBots` bots each; answers a line for each.
    std::vector<std::string> Start(const std::string& program, int count, std::uint16_t firstPort, std::uint16_t lastPort,
                                   const std::string& dataDir, std::int32_t roomBots, RoomPool& pool);
    /// Asks the child with the fewest rooms to open one; false when no child runs.
    bool Open(const multiplayer::NetworkConstants::RoomData& roomData, int& child);
    void Close(const multiplayer::Room& room);
    const std::vector<Child>& Children() const { return children_; }

    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::vector<Child> children_;
    RoomPool* pool_ = nullptr;
};

/// The child's side: opens and closes the rooms the lobby asks for and tells it of every change.
class RoomProcessLink : public engine::Component {
public:
    void Configure(int descriptor, RoomPool& pool);
    /// Tells the lobby of a room change (the pool's announcement).
    void Tell(const multiplayer::Room& room);

    void OnFrame() override;

private:
    std::shared_ptr<RoomChannel> channel_;
    RoomPool* pool_ = nullptr;
};

}  // namespace vantrel::server
