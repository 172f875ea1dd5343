/*
 * Opens the creature editor by turning a planet's saved creature, or a newly built starting one,
 * into live scene objects. Start2 fixes the order: registries, counters and bars are reset, then
 * the body is shaped and coloured, and only then are parts placed, since they rely on the body's
 * collider. Placing a part adds it to the diet counts, the value bars and AllObjects, so the
 * resets must come first. In the multiplayer editor a task then follows the first physics steps
 * and switches the relaxed mode on if a main part breaks a rule.
 */
#include "editor/scene/editor_setup.h"

#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/body/colour_picker.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/panels/value_bar.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/placed_part.h"
#include "editor/parts/relaxed_mode.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/layer_masks.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_container.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/settings_record.h"
#include "world/spawn/respaun.h"

#include <cmath>
#include <string>

namespace vantrel::editor {
namespace {

using Mirror = ChastParameters::Mirror;

// The same -1 that Cube::Velichin passes for a bar without a limit.
constexpr float kNoCap = -1.0f;
/// A default part at an end of the body stands this far inside it, so the snapping finds it on
/// the body; the end is sought from this far beyond the part's place.
constexpr float kInsideEnd = 0.06f;
constexpr float kEndRayStart = 4.0f;
/// The multiplayer editor switches the relaxed mode on for overlaps within this many steps, and
/// for parts above their level after them.
constexpr int kCheckedSteps = 5;
/// From this level a multiplayer creature's DNA may be synchronised with the account's best.
constexpr std::int32_t kSyncFromLevel = 50;
const Colour kGreen{0, 1, 0, 1};
const Colour kWhite{1, 1, 1, 1};

void SyncPhysics(engine::World& world) {
    if (engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(world)) physics->SyncTransforms();
}

void ShowText(engine::World& world, std::string_view name, const std::string& text) {
    // A missing object or one without a Text component is passed over silently, so a scene may
    // leave such labels out.
    if (engine::Ref<engine::Object> object = world.Find(name))
        if (auto label = object->GetComponent<engine::ui::Text>()) label->SetText(text);
}

/// The part's keys from the saved ones: entry i for group i, the last repeated for further groups
/// (a record saved with fewer groups than the model has now); none saved keeps the part's own.
std::vector<MaterialCollectionKey> KeysFor(const std::vector<MaterialCollectionKey>& own,
                                           const std::vector<MaterialCollectionKey>& saved) {
    // Besides keeping the part's own keys, this return protects the index below, where
    // saved.size() - 1 would wrap round for an empty list. With three groups and two saved keys
    // the entries used are 0, 1 and 1.
    if (saved.empty()) return own;
    std::vector<MaterialCollectionKey> keys;
    keys.reserve(own.size());
    for (std::size_t group = 0; group < own.size(); ++group)
        keys.push_back(MaterialCollectionKey::CopyOf(saved[std::min(group, saved.size() - 1)]));
    return keys;
}

/// Puts the saved keys (in stored form) into a remembered-colour list, by kind or by id.
template <class Entry, class Key>
void Remember(std::vector<Entry>& list, Key key, Key Entry::*field, const std::vector<MaterialCollectionKey>& stored) {
    // An existing entry is overwritten, never doubled, so when several parts share a kind or an id
    // the one rebuilt last is remembered.
    for (Entry& entry : list) {
        if (entry.*field != key) continue;
        entry.materials = stored;
        return;
    }
    Entry entry;
    entry.*field = key;
    entry.materials = stored;
    list.push_back(std::move(entry));
}

}  // namespace

void Spauwn::ResetForTests() {
    spauwn.Reset();
    planet = 0;
    level = 1;
    dnk = 0;
    creatureTeloData = {};
}

// ---- The component

void Spauwn::OnCreated() { spauwn = engine::Ref<Spauwn>(this); }

void Spauwn::OnStart() { StartRoutine(); }

void Spauwn::OnDestroyed() {
    // Clears the shared reference only if no other instance has taken it over.
    if (spauwn.TryGet() == this) spauwn.Reset();
}

void Spauwn::StartRoutine() {
    Respaun::dnk0 = 0;
    // Keeps a slowed or stopped time scale from being carried over into the editor.
    GetWorld().Time().SetTimeScale(1.0);
    Start2();
}

void Spauwn::Start2() {
    engine::World& world = GetWorld();
    SyncPhysics(world);
    creatureTeloData = {};
    // Must run before any part is placed, because placing adds to the list and the counts cleared
    // here.
    ResetRegistries();

    if (chasti) chasti->Init();
    planet = SavesManager::GetPlanet();
    // Set this early because the bar caps, the relaxed mode, the default creature and
    // Cube::Velichin all read it later in the set-up.
    UltimateRedactor::multiplayerEditor = SavesManager::IsMultiplayer();
    ReadCounters();
    if (StatsPanel::statsPanel) StatsPanel::statsPanel->StartPanel();
    // Runs after ReadCounters, whose exp fills the level bar, and before the parts, whose values
    // are added to the emptied bars.
    ResetBars();

    engine::Ref<MonstrChange> shaper = GetObject().GetComponent<MonstrChange>();
    if (shaper) shaper->Reset();
    // The flag is kept because LoadCreature's record is used either way: ApplyBody and
    // ApplyBodyMaterial read it for a planet without a creature too.
    defaultCreature = !SavesManager::HasCreature(planet);
    creature = SavesManager::LoadCreature(planet, false);
    // The body has to be in shape before any part is placed: OnTheBody casts its ray against the
    // body's collider.
    ApplyBody();
    ApplyBodyMaterial();

    if (defaultCreature) BuildDefaultCreature();
    // Returns at once for a record without parts, so a default creature keeps just the parts built
    // above.
    Resp(creature.chast);

    MouseButton::push = false;
    if (AllObjects::allObjects) AllObjects::allObjects->SetEnabled(true);
    // Started only once the parts are registered, since the task scans AllObjects::objects.
    if (UltimateRedactor::multiplayerEditor) StartTask(Controll());
    if (shaper && shaper->syncDNACreatureButton) {
        // The button appears only if all of these hold: multiplayer, creature level 50 or more, a
        // catalogue, and a best total that differs from the DNA total of the creature just loaded.
        const bool sync = UltimateRedactor::multiplayerEditor && level >= kSyncFromLevel && chasti &&
                          SavesManager::GetMaxTotalDnk(SavesManager::SaveFile()) !=
                              ChastiTela::Current().GetTotalDNK(creature.statistic.dnk, creature.chast);
        shaper->syncDNACreatureButton->SetActive(sync);
    }
    SyncPhysics(world);
}

void Spauwn::ResetRegistries() {
    AllObjects::Reset();
    StatsPanel::plot = 0;
    StatsPanel::trav = 0;
    StatsPanel::init = true;  // the panel's own start keeps the counters the rebuild fills
}

void Spauwn::ReadCounters() {
    exp = SavesManager::GetExp(planet);
    // A stored level below 1 is raised to 1, and the same figure goes to the value bars' class and
    // the label.
    level = std::max(SavesManager::GetLevel(planet), 1);
    RamVelichina::level = level;
    dnk = SavesManager::GetDNKStatistic(planet);
    ShowText(GetWorld(), "Level", std::to_string(level));
    ShowText(GetWorld(), "DNK", std::to_string(dnk));
}

void Spauwn::ResetBars() {
    const bool multiplayer = UltimateRedactor::multiplayerEditor;
    // The same rule as in Cube::Velichin: caps exist only in the multiplayer editor, and health
    // and speed have none. Change both places together, or a bar would be reset with one limit and
    // filled with another.
    const auto cap = [multiplayer](float value) { return multiplayer ? value : kNoCap; };
    const auto reset = [](const engine::Ref<RamVelichina>& bar, float limit) {
        if (bar) bar->Reset(limit);
    };
    reset(hpValue, kNoCap);
    reset(speedValue, kNoCap);
    reset(attackValue, cap(EditorLinks::AttackCap()));
    reset(electroValue, cap(ElectricalDischargeController::maxDamage));
    reset(dartValue, cap(DartController::maxDamage));
    reset(shipValue, cap(ShipController::maxDamage));
    reset(poisonValue, cap(PoisonController::maxDamage));
    if (engine::Ref<engine::Object> levelObj = GetWorld().Find("LevelObj"))
        if (auto bar = levelObj->GetComponent<RamVelichina>()) {
            bar->Reset(kNoCap);
            bar->Velichina(static_cast<float>(exp), kNoCap);
        }
}

void Spauwn::ApplyBody() {
    const float dl = OpeningLength(creature.telo.dlina);
    // Set without notifying, so that the slider's change handler does not run in the middle of the
    // set-up.
    if (CubeC::cubeC && CubeC::cubeC->sliderDlCreature)
        CubeC::cubeC->sliderDlCreature->SetValueWithoutNotify(LengthSliderValue(dl));
    // The length is kept in several places, and all of them must start out with the same value.
    MonstrChange::dl = dl;
    MonstrChange::dl0 = dl;
    MonstrChange::nowLengthCreature = dl;
    MonstrChange::material.dl = dl;
    const BodyModelParamaters& model = BodyModelParamaters::Current();
    creatureTeloData.InitBodyKoefs(model);
    creatureTeloData.SetDl(dl, model);
    engine::Ref<MonstrChange> shaper = GetObject().GetComponent<MonstrChange>();
    // The saved widths are read by the index of force, so shirina needs at least as many entries.
    // r and r0 start equal.
    for (std::size_t i = 0; i < creatureTeloData.force.size(); ++i) {
        creatureTeloData.force[i] = creature.telo.shirina[i];
        if (shaper) shaper->r[i] = shaper->r0[i] = creature.telo.shirina[i];
    }
    // Without a shaper the body data is still filled in, but no mesh is deformed and no collider
    // is handed over.
    if (!shaper) return;
    shaper->DlinaChange(dl, creatureTeloData);
    if (shaper->nbs) {
        shaper->nbs->Deform2(creatureTeloData.koefNow, creatureTeloData.force, creatureTeloData);
        // The body's mesh collider (creature layer): what the parts snap onto.
        shaper->creatureCollider = engine::Ref<engine::Collider>(&shaper->nbs->BodyCollider());
        shaper->nbs->ReColc();
    }
    shaper->LateStep(creatureTeloData);
    shaper->LateStep(creatureTeloData);
}

void Spauwn::ApplyBodyMaterial() {
    const MaterialCollectionKey& saved = creature.telo.material;
    ColorGenerator::conturColor = saved.conturColor;
    ColorGenerator::contur = saved.contur;
    // Without installed materials the count passed to ReadTexture is 1, not 0.
    const std::size_t bodyTextures = CreatureMaterials::Installed() ? CreatureMaterials::Current().materialTelo().size()
                                                                    : std::size_t{1};
    MonstrChange::material = MaterialCollectionKey(ReadTexture(saved.texture, bodyTextures), saved.mainColor, saved.color, kWhite,
                                                   1, false, saved.contur, MonstrChange::nowLengthCreature, saved.conturColor,
                                                   saved.alpha, saved.inverseAlpha);
    engine::Ref<MonstrChange> shaper = GetObject().GetComponent<MonstrChange>();
    if (!shaper) return;
    // A new creature starts green and white whatever colours its record holds.
    const Colour first = defaultCreature ? kGreen : saved.mainColor;
    const Colour second = defaultCreature ? kWhite : saved.color;
    // colorNum selects which of the two colours the next ChangeColor sets, so it is assigned
    // before each call and then put back to 0.
    MonstrChange::colorNum = 0;
    shaper->ChangeColor(first);
    MonstrChange::colorNum = 1;
    shaper->ChangeColor(second);
    MonstrChange::colorNum = 0;
    shaper->ChangeScale(saved.scale);
}

// ---- The default creature

void Spauwn::BuildDefaultCreature() {
    if (!chasti) return;
    const bool jaw = std::rand() % 2 == 1;  // either mouth, with an equal chance
    const auto parts = DefaultParts(chasti->objCube, jaw);
    // All or nothing: if one kind is lacking, no part is placed and no new planet is claimed.
    if (!parts) {
        platform::LogWarning("editor", "the catalogue lacks a part kind of the starting creature");
        return;
    }
    for (const DefaultPart& part : *parts) PlaceDefaultPart(part);
    if (UltimateRedactor::multiplayerEditor) {
        // The member, the record and the saves must all name the same new planet, so the three are
        // changed together.
        planet = SavesManager::GetPlanetToNewCreature();
        creature.planet = planet;
        SavesManager::SetPlanet0101(planet);
    }
}

glm::vec3 Spauwn::OnTheBody(glm::vec3 localPosition) const {
    // A place at y = 0 belongs to neither end, so there is no side to search from.
    if (!rod || localPosition.y == 0) return localPosition;
    // A ray from beyond the place towards the middle finds the body's end on that side.
    const engine::Transform& space = rod->transform;
    const float side = localPosition.y > 0 ? 1.0f : -1.0f;
    const glm::vec3 from = space.TransformPoint({localPosition.x, localPosition.y + side * kEndRayStart, 0});
    const glm::vec3 down = glm::normalize(space.TransformPoint({localPosition.x, 0, 0}) - from);
    // The ray covers the 4 units outside the place, the way to the middle and 4 more beyond. In an
    // unscaled rod a place at y = 2 starts the ray at 6 and lets it run 10, down to -4.
    const auto end = engine::Physics3D::Raycast(GetWorld(), from, down, kEndRayStart * 2 + std::fabs(localPosition.y),
                                                MyFramework::LayerMasks::Creature);
    // No body under the ray leaves the place as it was given.
    if (!end) return localPosition;
    const float endY = space.InverseTransformPoint(end->point).y;
    // Multiplying by side lets one comparison serve both ends. With the end at 1.5, a place at 2
    // lies beyond 1.5 - 0.06 and moves to 1.44, while a place at 1 stays. At the other end, -2
    // against -1.5 becomes -1.44.
    if (side * localPosition.y <= side * endY - kInsideEnd) return localPosition;
    return {localPosition.x, endY - side * kInsideEnd, localPosition.z};
}

engine::Object* Spauwn::PlaceDefaultPart(const DefaultPart& part) {
    // This index counts from 0, unlike the saved ids in RebuildPart, which count from 1. The
    // caller has already made sure that chasti is set.
    if (!rod || part.index >= chasti->obj.size() || !chasti->obj[part.index]) return nullptr;
    engine::Object& made = GetWorld().Instantiate(*chasti->obj[part.index], &*rod);
    made.SetActive(true);
    made.transform.SetLocalPosition(OnTheBody(part.localPosition));
    made.transform.SetLocalEulerAngles(kDefaultPartTurn);
    made.transform.SetLocalScale(glm::vec3(part.scale));
    engine::Ref<Cube> cube = made.GetComponent<Cube>();
    // An object without a Cube is returned as it is, neither registered nor counted.
    if (!cube) return &made;
    if (Svoictva::sv) Svoictva::sv->obj = cube;
    cube->poworot = kDefaultPartTurn;
    AllObjects::Addd(made);
    cube->LoadChast();
    cube->SetNormalMaterial();
    // The value and diet are added directly and not through Buy, so this function takes no price
    // for the starting parts.
    cube->Velichin(true);
    cube->DietCounts(true);
    cube->ForceUpdate();
    cube->hasMirror = static_cast<std::uint8_t>(Mirror::Mirror);
    return &made;
}

// ---- Saved parts

void Spauwn::Resp(std::span<const ChastParameters> chasts) {
    if (chasts.empty()) return;
    // Only the first part of each kind fills an empty remembered slot.
    const bool eyesEmpty = Cube::glazM.empty();
    const bool stalkEyesEmpty = Cube::glazOnLegM.empty();
    const bool othersEmpty = Cube::simlpeM.empty();
    for (const ChastParameters& saved : chasts) {
        engine::Object* made = RebuildPart(saved);
        // A part that cannot be rebuilt is skipped, and the rest of the creature is still loaded.
        if (!made) continue;
        engine::Ref<Cube> cube = made->GetComponent<Cube>();
        // The remembered lists hold keys in stored form, so the contour factor is taken out before
        // they are kept.
        const std::vector<MaterialCollectionKey> stored = Cube::SetupContureToSave(saved.materials);
        // The type is tested before glaz, so a part of this type goes to the stalk list even if
        // its glaz flag is set as well.
        if (cube->typeDetal == TypeDetal::ГлазНаНожке) {
            if (stalkEyesEmpty) Cube::glazOnLegM = stored;
        } else if (cube->glaz) {
            if (eyesEmpty) Cube::glazM = stored;
        } else if (othersEmpty) {
            Cube::simlpeM = stored;
        }
    }
}

engine::Object* Spauwn::RebuildPart(const ChastParameters& saved) {
    // Valid ids run from 1 to the size of the catalogue: with 40 entries, id 40 reads obj[39] and
    // id 41 is refused. An empty slot is refused too.
    if (!chasti || saved.id < 1 || static_cast<std::size_t>(saved.id) > chasti->obj.size() ||
        !chasti->obj[static_cast<std::size_t>(saved.id - 1)]) {
        platform::LogWarning("editor", "a saved part with id " + std::to_string(saved.id) + " is not in the catalogue; skipped");
        return nullptr;
    }
    const engine::Object& prefab = *chasti->obj[static_cast<std::size_t>(saved.id - 1)];
    engine::Ref<Cube> templateCube = prefab.GetComponent<Cube>();
    glm::vec3 position = saved.pos;
    if (templateCube && templateCube->onBody) position.z = -1.7f;
    pow = ReadDopPow(saved.dopPow);

    engine::Object& made = GetWorld().Instantiate(prefab, nullptr);
    made.SetActive(true);
    engine::Ref<Cube> cube = made.GetComponent<Cube>();
    if (!cube) return nullptr;
    cube->DietCounts(true);
    const std::vector<MaterialCollectionKey> stored = Cube::SetupContureToSave(saved.materials);
    // Kept both by kind and by id, so the colours can be looked up either way.
    Remember(Cube::typeDetalMaterial, cube->typeDetal, &TypeDetalMaterial::type, stored);
    Remember(Cube::idDetalMaterial, cube->id, &IdDetalMaterial::id, stored);
    // One key per renderer group; a record saved with fewer keys repeats its last.
    if (cube->renderers && !saved.materials.empty()) cube->materialsKey = cube->renderers->InitMaterialKeys(saved.materials);
    else cube->materialsKey = KeysFor(cube->materialsKey, saved.materials);

    cube->SetColorChast(false);
    made.transform.SetPosition(kRebuildPosition);
    if (rod) made.SetParent(&*rod, true);
    cube->New0(saved.level);
    // The level has to be in place before Velichin below, which works out the part's share of the
    // bars from it.
    cube->ChangeLevel(saved.level);
    if (Svoictva::sv) Svoictva::sv->obj = cube;
    CubeC::obj0 = made.SelfRef();
    cube->pow = pow;
    cube->Velichin(true);
    cube->LoadChast();
    cube->SetNormalMaterial();

    // A saved Mirror_tempOff comes back as plain Mirror, in hasMirror as well as in the position
    // and rotation worked out below.
    const Mirror code = saved.hasMirror == Mirror::Mirror_tempOff ? Mirror::Mirror : saved.hasMirror;
    cube->hasMirror = static_cast<std::uint8_t>(code);
    // The extra turn read from dopPow goes onto the x angle alone. poworot receives the resulting
    // angles after the mirror rule, not the saved ones.
    const glm::vec3 turn{saved.pow.x + pow, saved.pow.y, saved.pow.z};
    made.transform.SetLocalPosition(CreateCreature::CheckPositionParam(position, code, false));
    const glm::vec3 placed = CreateCreature::CheckRotationParam(turn, code, false);
    made.transform.SetLocalEulerAngles(placed);
    cube->poworot = placed;
    made.transform.SetLocalScale(glm::vec3(saved.scale));

    // Registered once position, turn and scale are final, so that scans of the list meet the part
    // where it belongs.
    AllObjects::Addd(made);
    cube->ForceUpdate();
    return &made;
}

// ---- The multiplayer check

engine::Task Spauwn::Controll() {
    // Lives as long as the task does, so its value lasts across the waits below, and the lambda
    // may hold it by reference.
    bool needCheck = true;
    // Taking the rule as a member pointer lets one scan serve both the overlap and the level test.
    const auto turnOn = [&needCheck](bool (Cube::*rule)() const) {
        for (const engine::Ref<Cube>& part : AllObjects::objects) {
            Cube* cube = part.TryGet();
            // Passes over parts that are gone, parts without glav and parts that keep the rule.
            // The first one that breaks it ends the scan, since the mode covers the whole
            // creature.
            if (!cube || !cube->glav || (cube->*rule)()) continue;
            if (UltimateRedactor::ultimateRedactor && UltimateRedactor::ultimateRedactor->toggle)
                UltimateRedactor::ultimateRedactor->toggle->SetIsOn(true);
            // Cleared even if there is no toggle to switch, so the check is not repeated in later
            // steps.
            needCheck = false;
            return;
        }
    };
    for (int step = 0; step < kCheckedSteps; ++step) {
        co_await engine::NextPhysicsStep();
        // If an overlap shows up in step 2, the remaining three steps are still waited for but
        // scan nothing.
        if (needCheck) turnOn(&Cube::IsPositionCorrect);
    }
    // Reached only when no overlap was found; with the mode already switched on, the levels need
    // no scan.
    if (needCheck) turnOn(&Cube::IsLevelCorrect);
}

}  // namespace vantrel::editor
