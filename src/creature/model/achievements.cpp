/*
 * Counts swimming, eating and deaths towards levels, and queues a message for each level gained. A
 * counter that passes its threshold, which grows with the level, returns to zero and raises the
 * level. Progress goes to the installed store as it is made, while a level gain also asks the
 * store to save. Messages wait in one queue that the pop-up takes from as it moves. `Init`
 * supplies the thresholds and `Start` the stored progress, so both belong before any counting that
 * should use them.
 */
#include "creature/model/achievements.h"

#include "creature/model/float_conversions.h"
#include "framework/text/xml_io.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

AchievementStore* store = nullptr;

// The target lies beyond the hand-over height, so the pop-up always gets past it. From -300 to 400
// at 180 units a second, a text stays up for about 3.9 seconds.
constexpr float kPopupTarget = 800;
constexpr float kPopupSpeed = 180;
constexpr float kPopupHandOver = 400;
constexpr float kPopupStart = -300;

void Announce(std::string text) {
    // Only the queue and flags change, never the height: a message arriving while another is shown
    // waits its turn, and after a finished run the height is still past 400, so the next step
    // takes the new text at once.
    Statistic::str.push_back(std::move(text));
    auto& popup = Statistic::PopupState();
    popup.enabled = true;
    popup.visible = true;
}

/// The counting rule shared by grass, meat and deaths.
void CountOne(std::int32_t& counter, std::int32_t& level, std::int32_t threshold, Achievements kind, std::string_view key,
              bool capped) {
    if (capped && level >= Statistic::maxLevel) return;
    counter += 1;
    // The comparison is strict: with a threshold of 20, the 21st event raises the level. At level
    // 0 the threshold is 0, so the very first event gives level 1.
    if (counter > threshold) {
        counter = 0;
        level += 1;
        if (store != nullptr) {
            store->SetLevelStatistic(kind, level, Statistic::planet);
            store->SetExpStatistic(kind, counter, Statistic::planet);
            store->SaveNowCreature();
        }
        Announce(Statistic::NewAchievement(key) + std::to_string(level));
    } else if (store != nullptr) {
        // Ordinary counts are only handed to the store; `SaveNowCreature` is kept for level gains.
        store->SetExpStatistic(kind, counter, Statistic::planet);
    }
}

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

}  // namespace

void Statistic::SetStore(AchievementStore* newStore) { store = newStore; }

void Statistic::Init() {
    if (init) return;
    using MyFramework::XmlIO;
    try {
        plL = TruncToInt32(XmlIO::ReadValue("Достижения", "Плавец", 20));
        // The table holds percentages: 5 becomes a share of 0.05.
        plB = XmlIO::ReadValue("Достижения", "ПлавецБонус", 5) / 100.0f;
        trL = TruncToInt32(XmlIO::ReadValue("Достижения", "Травоядное", 20));
        trB = XmlIO::ReadValue("Достижения", "ТравоядноеБонус", 5) / 100.0f;
        plotL = TruncToInt32(XmlIO::ReadValue("Достижения", "Плотоядное", 20));
        plotB = XmlIO::ReadValue("Достижения", "ПлотоядноеБонус", 5) / 100.0f;
        mL = TruncToInt32(XmlIO::ReadValue("Достижения", "Мертвец", 20));
    } catch (const std::exception& error) {
        platform::LogError("Statistic", std::string("achievement values keep their defaults: ") + error.what());
        return;
    }
    // Reached only when every value was read, so after a failure the next call tries again.
    init = true;
}

void Statistic::Start() {
    str.clear();
    PopupState() = Popup{};
    // Without a store the counters keep their present values, but waiting messages are already
    // gone.
    if (store == nullptr) return;
    planet = store->GetPlanet();
    plavec = static_cast<float>(store->GetExpStatistic(Achievements::Плавец, planet));
    levelPl = store->GetLevelStatistic(Achievements::Плавец, planet);
    mertvec = store->GetExpStatistic(Achievements::Мертвец, planet);
    levelMr = store->GetLevelStatistic(Achievements::Мертвец, planet);
    plotoyad = store->GetExpStatistic(Achievements::Плотоядное, planet);
    levelPlotoyad = store->GetLevelStatistic(Achievements::Плотоядное, planet);
    travoyad = store->GetExpStatistic(Achievements::Травоядное, planet);
    levelTravoyad = store->GetLevelStatistic(Achievements::Травоядное, planet);
    // Makes the unsaved progress zero; a stale value would shift the next store write in
    // `Plavec0`.
    plavecCache = plavec;
}

void Statistic::Plavec0(float v, float physicsStep) {
    if (levelPl >= maxLevel) return;
    const float stepGain = physicsStep * v;
    // Full strength earns 0.2 points a second, so a threshold of 20 takes a little over 100
    // seconds of swimming.
    const float gain = stepGain * 0.2f;
    plavec = plavec + gain;
    if (plavec > MaxPlavec(levelPl)) {
        plavec = 0;
        levelPl += 1;
        if (store != nullptr) {
            store->SetLevelStatistic(Achievements::Плавец, levelPl, planet);
            store->SetExpStatistic(Achievements::Плавец, RoundHalfEvenToInt32(plavec), planet);
            store->SaveNowCreature();
        }
        // Must follow the reset to zero. With an old value of 19 here, the branch below would
        // store nothing until 22 points.
        plavecCache = plavec;
        Announce(NewAchievement("Пловец") + std::to_string(levelPl));
    } else if (plavec - plavecCache > 3) {
        if (store != nullptr) store->SetExpStatistic(Achievements::Плавец, RoundHalfEvenToInt32(plavec), planet);
        plavecCache = plavec;
    }
}

// The threshold is computed from the level before the call and passed by value, so a level gained
// inside does not affect the comparison.
void Statistic::Travoed() { CountOne(travoyad, levelTravoyad, MaxTravoed(levelTravoyad), Achievements::Травоядное, "Травоядное", true); }
void Statistic::Plotoyad() { CountOne(plotoyad, levelPlotoyad, MaxPlotoyad(levelPlotoyad), Achievements::Плотоядное, "Плотоядное", true); }
void Statistic::Mertvec() { CountOne(mertvec, levelMr, MaxMertvec(levelMr), Achievements::Мертвец, "Мертвец", false); }

float Statistic::MaxPlavec(std::int32_t level0) { return static_cast<float>(level0 * plL); }
std::int32_t Statistic::MaxTravoed(std::int32_t level0) { return level0 * trL; }
std::int32_t Statistic::MaxPlotoyad(std::int32_t level0) { return level0 * plotL; }
std::int32_t Statistic::MaxMertvec(std::int32_t level0) { return level0 * mL; }

float Statistic::BonusFactor(float bonus, std::int32_t level) {
    // Level 1 is the neutral point: with a bonus of 0.05, level 3 gives 1.1 and level 25 gives
    // 2.2.
    const float levels = static_cast<float>(level - 1);
    const float share = bonus * levels;
    return 1.0f + share;
}

std::string Statistic::NewAchievement(std::string_view achi) {
    // Ends right after the level word; callers append the number themselves.
    return Text("Новое достижение") + ": " + Text(achi) + " " + Text("ур.");
}

void Statistic::NewLevel() { Announce(Text("Новый уровень")); }

void Statistic::AddMessage(std::string str0) { Announce(std::move(str0)); }

Statistic::Popup& Statistic::PopupState() {
    static Popup popup;
    return popup;
}

void Statistic::PopupStep(float frameSeconds) {
    auto& popup = PopupState();
    if (!popup.enabled) return;
    // Must not be negative, as `std::clamp` needs its lower bound below or equal to its upper. At
    // 60 frames a second the step is 3 units.
    const float maxStep = kPopupSpeed * frameSeconds;
    popup.y = popup.y + std::clamp(kPopupTarget - popup.y, -maxStep, maxStep);
    if (popup.y <= kPopupHandOver) return;
    if (str.empty()) {
        popup.visible = false;
        popup.enabled = false;
        return;
    }
    // The shown text is moved out of the queue's reach, so `str` holds only messages still
    // waiting.
    popup.text = str.front();
    popup.y = kPopupStart;
    str.pop_front();
}

void Statistic::ResetForTests() {
    levelPl = levelTravoyad = levelPlotoyad = levelMr = 0;
    plavec = plavecCache = 0;
    travoyad = plotoyad = mertvec = 0;
    planet = 0;
    // These values repeat the initial values in the class and must change along with them.
    plL = trL = plotL = mL = 20;
    plB = trB = plotB = 0.05f;
    init = false;
    str.clear();
    PopupState() = Popup{};
    store = nullptr;
}

}  // namespace vantrel
