#pragma once
/// The memory of which collider pairs touch, from one physics step to the next, so that the
/// game hears of each pair's beginning and end exactly once: a collider made of several pieces
/// (a capsule is three) is one collider here, and a pair seen in any sub-step counts as
/// touching in that step. Colliders are known by the small ids the physics world gives them;
/// an id stays the same while fixtures are rebuilt, so a rebuild starts and ends nothing.
/// Main thread only.

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

using ColliderId = std::uint32_t;

/// Where and how a solid pair touched when it began (triggers carry none of this).
struct ContactDetails {
    glm::vec2 normal{0.0f};  ///< from the first collider towards the second
    glm::vec2 points[2]{};
    int pointCount = 0;
    glm::vec2 relativeVelocity{0.0f};  ///< the second collider's velocity minus the first's
};

struct ContactPair {
    ColliderId first = 0;
    ColliderId second = 0;
    bool trigger = false;  ///< either side is a trigger
    ContactDetails details;
};

class ContactPairs {
public:
    struct Changes {
        std::vector<ContactPair> began;
        std::vector<ContactPair> ended;
    };

    /// Takes every pair touching in the step just done (duplicates and either order are fine)
    /// and returns the pairs that began and the pairs that ended since the last step.
    Changes Update(std::span<const ContactPair> touching);
    /// Forgets a collider that goes away (disabled, destroyed) and returns the pairs it ended.
    std::vector<ContactPair> Forget(ColliderId id);

    bool Touching(ColliderId a, ColliderId b) const { return current_.count(Key(a, b)) != 0; }
    /// The colliders touching `id` now.
    std::vector<ColliderId> PartnersOf(ColliderId id) const;
    std::size_t Count() const { return current_.size(); }

private:
    static std::uint64_t Key(ColliderId a, ColliderId b) {
        if (a > b) std::swap(a, b);
        return std::uint64_t{a} << 32 | b;
    }

    std::unordered_map<std::uint64_t, ContactPair> current_;
};

}  // namespace engine
