/*
 * Decides which parts of a creature stay fully active when they overlap. Each known part gets a
 * slightly shrunken box in a private collision world, with a second box for a mirrored twin, and
 * the boxes are queried in part order. Overlapping parts of different ids demote the later one;
 * equal ids leave one main part, and the other points to it by index. A second pass then disables
 * near-identical duplicates of ids that occur too often. Verdicts are written straight into the
 * creature's parts, so the order of the parts and of the two passes shapes the result.
 */
#include "creature/model/anti_stacking.h"

#include "creature/model/part_catalogue.h"
#include "engine/physics3d/collision_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantrel {

namespace {

using engine::physics3d::BoxShape;
using engine::physics3d::ColliderDesc;
using engine::physics3d::ColliderId;
using engine::physics3d::CollisionWorld;
using Status = ChastParameters::ChastStatus;
using Mirror = ChastParameters::Mirror;

// Boxes are a tenth smaller than their parts, so parts that merely touch do not count as
// overlapping.
constexpr float kProxyShrink = 0.9f;
// Parts on the body all get this depth, so their stored z cannot keep them apart.
constexpr float kOnBodyDepth = -1.7f;
constexpr float kCheckerOrigin = 5000;

/// Rotation from Euler angles in degrees, applied z, then x, then y.
glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

/// The proxy of one part instance.
struct Proxy {
    // Index into the creature's parts. A mirrored part has two proxies with the same index, and a
    // verdict on either one applies to the whole part.
    std::size_t part;
    ColliderId box;
    // The box of the other half of a mirrored pair, which must not count as an overlap.
    std::optional<ColliderId> childBox;
    float scale;
    glm::mat4 world;
    BoxShape shape;
};

bool IsEyeForDistance(TypeDetal kind) { return kind == TypeDetal::Глаз || kind == TypeDetal::Фасеточный; }

bool MergesBySize(TypeDetal kind) {
    const auto k = static_cast<int>(kind);
    // Tests the numeric values of the enum, so reordering `TypeDetal` would change which kinds
    // keep their largest part instead of their first.
    return (k >= 0 && k <= 4) || (k >= 10 && k <= 14);
}

// Holds one check's boxes and works on the creature's own part list, which must outlive it and
// keep its order. `Place` has to run before `CheckAll`.
class Checker {
public:
    Checker(Creature& creature, const ChastiTela& catalogue) : parts_(creature.chast), catalogue_(catalogue) {}

    void Place(std::uint8_t index) {
        // All boxes share this offset, so their positions relative to each other are unaffected.
        // Index 3 puts the check at height 5030, index 255 at 7550.
        checker_ = glm::translate(glm::mat4(1.0f), glm::vec3(kCheckerOrigin, kCheckerOrigin + 10.0f * float(index), 0));
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            // Such a part has no box, so it keeps the status it was reset to and cannot demote
            // others.
            if (catalogue_.Entry(parts_[i].id) == nullptr) continue;  // not a part this catalogue knows
            const std::size_t first = Add(i, false);
            if (parts_[i].hasMirror == Mirror::Mirror) {
                const std::size_t twin = Add(i, true);
                // Linked by index because the second `Add` may reallocate the list and leave
                // references dangling.
                proxies_[first].childBox = proxies_[twin].box;
                proxies_[twin].childBox = proxies_[first].box;
            }
        }
    }

    void CheckAll() {
        // The order decides who wins: an earlier part is judged as A, and ties and conflicts go in
        // its favour.
        for (std::size_t i = 0; i < proxies_.size(); ++i) CheckOne(i);
    }

private:
    std::size_t Add(std::size_t partIndex, bool advPart) {
        const auto& part = parts_[partIndex];
        // Both look-ups are dereferenced unchecked, so `Add` may be called only for ids that
        // `Place` has found in the catalogue.
        const Cube& cube = *catalogue_.Entry(part.id);
        const ChangeMaterial& record = *catalogue_.Record(part.id);
        float scale = 0;
        const glm::mat4 local = CheckCorrectionCreature::ProxyTransform(part, record.iconScale, record.onBody, advPart, scale);
        // The boxes are in the part models' units; the check judges them at the record's own part
        // size, as it always has, so no stored creature changes its verdict with the models' size.
        const BoxShape shape{cube.box.center / kPartModelScale, cube.box.size / kPartModelScale};
        Proxy proxy{partIndex, {}, std::nullopt, scale, checker_ * local, shape};
        ColliderDesc desc{proxy.shape, proxy.world};
        // Proxy 0 carries 1 and proxy 4 carries 5; `CheckOne` subtracts one to get back to the
        // index. It must be read before the proxy is appended.
        desc.userData = proxies_.size() + 1;  // 0 is no proxy
        proxy.box = world_.Add(desc);
        proxies_.push_back(proxy);
        return proxies_.size() - 1;
    }

    void CheckOne(std::size_t index) {
        const Proxy& proxy = proxies_[index];
        // Read at the part's turn, not beforehand: a part made a duplicate by an earlier one makes
        // no query of its own.
        const Status status = parts_[proxy.part].status;
        if (status != Status::FullActive && status != Status::FullActiveOnlyCheatRoom) return;
        const glm::vec3 center(proxy.world * glm::vec4(proxy.shape.center, 1.0f));
        // The centre goes through the full transform but the size takes only the scale. A size of
        // 2 at scale 0.9 gives a half extent of 0.9.
        const glm::vec3 half = proxy.scale * (proxy.shape.size * 0.5f);
        const std::size_t count = world_.OverlapBox(center, half, engine::physics3d::kAllLayers, hits_);
        for (std::size_t h = 0; h < count; ++h) {
            const ColliderId hit = hits_[h];
            if (hit == proxy.box || (proxy.childBox && hit == *proxy.childBox)) continue;
            const std::uint64_t other = world_.Get(hit).userData;
            if (other == 0 || other > proxies_.size()) continue;  // not one of this check's proxies
            Judge(proxy, proxies_[other - 1]);
        }
        // A box that has had its turn is switched off, so later queries do not find it and judge
        // the same pair again with the roles swapped.
        world_.SetEnabled(proxy.box, false);
    }

    /// The verdict for one overlapping pair, A checked first.
    void Judge(const Proxy& proxyA, const Proxy& proxyB) {
        auto& a = parts_[proxyA.part];
        auto& b = parts_[proxyB.part];
        // Tested again for each hit, since an earlier verdict in the same query may have changed
        // A. The statuses are compared by number, so their order in the enum matters.
        if (static_cast<int>(a.status) > 1 || static_cast<int>(b.status) > 1) return;
        const TypeDetal kindA = catalogue_.Entry(a.id)->typeDetal;
        const TypeDetal kindB = catalogue_.Entry(b.id)->typeDetal;
        if (kindA != kindB || a.id != b.id) {
            b.status = Status::FullActiveOnlyCheatRoom;
            return;
        }
        // Main part indexes are stored in eight bits, so 255 is the highest that fits.
        const auto indexA = static_cast<std::uint8_t>(proxyA.part);
        const auto indexB = static_cast<std::uint8_t>(proxyB.part);
        if (MergesBySize(kindA)) {
            if (a.scale < b.scale) {
                // B takes over A's standing before `MakeDuplicate` overwrites it. If part 2 at
                // scale 0.8 meets part 5 at 1.0, part 5 inherits the status of part 2, and part 2
                // then points to 5. At equal scales the earlier part stays.
                b.status = a.status;
                b.setMainPartIndex = a.setMainPartIndex;
                b.mainPartIndex = a.mainPartIndex;
                MakeDuplicate(a, indexB);
            } else {
                MakeDuplicate(b, indexA);
            }
            return;
        }
        // For the other kinds size plays no role: the later part becomes the duplicate, and its
        // box is removed so that it takes no part in later queries.
        MakeDuplicate(b, indexA);
        world_.SetEnabled(proxyB.box, false);
    }

    static void MakeDuplicate(ChastParameters& part, std::uint8_t mainIndex) {
        part.status = Status::OnlyViewOnClient;
        part.mainPartIndex = mainIndex;
        // The flag is needed because index 0 is a real part and cannot stand for "no main part".
        part.setMainPartIndex = true;
    }

    std::vector<ChastParameters>& parts_;
    const ChastiTela& catalogue_;
    CollisionWorld world_;
    std::vector<Proxy> proxies_;
    glm::mat4 checker_{1.0f};
    std::array<ColliderId, CheckCorrectionCreature::kOverlapBuffer> hits_{};
};

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

glm::mat4 CheckCorrectionCreature::ProxyTransform(const ChastParameters& part, float iconScale, bool onBody, bool advPart,
                                                  float& proxyScale) {
    const bool flipped = part.hasMirror == Mirror::Rigth || advPart;
    const glm::vec3 position(flipped ? -part.pos.x : part.pos.x, part.pos.y, onBody ? kOnBodyDepth : part.pos.z);
    const float smallest = iconScale * 0.4f * 0.5f;
    // Very small parts are tested at a minimum size. With an icon scale of 1 the minimum is 0.2
    // and the limit 0.18: a part at 0.17 is raised to 0.2, while one at 0.19 stays as it is. The
    // shrink is applied afterwards, giving 0.18 and 0.171.
    const float s = part.scale < smallest * kProxyShrink ? smallest : part.scale;
    proxyScale = s * kProxyShrink;
    glm::vec3 euler(part.pow.x + part.dopPow, part.pow.y, part.pow.z);
    // A right-side part and a mirrored twin turn alike (see CreateCreature::CheckRotationParam).
    if (flipped) {
        euler.y = -part.pow.y;
        euler.z = part.pow.z + 180;
    }
    // Read from right to left: the box is scaled, then turned, then moved, so the position is not
    // affected by the scale.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(EulerDegrees(euler));
    return glm::scale(m, glm::vec3(proxyScale));
}

void CheckCorrectionCreature::Check(Creature& creature, const ChastiTela& catalogue) {
    // Wraps from 255 to 0, so successive checks cycle through 256 heights.
    correctionIndex = static_cast<std::uint8_t>(correctionIndex + 1);
    for (auto& part : creature.chast) {
        // Earlier verdicts must go first: a part still marked as a duplicate would be skipped by
        // the check and never become active again.
        part.status = ChastParameters::ChastStatus::FullActive;
        part.mainPartIndex = 0;
        part.setMainPartIndex = false;
    }
    Checker checker(creature, catalogue);
    checker.Place(correctionIndex);
    checker.CheckAll();
    // Has to come last, as it thins out only the duplicates that the overlap check has just
    // marked.
    ControllCreature(creature, catalogue, CorrectionSettings::Current());
}

void CheckCorrectionCreature::ControllCreature(Creature& creature, const ChastiTela& catalogue, const CorrectionSettings& settings) {
    auto& parts = creature.chast;
    std::vector<std::uint8_t> counts(catalogue.Size(), 0);
    for (const auto& part : parts) {
        // Ids start at 1, so id 1 is counted in slot 0. Unknown ids are left out, which keeps the
        // index in range.
        if (catalogue.Entry(part.id) != nullptr) counts[static_cast<std::size_t>(part.id - 1)] += 1;
    }
    for (std::size_t id = 1; id <= catalogue.Size(); ++id) {
        const std::uint8_t count = counts[id - 1];
        if (count <= settings.targetCountPart) continue;
        const TypeDetal kind = catalogue.objCube[id - 1].typeDetal;
        // Tails have to pass both limits before any is removed.
        if (kind == TypeDetal::Хвост && count < settings.targetCountPartHvost) continue;
        const float threshold = IsEyeForDistance(kind) ? settings.deltaPositionGlaz : settings.deltaPosition;
        // A zero or negative threshold turns thinning off for the kind; written this way, the test
        // also rejects NaN.
        if (!(threshold > 1e-7f)) continue;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            // The status is read afresh, so a part disabled a moment ago cannot disable others. Of
            // three duplicates in one spot, the first disables the other two and remains.
            if (static_cast<std::size_t>(parts[p].id) != id || parts[p].status != Status::OnlyViewOnClient) continue;
            for (std::size_t q = 0; q < parts.size(); ++q) {
                if (q == p || static_cast<std::size_t>(parts[q].id) != id || parts[q].status != Status::OnlyViewOnClient) continue;
                // The threshold is a squared distance: 0.04 means 0.2 units. Removal does not stop
                // when the count falls to the target; every duplicate this close in place, scale
                // and turn goes.
                if (SquaredDistance(parts[p].pos, parts[q].pos) <= threshold && std::fabs(parts[p].scale - parts[q].scale) <= 0.05f &&
                    std::fabs(parts[p].dopPow - parts[q].dopPow) <= 1.0f) {
                    parts[q].status = Status::Disable;
                }
            }
        }
    }
}

namespace creature_correction {

void UpdateCreatureToNewParams(Creature& creature, const ChastiTela& catalogue) {
    // The statuses are settled first, so `SetParams` runs on the new verdicts.
    CheckCorrectionCreature::Check(creature, catalogue);
    creature.SetParams();
}

void ConvertCreatureToNewVersion(Creature& creature, const ChastiTela& catalogue) {
    creature.telo.dlina = std::max(creature.telo.dlina, 0.2f);
    for (auto& part : creature.chast) {
        const Cube* entry = catalogue.Entry(part.id);
        if (entry == nullptr) continue;
        const float s = 0.4f * entry->iconScale;
        // With an icon scale of 1 the part is held between 0.2 and 0.6. This must precede the
        // check, because scale sets the box sizes and decides which duplicate stays.
        part.scale = std::clamp(part.scale, 0.5f * s, 1.5f * s);
    }
    UpdateCreatureToNewParams(creature, catalogue);
}

}  // namespace creature_correction

}  // namespace vantrel
