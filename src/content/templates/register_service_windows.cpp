#include "content/templates/service_windows.h"

#include "framework/ui-effects/screen_templates.h"
#include "ui/services/consent_dialog.h"
#include "ui/services/review_prompt.h"
#include "ui/services/store_window.h"

namespace vantrel::content {

void RegisterServiceWindows() {
    using MyFramework::ScreenTemplates;
    ScreenTemplates::Register(std::string(StoreDNA::kTemplate), BuildStoreWindow);
    ScreenTemplates::Register(std::string(MyGDPR::kTemplate), BuildConsentDialog);
    ScreenTemplates::Register(std::string(AppRating::kSheetTemplate), BuildReviewSheet);
    ScreenTemplates::Register("Leaderboard", BuildLeaderboard);
}

}  // namespace vantrel::content
