// The part panel's upgrade, delete and requirements dialogs.

#include "editor/parts/part_upgrades.h"

#include "creature/model/part_catalogue.h"
#include "editor/parts/catalogue_preview.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/placed_part.h"
#include "editor/parts/relaxed_mode.h"
#include "framework/text/localization.h"
#include "storage/saves/creature_store.h"
#include "ui/services/store_window.h"

#include <algorithm>

namespace vantrel::editor {

engine::Ref<engine::Object> Updt::obj;
std::int32_t Updt::scaleKoef = 1;

namespace {

using MyFramework::LocalizedText;

// Upd parks the panel's upgrade button here once the part can go no higher.
constexpr glm::vec3 kOffScreen{-6005, -170, 0};

std::int32_t CreatureLevel() { return SavesManager::GetLevel(EditorLinks::Planet()); }

/// The level requirement offset r = max(MonstrLevel, 1).
std::int32_t Requirement(const Cube& cube) { return std::max(cube.MonstrLevel, 1); }

// Evaluates a model copy with the level swapped in, so asking about a future level leaves the
// placed part and its bars untouched.
float ValueAt(const Cube& cube, std::int32_t level) {
    vantrel::Cube at = cube;
    at.level = level;
    return ChastiTela::CalculateVelichina(at);
}

/// One text a line for the dialog's columns: line 0 of several stays empty (it names the part's
/// kind of ability, not a value).
std::string Column(const Cube& cube, const std::string& line) {
    // With three abilities and the line "5" the result is an empty line, then "5" and "5"; with
    // one ability or none it is just "5".
    std::string text;
    const std::size_t lines = std::max<std::size_t>(cube.sposob.size(), 1);
    for (std::size_t i = 0; i < lines; ++i) {
        if (!(lines > 1 && i == 0)) text += line;
        if (i + 1 < lines) text += "\n";
    }
    return text;
}

// Widgets the panel content did not assign are skipped, so a dialog with only some of its texts
// still opens.
void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Click() { EditorLinks::ClickSound(); }

}  // namespace

Cube* Updt::Shown() {
    engine::Object* object = obj.TryGet();
    return object ? object->GetComponent<Cube>().TryGet() : nullptr;
}

// Step k is priced at the level it starts from: 3 steps from level 4 add the prices at levels 4, 5
// and 6. The sum is 64 bits wide because the "max" entry may add up to 999 prices of 32 bits.
std::int64_t Updt::PriceOfSteps(const Cube& cube, std::int32_t steps) {
    std::int64_t price = 0;
    for (std::int32_t k = 0; k < steps; ++k) price += ChastiTela::CalculateIncreaseDnk(cube, cube.level + k);
    return price;
}

float Updt::IncreaseOfSteps(const Cube& cube, std::int32_t steps) {
    return ValueAt(cube, cube.level + steps) - ValueAt(cube, cube.level);
}

// Leaves out the part's own highest level, so callers test CanUpdate as well. A part at level 3
// with MonstrLevel 2 needs creature level 3 + 2 = 5; with MonstrLevel 0 the offset is still 1, so
// it needs 4.
bool Updt::IsUpdate(const Cube& cube) {
    if (EditorLinks::Balance() < ChastiTela::CalculateIncreaseDnk(cube)) return false;
    return UltimateRedactor::IsUltimate() || CreatureLevel() >= cube.level + Requirement(cube);
}

// The alpha is put back after the swap because colR and colG carry their own, which would override
// whatever transparency the text has at the moment.
void Updt::SetColour(engine::ui::Text& text, bool green) const {
    const float alpha = text.colour.a;
    text.colour = green ? colG : colR;
    text.colour.a = alpha;
}

// Arms viewButt even when the part cannot be raised; Upd tests CanUpdate itself. The texts are
// first filled with the step left from last time. Unless useKoef is set, ChangeKoef then reads the
// drop-down again and rewrites price, gain and colours for that step.
void Updt::Upd0(bool useKoef) {
    Click();
    viewButt = true;
    Cube* cube = Shown();
    if (cube != nullptr && cube->CanUpdate()) {
        EditorLinks::FadeIn(panel);
        const std::int32_t L = cube->level;
        const std::string unit = cube->razm;
        const float v = ValueAt(*cube, L);
        // Over several levels the value and the price are summed level by level: each level's
        // increase and price grow with the level, so one level's times the step would be wrong.
        const float gain = IncreaseOfSteps(*cube, scaleKoef);
        std::string names;
        for (std::size_t i = 0; i < cube->sposob.size(); ++i) names += (i ? "\n" : "") + cube->sposob[i];
        SetText(t1, names);
        SetText(t3, Column(*cube, Cube::GetString(v) + unit));
        SetText(t2, Column(*cube, Cube::GetString(v + gain) + unit));
        SetText(td, Column(*cube, "+" + Cube::GetString(gain)));
        SetText(tname, cube->name0);
        SetText(topis, cube->opisan);
        const std::int32_t price = ChastiTela::CalculateIncreaseDnk(*cube);
        SetText(tcena, LocalizedText("Цена") + ": " + std::to_string(PriceOfSteps(*cube, scaleKoef)));
        const bool ultimate = UltimateRedactor::IsUltimate();
        if (tLevel) {
            tLevel->GetObject().SetActive(!ultimate);
            tLevel->SetText(LocalizedText("Необходим уровень 0") + ": " + std::to_string(L + Requirement(*cube)));
        }
        const bool affordable = EditorLinks::Balance() >= price;
        if (tcena) SetColour(*tcena, affordable);
        const bool levelOk = CreatureLevel() >= L + Requirement(*cube) || ultimate;
        if (tLevel) SetColour(*tLevel, levelOk);
        if (UpdateButton) {
            // The button disappears when not even one level can be bought. ChangeKoef only
            // switches whether it reacts, so a step that is too large leaves it visible but dead.
            UpdateButton->GetObject().SetActive(levelOk && affordable);
            UpdateButton->SetInteractable(true);
        }
    }
    if (!useKoef) ChangeKoef();
}

void Updt::ChangeKoef() {
    const int entry = updateScale ? updateScale->Value() : 0;
    // Entry 4 lies past the end of kSteps and so turns into 999 tries, which the loop below cuts
    // down. Without a drop-down the entry is 0, a single level.
    scaleKoef = entry >= 0 && entry < int(kSteps.size()) ? kSteps[std::size_t(entry)] : kMaxStepTries;
    Cube* cube = Shown();
    if (cube == nullptr) return;
    const bool ultimate = UltimateRedactor::IsUltimate();
    const std::int32_t L = cube->level;
    const std::int32_t r = Requirement(*cube);
    const std::int32_t creatureLevel = CreatureLevel();
    const std::int64_t balance = EditorLinks::Balance();
    bool noLevel = false;
    bool noDna = false;
    std::int64_t cost = 0;
    std::int32_t result = 1;
    // Walks the purchase level by level without buying anything and stops at the first level that
    // fails, so noLevel and noDna tell which rule stopped it.
    for (std::int32_t k = 0; k < scaleKoef; ++k) {
        // The demand on the creature rises with each step: with L = 3 and r = 2 the first step
        // needs creature level 5 and the second 6.
        if (creatureLevel < L + r + k && !ultimate) noLevel = true;
        // The balance is held against the running total, not against the price of this one level.
        cost += ChastiTela::CalculateIncreaseDnk(*cube, L + k);
        if (balance < cost) noDna = true;
        if (!cube->CanUpdate(L + k)) noLevel = true;
        if (noLevel || noDna) break;
        result = k + 1;
    }
    const bool most = entry == kMaxStepEntry;
    // "Max" shrinks to the steps that passed. With a balance of 100 and prices 30, 40 and 50 the
    // totals are 30, 70 and 120, so two levels remain. This has to come before ViewChangeData,
    // which shows the numbers for scaleKoef.
    if (most) scaleKoef = std::max(result, 1);
    if (tcena) SetColour(*tcena, most || !noDna);
    if (tLevel) SetColour(*tLevel, most || !noLevel);
    if (UpdateButton) UpdateButton->SetInteractable(most || !(noLevel || noDna));
    ViewChangeData();
}

void Updt::ViewChangeData() {
    Cube* cube = Shown();
    if (cube == nullptr) return;
    const std::int32_t s = scaleKoef;
    const float v = ValueAt(*cube, cube->level);
    // The true gain over s levels: each level's increase grows with the level.
    const float gain = IncreaseOfSteps(*cube, s);
    SetText(t2, Column(*cube, Cube::GetString(v + gain) + cube->razm));
    SetText(td, Column(*cube, "+" + Cube::GetString(gain)));
    SetText(tcena, LocalizedText("Цена") + ": " + std::to_string(PriceOfSteps(*cube, s)));
    if (tLevel) {
        tLevel->GetObject().SetActive(!UltimateRedactor::IsUltimate());
        // The last of s steps starts at level + s - 1, so that step sets the requirement: level 3,
        // 5 steps and an offset of 2 give 3 + 5 - 1 + 2 = 9, the same as the last round of the
        // loop in ChangeKoef.
        tLevel->SetText(LocalizedText("Необходим уровень 0") + ": " + std::to_string(cube->level + s - 1 + Requirement(*cube)));
    }
}

void Updt::Upd() {
    Click();
    // The flag is taken down before any other check, so a second press during the fade buys
    // nothing, and a refused upgrade also needs the dialog opened again.
    if (!viewButt) return;
    viewButt = false;
    EditorLinks::FadeOut(panel);
    Cube* cube = Shown();
    if (cube == nullptr) return;
    // The same rules as the dialog: a part at its highest level, or one the creature's level does
    // not allow yet, is not raised however the button was reached.
    if (!cube->CanUpdate()) return;
    // Read before the level changes; after ChangeLevel the same call would give the price of the
    // following level.
    const std::int32_t price = ChastiTela::CalculateIncreaseDnk(*cube);
    if (EditorLinks::Balance() - price < 0) {
        Spawn::Nedost(LocalizedText("Недостаточно очков"));
        StoreDNA::View(false);  // free points for a video
        return;
    }
    // The balance has already passed at this point, so a false result can only mean the creature
    // level, and the message names that.
    if (!IsUpdate(*cube)) {
        Spawn::Nedost(LocalizedText("Необходим уровень 0") + ": " + std::to_string(cube->level + Requirement(*cube)));
        return;
    }
    EditorLinks::AddBalance(-price);
    // Velichin(false) has to run at the old level and Velichin(true) at the new one; with both on
    // the same side of ChangeLevel, what is taken away and what is added would belong to the same
    // level.
    cube->Velichin(false);
    cube->ChangeLevel(cube->level + 1);
    cube->Velichin(true);
    // The mirrored twin carries its own level and has to be raised along with the part.
    if (cube->childCube) cube->childCube->ChangeLevel(cube->level);
    cube->Butt();
    EditorLinks::ShowBalance(GetWorld());
    EditorLinks::SetSceneText(GetWorld(), "Level0", LocalizedText("Уровень") + ": " + std::to_string(cube->level));
    if (!cube->CanUpdate()) EditorLinks::PlaceUpgradeButton(kOffScreen, 1.0f);
    EditorLinks::SetSceneText(GetWorld(), "Sposobn", cube->AbilityText());
}

// Buys through Upd one level at a time, so each level is paid at its own price. The checks are
// repeated here so that running out midway ends quietly, without the messages and the store window
// Upd would bring up. Levels bought before that point stay.
void Updt::UpdX() {
    for (std::int32_t k = 0; k < scaleKoef; ++k) {
        // Looked up afresh each round, because Upd runs in between and the shown part need not
        // outlive it.
        Cube* cube = Shown();
        if (cube == nullptr) return;
        // Each level checks the same rules as the dialog: balance, creature level, level rules.
        if (EditorLinks::Balance() - ChastiTela::CalculateIncreaseDnk(*cube) < 0) return;
        if (!UltimateRedactor::IsUltimate() && CreatureLevel() < cube->level + Requirement(*cube)) return;
        if (!cube->CanUpdate()) return;
        // Upd consumes the flag each time, so without setting it again only the first level would
        // be bought.
        viewButt = true;
        Upd();
    }
}

void Updt::ViewData() {
    Cube* cube = Shown();
    if (cube == nullptr) return;
    engine::World& world = cube->GetWorld();
    EditorLinks::SetSceneText(world, "Level0", LocalizedText("Уровень") + ": " + std::to_string(cube->level));
    EditorLinks::SetSceneText(world, "Sposobn", cube->AbilityText());
}

void Updt::Delete0() {
    Click();
    // Arming comes first because for an unbought part DeleteSelected follows within this same
    // call.
    EditorLinks::ArmDelete();
    Cube* cube = Shown();
    if (cube == nullptr) return;
    // An unbought part has cost nothing, so there is no refund to show and no question to ask.
    if (!cube->buying) {
        EditorLinks::DeleteSelected();
        return;
    }
    EditorLinks::FadeIn(panel2);
    std::string abilities = LocalizedText("Способности") + ":\n";
    const bool several = cube->sposob.size() > 1;
    for (std::size_t i = 0; i < cube->sposob.size(); ++i) {
        // With several abilities the first is a heading without a value, the same rule Column
        // applies in the upgrade dialog.
        if (several && i == 0) {
            abilities += " " + cube->sposob[i] + "\n";
        } else {
            abilities += " " + cube->sposob[i] + " (" + Cube::GetString(cube->velichina) + cube->razm + ")\n";
        }
    }
    SetText(t12, abilities);
    SetText(tname2, cube->name0);
    SetText(topis2, cube->opisan);
    // The same CalculateDnk amount that RemoveUnplaced pays back for a bought part that never
    // found a place.
    SetText(tcena2, LocalizedText("Будет получено") + ": " + std::to_string(ChastiTela::CalculateDnk(*cube)));
}

void Updt::Trebovania() {
    Click();
    EditorLinks::FadeIn(panel3);
    // Cleared before the part is looked up, so lines of the part shown earlier do not stay when
    // there is none now or when it sets no level requirement.
    for (const auto& line : treb) SetText(line, "");
    Cube* cube = Shown();
    if (cube == nullptr) return;
    const std::int64_t balance = EditorLinks::Balance();
    if (!treb.empty() && treb[0]) {
        treb[0]->SetText(LocalizedText("Недостаточно очков 1") + std::to_string(cube->dnk) +
                         LocalizedText("Недостаточно очков 2") + std::to_string(balance));
        SetColour(*treb[0], balance >= cube->dnk);
    }
    // A MonstrLevel of 0 sets no requirement, and the second line then stays empty.
    if (cube->MonstrLevel > 0 && treb.size() > 1 && treb[1]) {
        const std::int32_t creatureLevel = CreatureLevel();
        treb[1]->SetText(LocalizedText("Необходим уровень 1") + std::to_string(cube->MonstrLevel) +
                         LocalizedText("Необходим уровень 2") + std::to_string(creatureLevel));
        SetColour(*treb[1], creatureLevel >= cube->MonstrLevel);
    }
    SetText(trebN, cube->name0);
    SetText(trebOpis, cube->opisan);
}

void Updt::TrebovaniaBack() {
    Click();
    EditorLinks::FadeOut(panel3);
}

// Leaves the requirements dialog as it is; that one closes through TrebovaniaBack.
void Updt::Net() {
    EditorLinks::HideAtOnce(panel);
    EditorLinks::HideAtOnce(panel2);
}

}  // namespace vantrel::editor
