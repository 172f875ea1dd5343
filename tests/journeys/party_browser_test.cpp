// The party browser of the lobby played with the mouse against a real server on loopback: the
// parties the lobby cached, newest first with their leaders' portraits and an empty party marked
// as coming soon; a party's page with every entry's share of the votes; an entry's detail view
// with a creator's prize panel; a vote that moves the shares at once; back to the list and out.
// Then the browser in every language and at every screen size, every text fitting and found.
#include <glm/vec3.hpp>

#include "content/creature/body_showcase_creatures.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/party_browser.h"
#include "multiplayer/social/party_creature_button.h"
#include "server_journey.h"

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::multiplayer::CreatureUserData;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::PartysCreatures;
using vantrel::multiplayer::VoteForBestCreautre;

constexpr std::int32_t kReef = 12, kSpring = 13;

class PartyBrowserJourney : public ServerJourney {
protected:
    void SetUp() override {
        ReadyScene();
        vantrel::Creature own = vantrel::Creature::GetSimpleCreature(1, true);
        vantrel::SavesManager::SaveCreatue(own, 1);
        StartServerAndScene("lobby");
    }
    void TearDown() override {
        ServerJourney::TearDown();
        LobbyManager::isCreator = false;
    }

    /// The lobby is up, its messages answered, and the cache holds the two parties (eight
    /// designed creatures in the first) and their votes as the lobby would have brought them.
    void ReachLobby() {
        ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
        player.Seconds(1.0);
        DismissMessages();
        auto& parties = LobbyManager::parties->parties;
        parties.clear();
        std::vector<CreatureUserData> entries;
        const char* names[] = {"Glimmer", "Puff", "Ribbon", "Spindle", "Bubbles", "Longfin", "Pebble", "Zigzag"};
        // The game's three designed creatures, the later five recoloured and of other lengths.
        constexpr glm::vec3 kHues[] = {
            {0.95f, 0.72f, 0.2f}, {0.45f, 0.9f, 0.6f}, {0.35f, 0.8f, 0.95f}, {0.3f, 0.6f, 0.95f}, {0.9f, 0.35f, 0.5f}};
        for (std::int32_t i = 0; i < 8; ++i) {
            vantrel::Creature creature = vantrel::content::DesignedCreature(i % 3);
            if (i >= 3) {
                const glm::vec3 hue = kHues[i - 3];
                creature.telo.material.mainColor = {hue.r, hue.g, hue.b, 1.0f};
                creature.telo.dlina = 0.35f + 0.11f * float(i - 3);
            }
            creature.SetName(names[i]);
            creature.statistic.level[0] = 3 + 4 * i;
            creature.statistic.totalDnk = 1200 * (i + 1);
            entries.emplace_back(creature, std::vector<std::uint8_t>{'g', 'c', '_', std::uint8_t('1' + i)}, i + 1);
        }
        parties.emplace_back(std::move(entries), "Reef Carnival", vantrel::multiplayer::TicksFromDate({2026, 12, 28}), kReef, 1);
        parties.emplace_back(std::vector<CreatureUserData>{}, "Spring Bloom", vantrel::multiplayer::TicksFromDate({2027, 3, 1}),
                             kSpring, 1);
        auto& votes = LobbyManager::voteForBestCreautre->votes;
        votes.clear();
        votes.emplace_back(kReef);
        votes.back().creatureDatas = {{3, 4}, {1, 2}};
    }
    /// A card of the list by its object's name ("Party 12", "Entry 3") and a part of it.
    static std::string Card(const std::string& card, const char* part) {
        return "PartyBrowser/PartyPanel/Parties/PartyList/Viewport/Content/" + card + "/" + part;
    }
    std::string Share(std::int32_t entry) { return player.Text(Card("Entry " + std::to_string(entry), "Line")); }

    /// List, party page, detail view: each shot once the portraits have come.
    void Browse(const std::string& tag) {
        player.Seconds(1.0);
        DismissMessages();
        ASSERT_TRUE(player.Tap("PartiesButton"));
        player.Seconds(1.0);
        EXPECT_TRUE(player.VisiblePoint(Card("Party 13", "Picture"))) << tag;
        EXPECT_EQ(player.Text(Card("Party 13", "Soon")), MyFramework::XmlIO::ReadString("texts", "Скоро", "text")) << tag;
        ExpectTextsFit("PartyBrowser");
        player.Screenshot("journey-parties-list-" + tag);
        ASSERT_TRUE(player.Tap(Card("Party 12", "Picture")));
        player.Seconds(1.5);
        DismissMessages();
        EXPECT_EQ(PartysCreatures::NowParty, kReef);
        ExpectTextsFit("PartyBrowser");
        player.Screenshot("journey-parties-page-" + tag);
        ASSERT_TRUE(player.Tap(Card("Entry 3", "Picture")));
        player.Seconds(1.0);
        ExpectTextsFit("PartyCreatureView");
        player.Screenshot("journey-parties-creature-" + tag);
        ASSERT_TRUE(player.Tap("CloseView"));
        player.Seconds(0.3);
        ASSERT_TRUE(player.Tap("PartiesBack"));
        player.Seconds(0.5);
        ASSERT_TRUE(player.Tap("PartiesBack"));
        player.Seconds(0.3);
        EXPECT_FALSE(Shown("PartyPanel")) << tag;
    }
};

TEST_F(PartyBrowserJourney, APlayerBrowsesThePartiesAndAVoteMovesTheSharesAtOnce) {
    ReachLobby();
    LobbyManager::isCreator = true;
    ASSERT_TRUE(player.Tap("PartiesButton"));
    player.Seconds(1.0);
    EXPECT_EQ(player.Text(Card("Party 13", "Name")), "Spring Bloom") << "newest first";
    player.Tap(Card("Party 13", "Picture"));
    player.Seconds(0.5);
    EXPECT_FALSE(PartysCreatures::NowParty.has_value()) << "a party without entries cannot be opened";

    ASSERT_TRUE(player.Tap(Card("Party 12", "Picture")));
    player.Seconds(1.5);
    EXPECT_EQ(Share(3), "66.7%");
    EXPECT_EQ(Share(1), "33.3%");
    EXPECT_EQ(Share(2), "0%");

    ASSERT_TRUE(player.Tap(Card("Entry 1", "Picture")));
    player.Seconds(1.0);
    EXPECT_TRUE(Shown("CreatorPanel")) << "a creator sees the prize panel";
    EXPECT_EQ(player.Text("PartyCreatureName"), "Glimmer");
    EXPECT_EQ(player.Text("OwnerId"), "gc_1");
    player.Screenshot("journey-parties-creator-1280x720");
    ASSERT_TRUE(player.Tap("Vote"));
    player.Seconds(1.5);
    EXPECT_EQ(Share(1), "42.9%") << "the vote counts at once: 3 of 7";
    EXPECT_EQ(Share(3), "57.1%");
    EXPECT_EQ(LobbyManager::voteForBestCreautre->Find(kReef)->voteCreatureIDLocalClient, 1);
    player.Screenshot("journey-parties-voted-1280x720");

    // The vote withdrawn: the shares as they were.
    ASSERT_TRUE(player.Tap("Unvote"));
    player.Seconds(1.5);
    EXPECT_EQ(Share(1), "33.3%");
    ASSERT_TRUE(player.Tap("CloseView"));
    ASSERT_TRUE(player.Tap("PartiesBack"));
    player.Seconds(0.5);
    EXPECT_FALSE(PartysCreatures::NowParty.has_value()) << "back on the list";
    ASSERT_TRUE(player.Tap("PartiesBack"));
    player.Seconds(0.3);
    EXPECT_FALSE(Shown("PartyPanel"));
}

TEST_F(PartyBrowserJourney, TheBrowserInEveryLanguageAndAtEveryScreenSize) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
        // The reloaded scene first: the last one's lobby would otherwise still answer.
        ASSERT_TRUE(Until([] { return !MyFramework::Scenes::Loading(); }));
        ReachLobby();
        ASSERT_FALSE(HasFatalFailure());
        LobbyManager::isCreator = true;
        Browse(std::string(language) + "-1280x720");
    }
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
        ASSERT_TRUE(Until([] { return !MyFramework::Scenes::Loading(); }));
        ReachLobby();
        ASSERT_FALSE(HasFatalFailure());
        LobbyManager::isCreator = true;
        Browse("zh-" + Tag(size));
    }
}

}  // namespace
}  // namespace journeys
