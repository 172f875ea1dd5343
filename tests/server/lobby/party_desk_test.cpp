// The party desk: the lobby server and the game's own client sessions in one world on loopback.
// A moderator converts a party from pictures, clients receive it a record a second, signed-in
// players vote, a creator hands out a prize that pays once, and a new server on the same store
// keeps all of it.
#include "server/lobby/party_desk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/text/byte_converter.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/reward_order.h"
#include "multiplayer/lobby/session_templates.h"
#include "net/session/client.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"
#include "platform/picture/png_codec.h"
#include "server/lobby/lobby_session.h"
#include "server/rooms/room_pool.h"
#include "storage/library/library_picture.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/account_ledger.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using MyFramework::Network::Client;
using MyFramework::Network::SendFunctionType;

// The conversion command, the vote records and the prize line all carry this id, and the test
// later looks for its digits in a prize code.
constexpr std::int32_t kPartyId = 12;
const std::string kPartyName = "Весенний бал";

// Builds the same id and secret each time it is given the same text, so a player registered
// through SignedIn can be built again later and still match. The id must not be empty, because its
// last character goes into the secret: "gpg_bob" has 7 characters, so the fill byte is 7 * 7 + 98
// = 147.
multiplayer::ConnectData Player(const std::string& id) {
    multiplayer::ConnectData data;
    data.userId.assign(id.begin(), id.end());
    data.secret.fill(static_cast<std::uint8_t>(id.size() * 7 + id.back()));
    return data;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Holds the lobby session and one client in a single world, so each RunFrame moves both ends of
// the connection. Start and Stop bracket one life of the server, and Enter and Leave bracket one
// visit of a player within it.
class PartyLobby {
public:
    explicit PartyLobby(const std::filesystem::path& files) : files_(files) {
        runtime.Time().SetFrameCap(60.0);
        Start();
    }
    ~PartyLobby() { Stop(); }

    /// A new server on the same store file and folder, as after a kill and a restart.
    void Restart() {
        Stop();
        Start();
    }

    engine::World& world() { return runtime.GetWorld(); }

    /// One player at a time: the client statics are this process's.
    void Enter(const multiplayer::ConnectData& data) {
        // The previous visit has to be over first: its lobbyManager would satisfy the wait below
        // at once, before the new client had connected.
        Leave();
        // Say sends this id with each chat line, so it has to name the player who is about to
        // connect.
        LobbyManager::localUserId = data.userId;
        auto& object = world().CreateObject("Client");
        client = &object.AddComponent<Client>();
        client->networkObjects = multiplayer::LobbySessionTemplates(world());
        const auto bytes = data.ToBytes();
        // The lambda keeps its own copy of the bytes, because it stays with the client after this
        // method returns and `data` may be a temporary of the caller.
        client->SetConnectDataSource([bytes] { return bytes; });
        client->StartConnect("127.0.0.1", lobby->Port());
        // Both objects are awaited because Say uses the chat without a null check. A failed
        // ASSERT_TRUE returns from this helper alone; the test body that called it runs on.
        ASSERT_TRUE(FramesUntil([] { return LobbyManager::lobbyManager != nullptr && NetworkChat::networkChat != nullptr; }));
    }

    void Leave() {
        // Enter and Stop both call this whether or not a player is inside, so having no client is
        // an ordinary case.
        if (client == nullptr) return;
        world().Destroy(client->GetObject());
        client = nullptr;
        // First the client side has to drop its lobby object, then the server has to count nobody.
        // Waiting for both keeps two players from overlapping on the shared statics.
        FramesUntil([] { return LobbyManager::lobbyManager == nullptr; });
        FramesUntil([this] { return lobby->LobbyClients() == 0; });
    }

    void Say(const std::string& line) {
        NetworkChat::networkChat->SendFunction(
            NetworkChat::kSendWithNickname, SendFunctionType::Send,
            {std::string("nick"), line, LobbyManager::localUserId, std::vector<float>{1, 1, 1}});
    }

    // Runs frames until `done` holds, testing it before each frame and once more after the last,
    // so a condition that already holds costs no frame. The sleep lets real time pass for the
    // sockets and timers: the default 6000 frames last at least 3 seconds, since each sleeps 0.5
    // ms.
    bool FramesUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // For checks that something does not happen, where there is no event to wait for. The
    // condition never holds, so all `count` frames run; 200 of them take at least 100 ms.
    void Frames(int count) {
        FramesUntil([] { return false; }, count);
    }

    // Declared before the runtime, which takes it in its initializer; members are built in the
    // order of declaration.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    LobbySession* lobby = nullptr;
    Client* client = nullptr;
    // Owned here while the session holds a plain pointer to it, so the store has to outlive the
    // session.
    std::unique_ptr<::server::ServerStore> store;

private:
    // Builds the whole server side: pool, session, store and party folder are joined before
    // StartConnect, so the first client meets a lobby that already has its records.
    void Start() {
        auto& object = world().CreateObject("Lobby");
        auto* pool = &object.AddComponent<RoomPool>();
        pool->active = false;
        lobby = &object.AddComponent<LobbySession>();
        lobby->networkObjects = multiplayer::LobbySessionTemplates(world());
        lobby->SetRoomPool(pool);
        std::string error;
        // The file name is the same on each start, which is how Restart finds the parties, votes
        // and prizes of the earlier server.
        store = ::server::OpenServerStore((files_ / "server.db").string(), error);
        ASSERT_TRUE(store) << error;
        lobby->SetStore(store.get());
        lobby->EnableParties({files_});
        LobbyManager::service = lobby;
        // Port 0 names no fixed port; Enter asks the session for the port it got.
        lobby->StartConnect(0);
    }
    // Takes things down in the reverse order of use. Leave comes first because it still asks the
    // session for its client count, and the store goes last because the session points to it until
    // the world is destroyed.
    void Stop() {
        Leave();
        // This static holds a plain pointer to the session, so it is cleared before the session is
        // destroyed.
        LobbyManager::service = nullptr;
        world().DestroyAll();
        runtime.RunFrame();
        lobby = nullptr;
        store.reset();
    }

    std::filesystem::path files_;
};

// Lays out the server's folder before any lobby starts, and gives the tests helpers that read and
// write the store directly instead of going through a client.
class PartyDeskTest : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        // The base fixture goes first, since the server's folder is placed under its `folder`.
        ScratchStore::SetUp();
        files = folder / "server";
        // The demo party's eight creatures as pictures in the server's waiting folder.
        const auto wait = files / "Party" / "Wait" / kPartyName;
        std::filesystem::create_directories(wait);
        for (int i = 1; i <= 8; ++i) {
            Creature creature(false);
            creature.set_name("Гость " + std::to_string(i));
            const auto record = creature_bytes::ToArray(creature, 3, ChastiTela::Current());
            // Creature i belongs to owners[i - 1], so owners[1] is the id of "gpg_owner2". The
            // tests rely on this shift when they pick who gets a prize.
            owners.push_back(Player("gpg_owner" + std::to_string(i)).userId);
            // The file name holds the entry's number and its owner's id as text. The test later
            // expects the first converted entry to belong to owners[0].
            const auto name = std::to_string(i) + " " + MyFramework::MyBitConverter::BytesToString(owners.back()) + ".png";
            ASSERT_TRUE(platform::WriteFileAtomically(wait / name, platform::EncodePng(MakeCreaturePicture(record))));
        }
    }

    /// Registers the player and marks him as the cloud role would mark a signed-in player.
    void SignedIn(PartyLobby& lobby, const multiplayer::ConnectData& player, std::uint32_t more = 0) {
        // The id and secret go on record before the flags are set on them. Enter sends the secret
        // that Player derives from the same id, so the two agree.
        lobby.store->CheckIdentity(player.userId, std::vector<std::uint8_t>(player.secret.begin(), player.secret.end()), Now());
        ASSERT_TRUE(lobby.store->SetFlags(player.userId, ::server::kGamesSignedIn | more));
    }

    // Counts the stored votes whose creature id equals the argument. Passing 0 counts withdrawn
    // votes, which stay in the list as records with id 0. The party has to be in the store
    // already, since the result is used without a check.
    std::int32_t Counted(PartyLobby& lobby, std::int32_t creature) {
        std::int32_t n = 0;
        const auto stored = lobby.store->VotesOf(kPartyId);
        for (const auto& vote : stored->votes) n += vote.creatureId == creature ? 1 : 0;
        return n;
    }

    std::filesystem::path files;
    std::vector<std::vector<std::uint8_t>> owners;
};

// One long story in which each step builds on the state left by the one before: the converted
// party is voted on, its second owner wins a prize, and the restart checks all of it. Steps cannot
// be reordered or dropped on their own.
TEST_F(PartyDeskTest, ConvertVoteRewardAndRestart) {
    PartyLobby lobby(files);
    const auto moderator = Player("gpg_moderator");
    SignedIn(lobby, moderator, ::server::kModerator | ::server::kPartyCreator);

    // A player's conversion is ordinary chat, and the server's record decides who is a moderator.
    const auto alice = Player("gpg_alice");
    SignedIn(lobby, alice);
    lobby.Enter(alice);
    lobby.Say("-convertParty " + kPartyName + " 2026-12-30 " + std::to_string(kPartyId));
    // A refused command leaves nothing in the store to wait for, so the test gives it a fixed run
    // of frames before checking that no party appeared.
    lobby.Frames(200);
    EXPECT_TRUE(lobby.store->Parties().empty());

    lobby.Enter(moderator);
    lobby.Say("-convertParty " + kPartyName + " 2026-12-30 " + std::to_string(kPartyId));
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.store->GetParty(kPartyId).has_value(); }));
    // A copy, kept because the client's party and the restarted server are both compared with this
    // version further down.
    const auto stored = *lobby.store->GetParty(kPartyId);
    EXPECT_EQ(stored.name, kPartyName);
    EXPECT_GE(stored.partyVersion, 1);
    // The moderator's picture tool writes the entries back as pictures that carry their records.
    lobby.Say("-getPNGParty " + std::to_string(kPartyId));
    const auto pictures = files / "Party" / "PNG" / std::to_string(kPartyId);
    auto count = [&] {
        std::error_code error;
        // With the error code given, a folder that does not exist yet yields an end iterator
        // instead of an exception, so the count is 0 until the first picture is written.
        return std::distance(std::filesystem::directory_iterator(pictures, error), std::filesystem::directory_iterator());
    };
    ASSERT_TRUE(lobby.FramesUntil([&] { return count() == 8; }));
    // The moderator's client gets the record on its next visit.
    lobby.Enter(moderator);
    ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::parties && !LobbyManager::parties->parties.empty(); }));
    auto& party = LobbyManager::parties->parties[0];
    EXPECT_EQ(party.name, kPartyName);
    EXPECT_EQ(party.partyVersion, stored.partyVersion);
    // Eight entries for the eight pictures that SetUp wrote, with picture 1 expected at index 0.
    ASSERT_EQ(party.creatures().size(), 8u);
    EXPECT_EQ(party.creatures()[0].creature().name(), "Гость 1");
    EXPECT_EQ(party.creatures()[0].userID, owners[0]);

    // Votes: alice for 3, bob for 3 then 5 (his second replaces his first), carol withdraws
    // without having voted, and a made-up "gpg_" id of no signed-in record counts nothing.
    const auto bob = Player("gpg_bob");
    const auto carol = Player("gpg_carol");
    SignedIn(lobby, bob);
    SignedIn(lobby, carol);
    // Casts one vote as the given player over a fresh visit. The wait for a new version is short,
    // at least 200 ms, and its result is not asserted, because some of the calls below are meant
    // to change nothing and would never raise the version.
    auto vote = [&](const multiplayer::ConnectData& who, std::int32_t creature) {
        // Dropping the previous visit's object makes the wait below see the one that belongs to
        // this visit.
        LobbyManager::voteForBestCreautre.reset();
        lobby.Enter(who);
        ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::voteForBestCreautre != nullptr; }));
        const auto before = lobby.store->VotesOf(kPartyId)->version;
        LobbyManager::voteForBestCreautre->VoteInClient(creature, kPartyId);
        lobby.FramesUntil([&] { return lobby.store->VotesOf(kPartyId)->version != before; }, 400);
    };
    vote(alice, 3);
    vote(bob, 3);
    vote(bob, 5);
    vote(carol, 0);
    vote(Player("gpg_madeup"), 3);
    vote(alice, 99);  // no such entry
    // Six calls leave three records: alice's 3, which her 99 did not replace, bob's 5 in place of
    // his 3, and carol's 0. Creatures 3 and 5 therefore have one vote each.
    EXPECT_EQ(Counted(lobby, 3), 1);
    EXPECT_EQ(Counted(lobby, 5), 1);
    EXPECT_EQ(Counted(lobby, 0), 1);
    EXPECT_EQ(lobby.store->VotesOf(kPartyId)->votes.size(), 3u);

    // Every client sees the same counts and leader, each with its own vote.
    for (const auto& [who, own] : {std::pair{alice, 3}, std::pair{bob, 5}, std::pair{carol, 0}}) {
        // The prefs belong to this process and not to one player, so the saved votes are deleted
        // before each visit; otherwise the counts could come from the player before.
        MyFramework::MyPlayerPrefs::DeleteKeyFromFile(5, "VotesPartyID");
        LobbyManager::voteForBestCreautre.reset();  // the last visit's cache
        lobby.Enter(who);
        ASSERT_TRUE(lobby.FramesUntil(
            [] { return LobbyManager::voteForBestCreautre && LobbyManager::voteForBestCreautre->Find(kPartyId) != nullptr; }));
        const auto* votes = LobbyManager::voteForBestCreautre->Find(kPartyId);
        EXPECT_EQ(votes->voteCreatureIDLocalClient, own);
        EXPECT_EQ(votes->VotesFor(3), 1);
        EXPECT_EQ(votes->VotesFor(5), 1);
        // Three records but two votes: carol's 0 stands for no creature and is left out of the
        // total.
        EXPECT_EQ(votes->TotalVotes(), 2);
        EXPECT_EQ(votes->LeaderCreatureID(), 3);  // ties keep the server's order
    }

    // The creator hands owner 2 a prize of 500 DNA for place 2; the server mints its own code.
    lobby.Enter(moderator);
    // The creator flag was set in the store at the start of the test; the client learns of it some
    // frames after entering, so it is awaited before the prize line is sent.
    ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::isCreator; }));
    lobby.Say(multiplayer::MakeRewardLine(kPartyName, kPartyId, 2, multiplayer::NetworkConstants::PartyReward::RewardType::DNK,
                                          500, owners[1]));
    ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.store->WaitingPrizes(owners[1]).empty(); }));
    const auto prize = lobby.store->WaitingPrizes(owners[1])[0];
    EXPECT_EQ(prize.amount, 500);
    EXPECT_EQ(prize.place, 2);
    // The text looked for is "1221500": the party id 12 followed by "21500", which starts with
    // place 2 and ends with the amount 500.
    EXPECT_EQ(prize.code.find(std::to_string(kPartyId) + "21500"), std::string::npos) << "the client's code is not used";
    // A prize for someone who entered no creature, or too large, is refused.
    lobby.Say(multiplayer::MakeRewardLine(kPartyName, kPartyId, 1, multiplayer::NetworkConstants::PartyReward::RewardType::DNK,
                                          500, alice.userId));
    lobby.Say(multiplayer::MakeRewardLine(kPartyName, kPartyId, 1, multiplayer::NetworkConstants::PartyReward::RewardType::DNK,
                                          900'000'000, owners[2]));
    // Each of the two lines breaks one rule: alice's amount is the accepted 500 but she has no
    // entry, while owners[2] has an entry but the amount is 900,000,000. Neither leaves an event
    // to wait for, hence the fixed run of frames.
    lobby.Frames(300);
    EXPECT_TRUE(lobby.store->WaitingPrizes(alice.userId).empty());
    EXPECT_TRUE(lobby.store->WaitingPrizes(owners[2]).empty());

    // The owner enters: the prize comes (call 12) after his ledger; "-code" pays it once.
    const auto owner = Player("gpg_owner2");
    SignedIn(lobby, owner);
    std::vector<multiplayer::NetworkConstants::PartyReward> offered;
    // Set before entering so that an early offer is not missed. It writes to the local `offered`,
    // so it has to be cleared before the test ends.
    LobbyManager::onReward = [&](const multiplayer::NetworkConstants::PartyReward& r) { offered.push_back(r); };
    lobby.Enter(owner);
    ASSERT_TRUE(lobby.FramesUntil([&] { return !offered.empty(); }));
    EXPECT_EQ(offered[0].code, prize.code);
    EXPECT_EQ(offered[0].partyName, kPartyName);
    // The balance is read once the server has stored a ledger for the owner, so the 500 is
    // measured against a real starting value.
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.store->GetLedger(owner.userId)->revision > 0; }));
    const auto before = vantrel::MainData(lobby.store->GetLedger(owner.userId)->block).bd;
    lobby.Say("-code " + prize.code);
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.store->WaitingPrizes(owners[1]).empty(); }));
    // The same code again: the balance must end at before + 500 and not before + 1000.
    lobby.Say("-code " + prize.code);
    lobby.Frames(300);
    EXPECT_EQ(vantrel::MainData(lobby.store->GetLedger(owner.userId)->block).bd, before + 500);
    LobbyManager::onReward = nullptr;

    // After a restart everything stands: party, version, votes, and the prize stays redeemed.
    lobby.Restart();
    EXPECT_EQ(lobby.store->GetParty(kPartyId)->partyVersion, stored.partyVersion);
    EXPECT_EQ(Counted(lobby, 3), 1);
    EXPECT_EQ(Counted(lobby, 5), 1);
    EXPECT_TRUE(lobby.store->WaitingPrizes(owners[1]).empty());
    // Asks the new store directly, without a client: a code redeemed before the restart is
    // refused, and the next check shows that the balance did not move either.
    EXPECT_FALSE(lobby.store->RedeemPrize(prize.code, owner.userId, Now()));
    EXPECT_EQ(vantrel::MainData(lobby.store->GetLedger(owner.userId)->block).bd, before + 500);
}

// Puts three parties straight into the store, without the converter, and measures on the real
// clock how far apart they reach one client.
TEST_F(PartyDeskTest, PartyRecordsReachAClientOneASecond) {
    PartyLobby lobby(files);
    for (std::int32_t id = 1; id <= 3; ++id) {
        std::vector<multiplayer::CreatureUserData> entries;
        entries.emplace_back(Creature(false), owners[0], 1);
        // The last two arguments are the id and the version, so parties 1, 2 and 3 get versions
        // 11, 12 and 13. The same version goes into the store's row and into the saved bytes.
        multiplayer::Party party(std::move(entries), "p" + std::to_string(id), 0, id, 10 + id);
        ASSERT_TRUE(lobby.store->PutParty({id, party.partyVersion, party.name, 0, party.ToBytesToSave()}));
    }
    const auto player = Player("gpg_reader");
    SignedIn(lobby, player);
    lobby.Enter(player);
    ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::parties && !LobbyManager::parties->parties.empty(); }));
    // The next record waits for a second of real time.
    const auto first = std::chrono::steady_clock::now();
    // Exactly 2, not at least 2: if both remaining records came together the size would jump from
    // 1 to 3 and this wait would fail.
    ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::parties->parties.size() == 2; }));
    // The bound is 900 ms and not a full second because `first` is taken a little after the record
    // really arrived.
    EXPECT_GE(std::chrono::steady_clock::now() - first, std::chrono::milliseconds(900));
    ASSERT_TRUE(lobby.FramesUntil([] { return LobbyManager::parties->parties.size() == 3; }));

    // Up to date, the next visit brings nothing new.
    std::int32_t received = 0;
    LobbyManager::onPartiesChanged = [&] { ++received; };
    lobby.Enter(player);
    // 3000 frames sleep for at least 1.5 seconds, longer than the one-second spacing, so a record
    // still due would have time to arrive and be counted.
    lobby.FramesUntil([&] { return received > 0; }, 3000);
    EXPECT_EQ(received, 0);
    LobbyManager::onPartiesChanged = nullptr;
}

TEST_F(PartyDeskTest, VoteRecordsReachAClientOneASecond) {
    PartyLobby lobby(files);
    const auto voter = Player("gpg_voter");
    SignedIn(lobby, voter);
    for (std::int32_t id = 1; id <= 3; ++id) {
        std::vector<multiplayer::CreatureUserData> entries;
        entries.emplace_back(Creature(false), owners[0], 1);
        multiplayer::Party party(std::move(entries), "p" + std::to_string(id), 0, id, 10 + id);
        ASSERT_TRUE(lobby.store->PutParty({id, party.partyVersion, party.name, 0, party.ToBytesToSave()}));
        // One vote per party gives each of the three a vote record to send.
        ASSERT_TRUE(lobby.store->CastVote(id, voter.userId, 1));
    }
    const auto reader = Player("gpg_reader");
    SignedIn(lobby, reader);
    LobbyManager::voteForBestCreautre.reset();
    lobby.Enter(reader);
    // Counts how many of the three parties have votes on the client. It may be called before the
    // vote object exists and then gives 0.
    const auto arrived = [] {
        int n = 0;
        for (std::int32_t id = 1; id <= 3; ++id) {
            n += LobbyManager::voteForBestCreautre && LobbyManager::voteForBestCreautre->Find(id) != nullptr ? 1 : 0;
        }
        return n;
    };
    std::vector<std::chrono::steady_clock::time_point> times;
    for (int n = 1; n <= 3; ++n) {
        // The wait accepts n or more so that it always ends on an arrival; the exact check after
        // it is what catches two records coming together.
        ASSERT_TRUE(lobby.FramesUntil([&] { return arrived() >= n; })) << n << " vote records";
        EXPECT_EQ(arrived(), n) << "one vote record at a time";
        times.push_back(std::chrono::steady_clock::now());
    }
    EXPECT_GE(times[1] - times[0], std::chrono::milliseconds(900));
    EXPECT_GE(times[2] - times[1], std::chrono::milliseconds(900));
}

// The real server process: a party file of the folder is imported once, and after a kill -9 and
// a restart the party, its version, its votes and a redeemed prize stand as they were.
TEST_F(PartyDeskTest, AServerKilledAndRestartedKeepsPartiesVotesAndPrizes) {
    // The file is in place before the server first starts, because the import is expected to be
    // done by the time the server reports that it is listening.
    const auto converted = files / "Party" / "Converted";
    std::filesystem::create_directories(converted);
    std::vector<multiplayer::CreatureUserData> entries;
    entries.emplace_back(Creature(false), owners[0], 1);
    multiplayer::Party party(std::move(entries), "Зимний бал", 0, 77, 4242);
    ASSERT_TRUE(platform::WriteFileAtomically(converted / "Зимний бал 77", party.ToBytesToSave()));

    // Starts the server on the same folder with a newly chosen port and blocks until its first
    // line, for up to 30 seconds. It uses EXPECT_TRUE because a lambda that returns a value cannot
    // use ASSERT_TRUE.
    auto start = [&] {
        const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        auto server = std::make_unique<test_support::ChildProcess>(
            test_support::BuildDir() + "/vantrel-server",
            std::vector<std::string>{"--data-dir", files.string(), "--port", std::to_string(port), "--role", "lobby"});
        const auto line = server->ReadLine(std::chrono::seconds(30));
        EXPECT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        return server;
    };
    auto server = start();
    std::string error;
    // The test opens the same database file beside the running server, writes the vote and the
    // prize through it, and keeps it open across the kill to read what the second server left
    // there.
    auto store = ::server::OpenServerStore((files / "server.db").string(), error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->GetParty(77));
    EXPECT_EQ(store->GetParty(77)->partyVersion, 4242);
    ASSERT_TRUE(store->CastVote(77, owners[1], 1));
    ASSERT_TRUE(store->AddPrize({0, 77, "Зимний бал", 1, 1, 30, "kill-code", owners[0]}, Now()));
    ASSERT_TRUE(store->RedeemPrize("kill-code", owners[0], Now()));

    // SIGKILL cannot be caught, so no shutdown code of the server runs. The wait after it lets the
    // old process end before the next one opens the same file.
    server->Signal(SIGKILL);
    server->Wait(std::chrono::seconds(10));
    server = start();
    const auto parties = store->Parties();
    ASSERT_EQ(parties.size(), 1u) << "the file is not imported a second time";
    EXPECT_EQ(parties[0].partyVersion, 4242);
    // Compared byte for byte with the bytes written to the file, so neither the import nor the
    // restart may rewrite the record.
    EXPECT_EQ(parties[0].record, party.ToBytesToSave());
    const auto votes = store->VotesOf(77);
    ASSERT_TRUE(votes);
    ASSERT_EQ(votes->votes.size(), 1u);
    EXPECT_EQ(votes->votes[0].creatureId, 1);
    EXPECT_FALSE(store->RedeemPrize("kill-code", owners[0], Now()));
    EXPECT_TRUE(store->WaitingPrizes(owners[0]).empty());
}

}  // namespace
}  // namespace vantrel::server
