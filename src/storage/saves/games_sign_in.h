#pragma once
/// Cloud (the player's account with the phone platform's games service): whether the player is
/// signed in, and the sign-in, whose result reaches the main thread. On this desktop build the
/// service is the local stand-in (platform/services/games_service.h), made on first use unless a
/// test sets one. Main thread only.

#include <functional>
#include <memory>

#include "platform/services/games_service.h"

namespace vantrel {

class Cloud {
public:
    enum class AutentificationMainResult { Already = 0, Wait = 1, Error = 2 };

    /// `Wait` while a sign-in runs, else the last result.
    static inline AutentificationMainResult autentificationMainResult = AutentificationMainResult::Error;

    static std::shared_ptr<platform::LocalGamesService> Service();
    static void SetService(std::shared_ptr<platform::LocalGamesService> service);

    /// True while the player is not signed in.
    static bool IsNeedAuthentication();
    /// Signs in (at once when already signed in); `finalAction` runs on the main thread with
    /// `Already` on success or `Error`. `useManual` allows the interactive sign-in.
    static void StartAutentification(std::function<void(AutentificationMainResult)> finalAction, bool useManual);

private:
    static inline std::shared_ptr<platform::LocalGamesService> service;
};

}  // namespace vantrel
