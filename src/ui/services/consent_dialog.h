#pragma once
/// MyGDPR ("my GDPR"): the game's own consent question for personalised ads. `View` asks the ads
/// provider once whether the player is in the European Economic Area; outside it consent is
/// recorded without a question, inside it (or when the check fails in any way: no host set, no
/// network, a time-out, an untrusted certificate, an answer it cannot read) the dialog, built
/// from the screen template "MyGDPR", asks. The answer is kept as the integer "AdsMyGDPR" of the
/// engine's key/value store (0 or absent unknown, 1 consent, 2 refusal), saved at once; once it
/// is known, `View` answers from it without a request.
///
/// The one request runs on the worker thread "myGDPR" over https only (platform/services/
/// http_client.h), from the host in the links setting (`Links::kEeaHost`); its result, a bool,
/// comes back to the main thread, which does everything else. The dialog survives scene loads
/// and is only hidden when answered. Main thread only, except the request.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/toggle.h"

namespace vantrel {

class MyGDPR : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "MyGDPR";
    static constexpr std::string_view kStatusKey = "AdsMyGDPR";
    static constexpr std::string_view kEeaPath = "/getconfig/pubvendors";
    /// The answer's field, with its closing quote and colon.
    static constexpr std::string_view kEeaField = "is_request_in_eea_or_unknown\":";
    static constexpr int kUnknown = 0;
    static constexpr int kConsent = 1;
    static constexpr int kRefusal = 2;

    /// The web client of the check: `Timeout` (milliseconds) is the request's time-out and the
    /// time-out of every read and write it makes.
    class WebClient {
    public:
        int Timeout = 100'000;
        /// The certificate authorities to trust in place of the system's (PEM; tests).
        std::string trustedCaPem;
        /// The answer's text; false (and `error` set) when the request failed in any way.
        bool DownloadString(const std::string& url, std::string& text, std::string& error) const;
    };

    /// The check's time-out.
    static constexpr int kTimeoutMs = 2000;
    /// Certificate authorities the check trusts in place of the system's; empty in the game.
    static inline std::string trustedCaPem;

    // ---- The dialog's state
    bool confirm = true;
    std::function<void(bool)> actionAfterComplite;
    engine::Ref<engine::ui::Toggle> toggle;  ///< set by the template

    /// Runs the consent flow; `actionAfterComplite` runs exactly once with the answer (true =
    /// consent), on the main thread.
    static void View(std::function<void(bool)> actionAfterComplite);
    static int GetStatus();
    /// Stores 1 for true, 2 for false, and saves at once.
    static void SetStatus(bool consent);
    /// The check's address: the links setting's host followed by the path; empty when no host
    /// is set.
    static std::string EuQueryUrl();
    /// Whether an answer of the check leaves the question to the dialog: unless the field is
    /// found, more follows it, and the rest, after white space, begins with "false".
    static bool DialogNeeded(std::string_view answer);

    // ---- The dialog's handlers
    void Change(bool b);
    void Close();
    void OpenPrivacy();

private:
    static void AfterCheck(bool needed, std::function<void(bool)> callback);
};

}  // namespace vantrel
