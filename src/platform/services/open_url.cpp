/*
 * Checks an address by its characters, then hands it to the system through SDL or to a replacement
 * function. OpenUrl and OpenMail each run their own check first and return false with a warning on
 * a refusal. Otherwise they build a string and pass it to the function held by Opener, or to
 * SystemOpen when that is empty.
 */
#include "platform/services/open_url.h"

#include "platform/log/log_sink.h"

#include <SDL2/SDL.h>

namespace platform {
namespace {

constexpr std::string_view kScheme = "https://";

// The one slot that SetUrlOpener writes and both open functions read; empty until set, so
// SystemOpen is the default.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool SystemOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogError("links", std::string("the system could not open the page: ") + SDL_GetError());
    return false;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (!url.starts_with(kScheme) || url.size() == kScheme.size()) return false;
    if (url[kScheme.size()] == '/') return false;
    // Compared as unsigned, so UTF-8 bytes from 0x80 up pass where a signed char would count as
    // below a space.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogWarning("links", "refused to open a page that is not an https address");
        return false;
    }
    const std::string address(url);
    return Opener() ? Opener()(address) : SystemOpen(address);
}

bool IsMailAddress(std::string_view address) {
    const auto at = address.find('@');
    if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    const auto isAlnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    for (char c : address.substr(0, at))
        if (!isAlnum(c) && std::string_view("._%+-").find(c) == std::string_view::npos) return false;
    const auto host = address.substr(at + 1);
    // "a@localhost" fails for want of a dot, "a@.de" for its leading one.
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find('.') == std::string_view::npos) return false;
    for (char c : host)
        if (!isAlnum(c) && c != '.' && c != '-') return false;
    return true;
}

bool OpenMail(std::string_view address) {
    if (!IsMailAddress(address)) {
        LogWarning("links", "refused to write to an address that is not a plain e-mail address");
        return false;
    }
    const std::string url = "mailto:" + std::string(address);
    return Opener() ? Opener()(url) : SystemOpen(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace platform
