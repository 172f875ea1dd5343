#pragma once
/// The components that put the player's language on a screen. Each looks its keys up in the
/// language table ("texts", keyed by the Russian wording; a missing key shows the key followed by
/// " (Не найдено)") once, when it starts, and writes the texts into its widgets. A change of
/// language takes effect through the reload of the scene, when they start again.
///
/// - `Localization`: a list of keys, each with the plain and rich text widgets that show it, and
///   of drop-down lists whose options are keys; it can run further `Localization`s with it, and
///   runs only once however it is reached.
/// - `LocalizationGame`, `LocalizationMulti`, `LocalizationRedactor`, `LocalizationUniverse`: the
///   localisers of the game's screens, one named pair (widgets, keys) for each text they show;
///   see screen_localizers.h.
/// - `LocalizationMenu`: the main menu's things shown only in Russian, and its two pictures.
/// - `DropdownLocalization`: a drop-down list whose options are keys, translated when enabled.
///
/// Widgets that are gone by then are skipped. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"

namespace MyFramework {

/// The text of `key` in the player's language.
std::string LocalizedText(std::string_view key);
/// Puts the text of `key` into every live widget of `texts`.
void ShowLocalized(std::string_view key, const std::vector<engine::Ref<engine::ui::Text>>& texts);

struct LocalizationContainer {
    std::string key;
    std::vector<engine::Ref<engine::ui::Text>> text;
    std::vector<engine::Ref<engine::ui::Text>> richText;
};

struct LocalizationContainerDropdown {
    std::vector<std::string> key;  ///< one per option, in option order
    engine::Ref<engine::ui::Dropdown> dropdown;
};

class Localization : public engine::Component {
public:
    std::vector<LocalizationContainer> items;
    std::vector<LocalizationContainerDropdown> items2;
    std::vector<engine::Ref<Localization>> localizations;  ///< run together with this one
    bool init = false;                                    ///< this one has done its work

    void OnStart() override { Run(); }
    /// Does the work once: later calls, and the start after an earlier run, do nothing.
    void Run();
};

/// The main menu: `objs` are shown only to Russian players, and `rend` shows `mat[0]` in Russian
/// and `mat[1]` in every other language.
class LocalizationMenu : public engine::Component {
public:
    std::int32_t local = 0;  ///< 0 Russian, 1 otherwise
    std::vector<engine::Ref<engine::Object>> objs;
    std::array<std::shared_ptr<engine::Material>, 2> mat;
    engine::Ref<engine::RendererComponent> rend;

    void OnStart() override;
};

/// On a drop-down list: its options are the texts of `str1`, in order.
class DropdownLocalization : public engine::Component {
public:
    std::vector<std::string> str1;
    std::vector<std::string> str2;  ///< a second key list, not used
    engine::Ref<engine::ui::Dropdown> dr;

    void OnEnable() override;
    /// Each option below both counts takes the text of its key; the caption follows.
    void Locale(const std::vector<std::string>& str0);
};

/// A marker left on drop-down lists; it has no fields and does nothing.
class DropdownLocalizetion : public engine::Component {};

}  // namespace MyFramework
