#pragma once
/// AppRating ("app rating"): asks once for a store review, when the creature of the current
/// planet has reached level 3 to 6. The scene holds it with its prompt panel `obj`; when it
/// starts it looks at the preference "Review" (document 0) and the creature's level: a creature
/// above level 6 marks the question done without a prompt, levels 1 and 2 leave it for next
/// time. The review itself goes through the store's review service (platform/services/
/// in_app_review.h), whose answers come on its thread and are handed to the main thread here.
/// Main thread only.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/services/in_app_review.h"

namespace vantrel {

class AppRating : public engine::Component {
public:
    static constexpr std::string_view kReviewKey = "Review";
    static constexpr std::string_view kSheetTemplate = "ReviewSheet";
    static constexpr int kFirstLevel = 3;
    static constexpr int kLastLevel = 6;

    /// The prompt panel; set in the scene.
    engine::Ref<engine::Object> obj;

    /// The review service of the run (made on first use unless set).
    static std::shared_ptr<platform::LocalReviewService> Service();
    static void SetService(std::shared_ptr<platform::LocalReviewService> service);

    void OnStart() override;

    // ---- Button handlers
    /// Hides the prompt, then launches the review.
    void Cool();
    void RateAndReview();
    /// "Not now": hides the prompt.
    void Boolshit();
    /// Opens the game's store page.
    void DirectlyOpen();

    /// Marks the question asked and requests a review flow; the prompt shows when the request
    /// succeeds.
    void View();
    void LaunchReview();
    void Hide();

private:
    static inline std::shared_ptr<platform::LocalReviewService> service;
    std::optional<platform::ReviewInfo> reviewInfo;
};

}  // namespace vantrel
