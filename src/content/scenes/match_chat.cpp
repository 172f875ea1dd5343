/*
 * Keeps the match's chat lines and shows them in a HUD window, and passes what the player writes
 * to the network chat. Incoming lines, mutes and clearing change only the stored log and set a
 * dirty flag; the next frame without a finger on the list rebuilds the rows. The field's submit
 * and the send button end in the same method, which picks all or team. The builder creates the
 * widgets and hands the component references to them; each use checks its reference first, so a
 * missing widget is skipped.
 */
#include "content/scenes/match_chat.h"

#include <algorithm>

#include "content/scenes/chat_rows.h"
#include "content/scenes/moderator_console.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/combat/specifications.h"
#include "engine/ui/pointer_router.h"
#include "framework/text/localization.h"
#include "multiplayer/chat/chat_filter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "ui/hud/ui_button_controll.h"

namespace vantrel::content {
namespace {

using multiplayer::NetworkChat;
using multiplayer::SendToChatType;
using MyFramework::LocalizedText;

constexpr float kRowHeight = 26.0f;
constexpr float kGap = 8.0f;
// Shared through the header because the match scene keeps its notices clear of this same width.
constexpr float kChatWidth = kMatchChatWidth;
constexpr float kRowsWidth = kChatWidth - 16.0f;
constexpr float kToggleWidth = 230.0f;
constexpr float kFieldWidth = 236.0f;
constexpr float kSmallestHint = 15.0f;

// Answers -1 both for a player without a team and while the local creature or its specifications
// don't exist yet, so callers need a single test.
std::int16_t LocalTeam() {
    if (const auto* own = multiplayer::NewMonstrControl::localObj.TryGet()) {
        if (const Specifications* s = own->spec.TryGet()) return s->team;
    }
    return -1;
}

}  // namespace

bool MatchChat::InMatch() {
    return current.TryGet() != nullptr && multiplayer::NetworkPregraga::networkPregraga.TryGet() != nullptr;
}

void MatchChat::OnCreated() { current = engine::Ref<MatchChat>(*this); }

// Clears the shared reference only if it still points here, so that the end of an old chat can't
// unregister a newer one.
void MatchChat::OnDestroyed() {
    if (current.TryGet() == this) current = nullptr;
}

// The line is stored even while the window is hidden. The new-line marker lights only for lines
// with a nickname; one without a nickname is logged silently.
void MatchChat::Add(const std::string& nickName, const std::string& message, const std::array<float, 4>& color,
                    const std::vector<std::uint8_t>& userId) {
    chat.Add(nickName, message, color, userId);
    dirty_ = true;
    if (hidden_ && !nickName.empty()) {
        if (engine::Object* marker = newMessage.TryGet()) marker->SetActive(true);
    }
}

void MatchChat::Clear() {
    chat.Clear();
    if (auto* field = input.TryGet()) field->SetTextWithoutNotify("");
    if (engine::Object* marker = newMessage.TryGet()) marker->SetActive(false);
    dirty_ = true;
}

void MatchChat::OnFrame() {
    // The team choice shows only while the player has a team: without one, lines go to all.
    if (auto* type = messageType.TryGet()) {
        const bool team = LocalTeam() != -1;
        if (type->GetObject().ActiveSelf() != team) type->GetObject().SetActive(team);
    }
    // A tapped row (a moderator's way to a player's console) stays until the finger lifts.
    const engine::ui::ScrollView* list = rows.TryGet();
    const bool pressed = list != nullptr && engine::ui::PointerRouter::IsPressingWithin(list->GetObject());
    // While a finger holds the list the flag stays set, so the rebuild is postponed and not lost.
    if (dirty_ && !pressed) Redraw();
}

// The argument is ignored, since Send reads the field itself and so serves the button too.
void MatchChat::Submit(const std::string&) { Send(); }

void MatchChat::Send() {
    engine::ui::InputField* field = input.TryGet();
    if (!field) return;
    const std::string text = field->GetText();
    // Emptied before the checks below, so a text that can't be sent now, with no network chat or
    // no local creature, is dropped and doesn't wait in the field.
    field->SetTextWithoutNotify("");
    if (text.empty() || NetworkChat::networkChat == nullptr || multiplayer::NewMonstrControl::localObj.TryGet() == nullptr)
        return;
    const auto* type = messageType.TryGet();
    // The team is tested again because hiding the dropdown doesn't reset it: with value 1 left
    // over and team -1, the line goes to all.
    const bool toTeam = LocalTeam() != -1 && type != nullptr && type->Value() == 1;
    NetworkChat::networkChat->Send(text, toTeam ? SendToChatType::ToTeam : SendToChatType::ToAll);
}

void MatchChat::Toggle() {
    hidden_ = !hidden_;
    if (engine::Object* shown = window.TryGet()) shown->SetActive(!hidden_);
    if (auto* label = toggleLabel.TryGet()) label->SetText(LocalizedText(hidden_ ? "Показать чат" : "Скрыть чат"));
    if (!hidden_) {
        if (engine::Object* marker = newMessage.TryGet()) marker->SetActive(false);
        // Redraw drops the flag without drawing while the window is hidden, so opening must set it
        // again or the lines that came meanwhile would not appear.
        dirty_ = true;
    }
}

// The index comes from a drawn row while the log may have changed since, hence the range check.
// Rows lacking a user id or a nickname don't react.
void MatchChat::PressRow(std::size_t index) {
    const auto& all = chat.Rows();
    if (index >= all.size() || all[index].userId.empty() || all[index].nickname.empty()) return;
    if (!multiplayer::NewMonstrControl::localModerator) {
        chat.ClickToMute(all[index].userId);
        dirty_ = true;
        return;
    }
    // A moderator's press opens the console: in full for a player in the room, else reduced.
    ModeratorConsole* console = ModeratorConsole::match.TryGet();
    if (console == nullptr) return;
    if (const auto* room = multiplayer::NetworkPregraga::networkPregraga.TryGet()) {
        for (const auto& player : room->players) {
            if (multiplayer::NewMonstrControl* target = player.TryGet();
                target != nullptr && target->userIDNow == all[index].userId) {
                console->View(*target);
                return;
            }
        }
    }
    const auto* own = multiplayer::NewMonstrControl::localObj.TryGet();
    // Reached when no creature in the room has this id, for instance after the writer left. This
    // view works from the row's nickname and id alone, and needs the moderator mark on the local
    // creature as well.
    if (own != nullptr && own->isModerator) console->View(all[index].nickname, all[index].userId);
}

void MatchChat::Redraw() {
    dirty_ = false;
    engine::ui::ScrollView* scroll = rows.TryGet();
    if (!scroll || hidden_) return;
    // The callback finds the chat through the shared reference at press time and holds no pointer
    // to it, so a press after the chat is gone does nothing.
    ShowChatRows(*scroll, chat, {kRowHeight, kRowsWidth, kGap}, [](std::size_t row) {
        if (MatchChat* owner = MatchChat::current.TryGet()) owner->PressRow(row);
    });
}

MatchChat& BuildMatchChat(engine::Object& hud) {
    // Left, between the team button under the status panel and the factor selector: the right
    // side holds the scoreboard and the ability buttons.
    auto holder =
        Widget(hud, "MatchChat").Size(kChatWidth, 330.0f).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(theme::kSpacing, 0.0f);
    auto& owner = holder.Object().AddComponent<MatchChat>();
    engine::Ref<MatchChat> self(owner);

    auto toggle = TextButton(holder, LocalizedText("Скрыть чат"), "ChatToggle")
                      .Size(kToggleWidth, 40.0f)
                      .Anchor({0.0f, 1.0f})
                      .Pivot({0.0f, 1.0f})
                      .At(0.0f, 0.0f)
                      .OnPress(self, &MatchChat::Toggle);
    owner.toggleLabel = toggle.Text();
    auto marker = Panel(toggle, "NewMessage").Colour(theme::kWarm).Size(14.0f, 14.0f).Anchor({1.0f, 1.0f}).At(-4.0f, -4.0f);
    // The marker overlaps the toggle's corner; as a raycast target it would take taps meant for
    // the button.
    marker.Image().raycastTarget = false;
    owner.newMessage = marker.Object().SelfRef();
    marker.Object().SetActive(false);

    // The grip beside the toggle: a drag carries the chat elsewhere, a tap makes it larger.
    auto grip = Panel(holder, "ChatGrip")
                    .Colour(theme::kAccentSoft)
                    .Size(40.0f, 40.0f)
                    .Anchor({0.0f, 1.0f})
                    .Pivot({0.0f, 1.0f})
                    .At(kToggleWidth + theme::kSpacing * 0.5f, 0.0f);
    Icon(grip, "plus", 26.0f).Colour(theme::kTextOnAccent);
    grip.Object().AddComponent<UIButtonControll>();

    // The holder is 330 high: the window takes the lower 284 and the toggle the upper 40, which
    // leaves 6 between them.
    auto window = Panel(holder, "ChatWindow")
                      .Colour(theme::kPanelOverPlay)
                      .Size(kChatWidth, 284.0f)
                      .Anchor({0.0f, 0.0f})
                      .Pivot({0.0f, 0.0f})
                      .At(0.0f, 0.0f);
    owner.window = window.Object().SelfRef();
    auto rows = ScrollList(window, "ChatRows").Size(kRowsWidth, 200.0f).Top(8.0f);
    owner.rows = engine::Ref<engine::ui::ScrollView>(rows.Scroll());
    auto field = InputField(window, LocalizedText("Написать в чат"), "ChatInput")
                     .Limit(static_cast<int>(multiplayer::ChatFilter::kMaxLineChars))
                     .Size(kFieldWidth, 48.0f)
                     .Anchor({0.0f, 0.0f})
                     .Pivot({0.0f, 0.0f})
                     .At(kGap, kGap);
    // A long placeholder in some languages: set smaller until it fits the field.
    if (engine::ui::Text* hint = field.Field().placeholder.TryGet()) {
        const float room = kFieldWidth - 2.0f * (theme::kSpacing + 4.0f);
        // Each pass takes 5% off, and the floor guarantees an end: from 16 the size goes to 15.2,
        // then to 15, where the loop stops even if the text is still too wide.
        while (hint->fontSize > kSmallestHint && hint->PreferredWidth() > room)
            hint->fontSize = std::max(kSmallestHint, hint->fontSize * 0.95f);
    }
    field.Field().AddSubmitListener(engine::Callback<std::string>(self, &MatchChat::Submit));
    owner.input = engine::Ref<engine::ui::InputField>(field.Field());
    // The bottom row is tight: the field covers 8 to 244 of the 460 units, this dropdown 246 to
    // 396 and the send button 404 to 452. Widening one means moving the others.
    auto type = Dropdown(window, "MessageType")
                    .Options({LocalizedText("Всем"), LocalizedText("Команде")})
                    .Value(0)
                    .Size(150.0f, 48.0f)
                    .Anchor({1.0f, 0.0f})
                    .Pivot({1.0f, 0.0f})
                    .At(-64.0f, kGap);
    owner.messageType = engine::Ref<engine::ui::Dropdown>(type.Dropdown());
    // Starts hidden; OnFrame shows it once the local player has a team.
    type.Object().SetActive(false);
    IconButton(window, "play", "", "ChatSend")
        .Size(48.0f, 48.0f)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-kGap, kGap)
        .OnPress(self, &MatchChat::Send);
    return owner;
}

}  // namespace vantrel::content
