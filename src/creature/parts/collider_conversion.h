#pragma once
/// Cheaper physics for creatures that carry many colliders: the match creatures and the demo
/// creatures of the main menu.
///
/// - Conversion: the creature's solid circles (one per body segment and part) become boxes of
///   the circle's diameter joined into one composite collider, whose outline is made once, on
///   the next frame, instead of on every change. Trigger circles stay as they are and become the
///   colliders that the creature's locomotion (`MoveBase::cols`) switches with visibility.
/// - Jaw-zone merging (match creatures with ten or more jaw zones, once, on the third frame):
///   a zone absorbs the nearest zone no larger than itself when that one lies inside it, or
///   within 1.33 of its radius (the zone then grows to cover it); a zone absorbs at most a fifth
///   of the zones counted at the start.
/// - In a match the jaw zones are switched on only while the creature's eyes see something.
///
/// The creature's statistics own this state; the component runs it each frame. Main thread only.

#include "creature/parts/jaw_zone_relay.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace vantrel {

class CreatureColliders : public engine::Component {
public:
    /// Pieces closer than twice this join without a seam; outline points closer than it merge.
    static constexpr float kCompositeDistance = 0.02f;
    /// A zone may grow by at most this factor to take in a neighbour.
    static constexpr float kMaxGrowth = 1.33f;
    /// Fewer jaw zones than this are left alone.
    static constexpr int kMinZonesToMerge = 10;

    bool multiplayer = false;
    bool multiplayerBot = false;
    bool menu = false;

    /// The outer jaw zones (each jaw zone adds its own when it starts).
    std::vector<engine::Ref<engine::Collider2D>> controllerColliders;
    /// The relays of those zones.
    std::vector<engine::Ref<ChelColEnter1>> collidersToOptimize;
    bool needConvertColliders = true;
    engine::Ref<engine::CompositeCollider2D> compositeCollider2D;
    int frame = 0;

    void OnFrame() override;

    /// First call: builds the composite from boxes; second call: makes its outline.
    void ConvertColliders();
    /// Merges the jaw zones (see above).
    void OptimizeColliders();
    /// A match creature's or bot's jaw zones on or off; other creatures keep theirs on.
    void ControllerCollidersActive(bool active);

private:
    /// The zone nearest to `a` that it may absorb, or -1.
    int NearestAbsorbable(int a, int limit, float& distanceSquared) const;
    void Absorb(ChelColEnter1& into, int index);
};

}  // namespace vantrel
