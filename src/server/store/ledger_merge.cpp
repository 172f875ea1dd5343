#include "server/store/ledger_merge.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

/// Copies the fields that only the servers change from `from` into `to`.
void CopyServerHeld(const vantrel::MainData& from, vantrel::MainData& to) {
    to.totalMaxDNKMulti = from.totalMaxDNKMulti;
    to.totalMaxDNKMultiOld = from.totalMaxDNKMultiOld;
    to.fixOnServer = from.fixOnServer;
    to.totalFromAdmin = from.totalFromAdmin;
    to.totalFromAdminID = from.totalFromAdminID;
}

}  // namespace

std::optional<vantrel::MainData> ReadLedgerBlock(std::span<const std::uint8_t> block) {
    if (block.size() != vantrel::MainData::Length) return std::nullopt;
    vantrel::MainData ledger(block);
    if (ledger.version != vantrel::MainData::VERSION) return std::nullopt;
    return ledger;
}

LedgerMerge MergeLedger(const std::optional<vantrel::MainData>& server, const vantrel::MainData& client) {
    LedgerMerge result{client, 0};
    const vantrel::MainData empty;  // a first contact: every server-held total starts at zero
    CopyServerHeld(server ? *server : empty, result.merged);
    // The counter of granted DNA only grows by the server's grants: a client below the server's
    // count never adopted an answer that carried one (it died first), so the DNA comes again.
    if (server && client.dataA < server->dataA) {
        const std::int64_t missed = std::int64_t{server->dataA} - client.dataA;
        result.merged.bd = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{client.bd} + missed, std::numeric_limits<std::int32_t>::max()));
        result.merged.dataA = server->dataA;
    }
    const std::int64_t claimed = std::int64_t{client.totalMaxDNKMulti} - std::int64_t{result.merged.totalMaxDNKMulti};
    result.excess = static_cast<std::int32_t>(std::clamp<std::int64_t>(claimed, 0, std::numeric_limits<std::int32_t>::max()));
    return result;
}

namespace {
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void ApplyGrant(vantrel::MainData& ledger, std::int32_t dataType, std::int32_t data, std::int32_t advData) {
    // The fields are set directly: the game's setters also write the player's documents.
    if (dataType == 0) {
        if (data <= 0) return;
        ledger.bd = Saturated(std::int64_t{ledger.bd} + data);
        ledger.dataA = Saturated(std::int64_t{ledger.dataA} + data);
    } else if (dataType == 1) {
        ledger.totalMaxDNKMulti = std::max(ledger.totalMaxDNKMulti, Saturated(std::int64_t{ledger.totalMaxDNKMulti} + data));
        ledger.totalFromAdmin = Saturated(std::int64_t{ledger.totalFromAdmin} + data);
        ledger.totalFromAdminID = advData;
    }
}

}  // namespace server
