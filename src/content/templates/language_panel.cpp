#include "content/templates/language_panel.h"

#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "framework/text/languages.h"
#include "framework/text/localization.h"
#include "storage/saves/settings_record.h"

#include <array>
#include <utility>

namespace vantrel::content {

namespace {

constexpr int kLanguageOrder = 90;
constexpr int kColumns = 3;
constexpr float kCellGap = 16.0f;
/// The gold rim round the language spoken now, as the settings rings ring their chosen option.
constexpr glm::vec4 kChosenRim{1.0f, 0.86f, 0.35f, 1.0f};
constexpr float kRimWidth = 5.0f;

/// Each language under its own name, as its speakers look for it.
constexpr std::array<std::pair<const char*, const char*>, 9> kLanguages{{
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"pt", "Português"},
    {"ru", "Русский"}, {"uk", "Українська"}, {"zh", "中文"}, {"ko", "한국어"},
}};

}  // namespace

void LanguageChoice::Choose() { MyFramework::Language::SetLang(code); }

void InstallLanguageSwitch() {
    MyFramework::Language::Switch hooks;
    hooks.storeLanguage = [](const std::string& language) { Settings().language(language); };
    hooks.forgetCatalogueTexts = [] { vantrel::ChastiTelaScene::initRedactorTrue = false; };
    hooks.loadMainMenu = [] { MyFramework::Scenes::LoadScene(MyFramework::Scene::MainMenu, false, true); };
    MyFramework::Language::SetSwitch(std::move(hooks));
}

void LanguagePanelClose::Close() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Destroy(GetObject());
}

/// A modal panel with the nine languages in a three-by-three grid, the one spoken now in a gold
/// rim, and a close button.
engine::Object& BuildLanguagePanel(engine::World& world) {
    auto canvas = ScreenCanvas(world, "Language").Order(kLanguageOrder);
    auto& close = canvas.Object().AddComponent<LanguagePanelClose>();
    Shade(canvas);
    const float cellWidth = theme::kButtonWidth;
    const float width = kColumns * cellWidth + (kColumns + 1) * kCellGap;
    auto panel = Panel(canvas, "Panel").Size(width, 420);
    const std::string current = Settings().language();
    auto title = Label(panel, "", "Title").Style(theme::kTitle).Align(engine::TextAlignment::Centre).Top(20).Size(width - 40, 44);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const auto [code, name] = kLanguages[i];
        const float column = static_cast<float>(i % kColumns) - 1.0f;
        const std::size_t rowIndex = i / kColumns;
        const float row = static_cast<float>(rowIndex);
        const glm::vec2 at{column * (cellWidth + kCellGap), 70.0f - row * (theme::kControlHeight + kCellGap)};
        if (current == code) {
            // Behind the button, so that only its rim shows.
            auto rim = Panel(panel, "Chosen")
                           .Colour(kChosenRim)
                           .Size(cellWidth + 2.0f * kRimWidth, theme::kControlHeight + 2.0f * kRimWidth)
                           .At(at.x, at.y);
            rim.Image().raycastTarget = false;
        }
        auto button =
            TextButton(panel, name, std::string("Language-") + code).Size(cellWidth, theme::kControlHeight).At(at.x, at.y);
        auto& choice = button.Object().AddComponent<LanguageChoice>();
        choice.code = code;
        button.OnPress(choice, &LanguageChoice::Choose);
    }
    auto closeButton = TextButton(panel, "", "Close")
                           .Bottom(24)
                           .Size(cellWidth, theme::kControlHeight)
                           .Colour(theme::kTextMuted)
                           .OnPress(close, &LanguagePanelClose::Close)
                           .Cancel();
    // The language names stay as they are; the rest speaks the player's language.
    auto& localization = canvas.Object().AddComponent<MyFramework::Localization>();
    localization.items.push_back({"Язык", {engine::Ref<engine::ui::Text>(&title.Text())}, {}});
    localization.items.push_back({"Закрыть", {closeButton.Text()}, {}});
    return canvas;
}

}  // namespace vantrel::content
