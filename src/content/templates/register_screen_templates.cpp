#include "content/templates/screen_templates.h"

#include "framework/ui-effects/screen_templates.h"

namespace vantrel::content {

void RegisterScreenTemplates() {
    using MyFramework::ScreenTemplates;
    ScreenTemplates::Register("LoadingScreen", BuildLoadingScreen);
    ScreenTemplates::Register("ScreenMessage", BuildScreenMessage);
    ScreenTemplates::Register("PopUpMessage", BuildPopUpMessage);
    ScreenTemplates::Register("WaitLoading", BuildWaitLoading);
}

}  // namespace vantrel::content
