/*
 * Runs a short start-up sequence for match and menu creatures, driven by OnFrame. Conversion takes
 * two calls: the first swaps the solid circles for boxes under a manual composite, the second
 * generates its geometry and clears needConvertColliders. Merging works on two lists that must
 * agree: collidersToOptimize holds the relays still in play, controllerColliders the zones that
 * get switched. Absorb drops a merged zone from both and hands its relays to the zone that took
 * it.
 */
#include "creature/parts/collider_conversion.h"

#include "creature/parts/move_base.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

void CreatureColliders::OnFrame() {
    if (!multiplayer && !menu) return;
    ConvertColliders();
    // The counter advances only in a match and stops at 10, so menu creatures are converted but
    // never merged.
    if (!multiplayer || frame > 9) return;
    // The zones of every jaw exist by the third frame; later ones are not merged.
    if (frame++ == 2) OptimizeColliders();
}

void CreatureColliders::ConvertColliders() {
    if (!needConvertColliders) return;
    if (compositeCollider2D) {
        needConvertColliders = false;
        compositeCollider2D->GenerateGeometry();
        return;
    }
    auto& composite = GetObject().AddComponent<engine::CompositeCollider2D>();
    composite.SetGeneration(engine::CompositeGeneration2D::Manual);
    composite.SetOffsetDistance(kCompositeDistance);
    composite.SetVertexDistance(kCompositeDistance);
    compositeCollider2D = engine::Ref<engine::CompositeCollider2D>(&composite);

    std::vector<engine::Ref<engine::CircleCollider2D>> circles = GetObject().GetComponentsInChildren<engine::CircleCollider2D>();
    // Walks backwards, since erasing entry i shifts only the entries after it, which have been
    // handled already.
    for (std::size_t i = circles.size(); i-- > 0;) {
        engine::CircleCollider2D& circle = *circles[i];
        if (circle.IsTrigger()) continue;
        circle.SetEnabled(false);
        // The box stands where the circle stood, its offset included.
        engine::AddBoxInPlaceOf(circle);
        engine::Destroy(circle);
        circles.erase(circles.begin() + std::ptrdiff_t(i));
    }
    // The triggers left are what locomotion switches with the creature's visibility.
    if (auto move = GetObject().GetComponent<MoveBase>()) move->cols.assign(circles.begin(), circles.end());
}

// distanceSquared is written only when a zone is found, so it means nothing when the result is -1.
// Equal radii qualify; on equal distances the higher index stays chosen, because the comparison is
// strict.
int CreatureColliders::NearestAbsorbable(int a, int limit, float& distanceSquared) const {
    const ChelColEnter1& zone = *collidersToOptimize[std::size_t(a)];
    int nearest = -1;
    for (int b = int(collidersToOptimize.size()) - 1; b >= 0; --b) {
        if (b == a) continue;
        const ChelColEnter1& other = *collidersToOptimize[std::size_t(b)];
        if (other.countenter2ColliederFromOptimize > limit || other.R > zone.R) continue;
        float dx = other.position.x - zone.position.x, dy = other.position.y - zone.position.y;
        float d2 = dx * dx + dy * dy;
        if (nearest < 0 || d2 < distanceSquared) {
            nearest = b;
            distanceSquared = d2;
        }
    }
    return nearest;
}

void CreatureColliders::Absorb(ChelColEnter1& into, int index) {
    // The handle is copied out before the erase shifts the slots. `into` refers to the relay
    // itself, not to a slot, so it stays valid.
    engine::Ref<ChelColEnter1> absorbed = collidersToOptimize[std::size_t(index)];
    collidersToOptimize.erase(collidersToOptimize.begin() + index);
    engine::Collider2D* zone = absorbed->enter1Collieder.TryGet();
    std::erase_if(controllerColliders, [zone](const engine::Ref<engine::Collider2D>& c) { return c.TryGet() == zone; });
    into.enter2ColliederFromOptimize.push_back(absorbed);
    // The absorbed zone's own relays move along, which keeps the list one level deep: taking a
    // zone that holds 2 relays adds 3 entries.
    for (const auto& relay : absorbed->enter2ColliederFromOptimize) into.enter2ColliederFromOptimize.push_back(relay);
    absorbed->enter2ColliederFromOptimize.clear();
    absorbed->countenter2ColliederFromOptimize = 0;
    into.countenter2ColliederFromOptimize = int(into.enter2ColliederFromOptimize.size());
    if (zone) engine::Destroy(*zone);
}

void CreatureColliders::OptimizeColliders() {
    // Relays whose jaw has gone meanwhile take no part.
    std::erase_if(collidersToOptimize, [](const engine::Ref<ChelColEnter1>& relay) { return !relay; });
    const int n = int(collidersToOptimize.size());
    if (n < kMinZonesToMerge) return;
    const int limit = n / 5;
    int a = n - 1;
    // After a merge the scan restarts from the end, since indices have shifted and a grown zone
    // may now reach neighbours it refused before. It still ends, because each merge removes one
    // entry.
    while (a >= 0) {
        ChelColEnter1& zone = *collidersToOptimize[std::size_t(a)];
        float distanceSquared = 0;
        int b = zone.countenter2ColliederFromOptimize > limit ? -1 : NearestAbsorbable(a, limit, distanceSquared);
        bool merge = false;
        if (b >= 0) {
            // d is the distance from this zone's centre to the neighbour's far edge. Take R 3 and
            // a neighbour of R 1: at distance 1.5, d is 2.5 and it is already covered; at 2.5, d
            // is 3.5, below 3 * 1.33 = 3.99, so the zone grows; at 3.2, d is 4.2 and nothing
            // merges.
            float d = std::sqrt(distanceSquared) + collidersToOptimize[std::size_t(b)]->R;
            if (d < zone.R) {
                merge = true;
            } else if (d < zone.R * kMaxGrowth && zone.enter1Collieder && zone.scaleCollider > 0) {
                // R includes the scale and the collider's radius does not: with scaleCollider 2, d
                // 3.5 sets a radius of 1.75. R is then read back, so it matches what the collider
                // holds.
                zone.enter1Collieder->SetRadius(d / zone.scaleCollider);
                zone.R = zone.enter1Collieder->Radius() * zone.scaleCollider;
                merge = true;
            }
        }
        if (!merge) {
            --a;
            continue;
        }
        Absorb(zone, b);
        a = int(collidersToOptimize.size()) - 1;
    }
}

void CreatureColliders::ControllerCollidersActive(bool active) {
    if (!multiplayer && !multiplayerBot) return;
    for (const auto& collider : controllerColliders)
        if (collider) collider->SetEnabled(active);
}

}  // namespace vantrel
