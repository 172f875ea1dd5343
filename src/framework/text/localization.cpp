/*
 * Looks keys up through LocalizedText and writes the results into widgets that may be gone by
 * then, so each reference is resolved with TryGet just before use. Localization walks its lists
 * once and then runs the components linked to it. LocalizationMenu reads no table: it chooses by
 * the language code alone.
 */
#include "framework/text/localization.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "framework/core/game_constants.h"
#include "framework/text/languages.h"
#include "framework/text/xml_io.h"

namespace MyFramework {

std::string LocalizedText(std::string_view key) { return XmlIO::ReadString("texts", key, "text"); }

void ShowLocalized(std::string_view key, const std::vector<engine::Ref<engine::ui::Text>>& texts) {
    // Returning here saves the table lookup when nobody shows the text.
    if (texts.empty()) return;
    const std::string text = LocalizedText(key);
    for (const auto& widget : texts) {
        if (engine::ui::Text* alive = widget.TryGet()) alive->SetText(text);
    }
}

void Localization::Run() {
    if (init) return;
    // Set first, so that a list that leads back here does not run it twice.
    init = true;
    for (const LocalizationContainer& item : items) {
        ShowLocalized(item.key, item.text);
        ShowLocalized(item.key, item.richText);
    }
    for (const LocalizationContainerDropdown& item : items2) {
        engine::ui::Dropdown* dropdown = item.dropdown.TryGet();
        if (dropdown == nullptr) continue;
        std::vector<std::string> options;
        options.reserve(item.key.size());
        for (const std::string& key : item.key) options.push_back(LocalizedText(key));
        dropdown->SetOptions(options);
        // front() needs at least one option; with none the caption keeps its text.
        if (!options.empty()) {
            if (engine::ui::Text* caption = dropdown->caption.TryGet()) caption->SetText(options.front());
        }
    }
    for (const auto& other : localizations) {
        if (Localization* next = other.TryGet()) next->Run();
    }
}

void LocalizationMenu::OnStart() {
    // Correction turns an empty or unknown code into "en", so such a setting counts as not
    // Russian. Russian leaves objs as the scene has them; nothing here switches them on.
    if (Language::Correction(GameConstants::GetLanguage()) == Language::rus) {
        local = 0;
    } else {
        local = 1;
        for (const auto& object : objs) {
            if (engine::Object* alive = object.TryGet()) alive->SetActive(false);
        }
    }
    if (engine::RendererComponent* renderer = rend.TryGet()) renderer->material = mat[static_cast<std::size_t>(local)];
}

void DropdownLocalization::OnEnable() {
    // A reference set beforehand is kept; otherwise the drop-down is looked for on the component's
    // own object.
    if (!dr) dr = GetObject().GetComponent<engine::ui::Dropdown>();
    Locale(str1);
}

void DropdownLocalization::Locale(const std::vector<std::string>& str0) {
    engine::ui::Dropdown* dropdown = dr.TryGet();
    if (dropdown == nullptr) return;
    std::vector<std::string> options = dropdown->Options();
    // The smaller count keeps both indexes in range: with two keys and three options, the third
    // option keeps its text. Texts come from the keys and not from the current options, so
    // enabling again gives the same result.
    const std::size_t count = std::min(str0.size(), options.size());
    for (std::size_t i = 0; i < count; ++i) options[i] = LocalizedText(str0[i]);
    // Keeping the choice: the caption shows the selected option's new text.
    dropdown->SetOptions(std::move(options));
}

}  // namespace MyFramework
