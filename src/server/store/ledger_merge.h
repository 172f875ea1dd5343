#pragma once
/// How the server folds a client's copy of the account ledger into its own record. The client
/// keeps most of the ledger itself (planets, single-player totals, its DNA balance and the counters
/// of where its DNA came from), so those fields come from the client. The fields only the servers
/// change, the best multiplayer total and the totals of the grants a moderator made, come from the
/// server's record, whatever the client claims; on a player's first contact the server's record
/// is empty and they start at zero. Pure functions on plain data, any thread.

#include "storage/saves/account_ledger.h"

#include <cstdint>
#include <optional>
#include <span>

namespace server {

struct LedgerMerge {
    vantrel::MainData merged;
    /// How much more of the best multiplayer total the client claimed than the server's record
    /// holds (0 when it claimed no more), capped to the int32 range.
    std::int32_t excess = 0;
};

/// A ledger block as the game sends it: exactly `vantrel::MainData::Length` bytes whose version
/// field is one the game writes; anything else is no ledger.
std::optional<vantrel::MainData> ReadLedgerBlock(std::span<const std::uint8_t> block);

/// `server` is the server's last merged record, or none on the player's first contact.
LedgerMerge MergeLedger(const std::optional<vantrel::MainData>& server, const vantrel::MainData& client);

}  // namespace server
