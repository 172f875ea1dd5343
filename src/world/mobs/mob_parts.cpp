// The parts of a generated mob: how many slots it has, which part goes into each, what it pays,
// the upgrades its leftover budget buys, and its four statistic levels. Every draw is taken in
// the order written here; an attempt that fails still spends its draws.
#include "world/mobs/generation_mobs.h"

#include "creature/model/achievements.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/mouth_biting.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/object.h"
#include "framework/core/fast_random.h"
#include "platform/log/log_sink.h"
#include "world/mobs/bot_move.h"

#include <algorithm>
#include <string>

namespace vantrel::world {
namespace {

using MyFramework::FastRandom;

/// Relative heights of the mouth (at the head) and of the first mover (at the tail).
constexpr float kHeadEnd = 1.15f;
// Both ends lie past the 0.9 share of the length at which Spawn treats a part as sitting on the
// end. So the first mover is placed from below the tail, unmirrored and with its angle set to 0.
constexpr float kTailEnd = -1.15f;
/// Kinds of extra part: mouth, eye, mover, defence.
enum ExtraKind : std::int32_t { kExtraMouth = 1, kExtraEye = 2, kExtraMover = 3, kExtraDefence = 4, kExtraEnd = 5 };
/// Extra eyes stop once a mob has more than this many.
constexpr std::int32_t kMostEyesBeforeExtra = 3;
/// Attempts at extra parts per slot.
constexpr std::int32_t kAttemptsPerSlot = 4;
/// Upgrade passes per a x a x level: random rows for the first three, every row for two more.
constexpr std::int64_t kRandomPasses = 3;
// The total number of passes, not an addition to the random ones: passes 3u to 5u - 1 visit every
// row.
constexpr std::int64_t kAllPasses = 5;
/// Predators put this share of their statistic draws into damage (times `hish`).
constexpr float kDamageShare = 0.33f;
constexpr std::int32_t kStatisticLevelsWithoutPlayer = 10;

// Judges by the components on the built part, not by the list it was drawn from.
bool IsPredatorMouth(const engine::Object& part) {
    return part.GetComponent<Chelust2>() || part.GetComponent<ChelustVseyadnaya>();
}

}  // namespace

// In the menu this returns before any draw, so menu mobs spend none on the mouth family.
const std::vector<std::int32_t>& GenerationMobs::GetRot(bool peace) {
    if (menu) return chelustiPlot;
    switch (DrawMouthFamily(false, peace)) {
        case MouthFamily::hobotoki: return hobotoki;
        case MouthFamily::chelustiPlot: return chelustiPlot;
        case MouthFamily::chelustiTrav: return chelustiTrav;
        case MouthFamily::chelustVseyad: return chelustVseyad;
    }
    // Reached only by a value outside the enum; the function still has to return a list.
    return hobotoki;
}

const std::vector<std::int32_t>& GenerationMobs::GetPeredvig() {
    return FastRandom::RANGE_FROM_ZERO(2) == 0 ? hvosti : uskoriteli;
}

const std::vector<std::int32_t>& GenerationMobs::GetGlaza() { return FastRandom::RANGE_FROM_ZERO(2) == 0 ? glaza : glazaNaNogke; }

const std::vector<std::int32_t>& GenerationMobs::GetZashita() {
    switch (FastRandom::RANGE_FROM_ZERO(3)) {
        case 0: return yads;
        case 1: return ships;
        default: return electros;
    }
}

// Picks an index into objCube that the mob's level allows, or -1 when the list has none; Chast and
// ChastXY turn -1 into an empty result. One draw chooses between random tries and the walk from
// the end. With an empty list the loop runs zero times, so no draw is asked for a range of 0.
std::int32_t GenerationMobs::GetChast(const std::vector<std::int32_t>& ch) {
    const std::vector<Cube>& entries = Catalogue().objCube;
    auto allowed = [&](std::int32_t index) {
        return index >= 0 && std::size_t(index) < entries.size() && entries[std::size_t(index)].MonstrLevel <= level;
    };
    const auto count = static_cast<std::int32_t>(ch.size());
    if (FastRandom::RANGE_FROM_ZERO(2) == 1) {
        // Stops at the first allowed entry, so the number of draws spent depends on the level and
        // the list. A list of 4 gets up to 12 tries, then falls through to the walk below.
        for (std::int32_t t = 0; t < 3 * count; ++t) {
            const std::int32_t entry = ch[std::size_t(FastRandom::RANGE_FROM_ZERO(count))];
            if (allowed(entry)) return entry;
        }
    }
    // Walks backwards without draws, so the allowed entry nearest the end of the list wins.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it)
        if (allowed(*it)) return *it;
    return -1;
}

// Checks the price, places the part on the outline and pays for it. `pos0` is a share of the body
// length, scaled here by f(dlina). `contr` skips only the budget check: a forced part is still
// paid for and may take `dnk` below zero.
PlacedPart GenerationMobs::Chast(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float ugl0, float sc0,
                                 bool contr) {
    if (ch0 < 0 || std::size_t(ch0) >= Catalogue().objCube.size()) return {};
    const std::int32_t price = Catalogue().objCube[std::size_t(ch0)].dnk;
    // Something must be left after paying: with 10 left, a price of 9 passes and a price of 10 is
    // refused.
    if (!contr && dnk - price <= 0) return {};
    PlacedPart placed = Spawn(creature, m, ch0, pos0 * f(dlina), ugl0, sc0);
    // Spawn returns nothing when the ray misses a side or the place is crowded, and then the mob
    // pays nothing.
    if (placed[0]) dnk -= price;
    return placed;
}

// The counterpart of Chast for parts on the face. Only `pos0` is scaled by the body length;
// `pos0X` is passed on as it is.
PlacedPart GenerationMobs::ChastXY(Creature& creature, engine::Object& m, std::int32_t ch0, float pos0, float pos0X, float ugl0,
                                   float sc0, bool contr) {
    if (ch0 < 0 || std::size_t(ch0) >= Catalogue().objCube.size()) return {};
    const std::int32_t price = Catalogue().objCube[std::size_t(ch0)].dnk;
    if (!contr && dnk - price <= 0) return {};
    PlacedPart placed = SpawnXY(creature, m, ch0, pos0 * f(dlina), pos0X, ugl0, sc0);
    if (placed[0]) dnk -= price;
    return placed;
}

void GenerationMobs::Chasti(Creature& creature, bool peace) {
    const std::int32_t a = DrawSlotCount(level);
    std::vector<Row> rows(static_cast<std::size_t>(a));
    // Row 0 is the mouth's; it stays empty when no mouth fits, and the others follow it.
    std::size_t filled = 1;
    // The mouth goes first because its kind weights the statistic draws, which PlaceMouth takes
    // before the eye's draws below.
    PlaceMouth(creature, peace, rows);
    engine::Object& m = *obj1;

    // Records a placed part in the next free row. Call it straight after Chast or ChastXY: it
    // takes the last entry of `creature.chast` as the record of this part.
    auto take = [&](const PlacedPart& placed) {
        if (!placed[0] || filled >= rows.size()) return false;
        for (const auto& part : placed)
            if (part) part->changeMaterial.decorBot = decorBot;
        rows[filled].parts = placed;
        rows[filled].record = creature.chast.size() - 1;
        ++filled;
        return true;
    };

    {
        // The first eye is the head of the list, with no draw and no level check. If the list is
        // empty, the draws below are still spent and ChastXY refuses the -1.
        const std::int32_t eye = glaza.empty() ? -1 : glaza[0];
        const float pos0 = FastRandom::RANGE_INTERVAL(0.2f);
        // SpawnXY moves an eye closer than 0.15 to the middle line onto it and drops its angle and
        // mirror.
        const float pos0X = FastRandom::RANGE_INTERVAL(0.2f);
        const auto angle = static_cast<float>(FastRandom::RANGE_INTERVAL(15));
        const float scale = FastRandom::RANGE(0.5f, 1.5f);
        if (take(ChastXY(creature, m, eye, pos0, pos0X, angle, scale, true))) numGlaz += 1;
    }
    {
        const std::int32_t mover = GetChast(GetPeredvig());
        // Draws go into named values before the call because C++ leaves the order of argument
        // evaluation open, which would make the draw order depend on the compiler.
        const float scale = FastRandom::RANGE(0.5f, 1.5f);
        take(Chast(creature, m, mover, kTailEnd, 0, scale, true));
    }
    // Failed attempts count too, so a mob that finds no room still ends: 3 slots give at most 12
    // attempts.
    for (std::int32_t attempt = 0; attempt < kAttemptsPerSlot * a && filled < rows.size() && dnk >= 1; ++attempt) {
        const std::int32_t kind = FastRandom::RANGE(kExtraMouth, kExtraEnd);
        if (kind == kExtraMouth) {
            // Draws a family anew, so an extra mouth may differ from the first; it changes neither
            // `hishnik` nor the statistics.
            const std::int32_t mouth = GetChast(GetRot(peace));
            const float pos0 = FastRandom::RANGE(0.5f, 1.0f);
            const float angle = FastRandom::RANGE(14.5f, 29.0f);
            const float scale = FastRandom::RANGE(0.5f, 1.5f);
            take(Chast(creature, m, mouth, pos0, angle, scale, false));
        } else if (kind == kExtraEye) {
            // Leaves before the eye's own draws, so a skipped eye spends only the draw of its
            // kind.
            if (numGlaz > kMostEyesBeforeExtra) continue;
            const std::int32_t eye = GetChast(GetGlaza());
            const float pos0 = FastRandom::RANGE_INTERVAL(0.65f);
            // Catalogue ids start at 1 while list entries are indices from 0, hence the + 1.
            const ChangeMaterial* record = eye >= 0 ? Catalogue().objData(eye + 1) : nullptr;
            bool placed = false;
            // Eyes marked `onBody` go on the face and need an extra draw for x; the others go on
            // the outline. The two branches spend different numbers of draws.
            if (record && record->onBody) {
                const float pos0X = FastRandom::RANGE_INTERVAL(0.8f);
                const float angle = FastRandom::RANGE_INTERVAL(14.5f);
                const float scale = FastRandom::RANGE(0.5f, 1.5f);
                placed = take(ChastXY(creature, m, eye, pos0, pos0X, angle, scale, false));
            } else {
                const float angle = FastRandom::RANGE_INTERVAL(14.5f);
                const float scale = FastRandom::RANGE(0.5f, 1.5f);
                placed = take(Chast(creature, m, eye, pos0, angle, scale, false));
            }
            if (placed) numGlaz += 1;
        } else if (kind == kExtraMover) {
            const std::int32_t mover = GetChast(GetPeredvig());
            const float pos0 = -FastRandom::Value();
            const float angle = FastRandom::RANGE(-29.0f, -14.5f);
            const float scale = FastRandom::RANGE(0.5f, 1.5f);
            take(Chast(creature, m, mover, pos0, angle, scale, false));
        } else {
            const std::int32_t defence = GetChast(GetZashita());
            const float pos0 = FastRandom::RANGE_INTERVAL(0.8f);
            const float angle = FastRandom::RANGE_INTERVAL(14.5f);
            const float scale = FastRandom::RANGE(0.5f, 1.5f);
            take(Chast(creature, m, defence, pos0, angle, scale, false));
        }
    }
    // Drops the unused rows so that Upgrade draws only among filled ones. Row 0 stays even without
    // a mouth, and `a` keeps the original slot count for the number of passes.
    rows.resize(filled);
    Upgrade(creature, rows, a);
}

void GenerationMobs::PlaceMouth(Creature& creature, bool peace, std::vector<Row>& rows) {
    const std::int32_t mouth = GetChast(GetRot(peace));
    const float scale = FastRandom::RANGE(0.5f, 1.5f);
    const PlacedPart placed = Chast(creature, *obj1, mouth, kHeadEnd, 0, scale, true);
    auto mover = obj1->GetComponent<BotMove>();
    if (!placed[0]) {
        platform::LogInfo("mob generation", "Ошибка генерации " + std::to_string(level) + " " + std::to_string(planet));
        // A mob without a mouth still gets its statistics, at the plain damage weight.
        AchivGenerate(creature, 1);
        return;
    }
    for (const auto& part : placed)
        if (part) part->changeMaterial.decorBot = decorBot;
    rows[0].parts = placed;
    rows[0].record = creature.chast.size() - 1;
    const engine::Object& head = placed[0]->GetObject();
    const bool predator = IsPredatorMouth(head);
    if (mover) mover->hishnik = predator;
    AchivGenerate(creature, predator ? 2.0f : 1.0f);
    if (mover) mover->sdacha = bool(head.GetComponent<RotActive>());
}

// Tests what TryUpgrade would do without changing anything. Keep the two conditions alike, or
// Upgrade may stop while a part could still rise.
bool GenerationMobs::CanRise(const Row& row) const {
    const PartOfBody* part = row.parts[0].TryGet();
    if (!part) return false;
    const ChangeMaterial& record = part->changeMaterial;
    if (dnk - ChastiTela::CalculateIncreaseDnk(record) <= 0) return false;
    // For example, a part with monstrLevel 3 on a level 5 mob rises from 1 to 2 (3 + 1) and to 3
    // (3 + 2), then stops because 3 + 3 exceeds 5, provided maxLevel allows that much.
    return record.level < record.maxLevel && record.monstrLevel + record.level <= level;
}

bool GenerationMobs::TryUpgrade(Creature& creature, Row& row) {
    PartOfBody* part = row.parts[0].TryGet();
    // A row whose part is missing (the mouth row of a mob without a mouth) is passed over.
    if (!part) return false;
    ChangeMaterial& record = part->changeMaterial;
    // Taken before the level changes, since the price is worked out from the record.
    const std::int32_t price = ChastiTela::CalculateIncreaseDnk(record);
    if (dnk - price <= 0) return false;
    bool rose = false;
    if (record.level < record.maxLevel && record.monstrLevel + record.level <= level) {
        dnk -= price;
        record.level += 1;
        rose = true;
    }
    // The mirrored twin and the creature's stored part must carry the same level as the first
    // part; one payment covers them all.
    if (PartOfBody* mirror = row.parts[1].TryGet()) mirror->changeMaterial.level = record.level;
    if (row.record < creature.chast.size()) creature.chast[row.record].level = record.level;
    return rose;
}

void GenerationMobs::Upgrade(Creature& creature, std::vector<Row>& rows, std::int32_t a) {
    // Widened before multiplying so the product cannot overflow 32 bits. With 3 slots at level 2,
    // u is 18: 54 random passes, then up to 36 over all rows. Level 0 gives 0 and no upgrades.
    const std::int64_t u = std::int64_t(a) * std::int64_t(a) * std::int64_t(level);
    if (kAllPasses * u < 1 || dnk < 1 || rows.empty()) return;
    const auto i = static_cast<std::int32_t>(rows.size());
    auto noneCanRise = [&] { return std::none_of(rows.begin(), rows.end(), [&](const Row& row) { return CanRise(row); }); };
    // Once no part can rise, the passes left would only spend draws that nothing reads after them.
    for (std::int64_t j = 0; j < kAllPasses * u && dnk > 0; ++j) {
        if (j < kRandomPasses * u) {
            Row& row = rows[std::size_t(FastRandom::RANGE_FROM_ZERO(i))];
            // One failed row does not end the upgrades, as another may still be able to rise.
            if (!TryUpgrade(creature, row) && noneCanRise()) return;
            continue;
        }
        bool rose = false;
        // TryUpgrade must stay on the left of `||`; the other way round, the rows after the first
        // rise would be skipped in that pass.
        for (Row& row : rows) rose = TryUpgrade(creature, row) || rose;
        if (!rose) return;
    }
}

// Spends `tempDnk`, a budget apart from `dnk`, on damage and health levels when there is a player
// record, and otherwise draws all four levels. `hish` weights damage: 1 gives a threshold of 0.33,
// 2 gives 0.66.
void GenerationMobs::AchivGenerate(Creature& creature, float hish) {
    ChangeMaterial& ch = createCreature->bodyRecord;
    std::int32_t damage = 1, hp = 1, speed = 1, defence = 1;
    if (const ChangeMaterial* player = PlayerRecord()) {
        while (tempDnk > 0) {
            const float v = FastRandom::Value();
            const std::int32_t price = kDamageShare * hish > v ? Statistic::MaxPlotoyad(damage) : Statistic::MaxTravoed(hp);
            // A level that costs nothing would be bought for ever.
            if (price <= 0) break;
            // The last level is bought even when it costs more than is left: 5 left and a price of
            // 8 ends at -3, which stops the loop.
            tempDnk -= price;
            // Uses the same `v` as the price above, so the level gained is the one paid for.
            if (kDamageShare * hish > v) {
                damage += 1;
            } else {
                hp += 1;
            }
        }
        // Speed and defence follow the player's levels with a small shift and cost nothing; the
        // clamps below bring results under 1 back into range.
        speed = player->levelspeed + FastRandom::RANGE_INTERVAL(2);
        defence = player->leveldefeand + FastRandom::RANGE_INTERVAL(2);
        damage = std::clamp(damage, 1, Statistic::maxLevel);
        hp = std::clamp(hp, 1, Statistic::maxLevel);
        speed = std::clamp(speed, 1, Statistic::maxLevel);
        defence = std::clamp(defence, 1, Statistic::maxLevel);
    } else {
        damage = FastRandom::RANGE(1, kStatisticLevelsWithoutPlayer);
        hp = FastRandom::RANGE(1, kStatisticLevelsWithoutPlayer);
        speed = FastRandom::RANGE(1, kStatisticLevelsWithoutPlayer);
        defence = FastRandom::RANGE(1, kStatisticLevelsWithoutPlayer);
    }
    ch.leveldamage = damage;
    ch.levelhp = hp;
    ch.levelspeed = speed;
    ch.leveldefeand = defence;
    creature.statistic.level[3] = static_cast<std::uint8_t>(damage);
    creature.statistic.level[2] = static_cast<std::uint8_t>(hp);
    creature.statistic.level[1] = static_cast<std::uint8_t>(speed);
}

}  // namespace vantrel::world
