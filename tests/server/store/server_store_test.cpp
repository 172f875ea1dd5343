/*
 * Runs the same expectations for the server store against each database backend: identities,
 * premium time, ledgers, bookings, grants, sanctions, parties, cloud records, prizes and schema
 * migration. A test opens a store through the fixture, writes with explicit times instead of a
 * clock, and reads back both the result code and the stored rows. Tests about lasting data close
 * the store and open it again on the same database. Two tests fork child processes with their own
 * stores, to show that committed writes survive a kill and that two writers cannot spend the same
 * balance.
 */
#include "server/store/schema.h"
#include "server/store/server_store.h"
#include "storage/saves/account_ledger.h"
#include "store_backends.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace server {
namespace {

// The length lies within kMinSecretBytes and kMaxSecretBytes, as an unknown id can register with
// it. The first test also relies on there being 32 bytes when it changes index 31.
const Bytes kSecret(32, 0x42);

TEST_P(StoreTest, AnUnknownIdRegistersAndOnlyItsSecretGetsInAfterwards) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_player-1");
    EXPECT_EQ(store->CheckIdentity(id, kSecret, 1000), IdentityVerdict::Registered);
    EXPECT_EQ(store->CheckIdentity(id, kSecret, 2000), IdentityVerdict::Accepted);

    Bytes wrong = kSecret;
    wrong[31] ^= 1;
    const Bytes shortSecret(kMinSecretBytes - 1, 0x42);
    // The four ways to fail are one wrong bit, no secret, one byte too few and one byte too many.
    // All of them come at time 3000, so a refused attempt that touched the record would show up as
    // a lastSeen of 3000.
    for (const Bytes& bad : {wrong, Bytes{}, shortSecret, Bytes(kMaxSecretBytes + 1, 0x42)}) {
        EXPECT_EQ(store->CheckIdentity(id, bad, 3000), IdentityVerdict::Refused);
    }
    const auto player = store->GetPlayer(id);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->firstSeen, 1000);
    EXPECT_EQ(player->lastSeen, 2000);  // the refused attempts changed nothing
    EXPECT_EQ(player->flags, 0U);
    // The refused attempts have neither locked the id nor replaced its secret, so the right one
    // still gets in.
    EXPECT_EQ(store->CheckIdentity(id, kSecret, 4000), IdentityVerdict::Accepted);

    // An unknown id without a usable secret is not registered.
    const Bytes stranger = Id("gpg_stranger");
    EXPECT_EQ(store->CheckIdentity(stranger, Bytes{}, 1), IdentityVerdict::Refused);
    // The refusal must also leave no row behind, or the id would be taken without any secret that
    // opens it.
    EXPECT_FALSE(store->GetPlayer(stranger));
    EXPECT_EQ(store->CheckIdentity(Bytes{}, kSecret, 1), IdentityVerdict::Refused);
    EXPECT_EQ(store->CheckIdentity(Bytes(kMaxUserIdBytes + 1, 'g'), kSecret, 1), IdentityVerdict::Refused);
}

TEST_P(StoreTest, FlagsAndNickAreTheServersOwnRecord) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gc_moderator");
    EXPECT_FALSE(store->SetFlags(id, kModerator));  // not registered yet
    ASSERT_EQ(store->CheckIdentity(id, kSecret, 5), IdentityVerdict::Registered);
    // Flags are bits joined with |, and the checks below make sure that a bit left out,
    // kPartyCreator, does not read as set.
    EXPECT_TRUE(store->SetFlags(id, kModerator | kPremium));
    EXPECT_TRUE(store->SetNick(id, "Monstr"));
    const auto player = store->GetPlayer(id);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->Has(kModerator));
    EXPECT_TRUE(player->Has(kPremium));
    EXPECT_FALSE(player->Has(kPartyCreator));
    EXPECT_EQ(player->nick, "Monstr");
}

TEST_P(StoreTest, APremiumRecordComesBackAsStoredAndOutlivesTheStore) {
    const Bytes player = Id("premium");
    {
        auto store = Open();
        ASSERT_TRUE(store);
        // An id without a premium record still gives a result, with an end of 0 and no colour, so
        // a caller can use it without treating a new player as an error. The player is not
        // registered here, and SetPremium accepts the id all the same.
        const auto none = store->GetPremium(player);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->until, 0);
        EXPECT_TRUE(none->color.empty());
        ASSERT_TRUE(store->SetPremium(player, {5000, "#39CEE3", true}));
        ASSERT_TRUE(store->SetPremium(player, {7000, "#39CEE3", false}));
        EXPECT_FALSE(store->SetPremium(Bytes{}, {1, "", true})) << "an empty id is refused";
    }
    // The first store was destroyed with its block, so these values can only come from the
    // database. The later of the two writes counts as a whole: end 7000 with the colour off, not
    // 5000 with it on.
    auto store = Open();
    ASSERT_TRUE(store);
    const auto kept = store->GetPremium(player);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->until, 7000);
    EXPECT_EQ(kept->color, "#39CEE3");
    EXPECT_FALSE(kept->colorOn);
}

TEST_P(StoreTest, TheLedgerKeepsTheServersTotalsAcrossMerges) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_ledger");
    vantrel::MainData client;
    client.bd = 300;
    client.totalMaxDNKMulti = 1000;
    client.lastPlanetMulti = 4;

    const auto first = store->MergeLedger(id, client.ToBytes());
    ASSERT_TRUE(first);
    // With no earlier record the held total starts at 0, so the whole claim of 1000 is excess. The
    // returned block carries that 0 for totalMaxDNKMulti, while bd stays the client's 300.
    EXPECT_EQ(first->excess, 1000);
    const vantrel::MainData adopted(first->block);
    EXPECT_EQ(adopted.totalMaxDNKMulti, 0);
    EXPECT_EQ(adopted.bd, 300);

    // The client still claims 1000 here. Only its own field may move, so lastPlanetMulti becomes 9
    // and the server's total stays 0 instead of adopting the claim on the second try.
    client.lastPlanetMulti = 9;
    const auto second = store->MergeLedger(id, client.ToBytes());
    ASSERT_TRUE(second);
    EXPECT_EQ(vantrel::MainData(second->block).lastPlanetMulti, 9);
    EXPECT_EQ(vantrel::MainData(second->block).totalMaxDNKMulti, 0);

    // A block that is no ledger is refused and leaves the record as it was.
    const auto before = store->GetLedger(id);
    ASSERT_TRUE(before);
    EXPECT_FALSE(store->MergeLedger(id, Bytes(100, 1)));
    const auto after = store->GetLedger(id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->block, before->block);
    // The revision is compared as well as the block, because a refused merge that rewrote the same
    // bytes would still look like a change to a reader that goes by the revision.
    EXPECT_EQ(after->revision, before->revision);
    EXPECT_EQ(after->block, second->block);
}

TEST_P(StoreTest, BookingsAreJournalledOnceAndNeverOverdraw) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_booker");
    // The key makes a booking repeatable: the same key again answers Duplicate and moves nothing.
    // The balance goes from 0 to 50, a debit of 51 would leave -1 and is refused, and a debit of
    // 50 ends at exactly 0. An empty key and an amount of 2^40 are refused whatever the balance
    // is.
    EXPECT_EQ(store->Book(id, "match-1", 50, 10), BookResult::Booked);
    EXPECT_EQ(store->Book(id, "match-1", 50, 11), BookResult::Duplicate);
    EXPECT_EQ(store->Book(id, "buy-1", -51, 12), BookResult::Refused);
    EXPECT_EQ(store->Book(id, "buy-2", -50, 13), BookResult::Booked);
    EXPECT_EQ(store->Book(id, "", 5, 14), BookResult::Refused);
    EXPECT_EQ(store->Book(id, "huge", std::int64_t{1} << 40, 15), BookResult::Refused);

    const auto ledger = store->GetLedger(id);
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->balance, 0);
    const auto entries = store->LedgerEntries(id);
    ASSERT_EQ(entries.size(), 2U);  // the refused debit left no entry
    EXPECT_EQ(entries[0].key, "match-1");
    EXPECT_EQ(entries[0].amount, 50);
    EXPECT_EQ(entries[1].key, "buy-2");
    EXPECT_EQ(entries[1].time, 13);
    // A refused key is free for a later booking that fits.
    EXPECT_EQ(store->Book(id, "buy-1", 0, 16), BookResult::Booked);
}

TEST_P(StoreTest, AGrantWaitsUntilItIsDeliveredOnce) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_granted");
    const auto first = store->AddGrant(id, 0, 25, 0, 100);
    const auto second = store->AddGrant(id, 1, 500, 7, 101);
    ASSERT_TRUE(first && second);
    // Another player's grant lies in the same database and must not appear in this player's list.
    ASSERT_TRUE(store->AddGrant(Id("gpg_other"), 0, 1, 0, 102));
    // Pending grants come in the order they were added, which the index checks below rely on.
    auto pending = store->PendingGrants(id);
    ASSERT_EQ(pending.size(), 2U);
    EXPECT_EQ(pending[0].id, *first);
    EXPECT_EQ(pending[1].dataType, 1);
    EXPECT_EQ(pending[1].data, 500);
    EXPECT_EQ(pending[1].advData, 7);
    EXPECT_EQ(pending[1].created, 101);

    EXPECT_TRUE(store->MarkGrantDelivered(*first));
    // Only the call that changes the state returns true. A second delivery of the same grant and
    // an id that was not handed out both return false, so the result tells a caller whether it was
    // the one to deliver.
    EXPECT_FALSE(store->MarkGrantDelivered(*first));
    EXPECT_FALSE(store->MarkGrantDelivered(*second + 1000));
    pending = store->PendingGrants(id);
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].id, *second);
}

TEST_P(StoreTest, BansAndMutesEndAtTheirTime) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_rude");
    ASSERT_TRUE(store->SetSanction({id, SanctionKind::Mute, 1000, "rude", Id("gc_mod")}));
    ASSERT_TRUE(store->SetSanction({Id("gpg_cheat"), SanctionKind::Ban, 5000, "cheat", Id("gc_mod")}));

    // The end time is exclusive: a mute until 1000 holds at 999 and is over at 1000. The ban list
    // below follows the same rule at 5000.
    EXPECT_TRUE(store->ActiveSanction(id, SanctionKind::Mute, 999));
    EXPECT_FALSE(store->ActiveSanction(id, SanctionKind::Mute, 1000));
    EXPECT_FALSE(store->ActiveSanction(id, SanctionKind::Ban, 10));  // a mute is no ban
    const auto bans = store->ActiveSanctions(SanctionKind::Ban, 10);
    ASSERT_EQ(bans.size(), 1U);
    EXPECT_EQ(bans[0].nick, "cheat");
    EXPECT_EQ(bans[0].byModerator, Id("gc_mod"));
    EXPECT_TRUE(store->ActiveSanctions(SanctionKind::Ban, 5000).empty());

    // A new mute replaces the old one; lifting ends it at once.
    ASSERT_TRUE(store->SetSanction({id, SanctionKind::Mute, 9000, "again", Id("gc_mod2")}));
    // Time 2000 lies past the old end of 1000 and before the new one of 9000, so only the
    // replacement can answer here.
    const auto mute = store->ActiveSanction(id, SanctionKind::Mute, 2000);
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->until, 9000);
    EXPECT_TRUE(store->LiftSanction(id, SanctionKind::Mute));
    EXPECT_FALSE(store->ActiveSanction(id, SanctionKind::Mute, 2000));
    // Nothing is left to lift, so the second call reports false.
    EXPECT_FALSE(store->LiftSanction(id, SanctionKind::Mute));
}

TEST_P(StoreTest, HostileStringsAreStoredAndReadBackVerbatim) {
    auto store = Open();
    ASSERT_TRUE(store);
    // Each string attacks a different weak spot: SQL quoting, zero bytes inside and at the end,
    // 10240 quotes that escaping would double, bytes that are not UTF-8, and text that looks like
    // a placeholder or an escape. The explicit length of 11 keeps both zero bytes, which a plain C
    // string would cut off at the first.
    const std::string hostile[] = {
        "Robert'); DROP TABLE players;--",
        std::string("nul\0inside\0", 11),
        std::string(10 * 1024, '\''),
        "\xff\xfe not UTF-8 \xc3",
        "$1 ?1 %s \\x00",
    };
    int n = 0;
    for (const std::string& text : hostile) {
        SCOPED_TRACE(n);
        // Ids have a length limit, so the long string is cut to kMaxUserIdBytes for the id and
        // used in full elsewhere. The strings differ from their first byte on, so the cut ids stay
        // distinct and each one registers as new.
        const Bytes id(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), kMaxUserIdBytes)));
        ASSERT_EQ(store->CheckIdentity(id, kSecret, n), IdentityVerdict::Registered);
        ASSERT_TRUE(store->SetNick(id, text));
        EXPECT_EQ(store->GetPlayer(id)->nick, text);
        ASSERT_TRUE(store->PutCloudRecord(id, text, Bytes(text.begin(), text.end()), n));
        EXPECT_EQ(store->GetCloudRecord(id, text)->data, Bytes(text.begin(), text.end()));
        // The counter serves as the party id, so no entry replaces another and the counts after
        // the loop can match the number of strings.
        ASSERT_TRUE(store->PutParty({n, 1, text, 0, Bytes(text.begin(), text.end())}));
        EXPECT_EQ(store->GetParty(n)->name, text);
        ASSERT_TRUE(store->SetSanction({id, SanctionKind::Ban, 100, text, id}));
        EXPECT_EQ(store->ActiveSanction(id, SanctionKind::Ban, 0)->nick, text);
        ++n;
    }
    // The full counts show that no string damaged or removed the rows stored before it.
    EXPECT_EQ(store->Parties().size(), std::size(hostile));
    EXPECT_EQ(store->ActiveSanctions(SanctionKind::Ban, 0).size(), std::size(hostile));
}

TEST_P(StoreTest, PartiesKeepTheirPlaceAndVotesCountUp) {
    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->PutParty({7, 100, "Spring", 1700000000, Bytes{1, 2, 3}}));
    ASSERT_TRUE(store->PutParty({3, 200, "Summer", 1710000000, Bytes{4}}));
    // Writing party 7 again replaces its version, name and record but not its position. The list
    // follows the order of first storing, so 7 stays ahead of 3 although its id is larger.
    ASSERT_TRUE(store->PutParty({7, 101, "Spring II", 1700000001, Bytes{5, 6}}));
    const auto parties = store->Parties();
    ASSERT_EQ(parties.size(), 2U);
    EXPECT_EQ(parties[0].partyId, 7);  // replaced in its place
    EXPECT_EQ(parties[0].partyVersion, 101);
    EXPECT_EQ(parties[0].record, (Bytes{5, 6}));
    EXPECT_EQ(parties[1].name, "Summer");
    EXPECT_FALSE(store->GetParty(99));

    // A party without votes is at version 1, and each vote returns the next version: 2, 3, then 4
    // for the withdrawal. A withdrawn vote stays in the list with creature 0, so there are still
    // two voters after three calls.
    EXPECT_EQ(store->VotesOf(7)->version, 1);
    EXPECT_EQ(store->CastVote(7, Id("gpg_a"), 11), 2);
    EXPECT_EQ(store->CastVote(7, Id("gpg_b"), 12), 3);
    EXPECT_EQ(store->CastVote(7, Id("gpg_a"), 0), 4);  // withdrawn
    const auto votes = store->VotesOf(7);
    ASSERT_TRUE(votes);
    EXPECT_EQ(votes->version, 4);
    ASSERT_EQ(votes->votes.size(), 2U);
    EXPECT_EQ(votes->votes[0].voter, Id("gpg_a"));
    EXPECT_EQ(votes->votes[0].creatureId, 0);
    EXPECT_EQ(votes->votes[1].creatureId, 12);
    // Votes are kept per party, so party 3 has none.
    EXPECT_TRUE(store->VotesOf(3)->votes.empty());
}

TEST_P(StoreTest, CloudRecordsAndPlayerCountsComeBackAsStored) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_cloud");
    EXPECT_FALSE(store->GetCloudRecord(id, "MainData"));
    ASSERT_TRUE(store->PutCloudRecord(id, "MainData", Bytes{1, 2}, 10));
    ASSERT_TRUE(store->PutCloudRecord(id, "MainData", Bytes{3}, 20));
    ASSERT_TRUE(store->PutCloudRecord(id, "Creature0", Bytes{}, 30));
    EXPECT_EQ(store->GetCloudRecord(id, "MainData")->data, Bytes{3});
    EXPECT_EQ(store->GetCloudRecord(id, "MainData")->updated, 20);
    // A record stored empty is different from a missing one: it gives a result with no bytes,
    // while an unknown name or player gives no result.
    EXPECT_TRUE(store->GetCloudRecord(id, "Creature0")->data.empty());
    EXPECT_FALSE(store->GetCloudRecord(Id("gpg_else"), "MainData"));

    for (int minute = 0; minute < 4; ++minute) {
        ASSERT_TRUE(store->RecordPlayerCount({60 * minute, minute, 2 * minute, 3 * minute}));
    }
    // The samples lie at 0, 60, 120 and 180 seconds. The range includes its start and excludes its
    // end, so 60 and 120 remain; the second comes from minute 2 and has 3 * 2 = 6 players.
    const auto samples = store->PlayerCounts(60, 180);
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_EQ(samples[0].lobbyClients, 1);
    EXPECT_EQ(samples[1].players, 6);
}

TEST_P(StoreTest, APlayersCloudRecordsAreCappedListedAndDeleted) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_capped");
    // The last argument is the cap, here two records. It counts per player, which is why another
    // id can still store a record after this one is full.
    EXPECT_EQ(store->StoreCloudRecord(id, "Creature.Singleplayer.1", Bytes{1}, 1, 2), CloudPutResult::Stored);
    EXPECT_EQ(store->StoreCloudRecord(id, "Creature.Singleplayer.-2", Bytes{2}, 1, 2), CloudPutResult::Stored);
    // At the cap a new name is refused and changes nothing; a known name is still replaced.
    EXPECT_EQ(store->StoreCloudRecord(id, "MainData", Bytes{3}, 1, 2), CloudPutResult::Full);
    EXPECT_FALSE(store->GetCloudRecord(id, "MainData"));
    EXPECT_EQ(store->StoreCloudRecord(id, "Creature.Singleplayer.1", Bytes{4}, 2, 2), CloudPutResult::Stored);
    EXPECT_EQ(store->StoreCloudRecord(Id("gpg_other"), "MainData", Bytes{5}, 1, 2), CloudPutResult::Stored);

    bool ok = false;
    // The flag tells an empty list from a failed read: a player without records gives an empty
    // list and still sets it to true.
    auto records = store->CloudRecords(id, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(records.size(), 2U);
    // The list is sorted by name and not by time of storing: the minus sign sorts before the digit
    // 1, so the record stored second comes first.
    EXPECT_EQ(records[0].name, "Creature.Singleplayer.-2");
    EXPECT_EQ(records[1].data, Bytes{4});

    EXPECT_TRUE(store->DeleteCloudRecord(id, "Creature.Singleplayer.-2"));
    EXPECT_TRUE(store->DeleteCloudRecord(id, "Creature.Singleplayer.-2"));  // already gone: fine
    // Deleting freed one of the two places, so the name refused earlier now fits.
    EXPECT_EQ(store->StoreCloudRecord(id, "MainData", Bytes{3}, 3, 2), CloudPutResult::Stored);
    records = store->CloudRecords(id);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].name, "Creature.Singleplayer.1");
    EXPECT_EQ(records[1].name, "MainData");
    EXPECT_TRUE(store->CloudRecords(Id("gpg_nobody"), &ok).empty());
    EXPECT_TRUE(ok);
}

TEST_P(StoreTest, AnEmptyDatabaseGetsTheWholeSchema) {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), CurrentSchemaVersion());
    // The old store must go first. Assigning directly would run Open while the earlier store still
    // held the database.
    store.reset();
    // Opening again finds nothing to do and keeps what is stored.
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), CurrentSchemaVersion());
}

TEST_P(StoreTest, AnOlderSchemaIsMigratedAndKeepsItsData) {
    {
        auto raw = Raw();
        // Migration stops at version 1 and the row goes in by plain SQL, because opening a store
        // would bring the schema up to date at once. The block closes this connection before the
        // store opens.
        Migrate(*raw, 1);
        ASSERT_EQ(ReadSchemaVersion(*raw), 1);
        raw->Run("INSERT INTO grants (user_id, data_type, data, adv_data, created, delivered) VALUES ($1, 0, 40, 0, 5, 0)",
                 {platform::SqlBytes("gpg_old")});
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), CurrentSchemaVersion());
    const auto pending = store->PendingGrants(Id("gpg_old"));
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].data, 40);
    EXPECT_TRUE(store->PutParty({1, 1, "after", 0, {}}));  // a table of the newer version
}

TEST_P(StoreTest, ADatabaseOfANewerServerIsNotOpened) {
    {
        auto raw = Raw();
        Migrate(*raw, CurrentSchemaVersion());
        // The tables are exactly the current ones and only the version number is raised by one, so
        // the number alone must cause the refusal.
        raw->Run("UPDATE schema_version SET version = $1", {std::int64_t{CurrentSchemaVersion() + 1}});
    }
    std::string error;
    EXPECT_FALSE(OpenServerStore(Target(), error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

// A child process that writes through its own store and reports each committed write on `out`.
template <typename Work>
pid_t StartWriter(const std::string& target, int out, Work work) {
    // The parent gets the child's id back at once; only the child, where fork returns 0, goes on
    // below.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::string error;
    // The child opens a store of its own, because a database connection must not be shared across
    // a fork.
    auto store = OpenServerStore(target, error);
    int code = store ? work(*store, out) : 3;
    // _exit ends the child without running the exit handlers or flushing the stdio buffers it
    // copied from the test process. Code 3 stands for a store that did not open.
    _exit(code);
}

// Uses write directly, so a line is in the pipe before the caller goes on and is not lost in a
// buffer when the process is killed. A partial write counts as failure.
bool WriteLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

TEST_P(StoreTest, AWriterKilledMidWayLosesNoCommittedGrantOrBooking) {
    ASSERT_TRUE(Open());  // migrated before the writer starts
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const Bytes id = Id("gpg_killed");
    const pid_t writer = StartWriter(Target(), pipeEnds[1], [&](ServerStore& store, int out) {
        // Each line is sent only after its write was stored, so whatever the parent reads must be
        // in the database later. The loop has no end of its own; it stops on the kill or on an
        // error, with codes 4 to 7 naming the step.
        for (int i = 0;; ++i) {
            const auto grant = store.AddGrant(id, 0, i, 0, i);
            if (!grant) return 4;
            if (!WriteLine(out, "grant " + std::to_string(*grant))) return 5;
            if (store.Book(id, "entry-" + std::to_string(i), 1, i) != BookResult::Booked) return 6;
            if (!WriteLine(out, "entry " + std::to_string(i))) return 7;
        }
    });
    // The parent has to close its copy of the write end, or fgets would wait forever instead of
    // seeing the end of the pipe if the writer died early.
    close(pipeEnds[1]);
    FILE* lines = fdopen(pipeEnds[0], "r");
    std::vector<std::int64_t> grants;
    int entries = 0;
    char line[64];
    while (entries < 150 && std::fgets(line, sizeof line, lines) != nullptr) {
        long long value = 0;
        if (std::sscanf(line, "grant %lld", &value) == 1) grants.push_back(value);
        // Entries are numbered from 0, so reading entry 149 makes the count 150 and ends the loop.
        if (std::sscanf(line, "entry %lld", &value) == 1) entries = static_cast<int>(value) + 1;
    }
    // SIGKILL gives the writer no chance to clean up. The wait makes sure it is gone before the
    // database is opened again.
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    std::fclose(lines);
    ASSERT_EQ(entries, 150) << "the writer stopped early";

    auto store = Open();
    ASSERT_TRUE(store);
    const auto pending = store->PendingGrants(id);
    // Every grant reported committed is there, in order, and whole; the writer may have stored a
    // few more between the last line read and the kill.
    ASSERT_GE(pending.size(), grants.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (i < grants.size()) {
            EXPECT_EQ(pending[i].id, grants[i]);
        }
        // The writer stored its loop counter as the data, so a lost or doubled grant would shift
        // the values, even among those not yet reported.
        EXPECT_EQ(pending[i].data, static_cast<std::int32_t>(i));
    }
    const auto journal = store->LedgerEntries(id);
    ASSERT_GE(journal.size(), static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        EXPECT_EQ(journal[static_cast<std::size_t>(i)].key, "entry-" + std::to_string(i));
    }
    // The balance is the journal's sum: no booking is half stored.
    std::int64_t sum = 0;
    for (const LedgerEntry& entry : journal) sum += entry.amount;
    EXPECT_EQ(store->GetLedger(id)->balance, sum);
}

TEST_P(StoreTest, TwoProcessesDebitingOneLedgerNeverOverspend) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes id = Id("gpg_shared");
    // Two writers with 50 tries each ask for 100 in total, so 60 debits must pass and 40 must be
    // refused.
    constexpr int kBalance = 60;
    constexpr int kTriesEach = 50;
    ASSERT_EQ(store->Book(id, "credit", kBalance, 0), BookResult::Booked);

    std::vector<pid_t> writers;
    for (int process = 0; process < 2; ++process) {
        writers.push_back(StartWriter(Target(), -1, [&, process](ServerStore& own, int) {
            int booked = 0;
            for (int i = 0; i < kTriesEach; ++i) {
                // Process and index make every key unique, so a try is turned down for lack of
                // balance and not as a duplicate.
                const BookResult result = own.Book(id, "debit-" + std::to_string(process) + "-" + std::to_string(i), -1, i);
                // The booked count travels back as the exit code. 100 lies above the 50 tries, so
                // a failure cannot be mistaken for a count.
                if (result == BookResult::Failed) return 100;
                booked += result == BookResult::Booked ? 1 : 0;
            }
            return booked;
        }));
    }
    int booked = 0;
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_LE(WEXITSTATUS(status), kTriesEach) << "a writer failed";
        booked += WEXITSTATUS(status);
    }
    EXPECT_EQ(booked, kBalance);
    EXPECT_EQ(store->GetLedger(id)->balance, 0);
    // The 60 debits and the opening credit make 61 entries; refused tries leave none.
    EXPECT_EQ(store->LedgerEntries(id).size(), static_cast<std::size_t>(kBalance) + 1);
}

TEST_P(StoreTest, APrizePaysItsOwnerOnceAndStaysRedeemedAfterReopening) {
    auto store = Open();
    ASSERT_TRUE(store);
    const Bytes winner = Id("gpg_winner");
    const Bytes other = Id("gpg_other");
    for (const auto& id : {winner, other}) ASSERT_EQ(store->CheckIdentity(id, kSecret, 10), IdentityVerdict::Registered);
    vantrel::MainData client;
    client.bd = 300;
    // The winner needs a ledger before redeeming, so that the prize can be booked into it at once
    // instead of waiting as a grant.
    ASSERT_TRUE(store->MergeLedger(winner, client.ToBytes()));

    // After the party's id and name come place, type and amount. Type 1 pays its amount into the
    // ledger, and type 0 gives that many hours of premium.
    Prize dna{0, 12, "Spring", 2, 1, 500, "code-dna", winner};
    Prize premium{0, 12, "Spring", 1, 0, 48, "code-prem", winner};
    ASSERT_TRUE(store->AddPrize(dna, 100));
    ASSERT_TRUE(store->AddPrize(premium, 101));
    // A taken code, a bad type, a place below 1 and an empty amount are refused.
    EXPECT_FALSE(store->AddPrize(dna, 102));
    EXPECT_FALSE(store->AddPrize({0, 12, "Spring", 2, 5, 500, "x1", winner}, 102));
    EXPECT_FALSE(store->AddPrize({0, 12, "Spring", 0, 1, 500, "x2", winner}, 102));
    EXPECT_FALSE(store->AddPrize({0, 12, "Spring", 1, 1, 0, "x3", winner}, 102));
    ASSERT_EQ(store->WaitingPrizes(winner).size(), 2U);
    EXPECT_EQ(store->WaitingPrizes(winner)[0].code, "code-dna");

    // Only the owner redeems it.
    EXPECT_FALSE(store->RedeemPrize("code-dna", other, 200));
    EXPECT_FALSE(store->RedeemPrize("no-such-code", winner, 200));
    const auto paid = store->RedeemPrize("code-dna", winner, 200);
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->grantBooked);
    EXPECT_EQ(paid->prize.amount, 500);
    const vantrel::MainData booked(store->GetLedger(winner)->block);
    // The 300 from the merge plus the prize of 500 make 800, and dataA holds the 500 paid in.
    EXPECT_EQ(booked.bd, 800);
    EXPECT_EQ(booked.dataA, 500);
    EXPECT_FALSE(store->RedeemPrize("code-dna", winner, 201));
    EXPECT_TRUE(store->PendingGrants(winner).empty());  // booked, not waiting: a merge does not pay it again

    const auto hours = store->RedeemPrize("code-prem", winner, 1000);
    ASSERT_TRUE(hours);
    // Without earlier premium time the hours count from the moment of redeeming: 1000 + 48 * 3600
    // = 173800.
    EXPECT_EQ(hours->premiumUntil, 1000 + 48 * 3600);
    EXPECT_TRUE(store->GetPlayer(winner)->Has(kPremium));
    EXPECT_EQ(store->GetPremium(winner)->until, 1000 + 48 * 3600) << "the premium time the colour commands read";

    store.reset();
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->WaitingPrizes(winner).empty());
    EXPECT_FALSE(store->RedeemPrize("code-dna", winner, 300));
    EXPECT_FALSE(store->RedeemPrize("code-prem", winner, 300));
    EXPECT_EQ(vantrel::MainData(store->GetLedger(winner)->block).bd, 800);
}

TEST_P(StoreTest, TwoStoresOnOneDatabaseRedeemACodeOnlyOnce) {
    // Two stores are open on the same database, so a code remembered as used only in one store's
    // memory would be paid again by the other.
    auto first = Open();
    auto second = Open();
    ASSERT_TRUE(first && second);
    const Bytes winner = Id("gpg_twice");
    ASSERT_TRUE(first->AddPrize({0, 3, "Autumn", 1, 1, 70, "code-shared", winner}, 1));
    int paid = 0;
    for (int i = 0; i < 5; ++i) {
        paid += first->RedeemPrize("code-shared", winner, 2) ? 1 : 0;
        paid += second->RedeemPrize("code-shared", winner, 2) ? 1 : 0;
    }
    EXPECT_EQ(paid, 1);
    // Without a ledger the grant waits for the player's next merge.
    const auto waiting = first->PendingGrants(winner);
    // Ten tries leave a single grant of 70, so the refused ones did not add one either.
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].data, 70);
}

// Each TEST_P above runs once for every backend named here, and BackendName supplies the name for
// each variant.
INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values("sqlite", "postgres"), BackendName);

}  // namespace
}  // namespace server
