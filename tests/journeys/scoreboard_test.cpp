// The match scoreboard against a real server on loopback, with two other players: the game itself
// playing from a script in processes of their own. The player joins the others' room from the
// list; with them the board shows every player ranked by match DNA with medals for the first
// three and the player's own place; in a team room the teams' headers with their totals lead,
// the empty teams last in grey. When the others leave the board stays ten seconds, then gives
// way to the room's name with the notice that the room is empty. Screens in every language and
// at every screen size.
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "content/scenes/game_layers.h"
#include "content/scenes/multiplayer_scene.h"
#include "content/scenes/pond_scene.h"
#include "creature/model/achievements.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/rating.h"
#include "multiplayer/match/rating_show.h"
#include "multiplayer/match/rating_view_case.h"
#include "platform/log/log_sink.h"
#include "server_journey.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"
#include "ui/services/background_music.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using MyFramework::Scene;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkGameController;
using vantrel::multiplayer::NetworkPregraga;
using vantrel::multiplayer::Rating;
using vantrel::multiplayer::RatingViewCase;
using vantrel::multiplayer::SetupRaiting;

class ScoreboardJourney : public ServerJourney {
protected:
    void SetUp() override {
        ReadyScene();
        vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
        creature.SetName("Reef <b>Walker</b>");
        vantrel::SavesManager::SaveCreatue(creature, 1);
        vantrel::SavesManager::SetPlanet0101(1);
        StartServerAndScene("lobby,rooms", std::to_string(port + 1) + "-" + std::to_string(port + 40));
        // The game's warnings are kept to tell why a step failed.
        platform::SetLogSink([this](platform::LogLevel level, std::string_view module, std::string_view message) {
            if (level == platform::LogLevel::Info) return;
            std::lock_guard lock(warningsLock);
            warnings += std::string(module) + ": " + std::string(message) + "\n";
        });
    }
    void TearDown() override {
        platform::SetLogSink({});
        others.clear();
        ServerJourney::TearDown();
    }

    /// A match takes longer to come than the lobby's screens.
    bool Until(const std::function<bool()>& done, int frames = 30000) { return ServerJourney::Until(done, frames); }
    static std::size_t Players() {
        const NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet();
        return room ? room->PlayerCount() : 0;
    }
    static Rating& Board() { return *Rating::rating; }
    static std::string Line(const RatingViewCase& row) {
        std::string place = row.number->GetText();
        if (row.icon->Enabled()) place = "medal";
        return place + " " + row.nickname->GetText() + " " + row.score->GetText();
    }

    /// The room the others are in: the first of the lobby's list of `team` kind holding `count`.
    static std::uint16_t OthersRoom(bool team, int count) {
        const LobbyManager* lobby = LobbyManager::lobbyManager;
        if (lobby == nullptr) return 0;
        for (const auto& room : lobby->rooms)
            if (room.roomData.isTeamPlay == team && room.count >= count) return room.port;
        return 0;
    }
    /// Lobby -> Play -> the row of the others' room, as the player goes; waits for his creature.
    void EnterRoom(bool team) {
        ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
        player.Seconds(1.0);
        DismissMessages();
        // The list shows the kind of room the others are in (the list's filter).
        NetworkGameController::mapFilter = team ? 2 : 1;
        ASSERT_TRUE(player.Tap("PlayButton"));
        std::uint16_t room = 0;
        ASSERT_TRUE(Until([&] { return (room = OthersRoom(team, 2)) != 0; })) << "the others are in a room";
        player.Seconds(1.0);
        ASSERT_TRUE(player.Tap("Room " + std::to_string(room))) << "the others' room in the list";
        ASSERT_TRUE(Until([] {
            const auto* own = vantrel::multiplayer::NewMonstrControl::localObj.TryGet();
            return own != nullptr && own->wasInit && Rating::rating != nullptr;
        })) << "the player's creature is in the room ("
            << ClientState() << "); the server's log ends:\n"
            << ServerLogTail();
    }
    /// Where the player's game stands, to tell why a step failed.
    std::string ClientState() {
        const auto* controller = NetworkGameController::networkGameController;
        const auto* own = vantrel::multiplayer::NewMonstrControl::localObj.TryGet();
        const engine::Object* box = MyFramework::ScreenMessage::obj.TryGet();
        const auto* message = box ? box->GetComponent<MyFramework::ScreenMessage>().TryGet() : nullptr;
        std::string state = "controller " + std::string(controller ? "yes" : "no");
        if (controller) {
            state += ", client " + std::string(controller->gameClient.Alive() ? "alive" : "gone");
            if (controller->gameClient.Alive()) state += controller->gameClient->IsConnect() ? " connected" : " not connected";
        }
        state += ", own creature " + std::string(own ? (own->wasInit ? "ready" : "not ready") : "none");
        state += ", board " + std::string(Rating::rating ? "yes" : "no");
        state += ", rooms screen " + std::string(Shown("RoomScreen") ? "shown" : "hidden");
        if (message && message->text) state += ", message \"" + message->text->GetText() + "\"";
        std::lock_guard lock(warningsLock);
        return state + ", warnings:\n" + warnings.substr(warnings.size() > 3000 ? warnings.size() - 3000 : 0);
    }
    /// The last lines of the server's log, to tell why a step failed.
    std::string ServerLogTail() const {
        std::ifstream log(serverData.Path() + "/vantrel-server.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        std::string tail;
        for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
        return tail;
    }
    /// Another player: the game in a process of its own, joining the first room of the kind.
    void AddOther(int index, bool team, double stay) {
        const std::string folder = otherData.Path() + "/" + std::to_string(index);
        std::filesystem::create_directories(folder);
        const std::string script = folder + "/script.txt";
        std::ofstream(script) << "rooms " << (team ? "team" : "solo") << "\nswim 4 " << (index == 0 ? "1 0" : "-1 0") << "\nwait "
                              << stay << "\nquit\n";
        others.push_back(std::make_unique<test_support::ChildProcess>(
            test_support::BuildDir() + "/vantrel",
            std::vector<std::string>{"--headless", "--data-dir", folder, "--server", "127.0.0.1:" + std::to_string(port),
                                     "--scene", "online", "--bot", script}));
    }
    /// The rows in board order are ranked: scores never rise down a solo board.
    static void ExpectRankedSolo() {
        const auto& rows = Board().usedData;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(std::stoi(rows[i - 1]->score->GetText()), std::stoi(rows[i]->score->GetText())) << Line(*rows[i]);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->icon->Enabled(), i < 3) << Line(*rows[i]);
    }
    /// Every text of the board and the chat fits its rectangle and is a found text of the table.
    void ExpectTextsFit() {
        for (const char* root : {"MatchHud/Rating", "MatchHud/OwnPlace", "MatchHud/RoomName", "MatchHud/MatchChat"}) {
            engine::Object* top = player.Find(root);
            ASSERT_NE(top, nullptr) << root;
            for (const auto& text : top->GetComponentsInChildren<engine::ui::Text>()) {
                if (text->GetText().empty() || !text->GetObject().ActiveInHierarchy()) continue;
                const auto area = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
                const std::string where = text->GetObject().Path() + " \"" + text->GetText() + "\"";
                EXPECT_LE(text->PreferredWidth(), area.size.x + 0.5f) << where;
                EXPECT_EQ(text->MissingGlyphs(), 0) << where;
                EXPECT_EQ(text->GetText().find(MyFramework::XmlIO::kNotFoundSuffix), std::string::npos) << where;
            }
        }
    }

    /// The board, the own place, the chat and the HUD's other panels cover none of each other.
    void ExpectNothingOverlaps(const std::string& tag) {
        auto canvasRect = [&](const std::string& name) {
            engine::Object* object = player.Find("MatchHud/" + name);
            EXPECT_NE(object, nullptr) << name;
            return object ? object->GetComponent<engine::ui::RectTransform>()->CanvasRect() : engine::ui::UiRect{};
        };
        const std::vector<std::string> board{"Rating", "OwnPlace", "RoomName"};
        std::vector<std::string> others{"MatchChat/ChatToggle", "MatchChat/ChatWindow", "Factors", "ChangeTeam"};
        for (std::string_view button : vantrel::content::kAbilityButtons) others.emplace_back(button);
        for (const std::string& mine : board) {
            for (const std::string& other : others) {
                const glm::vec2 overlap = canvasRect(mine).Intersect(canvasRect(other)).size;
                EXPECT_TRUE(overlap.x <= 0.0f || overlap.y <= 0.0f) << mine << " covers " << other << " at " << tag;
            }
        }
        for (const char* chat : {"MatchChat/ChatToggle", "MatchChat/ChatWindow"}) {
            for (const char* other : {"Factors", "ChangeTeam"}) {
                const glm::vec2 overlap = canvasRect(chat).Intersect(canvasRect(other)).size;
                EXPECT_TRUE(overlap.x <= 0.0f || overlap.y <= 0.0f) << chat << " covers " << other << " at " << tag;
            }
        }
        // The pause button, on a canvas of its own over the HUD.
        if (engine::Object* pause = player.Find("PauseCanvas/PauseButton"); pause != nullptr && pause->ActiveInHierarchy()) {
            const engine::ui::UiRect button = pause->GetComponent<engine::ui::RectTransform>()->CanvasRect();
            for (const char* other : {"MatchChat/ChatToggle", "MatchChat/ChatWindow", "ChangeTeam", "PlayMode", "NewLevel"}) {
                const glm::vec2 overlap = button.Intersect(canvasRect(other)).size;
                EXPECT_TRUE(overlap.x <= 0.0f || overlap.y <= 0.0f) << "the pause button covers " << other << " at " << tag;
            }
        }
        // A notice rises through the screen's whole height, so it keeps beside everything else.
        const engine::ui::UiRect notice = canvasRect("NewLevel");
        others.insert(others.end(), board.begin(), board.end());
        for (const std::string& other : others) {
            const engine::ui::UiRect rect = canvasRect(other);
            EXPECT_TRUE(notice.Max().x <= rect.min.x || rect.Max().x <= notice.min.x)
                << "a notice crosses " << other << " at " << tag;
        }
    }

    test_support::ScratchDir otherData;
    std::vector<std::unique_ptr<test_support::ChildProcess>> others;
    std::mutex warningsLock;
    std::string warnings;
};

TEST_F(ScoreboardJourney, TheBoardRanksThePlayersAndHidesTenSecondsAfterTheRoomEmpties) {
    AddOther(0, false, 40);
    AddOther(1, false, 40);
    EnterRoom(false);
    ASSERT_TRUE(Until([] { return Players() == 3 && Board().usedData.size() == 3; })) << Players() << " players";
    EXPECT_TRUE(SetupRaiting::onBool);
    EXPECT_FALSE(Shown("RoomName"));
    player.Seconds(6.0);  // the others swim and eat; the board follows
    ExpectRankedSolo();
    const RatingViewCase& own = *Board().textLocal;
    EXPECT_TRUE(own.GetObject().ActiveInHierarchy());
    EXPECT_EQ(own.nickname->GetText().find("Reef"), 0u) << own.nickname->GetText();
    EXPECT_EQ(own.nickname->GetText().find("<b>"), std::string::npos) << "a name's markup never takes effect";
    EXPECT_FALSE(own.nickname->rich) << "a name is plain text";
    ExpectTextsFit();
    ExpectNothingOverlaps("1280x720");
    player.Screenshot("journey-scoreboard-solo-1280x720");

    // The others leave: the board stays its ten seconds, then the room's name and the notice.
    ASSERT_TRUE(Until([] { return Players() == 1; }, 60000));
    vantrel::Statistic::str.clear();
    const double left = player.Runtime().Time().Time();
    ASSERT_TRUE(Until([] { return !SetupRaiting::onBool; }, 2000));
    EXPECT_NEAR(player.Runtime().Time().Time() - left, SetupRaiting::kHideSeconds, 0.2);
    EXPECT_TRUE(Shown("RoomName"));
    ASSERT_FALSE(vantrel::Statistic::str.empty());
    EXPECT_EQ(vantrel::Statistic::str.back(), MyFramework::LocalizedText("Комната пуста"));
    player.Seconds(0.5);
    ExpectNothingOverlaps("1280x720, the room empty");
    ExpectTextsFit();
    const engine::Object* notice = player.Find("MatchHud/NewLevel/NewLevelText");
    ASSERT_NE(notice, nullptr);
    const auto& text = *notice->GetComponent<engine::ui::Text>();
    EXPECT_LE(text.PreferredWidth(), notice->GetComponent<engine::ui::RectTransform>()->Rect().size.x + 0.5f) << text.GetText();
    player.Screenshot("journey-scoreboard-room-empty-1280x720");
    // Narrower and wider screens: the notice stays in the middle, clear of the rest.
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        player.Frames(2);
        ExpectNothingOverlaps(Tag(size) + ", the room empty");
        player.Screenshot("journey-scoreboard-room-empty-" + Tag(size));
    }
}

TEST_F(ScoreboardJourney, ATeamRoomLeadsWithTheTeamsByTotalInEveryLanguageAndSize) {
    auto shoot = [&](const std::string& tag) {
        ASSERT_TRUE(Until([] { return Players() == 3 && SetupRaiting::onBool && Board().usedData.size() > 3; }));
        player.Seconds(2.0);
        const auto& rows = Board().usedData;
        ASSERT_EQ(rows.size(), 3u + std::size_t(Board().maxTeams));
        EXPECT_TRUE(rows.front()->isTeam) << "a team's header leads";
        // The header names its team in the player's language.
        bool named = false;
        for (int team = 1; team <= Board().maxTeams; ++team) {
            std::string name = MyFramework::LocalizedText(RatingViewCase::kTeamNameKey);
            name.replace(name.find("{0}"), 3, std::to_string(team));
            named = named || rows.front()->nickname->GetText() == name;
        }
        EXPECT_TRUE(named) << rows.front()->nickname->GetText();
        EXPECT_EQ(rows.back()->nickname->colour, Rating::kGrey) << "an empty team comes last, grey";
        ExpectTextsFit();
        ExpectNothingOverlaps(tag);
        player.Screenshot("journey-scoreboard-teams-" + tag);
    };
    // Each visit starts once the reloaded scene has replaced the last one, whose lobby and room
    // would otherwise still answer; a failed step ends the test at once.
    auto visit = [&](const std::string& tag, bool reload) {
        if (reload) {
            MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
            ASSERT_TRUE(Until([] { return !MyFramework::Scenes::Loading(); })) << "the scene reloads";
        }
        EnterRoom(true);
        ASSERT_FALSE(HasFatalFailure());
        shoot(tag);
    };
    AddOther(0, true, 400);
    AddOther(1, true, 400);
    visit("en-1280x720", false);
    for (const char* language : kLanguages) {
        if (std::string(language) == "en") continue;
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        visit(std::string(language) + "-1280x720", true);
        ASSERT_FALSE(HasFatalFailure());
    }
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        visit("zh-" + Tag(size), true);
        ASSERT_FALSE(HasFatalFailure());
    }
}

}  // namespace
}  // namespace journeys
