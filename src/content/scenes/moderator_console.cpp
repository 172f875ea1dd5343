/*
 * Fills, reads and builds the panel from which a moderator acts on one player. Each View overload
 * first keeps a name typed for the previous player, then takes the new target's id, from which
 * SetUserID looks up the private name. The button and dropdown handlers turn into requests: they
 * go out through the own creature in a match, and ban and mute days fall back to the lobby manager
 * when there is none. Private names stay local, in a preference document keyed by the id.
 * BuildModeratorConsole lays out the widgets and registers the console as the match's or the
 * lobby's.
 */
#include "content/scenes/moderator_console.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/combat/specifications.h"
#include "framework/text/byte_converter.h"
#include "framework/text/localization.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/new_monstr_control.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"
#include "storage/prefs/value_text.h"

namespace vantrel::content {
namespace {

using multiplayer::LobbyManager;
using multiplayer::NewMonstrControl;
using BanType = multiplayer::NetworkConstants::BanType;
using MyFramework::LocalizedText;
using MyFramework::Network::SendFunctionType;

constexpr std::string_view kModule = "ModeratorConsole";
// A localization key. Its text is both the name field's hint and what the field shows while no
// private name is kept.
constexpr const char* kNotNamed = "Not named";
constexpr float kWidth = 560.0f;
constexpr float kRowHeight = 48.0f;
// Label and control stand at opposite ends of a row and take 250 + 230 = 480 together. A row is
// kWidth less four spacings wide, so widening either one can make them overlap.
constexpr float kLabelWidth = 250.0f;
constexpr float kControlWidth = 230.0f;

// The position in this list is the day count itself, so the dropdown's value can be sent as days
// without a lookup. Days() must keep to the same range when this list changes.
std::vector<std::string> DayOptions() { return {"0", "1", "2", "3", "4", "5"}; }

// Reading, writing and deleting a private name all build their key here. A different form in one
// of them would lose the names already kept.
std::string NameKey(const std::vector<std::uint8_t>& user) { return MyFramework::ValueText::BytesToString(user); }

/// The local player's creature in a match, when there is one.
NewMonstrControl* OwnCreature() { return multiplayer::LocalGamer::localGameObject.TryGet(); }

// A player may have more days than the dropdown lists: 30 shows as 5, while 3 stays 3. This limits
// what is shown and does not change the target's own value.
int Days(std::uint8_t days) { return std::min<int>(days, 5); }

}  // namespace

// Clears a static reference only while it still points here, so a console built later under the
// same role keeps its registration when an older one is destroyed.
void ModeratorConsole::OnDestroyed() {
    if (match.TryGet() == this) match = nullptr;
    if (lobby.TryGet() == this) lobby = nullptr;
}

bool ModeratorConsole::Shown() const { return GetObject().ActiveSelf(); }

void ModeratorConsole::ShowActions(bool shown) {
    // The lobby's console is built without the creature row, the total row and the three buttons,
    // so those references are empty there and are passed over.
    for (auto* row : {banRow.TryGet(), muteRow.TryGet(), totalRow.TryGet(), creatureRow.TryGet(), kickButton.TryGet(),
                      aplButton.TryGet(), analysisButton.TryGet()}) {
        if (row != nullptr) row->SetActive(shown);
    }
}

void ModeratorConsole::View(NewMonstrControl& target) {
    // Must come before userIDBytes changes and before the panel is activated: a typed name is
    // saved under the id still held here, and a hidden panel counts as having nothing typed.
    KeepTypedName();
    monstrControl = engine::Ref<NewMonstrControl>(target);
    GetObject().SetActive(true);
    // The specification may be missing. The target then counts as no creator and its nick shows
    // empty.
    const Specifications* spec = target.spec.TryGet();
    const bool creator = spec != nullptr && spec->isCreator;
    // Moderators and creators are beyond the console's reach: only their nick, id and name show.
    ShowActions(!target.isModerator && !creator);
    userIDBytes = target.userIDNow;
    if (auto* days = dayBanSet.TryGet()) days->SetOptions(DayOptions());
    if (auto* days = dayMuteSet.TryGet()) days->SetOptions(DayOptions());
    SetUserID(userIDBytes);
    if (auto* text = nick.TryGet()) text->SetText(spec != nullptr ? spec->nameNet : std::string());
    if (auto* field = resetTotal.TryGet()) {
        // The total is written with blanks between the digit groups; ParseTotal removes them again
        // when the apply button reads the field back.
        field->SetTextWithoutNotify(FormatNumber(target.total));
        field->SetInteractable(true);
    }
    if (auto* text = totalCreature.TryGet()) text->SetText(FormatNumber(target.totalCreature));
    // Set without notifying, since the dropdown's change handler is ChangeMute, which would send a
    // mute request just for opening the console. The ban days below follow the same rule.
    if (auto* days = dayMuteSet.TryGet()) days->SetValueWithoutNotify(Days(target.timeMute));
    if (auto* days = dayBanSet.TryGet()) days->SetValueWithoutNotify(Days(target.timeBan));
}

void ModeratorConsole::View(std::uint8_t dayBan, std::uint8_t dayMute, const std::string& nickText,
                            const std::vector<std::uint8_t>& user) {
    KeepTypedName();
    // Without this, a later ban or mute could write its days onto the creature of the player
    // viewed before.
    monstrControl = nullptr;
    GetObject().SetActive(true);
    userIDBytes = user;
    if (auto* days = dayBanSet.TryGet()) days->SetOptions(DayOptions());
    if (auto* days = dayMuteSet.TryGet()) days->SetOptions(DayOptions());
    SetUserID(userIDBytes);
    if (auto* text = nick.TryGet()) text->SetText(nickText);
    if (auto* days = dayBanSet.TryGet()) days->SetValueWithoutNotify(Days(dayBan));
    if (auto* days = dayMuteSet.TryGet()) days->SetValueWithoutNotify(Days(dayMute));
}

void ModeratorConsole::View(const std::string& nickText, const std::vector<std::uint8_t>& user) {
    KeepTypedName();
    monstrControl = nullptr;
    GetObject().SetActive(true);
    // Only nick, id and name are filled in below, so the rows hidden here would otherwise still
    // show the previous player's values.
    ShowActions(false);
    userIDBytes = user;
    SetUserID(userIDBytes);
    if (auto* text = nick.TryGet()) text->SetText(nickText);
}

void ModeratorConsole::Close() {
    // Runs while the panel is still active, because KeepTypedName ignores a hidden one and the
    // typed name would be dropped.
    KeepTypedName();
    GetObject().SetActive(false);
}

// An empty id has no key and answers an empty name. A read that throws is logged and also answers
// empty, so the console still opens and shows the player as not named.
std::string ModeratorConsole::StoredName(const std::vector<std::uint8_t>& user) {
    if (user.empty()) return {};
    try {
        const auto bytes = MyFramework::MyPlayerPrefs::GetBytesFromFile(kNamesDocument, NameKey(user));
        // The bytes are the name's characters as ChangeUserIDSave stored them, with no length or
        // terminator added.
        return {bytes.begin(), bytes.end()};
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, std::string("a private name could not be read: ") + error.what());
        return {};
    }
}

void ModeratorConsole::SetUserID(const std::vector<std::uint8_t>& data) {
    // Ids are bytes, not text: they show in the base-62 form the player's own "-id" gives.
    if (auto* text = userID.TryGet()) text->SetText(MyFramework::MyBitConverter::BytesToString(data));
    const std::string name = StoredName(data);
    // Remembers exactly what the field is given, placeholder included. KeepTypedName compares
    // against it to tell a name the moderator typed from one the console put there.
    shownName_ = name.empty() ? LocalizedText(kNotNamed) : name;
    if (auto* field = userIDName.TryGet()) field->SetTextWithoutNotify(shownName_);
}

// Saves the field's text if it differs from what the console last showed. An untouched "Not named"
// equals shownName_ and so is not stored as a name. Nothing happens without a field or an id, or
// while the panel is hidden.
void ModeratorConsole::KeepTypedName() {
    const auto* field = userIDName.TryGet();
    if (field == nullptr || userIDBytes.empty() || !GetObject().ActiveSelf()) return;
    if (const std::string typed = field->GetText(); typed != shownName_) ChangeUserIDSave(typed);
}

void ModeratorConsole::ChangeUserIDSave(const std::string& name) {
    if (userIDBytes.empty()) return;
    using MyFramework::MyPlayerPrefs;
    // An emptied field removes the entry instead of storing an empty name; SetUserID then finds
    // nothing and puts the placeholder back.
    if (name.empty()) {
        MyPlayerPrefs::DeleteKeyFromFile(kNamesDocument, NameKey(userIDBytes));
        MyPlayerPrefs::ForceSave(kNamesDocument);
        SetUserID(userIDBytes);
        return;
    }
    const std::vector<std::uint8_t> bytes(name.begin(), name.end());
    MyPlayerPrefs::SetBytesFromFile(kNamesDocument, NameKey(userIDBytes), bytes);
    MyPlayerPrefs::ForceSave(kNamesDocument);
    // Brings the remembered text up to date, so closing the console after Return does not save the
    // same name a second time.
    shownName_ = name;
}

namespace {

/// Asks for a ban or mute of `days` on the console's player: through the own creature in a match
/// (which also shows the new days on the target at once), else through the lobby.
void SendModeration(ModeratorConsole& console, BanType type, int days) {
    // The nick comes from the label, not from the creature, so it is also there when the console
    // was opened without one.
    const std::string nickText = console.nick.TryGet() ? console.nick.TryGet()->GetText() : std::string();
    if (NewMonstrControl* own = OwnCreature()) {
        // The creature may have left since the console opened. The request still goes out then, as
        // it names the player by id and not by creature.
        if (NewMonstrControl* target = console.monstrControl.TryGet())
            (type == BanType::Ban ? target->timeBan : target->timeMute) = static_cast<std::uint8_t>(days);
        own->SendFunction(NewMonstrControl::kModerationBan, SendFunctionType::Send,
                          {static_cast<std::uint8_t>(type), std::int32_t{days}, console.userIDBytes, nickText});
    } else if (LobbyManager::lobbyManager != nullptr) {
        // Reached when there is no own creature, so ban and mute also work from the lobby. With no
        // lobby manager either, the choice is dropped without a message.
        LobbyManager::lobbyManager->Moderate(type, days, console.userIDBytes, nickText);
    }
}

}  // namespace

void ModeratorConsole::ChangeBan(int day) { SendModeration(*this, BanType::Ban, day); }

void ModeratorConsole::ChangeMute(int day) { SendModeration(*this, BanType::Mute, day); }

// Accepts the text only if all of it is a number that fits: "1 000 000" becomes 1000000, while
// "12a" stops at the letter and is refused, as are a blank field and 3000000000, which is too
// large for an int32. A leading minus is read as a sign.
bool ModeratorConsole::ParseTotal(const std::string& text, std::int32_t& value) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c != ' '; });
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

void ModeratorConsole::ChangeTotalDna() {
    NewMonstrControl* own = OwnCreature();
    const NewMonstrControl* target = monstrControl.TryGet();
    if (own == nullptr) return;
    // The limit for a moderator looks at the total the target has now, not at the typed one. At
    // 1000000 the request is refused, at 1000001 it goes on. A target that has left counts as 0,
    // so only a creator can still send a total for it.
    const std::int32_t total = target != nullptr ? target->total : 0;
    if (!LobbyManager::isCreator && total <= kLeastChangeableTotal) return;
    std::int32_t value = 0;
    const auto* field = resetTotal.TryGet();
    if (field == nullptr || !ParseTotal(field->GetText(), value)) return;
    own->SendFunction(NewMonstrControl::kResetTotal, SendFunctionType::Send, {value, userIDBytes});
}

// The own creature carries the request, so nothing is sent outside a match.
void ModeratorConsole::Kick() {
    if (NewMonstrControl* own = OwnCreature()) own->SendFunction(NewMonstrControl::kKick, SendFunctionType::Send, {userIDBytes});
}

void ModeratorConsole::Analysis() {
    // Travels through the same function as a new total, with -1 in the place of the number, so -1
    // is a reserved value of kResetTotal.
    if (NewMonstrControl* own = OwnCreature())
        own->SendFunction(NewMonstrControl::kResetTotal, SendFunctionType::Send, {std::int32_t{-1}, userIDBytes});
}

std::string ModeratorConsole::FormatNumber(std::int64_t value) {
    // Negating in unsigned arithmetic also works for the smallest int64, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in where the number of digits still to come is a multiple of three. For
        // 1234567 that is before the second digit (6 left) and the fifth (3 left), giving "1 234
        // 567". The i > 0 test keeps 123456 from starting with a blank.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return text;
}

namespace {

/// One labelled row of the console: a caption on the left, the control on the right.
Group ConsoleRow(engine::Object& panel, const std::string& name, std::string_view caption, float top) {
    auto row = Widget(panel, name).Size(kWidth - 2.0f * theme::kSpacing * 2.0f, kRowHeight).Top(top);
    Label(row, LocalizedText(caption), name + "Label")
        .Style(theme::kBody)
        .Size(kLabelWidth, kRowHeight)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .At(0.0f, 0.0f);
    return row;
}

/// The row "<kind>Row" of a caption and a dropdown "<kind>Days" of day counts, from none to five;
/// `onChange` gets the count chosen. Its dropdown and row are kept in `days` and `row`.
void DaysRow(engine::Object& panel, const engine::Ref<ModeratorConsole>& self, const std::string& kind, std::string_view caption,
             float top, void (ModeratorConsole::*onChange)(int), engine::Ref<engine::ui::Dropdown>& days,
             engine::Ref<engine::Object>& row) {
    auto group = ConsoleRow(panel, kind + "Row", caption, top);
    auto dropdown = Dropdown(group, kind + "Days")
                        .Options(DayOptions())
                        .Value(0)
                        .Size(kControlWidth, kRowHeight)
                        .Anchor({1, 0.5f})
                        .Pivot({1, 0.5f})
                        .At(0.0f, 0.0f)
                        .OnChange(self, onChange);
    // Stored through the reference parameters, so one function serves both the ban and the mute
    // members of the console.
    days = engine::Ref<engine::ui::Dropdown>(dropdown.Dropdown());
    row = group.Object().SelfRef();
}

}  // namespace

// Call once for each role on a canvas: the new console takes over the static reference of its
// role. Widgets are placed from the top down, with `top` moved on after each row, so a row added
// in between shifts everything below it and needs a larger panel height.
ModeratorConsole& BuildModeratorConsole(engine::Object& canvas, bool match) {
    const float height = match ? 560.0f : 370.0f;
    auto panel = Panel(canvas, match ? "MatchModeratorConsole" : "ModeratorConsole").Size(kWidth, height).Colour(theme::kPopup);
    auto& console = panel.Object().AddComponent<ModeratorConsole>();
    engine::Ref<ModeratorConsole> self(console);
    (match ? ModeratorConsole::match : ModeratorConsole::lobby) = self;

    // The nick is chosen by a player, so rich text is off and any markup in it shows as plain
    // characters.
    auto nick = Label(panel, "", "ConsoleNick")
                    .Style(theme::kTitle)
                    .Bold()
                    .Size(kWidth - 40.0f, 46.0f)
                    .Top(12.0f)
                    .Align(engine::TextAlignment::Centre)
                    .Rich(false);
    console.nick = engine::Ref<engine::ui::Text>(nick.Text());
    auto id = Label(panel, "", "ConsoleId")
                  .Style(theme::kCaption)
                  .Colour(theme::kTextMuted)
                  .Size(kWidth - 40.0f, 28.0f)
                  .Top(60.0f)
                  .Align(engine::TextAlignment::Centre)
                  .Rich(false);
    console.userID = engine::Ref<engine::ui::Text>(id.Text());

    float top = 100.0f;
    auto nameRow = ConsoleRow(panel, "NameRow", "Своё имя игрока", top);
    auto name = InputField(nameRow, LocalizedText(kNotNamed), "ConsoleName")
                    .Limit(40)
                    .Size(kControlWidth, kRowHeight)
                    .Anchor({1, 0.5f})
                    .Pivot({1, 0.5f})
                    .At(0.0f, 0.0f);
    // Return saves the name through Submit at once; a name left in the field without Return is
    // picked up by KeepTypedName.
    name.Field().AddSubmitListener(engine::Callback<std::string>(self, &ModeratorConsole::Submit));
    console.userIDName = engine::Ref<engine::ui::InputField>(name.Field());
    top += kRowHeight + theme::kSpacing;

    DaysRow(panel, self, "Ban", "Дней бана", top, &ModeratorConsole::ChangeBan, console.dayBanSet, console.banRow);
    top += kRowHeight + theme::kSpacing;
    DaysRow(panel, self, "Mute", "Дней мута", top, &ModeratorConsole::ChangeMute, console.dayMuteSet, console.muteRow);
    top += kRowHeight + theme::kSpacing;

    // From here on the widgets exist only in the match's console. In the lobby's their references
    // stay empty, which is why the other methods test each one before use.
    if (match) {
        auto creatureRow = ConsoleRow(panel, "CreatureTotalRow", "ДНК существа", top);
        auto creatureTotal = Label(creatureRow, "", "CreatureTotal")
                                 .Style(theme::kBody)
                                 .Size(kControlWidth, kRowHeight)
                                 .Anchor({1, 0.5f})
                                 .Pivot({1, 0.5f})
                                 .At(0.0f, 0.0f)
                                 .Align(engine::TextAlignment::Right);
        console.totalCreature = engine::Ref<engine::ui::Text>(creatureTotal.Text());
        console.creatureRow = creatureRow.Object().SelfRef();
        top += kRowHeight + theme::kSpacing;

        auto totalRow = ConsoleRow(panel, "TotalRow", "Всего ДНК", top);
        // Sixteen characters leave room for the longest grouped int32: "-2 147 483 648" takes 14.
        auto total = InputField(totalRow, "0", "ResetTotal")
                         .Limit(16)
                         .Size(kControlWidth, kRowHeight)
                         .Anchor({1, 0.5f})
                         .Pivot({1, 0.5f})
                         .At(0.0f, 0.0f);
        console.resetTotal = engine::Ref<engine::ui::InputField>(total.Field());
        console.totalRow = totalRow.Object().SelfRef();
        top += kRowHeight + theme::kSpacing;

        // The actions on the player in the room.
        const float buttonWidth = (kWidth - 4.0f * theme::kSpacing * 2.0f) / 3.0f;
        auto apply = TextButton(panel, LocalizedText("Применить"), "ConsoleApply")
                         .Size(buttonWidth, 52.0f)
                         .Anchor({0, 1})
                         .Pivot({0, 1})
                         .At(2.0f * theme::kSpacing, -top)
                         .OnPress(self, &ModeratorConsole::ChangeTotalDna);
        console.aplButton = apply.Object().SelfRef();
        auto analysis = TextButton(panel, LocalizedText("Анализ"), "ConsoleAnalysis")
                            .Size(buttonWidth, 52.0f)
                            .Anchor({0.5f, 1})
                            .Pivot({0.5f, 1})
                            .At(0.0f, -top)
                            .OnPress(self, &ModeratorConsole::Analysis);
        console.analysisButton = analysis.Object().SelfRef();
        auto kick = TextButton(panel, LocalizedText("Выгнать"), "ConsoleKick")
                        .Size(buttonWidth, 52.0f)
                        .Anchor({1, 1})
                        .Pivot({1, 1})
                        .At(-2.0f * theme::kSpacing, -top)
                        .Colour(theme::kDanger)
                        .OnPress(self, &ModeratorConsole::Kick);
        console.kickButton = kick.Object().SelfRef();
    }

    TextButton(panel, LocalizedText("Закрыть"), "ConsoleClose")
        .Size(200.0f, 52.0f)
        .Bottom(20.0f)
        .Cancel()
        .OnPress(self, &ModeratorConsole::Close);
    // Starts hidden; a View call shows it once there is a player to fill it with.
    panel.Object().SetActive(false);
    return console;
}

}  // namespace vantrel::content
