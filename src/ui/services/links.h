#pragma once
/// Links: the outside pages the game opens (privacy policy, licence, social page, store page,
/// community), by name. Addresses come only from this setting, never from screens or saved data,
/// and only https addresses are opened (platform/services/open_url.h); an unknown name or a
/// refused address gives one log line. Main thread only.

#include <map>
#include <string>
#include <string_view>

namespace vantrel {

class Links {
public:
    static constexpr std::string_view kPrivacy = "privacy";
    static constexpr std::string_view kEula = "eula";
    static constexpr std::string_view kSocial = "social";
    static constexpr std::string_view kStore = "store";
    static constexpr std::string_view kCommunity = "community";
    /// The ads provider's host that tells whether a player is in the European Economic Area
    /// ("https://host"); empty, so the consent check asks the player without a request.
    static constexpr std::string_view kEeaHost = "eea-host";

    /// The pages by name, as set (the game's own pages unless replaced).
    static std::map<std::string, std::string, std::less<>>& Pages();
    /// The address of the page of that name; empty when none is set.
    static std::string Address(std::string_view name);
    /// Replaces the address of one page; an address that is not https is refused (logged).
    static bool Set(std::string_view name, std::string_view url);
    /// Opens the page of that name in the browser; false (logged) for an unknown name.
    static bool Open(std::string_view name);

    /// The support's e-mail address (a setting; the game's own unless replaced).
    static std::string& SupportMail();
    /// Opens a new e-mail to the support address; false (logged) when it is no plain address.
    static bool WriteToSupport();
};

}  // namespace vantrel
