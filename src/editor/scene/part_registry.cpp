/*
 * Keeps the static list of placed parts and turns it into a stored creature. A save first checks
 * the live main parts, then writes free DNA, body and part records into the store's creature, and
 * only then saves that creature; a failed check leaves the store untouched. The no-mouth message
 * splits this path: one button runs the whole save again without the mouth rule, the other starts
 * a task that leads back to the catalogue. Checking, saving and the byte export share the same
 * steps, so they agree on which parts count.
 */
#include "editor/scene/part_registry.h"

#include "creature/model/anti_stacking.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "editor/body/body_shaper.h"
#include "editor/body/colour_picker.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/part_ring.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/pointer_pick.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"

#include <algorithm>

namespace vantrel::editor {
namespace {

using Mirror = ChastParameters::Mirror;

/// Jaws, beaks and trunks: the parts a creature eats with.
bool IsMouth(TypeDetal kind) {
    return kind == TypeDetal::Хоботок || kind == TypeDetal::Клюв || kind == TypeDetal::Хоботок2 || kind == TypeDetal::Челюсть ||
           kind == TypeDetal::Всеядная;
}

/// What the record of a live main part is built from.
PlacedPartState StateOf(const Cube& part) {
    const engine::Transform& transform = part.GetObject().transform;
    PlacedPartState state;
    state.id = part.id;
    state.localPosition = transform.LocalPosition();
    state.poworot = part.poworot;
    state.pow = part.pow;
    state.scale = transform.LocalScale().x;
    // Only this one code counts as mirrored; any other value of `hasMirror` leaves the side to be
    // decided by local x.
    state.mirrored = part.hasMirror == static_cast<std::uint8_t>(Mirror::Mirror);
    state.hasTwin = part.childCube.Alive();
    state.level = part.level;
    state.materials = part.materialsKey;
    return state;
}

/// Whether a part may be saved where and as it is.
bool CanBeSaved(const Cube& part) {
    // The bounds grow with the part's own icon scale and include both ends: an icon scale of 2
    // allows 0.3 to 1.6.
    const float scale = part.GetObject().transform.LocalScale().x;
    return part.installed && part.buying && part.IsPositionCorrect() && scale >= AllObjects::kMinScaleOfIcon * part.iconScale &&
           scale <= AllObjects::kMaxScaleOfIcon * part.iconScale;
}

void CloseColourPickers(const AllObjects& registry) {
    if (registry.col1) registry.col1->Close();
    if (registry.col2) registry.col2->Close();
}

}  // namespace

// ---- The registry

void AllObjects::OnStart() { allObjects = engine::Ref<AllObjects>(this); }

void AllObjects::Addd(engine::Object& obj) {
    engine::Ref<Cube> part = obj.GetComponent<Cube>();
    if (!part) return;
    // The number is taken before the push, so it equals the part's index in `objects`. An object
    // without a `Cube` returns earlier and uses up no number.
    part->numder = i;
    objects.push_back(part);
    i += 1;
}

void AllObjects::Reset() {
    // List and counter must be emptied together, or the next `numder` would no longer match its
    // index.
    objects.clear();
    i = 0;
}

std::int32_t AllObjects::GetCountObjects() {
    return static_cast<std::int32_t>(
        std::count_if(objects.begin(), objects.end(), [](const auto& part) { return part.Alive(); }));
}

void AllObjects::ResetMaterials() {
    for (const engine::Ref<Cube>& part : objects)
        if (Cube* cube = part.TryGet())
            for (MaterialCollectionKey& key : cube->materialsKey) key = MaterialCollectionKey::CopyOf(key);
    MonstrChange::material = MaterialCollectionKey::CopyOf(MonstrChange::material);
}

// ---- Saving

engine::Ref<Cube> AllObjects::CheckParts(bool& hasMouth) {
    if (MonstrChange::monstrChange) MonstrChange::monstrChange->ViewSkelet(false);
    hasMouth = false;
    engine::Ref<Cube> failing;
    // Takes the smaller of list length and counter, with a negative counter read as 0, so the
    // index below stays inside the list.
    const std::size_t registered = std::min(objects.size(), static_cast<std::size_t>(std::max(i, 0)));
    for (std::size_t index = 0; index < registered; ++index) {
        Cube* part = objects[index].TryGet();
        // Twins are passed over here and in `PartRecords`: a mirrored pair is saved as one record,
        // whose mirror code stands for the second half.
        if (!part || !part->glav) continue;
        if (IsMouth(part->typeDetal)) hasMouth = true;
        part->Povorot();
        // Tested after the part's `Povorot` call, so the verdict is about its state after that
        // call. The loop runs on past the first failing part because the remaining parts still
        // need that call and may still supply the mouth.
        if (!failing && !CanBeSaved(*part)) failing = objects[index];
    }
    return failing;
}

std::vector<ChastParameters> AllObjects::PartRecords() const {
    std::vector<ChastParameters> records;
    for (const engine::Ref<Cube>& part : objects)
        if (const Cube* cube = part.TryGet(); cube && cube->glav) records.push_back(ToPartRecord(StateOf(*cube)));
    return records;
}

TeloParameters AllObjects::BodyRecord() const {
    return ToBodyRecord(MonstrChange::material, MonstrChange::nowLengthCreature, Spauwn::creatureTeloData.force);
}

void AllObjects::ShowInvalid(Cube& part) {
    // Makes the failing part the main one of its pair before the panel and the pick are pointed at
    // it. At most one half may be main, since each main part yields a record of its own.
    part.glav = true;
    if (Cube* partner = part.childCube.TryGet()) partner->glav = false;
    if (Svoictva::sv) Svoictva::sv->obj = engine::Ref<Cube>(&part);
    part.Svoistva();
    part.Butt();
    MouseButton::obj = part.GetObject().SelfRef();
    CloseColourPickers(*this);
    MyFramework::ScreenMessage::Message("Невозможно сохранить", "Назад", {});
}

// Changes the store's creature for this planet without saving it. The caller must follow up:
// `SaveCreature` saves the result, `GetCreatureToSave` reloads to drop it.
void AllObjects::WriteIntoStore(std::int32_t planet) {
    SavesManager::AddDNKCreature(planet, Spauwn::dnk, 0, SavesManager::DnaSource::Food, 0, false);
    SavesManager::SetTelo(BodyRecord(), planet);
    SavesManager::SetChasts(PartRecords(), planet);
}

bool AllObjects::SaveCreature(std::int32_t planet, bool noRotStart) {
    bool hasMouth = false;
    if (engine::Ref<Cube> failing = CheckParts(hasMouth)) {
        ShowInvalid(*failing);
        return false;
    }
    if (!hasMouth && !noRotStart) {
        // The buttons may be pressed after the scene has gone, so the callbacks hold a reference
        // they can test instead of a bare `this`.
        const engine::Ref<AllObjects> self(this);
        MyFramework::ScreenMessage::MessageWithPause(
            "Нет рта", "Продолжить",
            [self] {
                if (self) self->NoRotCont();
            },
            "Назад",
            [self] {
                if (self) self->CanselNoRot();
            });
        // This call ends unsaved. The continue button enters through `Go0(true)`, which repeats
        // the part check, so an edit made in between is still caught.
        return false;
    }
    WriteIntoStore(planet);
    Creature& creature = SavesManager::LoadCreature(planet, false);
    SavesManager::UpdateTimePlanet(planet);
    SavesManager::SaveCreatue(creature, planet);

    Creature& stored = SavesManager::LoadCreature(planet, true);
    if (SavesManager::IsMultiplayer()) {
        // The check runs to its end before the verdicts are stored with the record.
        CheckCorrectionCreature::Check(stored, ChastiTela::Current());
        stored.SetParams();
        SavesManager::SaveCreatue(stored, planet);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> AllObjects::GetCreatureToSave(std::int32_t planet) {
    bool hasMouth = false;
    // Only the failing part matters here: a creature without a mouth still yields bytes, and no
    // message is shown.
    if (CheckParts(hasMouth)) return std::nullopt;
    WriteIntoStore(planet);
    // The bytes must be taken before the reload below, which discards the edit they are made from.
    std::vector<std::uint8_t> bytes = creature_bytes::ToArray(SavesManager::LoadCreature(planet, false), 3,
                                                              ChastiTela::Current());
    SavesManager::ReLoadCreature(planet);
    return bytes;
}

void AllObjects::Go() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Go0(false);
}

void AllObjects::Go0(bool b0) {
    // False means a message is on screen, so the editor scene must stay open.
    if (!SaveCreature(SavesManager::GetPlanet(), b0)) return;
    MyFramework::Scenes::LoadSceneAsync(
        SavesManager::IsMultiplayer() ? MyFramework::Scene::Multiplayer : MyFramework::Scene::SingleGame, false);
}

void AllObjects::NoRotCont() { Go0(true); }

void AllObjects::CanselNoRot() { StartTask(En()); }

// Replays the player's presses one at a time, with frames between them so that each can take
// effect before the next. A missing tab or category button only skips its step, while a missing
// part or ring ends the task. References are tested after the waits because objects may go away
// meanwhile.
engine::Task AllObjects::En() {
    co_await engine::NextFrame();
    CloseColourPickers(*this);
    co_await engine::NextFrame();
    if (buttonPress[0])
        if (auto tab = buttonPress[0]->GetComponent<Category0>()) tab->Butt();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (buttonPress[1])
        if (auto category = buttonPress[1]->GetComponent<Category>()) category->Butt();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    engine::Ref<engine::Object> body = GetWorld().Find(MonstrChange::kObjectName);
    engine::Ref<Cube> first = body ? body->GetComponentInChildren<Cube>() : engine::Ref<Cube>{};
    if (!first) co_return;
    if (Svoictva::sv) {
        Svoictva::sv->obj = first;
        Svoictva::sv->smena = true;
    }
    co_await engine::NextFrame();
    if (!chastPress) co_return;
    engine::Ref<ChastiView> ring = chastPress->GetComponentInChildren<ChastiView>();
    // The emptiness test must come before `front()`, which is undefined on an empty list.
    if (!ring || ring->chastiView.empty() || !ring->chastiView.front()) co_return;
    if (auto button = ring->chastiView.front()->GetObject().GetComponent<ButtonObj>()) button->Button();
}

}  // namespace vantrel::editor
