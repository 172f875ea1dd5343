/*
 * Spreads font loading over frames as a small state machine: Start claims the process-wide flag,
 * one frame passes without work, then the shipped files and after them the installed families are
 * tried in turn. Add extends the stack quietly and keeps the font, and Refresh makes the additions
 * visible.
 */
#include "framework/text/languages_fallback_fonts.h"

#include <algorithm>

#include "engine/text/font_catalog.h"
#include "platform/log/log_sink.h"

namespace MyFramework {
namespace {

// An empty part is skipped because find reports it in any name: one blank blackList entry would
// exclude every family.
bool ContainsAny(const std::string& text, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const std::string& part) { return !part.empty() && text.find(part) != std::string::npos; });
}

}  // namespace

bool FontLoad::Start() {
    if (loaded || main == nullptr) return false;
    loaded = true;
    phase = Phase::FirstFrame;
    return true;
}

bool FontLoad::Qualifies(const std::string& family) const {
    const bool wanted = family.find("Noto Sans") != std::string::npos || ContainsAny(family, whiteList);
    return wanted && !ContainsAny(family, blackList);
}

void FontLoad::ReadInstalled() {
    families = engine::font_catalog::InstalledFamilies();
    for (const std::string& path : engine::font_catalog::InstalledFontFiles()) platform::LogInfo("FontLoad", path);
    main->RemoveEmptyFallbacks();
}

void FontLoad::Add(std::shared_ptr<engine::Font> font) {
    // The texts on screen are laid out again only at the refreshes, not after every font.
    main->AddFallbackQuietly(font);
    loadedFontAssets.push_back(std::move(font));
}

void FontLoad::Refresh() const {
    main->Touch();
    if (updateTextData) updateTextData();
}

bool FontLoad::StepShipped() {
    while (index < fonts.size()) {
        const size_t i = index++;
        if (auto font = engine::Font::FromFile(fonts[i])) Add(std::move(font));
        // The first try ends its frame and later frames take two: made 0 returns, then 1 goes on
        // and 2 returns. A file that fails to load counts too.
        if (made++ % 2 == 0) return true;  // the rest of this frame is the scene's
    }
    return false;
}

bool FontLoad::StepInstalled() {
    while (index < families.size()) {
        const std::string& family = families[index++];
        if (!Qualifies(family) || main->HasFallbackFamily(family)) continue;
        if (auto font = engine::Font::FromFamily(family)) {
            Add(std::move(font));
            // The count includes the shipped fonts: with two of those, the first installed one
            // makes three and refreshes.
            if (loadedFontAssets.size() % 3 == 0) Refresh();
        }
        if (made++ % 2 == 0) return true;
    }
    return false;
}

bool FontLoad::Step() {
    switch (phase) {
        case Phase::Idle:
        case Phase::Done: return false;
        case Phase::FirstFrame:
            phase = Phase::Shipped;
            return true;
        case Phase::Shipped:
            // Runs once: a filled font list moves index on in this same step, and an empty one
            // leaves the phase.
            if (index == 0) ReadInstalled();
            if (StepShipped()) return true;
            phase = Phase::Installed;
            index = 0;
            // From 0 the pass below ends its frame after one try, so a frame that also made the
            // last shipped font stays at two.
            made = 0;
            [[fallthrough]];
        case Phase::Installed:
            if (StepInstalled()) return true;
            Refresh();
            phase = Phase::Done;
            return false;
    }
    return false;
}

}  // namespace MyFramework
