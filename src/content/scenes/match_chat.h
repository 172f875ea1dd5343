#pragma once
/// The match chat: a window on the match HUD (left side) with the room's lines, a field to
/// write and, while the player has a team, the choice between all and the team. A button hides
/// it to a small tab that marks new lines. Lines reach it while a room world exists (the lobby's
/// screens hand them on); what the player writes goes to the room server, which applies the
/// team rule. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "multiplayer/chat/chat_window.h"

namespace vantrel::content {

/// The chat's width on the HUD, in canvas units; it sits one spacing from the left edge.
inline constexpr float kMatchChatWidth = 460.0f;

class MatchChat : public engine::Component {
public:
    /// The match chat of the scene, while it exists.
    static inline engine::Ref<MatchChat> current;

    engine::Ref<engine::Object> window;
    engine::Ref<engine::ui::ScrollView> rows;
    engine::Ref<engine::ui::InputField> input;
    engine::Ref<engine::ui::Dropdown> messageType;
    engine::Ref<engine::ui::Text> toggleLabel;
    engine::Ref<engine::Object> newMessage;

    multiplayer::Chat chat;

    /// Whether lines go here now: a room world exists.
    static bool InMatch();
    void Add(const std::string& nickName, const std::string& message, const std::array<float, 4>& color,
             const std::vector<std::uint8_t>& userId);
    void Clear();

    void Send();
    void Submit(const std::string& text);
    /// The toggle button: shows or hides the window.
    void Toggle();
    void PressRow(std::size_t row);

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Redraw();
    bool dirty_ = false;
    bool hidden_ = false;
};

/// Builds the match chat on the HUD.
MatchChat& BuildMatchChat(engine::Object& hud);

}  // namespace vantrel::content
