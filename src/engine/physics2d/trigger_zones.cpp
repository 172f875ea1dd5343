#include "engine/physics2d/trigger_zones.h"

namespace engine {
namespace {

// A piece's box is this much wider than its bounds all round (world units)...
constexpr float kBoxMargin = 0.25f;
// ...and reaches as far ahead as its body goes in this long (seconds; the tree stretches it four
// times more), so a swimming creature's pieces take a new box every few steps, not every step.
constexpr float kLookAhead = 0.1f;

/// The piece's box in the tree: its bounds with the margin all round.
b2AABB Padded(b2AABB bounds) {
    bounds.lowerBound -= b2Vec2(kBoxMargin, kBoxMargin);
    bounds.upperBound += b2Vec2(kBoxMargin, kBoxMargin);
    return bounds;
}

b2AABB BoundsOf(const ZonePiece& piece) {
    b2AABB bounds;
    piece.Shape().ComputeAABB(&bounds, piece.body->GetTransform(), 0);
    return bounds;
}

}  // namespace

ZonePiece* TriggerZones::Add(ColliderId id, int layer, b2Body& body, const b2Shape& shape) {
    auto piece = std::make_unique<ZonePiece>();
    piece->id = id;
    piece->layer = layer;
    piece->body = &body;
    piece->round = shape.GetType() == b2Shape::e_circle;
    if (piece->round) piece->circle = static_cast<const b2CircleShape&>(shape);
    else piece->polygon = static_cast<const b2PolygonShape&>(shape);
    piece->bounds = BoundsOf(*piece);
    piece->proxy = tree_.CreateProxy(Padded(piece->bounds), piece.get());
    piece->index = pieces_.size();
    pieces_.push_back(std::move(piece));
    return pieces_.back().get();
}

void TriggerZones::Remove(ZonePiece* piece) {
    if (piece == nullptr || piece->index >= pieces_.size() || pieces_[piece->index].get() != piece) return;
    tree_.DestroyProxy(piece->proxy);
    const std::size_t index = piece->index;
    if (index + 1 != pieces_.size()) {
        std::swap(pieces_[index], pieces_.back());
        pieces_[index]->index = index;
    }
    pieces_.pop_back();
}

void TriggerZones::Refresh() {
    for (const auto& piece : pieces_) {
        piece->bounds = BoundsOf(*piece);
        if (!tree_.GetFatAABB(piece->proxy).Contains(piece->bounds)) Rebox(*piece);
    }
}

void TriggerZones::Rebox(ZonePiece& piece) {
    tree_.MoveProxy(piece.proxy, Padded(piece.bounds), kLookAhead * piece.body->GetLinearVelocity());
}

}  // namespace engine
