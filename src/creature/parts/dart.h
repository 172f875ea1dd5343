#pragma once
/// Strela ("arrow"): the dart launcher and the dart it shoots. On a creature it is the launcher:
/// it registers with the creature's `DartController` and has no per-frame work; its `dart` is the
/// object a launch copies. The copy (`vipusk` set) flies until it hits a creature (one hit, with
/// the launcher's damage and copies), touches anything else (a plant, meat or a loose object is
/// pushed, not hurt) or leaves the area 140 times the world scale around its owner on either
/// axis. Darts of a match (`multiplayer`) only fly: the room server's dart decides the hits.
/// Main thread only.

#include "creature/parts/ability.h"

#include <cstdint>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class Strela : public Ability {
public:
    /// How far from its owner, on either axis and times the world scale, a dart may fly.
    static constexpr float kRange = 140.0f;

    /// A dart of a match: it never hits or goes out of range by itself.
    bool multiplayer = false;
    /// A room server's dart: it hits, but once spent it stays for its network object to remove
    /// here and on every client.
    bool networked = false;
    /// The dart a launch copies (template); it carries its own `Strela`.
    engine::Ref<engine::Object> dart;
    /// This is a launched dart, not the launcher.
    bool vipusk = false;
    /// The copies a launched dart stands for (its launcher and that part's merged copies).
    std::int32_t totalCount = 1;
    /// Cleared once the dart has hit.
    bool active = true;

    /// Gives a launched copy this launcher's owner and damage.
    void Setup(Strela& copy) const;
    /// The dart is spent: it goes, unless a match dart.
    void DestroyStrela();
    /// The launcher's clip starts over (the dart is gone; the reload begins).
    void RestartClip();

    void StartAction() override;
    void EndAction() override;
    void OnFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Initial() override;

private:
    void Hit(engine::Collider2D& other);
};

}  // namespace vantrel
