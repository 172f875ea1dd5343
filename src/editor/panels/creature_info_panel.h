#pragma once
/// StatsPanel ("statistics panel"): the editor's creature-info panel on the main camera. It shows
/// the creature's age, its four achievement bars with the bonus each gives, its editable name,
/// and a text that names its diet (herbivore, carnivore, omnivore) from the mouth parts on the
/// body. The diet counters `plot` and `trav` are kept by the editor's part operations (set-up,
/// drop, delete); the panel only reads them. The editor set-up zeroes the counters, sets `init`
/// and then runs `StartPanel` itself, so the counters it is about to fill survive; a later start
/// of the component does not run the routine again. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "storage/saves/creature_container.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::editor {

/// PanelDos ("panel board"): the widgets of one achievement bar of the info panel; no behaviour.
class PanelDos : public engine::Component {
public:
    /// Title and level text.
    engine::Ref<engine::ui::Text> LevelUkus;
    /// Progress text "counter/threshold".
    engine::Ref<engine::ui::Text> NextUkus;
    /// Bonus text; empty for a bar without a bonus.
    engine::Ref<engine::ui::Text> bonus;
    /// Fill image (fill amount = progress).
    engine::Ref<engine::ui::Image> MaskImg;
};

class StatsPanel : public engine::Component {
public:
    /// Diet counters: mouth parts on the body that eat meat, and that eat plants.
    static inline std::int32_t plot = 0, trav = 0;
    /// Set by the editor set-up when it has just zeroed the counters.
    static inline bool init = false;
    /// The instance.
    static inline engine::Ref<StatsPanel> statsPanel;

    /// The shown creature (shared holder).
    std::shared_ptr<CreatureContainer> creature;
    /// The four bar panels (scene-set), each with a `PanelDos`.
    std::vector<engine::Ref<engine::Object>> panelsList;
    /// The filled bar panels and their levels, in fill order.
    std::array<engine::Ref<engine::Object>, 100> panels{};
    std::array<std::int32_t, 100> levels{};
    /// Number of bars filled.
    std::int32_t i = 0;
    /// The panel itself.
    engine::Ref<engine::ui::RectTransform> rect;
    /// Hidden by `off`.
    engine::Ref<engine::Object> col;
    /// The name field.
    engine::Ref<engine::ui::InputField> nameF;
    /// Diet text and age text.
    engine::Ref<engine::ui::Text> typeMob, age;
    /// The counters last shown.
    std::int32_t cplot = -1, ctrav = -1;
    /// The panel's open state (`en`) and its rest position (`v`).
    bool en = false;
    glm::vec3 v{0.0f, 600.0f, -630.0f};

    /// The start routine: counters (unless `init`), the shown creature, age, the four bars, name.
    void StartPanel();
    /// Button: shows the panel with its fade.
    void on();
    /// Button: hides `col`.
    void off();
    /// End of editing the name field: renames the shown creature and stores it.
    void NameMon();
    /// The name field's submit listener: `NameMon`.
    void NameSubmitted(std::string text);
    /// After a rename: the shown creature takes `name` when `c` is the same planet's creature.
    void SetName(const CreatureContainer& c, std::string_view name);
    /// Rich-text rendering of the name field's text.
    void SetSupportRichText(bool richText);

    /// The diet text key for the counters, or empty when neither counts (the text stays).
    static std::string_view DietKey(std::int32_t plot0, std::int32_t trav0);
    /// "+" bonus text: rate x (level - 1) x 100 in default formatting, " % " and the text.
    static std::string BonusText(float rate, std::int32_t level, std::string_view text);

    void OnCreated() override;
    /// Runs the start routine only when the editor set-up has not run it yet.
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// The start routine has run in this scene.
    bool started = false;
    /// Fills bar panel number `i` and moves on to the next.
    void Bar(std::string_view title, float s, std::int32_t level0, float m, float rate, std::string_view bonusText);
};

}  // namespace vantrel::editor
