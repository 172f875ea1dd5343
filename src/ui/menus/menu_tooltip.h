#pragma once
/// MainMenuPodskazka ("main-menu hint"): while the player holds a bubble of the main menu, its
/// caption is shown once more, larger, at the corner of the bubble that faces the middle of the
/// screen, so a finger on the bubble does not hide it. One tooltip exists in the menu scene; it
/// fades in when a bubble is pressed, follows the bubble, and fades out when the bubble is let go
/// or 5 s after it appeared. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/world_text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace vantrel::menus {

class MainMenuPodskazka : public engine::Component {
public:
    /// Seconds a tooltip stays up while its bubble is held.
    static constexpr float kShownSeconds = 5.0f;
    static constexpr float kFadeInRate = 6.0f;
    static constexpr float kFadeOutRate = 1.5f;
    /// The backing plate's smallest size (world units at the tooltip's scale 1), and the room it
    /// leaves round a caption that needs more.
    static constexpr glm::vec2 kPlateSize{5.6f, 3.0f};
    static constexpr glm::vec2 kPlatePadding{1.4f, 0.9f};

    // ---- Set in the scene
    engine::Ref<engine::ui::WorldText> textMesh;
    engine::Ref<engine::SpriteRenderer> sprite;

    /// Offset from the bubble's centre to the corner where the tooltip sits; where it heads.
    glm::vec3 temp{0.0f};
    glm::vec3 streml{0.0f};

    // ---- One tooltip at a time
    static inline engine::Ref<engine::Object> rect;
    static inline engine::Ref<engine::ui::WorldText> text;
    /// The pressed bubble's coloured layer and its sprite: the tooltip places itself by it.
    static inline engine::Ref<engine::Object> trans;
    static inline engine::Ref<engine::SpriteRenderer> sp;
    /// 1 while shown, 0 to hide.
    static inline float alfa = 0.0f;
    static inline std::string str;
    /// Game time when it was last shown.
    static inline float time = 0.0f;
    /// A new bubble was just pressed: the next placement jumps instead of gliding.
    static inline bool newCos = false;

    void OnStart() override;
    void OnFrame() override;

    /// Shows `str0` (one word a line) beside the bubble `bubble`.
    static void ViewText(const std::string& str0, engine::Object& bubble);
    static void NoView() { alfa = 0.0f; }

private:
    void Place();
};

}  // namespace vantrel::menus
