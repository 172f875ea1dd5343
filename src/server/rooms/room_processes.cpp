/*
 * Spreads the lobby's rooms over child processes and carries room changes back over socket pairs.
 * `Start` spawns the children and replaces the pool's open and close functions, so from then on
 * opening or closing a room becomes a message to a child. Each frame the lobby side drains the
 * channels into the pool's room list, while the child side turns requests into room sessions of
 * its own pool and reports through `Tell`. No side waits for an answer: a requested room enters
 * the lobby's list when its record arrives.
 */
#include "server/rooms/room_processes.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "net/session/server.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_pool.h"

extern char** environ;

namespace vantrel::server {
namespace {
constexpr const char* kModule = "rooms";
constexpr std::uint8_t kRoom = 1;
constexpr std::uint8_t kEnd = 2;
// The largest message `Take` can read: `recv` on a packet socket discards what does not fit, so a
// room record must stay within it.
constexpr std::size_t kMaxMessage = 2048;
// The descriptor number the child finds its channel under, next after the three standard streams;
// `--room-channel` passes it on.
constexpr int kChildChannel = 3;

// The port goes low byte first: 20100 is 78 * 256 + 132, so the message is {2, 132, 78}, and both
// `OnFrame` methods rebuild it as 132 | 78 << 8.
std::vector<std::uint8_t> PortMessage(std::uint16_t port) {
    return {kEnd, static_cast<std::uint8_t>(port), static_cast<std::uint8_t>(port >> 8)};
}
}  // namespace

RoomChannel::~RoomChannel() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// A full socket buffer fails the send instead of stalling the frame, and a peer that is gone gives
// an error instead of a `SIGPIPE`. Nothing is queued for another try.
bool RoomChannel::Send(std::span<const std::uint8_t> message) {
    return descriptor_ >= 0 && ::send(descriptor_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
                                   static_cast<ssize_t>(message.size());
}

std::optional<std::vector<std::uint8_t>> RoomChannel::Take(bool& closed) {
    if (descriptor_ < 0) {
        closed = true;
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(kMaxMessage);
    const ssize_t got = ::recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // Zero means the other end has closed. A negative result, as when nothing waits, ends the
    // caller's loop but leaves `closed` alone.
    if (got == 0) closed = true;
    if (got <= 0) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
}

std::vector<std::string> RoomProcesses::Start(const std::string& program, int count, std::uint16_t firstPort,
                                              std::uint16_t lastPort, const std::string& dataDir, std::int32_t roomBots,
                                              RoomPool& pool) {
    pool_ = &pool;
    std::vector<std::string> lines;
    // Equal shares, with the remainder unused: 20100 to 20199 for 3 children gives 33 ports each,
    // up to 20198. More children than ports makes the span 0, and none is started.
    const int span = (lastPort - firstPort + 1) / std::max(1, count);
    for (int i = 0; i < count && span > 0; ++i) {
        int ends[2];
        // Packet sockets keep message borders, so one `recv` is one message. Close-on-exec keeps
        // later children from inheriting these ends; a sibling holding one would hide that a child
        // has gone.
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
            lines.push_back("no channel for a room process");
            break;
        }
        Child child;
        child.firstPort = static_cast<std::uint16_t>(firstPort + i * span);
        child.lastPort = static_cast<std::uint16_t>(child.firstPort + span - 1);
        const std::string ports = std::to_string(child.firstPort) + "-" + std::to_string(child.lastPort);
        std::vector<std::string> arguments = {program,
                                              "--role",
                                              "rooms",
                                              "--room-channel",
                                              std::to_string(kChildChannel),
                                              "--room-ports",
                                              ports,
                                              "--room-bots",
                                              std::to_string(roomBots),
                                              "--data-dir",
                                              dataDir + "/room-process-" + std::to_string(i + 1)};
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        // The pointers lead into `arguments`, which must stay unchanged until the spawn call
        // returns.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kChildChannel);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (failed != 0) {
            ::close(ends[0]);
            lines.push_back("room process " + std::to_string(i + 1) + " did not start");
            continue;
        }
        child.pid = pid;
        child.channel = std::make_shared<RoomChannel>(ends[0]);
        child.active = true;
        lines.push_back("room process " + std::to_string(pid) + " on ports " + ports);
        // The position in `children_` is the process number that rooms carry, so an ended child is
        // marked inactive rather than erased.
        children_.push_back(std::move(child));
    }
    // Set even when no child started; `Open` then answers false to every request. The functions
    // hold `this`, so the pool must not call them after this component is gone.
    pool.SetRoomHost(
        [this](const RoomPool::RoomData& data) {
            int child = -1;
            return Open(data, child);
        },
        [this](RoomPool::Room& room) { Close(room); });
    return lines;
}

bool RoomProcesses::Open(const multiplayer::NetworkConstants::RoomData& roomData, int& child) {
    child = -1;
    // Picks the active child with the fewest rooms, the first one on a tie: counts of 2, 1, 1
    // choose index 1. The counts date from the last `OnFrame`, so requests still under way are not
    // in them.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].active && (child < 0 || children_[i].rooms < children_[static_cast<std::size_t>(child)].rooms))
            child = static_cast<int>(i);
    }
    if (child < 0) return false;
    std::vector<std::uint8_t> message = {kRoom};
    const auto data = roomData.ToBytes();
    message.insert(message.end(), data.begin(), data.end());
    if (!children_[static_cast<std::size_t>(child)].channel->Send(message)) return false;
    if (pool_ != nullptr) pool_->WaitForRoom(roomData.id);
    return true;
}

void RoomProcesses::Close(const multiplayer::Room& room) {
    if (room.process < 0 || static_cast<std::size_t>(room.process) >= children_.size()) return;
    children_[static_cast<std::size_t>(room.process)].channel->Send(PortMessage(room.port));
}

void RoomProcesses::OnFrame() {
    if (pool_ == nullptr) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Child& child = children_[i];
        if (!child.active) continue;
        bool closed = false;
        // Everything waiting is taken before `closed` is acted on, so a child's last reports are
        // applied before its rooms are dropped.
        while (auto message = child.channel->Take(closed)) {
            if (message->size() >= 3 && (*message)[0] == kEnd) {
                pool_->DeleteRoomData(static_cast<std::uint16_t>((*message)[1] | ((*message)[2] << 8)));
            } else if (!message->empty() && (*message)[0] == kRoom) {
                std::size_t offset = 1;
                if (auto room = multiplayer::Room::ToRoomData(*message, offset)) pool_->Upsert(*room, static_cast<int>(i));
            }
        }
        if (closed) {
            // From here `Open` passes the child over, later frames do not read its channel, and
            // `OnDestroyed` neither signals nor waits for it.
            child.active = false;
            ::waitpid(child.pid, nullptr, WNOHANG);
            platform::LogWarning(kModule, "room process " + std::to_string(child.pid) + " ended; its rooms end with it");
            pool_->DropProcess(static_cast<int>(i));
        }
        std::lock_guard guard(pool_->objectToLock);
        // Counted afresh from the pool's list rather than tallied from messages, so the number
        // cannot drift.
        child.rooms = static_cast<int>(std::count_if(pool_->rooms.begin(), pool_->rooms.end(),
                                                     [i](const auto& r) { return r.process == static_cast<int>(i); }));
    }
}

void RoomProcesses::OnDestroyed() {
    for (auto& child : children_) {
        if (!child.active) continue;
        ::kill(child.pid, SIGTERM);
        // Closing this end before the blocking wait gives the child a second sign to stop: its
        // link sees the closed channel and raises `SIGTERM` itself.
        child.channel.reset();
        ::waitpid(child.pid, nullptr, 0);
    }
    children_.clear();
}

void RoomProcessLink::Configure(int descriptor, RoomPool& pool) {
    channel_ = std::make_shared<RoomChannel>(descriptor);
    pool_ = &pool;
}

void RoomProcessLink::Tell(const multiplayer::Room& room) {
    if (!channel_) return;
    // An ended room is sent as its port alone, which is all the lobby needs to remove it.
    if (room.state == multiplayer::Room::RoomState::GameDestroy) {
        channel_->Send(PortMessage(room.port));
        return;
    }
    std::vector<std::uint8_t> message = {kRoom};
    const auto record = room.ToBytes();
    message.insert(message.end(), record.begin(), record.end());
    channel_->Send(message);
}

void RoomProcessLink::OnFrame() {
    if (!channel_ || pool_ == nullptr) return;
    bool closed = false;
    while (auto message = channel_->Take(closed)) {
        if (message->size() >= 3 && (*message)[0] == kEnd) {
            const auto port = static_cast<std::uint16_t>((*message)[1] | ((*message)[2] << 8));
            std::lock_guard guard(pool_->objectToLock);
            for (auto& room : pool_->rooms) {
                if (room.port == port && room.server != nullptr) room.server->TurnOffNetwork();
            }
        } else if (!message->empty() && (*message)[0] == kRoom) {
            std::size_t offset = 1;
            if (auto data = multiplayer::NetworkConstants::RoomData::FromBytes(*message, offset)) pool_->AddLocalServer(*data);
        }
    }
    // Without its lobby a room process has nothing to do: its rooms close and it stops as on a
    // signal.
    if (closed) {
        // Dropped before the rooms close, so `Tell` sends nothing more and the next `OnFrame`
        // returns at once.
        channel_.reset();
        std::vector<MyFramework::Network::Server*> servers;
        {
            // The sessions are copied out under the lock and told after it is released, so a room
            // leaving the list meanwhile cannot upset this loop.
            std::lock_guard guard(pool_->objectToLock);
            for (const auto& room : pool_->rooms)
                if (room.server != nullptr) servers.push_back(room.server);
        }
        for (auto* server : servers) server->ReopenProcess();
        std::raise(SIGTERM);
    }
}

}  // namespace vantrel::server
