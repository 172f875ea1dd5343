// The party browser of the lobby played with the mouse against a real server on loopback: the
// parties the lobby cached, newest first with their leaders' portraits and an empty party marked
// as coming soon; a party's page with every entry's share of the votes; an entry's detail view
// with a creator's prize panel; a vote that moves the shares at once; back to the list and out.
// Then the browser in every language and at every screen size, every text fitting and found.
#include <chrono>
#include <thread>

#include <glm/vec3.hpp>

#include "content/creature/body_showcase_creatures.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/party_browser.h"
#include "multiplayer/social/party_creature_button.h"
#include "player.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"
#include "ui/services/background_music.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using MyFramework::Scene;
using vantrel::multiplayer::CreatureUserData;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkGameController;
using vantrel::multiplayer::PartysCreatures;
using vantrel::multiplayer::VoteForBestCreautre;

constexpr const char* kLanguages[] = {"en", "ru", "uk", "de", "es", "fr", "pt", "ko", "zh"};
constexpr std::int32_t kReef = 12, kSpring = 13;

class PartyBrowserJourney : public testing::Test {
protected:
    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::Multiplayer), vantrel::content::BuildMultiplayerScene);
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
        vantrel::Creature own = vantrel::Creature::GetSimpleCreature(1, true);
        vantrel::SavesManager::SaveCreatue(own, 1);
        port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        server = std::make_unique<test_support::ChildProcess>(
            test_support::BuildDir() + "/vantrel-server",
            std::vector<std::string>{"--data-dir", data.Path(), "--port", std::to_string(port), "--role", "lobby"});
        const auto line = server->ReadLine(10s);
        ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));
        player.Start(int(Scene::Multiplayer));
        player.DrawEveryFrame(true);
    }
    void TearDown() override {
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
        NetworkGameController::lobbyAddress.clear();
        NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
        LobbyManager::isCreator = false;
    }

    bool Shown(std::string_view name) {
        engine::Object* object = player.Find(name);
        return object && object->ActiveInHierarchy();
    }
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            player.Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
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
    /// The server's notices to a new player (the totals it does not hold) are answered.
    void DismissMessages() {
        for (int i = 0; i < 5 && MyFramework::ScreenMessage::obj; ++i) {
            player.Tap("ScreenMessage/Box/Button1");
            player.Seconds(0.8);
        }
    }
    /// Every text shown under `root` fits its rectangle and is a found text of the table.
    void ExpectTextsFit(std::string_view root) {
        engine::Object* top = player.Find(root);
        ASSERT_NE(top, nullptr) << root;
        for (const auto& text : top->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->GetText().empty() || !text->GetObject().ActiveInHierarchy()) continue;
            const auto area = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
            const std::string where = text->GetObject().Path() + " \"" + text->GetText() + "\"";
            if (text->wrap) {
                EXPECT_LE(text->PreferredHeight(area.size.x), area.size.y + 0.5f) << where;
            } else {
                EXPECT_LE(text->PreferredWidth(), area.size.x + 0.5f) << where;
            }
            EXPECT_EQ(text->MissingGlyphs(), 0) << where;
            EXPECT_EQ(text->GetText().find(MyFramework::XmlIO::kNotFoundSuffix), std::string::npos) << where;
        }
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

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
    test_support::ScratchDir data;
    std::unique_ptr<test_support::ChildProcess> server;
    std::uint16_t port = 0;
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
        Browse("zh-" + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
}

}  // namespace
}  // namespace journeys
