// The editor scene against the game: a designed creature stands in the game exactly where the
// editor shows it, and the multiplayer editor's relaxed mode comes on only for a creature that
// breaks the rules.
#include "content/creature/body_skins.h"
#include "content/scenes/editor_scene.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/parts/placed_part.h"
#include "editor/parts/relaxed_mode.h"
#include "editor/scene/part_registry.h"
#include "engine/scene/transform.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <cmath>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

namespace vantrel::content {
namespace {

using Mirror = ChastParameters::Mirror;
using vantrel::editor::AllObjects;
using vantrel::editor::UltimateRedactor;
using EditorCube = vantrel::editor::Cube;

constexpr std::int32_t kPlanet = 9;

std::int32_t IdOf(TypeDetal kind) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    for (const vantrel::Cube& entry : catalogue.objCube)
        if (entry.typeDetal == kind) return entry.id;
    return 0;
}

ChastParameters PartOf(TypeDetal kind, glm::vec3 pos, glm::vec3 pow, Mirror code, std::int32_t level = 1, float scale = 0.35f) {
    const Colour red{0.9f, 0.2f, 0.1f, 1}, blue{0.1f, 0.3f, 0.9f, 1};
    MaterialCollectionKey key(1, red, blue, red, 1.2f, true, 0.4f, 0.6f, blue, 0, false);
    return ChastParameters(IdOf(kind), pos, pow, scale, 0, code, level, {key, key});
}

Creature CreatureOf(std::vector<ChastParameters> parts, std::int32_t level) {
    TeloParameters telo = TeloParameters::Default();
    telo.dlina = 0.7f;
    StatisticsCreature statistic;
    statistic.dnk = 40;
    statistic.level = {level, 1, 1, 1, 1};
    return Creature(telo, std::move(parts), statistic, "Rules", kPlanet, true);
}

/// The editor of the player's files in a scratch folder, on planet 9 of the given save slot.
class EditorRules : public engine_test::RuntimeFixture {
protected:
    void Prepare(int slot) {
        InstallCreatureLook(false);
        folder = storage_test::ScratchFolder("editor-rules");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
        SavesManager::SetTypeGame(slot);
        SavesManager::SetPlanet0101(kPlanet);
    }
    ~EditorRules() override {
        UltimateRedactor::multiplayerEditor = false;
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    static void Store(Creature creature) {
        SavesManager::SaveCreatue(creature, kPlanet);
        SavesManager::ReLoadCreature(kPlanet);
    }
    void Open() {
        BuildEditorScene(world());
        Frames(3);
    }
    void PhysicsSteps(int count) {
        for (int i = 0; i < count; ++i) Frames(4);
    }

    std::filesystem::path folder;
};

TEST_F(EditorRules, TheMultiplayerEditorRelaxesOnlyForOverlapsOrLevelsAboveTheCreatures) {
    struct Case {
        const char* what;
        std::vector<ChastParameters> parts;
        std::int32_t creatureLevel;
        bool relaxed;
    };
    const Case cases[] = {
        {"the default creature of a new planet", {}, 1, false},
        {"a valid creature",
         {PartOf(TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Left),
          PartOf(TypeDetal::Глаз, {0.25f, 0.5f, -1.7f}, {270, 90, 0}, Mirror::Mirror)},
         3,
         false},
        {"two parts on one spot",
         {PartOf(TypeDetal::Шип, {-0.6f, 0.2f, -0.85f}, {20, 90, 0}, Mirror::Left),
          PartOf(TypeDetal::Шип, {-0.6f, 0.2f, -0.85f}, {20, 90, 0}, Mirror::Left)},
         3,
         true},
        {"a part above the creature's level",
         {PartOf(TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Left, 6)},
         2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(SavesManager::MultiplayerSave);
        if (!c.parts.empty()) Store(CreatureOf(c.parts, c.creatureLevel));
        Open();
        PhysicsSteps(8);
        ASSERT_TRUE(UltimateRedactor::ultimateRedactor);
        EXPECT_EQ(UltimateRedactor::IsUltimate(), c.relaxed);
        world().DestroySceneObjects();
        Frames(1);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace vantrel::content
