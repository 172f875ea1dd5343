/*
 * Keeps one shared games service and turns its sign-in answer into a status that callers can read
 * or be told of.
 */
#include "storage/saves/games_sign_in.h"

#include "framework/core/my_corutine.h"

namespace vantrel {

std::shared_ptr<platform::LocalGamesService> Cloud::Service() {
    if (!service) service = std::make_shared<platform::LocalGamesService>();
    return service;
}

void Cloud::SetService(std::shared_ptr<platform::LocalGamesService> s) { service = std::move(s); }

bool Cloud::IsNeedAuthentication() { return !Service()->IsSignedIn(); }

void Cloud::StartAutentification(std::function<void(AutentificationMainResult)> finalAction, bool useManual) {
    autentificationMainResult = AutentificationMainResult::Wait;
    // One shared copy of the callback serves both lambdas, so it lives until the queued action has
    // run.
    auto action = std::make_shared<std::function<void(AutentificationMainResult)>>(std::move(finalAction));
    Service()->SignIn(useManual, [action](bool signedIn) {
        MyFramework::MyCorutine::AddActionInMainThread(
            [action, signedIn] {
                // The status is set before the callback runs, so both agree; an empty callback
                // still leaves the new status.
                autentificationMainResult = signedIn ? AutentificationMainResult::Already : AutentificationMainResult::Error;
                if (*action) (*action)(autentificationMainResult);
            },
            MyFramework::MyCorutine::Type::All, 0, 0);
    });
}

}  // namespace vantrel
