/*
 * Keeps the table of outside addresses and opens them by name. Open, Set and Address work on the
 * one map that Pages owns, so a replaced address counts from the next call on. The support address
 * is a setting of its own, kept the same way.
 */
#include "ui/services/links.h"

#include "platform/log/log_sink.h"
#include "platform/services/open_url.h"

namespace vantrel {

std::map<std::string, std::string, std::less<>>& Links::Pages() {
    // Built on the first call and kept for the rest of the run. The transparent std::less<> lets
    // find take a string_view without building a string.
    static std::map<std::string, std::string, std::less<>> pages{
        {std::string(kPrivacy), "https://vantrel.example/privacy"},
        {std::string(kEula), "https://vantrel.example/licence"},
        {std::string(kSocial), "https://vantrel.example/news"},
        {std::string(kStore), "https://vantrel.example/get"},
        {std::string(kCommunity), "https://vantrel.example/community"},
        {std::string(kEeaHost), ""},
        // The maker's social pages and other games.
        {"vk", "https://vantrel.example/social/vk"},
        {"facebook", "https://vantrel.example/social/facebook"},
        {"tiktok", "https://vantrel.example/social/tiktok"},
        {"telegram", "https://vantrel.example/social/telegram"},
        {"telegram-chat", "https://vantrel.example/social/telegram-chat"},
        {"instagram", "https://vantrel.example/social/instagram"},
        {"other-game-1", "https://vantrel.example/games/tide-garden"},
        {"other-game-2", "https://vantrel.example/games/reef-runner"},
        {"other-game-3", "https://vantrel.example/games/spore-drift"},
    };
    return pages;
}

std::string Links::Address(std::string_view name) {
    const auto& pages = Pages();
    const auto page = pages.find(name);
    return page == pages.end() ? std::string() : page->second;
}

bool Links::Set(std::string_view name, std::string_view url) {
    // Checked before the map is touched, so a refused address leaves the old entry in place.
    if (!platform::IsOpenableUrl(url)) {
        platform::LogWarning("links", "the address of page '" + std::string(name) + "' is not https; kept the old one");
        return false;
    }
    // The index operator inserts, so a name not in the table yet becomes a new page.
    Pages()[std::string(name)] = std::string(url);
    return true;
}

bool Links::Open(std::string_view name) {
    const auto& pages = Pages();
    // Looked up with find, as indexing would add an empty page for an unknown name.
    const auto page = pages.find(name);
    if (page == pages.end()) {
        platform::LogWarning("links", "no page named '" + std::string(name) + "'");
        return false;
    }
    return platform::OpenUrl(page->second);
}

std::string& Links::SupportMail() {
    // Callers get the stored string itself, so assigning to it changes where WriteToSupport
    // writes.
    static std::string address = "support@vantrel.example";
    return address;
}

bool Links::WriteToSupport() { return platform::OpenMail(SupportMail()); }

}  // namespace vantrel
