/*
 * Runs the lobby's screens: choosing a creature, listing and joining rooms, the lobby chat, and
 * the ban list with its console. OnStart hooks the static callbacks of the lobby manager and the
 * chat, which reach the live screens through one file-level pointer; Unhook takes them away again.
 * Room and chat changes only set dirty flags, and OnFrame redraws once no press is held on that
 * list. Choose puts the chosen creature's name and level into LobbyManager, where room sorting,
 * quick join and chat read them. BuildLobbyScreens creates the widgets and fills the references
 * the methods work on.
 */
#include "content/scenes/multiplayer_lobby.h"

#include <algorithm>
#include <memory>
#include <random>

#include "content/creature/body_skins.h"
#include "content/scenes/chat_rows.h"
#include "content/scenes/floating.h"
#include "content/scenes/match_chat.h"
#include "content/scenes/moderator_console.h"
#include "content/scenes/party_browser_screen.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/creature_photo.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "framework/core/my_screen.h"
#include "framework/scenes/scenes.h"
#include "framework/text/byte_converter.h"
#include "framework/text/localization.h"
#include "framework/text/string_loader.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/chat/chat_filter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_list.h"
#include "multiplayer/lobby/starter_creatures.h"
#include "multiplayer/social/party_browser.h"
#include "platform/log/log_sink.h"
#include "storage/library/library_creatures.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"
#include "ui/services/links.h"

namespace vantrel::content {
namespace {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using multiplayer::NetworkGameController;
using MyFramework::LocalizedText;

// Stands between rows, and twice in a row's width, since a row is inset by this much on both sides
// of its list.
constexpr float kRowGap = 8.0f;
constexpr float kRoomRowHeight = 84.0f;
constexpr float kCreatureRowHeight = 70.0f;
constexpr float kChatRowHeight = 30.0f;
constexpr float kChatRowsWidth = 470.0f;
/// The orthographic half-height of a creature button's portrait.
constexpr float kPortraitZoom = 1.2f;
/// Where the chosen creature swims while the creature choice shows (world units).
constexpr glm::vec3 kPreviewPlace{0.3f, 0.3f, -1.0f};

// The live lobby, or null. Callbacks, message boxes and list buttons can fire after the scene is
// gone, so they go through this pointer and test it instead of capturing an object.
LobbyScreens* screens = nullptr;

// Gives LocalizedText a plain function of one string, which RebuildRooms can hand to ButtonTexts
// as its translator.
std::string Text(const std::string& key) { return LocalizedText(key); }

// The scroll range is not worked out from the rows: whoever fills a list must add up their heights
// and set the total here.
void SetContentHeight(engine::ui::ScrollView& scroll, float height) { scroll.content->sizeDelta.y = height; }

/// One creature of the library on the creature choice.
class CreatureChoiceButton : public engine::Component {
public:
    // The button keeps the planet and not a pointer to the library entry, because the library is
    // reloaded whenever the buttons are rebuilt.
    std::int32_t planet = 0;
    engine::Ref<engine::ui::Image> background;
    void Press() {
        if (screens) screens->Choose(planet);
    }
};

/// One room of the list (port 0: the new-room button).
class RoomJoinButton : public engine::Component {
public:
    std::uint16_t port = 0;
    void Press() {
        if (!screens) return;
        if (port == 0) {
            screens->QuickJoin();
        } else {
            screens->Join(port);
        }
    }
};

/// One banned player of the ban list: a tap asks for the player's data, which opens the console.
class BanRowButton : public engine::Component {
public:
    // The id as bytes, already converted from the text form the ban list arrives in.
    std::vector<std::uint8_t> user;
    std::string nick;
    void Press() {
        if (screens) screens->AskBanData(user, nick);
    }
};

std::string LevelLine(const Creature& creature) { return Text("Уровень") + " " + std::to_string(creature.statistic.level[0]); }

/// A list is built anew only when no press on it is in progress: the row under the player's
/// finger stays until the finger lifts.
bool Pressed(const engine::Ref<engine::ui::ScrollView>& list) {
    // A missing list counts as not pressed, so the redraw goes ahead, clears its dirty flag and
    // returns, instead of being tried again every frame.
    const engine::ui::ScrollView* scroll = list.TryGet();
    return scroll != nullptr && engine::ui::PointerRouter::IsPressingWithin(scroll->GetObject());
}

// Seeded once, on first use, and shared by the starter creature choices.
std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

}  // namespace

// Covers a component that goes away without OnDestroyed. After a normal destruction the second
// Unhook finds the pointer already cleared and returns.
LobbyScreens::~LobbyScreens() { Unhook(); }

void LobbyScreens::OnCreated() { screens = this; }

// The callbacks are set before the creature buttons are built, and they must not capture `this`:
// they are static and could outlive the component. The references to the widgets must be filled by
// now, as BuildCreatureButtons gives up at once without its list.
void LobbyScreens::OnStart() {
    screens = this;
    LobbyManager::localUserId = MyFramework::UserID::GetUserId();
    // Only marks the list. Several changes within a frame then cost one rebuild, and a row under
    // the player's finger is not replaced in the middle of a press.
    LobbyManager::onRoomsChanged = [] {
        if (screens) screens->roomsDirty_ = true;
    };
    LobbyManager::onBanList = [](const std::vector<std::string>& nicks, const std::vector<std::string>& ids) {
        if (screens) screens->ShowBanList(nicks, ids);
    };
    LobbyManager::onBanData = [](std::uint8_t ban, std::uint8_t mute, const std::string& nick,
                                 const std::vector<std::uint8_t>& user) {
        if (screens) screens->ShowConsole(ban, mute, nick, user);
    };
    // Another ledger can change which creatures may play fully, so the fading of the buttons is
    // worked out again.
    LobbyManager::onLedgerReplaced = [] {
        if (screens) screens->ShowPlayable();
    };
    // The server's ledger has already replaced ours; the box tells the player and offers a word with support.
    LobbyManager::onExcessPoints = [](std::int32_t excess) {
        MyFramework::ScreenMessage::Message("Обнаружены лишние очки", std::to_string(excess), "Связаться",
                                            [] { Links::WriteToSupport(); }, "Назад", {});
    };
    LobbyManager::onReward = [](const multiplayer::NetworkConstants::PartyReward& reward) {
        const bool premium = reward.rewardType == multiplayer::NetworkConstants::PartyReward::RewardType::Premium;
        // The order is fixed by the localized text, whose placeholders are filled by position:
        // party name, reward, place.
        const std::vector<std::string> arguments = {reward.partyName, std::to_string(reward.reward),
                                                    std::to_string(reward.place)};
        const std::string text = MyFramework::StringLoader::Format(Text(premium ? "Награда Премиум" : "Награда ДНК"), arguments);
        // Copied because the button may be pressed long after this callback has returned, when the
        // reward it was given may no longer exist.
        const std::string code = reward.code;
        // A static switch that other message boxes share, so it is turned off for this one box and
        // back on directly after.
        MyFramework::ScreenMessage::readString = false;
        MyFramework::ScreenMessage::Message(text, "Активировать",
                                            [code] {
                                                // The reward is claimed by sending its code as a
                                                // chat command. The chat and the lobby are tested
                                                // when the button is pressed, as either may be gone
                                                // by then.
                                                if (NetworkChat::networkChat && LobbyManager::lobbyManager)
                                                    NetworkChat::networkChat->Send(LobbyManager::nameCreature, "-code " + code,
                                                                                   LobbyManager::localUserId, {1, 1, 1});
                                            },
                                            "Позже", {});
        MyFramework::ScreenMessage::readString = true;
    };
    // A line shows in the match chat while a room world exists, else in the lobby's.
    NetworkChat::onLine = [](const NetworkChat::Line& line) {
        if (MatchChat::InMatch()) {
            MatchChat::current->Add(line.nickName, line.text, line.color, line.userId);
            return;
        }
        if (!screens) return;
        screens->chat.Add(line.nickName, line.text, line.color, line.userId);
        screens->chatDirty_ = true;
    };
    // Clears both chats, whichever of them is showing, so old lines do not come back when the
    // player moves between lobby and match.
    NetworkChat::onClear = [] {
        if (MatchChat* match = MatchChat::current.TryGet()) match->Clear();
        if (!screens) return;
        screens->chat.Clear();
        screens->chatDirty_ = true;
    };
    BuildCreatureButtons();
}

void LobbyScreens::OnDestroyed() { Unhook(); }

void LobbyScreens::Unhook() {
    // Only the current owner may clear the hooks. If a newer lobby has already started and set its
    // own, the late end of an old one must leave them alone.
    if (screens != this) return;
    screens = nullptr;
    LobbyManager::onRoomsChanged = {};
    LobbyManager::onBanList = {};
    LobbyManager::onBanData = {};
    LobbyManager::onExcessPoints = {};
    LobbyManager::onLedgerReplaced = {};
    LobbyManager::onReward = {};
    NetworkChat::onLine = {};
    NetworkChat::onClear = {};
}

void LobbyScreens::OnFrame() {
    // While a press is held the flag stays set, so the change is not lost: the list is rebuilt on
    // the first frame after the finger lifts.
    if (roomsDirty_ && !Pressed(roomList)) RebuildRooms();
    if (chatDirty_ && !Pressed(chatRows)) RedrawChat();
    if (engine::Object* button = banListButton.TryGet()) {
        // Moderator rights can arrive or change while the lobby is open, so the button follows
        // them each frame, but it is switched only when its state differs.
        if (button->ActiveSelf() != LobbyManager::moderatorOnLocal) button->SetActive(LobbyManager::moderatorOnLocal);
    }
}

void LobbyScreens::ShowLobby() {
    // A new lobby: a console or ban list of the last one is closed.
    CloseConsole();
    CloseBanList();
    if (engine::Object* panels = lobbyPanels.TryGet()) panels->SetActive(true);
    // Rooms may have changed while the panels were hidden, so the list is drawn anew on the next
    // frame.
    roomsDirty_ = true;
}

void LobbyScreens::HideLobby() {
    // The console and the ban list are children of the canvas and not of the lobby panels, so
    // hiding the panels would leave them on screen.
    CloseConsole();
    CloseBanList();
    if (engine::Object* panels = lobbyPanels.TryGet()) panels->SetActive(false);
}

// Rebuilds the whole creature list from the library, makes a starter creature if it is empty, and
// chooses the first row. A caller that wants another creature chosen must call Choose afterwards,
// as NewCreature and RenameChosen do.
void LobbyScreens::BuildCreatureButtons() {
    engine::ui::ScrollView* scroll = creatureList.TryGet();
    if (!scroll) return;
    ClearContent(*scroll);
    // The old pictures went with the cleared rows, so their references are dropped as well.
    portraits_.clear();
    // The library object is made once and kept; each later build only loads its contents again.
    if (!library_) {
        LibraryHooks hooks;
        hooks.toast = [](std::string_view key) { MyFramework::ScreenMessage::PopUpMessage(std::string(key), 1.5f); };
        library_ = std::make_unique<LibraryCreatures>(std::move(hooks));
    }
    library_->LoadLibrary();
    // A player without a creature of this slot gets a starter one to take online.
    if (library_->allCreatures().empty()) {
        try {
            // One of two starter kinds, 0 or 1, with equal chance. If making it fails, the error
            // is logged and the list simply stays empty.
            const int index = std::uniform_int_distribution<int>(0, 1)(Random());
            if (auto made = library_->AddNewCreature(multiplayer::NewStarterCreature(index, SavesManager::IsMultiplayer())))
                SavesManager::SetPlanet0101(made->creature.planet);
        } catch (const std::exception& error) {
            platform::LogError("lobby", std::string("no starter creature could be made: ") + error.what());
        }
    }
    // Pointers are sorted here, not the entries, so the library's own order stays as it is. The
    // entries belong to the library: nothing may add or remove creatures while these pointers are
    // in use.
    std::vector<const CreatureLibraryCont*> entries;
    for (const auto& entry : library_->allCreatures()) entries.push_back(&entry);
    // The creature played last comes first; of equal times the first in the library.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CreatureLibraryCont* a, const CreatureLibraryCont* b) { return a->lastTime() > b->lastTime(); });
    float y = 0.0f;
    engine::Object& content = scroll->content->GetObject();
    std::vector<std::int32_t> planets;
    // Portraits are taken at a fifth of the screen's height but at least 32 pixels: a height of
    // 1080 gives 216, a height of 100 would give 20 and is raised to 32.
    const int side = std::max(32, int(0.2f * float(MyFramework::MyScreen::height)));
    for (const CreatureLibraryCont* entry : entries) {
        const Creature& creature = entry->creatureContainer->creature;
        // The list is already sorted, so of several entries with one planet the one played last
        // gets the button.
        if (std::ranges::find(planets, creature.planet) != planets.end()) continue;  // one button a planet
        planets.push_back(creature.planet);
        auto row = TextButton(content, creature.name() + "\n" + LevelLine(creature),
                              "Creature " + std::to_string(creature.planet));
        // The row is stretched across the top of the list, so its width is given as a difference:
        // -16 leaves 8 free on each side. Rows step down by 70 + 8 = 78, which puts the third at
        // 156 below the top.
        row.Rect().SetAnchors({0, 1}, {1, 1});
        row.Rect().pivot = {0.5f, 1.0f};
        row.Rect().sizeDelta = {-2.0f * kRowGap, kCreatureRowHeight};
        row.Rect().anchoredPosition = {0.0f, -y};
        auto& button = row.Object().AddComponent<CreatureChoiceButton>();
        button.planet = creature.planet;
        button.background = engine::Ref<engine::ui::Image>(row.Background());
        row.OnPress(engine::Ref<CreatureChoiceButton>(button), &CreatureChoiceButton::Press);
        if (auto label = row.Text()) {
            label->wrap = true;
            // The text holds a name the player typed, so it is drawn without markup.
            label->rich = false;
            label->alignment = engine::TextAlignment::Left;
            if (auto rect = label->GetObject().GetComponent<engine::ui::RectTransform>()) {
                rect->SetAnchors({0, 0}, {1, 1});
                // The text starts at 78 from the left. The portrait frame is 60 wide and begins at
                // 5, so it ends at 65 and the two stay 13 apart.
                rect->SetOffsets({kCreatureRowHeight + 8.0f, 0.0f}, {-8.0f, 0.0f});
            }
        }
        // The creature's portrait, on the button's left, once its picture is taken.
        auto frame = Panel(row, "Portrait")
                         .Colour(theme::kTrack)
                         .Size(kCreatureRowHeight - 10.0f, kCreatureRowHeight - 10.0f)
                         .Anchor({0.0f, 0.5f})
                         .Pivot({0.0f, 0.5f})
                         .At(5.0f, 0.0f);
        // Neither the frame nor the picture takes pointer hits, so a tap on the portrait still
        // presses the row's button.
        frame.Image().raycastTarget = false;
        auto& picture = Widget(frame, "Picture").Fill().Object().AddComponent<engine::ui::RawImage>();
        picture.raycastTarget = false;
        // Hidden until it has a texture, so the plain frame shows meanwhile.
        picture.GetObject().SetActive(false);
        // The callback holds a reference and not a pointer. The list may be rebuilt before the
        // picture is taken; TryGet then answers null and the image is dropped.
        engine::Ref<engine::ui::RawImage> shown(picture);
        portraits_.push_back(shown);
        TakeImageCreature(
            GetWorld(), creature, true,
            [shown](const platform::Image& image) {
                engine::ui::RawImage* target = shown.TryGet();
                if (!target) return;
                target->texture = std::make_shared<engine::Texture>(image);
                target->GetObject().SetActive(true);
            },
            side, side, kPortraitZoom, true);
        y += kCreatureRowHeight + kRowGap;
    }
    SetContentHeight(*scroll, y);
    ShowPlayable();
    // With no entries at all, for example after a failed starter creature, the planet the saves
    // have as current is used, so name, level and preview are still set.
    if (!entries.empty()) {
        Choose(entries.front()->planet());
    } else {
        Choose(SavesManager::GetPlanet());
    }
}

// Does nothing without a library or when it is full. The new creature becomes the current one in
// the saves before the list is rebuilt.
void LobbyScreens::NewCreature() {
    if (!library_ || library_->LibraryFull()) return;
    const int index = std::uniform_real_distribution<float>(0.0f, 1.0f)(Random()) > 0.5f ? 1 : 0;
    try {
        auto made = library_->AddNewCreature(multiplayer::NewStarterCreature(index, SavesManager::IsMultiplayer()));
        if (!made) return;
        // Taken before the rebuild, which loads the library again and may leave `made` pointing at
        // something gone.
        const std::int32_t planet = made->creature.planet;
        SavesManager::SetPlanet0101(planet);
        BuildCreatureButtons();
        // The rebuild chose the creature with the latest play time, which need not be the new one,
        // so the choice is made again by planet.
        Choose(planet);
    } catch (const std::exception& error) {
        platform::LogError("lobby", std::string("a new creature could not be made: ") + error.what());
    }
}

void LobbyScreens::DeleteCreature() {
    if (!library_) return;
    CreatureLibraryCont* entry = library_->EntryOf(chosenPlanet_);
    if (entry == nullptr || !library_->CanDelete(entry->creatureContainer->creature)) return;
    // The question stays open for as long as the player likes, so only the planet is kept. The
    // entry is looked up again on "Да", and if it is gone by then nothing happens.
    const std::int32_t planet = chosenPlanet_;
    MyFramework::ScreenMessage::Message("Удалить это существо? Его нельзя будет вернуть.", "Да",
                                        [planet] {
                                            if (!screens || !screens->library_) return;
                                            if (CreatureLibraryCont* doomed = screens->library_->EntryOf(planet)) {
                                                const auto container = doomed->creatureContainer;
                                                screens->library_->Remove(*container);
                                                // The removed creature was the chosen one, so the
                                                // rebuild also moves the choice on to the first
                                                // creature left.
                                                screens->BuildCreatureButtons();
                                            }
                                        },
                                        "Нет", {});
}

// Reached from Return in the name field and from Play. An unchanged name returns early, so Play
// does not rebuild the list and take all portraits again for nothing.
void LobbyScreens::RenameChosen(const std::string& name) {
    if (!library_) return;
    CreatureLibraryCont* entry = library_->EntryOf(chosenPlanet_);
    if (entry == nullptr || name == entry->creatureContainer->creature.name()) return;
    // The library answers the name it really stored, which may differ from the typed one, so the
    // field is set to that.
    const std::string stored = library_->RenameCreature(name, *entry->creatureContainer);
    if (auto* field = nameField.TryGet()) field->SetTextWithoutNotify(stored);
    LobbyManager::nameCreature = entry->creatureContainer->creature.name();
    // BuildCreatureButtons chooses the first row and so overwrites chosenPlanet_. The planet is
    // put aside here and chosen again after the rebuild.
    const std::int32_t planet = chosenPlanet_;
    BuildCreatureButtons();
    Choose(planet);
}

// Makes a creature the one to play: in the saves, in the data the lobby sends and compares, in the
// labels and in the preview. Call it after each rebuild or rename, as those values are copies and
// do not follow the creature.
void LobbyScreens::Choose(std::int32_t planet) {
    chosenPlanet_ = planet;
    // A planet without a saved creature leaves the saves' current planet as it was, and the
    // creature loaded next is that current one.
    if (SavesManager::HasCreature(planet)) SavesManager::SetPlanet0101(planet);
    Creature creature = SavesManager::LoadCreature(SavesManager::GetPlanet(), false);
    LobbyManager::nameCreature = creature.name();
    // The level travels as one byte. Clamping first turns 300 into 255; a bare cast would wrap it
    // round to 44 and place the player among the wrong rooms.
    LobbyManager::levelCreature = static_cast<std::uint8_t>(std::clamp(creature.statistic.level[0], 0, 255));
    if (auto* field = nameField.TryGet()) field->SetTextWithoutNotify(creature.name());
    const multiplayer::LevelBand band = multiplayer::BandOf(LobbyManager::levelCreature);
    if (auto* label = bandLabel.TryGet())
        label->SetText(creature.name() + "   " + Text("Уровень") + " " + std::to_string(band.lo) + "-" + std::to_string(band.hi));
    // The previous preview goes before the next is built: one live creature at a time.
    if (engine::Object* old = preview_.TryGet()) engine::Destroy(*old);
    if (engine::Object* made = AddSwimmingCreature(GetWorld(), creature, "Preview creature", kPreviewPlace, {0.6f, 0.4f, 0.0f},
                                                   0.9f)) {
        preview_ = made->SelfRef();
        // A choice can also be made while the creature screen is hidden, so the preview takes that
        // screen's state instead of always showing.
        if (engine::Object* screen = creatureScreen.TryGet()) made->SetActive(screen->ActiveSelf());
    }
    // Level and name have changed, and the room buttons depend on the level.
    roomsDirty_ = true;
}

// Works on the buttons already there, so a replaced ledger needs no rebuild and no new portraits.
// Buttons whose creature or background is gone are skipped.
void LobbyScreens::ShowPlayable() {
    engine::Object* screen = creatureScreen.TryGet();
    if (screen == nullptr || !library_) return;
    for (const auto& ref : screen->GetComponentsInChildren<CreatureChoiceButton>(true)) {
        CreatureChoiceButton* button = ref.TryGet();
        CreatureLibraryCont* entry = button ? library_->EntryOf(button->planet) : nullptr;
        engine::ui::Image* background = button->background.TryGet();
        if (entry == nullptr || background == nullptr) continue;
        // A creature that may not play fully shows faded.
        background->colour.a = LibraryCreatures::IsCanPlay(*entry->creatureContainer) ? 1.0f : 0.33f;
    }
}

void LobbyScreens::Play() {
    // A name typed without Return is still in the field, so it is stored before the player goes
    // online with it. An empty field keeps the old name.
    if (auto* field = nameField.TryGet(); field && !field->GetText().empty()) RenameChosen(field->GetText());
    // Checked again now: the lobby's answer may have replaced the ledger since the buttons were drawn.
    if (SavesManager::CanFullPlayNowCreature()) {
        GoToRooms();
        return;
    }
    // There may be no best creature. The text about the needed total is then built without that
    // number.
    const auto best = SavesManager::GetMaxTotalDnkCreature();
    const Creature& chosen = SavesManager::LoadCreature(SavesManager::GetPlanet(), false);
    const std::string need = SavesManager::GetNeedTotalDnk(best ? std::optional(best->statistic.totalDnk) : std::nullopt,
                                                           chosen.statistic.totalDnk);
    // The limit is a warning and not a barrier: the player may go on to the rooms with this
    // creature.
    MyFramework::ScreenMessage::Message(std::string(LibraryCreatures::kCannotFullyPlayKey), need, "Продолжить",
                                        [] {
                                            if (screens) screens->GoToRooms();
                                        },
                                        "Отмена", {});
}

// Without a working lobby connection it starts a reconnect and stays on the creature screen, so
// the player has to press Play again once connected.
void LobbyScreens::GoToRooms() {
    auto* manager = LobbyManager::lobbyManager;
    if (manager == nullptr || manager->network == nullptr || !manager->network->IsConnect()) {
        NetworkGameController::Reconnect();
        return;
    }
    if (engine::Object* screen = creatureScreen.TryGet()) screen->SetActive(false);
    if (engine::Object* screen = roomScreen.TryGet()) screen->SetActive(true);
    // The preview swims in the world and is no child of the screen, so it has to be hidden
    // separately; BackToCreatures shows it again.
    if (engine::Object* shown = preview_.TryGet()) shown->SetActive(false);
    roomsDirty_ = true;
}

void LobbyScreens::BackToCreatures() {
    if (engine::Object* screen = roomScreen.TryGet()) screen->SetActive(false);
    if (engine::Object* screen = creatureScreen.TryGet()) screen->SetActive(true);
    if (engine::Object* shown = preview_.TryGet()) shown->SetActive(true);
}

void LobbyScreens::LeaveToMenu() { MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::MainMenu, false); }

void LobbyScreens::SetMapFilter(int index) {
    // The dropdown's index is used directly as the filter number. The order of the options in
    // BuildLobbyScreens therefore has a meaning: moving or inserting one changes what each entry
    // filters.
    NetworkGameController::mapFilter = static_cast<std::int16_t>(index);
    roomsDirty_ = true;
}

// Joins the listed room with this port. The list may have changed since the button was drawn, so
// the room is searched again, and if it has gone the lobby simply stays open.
void LobbyScreens::Join(std::uint16_t port) {
    auto* manager = LobbyManager::lobbyManager;
    if (manager == nullptr) return;
    const auto found = std::ranges::find_if(manager->rooms, [port](const multiplayer::Room& r) { return r.port == port; });
    if (found == manager->rooms.end()) return;
    multiplayer::RoomNameData::roomData = found->roomData;
    // Ends a pending request. Otherwise the next rebuild of the list could join another room as
    // well.
    LobbyManager::needConnectToRoomLevel = false;
    // What the player joined is noted before the connection starts, while `found` still points
    // into the current list.
    LobbyManager::roomLevelWasConnect = found->roomData.minLevel;
    LobbyManager::roomLevelWasConnectToAllLevel = found->IsAllLevel();
    HideLobby();
    NetworkGameController::ConnectClientToGame(port);
}

void LobbyScreens::QuickJoin() {
    auto* manager = LobbyManager::lobbyManager;
    if (manager == nullptr) return;
    const auto candidates = multiplayer::QuickJoinCandidates(manager->rooms, LobbyManager::levelCreature,
                                                             NetworkGameController::mapFilter);
    // The test also protects the draw below: for an empty list, size() - 1 would wrap round to a
    // huge index.
    if (!candidates.empty()) {
        static std::mt19937 random{std::random_device{}()};
        const auto* room = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
        Join(room->port);
        return;
    }
    // None fits: ask the lobby for one, and take the first fitting room it lists.
    LobbyManager::needConnectToRoomLevel = true;
    manager->RequestRoom(multiplayer::RequestFilter(LobbyManager::viewTeam, NetworkGameController::mapFilter));
}

// Joins a random room open to all levels under the current map filter. Unlike QuickJoin it asks
// the server for nothing when there is none, and the press has no effect.
void LobbyScreens::QuickJoinAllLevel() {
    auto* manager = LobbyManager::lobbyManager;
    if (manager == nullptr) return;
    const auto candidates = multiplayer::AllLevelCandidates(manager->rooms, NetworkGameController::mapFilter);
    if (candidates.empty()) return;
    static std::mt19937 random{std::random_device{}()};
    Join(candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)]->port);
}

void LobbyScreens::RebuildRooms() {
    // Cleared first, so a change that arrives during or after this rebuild marks the list again
    // and is not lost.
    roomsDirty_ = false;
    engine::ui::ScrollView* scroll = roomList.TryGet();
    auto* manager = LobbyManager::lobbyManager;
    if (!scroll || manager == nullptr) return;
    const std::uint8_t level = LobbyManager::levelCreature;
    const std::int16_t mapFilter = NetworkGameController::mapFilter;
    // A pending request takes the first room that fits, once.
    if (LobbyManager::needConnectToRoomLevel) {
        for (const auto& room : manager->rooms) {
            if (multiplayer::TakesPendingRequest(room, level, mapFilter)) {
                // Must be followed by the return: Join hides the lobby and starts connecting, so
                // neither the loop over the rooms nor the redraw should go on.
                Join(room.port);
                return;
            }
        }
    }
    ClearContent(*scroll);
    engine::Object& content = scroll->content->GetObject();
    float y = 0.0f;
    const auto buttons = multiplayer::SortButtons(manager->rooms, level, mapFilter);
    // A null entry stands for the new-room button. It gets the name "NewRoom" and port 0, and
    // RoomJoinButton turns port 0 into a quick join.
    for (const multiplayer::Room* room : buttons) {
        const auto texts = multiplayer::ButtonTexts(room, level, mapFilter, LobbyManager::viewTeam, Text);
        const std::string name = room ? "Room " + std::to_string(room->port) : std::string("NewRoom");
        auto row = Panel(content, name).Colour(texts.interactable ? theme::kPanelRaised : theme::kTrack);
        row.Rect().SetAnchors({0, 1}, {1, 1});
        row.Rect().pivot = {0.5f, 1.0f};
        // Rows step down by 84 + 8 = 92, and the content height set below is the number of buttons
        // times 92.
        row.Rect().sizeDelta = {-2.0f * kRowGap, kRoomRowHeight};
        row.Rect().anchoredPosition = {0.0f, -y};
        auto& button = row.Object().AddComponent<engine::ui::Button>();
        button.SetInteractable(texts.interactable);
        auto& join = row.Object().AddComponent<RoomJoinButton>();
        join.port = room ? room->port : 0;
        // The listener holds a reference to the row's own component, which carries the port, so it
        // stays valid however the room list changes.
        button.AddListener(engine::Callback<>(engine::Ref<RoomJoinButton>(join), &RoomJoinButton::Press));
        // Names come from players: plain text, never markup.
        Label(row, texts.id.empty() ? "+" : "#" + texts.id, "RoomId").Style(theme::kTitle).Bold().Size(70.0f, 60.0f).Left(12.0f);
        Label(row, texts.name, "RoomName").Style(theme::kBody).Bold().Size(290.0f, 70.0f).Left(86.0f).Rich(false);
        Label(row, texts.level, "RoomLevel").Style(theme::kCaption).Colour(theme::kTextMuted).Size(110.0f, 60.0f).Right(120.0f);
        Label(row, texts.count, "RoomCount")
            .Style(theme::kBody)
            .Size(80.0f, 40.0f)
            .Right(24.0f)
            .Align(engine::TextAlignment::Right);
        if (texts.iconShown) {
            auto badge = Panel(row, "RoomBadge")
                             .Colour(theme::kWarm)
                             .Size(64.0f, 26.0f)
                             .Anchor({1.0f, 1.0f})
                             .Pivot({1.0f, 1.0f})
                             .At(-8.0f, -6.0f);
            Label(badge, texts.iconText, "BadgeText")
                .Style(theme::kCaption)
                .Bold()
                .Colour(theme::kTextOnAccent)
                .Align(engine::TextAlignment::Centre)
                .Fill();
        }
        y += kRoomRowHeight + kRowGap;
    }
    SetContentHeight(*scroll, y);
    // Looks at the whole room list and not at the buttons, so the text does not appear just
    // because the new-room button is the only one shown.
    if (auto* label = emptyRooms.TryGet()) label->GetObject().SetActive(manager->rooms.empty());
    if (auto* label = counters.TryGet()) {
        const multiplayer::LobbyCounts counts = multiplayer::CountsOf(manager->rooms);
        label->SetText(Text("Игроков") + ": " + std::to_string(counts.players) + "   " + Text("Активных") + ": " +
                       std::to_string(counts.active) + "   " + Text("Комнат") + ": " + std::to_string(counts.rooms));
    }
}

// The submitted text is ignored: SendChat reads the field itself, so Return and the send button
// take the same path.
void LobbyScreens::SubmitChat(const std::string&) { SendChat(); }

void LobbyScreens::SendChat() {
    engine::ui::InputField* field = chatInput.TryGet();
    if (!field) return;
    const std::string text = field->GetText();
    if (text.empty()) return;
    // Emptied without notifying, for a code word too, so the word does not stay behind in the chat
    // field while its panel is open.
    field->SetTextWithoutNotify("");
    // A code word is not sent yet. It waits in codeWord_ while the panel asks for the code, and
    // SendCode sends both as one line.
    if (multiplayer::Chat::IsCodeWord(text)) {
        codeWord_ = text;
        if (auto* input = codeInput.TryGet()) input->SetTextWithoutNotify("");
        if (engine::Object* panel = codePanel.TryGet()) panel->SetActive(true);
        return;
    }
    if (NetworkChat::networkChat && LobbyManager::lobbyManager)
        NetworkChat::networkChat->Send(LobbyManager::nameCreature, text, LobbyManager::localUserId, {1, 1, 1});
}

// Joins the waiting word and the typed code with one blank: a word W and the code 123 go out as "W
// 123". An empty code sends nothing, and the panel closes in either case.
void LobbyScreens::SendCode() {
    const std::string code = codeInput.TryGet() ? codeInput->GetText() : std::string();
    if (!code.empty() && NetworkChat::networkChat && LobbyManager::lobbyManager)
        NetworkChat::networkChat->Send(LobbyManager::nameCreature, codeWord_ + " " + code, LobbyManager::localUserId, {1, 1, 1});
    CloseCodePanel();
}

void LobbyScreens::CloseCodePanel() {
    if (engine::Object* panel = codePanel.TryGet()) panel->SetActive(false);
}

void LobbyScreens::RedrawChat() {
    chatDirty_ = false;
    engine::ui::ScrollView* scroll = chatRows.TryGet();
    if (!scroll) return;
    // The rows report a press by their index. The callback looks the lobby up when pressed, since
    // drawn rows may outlast it.
    ShowChatRows(*scroll, chat, {kChatRowHeight, kChatRowsWidth, kRowGap}, [](std::size_t row) {
        if (screens) screens->PressRow(row);
    });
}

void LobbyScreens::PressRow(std::size_t index) {
    const auto& rows = chat.Rows();
    // The index comes from rows drawn earlier, so it is tested against the chat as it is now.
    // Lines without a user id or nickname have no player to act on and are ignored.
    if (index >= rows.size() || rows[index].userId.empty() || rows[index].nickname.empty()) return;
    // A copy, so the id stays valid while ClickToMute changes the chat it came from.
    const auto row = rows[index];
    // For a moderator a tap asks the server for the player's days, and the answer opens the
    // console through onBanData. For everyone else it acts on the player's lines in this chat.
    if (LobbyManager::moderatorOnLocal && LobbyManager::lobbyManager) {
        AskBanData(row.userId, row.nickname);
        return;
    }
    chat.ClickToMute(row.userId);
    chatDirty_ = true;
}

// Only asks. The panel opens in ShowBanList when the answer arrives, so nothing appears if the
// server does not reply.
void LobbyScreens::OpenBanList() {
    if (LobbyManager::lobbyManager && LobbyManager::moderatorOnLocal) LobbyManager::lobbyManager->AskBanList();
}

void LobbyScreens::CloseBanList() {
    if (engine::Object* panel = banList.TryGet()) panel->SetActive(false);
}

void LobbyScreens::CloseConsole() {
    // Closed through the console's own method and not just hidden, so a private name typed without
    // Return is kept.
    if (ModeratorConsole* shown = ModeratorConsole::lobby.TryGet()) shown->Close();
}

void LobbyScreens::AskBanData(const std::vector<std::uint8_t>& user, const std::string& nick) {
    if (LobbyManager::lobbyManager) LobbyManager::lobbyManager->AskBanData(user, nick);
}

void LobbyScreens::ShowBanList(const std::vector<std::string>& nicks, const std::vector<std::string>& ids) {
    engine::ui::ScrollView* scroll = banRows.TryGet();
    // Each answer replaces the rows of the last one. Without a list to fill, the panel is not
    // opened either.
    if (!scroll) return;
    if (engine::Object* panel = banList.TryGet()) panel->SetActive(true);
    ClearContent(*scroll);
    engine::Object& content = scroll->content->GetObject();
    float y = 0.0f;
    // Lists of unequal length are read as far as both go.
    const std::size_t count = std::min(nicks.size(), ids.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A player without a nick is shown by the id text, so the row is not blank. The nick
        // passed on below stays empty.
        auto row = TextButton(content, nicks[i].empty() ? ids[i] : nicks[i], "Banned");
        row.Rect().SetAnchors({0, 1}, {1, 1});
        row.Rect().pivot = {0.5f, 1.0f};
        row.Rect().sizeDelta = {-2.0f * kRowGap, 48.0f};
        row.Rect().anchoredPosition = {0.0f, -y};
        if (auto label = row.Text()) label->rich = false;
        auto& press = row.Object().AddComponent<BanRowButton>();
        // The list carries ids as text, while the request for a player's data takes bytes, so each
        // is converted once here.
        press.user = MyFramework::MyBitConverter::StringToBytes(ids[i]);
        press.nick = nicks[i];
        row.OnPress(engine::Ref<BanRowButton>(press), &BanRowButton::Press);
        y += 48.0f + kRowGap;
    }
    SetContentHeight(*scroll, y);
}

void LobbyScreens::ShowConsole(std::uint8_t ban, std::uint8_t mute, const std::string& nick,
                               const std::vector<std::uint8_t>& user) {
    // Opens the console with the server's answer, whether it was asked for from a chat row or from
    // the ban list.
    if (ModeratorConsole* shown = ModeratorConsole::lobby.TryGet()) shown->View(ban, mute, nick, user);
}

namespace {

void AddPartCatalogue(engine::World& world) { ChastiTelaScene::Add(world, false, CreatureMaterialsSetUp(false)); }

}  // namespace

LobbyScreens& BuildLobbyScreens(engine::World& world, engine::Object& canvas) {
    // Comes before the LobbyScreens component exists, because its OnStart goes on to build
    // creatures for the portraits and the preview.
    AddPartCatalogue(world);
    engine::Object& owner = world.CreateObject("LobbyScreens");
    auto& s = owner.AddComponent<LobbyScreens>();
    // Widgets get this reference and not the bare component, so a press that comes after the
    // component is destroyed finds nothing to call.
    engine::Ref<LobbyScreens> self(s);

    // Parent of all that HideLobby hides at once. The popups further down are put on the canvas
    // instead, after the panels.
    auto panels = Widget(canvas, "LobbyPanels");
    panels.Fill();
    s.lobbyPanels = panels.Object().SelfRef();

    // The creature choice, on the left.
    auto creatures = Panel(panels, "CreatureScreen").Size(460.0f, 600.0f).Anchor({0, 0}).Pivot({0, 0}).At(24.0f, 24.0f);
    s.creatureScreen = creatures.Object().SelfRef();
    Label(creatures, LocalizedText("Выберите существо"), "LobbyTitle")
        .Style(theme::kTitle)
        .Bold()
        .Size(420.0f, 44.0f)
        .Top(16.0f)
        .Align(engine::TextAlignment::Centre);
    // The field covers 20 to 282 of the panel's 460 units and the delete button 292 to 440, so
    // widening either by more than 10 makes them touch.
    auto name = InputField(creatures, LocalizedText("Имя существа"), "CreatureName")
                    .Limit(20)
                    .Size(262.0f, 50.0f)
                    .Anchor({0, 1})
                    .Pivot({0, 1})
                    .At(20.0f, -66.0f);
    name.Field().AddSubmitListener(engine::Callback<std::string>(self, &LobbyScreens::RenameChosen));
    s.nameField = engine::Ref<engine::ui::InputField>(name.Field());
    TextButton(creatures, LocalizedText("Удалить"), "DeleteCreature")
        .Size(148.0f, 50.0f)
        .Anchor({1, 1})
        .Pivot({1, 1})
        .At(-20.0f, -66.0f)
        .Colour(theme::kDanger)
        .OnPress(self, &LobbyScreens::DeleteCreature);
    auto creatureList = ScrollList(creatures, "CreatureList").Size(420.0f, 350.0f).Top(128.0f);
    s.creatureList = engine::Ref<engine::ui::ScrollView>(creatureList.Scroll());
    TextButton(creatures, LocalizedText("Новое существо"), "NewCreature")
        .Size(226.0f, 64.0f)
        .Anchor({0, 0})
        .Pivot({0, 0})
        .At(20.0f, 26.0f)
        .OnPress(self, &LobbyScreens::NewCreature);
    // Placed beside the new-creature button: that one ends at 246 and this one starts at 460 - 20
    // - 178 = 262.
    IconButton(creatures, "play", LocalizedText("Играть"), "PlayButton")
        .Size(178.0f, 64.0f)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-20.0f, 26.0f)
        .OnPress(self, &LobbyScreens::Play);

    // The room list, in the same place once Play was pressed.
    auto rooms = Panel(panels, "RoomScreen").Size(680.0f, 610.0f).Anchor({0, 0}).Pivot({0, 0}).At(24.0f, 24.0f);
    s.roomScreen = rooms.Object().SelfRef();
    Label(rooms, LocalizedText("Комнаты"), "RoomsTitle")
        .Style(theme::kTitle)
        .Bold()
        .Size(300.0f, 44.0f)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .At(20.0f, -14.0f);
    // Filled by Choose and contains the creature's name, so markup is off here as well.
    auto band = Label(rooms, "", "BandLabel")
                    .Style(theme::kCaption)
                    .Colour(theme::kTextMuted)
                    .Size(300.0f, 30.0f)
                    .Anchor({0, 1})
                    .Pivot({0, 1})
                    .At(20.0f, -58.0f)
                    .Rich(false);
    s.bandLabel = engine::Ref<engine::ui::Text>(band.Text());
    auto counters = Label(rooms, "", "Counters")
                        .Style(theme::kCaption)
                        .Colour(theme::kTextMuted)
                        .Size(400.0f, 28.0f)
                        .Anchor({1, 1})
                        .Pivot({1, 1})
                        .At(-20.0f, -70.0f)
                        .Align(engine::TextAlignment::Right)
                        .Rich(false);
    s.counters = engine::Ref<engine::ui::Text>(counters.Text());
    // The place of an option is the filter number SetMapFilter stores, with 0 for all rooms. New
    // options belong in step with those numbers.
    auto filter = Dropdown(rooms, "MapFilter")
                      .Options({LocalizedText("Все комнаты"), LocalizedText("Все против всех"), LocalizedText("Командный бой")})
                      .Value(0)
                      .Size(250.0f, 48.0f)
                      .Anchor({1, 1})
                      .Pivot({1, 1})
                      .At(-20.0f, -20.0f)
                      .OnChange(self, &LobbyScreens::SetMapFilter);
    s.filter = engine::Ref<engine::ui::Dropdown>(filter.Dropdown());
    // Ends at 104 + 396 = 500 from the top, while the bottom buttons begin at 610 - 84 = 526.
    auto roomList = ScrollList(rooms, "RoomList").Size(640.0f, 396.0f).Top(104.0f);
    s.roomList = engine::Ref<engine::ui::ScrollView>(roomList.Scroll());
    auto empty = Label(rooms, LocalizedText("Нет комнат"), "NoRooms")
                     .Style(theme::kBody)
                     .Colour(theme::kTextMuted)
                     .Size(520.0f, 60.0f)
                     .Top(300.0f)
                     .Align(engine::TextAlignment::Centre);
    s.emptyRooms = engine::Ref<engine::ui::Text>(empty.Text());
    // Hidden until the first rebuild has seen the list, so the text does not flash up before the
    // server has sent any rooms.
    empty.Object().SetActive(false);
    IconButton(rooms, "play", LocalizedText("Быстрая игра"), "QuickJoin")
        .Size(260.0f, 60.0f)
        .Anchor({0, 0})
        .Pivot({0, 0})
        .At(16.0f, 24.0f)
        .OnPress(self, &LobbyScreens::QuickJoin);
    TextButton(rooms, LocalizedText("Все уровни"), "QuickJoinAllLevel")
        .Size(218.0f, 60.0f)
        .Anchor({0, 0})
        .Pivot({0, 0})
        .At(288.0f, 24.0f)
        .OnPress(self, &LobbyScreens::QuickJoinAllLevel);
    // The three bottom buttons cover 16 to 276, 288 to 506 and 514 to 664 of 680 units, so there
    // is little room for a longer caption.
    TextButton(rooms, LocalizedText("Назад"), "RoomsBack")
        .Size(150.0f, 60.0f)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-16.0f, 24.0f)
        .Cancel()
        .OnPress(self, &LobbyScreens::BackToCreatures);
    rooms.Object().SetActive(false);

    // The lobby chat, on the right.
    auto chat = Panel(panels, "LobbyChat").Size(500.0f, 460.0f).Anchor({1, 0}).Pivot({1, 0}).At(-24.0f, 24.0f);
    Label(chat, LocalizedText("Чат"), "ChatTitle")
        .Style(theme::kBody)
        .Bold()
        .Size(200.0f, 36.0f)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .At(16.0f, -10.0f);
    auto bans = TextButton(chat, LocalizedText("Список банов"), "BanListButton")
                    .Size(200.0f, 40.0f)
                    .Anchor({1, 1})
                    .Pivot({1, 1})
                    .At(-12.0f, -8.0f)
                    .OnPress(self, &LobbyScreens::OpenBanList);
    s.banListButton = bans.Object().SelfRef();
    // Starts hidden; OnFrame shows it once the local player is known to be a moderator.
    bans.Object().SetActive(false);
    auto rows = ScrollList(chat, "ChatRows").Size(kChatRowsWidth, 320.0f).Top(56.0f);
    s.chatRows = engine::Ref<engine::ui::ScrollView>(rows.Scroll());
    // The limit is the chat filter's own line length, so a line cannot be typed longer than the
    // filter's maximum.
    auto input = InputField(chat, LocalizedText("Написать в чат"), "ChatInput")
                     .Limit(static_cast<int>(multiplayer::ChatFilter::kMaxLineChars))
                     .Size(300.0f, 52.0f)
                     .Anchor({0, 0})
                     .Pivot({0, 0})
                     .At(14.0f, 12.0f);
    input.Field().AddSubmitListener(engine::Callback<std::string>(self, &LobbyScreens::SubmitChat));
    s.chatInput = engine::Ref<engine::ui::InputField>(input.Field());
    TextButton(chat, LocalizedText("Отправить"), "ChatSend")
        .Size(160.0f, 52.0f)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-14.0f, 12.0f)
        .OnPress(self, &LobbyScreens::SendChat);

    // Back to the menu, top left.
    TextButton(panels, LocalizedText("Назад"), "LobbyBack")
        .Size(160.0f, 52.0f)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .At(24.0f, -12.0f)
        .Cancel()
        .OnPress(self, &LobbyScreens::LeaveToMenu);

    // The parties: their browser opens over the lobby.
    engine::Object& partyBrowser = BuildPartyBrowser(canvas);
    IconButton(panels, "star", LocalizedText(multiplayer::PartysCreatures::kTitleKey), "PartiesButton")
        .Size(220.0f, 52.0f)
        .Anchor({1, 1})
        .Pivot({1, 1})
        .At(-24.0f, -12.0f)
        .OnPress(partyBrowser.GetComponent<multiplayer::PartysCreatures>(), &multiplayer::PartysCreatures::View);

    // The code panel of the code words.
    auto code = Panel(canvas, "CodePanel").Size(460.0f, 220.0f).Colour(theme::kPopup);
    s.codePanel = code.Object().SelfRef();
    Label(code, LocalizedText("Ввести код"), "CodeTitle")
        .Style(theme::kBody)
        .Bold()
        .Size(400.0f, 36.0f)
        .Top(16.0f)
        .Align(engine::TextAlignment::Centre);
    auto codeInput = InputField(code, "", "CodeInput").Limit(64).Size(400.0f, 52.0f).Top(64.0f);
    s.codeInput = engine::Ref<engine::ui::InputField>(codeInput.Field());
    TextButton(code, LocalizedText("Отправить"), "CodeSend")
        .Size(180.0f, 52.0f)
        .Anchor({0, 0})
        .Pivot({0, 0})
        .At(24.0f, 20.0f)
        .OnPress(self, &LobbyScreens::SendCode);
    TextButton(code, LocalizedText("Отмена"), "CodeCancel")
        .Size(180.0f, 52.0f)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-24.0f, 20.0f)
        .Cancel()
        .OnPress(self, &LobbyScreens::CloseCodePanel);
    code.Object().SetActive(false);

    // The moderator's console of one player.
    s.console = BuildModeratorConsole(canvas, false).GetObject().SelfRef();

    // The ban list.
    auto banPanel = Panel(canvas, "BanList").Size(460.0f, 520.0f).Colour(theme::kPopup);
    s.banList = banPanel.Object().SelfRef();
    Label(banPanel, LocalizedText("Список банов"), "BanListTitle")
        .Style(theme::kTitle)
        .Bold()
        .Size(400.0f, 44.0f)
        .Top(14.0f)
        .Align(engine::TextAlignment::Centre);
    auto banRows = ScrollList(banPanel, "BanRows").Size(420.0f, 360.0f).Top(66.0f);
    s.banRows = engine::Ref<engine::ui::ScrollView>(banRows.Scroll());
    TextButton(banPanel, LocalizedText("Закрыть"), "BanListClose")
        .Size(200.0f, 52.0f)
        .Bottom(20.0f)
        .Cancel()
        .OnPress(self, &LobbyScreens::CloseBanList);
    banPanel.Object().SetActive(false);

    // The whole lobby starts hidden and appears with ShowLobby, though OnStart can already build
    // the creature list in the meantime.
    panels.Object().SetActive(false);
    return s;
}

}  // namespace vantrel::content
