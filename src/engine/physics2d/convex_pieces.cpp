/*
 * Cuts an outline with holes into counter-clockwise triangles by clipping ears. Triangulate winds
 * the outline counter-clockwise and the holes clockwise, Bridge splices the holes into that one
 * ring, and corners are then cut from a list of indices until three remain or no ear is found. The
 * windings matter: IsEar tells convex corners by the sign of Cross, which holds only while the
 * ring's inside lies on its left.
 */
#include "engine/physics2d/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Triangles with less area than this (square world units) are too thin for the physics.
constexpr float kSmallestArea = 1e-6f;

// Positive when c lies left of a to b, and twice the triangle's signed area: (0,0), (1,0), (0,1)
// gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a vertex lying on the
// cut blocks the ear.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

Outline Oriented(const Outline& ring, bool counterClockwise) {
    Outline result = ring;
    if ((SignedDoubleArea(result) > 0.0f) != counterClockwise) std::reverse(result.begin(), result.end());
    return result;
}

// Whether segment p-q crosses any edge of `ring` (touching at p's own vertex is allowed).
bool CrossesRing(glm::vec2 p, glm::vec2 q, const Outline& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::vec2 a = ring[i];
        const glm::vec2 b = ring[(i + 1) % ring.size()];
        // Compared by position, not index, so the doubled vertices left by earlier bridges are
        // skipped too.
        if (a == p || b == p || a == q || b == q) continue;
        const float d1 = Cross(p, q, a), d2 = Cross(p, q, b), d3 = Cross(a, b, p), d4 = Cross(a, b, q);
        if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return true;
    }
    return false;
}

// Joins a clockwise hole into the counter-clockwise outline through a bridge from the hole's
// rightmost point to the nearest outline vertex that it can see.
void Bridge(Outline& outline, const Outline& hole, std::span<const Outline> otherHoles) {
    // The hole must not be empty; Triangulate passes only holes of three points or more.
    const auto rightmost = std::max_element(hole.begin(), hole.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    const glm::vec2 from = *rightmost;
    std::size_t best = outline.size();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 to = outline[i];
        const float distance = glm::dot(to - from, to - from);
        // The cheap distance test spares the crossing tests for vertices that cannot win; best
        // equal to the outline's size means none found yet.
        if (best != outline.size() && distance >= bestDistance) continue;
        if (CrossesRing(from, to, outline) || CrossesRing(from, to, hole)) continue;
        bool blocked = false;
        for (const Outline& other : otherHoles) blocked = blocked || CrossesRing(from, to, other);
        if (blocked) continue;
        best = i;
        bestDistance = distance;
    }
    if (best == outline.size()) return;  // no clear bridge: the hole is left out
    Outline joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    const std::size_t start = static_cast<std::size_t>(rightmost - hole.begin());
    // Runs one past the hole's size to return to its starting point, and the outline vertex is
    // then repeated to close the bridge. An outline of 4 and a hole of 4 make a ring of 10.
    for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(start + k) % hole.size()]);
    joined.push_back(outline[best]);
    joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(best) + 1, outline.end());
    outline = std::move(joined);
}

bool IsEar(const Outline& ring, const std::vector<std::size_t>& index, std::size_t i) {
    const std::size_t n = index.size();
    const glm::vec2 a = ring[index[(i + n - 1) % n]];
    const glm::vec2 b = ring[index[i]];
    const glm::vec2 c = ring[index[(i + 1) % n]];
    // A reflex or straight corner is no ear.
    if (Cross(a, b, c) <= 0.0f) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const glm::vec2 p = ring[index[k]];
        if (p == a || p == b || p == c) continue;  // the two copies of a bridge's ends
        if (InsideTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

float SignedDoubleArea(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<Triangle> Triangulate(const Outline& outer, std::span<const Outline> holes) {
    std::vector<Triangle> triangles;
    if (outer.size() < 3) return triangles;
    Outline ring = Oriented(outer, true);
    std::vector<Outline> clockwiseHoles;
    for (const Outline& hole : holes)
        if (hole.size() >= 3) clockwiseHoles.push_back(Oriented(hole, false));
    // Rightmost holes first, so that later bridges can still see the outline.
    std::sort(clockwiseHoles.begin(), clockwiseHoles.end(), [](const Outline& a, const Outline& b) {
        auto right = [](const Outline& o) { return std::max_element(o.begin(), o.end(), [](glm::vec2 p, glm::vec2 q) { return p.x < q.x; })->x; };
        return right(a) > right(b);
    });
    // Only holes still waiting are passed as obstacles, as the edges of joined ones are already in
    // the ring.
    for (std::size_t h = 0; h < clockwiseHoles.size(); ++h)
        Bridge(ring, clockwiseHoles[h], std::span<const Outline>(clockwiseHoles).subspan(h + 1));

    std::vector<std::size_t> index(ring.size());
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
    std::size_t failures = 0;
    std::size_t i = 0;
    // A full round without an ear ends the loop, and the triangles cut so far are still returned.
    while (index.size() > 3 && failures < index.size()) {
        i %= index.size();
        if (IsEar(ring, index, i)) {
            const std::size_t n = index.size();
            Triangle t{ring[index[(i + n - 1) % n]], ring[index[i]], ring[index[(i + 1) % n]]};
            if (std::fabs(SignedDoubleArea(t)) * 0.5f >= kSmallestArea) triangles.push_back(t);
            // The corner goes even if its triangle was too thin to keep; i then names the next
            // corner.
            index.erase(index.begin() + static_cast<std::ptrdiff_t>(i));
            failures = 0;
        } else {
            ++i;
            ++failures;
        }
    }
    if (index.size() == 3) {
        Triangle t{ring[index[0]], ring[index[1]], ring[index[2]]};
        // The last three corners skip IsEar, so the signed area also rejects a clockwise
        // remainder.
        if (SignedDoubleArea(t) * 0.5f >= kSmallestArea) triangles.push_back(t);
    }
    return triangles;
}

}  // namespace engine
