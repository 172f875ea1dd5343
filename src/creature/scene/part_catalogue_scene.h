#pragma once
/// ChastiTelaScene: the part catalogue in a running scene, on the scene object named "ChastiTela"
/// (one per scene). The catalogue's data and formulas are `ChastiTela`; this component is what a
/// scene that builds or shows creatures holds of it:
/// - when enabled it loads the preference documents, builds the catalogue of the scene (the
///   entries, and for each part kind the in-game template that carries the part's runtime record
///   and behaviour), wires the creature materials and, outside game scenes, shows the parts that
///   the player's creature has newly unlocked;
/// - when it starts it loads the account ledger;
/// - it keeps the pool of built part copies that display creatures borrow and give back, so a
///   picture or a menu creature built again does not build its parts again.
///
/// The player's files are read through the `PartCatalogueStore` installed with `SetStore`.
/// Set its fields while its object is inactive, then activate the object: the enable sequence
/// runs at once. The templates and the pool live under the object and end with the scene.
/// Main thread only.

#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/part_of_body.h"
#include "creature/scene/part_catalogue_store.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class World;
}

namespace vantrel {

/// Per part id (index id - 1): the part copies a display creature took from the pool.
using UsedParts = std::vector<std::vector<engine::Ref<PartOfBody>>>;

class LibraryCreatures;

/// The panel that shows the parts a creature has newly unlocked (on the scene object "NewPart").
class NewPartsView : public engine::Component {
public:
    /// Shows the parts of `catalogueIndices` (index = part id - 1), in that order.
    virtual void View(std::span<const std::int32_t> catalogueIndices) = 0;
};

class ChastiTelaScene : public engine::Component {
public:
    static constexpr const char* kObjectName = "ChastiTela";
    static constexpr const char* kNewPartObjectName = "NewPart";

    // ---- Process-wide
    /// The catalogue of the current scene (`chasti`): set when an object is enabled.
    static engine::Ref<ChastiTelaScene> chasti;
    /// The balance table has been applied to the catalogue in this process.
    static bool initRedactorTrue;
    /// The next start of a catalogue in the main menu is the first of the process.
    static bool firstOpenScene;
    /// Where every catalogue reads the player's files; null leaves them alone. The app installs
    /// the save layer's at start; the store must outlive every catalogue.
    static void SetStore(PartCatalogueStore* store);
    /// The leaderboard is available (the whole run): the buttons that carry it stay visible.
    static inline bool USE_DACHBOARD = true;
    /// Cloud saves are available (the whole run).
    static inline bool USE_CLOUD_SAVE = true;
    /// The start stamp of this process is still to be made.
    static inline bool needSetNewTime = true;

    // ---- Set up with the scene
    /// True where creatures play: the catalogue then also switches to the in-game templates and
    /// skips the new-parts notice.
    bool game = true;
    /// The scene's creature material set-up; without one the materials installed for the
    /// process serve the scene.
    std::optional<CreatureMaterialSetUp> materialSetUp;

    // ---- Built by Init and GameInit (index = part id - 1)
    /// The catalogue entries: prices, values, levels, texts.
    std::vector<Cube> objCube;
    /// The in-game template of each kind, inactive, under the catalogue object.
    std::vector<engine::Ref<engine::Object>> gameObj;
    /// The editor's template of each kind (an inactive object with the editor's placed-part
    /// component), built by the editor scene; empty elsewhere.
    std::vector<engine::Ref<engine::Object>> obj;
    /// The part behaviour on each template (its `changeMaterial` is the kind's runtime record);
    /// copied to build a creature's part.
    std::vector<engine::Ref<PartOfBody>> partsOfBody;
    /// The pool: per part id, inactive copies ready for reuse.
    UsedParts partsOfBodysCache;
    /// The scene's creature materials (when the scene set them up).
    std::shared_ptr<CreatureMaterials> materials;
    bool initial = false;
    bool gameInitial = false;
    bool initGameTrue = false;
    /// True until the object starts: the scene's first display creature then waits a frame.
    bool firstCreate = true;
    /// Outside game scenes: the level last acknowledged in the editor and the creature's level
    /// (each at least 1).
    std::int32_t levelRedactor = 1;
    std::int32_t levelCreature = 1;
    /// Every creature of the current slot, for the library window; loaded when the catalogue is
    /// enabled outside the main menu (there the window's first opening loads it).
    /// Made when the catalogue is created; other code reaches the library only through here.
    std::shared_ptr<LibraryCreatures> library;

    /// The runtime record of a part id's template, or null outside the catalogue.
    const ChangeMaterial* objData(std::int32_t id) const;

    /// The catalogue of `world`: `chasti` when it belongs to that world, else the component of
    /// its object "ChastiTela", else a new game-scene catalogue object made for it.
    static ChastiTelaScene& Of(engine::World& world);
    /// A new catalogue object of `world`, for a scene where creatures play (`game`) or are only
    /// shown, with the scene's material set-up; the catalogue is built as it is made.
    static ChastiTelaScene& Add(engine::World& world, bool game, std::optional<CreatureMaterialSetUp> materialSetUp);

    /// Builds the catalogue of the scene once; later calls return at once.
    void Init();
    /// `Init`, then once the in-game records fresh from the entries and an empty pool.
    void GameInit();
    /// Builds or installs the scene's creature materials.
    void InitMaterials();

    /// A copy of part id for a display creature under `creature`: from the pool, or made from the
    /// template and its start pose recorded. Recorded in `usePartsFromCache`. Null for an id
    /// outside the catalogue.
    static PartOfBody* GetPartOfBodyFromCache(engine::World& world, std::int32_t id, engine::Object& creature,
                                              UsedParts& usePartsFromCache);
    /// Parks every copy listed in `usePartsFromCache` in the pool again, inactive.
    static void ReturnPartsToCache(engine::World& world, const UsedParts& usePartsFromCache);
    /// How many parked copies the pool holds for a part id.
    std::size_t PooledCount(std::int32_t id) const;

    void OnCreated() override;
    void OnEnable() override;
    void OnStart() override;

    /// Fills the scene's new-parts notice ("NewPart") with the parts the creature's levels have
    /// unlocked since its last visit and shows it, or removes it when none are new. Outside game
    /// scenes the catalogue runs it once at its start, after the scene has built the notice.
    void ShowNewParts();
    /// The main menu's library bubble and the editor's library button: the click, then the
    /// library's window of this scene.
    void ViewLibrary();
    /// Opens the library's window in a scene; the game's screens install it.
    static inline std::function<void(engine::World&)> openLibrary;
    /// The scene's share button: a picture of the view (in the editor a square one of the
    /// creature at its level, elsewhere the screen at most 1280 wide) with a line of text, to the
    /// share sheet.
    void Share();
    /// The settings' language button: the click, then the language panel.
    void ViewLanguagePanel();

    /// The leaderboard button: signs the player in to the games service when needed (the
    /// interactive sign-in allowed), then shows the leaderboard screen; a failed sign-in shows
    /// nothing (part_catalogue_services.cpp).
    void ViewRating();

    // Cloud saves: the start-up of the first main-menu visit and the boxes that switch them on or
    // off, answer a conflict and restore (part_catalogue_cloud.cpp). Main thread.
    /// Runs the cloud start-up when this is the process's first main-menu visit.
    void CloudStartUp();
    /// Closes any box and offers cloud saves.
    static void EnableCloudSave();
    static void EnableCloudSaveWait();
    static void ViewCloudSaveTurnOnMessage();
    static void DisableCloudSave();
    static void ErrorCloudSave();
    /// Stamps the process start into the ledger (in memory), once per process.
    static void SendNewTime();
    /// Tells the ads service when the application goes to the background and comes back.
    void OnPause(bool paused) override;

private:
    /// The installed store when the player's files are set up for this run, else null.
    static PartCatalogueStore* ConfiguredStore();
    void BuildTemplate(std::size_t index);
    PartOfBody* TakeFromCache(std::int32_t id, engine::Object& creature, UsedParts& usePartsFromCache);
    void ReturnToCache(const UsedParts& usePartsFromCache);

    engine::Ref<engine::Object> templates;
};

}  // namespace vantrel
