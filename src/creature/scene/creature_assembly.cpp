/*
 * Turns a creature record into scene objects below its own object. `CreateNewCreature` drives one
 * pass: the body comes first because parts take its colours, length and bones, then the entries
 * that stand on their own, then the duplicates, which are linked to a part already built.
 * `builtPerEntry` and `mainPartIndex` both refer to positions in the record's part list, so that
 * list must keep its order during the pass. The record is also corrected in place, with texture
 * indices, levels and depths written back. `ConfigCreature` closes the pass, removing the helpers
 * that only the building needed and disabling the component.
 */
#include "creature/scene/creature_assembly.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "creature/parts/visible_control.h"
#include "creature/scene/change_material_scene.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace vantrel {
namespace {

using Status = ChastParameters::ChastStatus;
using Mirror = ChastParameters::Mirror;

// Both statuses are built alike; `Configurate` then leaves a `FullActiveOnlyCheatRoom` part
// inactive outside the cheat room.
bool IsMain(Status status) { return status == Status::FullActive || status == Status::FullActiveOnlyCheatRoom; }

/// The merging walk gives up after this many steps (a received record may hold a cycle).
constexpr int kMergeSteps = 300;

/// Records have value semantics, so "already merged" means an entry of the same place and kind.
bool SameEntry(const ChastParameters& a, const ChastParameters& b) {
    // Floats are compared exactly, which suits copies of one entry. Entries that differ only in
    // scale or materials count as the same.
    return a.id == b.id && a.pos == b.pos && a.pow == b.pow && a.mainPartIndex == b.mainPartIndex && a.level == b.level &&
           a.hasMirror == b.hasMirror;
}

bool Contains(const std::vector<ChastParameters>& list, const ChastParameters& part) {
    for (const ChastParameters& entry : list)
        if (SameEntry(entry, part)) return true;
    return false;
}

// The root is left out because `LinkDuplicate` only asks which of two distances is smaller.
float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

CreatureMaterials& CreateCreature::Materials() { return CreatureMaterials::Current(); }

// Follows `mainPartIndex` upwards until a main part turns up. If entry 4 points to 2 and 2 to the
// main part 0, the result is 0. An index outside the list gives -1, and so does a cycle such as 4
// to 2 to 4: a chain without a repeat has at most `parts.size()` entries, so the step limit is
// reached only by going round.
int CreateCreature::ResolveMainPart(const std::vector<ChastParameters>& parts, std::size_t index) {
    std::size_t current = index;
    for (std::size_t step = 0; step <= parts.size(); ++step) {
        if (current >= parts.size()) return -1;
        if (IsMain(parts[current].status)) return int(current);
        current = parts[current].mainPartIndex;
    }
    return -1;
}

// Carries each duplicate or disabled entry up its chain, so that the main part ends up with the
// whole branch as one flat list. With 3 under 1 and 1 under the main part 0, entry 1 first goes
// into 0; then 3 goes into 1, and from there into 0, where 1 is already present. Entry 0 then
// holds 1 and 3.
void CreateCreature::MergeDuplicates(std::vector<ChastParameters>& parts) {
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].status != Status::OnlyViewOnClient && parts[p].status != Status::Disable) continue;
        std::size_t q = p;
        bool reached = false;
        for (int step = 0; step < kMergeSteps && !reached; ++step) {
            std::size_t parentIndex = parts[q].mainPartIndex;
            if (parentIndex >= parts.size()) break;
            // An entry that names itself as parent must not be added to its own list. The walk
            // then stays in place until the step limit and ends in the reset below.
            if (parentIndex != q) {
                std::vector<ChastParameters> moved = parts[q].childParams;
                moved.push_back(parts[q]);
                // The children are already in `moved` as entries of their own; clearing them here
                // keeps the list one level deep.
                moved.back().childParams.clear();
                ChastParameters& parent = parts[parentIndex];
                for (ChastParameters& entry : moved)
                    if (!Contains(parent.childParams, entry)) parent.childParams.push_back(std::move(entry));
            }
            reached = IsMain(parts[parentIndex].status);
            q = parentIndex;
        }
        // No main part was reached, so whatever the walk piled up in the direct parent is replaced
        // by this entry alone. The copy is taken first because the parent may be the entry itself.
        if (!reached && parts[p].mainPartIndex < parts.size()) {
            ChastParameters alone = parts[p];
            alone.childParams.clear();
            parts[parts[p].mainPartIndex].childParams = {alone};
        }
    }
}

void CreateCreature::CreateNewCreature(Creature& creature, bool simple, CreatureTeloData& creatureTeloData, bool needSync,
                                       bool toFastScreen, UsedParts* usedParts) {
    // Borrowing from the pool needs a `usedParts` to note the loan in; without one the parts are
    // instantiated as usual.
    bool fastMode = toFastScreen && usedParts != nullptr;
    displayOnly = simple;
    CreateTelo(creature.telo, simple, creatureTeloData);
    if (options.multiplayer && options.cheatRoomPlay && !fastMode) MergeDuplicates(creature.chast);

    std::vector<ChastParameters>& parts = creature.chast;
    // Stays parallel to `parts`: an entry that is not built keeps an empty list, so one index
    // serves both.
    builtPerEntry.assign(parts.size(), {});
    // A duplicate whose chain does not lead to a main part within the list is built as a part
    // of its own (status 0), instead of being followed for ever or off the end of the list.
    std::vector<int> mainOf(parts.size(), -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].status != Status::OnlyViewOnClient) continue;
        mainOf[i] = ResolveMainPart(parts, i);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool orphan = parts[i].status == Status::OnlyViewOnClient && mainOf[i] < 0;
        if (!IsMain(parts[i].status) && !orphan) continue;
        // An orphan is built as status 0; the record keeps its own status.
        Status saved = parts[i].status;
        // `Configurate` copies the status into the part and decides on colliders and activity by
        // it, so the replacement has to be in place during the call.
        if (orphan) parts[i].status = Status::FullActive;
        auto built = AddChast(parts[i], needSync, fastMode, usedParts);
        parts[i].status = saved;
        for (PartOfBody* part : built)
            if (part) builtPerEntry[i].push_back(engine::Ref<PartOfBody>(part));
    }
    // A second pass, because a duplicate may stand before its main part in the list, and
    // `LinkDuplicate` needs that part in `builtPerEntry`.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].status != Status::OnlyViewOnClient || mainOf[i] < 0) continue;
        auto built = AddChast(parts[i], needSync, fastMode, usedParts);
        for (PartOfBody* part : built) {
            if (!part) continue;
            builtPerEntry[i].push_back(engine::Ref<PartOfBody>(part));
            if (!fastMode) LinkDuplicate(parts, std::size_t(mainOf[i]), *part);
        }
    }
    ConfigCreature(false);
}

// Relies on the order `AddChast` returns: the part itself first, its mirrored twin second. When
// the main entry built nothing, the duplicate stays unlinked.
void CreateCreature::LinkDuplicate(const std::vector<ChastParameters>& parts, std::size_t mainIndex, PartOfBody& duplicate) {
    const auto& targets = builtPerEntry[mainIndex];
    if (targets.empty()) return;
    engine::Ref<PartOfBody> target = targets.front();
    bool mirrored = targets.size() > 1 && parts[mainIndex].hasMirror == Mirror::Mirror;
    // The duplicate belongs to the nearer of the two. With the part at x = 1, the twin at x = -1
    // and the duplicate at x = -0.8, all at one height, the squares are 3.24 and 0.04, so the twin
    // is taken. A tie also goes to the twin.
    if (mirrored) {
        glm::vec2 at = duplicate.changeMaterial.localPosition;
        float first = SquaredDistance(targets[0]->changeMaterial.localPosition, at);
        float second = SquaredDistance(targets[1]->changeMaterial.localPosition, at);
        target = first < second ? targets[0] : targets[1];
    }
    if (options.multiplayer) target->dependentParts.push_back(engine::Ref<PartOfBody>(&duplicate));
    if (mirrored) duplicate.mainPart = target;
}

// The upper ends of the first four bands are exclusive: 0.5 gives 2 and 0.68 gives 4. The fifth
// includes 2.0; anything longer, or not a number, falls through to 1.
int CreateCreature::BodyStateNumber(float d) {
    if (d < 0.36f) return 1;
    if (d < 0.52f) return 2;
    if (d < 0.68f) return 3;
    if (d < 0.84f) return 4;
    if (d <= 2.0f) return 5;
    return 1;
}

void CreateCreature::Dlina(float d, bool final, CreatureTeloData& creatureTeloData) {
    // The square root needs a length of 0 or more. A length of 1 puts the skeleton at y = 0, and
    // 0.25 raises it to 2 * (1 - 0.5) = 1.
    if (skelet) skelet->transform.SetLocalPosition({0, 2.0f * (1.0f - std::sqrt(d)), -2.0f});
    if (telo) telo->Dlina(d, creatureTeloData);
    // The bones spread over the body's length, top ring to bottom ring.
    for (std::size_t i = 1; i < skeletsBone.size(); ++i)
        if (skeletsBone[i]) skeletsBone[i]->transform.SetLocalPosition({0, -d * 0.5f, 0});
    if (!final) return;
    if (auto capsule = engine::RefCast<engine::CapsuleCollider2D>(creatureCollider)) {
        // Only the height follows the length: 0.5 gives 0.5 + 0.5 + 1.1 = 2.1, while the width
        // stays as it was.
        capsule->SetSize({capsule->Size().x, d + d + 1.1f});
    } else if (auto box = engine::RefCast<engine::BoxCollider2D>(creatureCollider)) {
        box->SetSize({box->Size().x, d + d + 1.1f});
    }
    bodyAnimationState = "telo" + std::to_string(BodyStateNumber(d));
    if (bodyAnimation) bodyAnimation->SetAnimatorState(bodyAnimationState);
}

void CreateCreature::CreateTelo(TeloParameters& teloParam, bool simple, CreatureTeloData& creatureTeloData) {
    float d = teloParam.dlina;
    // A length missing from the record (0) or close to it becomes 0.5. It is written back so that
    // the mesh, the material key and the record agree.
    if (d < 0.01f) {
        d = 0.5f;
        teloParam.dlina = d;
    }
    teloParametr = teloParam;
    Dlina(d, true, creatureTeloData);
    creatureTeloData.force = teloParam.shirina;
    if (telo) {
        telo->Deform2(creatureTeloData.koefNow, creatureTeloData.force, creatureTeloData);
        telo->Update0(simple);
        // Done after the bones are placed and the mesh is shaped, so that this state counts as the
        // rest pose. Bound earlier, the moved bones would deform the finished mesh a second time.
        if (telo->skinnedMesh) telo->skinnedMesh->BindCurrentPose();
    }
    MaterialCollectionKey& key = teloParam.material;
    // `key` refers into the record, so an index outside the texture list is reset to 0 there as
    // well.
    if (key.texture < 0 || std::size_t(key.texture) >= Materials().materialTelo().size()) key.texture = 0;
    key.dl = teloParam.dlina;
    if (telo && telo->skinnedMesh) telo->skinnedMesh->material = Materials().GetMaterialTelo(key, materialCache, false, false);
    // Filled before the component is added, because `ChangeMaterialScene::Init` tells the body
    // from a part by `telo`.
    bodyRecord.telo = true;
    bodyRecord.materialsKey = {key};
    auto record = GetObject().GetComponent<ChangeMaterialScene>();
    if (!record) record = engine::Ref<ChangeMaterialScene>(&GetObject().AddComponent<ChangeMaterialScene>());
    // The record fades and restores the body through its renderer, which outlives the deformer.
    if (telo) record->bodyRenderer = telo->skinnedMesh;
    colour = key.mainColor;
    // Stored a second time because the key's texture and length were settled after the first copy.
    teloParametr = teloParam;
}

// Splits the height into five zones, 0 the highest. For a body length of 1, b is 0.8 and the
// limits are 1.2, 0.79, -0.01 and -0.81: a part at 1 gets bone 1, at 0 bone 2, at -0.5 bone 3 and
// at -1 bone 4.
int CreateCreature::BoneForHeight(float a, float bodyLength) {
    float b = bodyLength + (-0.2f);
    if (a >= b + 0.4f) return 0;
    if (a >= b + (-0.01f)) return 1;
    if (a >= -0.01f) return 2;
    if (a >= -0.01f - b) return 3;
    return 4;
}

// The part must still hang directly below the creature, as its local y is read as a height on the
// body. Without bones the creature itself is returned, and the caller then leaves the part where
// it is.
engine::Object& CreateCreature::BoneFor(PartOfBody& part, bool toFastScreen) {
    engine::Object& creature = GetObject();
    if (skeletsBone.empty() || !skeletsBone[0]) return creature;
    float a = part.GetObject().transform.LocalPosition().y;
    if (part.rootPosition) {
        engine::Object& marker = *part.rootPosition;
        engine::Object* formerParent = marker.Parent();
        // Moved below the creature with its world place kept, so that its local y is measured in
        // the same space as the bone limits.
        marker.SetParent(&creature, true);
        a = marker.transform.LocalPosition().y;
        // A borrowed part will be used again and needs its marker back where it was; in a part of
        // the creature's own the marker has served its purpose.
        if (toFastScreen) {
            marker.SetParent(formerParent, true);
        } else {
            GetWorld().DestroyImmediate(marker);
        }
    }
    // Skeletons with fewer than five bones use their last one for the lower zones.
    int bone = std::min<int>(BoneForHeight(a, teloParametr.dlina), int(skeletsBone.size()) - 1);
    return skeletsBone[std::size_t(bone)] ? *skeletsBone[std::size_t(bone)] : creature;
}

// Ids count from 1, so id 3 is catalogue slot 2. An id outside the list or an empty slot gives
// null, and `AddChast` then skips the entry.
engine::Object* CreateCreature::MakeInstance(std::int32_t id, bool toFastScreen, UsedParts* usedParts) {
    if (toFastScreen && usedParts) {
        PartOfBody* borrowed = ChastiTelaScene::GetPartOfBodyFromCache(GetWorld(), id, GetObject(), *usedParts);
        return borrowed ? &borrowed->GetObject() : nullptr;
    }
    ChastiTelaScene& catalogue = ChastiTelaScene::Of(GetWorld());
    if (id < 1 || std::size_t(id) > catalogue.partsOfBody.size() || !catalogue.partsOfBody[std::size_t(id - 1)]) return nullptr;
    return &GetWorld().Instantiate(catalogue.partsOfBody[std::size_t(id - 1)]->GetObject(), &GetObject());
}

std::array<PartOfBody*, 2> CreateCreature::AddChast(ChastParameters& chastParam, bool needSync, bool toFastScreen,
                                                    UsedParts* usedParts) {
    (void)needSync;  // the 2D physics reads transforms at its next step or query by itself
    engine::Object* instance = MakeInstance(chastParam.id, toFastScreen, usedParts);
    if (!instance) return {nullptr, nullptr};
    PartOfBody& part = *instance->GetComponent<PartOfBody>();
    part.parentSpecification = GetObject().GetComponent<Specifications>();
    // Parts without a decal lie at one fixed depth. It is set in the record before the position is
    // read, so the mirrored twin gets it too.
    if (!part.renderers || part.renderers->decal < 0) chastParam.pos.z = -0.85f;
    for (MaterialCollectionKey& key : chastParam.materials) {
        if (key.texture < 0 || std::size_t(key.texture) >= Materials().materialChasti().size()) key.texture = 0;
        // The body's colours replace the part's own, which is why `CreateTelo` has to run first.
        key.mainColor = teloParametr.material.mainColor;
        key.conturColor = teloParametr.material.conturColor;
    }
    if (chastParam.level < 1) chastParam.level = 1;

    const glm::vec3 position = CheckPositionParam(chastParam.pos, chastParam.hasMirror, false);
    const glm::vec3 angles = CheckRotationParam({chastParam.pow.x + chastParam.dopPow, chastParam.pow.y, chastParam.pow.z},
                                                chastParam.hasMirror, false);
    // Kept in the creature's space: once the part hangs on a bone its transform is relative to
    // that bone, and `LinkDuplicate` still has to compare places.
    part.changeMaterial.localPosition = {position.x, position.y};
    engine::Transform& transform = instance->transform;
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angles);
    transform.SetLocalScale(glm::vec3(chastParam.scale));
    // Called after placing, as the bone follows from the part's height. Reparenting then keeps the
    // world place, so the part does not jump.
    engine::Object& bone = BoneFor(part, toFastScreen);
    if (&bone != &GetObject()) instance->SetParent(&bone, true);
    MaterialList materials = Configurate(chastParam, part, {}, toFastScreen);
    allParts.emplace_back(&part);
    // A pooled part's record finds its new creature again.
    if (toFastScreen)
        if (auto record = instance->GetComponent<ChangeMaterialScene>()) record->Init(true);

    PartOfBody* copy = nullptr;
    if (chastParam.hasMirror == Mirror::Mirror) {
        engine::Object* second = MakeInstance(chastParam.id, toFastScreen, usedParts);
        if (second) {
            copy = &*second->GetComponent<PartOfBody>();
            copy->parentSpecification = part.parentSpecification;
            copy->SetEnabled(true);
            // `Mirror` means two parts, so the flip is written out here; `CheckPositionParam`
            // flips only single right-side parts.
            copy->changeMaterial.localPosition = {-chastParam.pos.x, chastParam.pos.y};
            engine::Transform& mirrored = second->transform;
            mirrored.SetLocalPosition({-chastParam.pos.x, chastParam.pos.y, chastParam.pos.z});
            mirrored.SetLocalEulerAngles({chastParam.pow.x + chastParam.dopPow, -chastParam.pow.y, chastParam.pow.z + 180.0f});
            mirrored.SetLocalScale(glm::vec3(chastParam.scale));
            if (copy->rootPosition && !toFastScreen) GetWorld().DestroyImmediate(*copy->rootPosition);
            // The twin sits at the same height, so it shares the part's bone and needs no search
            // of its own.
            if (&bone != &GetObject()) second->SetParent(&bone, true);
            Configurate(chastParam, *copy, materials, toFastScreen);
            allParts.emplace_back(copy);
            if (toFastScreen)
                if (auto record = second->GetComponent<ChangeMaterialScene>()) record->Init(true);
        }
    }
    // These are positions in `allParts`: when the pair brings it to 7 entries they are 5 and 6. If
    // no twin could be made, only the part's own index is listed.
    if (copy) {
        chastParam.idInGame = {std::int32_t(allParts.size()) - 2, std::int32_t(allParts.size()) - 1};
    } else {
        chastParam.idInGame = {std::int32_t(allParts.size()) - 1};
    }
    return {&part, copy};
}

MaterialList CreateCreature::Configurate(ChastParameters& chast, PartOfBody& part, const MaterialList& tempMaterials,
                                         bool toFastScreen) {
    MaterialList materials;
    if (part.renderers) materials = part.renderers->SetMaterials(chast.materials, tempMaterials, materialCache, false, Materials());
    ChangeMaterial& cm = part.changeMaterial;
    cm.level = std::max(chast.level, 1);
    cm.hasMirror = chast.hasMirror;
    cm.status = chast.status;
    cm.materialsKey = chast.materials;
    cm.childParams = chast.childParams;
    // Comes after the status is copied, because `ControllColliders` reads it from the part.
    // Borrowed parts keep their colliders where they are.
    if (!toFastScreen) ControllColliders(part);
    part.activeNow = options.cheatRoomPlay || chast.status == Status::FullActive;
    return materials;
}

// In a match, client-only duplicates lose their collider objects altogether. The others move from
// the bone to the creature with their world place kept, so bone movement no longer carries them;
// solid ones also drop their rotation to identity, while triggers keep theirs.
void CreateCreature::ControllColliders(PartOfBody& part) {
    for (auto& collider : part.colliders) {
        if (!collider) continue;
        engine::Object& holder = collider->GetObject();
        if (options.multiplayer && part.changeMaterial.status == Status::OnlyViewOnClient) {
            GetWorld().DestroyImmediate(holder);
            continue;
        }
        holder.SetParent(&GetObject(), true);
        if (!collider->IsTrigger()) holder.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void CreateCreature::ConfigCreature(bool decorBot) {
    // The body's renderer tells the creature's eyes and animations when it comes into and goes
    // out of view, unless the template brought its own watch.
    if (telo && !GetObject().GetComponentInChildren<VisibleControl>(true))
        telo->GetObject().AddComponent<VisibleControl>().obj = GetObject().SelfRef();
    if (skelet) GetWorld().DestroyImmediate(*skelet);
    HandOverToStatistics();
    // The body swims from the start; the creature's movement sets the pace once it runs.
    if (bodyAnimation) bodyAnimation->AnimationSpeed(1.0f);
    for (auto& blinking : GetObject().GetComponentsInChildren<Blinking>(true))
        blinking->SetColor(teloParametr.material.mainColor, materialCache, false);
    if (telo) {
        // The deformer is about to go, but its private mesh is the body's shape, so a reference is
        // held until `OnDestroyed`.
        meshToDestroy = telo->q;
        GetWorld().DestroyImmediate(*telo);
    }
    // Disabled and not removed, as it still owns `bodyRecord`, which the body's
    // `ChangeMaterialScene` reads, together with the material cache and the mesh.
    SetEnabled(false);
    // The parts are all there now: the visibility watch collects their renderers again.
    if (!decorBot)
        if (auto visibility = GetObject().GetComponentInChildren<VisibleControl>()) visibility->Reset();
}

void CreateCreature::HandOverToStatistics() {
    auto spec = GetObject().GetComponent<Specifications>();
    if (!spec) return;
    spec->color = colour;
    if (!spec->animation) spec->animation = bodyAnimation;
    // A display creature only shows itself: it takes no statistics, no player role and no
    // movement of its own.
    if (!displayOnly) spec->Start0();
    spec->SeetAnimationState(teloParametr.dlina);
    if (displayOnly) return;
    // Follows `Start0`, so the movement gets the level the statistics hold by then.
    if (auto move = GetObject().GetComponent<MoveBase>()) {
        move->SetLevel(spec->level);
        move->SetEnabled(true);
    }
}

void CreateCreature::OnDestroyed() {
    materialCache.Clear(false);
    meshToDestroy.reset();
}

glm::vec3 CreateCreature::CheckPositionParam(glm::vec3 position, Mirror hasMirror, bool advPart) {
    if (hasMirror == Mirror::Rigth || advPart) position.x = -position.x;
    return position;
}

// Angles of (10, 20, 30) become (10, -20, 210). Applied twice they give (10, 20, 390), the same
// turn as at the start.
glm::vec3 CreateCreature::CheckRotationParam(glm::vec3 rotation, Mirror hasMirror, bool advPart) {
    // A right-side part is stored as its left-side mirror image (the editor saves it so), which
    // is how a mirrored twin is turned from its part: one rule for both.
    if (hasMirror == Mirror::Rigth || advPart) return {rotation.x, -rotation.y, rotation.z + 180.0f};
    return rotation;
}

bool CreateCreature::IsActivePart(TypeDetal typeDetal) {
    return typeDetal == TypeDetal::Клюв || typeDetal == TypeDetal::Хоботок2 || typeDetal == TypeDetal::Челюсть ||
           typeDetal == TypeDetal::Всеядная;
}

}  // namespace vantrel
