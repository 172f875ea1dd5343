#pragma once
/// GameConstants: the button click and thin accessors of a few settings. The game fills in
/// where they come from (the background music, the settings record) at start; where nothing is
/// filled in, the click does nothing and the settings read as their defaults. Main thread only.

#include <functional>
#include <string>

namespace MyFramework {

class GameConstants {
public:
    struct Services {
        /// Plays the background music's click, when that object exists.
        std::function<void()> playClick;
        std::function<std::string()> language;
        std::function<bool()> gdpr;
        std::function<void(bool)> setGdpr;
        std::function<bool()> gdprInit;
    };

    static void SetServices(Services services);

    /// Called by nearly every button handler; nothing in a scene without background music.
    static void PlayPressButtonSound();
    /// The settings' language code; "en" when no settings are wired.
    static std::string GetLanguage();
    static bool GetGDPR();
    static void SetGDPR(bool b);
    static bool GetGDPR_Init();
};

}  // namespace MyFramework
