#pragma once
/// The saved form of one creature: its body (`TeloParameters`), its placed parts
/// (`ChastParameters`), its counters (`StatisticsCreature`), its name and the anti-stacking
/// settings its part statuses were worked out with. Plain data with value semantics; the byte
/// form is in creature_bytes.h. The operations that run the anti-stacking check run on the main
/// thread; the others are pure and run anywhere.

#include "creature/model/correction_settings.h"
#include "creature/model/material_collection_key.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {

class ChastiTela;

/// TeloParameters ("body parameters"): length, six section widths and the body's appearance.
struct TeloParameters {
    /// Body length, 0.2 to 1.
    float dlina = 0.5f;
    /// Widths of the six body sections, 0.5 to 1.5; 1 is the plain width.
    std::array<float, 6> shirina{1, 1, 1, 1, 1, 1};
    MaterialCollectionKey material;

    /// How near 1 a width is taken for the plain width.
    static constexpr float kWidthSnap = 0.05f;
    /// Whether `width` is taken for the plain width.
    static bool IsPlain(float width) { return std::fabs(width - 1.0f) < kWidthSnap; }

    TeloParameters() = default;
    /// Widths within `kWidthSnap` of 1 become exactly 1.
    TeloParameters(MaterialCollectionKey material, float dlina, std::array<float, 6> shirina);

    /// The starting body: length 0.5, plain widths, green-on-green key.
    static TeloParameters Default();
};

/// ChastParameters ("part parameters"): one placed part.
struct ChastParameters {
    enum class Mirror : std::uint8_t { Left = 0, Mirror = 1, Rigth = 2, Mirror_tempOff = 3 };
    enum class ChastStatus : std::uint8_t { FullActive = 0, FullActiveOnlyCheatRoom = 1, OnlyViewOnClient = 2, Disable = 3 };

    /// Part id = catalogue index + 1.
    std::int32_t id = 1;
    /// Indices of the live instances built from this entry; filled by the assembly.
    std::vector<std::int32_t> idInGame;
    ChastStatus status = ChastStatus::FullActive;
    /// Local position on the body; x within +-0.85, y within +-1.85.
    glm::vec3 pos{0, 0, 0};
    /// Rotation in degrees; only x (within +-92) is saved.
    glm::vec3 pow{0, 90, 0};
    float scale = 1;
    /// Extra rotation about x in degrees, -30 to 30.
    float dopPow = 0;
    Mirror hasMirror = Mirror::Left;
    std::int32_t level = 1;
    bool setMainPartIndex = false;
    /// For duplicates: the index in the part list of the part this one duplicates.
    std::uint8_t mainPartIndex = 0;
    /// Duplicates merged into this part at assembly; not saved.
    std::vector<ChastParameters> childParams;
    std::vector<MaterialCollectionKey> materials;

    ChastParameters() = default;
    /// x rotation above 180 becomes x - 360, |dopPow| < 5 becomes 0, level is kept in 1..500.
    ChastParameters(std::int32_t id, glm::vec3 pos, glm::vec3 pow, float scale, float dopPow, Mirror hasMirror,
                    std::int32_t level, std::vector<MaterialCollectionKey> materials);

    static constexpr std::int32_t kMaxLevel = 500;
};

/// StatisticsCreature ("creature statistics"): DNA, levels, experience and achievement counters.
struct StatisticsCreature {
    /// Own DNA plus the worth of every part and upgrade.
    std::int32_t totalDnk = 0;
    /// DNA the creature holds; never negative.
    std::int32_t dnk = 0;
    /// Time stamp of the last save.
    std::int32_t lastTime = 0;
    std::uint8_t lastLevelInRedactor = 0;
    /// Slot 0: creature level; 1 to 4: achievement levels by achievement kind.
    std::array<std::int32_t, 5> level{1, 1, 1, 1, 1};
    /// Slot 0: experience; 1 to 4: achievement progress.
    std::array<std::int32_t, 5> exp{0, 0, 0, 0, 0};

    StatisticsCreature() = default;
    /// A negative dnk becomes 0; saveTotalDNA -1 recounts the total from the parts and the
    /// given catalogue.
    StatisticsCreature(std::int32_t dnk, std::int32_t saveTotalDNA, const std::vector<ChastParameters>& chasti,
                       std::int32_t lastTime, std::uint8_t lastLevelInRedactor, const std::array<std::int32_t, 5>& level,
                       const std::array<std::int32_t, 5>& exp, const ChastiTela& catalogue);
};

/// The saved creature record.
class Creature {
public:
    enum class CreaturePriority : std::int32_t { Local = 0, Cloud = 1 };

    static constexpr float maxPosY = 1.85f;
    static constexpr float maxPosX = 0.85f;
    static constexpr float maxPowX = 92.0f;
    static constexpr std::int32_t kPartOfBody = 1;
    static constexpr std::size_t kMaxNameLength = 20;  // UTF-16 units

    TeloParameters telo;
    std::vector<ChastParameters> chast;
    StatisticsCreature statistic;
    std::int32_t superuserId = -1;
    std::int32_t planet = 0;
    bool nameCorrected = false;
    bool isCreator = false;
    /// Copies of the anti-stacking settings the statuses were worked out with.
    float deltaPositionGlaz = 0;
    float deltaPosition = 0;
    std::uint8_t targetCountPartHvost = 0;
    std::uint8_t targetCountPart = 0;
    float scaleDeltaCorrectionCreaturePartOfBody = 0;

    /// An empty name (after `CorrectText`) is replaced by a generated one; with actualValues the
    /// current anti-stacking settings are stamped in.
    Creature(TeloParameters telo, std::vector<ChastParameters> chast, StatisticsCreature statistic, std::string_view name,
             std::int32_t planet, bool actualValues);
    /// The byte reader's form: the name is taken as it stands, even when empty.
    struct KeepName {};
    Creature(TeloParameters telo, std::vector<ChastParameters> chast, StatisticsCreature statistic, std::string_view name,
             std::int32_t planet, KeepName);
    /// The "Bot" record: default body, no parts, level 1 everywhere.
    explicit Creature(bool actualValues);

    const std::string& name() const { return name_; }
    void set_name(std::string_view value) { name_ = CorrectText(value); }

    /// Cuts to 20 UTF-16 units (never inside a character), replaces an empty name by a generated
    /// one, stores `CorrectText` of it and returns it before that correction.
    std::string SetName(std::string_view name);
    void SetParams();
    CorrectionSettings Params() const;
    bool ParamsAreCurrent() const { return Params().SameAs(CorrectionSettings::Current()); }

    /// The starting creature of an empty slot.
    static Creature GetSimpleCreature(std::int32_t planet, bool multiplayer);
    /// The localised word for "creature", a blank and a number from 0 to 10000.
    static std::string GetNewName(std::int32_t planet);
    /// Removes every link tag "<a>" and "</a>", also those that removing others puts together,
    /// and keeps any other markup from taking effect where the text is shown as rich text: an
    /// invisible word joiner (U+2060) follows every "<". Correcting a corrected text changes
    /// nothing.
    static std::string CorrectText(std::string_view text);
    static CreaturePriority GetPriority(const Creature& local, const Creature& cloud);
    /// Whether an account whose best total is `total` may play this creature fully; with
    /// forceGetTotal the creature's total is recounted first (and stored).
    static bool CanFullPlay(Creature& creature, std::int32_t total, bool forceGetTotal, const ChastiTela& catalogue);
    /// The same for the player's account: `total` is the best total of the current save file in
    /// the account ledger as it stands now (the lobby's answer may have replaced it), over the
    /// current part catalogue.
    static bool CanFullPlay(Creature& creature, bool forceGetTotal);
    bool CanFullPlay(bool forceGetTotal) { return CanFullPlay(*this, forceGetTotal); }

private:
    std::string name_;
};

/// The first `maxUnits` UTF-16 units of a UTF-8 text, cut before a character that would not fit
/// whole. Malformed input bytes are kept as they stand.
std::string CutToUtf16Units(std::string_view text, std::size_t maxUnits);

}  // namespace vantrel
