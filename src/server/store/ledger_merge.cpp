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
    const std::int64_t claimed = std::int64_t{client.totalMaxDNKMulti} - std::int64_t{result.merged.totalMaxDNKMulti};
    result.excess = static_cast<std::int32_t>(std::clamp<std::int64_t>(claimed, 0, std::numeric_limits<std::int32_t>::max()));
    return result;
}

}  // namespace server
