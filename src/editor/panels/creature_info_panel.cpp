/*
 * Fills the creature-info panel and keeps its diet text and name current. `StartPanel` loads the
 * creature of the current planet, writes its age, sends each entry of `kBars` through `Bar` and
 * fills the name field. After that `OnFrame` compares the static diet counters with the pair last
 * shown and rewrites the text only on a change. A name edit runs through `NameMon`, which updates
 * the shown creature, then the stored record, and finally the field through `SetName`.
 */
#include "editor/panels/creature_info_panel.h"

#include "creature/model/achievements.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/fade_panel.h"
#include "framework/ui-effects/message_texts.h"
#include "storage/prefs/value_text.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <cmath>

namespace vantrel::editor {

namespace {

using MyFramework::message_texts::LookUp;

/// One achievement bar: its kind, title key, threshold, bonus rate and bonus key ("" for none).
struct BarKind {
    Achievements kind;
    const char* title;
    float (*threshold)(std::int32_t level);
    // Points at the `Statistic` value instead of copying it, so each fill reads the rate as it
    // stands then; null marks a bar without a bonus.
    const float* rate;
    const char* bonusText;
};

// These wrappers bring the four limits to one signature returning float, so that the table can
// hold them as plain function pointers.
float SwimmerThreshold(std::int32_t level) { return Statistic::MaxPlavec(level); }
float HerbivoreThreshold(std::int32_t level) { return float(Statistic::MaxTravoed(level)); }
float CarnivoreThreshold(std::int32_t level) { return float(Statistic::MaxPlotoyad(level)); }
float DeadThreshold(std::int32_t level) { return float(Statistic::MaxMertvec(level)); }

const BarKind kBars[] = {
    {Achievements::Плавец, "Пловец", SwimmerThreshold, &Statistic::plB, "к скорости передвижения"},
    {Achievements::Травоядное, "Травоядное", HerbivoreThreshold, &Statistic::trB, "к дополнительному здоровью"},
    {Achievements::Плотоядное, "Плотоядное", CarnivoreThreshold, &Statistic::plotB, "к урону от челюстей"},
    {Achievements::Мертвец, "Мертвец", DeadThreshold, nullptr, ""},
};

/// Whole counts as the bars write them; anything that is not a finite number reads 0.
std::string WholeText(float f) {
    // Converting NaN or infinity to an integer is undefined behaviour, so both are caught before
    // the cast. Rounding down keeps 9.9 of 10 from reading as 10/10.
    if (!std::isfinite(f)) return "0";
    return std::to_string(static_cast<long long>(std::floor(f)));
}

}  // namespace

void StatsPanel::OnCreated() { statsPanel = engine::Ref<StatsPanel>(this); }

void StatsPanel::OnDestroyed() {
    // Another panel may have registered itself since, and its reference must survive the end of
    // this one.
    if (statsPanel.TryGet() == this) statsPanel.Reset();
}

void StatsPanel::StartPanel() {
    statsPanel = engine::Ref<StatsPanel>(this);
    started = true;
    i = 0;
    // `init` works once: when set, it spares the counters for this run and is then cleared, so the
    // next run without it starts from zero.
    if (!init) plot = trav = 0;
    init = false;

    const std::int32_t planet = SavesManager::GetPlanet();
    creature = std::make_shared<CreatureContainer>(SavesManager::LoadCreature(planet, false));
    // Level and statistics are looked up by the planet of the loaded creature, so they belong to
    // the creature shown.
    const std::int32_t shownPlanet = creature->creature.planet;
    // Level 3 reads as 15. The level is widened to 64 bits before it is multiplied, so a large one
    // cannot overflow.
    if (age) age->SetText(std::to_string(std::int64_t(SavesManager::GetLevel(shownPlanet)) * 5) + " " + LookUp("млн.лет"));

    for (const BarKind& bar : kBars) {
        const std::int32_t level0 = SavesManager::GetLevelStatistic(bar.kind, shownPlanet);
        const float counter = float(SavesManager::GetExpStatistic(bar.kind, shownPlanet));
        Bar(LookUp(bar.title), counter, level0, bar.threshold(level0), bar.rate ? *bar.rate : 0.0f,
            bar.rate ? LookUp(bar.bonusText) : std::string());
    }

    if (col) col->SetActive(false);
    en = false;
    if (nameF) nameF->SetTextWithoutNotify(creature->creature.name());
    SetSupportRichText(false);
}

void StatsPanel::OnStart() {
    // The editor set-up runs the routine itself, after it has reset the counters and before it
    // counts the saved parts; running it again here would clear what it counted.
    if (!started) StartPanel();
}

void StatsPanel::Bar(std::string_view title, float s, std::int32_t level0, float m, float rate, std::string_view bonusText) {
    // Bars beyond the fixed arrays are dropped without a trace and `i` stays where it is.
    if (i < 0 || std::size_t(i) >= panels.size()) return;
    // A list shorter than the table gives a null panel. The level is still recorded and `i` still
    // advances, so later bars keep their own index.
    engine::Ref<engine::Object> panelObject = std::size_t(i) < panelsList.size() ? panelsList[std::size_t(i)] : nullptr;
    if (panelObject) {
        panelObject->SetActive(true);
        if (engine::Ref<PanelDos> dos = panelObject->GetComponent<PanelDos>()) {
            if (dos->LevelUkus)
                dos->LevelUkus->SetText(std::string(title) + ". " + LookUp("Уровень") + " " + std::to_string(level0));
            if (dos->bonus) dos->bonus->SetText(bonusText.empty() ? std::string() : BonusText(rate, level0, bonusText));
            if (dos->NextUkus) dos->NextUkus->SetText(WholeText(s) + "/" + WholeText(m));
            // A threshold of 0 has nothing to fill towards: the bar is empty, never NaN.
            if (dos->MaskImg) dos->MaskImg->fillAmount = m > 0 && std::isfinite(s) ? std::clamp(s / m, 0.0f, 1.0f) : 0.0f;
        }
    }
    panels[std::size_t(i)] = panelObject;
    levels[std::size_t(i)] = level0;
    ++i;
}

std::string StatsPanel::BonusText(float rate, std::int32_t level0, std::string_view text) {
    // The bonus counts from level 2: a rate of 0.25 gives 0 % at level 1 and 0.25 x 2 x 100 = 50 %
    // at level 3.
    const float percent = rate * float(level0 - 1) * 100.0f;
    return "+" + MyFramework::ValueText::FloatToString(percent) + " % " + std::string(text);
}

std::string_view StatsPanel::DietKey(std::int32_t plot0, std::int32_t trav0) {
    if (plot0 > 0 && trav0 > 0) return "Всеядное";
    if (plot0 > 0) return "Плотоядное";
    if (trav0 > 0) return "Травоядное";
    return {};
}

void StatsPanel::OnFrame() {
    // The shown pair starts at -1, so the first frame differs even when both counters are 0. The
    // pair is recorded below even if no key applies, which stops the test from repeating each
    // frame.
    if (plot == cplot && trav == ctrav) return;
    const std::string_view key = DietKey(plot, trav);
    if (!key.empty() && typeMob) typeMob->SetText(LookUp(key));
    cplot = plot;
    ctrav = trav;
}

void StatsPanel::on() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // A panel with a `ViewImages` is shown through it; direct activation is left for one without.
    if (engine::Ref<MyFramework::ViewImages> fade = col ? col->GetComponent<MyFramework::ViewImages>() : nullptr) fade->View();
    else if (col) col->SetActive(true);
    en = true;
}

void StatsPanel::off() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Closing ends the editing of the name as Return does.
    if (creature && nameF && nameF->GetText() != creature->creature.name()) NameMon();
    if (col) col->SetActive(false);
    en = false;
    v = {0.0f, 800.0f, -630.0f};
}

void StatsPanel::NameMon() {
    if (!creature || !nameF) return;
    Creature& shown = creature->creature;
    shown.SetName(nameF->GetText());
    // The name is stored with the planet's record; a creature not yet saved keeps it until the
    // editor saves it.
    if (SavesManager::HasCreature(shown.planet)) {
        // Only the name is changed on the stored record, so other edits to the shown creature are
        // not saved by a rename.
        Creature& stored = SavesManager::LoadCreature(shown.planet, false);
        stored.SetName(shown.name());
        SavesManager::SaveCreatue(stored, shown.planet);
    }
    SetName(*creature, shown.name());
}

// The input field hands its listeners the text by value.
void StatsPanel::NameSubmitted(std::string /*text*/) { NameMon(); }  // NOLINT(performance-unnecessary-value-param)

void StatsPanel::SetName(const CreatureContainer& c, std::string_view name) {
    // A rename on another planet must not reach the creature or the field shown here.
    if (!creature || c.creature.planet != creature->creature.planet) return;
    creature->creature.SetName(name);
    if (nameF) nameF->SetTextWithoutNotify(creature->creature.name());
    SetSupportRichText(false);
}

void StatsPanel::SetSupportRichText(bool richText) {
    if (nameF && nameF->textComponent) nameF->textComponent->rich = richText;
}

}  // namespace vantrel::editor
