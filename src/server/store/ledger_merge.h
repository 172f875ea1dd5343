#pragma once
/// How the server folds a client's copy of the account ledger into its own record. The client
/// keeps most of the ledger itself (planets, single-player totals, its DNA balance and the counters
/// of where its DNA came from), so those fields come from the client. The fields only the servers
/// change, the best multiplayer total and the totals of the grants a moderator made, come from the
/// server's record, whatever the client claims; on a player's first contact the server's record
/// is empty and they start at zero. The counter of DNA the servers granted never goes back: a
/// client whose copy counts less missed a grant, which is booked again. Pure functions on plain
/// data, any thread.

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

/// Books a grant into a ledger as the game books the lobby's grant call: type 0 adds `data` to the
/// DNA balance and its counter of extra DNA; type 1 raises the best multiplayer total by `data`
/// (never lowering it), adds `data` to the moderators' grants total and records `advData` as the
/// grant's id; other types change nothing.
void ApplyGrant(vantrel::MainData& ledger, std::int32_t dataType, std::int32_t data, std::int32_t advData);

}  // namespace server
