/*
 * Follows the votes for a party's best creature between server and client. A Votes object holds
 * one party's counts: the server changes them per voter and writes a record for each client, and
 * the client reads that record and moves only its own vote. VoteForBestCreautre keeps the list of
 * parties, answers clients by comparing versions, and on the client stores the records so that a
 * restart finds them again.
 */
#include "multiplayer/social/vote_for_best_creature.h"

#include "multiplayer/lobby/lobby_manager.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

using Votes = VoteForBestCreautre::Votes;

std::vector<std::uint8_t> Id(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Votes, ClientRecordsReadSortedAndTheLeaderIsACountedCreature) {
    // The braces give party id, version, own vote and counts. The own vote of 8 survives even
    // though no creature has a count.
    auto empty = Votes::FromClientRecord(WritePartyVoteRecord({3, 9, 8, {}}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->creatureDatas.empty());
    EXPECT_EQ(empty->voteCreatureIDLocalClient, 8);
    EXPECT_EQ(empty->LeaderCreatureID(), 0);
    EXPECT_FALSE(Votes::FromClientRecord(std::vector<std::uint8_t>(11, 0)));

    auto two = Votes::FromClientRecord(WritePartyVoteRecord({3, 9, 0, {{5, 2}, {8, 4}}}));
    ASSERT_TRUE(two);
    // The pairs arrive as 5 then 8 and are reordered by votes, highest first.
    EXPECT_EQ(two->creatureDatas, (std::vector<CreatureVotes>{{8, 4}, {5, 2}}));
    EXPECT_EQ(two->LeaderCreatureID(), 8);
    EXPECT_EQ(two->TotalVotes(), 6);

    // A withdrawal count from an older server never leads nor counts.
    auto withdrawn = Votes::FromClientRecord(WritePartyVoteRecord({3, 9, 0, {{0, 7}, {5, 2}}}));
    ASSERT_TRUE(withdrawn);
    EXPECT_EQ(withdrawn->LeaderCreatureID(), 5);
    EXPECT_EQ(withdrawn->TotalVotes(), 2);
}

TEST(Votes, TheOwnVoteMovesAndAWithdrawalAddsNoCount) {
    auto votes = *Votes::FromClientRecord(WritePartyVoteRecord({3, 9, 0, {{5, 2}, {8, 4}}}));
    // The own vote starts at 0, so this first vote adds one to creature 5 and takes nothing away.
    // The next one returns 5 to 2 and lifts 8 to 5, and the withdrawal brings 8 back to 4.
    votes.VoteInClient(5);
    EXPECT_EQ(votes.VotesFor(5), 3);
    votes.VoteInClient(8);
    EXPECT_EQ(votes.VotesFor(5), 2);
    EXPECT_EQ(votes.VotesFor(8), 5);
    votes.VoteInClient(0);
    EXPECT_EQ(votes.VotesFor(8), 4);
    EXPECT_EQ(votes.voteCreatureIDLocalClient, 0);
    EXPECT_EQ(votes.creatureDatas.size(), 2u);
    // Local moves leave the version alone, so it still names the last record received from the
    // server.
    EXPECT_EQ(votes.voteVersion, 9);
}

TEST(Votes, TheServerCountsOneChoicePerVoterAndEachClientGetsItsOwnRecord) {
    Votes votes(12);
    EXPECT_EQ(votes.voteVersion, 1);
    // The return value is the voter's previous choice, with 0 for none. Each call raises the
    // version, so three calls take it from 1 to 4.
    EXPECT_EQ(votes.VoteInServer(Id("gpg_a"), 4), 0);
    EXPECT_EQ(votes.VoteInServer(Id("gpg_b"), 4), 0);
    EXPECT_EQ(votes.VoteInServer(Id("gpg_a"), 4), 4);  // the same again: counts stay, version rises
    EXPECT_EQ(votes.VotesFor(4), 2);
    EXPECT_EQ(votes.voteVersion, 4);
    // A first-time withdrawal takes nothing from anyone; a later one lowers the old choice.
    votes.VoteInServer(Id("gpg_c"), 0);
    EXPECT_EQ(votes.VotesFor(4), 2);
    votes.VoteInServer(Id("gpg_b"), 0);
    EXPECT_EQ(votes.VotesFor(4), 1);
    EXPECT_EQ(votes.VotesFor(0), 0);

    // A client that already has the current version gets nothing. The -1 below matches no version
    // and so always brings a record.
    EXPECT_FALSE(votes.ToByteToSend(votes.voteVersion, Id("gpg_a")));
    auto forA = ReadPartyVoteRecord(*votes.ToByteToSend(-1, Id("gpg_a")));
    auto forB = ReadPartyVoteRecord(*votes.ToByteToSend(-1, Id("gpg_b")));
    ASSERT_TRUE(forA && forB);
    EXPECT_EQ(forA->ownVote, 4);
    EXPECT_EQ(forB->ownVote, 0);  // the first record is its own, not a shared buffer patched later
    EXPECT_EQ(forA->counts, (std::vector<CreatureVotes>{{4, 1}}));

    // The file form keeps every voter's choice.
    auto file = Votes::FromServerFile(*votes.ToByteToSave());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->voteVersion, votes.voteVersion);
    EXPECT_EQ(file->votes.Get(Id("gpg_a")), 4);
    EXPECT_EQ(file->VotesFor(4), 1);
}

class VoteCacheTest : public storage_test::ScratchStore {};

TEST_F(VoteCacheTest, RecordsAreKeptInDocument5AndAVersionListGoesBack) {
    VoteForBestCreautre server(true);
    server.votes.emplace_back(3).voteVersion = 9;
    server.votes.emplace_back(4);
    // The two lists run in parallel, versions first and party ids second. Party 3 is up to date at
    // version 9 and gets an empty answer, while party 4 is not listed and is sent in full.
    auto answer = server.GetBytesToSendToClient(std::vector<std::int32_t>{9}, std::vector<std::int32_t>{3}, Id("gpg_x"));
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_FALSE(answer[0]);
    ASSERT_TRUE(answer[1]);

    VoteForBestCreautre cache(false);
    EXPECT_TRUE(cache.SetBytesInClient(WritePartyVoteRecord({3, 9, 5, {{5, 2}}})));
    EXPECT_TRUE(cache.SetBytesInClient(*answer[1]));
    // A second record for party 3 replaces the first instead of adding a party, so the ids below
    // stay {3, 4} and only the version moves to 10.
    EXPECT_TRUE(cache.SetBytesInClient(WritePartyVoteRecord({3, 10, 5, {{5, 3}}})));
    // Eight bytes are less than the 12-byte head, so the record is refused and the cache stays as
    // it was.
    EXPECT_FALSE(cache.SetBytesInClient(std::vector<std::uint8_t>(8, 0)));
    EXPECT_EQ(cache.GetVotesPartyIDsInClient(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(cache.GetVotesPartyVersionsInClient(), (std::vector<std::int32_t>{10, 1}));

    // Without a lobby a vote is neither sent nor applied.
    cache.VoteInClient(5, 3);
    EXPECT_EQ(cache.Find(3)->VotesFor(5), 3);

    // The test asks for no save and cache is still alive here, so what reloaded finds cannot
    // depend on the destructor.
    Restart();
    VoteForBestCreautre reloaded(false);
    ASSERT_EQ(reloaded.votes.size(), 2u);
    EXPECT_EQ(reloaded.Find(3)->VotesFor(5), 3);
    EXPECT_EQ(reloaded.Find(3)->voteCreatureIDLocalClient, 5);
}

}  // namespace
}  // namespace vantrel::multiplayer
