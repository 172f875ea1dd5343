#pragma once
/// The lobby's screens in the multiplayer scene: the creature choice (one button per creature of
/// the library, the chosen one swimming live beside the list), the room list (a button per room
/// with its name, band, players and badge, the new-room button, the map filter and the two quick
/// joins), the lobby chat (rows of plain text, mute by a tap, a code panel for the code words),
/// and for moderators the console of one player and the ban list. `LobbyScreens` owns them and
/// hears the lobby object and the chat through their hooks. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "multiplayer/chat/chat_window.h"
#include "storage/library/library_creatures.h"

namespace vantrel::content {

class LobbyScreens : public engine::Component {
public:
    /// The screens (set when built).
    engine::Ref<engine::Object> lobbyPanels;  ///< everything of the lobby, shown once it is reached
    engine::Ref<engine::Object> creatureScreen;
    engine::Ref<engine::Object> roomScreen;
    engine::Ref<engine::Object> console;
    engine::Ref<engine::Object> banList;
    engine::Ref<engine::Object> banListButton;
    engine::Ref<engine::Object> codePanel;
    engine::Ref<engine::ui::ScrollView> creatureList;
    engine::Ref<engine::ui::ScrollView> roomList;
    engine::Ref<engine::ui::ScrollView> chatRows;
    engine::Ref<engine::ui::ScrollView> banRows;
    engine::Ref<engine::ui::Text> bandLabel;
    engine::Ref<engine::ui::Text> emptyRooms;
    engine::Ref<engine::ui::Text> counters;
    engine::Ref<engine::ui::InputField> chatInput;
    engine::Ref<engine::ui::InputField> nameField;
    engine::Ref<engine::ui::InputField> codeInput;
    engine::Ref<engine::ui::Dropdown> filter;

    /// The lobby chat's rows.
    multiplayer::Chat chat;

    ~LobbyScreens() override;
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The lobby was reached (its panels show) or left behind a message.
    void ShowLobby();
    void HideLobby();

    /// Creature choice: `planet` becomes the creature taken online.
    void Choose(std::int32_t planet);
    /// A new starter creature joins the library and is chosen; the chosen one is deleted (after
    /// the player confirms) or renamed (the name field's text, on Enter or Play).
    void NewCreature();
    void DeleteCreature();
    void RenameChosen(const std::string& name);
    /// Goes on to the room list when the chosen creature plays fully; else asks first (the
    /// creature would play weakened).
    void Play();
    void BackToCreatures();
    void LeaveToMenu();
    /// The creature buttons again, from the stored library (after a match changed its DNA).
    void RefreshCreatures() { BuildCreatureButtons(); }

    /// Room list.
    void SetMapFilter(int index);
    void QuickJoin();
    void QuickJoinAllLevel();
    void Join(std::uint16_t port);

    /// Chat.
    void SendChat();
    void SubmitChat(const std::string& text);
    void SendCode();
    void CloseCodePanel();
    void PressRow(std::size_t row);

    /// Moderators.
    void OpenBanList();
    void CloseBanList();
    void CloseConsole();
    void AskBanData(const std::vector<std::uint8_t>& user, const std::string& nick);

private:
    /// Leaves the lobby's and the chat's hooks (when they are this screen's).
    void Unhook();
    void BuildCreatureButtons();
    /// Fades the buttons of the creatures that may not play fully (against the ledger of now).
    void ShowPlayable();
    /// Play, once the player has seen the check: the room list, or a reconnect without a lobby.
    void GoToRooms();
    void RebuildRooms();
    void RedrawChat();
    void ShowBanList(const std::vector<std::string>& nicks, const std::vector<std::string>& ids);
    void ShowConsole(std::uint8_t ban, std::uint8_t mute, const std::string& nick, const std::vector<std::uint8_t>& user);

    bool roomsDirty_ = true;
    bool chatDirty_ = true;
    std::int32_t chosenPlanet_ = -1;
    engine::Ref<engine::Object> preview_;
    std::unique_ptr<LibraryCreatures> library_;
    std::vector<engine::Ref<engine::ui::RawImage>> portraits_;
    std::string codeWord_;
};

/// Builds the lobby's screens on `canvas` (the scene's screen canvas) and answers their owner.
LobbyScreens& BuildLobbyScreens(engine::World& world, engine::Object& canvas);

}  // namespace vantrel::content
