#pragma once
/// ChastiTela ("body parts"): the part catalogue. The registry of every kind of body part with
/// its balance values and texts, the process-wide curves of health, experience and movement, and
/// the value, price and level formulas the editor, the world and the parts use.
///
/// A part is known by its part id = catalogue index + 1; saved creatures refer to it, so the
/// order of the catalogue never changes. The entries start from the part templates (what an
/// artist and a designer set up: kind, box, icon scale, default prices) and take their numbers
/// from the balance table and their texts from the language table when the catalogue is built.
/// All arithmetic of the formulas is float32 in the order written. Main thread only.

#include "creature/model/change_material.h"
#include "creature/model/creature_record.h"
#include "creature/model/type_detal.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {

/// How many times a record's part scale the part models are built: a record holds a part at 0.2 to
/// 0.6 of its icon scale, and the model under the part's own scale is this much larger, so a part of
/// 0.5 x its icon scale reads at its full size on a body. The part boxes are in the same units.
inline constexpr float kPartModelScale = 3.0f;

/// The 3D box of a part template (centre and size, part-local units).
struct PartBox {
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};
};

/// What a part template brings with it, before the tables are applied.
struct PartTemplate {
    const char* nameChast;
    TypeDetal typeDetal;
    std::int32_t dnk;
    float dnkUpdt;
    std::int32_t maxLvl;
    std::int32_t monstrLevel;
    float iconScale;
    PartBox box;
    bool dopSpeed = false;
    bool dopHp = false;
    bool dopDam = false;
    bool glaz = false;
    bool onBody = false;
};

/// The catalogue's templates in catalogue order (index = part id - 1).
std::span<const PartTemplate> PartTemplates();

/// Cube: the catalogue entry of one part kind (prices, values, levels, texts).
struct Cube {
    std::string nameChast;
    TypeDetal typeDetal = TypeDetal::Хоботок;
    std::int32_t id = 0;
    /// Level of a placed editor part; 1 on a template.
    std::int32_t level = 1;
    /// Purchase price in DNA.
    std::int32_t dnk = 0;
    /// Linear upgrade price.
    float dnkUpdt = 0;
    /// Growth of the upgrade price.
    float speedOfDnkUpdt = 0;
    float velichina = 0;
    float velichina0 = 0;
    float deltaVelichina = 0;
    float SpeedDeltaVelichina = 10;
    std::int32_t maxLvl = 3;
    /// Creature level required to buy the part.
    std::int32_t MonstrLevel = 1;
    bool dopSpeed = false;
    bool dopHp = false;
    bool dopDam = false;
    float iconScale = 1;
    PartBox box;
    /// Display name, description, ability lines and the unit shown after a value.
    std::string name0;
    std::string opisan;
    std::vector<std::string> sposob;
    std::string razm;

    static Cube FromTemplate(const PartTemplate& part, std::int32_t id);
};

class ChastiTela {
public:
    /// The catalogue from the templates alone (no tables read): template prices and levels,
    /// values 0. Enough for byte records and the anti-stacking check.
    static ChastiTela FromTemplates();
    /// The catalogue with the balance table's values and the current language's texts, as
    /// every game scene builds it. Throws what the tables throw when they cannot be loaded.
    static ChastiTela FromTables();

    /// The process-wide catalogue (`chasti`); built from the tables on first use, or from the
    /// templates when the tables cannot be loaded (logged).
    static ChastiTela& Current();
    static void SetCurrent(ChastiTela catalogue);

    std::size_t Size() const { return objCube.size(); }
    /// The entry of a part id, or null for an id outside the catalogue.
    const Cube* Entry(std::int32_t id) const;
    const ChangeMaterial* Record(std::int32_t id) const;

    /// The catalogue entries and the runtime records copied from them (index = id - 1).
    std::vector<Cube> objCube;
    std::vector<ChangeMaterial> objDatas;

    // The curves of health, experience and movement.
    float hp0 = 10, incHp0 = 2, speedIncHp0 = 0;
    std::int32_t exp0 = 15, incExp = 10, speedIncExp = 0;
    float speedMin = 1, speedMax = 1, rotationKoef0 = 0.25f, rotationMin = 1, rotationMax = 1;

    /// Copies a catalogue entry into a runtime record.
    static void InitChange(ChangeMaterial& change, const Cube& cube);

    // Formulas.
    static float CalculateVelichina(const Cube& m);
    /// Value of a built part (merged copies included) times its achievement bonus.
    static float CalculateVelichina(const ChangeMaterial& m, float koef);
    static float CalculateIncreaseVelichina(const Cube& m);
    static float CalculateIncreaseVelichina(const Cube& m, std::int32_t level);
    static std::int32_t CalculateIncreaseDnk(const Cube& m);
    static std::int32_t CalculateIncreaseDnk(const Cube& m, std::int32_t level);
    static std::int32_t CalculateIncreaseDnk(const ChangeMaterial& m);
    static std::int32_t CalculateDnk(const Cube& m);
    static float GetSpeedKoef(std::int32_t level, bool isBot);
    static float GetRotationKoef(std::int32_t level, bool isBot);
    /// The price sum P(k) of the first k upgrades.
    static std::int32_t PriceSum(float pi, float spi, std::int32_t k);

    /// A creature's total DNA worth: its own DNA plus the worth of every part and its upgrades,
    /// in 64 bits and kept within 0..2147483646. Parts with ids outside the catalogue count 0.
    std::int32_t GetTotalDNK(std::int32_t dnk, const std::vector<ChastParameters>& chasti) const;

    /// Catalogue indices whose required level lies above the level last acknowledged in the
    /// editor and at most the creature's level (each 0 read as 1): the new-parts notice.
    std::vector<std::int32_t> NewPartIndices(std::int32_t levelInRedactor, std::int32_t creatureLevel) const;

private:
    void ReadCurves();
    static void ReadPartValues(Cube& cube);
    static void ReadPartTexts(Cube& cube);
};

}  // namespace vantrel
