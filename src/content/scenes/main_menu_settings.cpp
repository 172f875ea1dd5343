/*
 * Builds the setting bubbles that open under the menu's Settings bubble and wires their nested
 * rings by filling each bubble's `buttons`. Bubbles come from the caller's `make`, so parent, body
 * and caption are decided there; this code adds the option component and the highlight ring. Only
 * the three outermost bubbles are returned, and everything deeper is reachable through them alone.
 * The main menu calls it while the bubbles' root is inactive, so rings and option values are in
 * place before the root is activated.
 */
#include "content/scenes/main_menu_settings.h"

#include "content/look/icons.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/settings/settings_button.h"

#include <initializer_list>
#include <string>

namespace vantrel::content {
namespace {

using menus::ButtonGex;
using menus::Ring;
using Option = SettinsGex::OPTION;

namespace tint {
// The same values as the main menu scene's tints, held as a separate copy: a change to one does
// not reach the other.
constexpr glm::vec4 kViolet{0.45f, 0.36f, 0.82f, 1.0f};
constexpr glm::vec4 kTeal{0.16f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kBlue{0.26f, 0.44f, 0.86f, 1.0f};
constexpr glm::vec4 kGreen{0.28f, 0.66f, 0.3f, 1.0f};
constexpr glm::vec4 kGold{0.82f, 0.58f, 0.16f, 1.0f};
constexpr glm::vec4 kSlate{0.36f, 0.42f, 0.6f, 1.0f};
}  // namespace tint

/// The warm ring round the bubble of the value in force.
constexpr glm::vec4 kChosenRing{1.0f, 0.86f, 0.35f, 1.0f};
constexpr float kOptionSize = 3.2f;
constexpr float kRingSize = 3.4f;
constexpr float kBackSize = 3.0f;
// No option or sub-ring bubble here may use this place, as each ring's back bubble takes it.
constexpr int kBackPlace = 2;

void AddChosenRing(ButtonGex& button, float size) {
    engine::Object& ring = button.GetWorld().CreateObject("Choose", &button.GetObject());
    // Nearer the camera than the bubble's caption, which lies at -0.05.
    ring.transform.SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Icons().Get("ring");
    // Set after the sprite is assigned, which would overwrite it. A bubble 3.2 across gets a ring
    // of about 3.58.
    sprite.sprite.size = glm::vec2(size * 1.12f);
    sprite.colour = kChosenRing;
    button.chooseGameObject = engine::Ref<engine::SpriteRenderer>(sprite);
    ring.SetActive(false);  // the option button shows it once it knows its value is in force
}

// `place` is independent of the option's value: "GraphicsMedium" has place -1 but value 1, being
// second in its list.
struct OptionSpec {
    const char* name;
    const char* caption;
    int place;
};

/// A ring of option bubbles for one setting, values 0, 1, .. in order, and its back bubble.
Ring OptionRing(const MakeSettingsBubble& make, Option option, glm::vec4 colour, std::initializer_list<OptionSpec> options,
                const char* backName) {
    Ring ring;
    int value = 0;
    for (const OptionSpec& spec : options) {
        engine::Ref<ButtonGex> bubble = make({spec.name, spec.caption, colour, kOptionSize, spec.place});
        auto& choice = bubble->GetObject().AddComponent<SettinsGex>();
        choice.opt = option;
        // The value is the position in the list, so reordering or inserting an option changes what
        // the later bubbles select.
        choice.i = value++;
        AddChosenRing(*bubble, kOptionSize);
        ring.push_back(bubble);
    }
    // Last in the ring, and without an option component; the graphics ring relies on this
    // position.
    ring.push_back(make({backName, "Назад", tint::kSlate, kBackSize, kBackPlace, true}));
    return ring;
}

}  // namespace

Ring AddSettingsRings(const MakeSettingsBubble& make) {
    // Graphics: four levels and the energy saving ring.
    engine::Ref<ButtonGex> graphics = make({"Graphics", "Графика", tint::kTeal, kRingSize, -1});
    // Place 3 is free: the graphics levels take 4, -1, 0 and 1, and the back bubble 2.
    engine::Ref<ButtonGex> battery = make({"Battery", "Энергосбережение", tint::kGreen, kOptionSize, 3});
    battery->buttons = OptionRing(make, Option::BATTERY, tint::kGreen, {{"BatteryOff", "Выкл.", 4}, {"BatteryOn", "Вкл.", 0}},
                                  "BackBattery");
    graphics->buttons = OptionRing(make, Option::GRAFICA, tint::kTeal,
                                   {{"GraphicsLow", "Низкая", 4},
                                    {"GraphicsMedium", "Средняя", -1},
                                    {"GraphicsHigh", "Высокая", 0},
                                    {"GraphicsBest", "Максимальная", 1}},
                                   "BackGraphics");
    // Inserted after the ring is built, so it takes no graphics value, and just before the back
    // bubble: Low, Medium, High, Best, Battery, Back.
    graphics->buttons.insert(graphics->buttons.end() - 1, battery);

    // The game: difficulty, control scheme and cloud saving.
    engine::Ref<ButtonGex> game = make({"GameSettings", "Игра", tint::kBlue, kRingSize, 1});
    engine::Ref<ButtonGex> difficulty = make({"Difficulty", "Сложность", tint::kGold, kOptionSize, 4});
    difficulty->buttons = OptionRing(make, Option::HARD, tint::kGold,
                                     {{"Easiest", "Очень легко", 3},
                                      {"Easy", "Легко", 4},
                                      {"Medium", "Нормально", -1},
                                      {"Hard", "Сложно", 0},
                                      {"Hardest", "Очень сложно", 1}},
                                     "BackDifficulty");
    engine::Ref<ButtonGex> control = make({"Control", "Управление", tint::kViolet, kOptionSize, -1});
    control->buttons = OptionRing(make, Option::CONTROL, tint::kViolet,
                                  {{"ControlStick", "Джойстик", 4}, {"ControlTap", "Касание", 0}}, "BackControl");
    engine::Ref<ButtonGex> cloud = make({"Cloud", "Облако", tint::kTeal, kOptionSize, 0});
    cloud->buttons = OptionRing(make, Option::CLOUD, tint::kTeal, {{"CloudOff", "Выкл.", 4}, {"CloudOn", "Вкл.", 0}},
                                "BackCloud");
    game->buttons = {difficulty, control, cloud, make({"BackGame", "Назад", tint::kSlate, kBackSize, kBackPlace, true})};

    engine::Ref<ButtonGex> language = make({"Language", "Язык", tint::kGold, kRingSize, 3});
    // Places -1, 1 and 3 fit between those of Volume (4), Keys (0) and the back bubble (2), which
    // the caller puts in the same ring.
    return {graphics, game, language};
}

}  // namespace vantrel::content
