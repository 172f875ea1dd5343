#pragma once
/// `SqlServerStore`: the one implementation of `ServerStore`, its queries written once over a
/// `SqlConnection` (SQLite or PostgreSQL). Opening it migrates the database to the current schema.
/// Writes of money-like data (ledgers, their journal, grants) are durable transactions.

#include "server/store/schema.h"
#include "server/store/server_store.h"

#include <functional>
#include <memory>
#include <mutex>

namespace server {

class SqlServerStore final : public ServerStore {
public:
    /// Takes the connection and migrates its database; throws `SqlError` when that fails.
    explicit SqlServerStore(std::unique_ptr<SqlConnection> connection);

    int SchemaVersion() override;
    IdentityVerdict CheckIdentity(ByteView userId, ByteView secret, std::int64_t now) override;
    std::optional<PlayerRecord> GetPlayer(ByteView userId) override;
    bool SetNick(ByteView userId, std::string_view nick) override;
    bool SetFlags(ByteView userId, std::uint32_t flags) override;
    std::optional<LedgerState> GetLedger(ByteView userId) override;
    std::optional<LedgerMergeResult> MergeLedger(ByteView userId, ByteView clientBlock) override;
    std::optional<LedgerMergeResult> MergeLedgerWithGrants(ByteView userId, ByteView clientBlock,
                                                           std::vector<Grant>& delivered) override;
    BookResult Book(ByteView userId, std::string_view key, std::int64_t amount, std::int64_t now) override;
    std::vector<LedgerEntry> LedgerEntries(ByteView userId) override;
    std::optional<std::int64_t> AddGrant(ByteView userId, std::int32_t dataType, std::int32_t data, std::int32_t advData,
                                         std::int64_t now) override;
    std::vector<Grant> PendingGrants(ByteView userId) override;
    bool MarkGrantDelivered(std::int64_t grantId) override;
    bool SetSanction(const Sanction& sanction) override;
    bool LiftSanction(ByteView userId, SanctionKind kind) override;
    std::optional<Sanction> ActiveSanction(ByteView userId, SanctionKind kind, std::int64_t now) override;
    std::vector<Sanction> ActiveSanctions(SanctionKind kind, std::int64_t now) override;
    std::optional<PremiumRecord> GetPremium(ByteView userId) override;
    bool SetPremium(ByteView userId, const PremiumRecord& premium) override;
    bool PutParty(const PartyRow& party) override;
    std::optional<PartyRow> GetParty(std::int32_t partyId) override;
    std::vector<PartyRow> Parties() override;
    std::optional<std::int32_t> CastVote(std::int32_t partyId, ByteView voter, std::int32_t creatureId) override;
    std::optional<PartyVotes> VotesOf(std::int32_t partyId) override;
    std::optional<std::int64_t> AddPrize(const Prize& prize, std::int64_t now) override;
    std::vector<Prize> WaitingPrizes(ByteView owner) override;
    std::optional<PrizePayment> RedeemPrize(std::string_view code, ByteView redeemer, std::int64_t now) override;
    bool PutCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now) override;
    std::optional<CloudRecord> GetCloudRecord(ByteView userId, std::string_view name) override;
    CloudPutResult StoreCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now,
                                    std::size_t maxRecords) override;
    bool DeleteCloudRecord(ByteView userId, std::string_view name) override;
    std::vector<NamedCloudRecord> CloudRecords(ByteView userId, bool* ok = nullptr) override;
    bool RecordPlayerCount(const PlayerCountSample& sample) override;
    std::vector<PlayerCountSample> PlayerCounts(std::int64_t from, std::int64_t to) override;

private:
    /// Runs `work` under the lock; an `SqlError` is logged as one line naming `what` and gives
    /// `failed`.
    template <typename T>
    T Guarded(const char* what, T failed, const std::function<T()>& work);
    /// The ledger merge, with the waiting grants booked into it when `withGrants`.
    std::optional<LedgerMergeResult> Merge(ByteView userId, ByteView clientBlock, bool withGrants, std::vector<Grant>& delivered);

    std::mutex lock_;
    std::unique_ptr<SqlConnection> connection_;
};

}  // namespace server
