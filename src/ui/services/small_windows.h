#pragma once
/// The small button handlers of the menus and panels: links to the game's outside pages, windows
/// that show and hide, a remembered drop-down choice and the leaderboard button's visibility.
/// Every address is a page of the links setting (links.h), never written here. Main thread only.
///
/// - `SocialLins` ("social links"): the six social pages.
/// - `OtherGames`: the store pages of the maker's three other games.
/// - `CloseWindow`: closes or hides its window, opens the community and privacy pages, and
///   swaps the pause panel for the settings panel and back.
/// - `BWindow` ("button window"): shows and hides one window.
/// - `ChangePodzem` ("change the underground"): keeps its drop-down's choice across scene loads.
/// - `ViewButtonController`: hides its object when the leaderboard is unavailable.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"

namespace vantrel {

class SocialLins : public engine::Component {
public:
    // The pages' names in the links setting.
    static constexpr std::string_view vk = "vk";
    static constexpr std::string_view facebook = "facebook";
    static constexpr std::string_view tiktok = "tiktok";
    static constexpr std::string_view telegram = "telegram";
    static constexpr std::string_view telegramChat = "telegram-chat";
    static constexpr std::string_view instagram = "instagram";

    void ToVK();
    void ToFacebook();
    void ToTiktok();
    void ToTelegram();
    void ToTelegramChat();
    void ToInstagram();
};

class OtherGames : public engine::Component {
public:
    static constexpr std::string_view kFirst = "other-game-1";
    static constexpr std::string_view kSecond = "other-game-2";
    static constexpr std::string_view kThird = "other-game-3";

    void OpenFirst();
    void OpenSecond();
    void OpenThird();
};

class CloseWindow : public engine::Component {
public:
    engine::Ref<engine::Object> Settings;  ///< the settings panel
    engine::Ref<engine::Object> pause;     ///< the pause panel

    /// Removes the window's object.
    void Close();
    /// Hides the window's object.
    void NoActive();
    void OpenSite();
    void OpenPolicy();
    void SettingsOn();
    void SettingsOff();
};

class BWindow : public engine::Component {
public:
    engine::Ref<engine::Object> tr;  ///< the window it shows and hides

    void OpenWindows();
    void Close();
};

class ChangePodzem : public engine::Component {
public:
    /// The chosen index, kept across scene loads.
    static inline int b = 2;
    engine::Ref<engine::ui::Dropdown> dropdown;

    void OnStart() override;
    void Change();
};

class ViewButtonController : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace vantrel
