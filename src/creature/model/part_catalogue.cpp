/*
 * Builds the part catalogue and computes part values, prices and speed factors from it. Templates
 * give each entry its id and defaults, the tables then overwrite numbers and texts, and InitChange
 * copies the result into the runtime record at the same index. Current keeps one such catalogue
 * for the process, built on first use unless SetCurrent has supplied it. The formulas are static
 * and work on the entry or record passed in, while GetTotalDNK and NewPartIndices read the
 * catalogue's own entries.
 */
#include "creature/model/part_catalogue.h"

#include "creature/model/achievements.h"
#include "creature/model/float_conversions.h"
#include "framework/text/xml_io.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <optional>

namespace vantrel {

// Sections: entries; building from the tables; formulas; totals.

namespace {

using MyFramework::XmlIO;

// Empty until Current or SetCurrent fills it. Being local to the function, it is constructed at
// the first call, whatever the order in which other statics are initialised.
std::optional<ChastiTela>& CurrentSlot() {
    static std::optional<ChastiTela> current;
    return current;
}

constexpr float kPoisonScale = 0.6f;

// The result is a whole number: 7 becomes 4.2 and then 4, and an increase of 0.8 becomes 0.48 and
// then 0.
float PoisonScaled(float value) {
    const float scaled = value * kPoisonScale;
    return static_cast<float>(RoundHalfEvenToInt32(static_cast<double>(scaled)));
}

/// a + b of the value formula at level L.
float ValueAtLevel(float base, float inc, float sinc, std::int32_t level) {
    // Upgrade n adds inc + sinc * (n - 1), and level L has L - 1 upgrades behind it. With base 10,
    // inc 2, sinc 1 and level 4 the steps are 2, 3 and 4: a is 16, b is 3, the value 19. At level
    // 1 levelsUp is 0, which leaves the base.
    const float levelsUp = static_cast<float>(level - 1);
    const float a = base + inc * levelsUp;
    const float growth = sinc * static_cast<float>(level - 2);
    const float half = growth * 0.5f;
    const float b = half * levelsUp;
    return a + b;
}

}  // namespace

// Values and texts keep the defaults of Cube here; nameChast is the key under which the tables are
// searched for them later.
Cube Cube::FromTemplate(const PartTemplate& part, std::int32_t id) {
    Cube cube;
    cube.nameChast = part.nameChast;
    cube.typeDetal = part.typeDetal;
    cube.id = id;
    cube.dnk = part.dnk;
    cube.dnkUpdt = part.dnkUpdt;
    cube.maxLvl = part.maxLvl;
    cube.MonstrLevel = part.monstrLevel;
    cube.iconScale = part.iconScale;
    cube.box = part.box;
    cube.dopSpeed = part.dopSpeed;
    cube.dopHp = part.dopHp;
    cube.dopDam = part.dopDam;
    return cube;
}

ChastiTela ChastiTela::FromTemplates() {
    ChastiTela catalogue;
    const auto templates = PartTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        catalogue.objCube.push_back(Cube::FromTemplate(templates[i], static_cast<std::int32_t>(i + 1)));
        ChangeMaterial record;
        // InitChange does not copy these two flags, so they are set here and survive its second
        // run in FromTables.
        record.glaz = templates[i].glaz;
        record.onBody = templates[i].onBody;
        InitChange(record, catalogue.objCube.back());
        catalogue.objDatas.push_back(std::move(record));
    }
    return catalogue;
}

ChastiTela ChastiTela::FromTables() {
    Statistic::Init();
    ChastiTela catalogue = FromTemplates();
    catalogue.ReadCurves();
    for (std::size_t i = 0; i < catalogue.objCube.size(); ++i) {
        ReadPartValues(catalogue.objCube[i]);
        ReadPartTexts(catalogue.objCube[i]);
        // The record was filled from template values, so it has to be copied again once the entry
        // has its table numbers; otherwise its value would stay 0.
        InitChange(catalogue.objDatas[i], catalogue.objCube[i]);
    }
    return catalogue;
}

ChastiTela& ChastiTela::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        try {
            // The slot is assigned only after FromTables has returned, so a throw leaves no
            // half-read catalogue in it. The fallback below fills the slot too, so later calls do
            // not try the tables again.
            slot = FromTables();
        } catch (const std::exception& error) {
            platform::LogError("ChastiTela", std::string("the catalogue keeps its template values: ") + error.what());
            slot = FromTemplates();
        }
    }
    return *slot;
}

// Replacing the catalogue also replaces its vectors: pointers obtained earlier from Entry or
// Record must not be used afterwards.
void ChastiTela::SetCurrent(ChastiTela catalogue) { CurrentSlot() = std::move(catalogue); }

const Cube* ChastiTela::Entry(std::int32_t id) const {
    // Id 0 would pass the size test alone and then index from -1, hence the separate lower bound.
    if (id < 1 || static_cast<std::size_t>(id) > objCube.size()) return nullptr;
    return &objCube[static_cast<std::size_t>(id - 1)];
}

const ChangeMaterial* ChastiTela::Record(std::int32_t id) const {
    if (id < 1 || static_cast<std::size_t>(id) > objDatas.size()) return nullptr;
    return &objDatas[static_cast<std::size_t>(id - 1)];
}

// The last argument of each call repeats the field's initialiser in the class, so change both
// together. Experience numbers are rounded half to even: 12.5 gives 12, 13.5 gives 14.
void ChastiTela::ReadCurves() {
    hp0 = XmlIO::ReadValue("Жизни", "value", 10);
    incHp0 = XmlIO::ReadValue("Жизни", "increaseInValue", 2);
    speedIncHp0 = XmlIO::ReadValue("Жизни", "speedOfIncreaseInValue", 0);
    exp0 = RoundHalfEvenToInt32(XmlIO::ReadValue("Опыт", "value", 15));
    incExp = RoundHalfEvenToInt32(XmlIO::ReadValue("Опыт", "increaseInValue", 10));
    speedIncExp = RoundHalfEvenToInt32(XmlIO::ReadValue("Опыт", "speedOfIncreaseInValue", 0));
    speedMin = XmlIO::ReadValue("Передвижение", "speedMin", 1);
    speedMax = XmlIO::ReadValue("Передвижение", "speedMax", 1);
    rotationKoef0 = XmlIO::ReadValue("Передвижение", "rotationKoef0", 0.25f);
    rotationMin = XmlIO::ReadValue("Передвижение", "rotationMin", 1);
    rotationMax = XmlIO::ReadValue("Передвижение", "rotationMax", 1);
}

void ChastiTela::ReadPartValues(Cube& cube) {
    // Read in the order the table lists them, so that each lookup is a probe of the next element.
    const std::string& key = cube.nameChast;
    // Prices and levels are cut toward zero, not rounded: 9.9 gives 9.
    cube.dnk = TruncToInt32(XmlIO::ReadValueOptimized(key, "price", static_cast<float>(cube.dnk)));
    cube.dnkUpdt = XmlIO::ReadValueOptimized(key, "priceOfImprovement", cube.dnkUpdt);
    float value = XmlIO::ReadValueOptimized(key, "value", 0);
    float increase = XmlIO::ReadValueOptimized(key, "increaseInValue", 0);
    // The kind decides, not the name, so an arrow called poisoned keeps its table numbers. Scaling
    // comes before the assignments because velichina and velichina0 must both receive the scaled
    // value.
    if (cube.typeDetal == TypeDetal::Яд) {
        value = PoisonScaled(value);
        increase = PoisonScaled(increase);
    }
    cube.velichina = value;
    cube.velichina0 = value;
    cube.deltaVelichina = increase;
    cube.maxLvl = TruncToInt32(XmlIO::ReadValueOptimized(key, "maximumLevel", static_cast<float>(cube.maxLvl)));
    cube.MonstrLevel = TruncToInt32(XmlIO::ReadValueOptimized(key, "requiredCreatureLevel", static_cast<float>(cube.MonstrLevel)));
    cube.speedOfDnkUpdt = XmlIO::ReadValueOptimized(key, "speedOfPriceOfImprovement", 0);
    cube.SpeedDeltaVelichina = XmlIO::ReadValueOptimized(key, "speedOfIncreaseInValue", 10);
}

void ChastiTela::ReadPartTexts(Cube& cube) {
    const std::string& key = cube.nameChast;
    cube.name0 = XmlIO::ReadStringOptimized("details", key, "name");
    cube.opisan = XmlIO::ReadStringOptimized("details", key, "description");
    // The lines below are appended, so a second read of the same entry would double them without
    // this.
    cube.sposob.clear();
    constexpr int kMaxAbilities = 4;
    for (int n = 1; n <= kMaxAbilities; ++n) {
        std::string text;
        // The first gap ends the list: with ability1, ability2 and ability4 in the table, only two
        // are taken.
        if (!XmlIO::ReadStringOptimizedNext("details", key, "ability" + std::to_string(n), text)) break;
        cube.sposob.push_back(std::move(text));
    }
    // The unit has an element of its own, so an item with four abilities still has one.
    const std::string unit = XmlIO::ReadString("details", key, "unit");
    // The not-found text is turned into an empty unit, so it cannot appear after a value.
    cube.razm = unit == XmlIO::NotFound(key) ? std::string() : unit;
}

// Overwrites the balance fields and leaves the record's level, childParams, glaz and onBody as
// they were. A new field of Cube that records need must be added here.
void ChastiTela::InitChange(ChangeMaterial& change, const Cube& cube) {
    change.velichina0 = cube.velichina;
    change.updateVel = cube.deltaVelichina;
    change.dnk = cube.dnk;
    change.dnkUpdate = cube.dnkUpdt;
    change.monstrLevel = cube.MonstrLevel;
    change.speed = cube.dopSpeed;
    change.iconScale = cube.iconScale;
    change.typeDetal = cube.typeDetal;
    change.damage = cube.dopDam;
    change.hp = cube.dopHp;
    change.conturKoef = 0.99f;
    change.maxLevel = cube.maxLvl;
    change.SpeedDeltaVelichina = cube.SpeedDeltaVelichina;
    change.speedOfDnkUpdt = cube.speedOfDnkUpdt;
}

float ChastiTela::CalculateVelichina(const Cube& m) {
    return ValueAtLevel(m.velichina0, m.deltaVelichina, m.SpeedDeltaVelichina, m.level);
}

float ChastiTela::CalculateVelichina(const ChangeMaterial& m, float koef) {
    float total = ValueAtLevel(m.velichina0, m.updateVel, m.SpeedDeltaVelichina, m.level) * koef;
    for (const auto& child : m.childParams) {
        // A merged copy has its own level but shares the base and increases of the record. With
        // base 10, increase 2 and koef 1.5, a record at level 1 with one copy at level 2 gives 15
        // + 18 = 33.
        const float copy = ValueAtLevel(m.velichina0, m.updateVel, m.SpeedDeltaVelichina, child.level) * koef;
        total = total + copy;
    }
    return total;
}

float ChastiTela::CalculateIncreaseVelichina(const Cube& m) { return CalculateIncreaseVelichina(m, m.level); }

float ChastiTela::CalculateIncreaseVelichina(const Cube& m, std::int32_t level) {
    const float inc = m.deltaVelichina;
    const float sinc = m.SpeedDeltaVelichina;
    const float l = static_cast<float>(level);
    // Gain from level to level + 1; the base value cancels out and is left out. With inc 2, sinc 1
    // and level 3, next is 9 and now is 5, so the gain is 4.
    const float next = inc * l + ((sinc * static_cast<float>(level - 1)) * 0.5f) * l;
    const float l1 = static_cast<float>(level - 1);
    const float now = inc * l1 + ((sinc * static_cast<float>(level - 2)) * 0.5f) * l1;
    return next - now;
}

std::int32_t ChastiTela::PriceSum(float pi, float spi, std::int32_t k) {
    if (k == 0) return 0;
    const float kf = static_cast<float>(k);
    const float linear = pi * kf;
    const float growth = ((spi * static_cast<float>(k - 1)) * 0.5f) * kf;
    const float sum = linear + growth;
    // Only the whole sum is rounded. With pi 2.5 and spi 0 the sums for k = 1, 2, 3 are 2, 5 and
    // 8.
    return RoundHalfEvenToInt32(static_cast<double>(sum));
}

std::int32_t ChastiTela::CalculateIncreaseDnk(const Cube& m) { return CalculateIncreaseDnk(m, m.level); }

std::int32_t ChastiTela::CalculateIncreaseDnk(const Cube& m, std::int32_t level) {
    // Price of the upgrade from level to level + 1. Subtracting rounded sums makes the single
    // prices add up exactly to the total: at 2.5 each they are 2, 3 and 3, together 8.
    return PriceSum(m.dnkUpdt, m.speedOfDnkUpdt, level) - PriceSum(m.dnkUpdt, m.speedOfDnkUpdt, level - 1);
}

std::int32_t ChastiTela::CalculateIncreaseDnk(const ChangeMaterial& m) {
    return PriceSum(m.dnkUpdate, m.speedOfDnkUpdt, m.level) - PriceSum(m.dnkUpdate, m.speedOfDnkUpdt, m.level - 1);
}

// A part at level n has had n - 1 upgrades: price 4 and upgrade price 2.5 give 4 + 5 = 9 at level
// 3.
std::int32_t ChastiTela::CalculateDnk(const Cube& m) { return m.dnk + PriceSum(m.dnkUpdt, m.speedOfDnkUpdt, m.level - 1); }

float ChastiTela::GetSpeedKoef(std::int32_t level, bool isBot) {
    const float k = isBot ? 0.95f : 0.97f;
    float r = 1;
    // Level 1 skips the loop and keeps factor 1. Level 2 gives 0.97 * (1 - 0.2 / 4) = 0.9215, or
    // 0.9025 for a bot; as i grows, the factor of a further level approaches k.
    for (std::int32_t i = 2; i <= level; ++i) {
        const std::int32_t square = i * i;
        float t = -0.2f / static_cast<float>(square);
        t = t + 1;
        t = k * t;
        r = r * t;
    }
    return r;
}

float ChastiTela::GetRotationKoef(std::int32_t level, bool isBot) { return GetSpeedKoef(level, isBot); }

std::int32_t ChastiTela::GetTotalDNK(std::int32_t dnk, const std::vector<ChastParameters>& chasti) const {
    constexpr std::int64_t kMaxTotal = 2147483646;
    std::int64_t total = std::clamp<std::int64_t>(dnk, 0, kMaxTotal);
    for (const auto& part : chasti) {
        const Cube* entry = Entry(part.id);
        if (entry == nullptr) continue;
        total += entry->dnk;
        // The worth of the upgrades so far is the price sum of levels 1 to level - 1.
        if (part.level > 1) total += PriceSum(entry->dnkUpdt, entry->speedOfDnkUpdt, part.level - 1);
        // Clamping after each part keeps the 64-bit sum from overflowing however long the list is.
        // The bounds are wider than the result's, so a part of negative worth can still offset an
        // earlier excess; the final clamp sets the real range.
        total = std::clamp<std::int64_t>(total, -kMaxTotal, kMaxTotal * 2);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, kMaxTotal));
}

std::vector<std::int32_t> ChastiTela::NewPartIndices(std::int32_t levelInRedactor, std::int32_t creatureLevel) const {
    const std::int32_t seen = levelInRedactor == 0 ? 1 : levelInRedactor;
    const std::int32_t now = creatureLevel == 0 ? 1 : creatureLevel;
    std::vector<std::int32_t> indices;
    for (std::size_t k = 0; k < objCube.size(); ++k) {
        // Seen 3 and now 5 select parts requiring level 4 or 5. The results are indices, so add 1
        // before passing one to Entry.
        if (seen < objCube[k].MonstrLevel && objCube[k].MonstrLevel <= now) indices.push_back(static_cast<std::int32_t>(k));
    }
    return indices;
}

}  // namespace vantrel
