/*
 * Registers the builders of the service windows under their template names and holds Quiet, the
 * shared restyling that makes a button look secondary.
 */
#include "content/templates/service_windows.h"

#include "content/ui/theme.h"
#include "framework/ui-effects/screen_templates.h"
#include "ui/services/consent_dialog.h"
#include "ui/services/review_prompt.h"
#include "ui/services/store_window.h"

namespace vantrel::content {

ButtonBuilder& Quiet(ButtonBuilder& button) {
    button.Colour(theme::kPanelRaised);
    if (engine::ui::Text* caption = button.Text().TryGet()) caption->colour = theme::kText;
    // The search includes the button's own background image. It is skipped, or the panel colour
    // set above would be overwritten with the text colour and hide the caption.
    for (const auto& icon : button.Object().GetComponentsInChildren<engine::ui::Image>())
        if (&icon->GetObject() != &button.Object()) icon->colour = theme::kText;
    return button;
}

void RegisterServiceWindows() {
    using MyFramework::ScreenTemplates;
    ScreenTemplates::Register(std::string(StoreDNA::kTemplate), BuildStoreWindow);
    ScreenTemplates::Register(std::string(MyGDPR::kTemplate), BuildConsentDialog);
    ScreenTemplates::Register(std::string(AppRating::kSheetTemplate), BuildReviewSheet);
    ScreenTemplates::Register("Leaderboard", BuildLeaderboard);
    ScreenTemplates::Register("Credits", BuildCreditsPage);
}

}  // namespace vantrel::content
