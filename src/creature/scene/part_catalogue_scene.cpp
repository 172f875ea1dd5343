/*
 * Builds a scene's catalogue of creature parts and lends copies of them to display creatures. Init
 * copies the entries of ChastiTela and makes one template per entry under an inactive holder;
 * GameInit then refreshes the records and empties the pool for scenes where creatures play. The
 * entry, template, behaviour and pool arrays share one index, part id minus 1, so they must keep
 * the same length and order. Creatures borrow through GetPartOfBodyFromCache, which reuses a
 * parked copy before it clones a template, and hand copies back through ReturnPartsToCache.
 */
#include "creature/scene/part_catalogue_scene.h"

#include "creature/parts/part_behaviours.h"

#include "creature/model/achievements.h"
#include "creature/scene/body_deformer.h"
#include "creature/scene/change_material_scene.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_debug.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/log/log_sink.h"
#include "storage/library/library_creatures.h"

#include <algorithm>
#include <utility>

namespace vantrel {

engine::Ref<ChastiTelaScene> ChastiTelaScene::chasti;
bool ChastiTelaScene::initRedactorTrue = false;
bool ChastiTelaScene::firstOpenScene = true;

namespace {

// Borrowed, not owned: nothing here deletes it. Readers go through ConfiguredStore, so a store
// that is installed but not set up looks the same as none.
PartCatalogueStore* installedStore = nullptr;

}  // namespace

void ChastiTelaScene::SetStore(PartCatalogueStore* store) { installedStore = store; }

PartCatalogueStore* ChastiTelaScene::ConfiguredStore() {
    // The player's files are only touched where the app has set up the preference store; the data
    // tool and test worlds without one leave them alone.
    return installedStore && installedStore->Configured() ? installedStore : nullptr;
}

const ChangeMaterial* ChastiTelaScene::objData(std::int32_t id) const {
    // Ids start at 1. With 3 templates, id 3 reads slot 2 and id 4 gives null; before Init the
    // list is empty, so every id gives null.
    if (id < 1 || std::size_t(id) > partsOfBody.size() || !partsOfBody[std::size_t(id - 1)]) return nullptr;
    return &partsOfBody[std::size_t(id - 1)]->changeMaterial;
}

ChastiTelaScene& ChastiTelaScene::Of(engine::World& world) {
    // `chasti` is shared by the whole process and may belong to another world, hence the
    // comparison before it is used.
    if (ChastiTelaScene* current = chasti.TryGet(); current && &current->GetWorld() == &world) return *current;
    if (engine::Ref<engine::Object> named = world.Find(kObjectName))
        if (auto found = named->GetComponent<ChastiTelaScene>()) return *found;
    return Add(world, true, std::nullopt);
}

ChastiTelaScene& ChastiTelaScene::Add(engine::World& world, bool game, std::optional<CreatureMaterialSetUp> materialSetUp) {
    engine::Object& object = world.CreateObject(kObjectName);
    // Kept inactive until both fields are set, because OnEnable reads them. On an active object
    // the catalogue would be built with the defaults: a game scene without its own materials.
    object.SetActive(false);
    ChastiTelaScene& made = object.AddComponent<ChastiTelaScene>();
    made.game = game;
    made.materialSetUp = std::move(materialSetUp);
    object.SetActive(true);
    return made;
}

void ChastiTelaScene::OnCreated() {
    library = std::make_shared<LibraryCreatures>(LibraryHooks{
        .toast = [](std::string_view key) { MyFramework::ScreenMessage::PopUpMessage(std::string(key), 1.5f, ""); }});
    // The debug log follows the player's stored choice from the first scene on; a level chosen
    // for this run (on the command line, by a test) stands until the player has stored one.
    PartCatalogueStore* store = ConfiguredStore();
    if (!store) return;
    // Must come before HasPreference, which can only answer for documents that are loaded.
    store->LoadPreferences();
    if (store->HasPreference(MyFramework::MyDebug::kLevelPreference)) MyFramework::MyDebug::ReadStoredLevel();
}

void ChastiTelaScene::OnEnable() {
    // Init also sets this, but returns early when the object is enabled a second time; this line
    // then makes the catalogue current again.
    chasti = engine::Ref<ChastiTelaScene>(this);
    if (PartCatalogueStore* store = ConfiguredStore()) {
        MyFramework::XmlIO::GetFilesDirectoryFile("123");  // makes the files folder when missing
        store->LoadPreferences();
    }
    if (!BodyModelParamaters::Installed()) platform::LogWarning("creature catalogue", "no body model installed");
    Init();
    if (game) GameInit();
    if (ConfiguredStore() != nullptr && MyFramework::Scenes::SceneNow() != MyFramework::Scene::MainMenu) {
        library->LoadLibrary();
    }
}

void ChastiTelaScene::OnStart() {
    firstCreate = false;
    if (PartCatalogueStore* store = ConfiguredStore()) {
        store->LoadLedger();
        // Runs before `firstOpenScene` is cleared below, so the process's first main-menu visit
        // still counts as the first here.
        CloudStartUp();
    }
    if (MyFramework::Scenes::SceneNow() == MyFramework::Scene::MainMenu) firstOpenScene = false;
    // At the start, not when the catalogue is built: the scene builds the notice after it.
    if (!game) ShowNewParts();
}

void ChastiTelaScene::Init() {
    if (initial) return;
    Statistic::Init();
    const ChastiTela& catalogue = ChastiTela::Current();  // the balance table is applied once per process
    InitMaterials();
    chasti = engine::Ref<ChastiTelaScene>(this);
    // Game scenes skip the stored levels and keep both at 1. Elsewhere a stored 0 is raised to 1,
    // so levels of 0 and 4 become 1 and 4.
    if (PartCatalogueStore* store = game ? nullptr : ConfiguredStore()) {
        const PartCatalogueStore::Levels levels = store->CurrentLevels();
        levelRedactor = std::max(levels.editor, 1);
        levelCreature = std::max(levels.creature, 1);
    }

    objCube = catalogue.objCube;
    const std::size_t n = objCube.size();
    engine::Object& holder = GetWorld().CreateObject("Templates", &GetObject());
    // BuildTemplate never switches a template off itself; the templates are inactive because this
    // holder is. It has to exist before the loop, since BuildTemplate creates its objects under
    // `templates`.
    holder.SetActive(false);
    templates = holder.SelfRef();
    // Sized before the loop because BuildTemplate writes its results by index and does not append.
    gameObj.assign(n, {});
    partsOfBody.assign(n, {});
    partsOfBodysCache.assign(n, {});
    if (!InstalledPartModels()) platform::LogWarning("creature catalogue", "no part models installed; parts are built without a look");
    for (std::size_t i = 0; i < n; ++i) BuildTemplate(i);
    initRedactorTrue = true;
    initial = true;
}

void ChastiTelaScene::BuildTemplate(std::size_t index) {
    const Cube& entry = objCube[index];
    engine::Object& part = GetWorld().CreateObject(entry.nameChast, &*templates);
    PartOfBody& built = AddPartBehaviour(part, entry.typeDetal);
    built.id = std::int32_t(index + 1);
    // PartTemplates is read at the catalogue's index, so it needs an entry for every entry of
    // `objCube`, in the same order.
    built.changeMaterial.glaz = PartTemplates()[index].glaz;
    built.changeMaterial.onBody = PartTemplates()[index].onBody;
    ChastiTela::InitChange(built.changeMaterial, entry);
    if (PartModelSource* source = InstalledPartModels()) {
        source->BuildPartModel(part, PartModelRequest{entry, entry.typeDetal, PartVariant(ChastiTela::Current(), built.id)});
    }
    // The marker at the part's root, whose height picks the bone the part hangs on.
    engine::Ref<engine::Object> marker = part.Find("RootPosition");
    built.rootPosition = marker ? marker : GetWorld().CreateObject("RootPosition", &part).SelfRef();
    built.renderers = part.GetComponent<Renderers>();
    // The model may bring its own Renderers; one is added only when it did not, so `renderers` is
    // set on every template.
    if (!built.renderers) built.renderers = engine::Ref<Renderers>(&part.AddComponent<Renderers>());
    // Gathered after the model has been built, so that the model's own colliders are in the list.
    for (auto& collider : part.GetComponentsInChildren<engine::CircleCollider2D>(true)) built.colliders.push_back(collider);
    part.AddComponent<ChangeMaterialScene>();
    gameObj[index] = part.SelfRef();
    partsOfBody[index] = engine::Ref<PartOfBody>(&built);
}

void ChastiTelaScene::GameInit() {
    Init();
    if (gameInitial) return;
    const std::size_t n = objCube.size();
    // Empties the pool along with refreshing the records, so no copy parked before this point is
    // handed out afterwards. `gameInitial` makes this happen once.
    partsOfBodysCache.assign(n, {});
    for (std::size_t i = 0; i < n; ++i)
        if (partsOfBody[i]) ChastiTela::InitChange(partsOfBody[i]->changeMaterial, objCube[i]);
    gameInitial = initGameTrue = true;
}

void ChastiTelaScene::InitMaterials() {
    if (materialSetUp) {
        // Works on a copy, so `materialSetUp` stays as the scene gave it, while the copy's `game`
        // follows this catalogue's own flag.
        CreatureMaterialSetUp setUp = *materialSetUp;
        setUp.game = game;
        materials = std::make_shared<CreatureMaterials>(std::move(setUp));
        CreatureMaterials::SetCurrent(materials);
    } else if (!CreatureMaterials::Installed()) {
        platform::LogWarning("creature catalogue", "no creature materials installed");
    }
}

void ChastiTelaScene::ShowNewParts() {
    std::vector<std::int32_t> fresh = ChastiTela::Current().NewPartIndices(levelRedactor, levelCreature);
    engine::Ref<engine::Object> notice = GetWorld().Find(kNewPartObjectName);
    if (!notice) return;
    engine::Ref<NewPartsView> view = notice->GetComponent<NewPartsView>();
    // The notice is also removed when it carries no NewPartsView, since nothing could then fill
    // it.
    if (fresh.empty() || !view) {
        GetWorld().Destroy(*notice);
        return;
    }
    view->View(fresh);
}

PartOfBody* ChastiTelaScene::GetPartOfBodyFromCache(engine::World& world, std::int32_t id, engine::Object& creature,
                                                    UsedParts& usePartsFromCache) {
    return Of(world).TakeFromCache(id, creature, usePartsFromCache);
}

void ChastiTelaScene::ReturnPartsToCache(engine::World& world, const UsedParts& usePartsFromCache) {
    Of(world).ReturnToCache(usePartsFromCache);
}

PartOfBody* ChastiTelaScene::TakeFromCache(std::int32_t id, engine::Object& creature, UsedParts& usePartsFromCache) {
    if (id < 1 || std::size_t(id) > partsOfBody.size() || !partsOfBody[std::size_t(id - 1)]) return nullptr;
    const std::size_t index = std::size_t(id - 1);
    // The caller may pass an empty list; it is grown to the catalogue's size so that the slot
    // written below exists. It is never shrunk.
    if (usePartsFromCache.size() < partsOfBody.size()) usePartsFromCache.resize(partsOfBody.size());
    engine::Ref<PartOfBody> part;
    auto& pool = partsOfBodysCache[index];
    while (!pool.empty() && !part) {  // a parked copy may have been destroyed with its last creature
        part = pool.back();
        pool.pop_back();
    }
    if (part) {
        // A reused copy gets its recorded start data back, while a new one records it below. The
        // two calls belong together: a copy must have passed SaveStartData before it can return
        // here from the pool.
        part->LoadStartData(creature);
        part->GetObject().SetActive(true);
    } else {
        PartOfBody& original = *partsOfBody[index];
        // Raised on the template only around the cloning and lowered straight after, so the
        // template itself does not keep it.
        original.changeMaterial.toFastScreen = true;
        engine::Object& copy = GetWorld().Instantiate(original.GetObject());
        original.changeMaterial.toFastScreen = false;
        part = copy.GetComponent<PartOfBody>();
        part->SaveStartData(creature);
    }
    usePartsFromCache[index].push_back(part);
    return &*part;
}

// The list is left unchanged, so the caller must drop it afterwards: returning it twice would park
// the same copy twice, and two creatures could then be given one part.
void ChastiTelaScene::ReturnToCache(const UsedParts& usePartsFromCache) {
    for (std::size_t i = 0; i < usePartsFromCache.size() && i < partsOfBodysCache.size(); ++i) {
        for (const auto& part : usePartsFromCache[i]) {
            if (!part) continue;
            // Moved under the catalogue object so that the copy no longer hangs on the creature
            // and is not destroyed with it.
            part->GetObject().SetParent(&GetObject(), false);
            part->GetObject().SetActive(false);
            partsOfBodysCache[i].push_back(part);
        }
    }
}

// Counts the slots of the pool, including copies destroyed while parked, which TakeFromCache drops
// only when it meets them.
std::size_t ChastiTelaScene::PooledCount(std::int32_t id) const {
    if (id < 1 || std::size_t(id) > partsOfBodysCache.size()) return 0;
    return partsOfBodysCache[std::size_t(id - 1)].size();
}

void ChastiTelaScene::ViewLanguagePanel() {
    MyFramework::GameConstants::PlayPressButtonSound();
    MyFramework::ScreenTemplates::Instantiate("Language");
}

}  // namespace vantrel
