#pragma once
/// `TriggerZones`: the trigger pieces of dynamic bodies (a creature's parts and bite zones, a
/// dart), kept out of Box2D's world. Box2D would move each of them in its broad phase at every
/// step of a swimming creature and pair it there, only to test the pair's overlap; here they
/// sit in a tree of their own, whose boxes reach as far ahead as their bodies go in a few
/// steps, and the physics world tests them itself where Box2D would have tested them (see
/// `Physics2DWorld`). A piece keeps Box2D's own shape, so the overlap, point and ray tests are
/// Box2D's. Main thread only.

#include "engine/physics2d/contact_pairs.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace engine {

/// One trigger piece outside Box2D's world: its collider's id and layer, the Box2D body it
/// rides on, and its shape in that body's frame.
struct ZonePiece {
    ColliderId id = 0;
    int layer = 0;
    b2Body* body = nullptr;
    bool round = true;  ///< a circle, or else a polygon
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2AABB bounds{};  ///< tight, where its body stood at the last refresh
    int proxy = b2_nullNode;
    std::size_t index = 0;  ///< in `TriggerZones::Pieces`

    const b2Shape& Shape() const {
        if (round) return circle;
        return polygon;
    }
    /// Whether the piece takes part in the simulation now (its body does).
    bool Active() const { return body->IsEnabled(); }
};

class TriggerZones {
public:
    TriggerZones() = default;
    TriggerZones(const TriggerZones&) = delete;
    TriggerZones& operator=(const TriggerZones&) = delete;

    /// A new piece of `shape` (a circle or a polygon) on `body`, placed where the body is now.
    ZonePiece* Add(ColliderId id, int layer, b2Body& body, const b2Shape& shape);
    void Remove(ZonePiece* piece);
    /// Brings every piece's bounds, and its entry in the tree where it left its box, to where
    /// its body stands now.
    void Refresh();
    /// Whether a piece's bounds (as last refreshed) meet the box `b`.
    static bool BoundsMeet(const ZonePiece& a, const b2AABB& b) { return b2TestOverlap(a.bounds, b); }

    const std::vector<std::unique_ptr<ZonePiece>>& Pieces() const { return pieces_; }

    /// Calls `visit(ZonePiece&)` for each piece whose box meets `box`, while it returns true.
    template <class Visit>
    void Query(const b2AABB& box, Visit visit) const {
        Visitor<Visit> visitor{tree_, visit};
        tree_.Query(&visitor, box);
    }
    /// Calls `visit(const b2RayCastInput&, ZonePiece&)` for each piece whose box the ray meets;
    /// it returns the fraction the ray is cut to (0 stops, the input's own goes on unchanged).
    template <class Visit>
    void RayCast(const b2RayCastInput& input, Visit visit) const {
        RayVisitor<Visit> visitor{tree_, visit};
        tree_.RayCast(&visitor, input);
    }

private:
    template <class Visit>
    struct Visitor {
        const b2DynamicTree& tree;
        Visit& visit;
        bool QueryCallback(int proxy) { return visit(*static_cast<ZonePiece*>(tree.GetUserData(proxy))); }
    };
    template <class Visit>
    struct RayVisitor {
        const b2DynamicTree& tree;
        Visit& visit;
        float RayCastCallback(const b2RayCastInput& input, int proxy) {
            return visit(input, *static_cast<ZonePiece*>(tree.GetUserData(proxy)));
        }
    };

    /// Puts the piece's box into the tree anew around its bounds, reaching ahead of its body.
    void Rebox(ZonePiece& piece);

    b2DynamicTree tree_;
    std::vector<std::unique_ptr<ZonePiece>> pieces_;
};

}  // namespace engine
