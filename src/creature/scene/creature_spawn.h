#pragma once
/// The three builders of live creatures, each a `CreateCreature` on its own copy of the creature
/// template:
/// - `NewSpawn`: the player's creature of the single game (the scene object "Monstr"); it builds
///   its record (or the current planet's saved creature) when it starts, and gives the body's
///   record the planet's swimmer, herbivore and carnivore achievement levels.
/// - `BotSpawn`: a mob of the single game or a server bot; the world hands it a record.
/// - `NewSpawnNet`: a creature of a match, built from the record the match received.
/// The `Spawn...` functions make the copy, put the builder in place of the template's plain
/// assembly and place it; the template's own `Specifications`, movement and parts come along.
/// Main thread only.

#include "creature/model/creature_record.h"
#include "creature/scene/creature_assembly.h"

#include "engine/ui/image.h"

#include <optional>
#include <string>

namespace vantrel {

class SimpleCreature;

class NewSpawn : public CreateCreature {
public:
    /// The name of the player's creature in the scene.
    static constexpr const char* kObjectName = "Monstr";

    NewSpawn() = default;
    explicit NewSpawn(const CreateCreature& from) : CreateCreature(from) {}

    /// The record to build; when absent, the current planet's saved creature.
    std::optional<Creature> creatureCache;
    /// Take part copies from the catalogue's pool (display creatures), recording them in `usedParts`.
    bool toFastScreen = false;
    UsedParts* usedParts = nullptr;
    /// The display-creature component, when this builds one.
    engine::Ref<SimpleCreature> simple;
    /// The screen's corner picture of the player's creature (single game); shown once taken.
    engine::Ref<engine::ui::RawImage> im;
    /// The side of the corner picture, as a share of the screen's height.
    static constexpr float kPictureShare = 0.2f;
    /// The picture's orthographic size: the whole creature with a little room around it.
    static constexpr float kPictureZoom = 3.75f;

    void OnStart() override;

private:
    void CopyAchievementLevels(std::int32_t planet);
    /// Takes the picture of the planet's creature for `im`.
    void TakeCornerPicture(std::int32_t planet);
};

class BotSpawn : public CreateCreature {
public:
    /// The name of a mob in the scene.
    static constexpr const char* kObjectName = "Bot";

    BotSpawn() = default;
    explicit BotSpawn(const CreateCreature& from) : CreateCreature(from) {}

    /// Builds the mob: the body, every part that is not a duplicate left out, the hand-over.
    void NewBot(Creature& creature, bool decorBot);
};

class NewSpawnNet : public CreateCreature {
public:
    NewSpawnNet() = default;
    explicit NewSpawnNet(const CreateCreature& from) : CreateCreature(from) {}

    /// Assembles a creature of a match from its record.
    void SpaunNet(Creature& creature, CreatureTeloData& data);
};

/// The player's creature of the single game at `position`, built from `record` (or the saved
/// creature of the current planet) when it starts; null (logged) without a creature template.
NewSpawn* SpawnPlayerCreature(engine::World& world, std::optional<Creature> record, glm::vec3 position);
/// A mob built at once from `record` at `position`; null (logged) without a creature template.
BotSpawn* SpawnBot(engine::World& world, Creature& record, glm::vec3 position, bool decorBot = false);
/// A creature of a match built at once from `record`; null (logged) without a creature template.
NewSpawnNet* SpawnNetCreature(engine::World& world, Creature& record, glm::vec3 position);
/// An inactive, unbuilt copy of the creature template with the match's builder, named `name`:
/// the template of a networked creature, built when its record arrives. Null (logged) without a
/// creature template.
NewSpawnNet* NetCreatureTemplate(engine::World& world, const std::string& name);

}  // namespace vantrel
