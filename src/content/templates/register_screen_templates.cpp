/*
 * Connects the names by which the framework asks for a screen with the functions that build it.
 * Nothing is built here: each builder is only stored under its name.
 */
#include "content/templates/screen_templates.h"

#include "content/templates/language_panel.h"
#include "content/templates/rewarded_video.h"
#include "content/templates/service_windows.h"

#include "framework/ads/mediation_ads_view.h"
#include "framework/ui-effects/screen_templates.h"

namespace vantrel::content {

void RegisterScreenTemplates() {
    using MyFramework::ScreenTemplates;
    ScreenTemplates::Register("LoadingScreen", BuildLoadingScreen);
    ScreenTemplates::Register("ScreenMessage", BuildScreenMessage);
    ScreenTemplates::Register("PopUpMessage", BuildPopUpMessage);
    ScreenTemplates::Register("WaitLoading", BuildWaitLoading);
    ScreenTemplates::Register("Console", BuildConsole);
    ScreenTemplates::Register("Language", BuildLanguagePanel);
    InstallLanguageSwitch();  // what the panel's buttons do
    ScreenTemplates::Register(std::string(MyFramework::kRewardedVideoTemplate), BuildRewardedVideo);
    // The service windows keep their own list, so this single call covers them as well.
    RegisterServiceWindows();
}

}  // namespace vantrel::content
