#pragma once
/// The one look of every screen: the palette, the corner radius, the type scale and the sizes of
/// controls. Panels are translucent and dark with light text; buttons are bright and rounded.
/// Screens use these names and never colours or sizes of their own.

#include <glm/vec4.hpp>

namespace vantrel::content::theme {

// Palette (straight alpha).
inline constexpr glm::vec4 kPanel{0.04f, 0.13f, 0.18f, 0.84f};        ///< translucent deep teal
inline constexpr glm::vec4 kPanelRaised{0.09f, 0.22f, 0.29f, 0.92f};  ///< a panel on a panel, fields
inline constexpr glm::vec4 kPopup{0.07f, 0.19f, 0.25f, 1.0f};        ///< lists over other widgets
inline constexpr glm::vec4 kText{0.93f, 0.97f, 0.98f, 1.0f};
inline constexpr glm::vec4 kTextMuted{0.66f, 0.78f, 0.82f, 1.0f};
inline constexpr glm::vec4 kTextOnAccent{0.03f, 0.15f, 0.19f, 1.0f};
inline constexpr glm::vec4 kAccent{0.36f, 0.84f, 0.86f, 1.0f};        ///< the pond's bright teal
inline constexpr glm::vec4 kAccentSoft{0.36f, 0.84f, 0.86f, 0.35f};
inline constexpr glm::vec4 kPositive{0.47f, 0.85f, 0.45f, 1.0f};
inline constexpr glm::vec4 kDanger{0.95f, 0.45f, 0.42f, 1.0f};
inline constexpr glm::vec4 kWarm{1.0f, 0.80f, 0.36f, 1.0f};
inline constexpr glm::vec4 kTrack{0.02f, 0.07f, 0.10f, 0.75f};        ///< slider tracks, scroll bars
inline constexpr glm::vec4 kPanelOverPlay{0.03f, 0.10f, 0.14f, 0.93f};  ///< HUD panels over the busy game
inline constexpr glm::vec4 kFrame{0.36f, 0.84f, 0.86f, 0.45f};          ///< the light rim round HUD panels
inline constexpr glm::vec4 kShade{0.0f, 0.03f, 0.05f, 0.55f};         ///< behind modal boxes

// Shape.
inline constexpr float kCornerRadius = 14.0f;  ///< canvas units, every rounded rectangle
inline constexpr float kSpacing = 12.0f;       ///< between controls and inside panels
inline constexpr float kControlHeight = 56.0f;
inline constexpr float kButtonWidth = 220.0f;
inline constexpr float kIconSize = 28.0f;

// Type scale (canvas units).
inline constexpr float kCaption = 18.0f;
inline constexpr float kBody = 22.0f;
inline constexpr float kTitle = 30.0f;
inline constexpr float kHeading = 40.0f;

/// The reference resolution that screens are laid out for.
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

}  // namespace vantrel::content::theme
