/*
 * Prints each of two start-up milestones at most once, as the frame loop reports its presented
 * frames.
 */
#include "app/common/startup_report.h"

#include "framework/scenes/scenes.h"
#include "ui/menus/main_menu.h"

#include <cstdio>
#include <cstdlib>

namespace app {

StartupReport::StartupReport() {
    const char* asked = std::getenv("VANTREL_STARTUP_REPORT");
    enabled_ = asked != nullptr && *asked != '\0';
}

void StartupReport::FramePresented() {
    // Once the menu line is out, later frames cost only this test.
    if (!enabled_ || menu_) return;
    if (!firstFrame_) {
        firstFrame_ = true;
        std::fputs("vantrel: first frame\n", stdout);
        // Standard output into a pipe is buffered in full, so without the flush the line would
        // reach the starter late.
        std::fflush(stdout);
    }
    // The menu's first frame ran before this one was presented.
    const bool menuShown = vantrel::menus::MainMenu::mainMenu.TryGet() != nullptr &&
                           MyFramework::Scenes::SceneNow() == MyFramework::Scene::MainMenu && !MyFramework::Scenes::Loading();
    if (menuShown) {
        menu_ = true;
        std::fputs("vantrel: menu ready\n", stdout);
        std::fflush(stdout);
    }
}

}  // namespace app
