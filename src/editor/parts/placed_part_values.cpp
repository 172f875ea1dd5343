// The placed part's record side: level and value rules, value texts, remembered colours and the
// contour factor of stored keys.

#include "editor/parts/placed_part.h"

#include "creature/model/part_catalogue.h"
#include "editor/parts/relaxed_mode.h"

#include <cmath>
#include <fmt/format.h>

namespace vantrel::editor {

engine::Ref<Svoictva> Cube::svo;
engine::Ref<ButtonObj> Cube::butt;
engine::Ref<Cube> Cube::lastSpawn;
std::int32_t Cube::numCol = 0;
// Spauwn::Resp and RebuildPart fill these lists with keys in stored form, that is with contur
// already divided by conturKoef0.
std::vector<TypeDetalMaterial> Cube::typeDetalMaterial;
std::vector<IdDetalMaterial> Cube::idDetalMaterial;
std::vector<MaterialCollectionKey> Cube::glazM;
std::vector<MaterialCollectionKey> Cube::glazOnLegM;
std::vector<MaterialCollectionKey> Cube::simlpeM;

namespace {

// Keep this equal to the limit IsLevelCorrect uses, or an upgrade allowed here could produce a
// level rejected there.
constexpr std::int32_t kMaxLevel = 500;

/// f rounded half to even at `digits` decimals, in double as the value text has always been.
double RoundHalfEven(double f, int digits) {
    const double power = std::pow(10.0, digits);
    // The even rule applies to exact halves under the default rounding mode: 0.125 at two decimals
    // becomes 12.5, then 12, and gives 0.12.
    return std::nearbyint(f * power) / power;
}

std::vector<MaterialCollectionKey> WithContour(const std::vector<MaterialCollectionKey>& keys, bool load) {
    std::vector<MaterialCollectionKey> copies;
    copies.reserve(keys.size());
    for (const MaterialCollectionKey& key : keys) {
        MaterialCollectionKey copy = MaterialCollectionKey::CopyOf(key);
        // The two directions undo each other. If the factor were 2, a stored 3 would load as 6 and
        // save as 3 again, so converting twice in one direction spoils the contour.
        copy.contur = load ? key.contur * Cube::conturKoef0 : key.contur / Cube::conturKoef0;
        copies.push_back(copy);
    }
    return copies;
}

}  // namespace

void Cube::ClearRememberedColours() {
    typeDetalMaterial.clear();
    idDetalMaterial.clear();
    glazM.clear();
    glazOnLegM.clear();
    simlpeM.clear();
}

std::string Cube::GetString(float f) {
    // The number of decimals shrinks as the value grows: 9.876 becomes 9.88 and 12.34 becomes
    // 12.3. Going back to float keeps the shortest printed form free of stray double digits.
    const int digits = f < 10 ? 2 : f < 100 ? 1 : 0;
    const float rounded = static_cast<float>(RoundHalfEven(static_cast<double>(f), digits));
    return fmt::format("{}", rounded);
}

void Cube::ChangeLevel(std::int32_t newLevel) {
    level = newLevel;
    // Must follow the new level, from which the value is derived. The bars are not touched here;
    // callers see to that with Velichin.
    velichina = ChastiTela::CalculateVelichina(*this);
}

void Cube::New0(std::int32_t lvl0) { ChangeLevel(lvl0); }

bool Cube::CanUpdate() const { return CanUpdate(level); }

bool Cube::CanUpdate(std::int32_t atLevel) const {
    // Both limits are strict because this asks about the next level: with maxLvl 10, level 9 may
    // rise and level 10 may not, unless the relaxed mode is on.
    return atLevel < kMaxLevel && (atLevel < maxLvl || UltimateRedactor::IsUltimate());
}

std::vector<MaterialCollectionKey> Cube::SetupContureToLoad(const std::vector<MaterialCollectionKey>& keys) {
    return WithContour(keys, true);
}

std::vector<MaterialCollectionKey> Cube::SetupContureToSave() const { return WithContour(materialsKey, false); }

std::vector<MaterialCollectionKey> Cube::SetupContureToSave(const std::vector<MaterialCollectionKey>& keys) {
    return WithContour(keys, false);
}

// The band is the same on both sides of zero, and its edges are outside it.
bool Cube::isNoGlazOne(float pos) { return std::fabs(pos) < 0.185f; }

}  // namespace vantrel::editor
