#pragma once
/// Updt ("update"): the upgrade, delete and requirements dialogs of the part panel for the part
/// it shows (`obj`). Upgrades are paid from the editor's free DNA (`Spauwn::dnk`), one or several
/// levels a press (`scaleKoef`, chosen in the step drop-down; "max" buys as many as the balance,
/// the level rules and the creature level allow). The delete dialog shows what deleting refunds;
/// the requirements dialog shows the price and creature level against what the creature has.
///
/// The dialogs' widgets are built by the part panel's content and assigned to the fields below;
/// their buttons call the handlers. Each dialog fades through `ViewImages`. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace vantrel::editor {

class Cube;

class Updt : public engine::Component {
public:
    /// Object of the part shown in the panel (set by `Cube::Svoistva`).
    static engine::Ref<engine::Object> obj;
    /// Levels one upgrade press buys.
    static std::int32_t scaleKoef;
    /// Step drop-down entries 0..4: 1, 5, 10, 50 levels, and the most that can be bought.
    static constexpr std::array<std::int32_t, 4> kSteps{1, 5, 10, 50};
    static constexpr std::int32_t kMaxStepEntry = 4;
    /// How many levels the "max" entry tries at most.
    static constexpr std::int32_t kMaxStepTries = 999;

    /// Upgrade, delete and requirements dialogs; each object carries the fade panel `ViewImages`.
    engine::Ref<engine::Object> panel, panel2, panel3;
    /// Upgrade dialog: ability names, current values, values after the upgrade, increments.
    engine::Ref<engine::ui::Text> t1, t3, t2, td;
    /// Upgrade dialog: name, description, price, required creature level.
    engine::Ref<engine::ui::Text> tname, topis, tcena, tLevel;
    /// Delete dialog: abilities with values, name, description, refund.
    engine::Ref<engine::ui::Text> t12, tname2, topis2, tcena2;
    /// Requirements dialog: its lines, name, description.
    std::vector<engine::Ref<engine::ui::Text>> treb;
    engine::Ref<engine::ui::Text> trebN, trebOpis;
    /// Red and green text colours (their alpha is replaced by the text's own).
    glm::vec4 colR{1.0f, 0.42f, 0.42f, 1.0f};
    glm::vec4 colG{0.45f, 0.92f, 0.55f, 1.0f};
    /// The confirming upgrade button.
    engine::Ref<engine::ui::Button> UpdateButton;
    /// Step drop-down, entries 0 to 4.
    engine::Ref<engine::ui::Dropdown> updateScale;
    /// Armed by opening the upgrade dialog; one upgrade consumes it.
    bool viewButt = false;

    /// Opens the upgrade dialog (with `useKoef` the texts keep the current step).
    void Upd0(bool useKoef);
    /// Step drop-down handler.
    void ChangeKoef();
    /// Upgrades by one level (once per opening of the dialog).
    void Upd();
    /// Upgrades by up to `scaleKoef` levels.
    void UpdX();
    /// Opens the delete dialog (an unbought part is deleted at once).
    void Delete0();
    void Trebovania();
    void TrebovaniaBack();
    /// Hides the upgrade and delete dialogs at once.
    void Net();
    /// Refreshes "Level0" and "Sposobn" for the shown part.
    static void ViewData();
    /// The balance pays the next level and, outside the relaxed mode, the creature level allows it.
    static bool IsUpdate(const Cube& cube);
    /// The cost of `steps` upgrades from `level` (true sum of each level's price).
    static std::int64_t PriceOfSteps(const Cube& cube, std::int32_t steps);
    /// The value gained over `steps` upgrades from the part's level (true sum).
    static float IncreaseOfSteps(const Cube& cube, std::int32_t steps);

private:
    /// The part shown, or null.
    static Cube* Shown();
    void ViewChangeData();
    void SetColour(engine::ui::Text& text, bool green) const;
};

}  // namespace vantrel::editor
