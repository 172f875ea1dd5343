// The catalogue object's two service hooks: the leaderboard button and the application's pause
// passed on to the ads service.

#include "creature/scene/part_catalogue_scene.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/log/log_sink.h"
#include "storage/cloud/cloud.h"

namespace vantrel {
namespace {

constexpr std::string_view kLeaderboardTemplate = "Leaderboard";

void ShowLeaderboard() {
    if (!MyFramework::ScreenTemplates::Instantiate(kLeaderboardTemplate))
        platform::LogError("leaderboard", "no leaderboard screen");
}

}  // namespace

void ChastiTelaScene::ViewRating() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (!Cloud::IsNeedAuthentication()) {
        ShowLeaderboard();
        return;
    }
    Cloud::StartAutentification(
        [](Cloud::AutentificationMainResult result) {
            if (result == Cloud::AutentificationMainResult::Already) ShowLeaderboard();
        },
        true);
}

void ChastiTelaScene::OnPause(bool paused) {
    if (auto service = MyFramework::MediationAdsView::Service()) service->SetApplicationPaused(paused);
}

}  // namespace vantrel
