#pragma once
/// Statistic: the four achievements of the current planet's creature (swimming, eating grass,
/// eating meat, dying), their thresholds and bonuses from the balance table, and the queue of
/// announcements that slide up the screen. Levels of swimming, grass and meat make the parts
/// that carry that bonus stronger: 1 + bonus x (level - 1).
///
/// The counters live in statics for the process, as the whole game shares one current planet.
/// They are stored in the planet's saved creature through an `AchievementStore` that the save
/// layer installs; without one, counting still works and nothing is stored. The announcement's
/// motion is kept here as plain numbers; the scene's pop-up object shows them. Main thread only.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace vantrel {

/// Achievements: the kinds, which index the saved creature's level and exp slots.
enum class Achievements : std::int32_t { Experience = 0, Плавец = 1, Травоядное = 2, Плотоядное = 3, Мертвец = 4 };

/// Where the counters of the current planet's creature are kept.
class AchievementStore {
public:
    virtual ~AchievementStore() = default;
    virtual std::int32_t GetPlanet() = 0;
    virtual std::int32_t GetLevelStatistic(Achievements kind, std::int32_t planet) = 0;
    virtual std::int32_t GetExpStatistic(Achievements kind, std::int32_t planet) = 0;
    virtual void SetLevelStatistic(Achievements kind, std::int32_t value, std::int32_t planet) = 0;
    virtual void SetExpStatistic(Achievements kind, std::int32_t value, std::int32_t planet) = 0;
    virtual void SaveNowCreature() = 0;
};

class Statistic {
public:
    Statistic() = delete;

    /// Swimming, grass and meat stop counting at this level; deaths have no cap.
    static constexpr std::int32_t maxLevel = 25;

    static inline std::int32_t levelPl = 0, levelTravoyad = 0, levelPlotoyad = 0, levelMr = 0;
    static inline float plavec = 0;
    static inline std::int32_t travoyad = 0, plotoyad = 0, mertvec = 0;
    static inline float plavecCache = 0;
    static inline std::int32_t planet = 0;
    /// Threshold steps of swimming, herbivore, carnivore and death.
    static inline std::int32_t plL = 20, trL = 20, plotL = 20, mL = 20;
    /// Bonus share per level of swimming, herbivore and carnivore.
    static inline float plB = 0.05f, trB = 0.05f, plotB = 0.05f;
    static inline bool init = false;
    /// The announcements waiting to be shown.
    static inline std::deque<std::string> str;

    /// Installs the store (null: none). Not owned; it must outlive its use.
    static void SetStore(AchievementStore* store);

    /// Reads the thresholds and bonuses from the balance table, once per process; the defaults
    /// stand when the table cannot be read.
    static void Init();
    /// Loads the current planet's counters and levels.
    static void Start();

    /// One physics step of swimming at strength v (0..1), with the step's length in seconds.
    static void Plavec0(float v, float physicsStep);
    static void Travoed();
    static void Plotoyad();
    static void Mertvec();

    static float MaxPlavec(std::int32_t level0);
    static std::int32_t MaxTravoed(std::int32_t level0);
    static std::int32_t MaxPlotoyad(std::int32_t level0);
    static std::int32_t MaxMertvec(std::int32_t level0);

    /// 1 + bonus x (level - 1).
    static float BonusFactor(float bonus, std::int32_t level);

    static std::string NewAchievement(std::string_view achi);
    static void NewLevel();
    static void AddMessage(std::string str0);

    /// The pop-up's state: whether it runs, its y, and the text it shows.
    struct Popup {
        bool enabled = false;
        bool visible = false;
        float y = 0;
        std::string text;
    };
    static Popup& PopupState();
    /// One frame of the pop-up: rises toward 800 at 180 units a second; past 400 the next text
    /// starts at -300, or the pop-up hides when none is left.
    static void PopupStep(float frameSeconds);

    /// Back to the state of a fresh process (tests).
    static void ResetForTests();
};

}  // namespace vantrel
