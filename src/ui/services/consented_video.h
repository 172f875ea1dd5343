#pragma once
/// Rewarded videos wait for the player's answer on personalised ads. The first video of a player
/// whose answer is still unknown runs the consent flow (`MyGDPR::View`) first; whatever the
/// answer, the video follows: a refusal only means it is not personalised, which is logged. Once
/// the answer is stored, videos start at once. Main thread only.

#include <functional>
#include <string_view>

namespace vantrel {

class ConsentedVideo {
public:
    using Action = std::function<void()>;

    /// Shows the rewarded video of `placement` once consent is known; `complite` runs when it
    /// was watched to its end, `error` when it failed or was closed early. A request made while
    /// the question is still open is dropped: the first one shows its video.
    static void ShowRewardedVideo(std::string_view placement, Action complite, Action error);

    /// Whether the consent question is open before a video.
    static bool Asking() { return asking; }

private:
    static inline bool asking = false;
};

}  // namespace vantrel
