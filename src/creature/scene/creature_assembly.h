#pragma once
/// CreateCreature: turns a saved `Creature` record into a live creature. It shapes the body mesh
/// (through the body deformer), builds one part object per placed part, places, turns, scales and
/// colours it, hangs it on the bone of the body at its height, makes the mirror copies, links
/// stacked duplicates to the part they duplicate, and disables itself when done.
///
/// The creature template (content's creature builder) holds this component, the body object
/// with its skinned renderer and deformer, the armature with five bones from top (0) to bottom
/// (4), a skeleton marker and the creature's capsule collider. The record is kept by the caller;
/// the assembly writes into it what the game relies on later (decal parts' depth, levels raised
/// to 1, key textures and colours, `idInGame`, a body length below 0.01 set to 0.5).
/// Main thread only.

#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/material_cache.h"
#include "creature/materials/renderers.h"
#include "creature/model/change_material.h"
#include "creature/model/creature_record.h"
#include "creature/parts/part_of_body.h"
#include "creature/scene/body_deformer.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/component.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

class CreatureMaterials;

/// Where and how the creature plays; decides merging of duplicates and which parts act.
struct CreatureBuildOptions {
    bool multiplayer = false;
    bool cheatRoomPlay = false;
};

class CreateCreature : public engine::Component {
public:
    static constexpr float skeletZPosition = -1.5f;

    /// Template set-up.
    engine::Ref<NewBehaviourScript1> telo;
    engine::Ref<engine::Object> skelet;
    std::vector<engine::Ref<engine::Object>> skeletsBone;
    engine::Ref<engine::Component> creatureCollider;
    /// The body's swim animation (states "telo1".."telo5", "Rotation").
    engine::Ref<AnimationController> bodyAnimation;
    CreatureBuildOptions options;

    /// Built.
    std::vector<engine::Ref<PartOfBody>> allParts;
    TeloParameters teloParametr;
    std::shared_ptr<engine::Mesh> meshToDestroy;
    MaterialCache materialCache;
    /// The creature's own runtime record (the body's keys).
    ChangeMaterial bodyRecord;
    /// The body's colour (`Specifications` colour).
    Colour colour{1, 1, 1, 1};
    /// The body animation state for the length, "telo1" to "telo5".
    std::string bodyAnimationState;
    /// Built as a display creature (`simple`): shown only, it does not play.
    bool displayOnly = false;

    /// The whole assembly of a record. `simple` skips the body's bounds refresh (display
    /// creatures); `toFastScreen` with `usedParts` takes part copies from the catalogue's pool.
    void CreateNewCreature(Creature& creature, bool simple, CreatureTeloData& creatureTeloData, bool needSync, bool toFastScreen,
                           UsedParts* usedParts);
    /// The body alone.
    void CreateTelo(TeloParameters& teloParam, bool simple, CreatureTeloData& creatureTeloData);
    /// One part: its first instance and its mirror copy (null without one).
    std::array<PartOfBody*, 2> AddChast(ChastParameters& chastParam, bool needSync, bool toFastScreen, UsedParts* usedParts);
    /// The hand-over after the last part: the creature's statistics are set up (`Start0`) and
    /// take the body's length and colour, and its movement takes the level and starts.
    void ConfigCreature(bool decorBot);
    /// Applies a body length; with `final` also the collider and the body animation state.
    void Dlina(float d, bool final, CreatureTeloData& creatureTeloData);
    /// Re-parents a part's circle colliders to the creature, or removes them on clients.
    void ControllColliders(PartOfBody& part);

    /// A saved part's local position on the body: x negated for a right-side part (`Rigth`) and
    /// for the mirrored twin (`advPart`).
    static glm::vec3 CheckPositionParam(glm::vec3 position, ChastParameters::Mirror hasMirror, bool advPart);
    /// A saved part's local turn, degrees: a right-side part and the mirrored twin are the mirror
    /// images of their stored turn (y negated, 180 added to z); the exact inverse of how the
    /// editor saves a right-side part.
    static glm::vec3 CheckRotationParam(glm::vec3 rotation, ChastParameters::Mirror hasMirror, bool advPart);
    static bool IsActivePart(TypeDetal typeDetal);
    /// The bone index (0 top .. 4 bottom) for a part root at height a on a body of length L.
    static int BoneForHeight(float a, float bodyLength);
    /// The body animation state number (1..5) for a body length.
    static int BodyStateNumber(float d);
    /// The part that a duplicate at `index` follows: its main part (status 0 or 1), or -1 when
    /// the chain leaves the list or does not end within the list's length (then it is built as
    /// a part of its own).
    static int ResolveMainPart(const std::vector<ChastParameters>& parts, std::size_t index);
    /// The merging of stacked duplicates in cheat rooms (each duplicate's copies go to its main part).
    static void MergeDuplicates(std::vector<ChastParameters>& parts);

    void OnDestroyed() override;

private:
    void HandOverToStatistics();
    engine::Object& BoneFor(PartOfBody& part, bool toFastScreen);
    engine::Object* MakeInstance(std::int32_t id, bool toFastScreen, UsedParts* usedParts);
    MaterialList Configurate(ChastParameters& chast, PartOfBody& part, const MaterialList& tempMaterials, bool toFastScreen);
    void LinkDuplicate(const std::vector<ChastParameters>& parts, std::size_t index, PartOfBody& duplicate);

    CreatureMaterials& Materials();
    std::vector<std::vector<engine::Ref<PartOfBody>>> builtPerEntry;
};

}  // namespace vantrel
