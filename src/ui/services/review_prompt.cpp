/*
 * Shows a prompt for a store review and launches the review from its buttons. Control runs from
 * OnStart through View to the service's answer, which stores reviewInfo and shows the panel;
 * LaunchReview then uses that info up. Both service callbacks pass their work through OnMainThread
 * before they touch the component or write to the log.
 */
#include "ui/services/review_prompt.h"

#include <string>

#include "engine/scene/object.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "ui/services/links.h"

namespace vantrel {
namespace {

void MarkAsked() {
    MyFramework::MyPlayerPrefs::SetBool(AppRating::kReviewKey, true);
    // Saved right away, so that the mark does not wait for some later save.
    MyFramework::MyPlayerPrefs::ForceSave(0);
}

void OnMainThread(std::function<void()> action) {
    MyFramework::MyCorutine::AddActionInMainThread(std::move(action), MyFramework::MyCorutine::Type::All, 0, 0);
}

}  // namespace

std::shared_ptr<platform::LocalReviewService> AppRating::Service() {
    // After SetService with an empty pointer, the next call makes a new service.
    if (!service) service = std::make_shared<platform::LocalReviewService>();
    return service;
}

void AppRating::SetService(std::shared_ptr<platform::LocalReviewService> s) { service = std::move(s); }

void AppRating::OnStart() {
    if (MyFramework::MyPlayerPrefs::GetBool(kReviewKey, false)) return;
    const int level = SavesManager::GetLevel(SavesManager::GetPlanet());
    if (level > kLastLevel) {
        MarkAsked();
    } else if (level >= kFirstLevel) {
        View();
    }
}

void AppRating::View() {
    // Marked before the request goes out, so one that fails is not repeated at the next start.
    MarkAsked();
    const engine::Ref<AppRating> self(this);
    Service()->RequestReviewFlow([self](std::optional<platform::ReviewInfo> info, const std::string& error) {
        // The error is only a reference here, so it is copied for the action that runs later.
        OnMainThread([self, info, error] {
            AppRating* rating = self.TryGet();
            if (!rating) return;
            if (!info) {
                platform::LogWarning("review", "the review flow could not be asked for: " + error);
                return;
            }
            rating->reviewInfo = info;
            if (engine::Object* prompt = rating->obj.TryGet()) prompt->SetActive(true);
        });
    });
}

void AppRating::LaunchReview() {
    if (!reviewInfo) return;
    const platform::ReviewInfo info = *reviewInfo;
    // Used up before the launch, so a second press returns at the top until View has fetched new
    // info.
    reviewInfo.reset();
    if (!MyFramework::ScreenTemplates::Instantiate(kSheetTemplate)) platform::LogError("review", "no review sheet to show");
    Service()->LaunchReviewFlow(info, [](platform::ReviewErrorCode code) {
        const std::string line = "launchFlowOperation " + std::string(platform::LocalReviewService::ErrorName(code));
        OnMainThread([line] { MyFramework::MyDebug::Log(line, MyFramework::MyDebug::LogViewType::Full); });
    });
}

void AppRating::Hide() {
    if (engine::Object* prompt = obj.TryGet()) prompt->SetActive(false);
}

void AppRating::Cool() {
    Hide();
    LaunchReview();
}

// The prompt stays as it is here, whereas Cool hides it first.
void AppRating::RateAndReview() { LaunchReview(); }

void AppRating::Boolshit() { Hide(); }

void AppRating::DirectlyOpen() { Links::Open(Links::kStore); }

}  // namespace vantrel
