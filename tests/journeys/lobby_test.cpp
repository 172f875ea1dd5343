// The lobby played with the mouse against a real server on loopback: the creature choice with its
// swimming creature, Play to the room list, a quick join of an empty band that opens a room and
// enters it, and a line in the lobby chat. Then the lobby's screens in every language (German also
// at 1024x768 and 2340x1080), every text fitting and found.
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_list.h"
#include "platform/services/open_url.h"
#include "server_journey.h"

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkChat;

class LobbyJourney : public ServerJourney {
protected:
    void SetUp() override {
        // What the game would open outside (the support's e-mail) is kept here instead.
        platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ReadyScene();
        for (int planet : {1, 2}) {
            vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(planet, true);
            creature.statistic.level[0] = planet == 1 ? 7 : 23;
            creature.statistic.lastTime = planet == 1 ? 9 : 1;  // the first was played last
            vantrel::SavesManager::SaveCreatue(creature, planet);
        }
        StartServerAndScene("lobby,rooms", "31100-31199");
    }
    void TearDown() override {
        platform::SetUrlOpener({});
        ServerJourney::TearDown();
    }

    std::vector<std::string> opened;
};

TEST_F(LobbyJourney, ThePlayerChoosesACreatureChatsAndQuickJoinsANewRoom) {
    ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
    player.Seconds(1.0);
    EXPECT_TRUE(player.VisiblePoint("PlayButton")) << "the creature choice is on the screen, uncovered";
    EXPECT_TRUE(player.Find("Preview creature")) << "the chosen creature swims beside the list";
    EXPECT_EQ(LobbyManager::levelCreature, 7) << "the creature played last is chosen";
    player.Screenshot("journey-lobby-creatures-1280x720");

    // The other creature: its level band follows.
    ASSERT_TRUE(player.Tap("LobbyPanels/CreatureScreen/CreatureList/Viewport/Content/Creature 2"));
    player.Seconds(0.5);
    EXPECT_EQ(LobbyManager::levelCreature, 23);
    EXPECT_EQ(vantrel::SavesManager::GetPlanet(), 2);

    // A new creature joins the list with its portrait and is chosen; deleting it (confirmed)
    // leaves the two of before.
    const auto countCreatures = [] { return vantrel::SavesManager::GetAllCreature(vantrel::SavesManager::SaveFile()).size(); };
    ASSERT_TRUE(player.Tap("NewCreature"));
    player.Seconds(0.5);
    ASSERT_EQ(countCreatures(), 3u);
    const std::int32_t made = vantrel::SavesManager::GetPlanet();
    EXPECT_NE(made, 2) << "the new creature is the chosen one";
    EXPECT_EQ(LobbyManager::levelCreature, 1);
    EXPECT_TRUE(player.Find("Creature " + std::to_string(made))) << "its button is in the list";
    player.Screenshot("journey-lobby-new-creature-1280x720");
    ASSERT_TRUE(player.Tap("DeleteCreature"));
    player.Seconds(0.5);
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    player.Seconds(0.5);
    EXPECT_EQ(countCreatures(), 2u);
    ASSERT_TRUE(player.Tap("LobbyPanels/CreatureScreen/CreatureList/Viewport/Content/Creature 2"));
    player.Seconds(0.5);

    // A line in the lobby chat comes back from the server with the creature's name.
    ASSERT_TRUE(player.Tap("LobbyPanels/LobbyChat/ChatInput"));
    player.Type("hello reef");
    ASSERT_TRUE(player.Tap("LobbyPanels/LobbyChat/ChatSend"));
    ASSERT_TRUE(Until([] {
        return NetworkChat::networkChat && !NetworkChat::networkChat->lines.empty() &&
               NetworkChat::networkChat->lines.back().text == "hello reef";
    }));
    player.Seconds(0.3);
    EXPECT_EQ(player.VisibleCount("ChatRow"), 1);

    ASSERT_TRUE(player.Tap("PlayButton"));
    player.Seconds(0.5);
    EXPECT_TRUE(Shown("RoomScreen"));
    EXPECT_TRUE(player.VisiblePoint("NewRoom")) << "no room yet: the new-room button";
    player.Screenshot("journey-lobby-rooms-empty-1280x720");

    // Quick join of an empty band: the lobby opens a room of 20-24 and the game enters it.
    ASSERT_TRUE(player.Tap("QuickJoin"));
    ASSERT_TRUE(Until([] {
        auto* controller = NetworkGameController::networkGameController;
        return controller && controller->gameClient.Alive() && controller->gameClient->IsConnect();
    })) << "the room session is reached";
    EXPECT_EQ(vantrel::multiplayer::RoomNameData::roomData.minLevel, 20);
    EXPECT_EQ(vantrel::multiplayer::RoomNameData::roomData.maxLevel, 24);
    EXPECT_FALSE(LobbyManager::needConnectToRoomLevel) << "the first join took the request";
}

TEST_F(LobbyJourney, ATapOnTheRoomListHoldsWhenTheListChangesUnderTheFinger) {
    ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("PlayButton"));
    player.Seconds(0.5);
    const auto at = player.VisiblePoint("NewRoom");
    ASSERT_TRUE(at);
    // The finger goes down on the row; the lobby's list changes before it lifts.
    player.PointerMove(*at, true);
    player.PointerDown(*at, true);
    player.Frames(1);
    ASSERT_TRUE(LobbyManager::onRoomsChanged);
    LobbyManager::onRoomsChanged();
    player.Frames(3);
    player.PointerUp(*at, true);
    player.Frames(2);
    EXPECT_TRUE(Until([] {
        auto* controller = NetworkGameController::networkGameController;
        return controller && controller->gameClient.Alive() && controller->gameClient->IsConnect();
    })) << "the tap reached the row it began on";
}

TEST_F(LobbyJourney, TheLobbyScreensInEveryLanguageAndAtEveryScreenSize) {
    ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
    player.Seconds(1.0);
    auto shoot = [&](const std::string& tag) {
        // A box open now tells of the excess; its first button writes to support.
        // A box may follow another: the screens are judged once none came for a second.
        for (int i = 0; i < 5; ++i) {
            if (!MyFramework::ScreenMessage::obj) player.Seconds(1.0);
            if (!MyFramework::ScreenMessage::obj) break;
            player.Screenshot("journey-lobby-message-" + tag);
            player.Tap("ScreenMessage/Box/Button1");
            player.Seconds(0.8);
        }
        ExpectTextsFit("Canvas/LobbyPanels/CreatureScreen", Texts::All);
        ExpectTextsFit("Canvas/LobbyPanels/LobbyChat", Texts::All);
        EXPECT_TRUE(player.VisiblePoint("PlayButton")) << tag;
        EXPECT_TRUE(player.VisiblePoint("LobbyPanels/LobbyChat/ChatSend")) << tag;
        player.Screenshot("journey-lobby-creatures-" + tag);
        ASSERT_TRUE(player.Tap("PlayButton"));
        player.Seconds(0.5);
        ExpectTextsFit("Canvas/LobbyPanels/RoomScreen", Texts::All);
        for (const char* name : {"QuickJoin", "QuickJoinAllLevel", "RoomsBack", "MapFilter", "NewRoom"})
            EXPECT_TRUE(player.VisiblePoint(name)) << tag << " " << name;
        player.Screenshot("journey-lobby-rooms-" + tag);
        ASSERT_TRUE(player.Tap("RoomsBack"));
        player.Seconds(0.5);
    };
    // Before each visit the game claims a best online total the server never saw: the visit tells
    // the player of the excess, and the server's ledger replaces the claim.
    const auto visit = [&] {
        vantrel::SavesManager::mainData().SetNewTotal(5000, vantrel::SavesManager::MultiplayerSave);
        MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
        // The reloaded scene first: the last one's lobby would otherwise answer, and the new
        // one's excess box come later, over the room list.
        ASSERT_TRUE(Until([] { return !MyFramework::Scenes::Loading(); })) << "the scene reloads";
        // The excess box may come in the same frame as the lobby on a slow machine: the lobby is
        // waited for, then its box, never a frame with the one and without the other.
        ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; })) << "the lobby";
        ASSERT_TRUE(Until([] { return MyFramework::ScreenMessage::obj.TryGet() != nullptr; })) << "the excess box";
        player.Seconds(0.5);
    };
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        visit();
        shoot(std::string(language) + "-1280x720");
    }
    EXPECT_GE(opened.size(), std::size(kLanguages)) << "the excess box's contact button opens a new e-mail";
    for (const auto& url : opened) EXPECT_EQ(url, "mailto:support@vantrel.example");
    player.SetLanguage("de");
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        visit();
        shoot("de-" + Tag(size));
    }
}

}  // namespace
}  // namespace journeys
