/*
 * Settles consent in up to three stages: the stored answer, a network check on a worker thread,
 * then a dialog. The caller's callback travels along and is run by whichever stage gives the
 * answer. A failed or unreadable check leads to the question and not to consent. The worker hands
 * its result to AfterCheck through the main thread's action queue, so storing the answer and
 * building the dialog stay on the main thread.
 */
#include "ui/services/consent_dialog.h"

#include <cctype>
#include <memory>

#include "engine/scene/object.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/keyvalue/key_value_store.h"
#include "platform/log/log_sink.h"
#include "platform/services/http_client.h"
#include "storage/prefs/player_prefs.h"
#include "ui/services/links.h"

namespace vantrel {

// Writes just one of the two outputs: `text` on success, `error` on failure.
bool MyGDPR::WebClient::DownloadString(const std::string& url, std::string& text, std::string& error) const {
    platform::HttpRequestSettings settings;
    settings.timeout = std::chrono::milliseconds(Timeout);
    settings.trustedCaPem = trustedCaPem;
    platform::HttpAnswer answer = platform::HttpGet(url, settings);
    if (!answer.ok) {
        error = std::move(answer.error);
        return false;
    }
    text = std::move(answer.body);
    return true;
}

int MyGDPR::GetStatus() {
    const auto text = MyFramework::MyPlayerPrefs::EngineStore().GetString(kStatusKey);
    if (!text) return kUnknown;
    // Text that is no number, or one too large for an int, throws here and counts as unknown, so
    // the question is asked again.
    try {
        return std::stoi(*text);
    } catch (const std::exception&) {
        platform::LogWarning("consent", "the stored answer is not a number; asking again");
        return kUnknown;
    }
}

void MyGDPR::SetStatus(bool consent) {
    auto& store = MyFramework::MyPlayerPrefs::EngineStore();
    store.SetString(kStatusKey, std::to_string(consent ? kConsent : kRefusal));
    if (!store.Save()) platform::LogError("consent", "the answer could not be saved");
}

std::string MyGDPR::EuQueryUrl() {
    // An empty result tells the worker in View to skip the request.
    const std::string host = Links::Address(Links::kEeaHost);
    return host.empty() ? std::string() : host + std::string(kEeaPath);
}

bool MyGDPR::DialogNeeded(std::string_view answer) {
    const auto at = answer.find(kEeaField);
    if (at == std::string_view::npos) return true;
    // After the field, ` false,` means no dialog; `true`, or an answer cut off at this point,
    // leaves the question to the player.
    std::string_view rest = answer.substr(at + kEeaField.size());
    if (rest.empty()) return true;
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    return !rest.starts_with("false");
}

void MyGDPR::View(std::function<void(bool)> actionAfterComplite) {
    const int status = GetStatus();
    if (status != kUnknown) {
        // A stored number other than 0 and 1 is reported as a refusal.
        if (actionAfterComplite) actionAfterComplite(status == kConsent);
        return;
    }
    // The worker and the queued action share one callback through this pointer; it is moved out
    // only when AfterCheck is called on the main thread.
    auto callback = std::make_shared<std::function<void(bool)>>(std::move(actionAfterComplite));
    const std::string url = EuQueryUrl();
    WebClient client;
    // The client is filled in and the address read before the thread starts, so the worker uses
    // its own copies and not the static settings.
    client.Timeout = kTimeoutMs;
    client.trustedCaPem = trustedCaPem;
    MyFramework::MyFrameworksManager::StartThread(
        [url, client, callback] {
            // Starts as true so that a missing host or a failed request ends in the question; only
            // an answer that was read can clear it.
            bool needed = true;
            if (url.empty()) {
                platform::LogInfo("consent", "no host to ask whether the player is in the EEA; asking the player");
            } else {
                std::string text;
                std::string error;
                if (client.DownloadString(url, text, error)) {
                    needed = DialogNeeded(text);
                } else {
                    platform::LogWarning("consent", "the EEA check failed (" + error + "); asking the player");
                }
            }
            MyFramework::MyCorutine::AddActionInMainThread([needed, callback] { AfterCheck(needed, std::move(*callback)); },
                                                           MyFramework::MyCorutine::Type::All, 0, 0);
        },
        "myGDPR");
}

void MyGDPR::AfterCheck(bool needed, std::function<void(bool)> callback) {
    if (!needed) {
        // Stored before the callback runs, so a View called from inside it already finds the
        // answer.
        SetStatus(true);
        if (callback) callback(true);
        return;
    }
    engine::Object* dialog = MyFramework::ScreenTemplates::Instantiate(kTemplate);
    MyGDPR* gdpr = dialog ? dialog->GetComponent<MyGDPR>().TryGet() : nullptr;
    if (!gdpr) {
        // Without the dialog nothing can be asked: no consent, and nothing stored.
        platform::LogError("consent", "no consent dialog to show");
        if (callback) callback(false);
        return;
    }
    dialog->DontDestroyOnLoad();
    // From here the dialog owns the callback, which waits until Close runs it.
    gdpr->actionAfterComplite = std::move(callback);
}

// Only notes the choice; nothing is stored before Close. If the toggle is never moved, `confirm`
// keeps its initial true.
void MyGDPR::Change(bool b) { confirm = b; }

void MyGDPR::Close() {
    // The hidden object serves as the answered mark. It is hidden before the callback runs, so a
    // second Close, even from within the callback, returns here.
    if (!GetObject().ActiveSelf()) return;  // answered once
    GetObject().SetActive(false);
    SetStatus(confirm);
    // A moved-from std::function has an unspecified state, so the member is also cleared
    // explicitly afterwards.
    if (auto action = std::move(actionAfterComplite)) action(confirm);
    actionAfterComplite = nullptr;
}

void MyGDPR::OpenPrivacy() { Links::Open(Links::kPrivacy); }

}  // namespace vantrel
