#pragma once
/// The moderator's console of one player, a panel of the multiplayer scene. The scene holds two:
/// the lobby's (ban and mute days, opened by the lobby's answer with the player's days) and the
/// match's (also kick, the player's account total with an apply button and an analysis request,
/// opened from a chat row or a scoreboard row). Both show the player's nick and id and keep a
/// private name for that id on this device (preference document 4), which survives the program.
///
/// The console only asks: every action is a call to the servers, which check the sender's rights
/// against their own record. Opening a console sends nothing. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vantrel::multiplayer {
class NewMonstrControl;
}

namespace vantrel::content {

class ModeratorConsole : public engine::Component {
public:
    /// The match's console and the lobby's, while the scene has them.
    static inline engine::Ref<ModeratorConsole> match, lobby;

    /// The number of the preference document that keeps the private names.
    static constexpr int kNamesDocument = 4;
    /// A moderator who is no creator may set only a total above this.
    static constexpr std::int32_t kLeastChangeableTotal = 1000000;

    engine::Ref<engine::ui::Text> nick;
    engine::Ref<engine::ui::Text> userID;
    engine::Ref<engine::ui::InputField> userIDName;
    engine::Ref<engine::ui::Text> totalCreature;
    engine::Ref<engine::ui::InputField> resetTotal;
    engine::Ref<engine::ui::Dropdown> dayBanSet, dayMuteSet;
    /// The rows of controls that act on the player (hidden for a moderator or creator target,
    /// and in the reduced console). Either button may be absent from a console.
    engine::Ref<engine::Object> banRow, muteRow, totalRow, creatureRow;
    engine::Ref<engine::Object> kickButton, aplButton, analysisButton;

    /// The target's creature when the console was opened in a match.
    engine::Ref<multiplayer::NewMonstrControl> monstrControl;
    std::vector<std::uint8_t> userIDBytes;

    /// The match console for a player in the room.
    void View(multiplayer::NewMonstrControl& target);
    /// The lobby console, with the days the lobby server reported.
    void View(std::uint8_t dayBan, std::uint8_t dayMute, const std::string& nickText, const std::vector<std::uint8_t>& user);
    /// The reduced console, for a player who is not in the room: nick, id and name only.
    void View(const std::string& nickText, const std::vector<std::uint8_t>& user);
    void Close();
    bool Shown() const;

    /// Shows the id and the private name kept for it ("Not named" when none).
    void SetUserID(const std::vector<std::uint8_t>& data);
    /// Keeps `name` as the private name of the shown id; an empty name forgets it.
    void ChangeUserIDSave(const std::string& name);
    void ChangeBan(int day);
    void ChangeMute(int day);
    /// The apply button: the typed total (digit groups may be split by blanks).
    void ChangeTotalDna();
    void Kick();
    void Analysis();

    /// The private name kept for `user`, empty when none.
    static std::string StoredName(const std::vector<std::uint8_t>& user);
    /// "1 000 000": groups of three digits split by a blank.
    static std::string FormatNumber(std::int64_t value);
    /// The typed total with every blank removed, when it is an int32.
    static bool ParseTotal(const std::string& text, std::int32_t& value);

    void OnDestroyed() override;

private:
    /// Shows or hides the controls that act on the player.
    void ShowActions(bool shown);
    /// Keeps the name typed so far when the console closes without Return.
    void KeepTypedName();
    void Submit(const std::string& text) { ChangeUserIDSave(text); }
    std::string shownName_;

    friend ModeratorConsole& BuildModeratorConsole(engine::Object& canvas, bool match);
};

/// Builds a console on `canvas`, hidden: the match's (`match`) or the lobby's.
ModeratorConsole& BuildModeratorConsole(engine::Object& canvas, bool match);

}  // namespace vantrel::content
