// The placed part's purchase, value bars, diet counts, achievement bonus and panel texts.

#include "editor/parts/placed_part.h"

#include "creature/model/achievements.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/part_upgrades.h"
#include "editor/parts/relaxed_mode.h"
#include "framework/text/localization.h"
#include "storage/saves/creature_store.h"

#include <algorithm>

namespace vantrel::editor {

namespace {

using MyFramework::LocalizedText;

// The limit is inclusive: IsLevelCorrect rejects only levels above it, so a part at 500 still
// passes.
constexpr std::int32_t kMaxLevel = 500;
/// Where the panel's buttons stand, and where a button is put out of sight.
constexpr glm::vec3 kDeleteButtonAt{62, -170, 0};
constexpr glm::vec3 kUpgradeButtonAt{-62, -170, 0};
constexpr glm::vec3 kOffScreen{-6005, -170, 0};
constexpr float kUpgradeGrey = 0.75f;

/// The achievement whose level raises this part's value, with its bonus rate and text key.
struct AchievementBonus {
    Achievements achievement;
    // Gain for each achievement level above the first. At level 1 the bonus is nothing; with a
    // rate of 0.1, level 4 gives a factor of 1 + 0.1 * 3 = 1.3.
    float rate;
    // Text key of the bonus line. It need not be spelled like the enumerator: the dopSpeed case
    // pairs Плавец with "Пловец".
    const char* key;
};

// The flags are tried in this order and the first one set wins, so a part never gets two bonuses.
// A part with none of them has no bonus, which GetAchKoef turns into a factor of 1.
std::optional<AchievementBonus> BonusOf(const Cube& part) {
    if (part.dopHp) return AchievementBonus{Achievements::Травоядное, Statistic::trB, "Травоядное"};
    if (part.dopDam) return AchievementBonus{Achievements::Плотоядное, Statistic::plotB, "Плотоядное"};
    if (part.dopSpeed) return AchievementBonus{Achievements::Плавец, Statistic::plB, "Пловец"};
    return std::nullopt;
}

}  // namespace

// ---- Purchase ------------------------------------------------------------------------------

void Cube::Buy() {
    // Butt calls Buy every time it runs, so this test is what keeps a part that is already bought
    // from being charged again.
    if (buying || !dostupna) return;
    const std::int32_t price = ChastiTela::CalculateDnk(*this);
    // A balance equal to the price is enough: 120 against a price of 120 buys and leaves 0, while
    // a price of 121 returns with nothing changed.
    if (EditorLinks::Balance() - price < 0) return;
    buying = true;
    noLevel = false;
    // The child is marked bought along with its parent, with no balance check, deduction or bar
    // change of its own here.
    if (childCube) childCube->buying = true;
    EditorLinks::AddBalance(-price);
    EditorLinks::ShowBalance(GetWorld());
    Velichin(true);
    // Butt calls Buy again, but buying is already true by now, so the nested call returns at its
    // first line and the recursion ends. Setting the flag later would charge the part twice.
    if (nagatie) {
        Butt();
        Svoistva();
    }
}

// ---- Level rules ---------------------------------------------------------------------------

bool Cube::IsLevelCorrect() const {
    if (level > kMaxLevel) return false;
    // The relaxed mode lifts the part's own maximum only. The absolute limit above and the
    // creature level below are still tested while it is on.
    if (level > maxLvl && !UltimateRedactor::IsUltimate()) return false;
    const std::int32_t creatureLevel = SavesManager::GetLevel(planet);
    // Each part level above the first asks for one more creature level. A part with MonstrLevel 5
    // at level 3 needs 3 + 5 - 1 = 7. A MonstrLevel of 0 counts as 1, so level 3 then needs
    // creature level 3.
    return creatureLevel >= level + std::max(MonstrLevel, 1) - 1;
}

// ---- Value bars and diet -------------------------------------------------------------------

void Cube::Velichin(bool up) {
    // The value is worked out afresh from the part's present state and not remembered. Code that
    // changes the level must therefore call this with false before the change and with true after
    // it, or the bar keeps a difference.
    float v = GetAchKoef(false) * ChastiTela::CalculateVelichina(*this);
    if (!up) v = -v;
    const bool multiplayer = UltimateRedactor::multiplayerEditor;
    // -1 means no cap. It stays so for health and speed, and the last line passes it for every bar
    // outside the multiplayer editor.
    float cap = -1;
    ValueBar bar = ValueBar::Hp;
    switch (typeDetal) {
        case TypeDetal::Клюв:
        case TypeDetal::Челюсть:
        case TypeDetal::Всеядная:
            bar = ValueBar::Attack;
            cap = EditorLinks::AttackCap();
            break;
        case TypeDetal::Хвост:
        case TypeDetal::Ускоритель: bar = ValueBar::Speed; break;
        case TypeDetal::Яд:
            bar = ValueBar::Poison;
            cap = PoisonController::maxDamage;
            break;
        case TypeDetal::Шип:
            bar = ValueBar::Spike;
            cap = ShipController::maxDamage;
            break;
        case TypeDetal::Стрела:
            bar = ValueBar::Dart;
            cap = DartController::maxDamage;
            break;
        case TypeDetal::Разряд:
        case TypeDetal::ПРазряд:
            bar = ValueBar::Electro;
            cap = ElectricalDischargeController::maxDamage;
            break;
        // Any type not listed above counts towards health, so a new kind of part lands there until
        // it gets its own case.
        default: bar = ValueBar::Hp; break;
    }
    EditorLinks::AddToBar(bar, v, multiplayer ? cap : -1.0f);
}

void Cube::DietCounts(bool up) const {
    const int step = up ? 1 : -1;
    // Всеядная is in both tests, so such a part moves the meat and the plant count together.
    const bool jaw = typeDetal == TypeDetal::Челюсть || typeDetal == TypeDetal::Всеядная;
    const bool trunk = typeDetal == TypeDetal::Хоботок || typeDetal == TypeDetal::Всеядная || typeDetal == TypeDetal::Хоботок2;
    if (jaw) EditorLinks::AddMeatEaters(step);
    if (trunk) EditorLinks::AddPlantEaters(step);
}

// ---- Achievement bonus ---------------------------------------------------------------------

float Cube::GetAchKoef(bool no) const {
    if (no) return 1;
    const auto bonus = BonusOf(*this);
    if (!bonus) return 1;
    const std::int32_t achievementLevel = SavesManager::GetLevelStatistic(bonus->achievement, SavesManager::GetPlanet());
    return 1 + bonus->rate * float(achievementLevel - 1);
}

float Cube::GetAchKoef(const StatisticsCreature& statistics, Achievements achievement) {
    float rate = 0;
    // These pairs must match the ones in BonusOf. Otherwise the factor taken from a statistics
    // record would differ from the one used for the placed part.
    switch (achievement) {
        case Achievements::Травоядное: rate = Statistic::trB; break;
        case Achievements::Плотоядное: rate = Statistic::plotB; break;
        case Achievements::Плавец: rate = Statistic::plB; break;
        default: return 1;
    }
    return 1 + rate * float(statistics.level[std::size_t(achievement)] - 1);
}

void Cube::DopVel(float vel) {
    std::string text;
    if (const auto bonus = BonusOf(*this)) {
        const std::int32_t achievementLevel = SavesManager::GetLevelStatistic(bonus->achievement, SavesManager::GetPlanet());
        // Only the gain is shown, without the base value: rate 0.1, achievement level 3 and vel 50
        // give 0.1 * 2 * 50 = 10.
        const float extra = bonus->rate * float(achievementLevel - 1) * vel;
        if (extra > 0.01f && buying) {
            text = LocalizedText("Бонус за достижение") + LocalizedText(bonus->key) + " " + std::to_string(achievementLevel) +
                   ":\n" + GetString(extra) + " " + razm;
        }
    }
    // The text is written even when it is empty, which wipes the bonus line left by a part shown
    // earlier.
    EditorLinks::SetSceneText(GetWorld(), "ABonus", text);
}

// ---- Panel texts ---------------------------------------------------------------------------

std::string Cube::AbilityText() {
    std::string text = LocalizedText("Способности") + ":\n";
    const bool several = sposob.size() > 1;
    for (std::size_t i = 0; i < sposob.size(); ++i) {
        if (i > 0) text += "\n";
        // With several abilities the first line carries no value; a single ability does. Two
        // abilities give "- A" and then "- B" with the value in brackets.
        if (several && i == 0) {
            text += "- " + sposob[i];
        } else {
            text += "- " + sposob[i] + " (" + GetString(velichina) + " " + razm + ")";
            DopVel(velichina);
        }
    }
    return text;
}

void Cube::Svoistva() {
    // svo is shared by all parts, so the search runs only while the reference is empty.
    if (!svo) svo = EditorLinks::FindPanel(GetWorld());
    if (!svo) return;
    PanelTexts texts;
    texts.name = name0;
    texts.description = opisan;
    texts.abilities = AbilityText();
    texts.price = LocalizedText("Цена") + ": " + std::to_string(dnk);
    // The same text the upgrade dialog shows before its ": level".
    texts.requiredLevel = LocalizedText("Необходим уровень 0") + ": " + std::to_string(MonstrLevel);
    // A part that has not been given a level yet shows 1, the level Butt sets for it.
    texts.level = LocalizedText("Уровень") + ": " + std::to_string(level == 0 ? 1 : level);
    if (!buying && noLevel) texts.level = LocalizedText("Невозможно купить деталь");
    EditorLinks::FillPanel(*svo, *this, texts);
    // UltimateRedactor::Active reads this to find the part whose buttons it must redraw.
    Updt::obj = GetObject().SelfRef();
}

void Cube::Butt() {
    if (!svo) svo = EditorLinks::FindPanel(GetWorld());
    // Done before Buy, which hands the part to the price and value calculations.
    if (level == 0) level = 1;
    EditorLinks::PlaceDeleteButton(kDeleteButtonAt);
    EditorLinks::SetSceneText(GetWorld(), "TextDelete", LocalizedText("Удалить"));
    EditorLinks::SetSceneText(GetWorld(), "TextUptd", LocalizedText("Улучшить"));
    EditorLinks::ShowMirrorToggle(hasMirror == 1);
    // Showing the buttons is also an attempt to buy. It has to come before the upgrade button is
    // placed, because that step depends on whether the part is now bought.
    Buy();
    if (CanUpdate() && buying) {
        // Grey marks a bought part that has levels left but for which Updt::IsUpdate says no. A
        // part that is not bought or has no level left gets no button at all.
        EditorLinks::PlaceUpgradeButton(kUpgradeButtonAt, Updt::IsUpdate(*this) ? 1.0f : kUpgradeGrey);
    } else {
        EditorLinks::PlaceUpgradeButton(kOffScreen, 1.0f);
    }
    EditorLinks::ShowPanelLevel(buying, !buying && noLevel ? LocalizedText("Невозможно купить деталь") : std::string{});
}

}  // namespace vantrel::editor
