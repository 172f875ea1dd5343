#include "app/common/game_host.h"

namespace app {

std::unique_ptr<GameHost> OpenWindowHost(std::string& reason) {
    // This build carries no window system yet: the window, its GL context and its events come
    // with the renderer. Until then the game runs only with --headless.
    reason = "no display available: this build cannot open a window yet; run with --headless";
    return nullptr;
}

}  // namespace app
