// The editor scene against the game: a designed creature stands in the game exactly where the
// editor shows it, and the multiplayer editor's relaxed mode comes on only for a creature that
// breaks the rules.
#include "content/creature/body_skins.h"
#include "content/scenes/editor_scene.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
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
#include <glm/gtx/norm.hpp>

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

/// The record keeps a part's x in 255 steps across 1.7 units; the midline falls between two of
/// them, so a part the editor centres comes back half a step aside.
constexpr float kHalfStepAcross = 0.5f * 1.7f / 255.0f + 1e-5f;

/// A part's place and turn in its creature's own space.
struct Pose {
    glm::vec3 at;
    glm::quat turn;
};

Pose PoseIn(const engine::Object& root, const engine::Object& part) {
    return {root.transform.InverseTransformPoint(part.transform.Position()),
            glm::inverse(root.transform.Rotation()) * part.transform.Rotation()};
}

float DegreesBetween(glm::quat a, glm::quat b) {
    const float dot = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(dot));
}

// The game builds a designed creature with every part where the editor showed it: left, right,
// mirrored with its twin, saved without its twin (code 3), on the face, turned past 180.
TEST_F(EditorRules, TheGameAssemblesEveryPartWhereTheEditorShowsIt) {
    Prepare(SavesManager::SingleGameSave);
    Store(CreatureOf({PartOf(TypeDetal::Шип, {-0.6f, 0.3f, -0.85f}, {20, 90, 0}, Mirror::Left),
                      PartOf(TypeDetal::Шип, {0.6f, -0.3f, -0.85f}, {-30, 90, 0}, Mirror::Rigth),
                      PartOf(TypeDetal::Шип, {-0.55f, -0.1f, -0.85f}, {10, 90, 0}, Mirror::Mirror),
                      PartOf(TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Mirror_tempOff),
                      PartOf(TypeDetal::Глаз, {0.25f, 0.5f, -1.7f}, {200, 90, 0}, Mirror::Mirror)},
                     3));
    Open();
    Frames(10);
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, true));
    Creature saved = SavesManager::LoadCreature(kPlanet, true);

    engine::Object& editorRoot = *world().Find(vantrel::editor::MonstrChange::kObjectName);
    std::vector<EditorCube*> editorParts;
    for (const auto& part : AllObjects::objects)
        if (EditorCube* cube = part.TryGet(); cube && cube->glav) editorParts.push_back(cube);
    ASSERT_EQ(editorParts.size(), saved.chast.size());

    engine::Object* built = AssembleCreature(world(), saved, {3, 2, 0});
    ASSERT_NE(built, nullptr);
    CreateCreature& creature = *built->GetComponent<CreateCreature>();
    for (std::size_t i = 0; i < saved.chast.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        std::vector<const engine::Object*> shown{&editorParts[i]->GetObject()};
        if (editorParts[i]->childCube) shown.push_back(&editorParts[i]->childCube->GetObject());
        const std::vector<std::int32_t>& inGame = saved.chast[i].idInGame;
        ASSERT_EQ(inGame.size(), shown.size()) << "as many instances as the editor shows";
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const Pose editor = PoseIn(editorRoot, *shown[k]);
            const Pose game = PoseIn(creature.GetObject(), creature.allParts[std::size_t(inGame[k])]->GetObject());
            // The depth in front of the body is each scene's own drawing order; what is seen is
            // the place on the body's plane and the turn.
            const bool onTheMidline = std::fabs(editor.at.x) < 1e-4f;
            EXPECT_NEAR(game.at.x, editor.at.x, onTheMidline ? kHalfStepAcross : 1e-3f) << "instance " << k;
            EXPECT_NEAR(game.at.y, editor.at.y, 1e-3f) << "instance " << k;
            EXPECT_LT(DegreesBetween(editor.turn, game.turn), 0.5f) << "instance " << k;
        }
    }
}

}  // namespace
}  // namespace vantrel::content
