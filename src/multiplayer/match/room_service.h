#pragma once
/// `RoomService`: what a room's networked objects ask of the server they run on: who a player is
/// on the server's record, the bookings of awards, and moderation. The room server session sets
/// one on its room object (`NetworkPregraga::service`); a game client has none, and there the
/// server halves never run. Every user id here is the one the connection came with, never one a
/// client named in a call. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/session_transport.h"

namespace vantrel::multiplayer {

class RoomService {
public:
    /// What the server holds of a player.
    struct PlayerOnRecord {
        bool moderator = false;
        bool creator = false;
        /// Days of a running mute, 0 when none.
        std::uint8_t muteDays = 0;
        /// Days of a running ban, 0 when none.
        std::uint8_t banDays = 0;
        /// The player's multiplayer total of DNA on record.
        std::int32_t total = 0;
    };

    virtual ~RoomService() = default;
    /// The user id the connection presented (and the lobby checked against its secret).
    virtual std::vector<std::uint8_t> UserIdOf(const MyFramework::Network::ReliableUdpClient_OLD::ConnectionPtr& connection) = 0;
    virtual PlayerOnRecord Player(const std::vector<std::uint8_t>& userId) = 0;
    /// Books an award of `dna` to the player's record; bookings are written together, one
    /// transaction a second, so a killed server loses at most the last second.
    virtual void BookAward(const std::vector<std::uint8_t>& userId, std::int32_t dna) = 0;
    /// A ban (2) or mute (1) of `days` days by a moderator on record.
    virtual void Sanction(const std::vector<std::uint8_t>& moderator, const std::vector<std::uint8_t>& target, std::uint8_t kind,
                          std::int32_t days, const std::string& nick) = 0;
    /// Sets a player's multiplayer total (a moderator's correction).
    virtual void SetTotal(const std::vector<std::uint8_t>& target, std::int32_t total) = 0;
    /// Keeps a player's ledger block, sent as the answer to a moderator's analysis request.
    virtual void KeepLedger(const std::vector<std::uint8_t>& userId, const std::vector<std::uint8_t>& ledger) = 0;
    /// Ends the target's room connection with the kick code (7, 0).
    virtual void Kick(const std::vector<std::uint8_t>& target) = 0;
};

}  // namespace vantrel::multiplayer
