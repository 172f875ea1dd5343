// The match world's templates: every kind at its place of the room session's list, looks that
// tell grass, meat, virus, rock and crystal apart, the pictures' frame sets, and a bot generated
// on the server and built from its record on a client, part for part.
#include "content/match/match_world_templates.h"

#include <set>

#include <gtest/gtest.h>

#include "content/creature/body_skins.h"
#include "creature/combat/specifications.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_food_decor_start.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "multiplayer/match/bots_pool.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_sprites.h"
#include "multiplayer/match/food_kinds.h"
#include "multiplayer/match/food_network_control.h"
#include "net/session/client.h"
#include "net/session/server.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

using multiplayer::RoomTemplate;

// Sets up what the templates are built from, the creature look and an active part catalogue, and
// then builds one set of templates in the test's world.
class MatchWorldContent : public engine_test::RuntimeFixture {
protected:
    MatchWorldContent() {
        InstallCreatureLook(true);
        engine::Object& catalogueObject = world().CreateObject(ChastiTelaScene::kObjectName);
        // The object stays inactive while the catalogue's fields are filled, so whatever runs on
        // activation already sees `game` and the materials.
        catalogueObject.SetActive(false);
        auto& catalogue = catalogueObject.AddComponent<ChastiTelaScene>();
        catalogue.game = true;
        catalogue.materialSetUp = CreatureMaterialsSetUp(true);
        catalogueObject.SetActive(true);
        templates = BuildMatchWorldTemplates(world(), nullptr);
    }

    /// The mean vertex colour of the first mesh under `object`.
    static glm::vec4 MeanColour(const engine::Object& object) {
        // The templates carry their tint in the vertices, so a kind's look can be checked without
        // drawing it. The mesh must have vertices, or the mean would divide by zero.
        auto renderer = object.GetComponentInChildren<engine::MeshRenderer>(true);
        glm::vec4 sum(0.0f);
        const auto& vertices = renderer->mesh->Vertices();
        for (const auto& vertex : vertices) sum += vertex.colour;
        return sum / float(vertices.size());
    }

    MatchWorldTemplates templates;
};

TEST_F(MatchWorldContent, EveryKindTakesItsPlaceAndLooksLikeItself) {
    // Two entries are too few on purpose: the size check below shows that placing the templates
    // grows the list to ten.
    std::vector<MyFramework::Network::NetworkObjectContainer> list(2);
    PlaceMatchWorldTemplates(list, templates);
    ASSERT_EQ(list.size(), 10u);
    ASSERT_NE(templates.bot, nullptr);
    EXPECT_TRUE(list[std::size_t(RoomTemplate::MultiplayerBot)].objectPrefab->GetComponent<multiplayer::MultiplayerBot>());
    EXPECT_TRUE(list[std::size_t(RoomTemplate::Grass)].objectPrefab->GetComponent<multiplayer::TravaNetwork>());
    EXPECT_TRUE(list[std::size_t(RoomTemplate::Meat)].objectPrefab->GetComponent<multiplayer::MyasoNet>());
    EXPECT_TRUE(list[std::size_t(RoomTemplate::Virus)].objectPrefab->GetComponent<multiplayer::VirusNet>());
    EXPECT_TRUE(list[std::size_t(RoomTemplate::DecorControl)].objectPrefab->GetComponent<multiplayer::DecorControl>());
    EXPECT_TRUE(list[std::size_t(RoomTemplate::SpriteControlll)].objectPrefab->GetComponent<multiplayer::SpriteControlll>());
    EXPECT_FALSE(list[0].objectPrefab) << "the places of other classes are left alone";

    // Meat and virus share this control but differ in the flag: meat keeps its removal timer
    // running, and the virus has it stopped.
    const auto meat = templates.meat->GetComponent<multiplayer::NewObjectNetworkControl>();
    EXPECT_TRUE(meat->myaso);
    EXPECT_FALSE(meat->stopTimerDead) << "dropped meat goes after its time";
    EXPECT_TRUE(templates.virus->GetComponent<multiplayer::NewObjectNetworkControl>()->stopTimerDead);

    const glm::vec4 grass = MeanColour(*templates.grass);
    const glm::vec4 flesh = MeanColour(*templates.meat);
    const glm::vec4 virus = MeanColour(*templates.virus);
    auto decor = templates.decor->GetComponent<multiplayer::DecorControl>();
    const glm::vec4 rock = MeanColour(*decor->rockPrefab);
    ASSERT_GE(decor->cristallPrefab.size(), 3u);
    const glm::vec4 crystal = MeanColour(*decor->cristallPrefab[0]);
    // The margins compare channels with each other instead of fixing exact colours, so shades can
    // be tuned. Grass with red 0.3 and green 0.7 passes; with green 0.55 it would fail.
    EXPECT_GT(grass.g, grass.r + 0.3f) << "grass is green";
    EXPECT_GT(flesh.r, flesh.g + 0.4f) << "meat is warm red";
    EXPECT_GT(virus.r, virus.g + 0.2f);
    // Red leads in both, so blue is what separates the virus from meat.
    EXPECT_GT(virus.b, flesh.b + 0.1f) << "the virus is pinker than meat";
    EXPECT_LT(std::abs(rock.r - rock.b), 0.1f) << "rock is grey";
    EXPECT_GT(crystal.b, rock.b + 0.05f) << "crystals are glassy blue";
    // Alpha below 0.9 keeps the crystal see-through.
    EXPECT_LT(crystal.a, 0.9f);
    EXPECT_EQ(decor->rockPrefab->GetComponent<multiplayer::StoneMultiplayer>()->cristallPlace.size(), 5u);

    auto& map = BuildMapSprites(world(), nullptr);
    ASSERT_GE(map.sprites.size(), 4u);
    for (const auto& set : map.sprites) {
        EXPECT_GE(set.sprites.size(), 4u);
        EXPECT_GT(set.framePerSeconds, 0u);
        // Collects the distinct frame widths. Frames of width 1.0, 1.1, 1.2 and 1.1 give three and
        // pass; a set whose frames share one width gives one and fails.
        std::set<float> sizes;
        for (const auto& frame : set.sprites) sizes.insert(frame.size.x);
        EXPECT_GT(sizes.size(), 2u) << "the frames move";
    }
}

// Goes through the static builder that InstallMatchWorld sets, instead of the fixture's own
// templates, and checks what it leaves behind for the room.
TEST_F(MatchWorldContent, TheInstalledBuilderFillsARoomListAndLeavesTheRoomsMaterials) {
    InstallMatchWorld();
    // The list already has its full ten places here, so the builder only has to fill them.
    std::vector<MyFramework::Network::NetworkObjectContainer> list(10);
    ASSERT_TRUE(multiplayer::RoomWorldTemplates::build);
    multiplayer::RoomWorldTemplates::build(world(), list);
    for (RoomTemplate kind : {RoomTemplate::MultiplayerBot, RoomTemplate::Grass, RoomTemplate::Meat, RoomTemplate::DecorControl,
                              RoomTemplate::SpriteControlll, RoomTemplate::Virus}) {
        EXPECT_TRUE(list[std::size_t(kind)].objectPrefab) << int(kind);
    }
    EXPECT_TRUE(multiplayer::RoomWorldTemplates::grassMaterial);
    EXPECT_EQ(multiplayer::RoomWorldTemplates::cristallMaterial.size(), 3u);
    // The bot generator must be in the world under this name as well, though it has no place in
    // the list.
    EXPECT_TRUE(world().Find(multiplayer::MultiplayerBot::kGeneratorName));
}

// Runs a server and a client in one world over the loopback address. A pool makes a bot on the
// server, the client builds its own copy under the same id, and the two creatures are compared as
// bytes and by number of parts.
TEST_F(MatchWorldContent, ABotGeneratedOnTheServerIsBuiltAlikeOnAClient) {
    MatchMobGenerator(world());
    std::vector<MyFramework::Network::NetworkObjectContainer> list;
    PlaceMatchWorldTemplates(list, templates);
    // The places this test does not use take the bot template too: every place needs one.
    for (auto& entry : list) {
        if (!entry.objectPrefab) entry.objectPrefab = templates.bot->SelfRef();
    }
    auto& serverObject = world().CreateObject("RoomServer");
    auto& server = serverObject.AddComponent<MyFramework::Network::Server>();
    // Server and client get the same list, so a place in it means the same template at both ends.
    server.networkObjects = list;
    // Port 0 lets the system pick a free port, so the client below has to ask the server which one
    // it got.
    server.StartConnect(0);
    auto& clientObject = world().CreateObject("Client");
    auto& client = clientObject.AddComponent<MyFramework::Network::Client>();
    client.networkObjects = list;
    client.SetConnectDataSource([] { return std::vector<std::uint8_t>{'b', 1}; });
    client.StartConnect("127.0.0.1", server.Port());
    // Runs frames until the condition holds or 3000 have passed. The short sleeps add up to at
    // least 1.5 seconds in the worst case, which gives the sockets real time to deliver. The
    // condition is evaluated once more for the result, so it must be repeatable.
    auto framesUntil = [this](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    };
    // Waits for both ends: the client's id has changed from 99 and the server counts one client. A
    // bot made before that could not be expected to reach the client.
    ASSERT_TRUE(framesUntil([&] { return client.id != 99 && server.ClientCount() == 1; }));

    auto& holder = world().CreateObject("Bots");
    auto& pool = holder.AddComponent<multiplayer::BotsPool>();
    pool.server = engine::Ref<MyFramework::Network::Server>(&server);
    pool.field.centre = {server.centrGame[0], server.centrGame[1]};
    // Equal limits leave the pool one level to choose, which is why the copy's level can be
    // compared with exactly 6 below.
    pool.minLevel = pool.maxLevel = 6;
    // Reports one player to the pool without a real player object in the match.
    pool.playerCount = [] { return std::size_t{1}; };
    multiplayer::MultiplayerBot* bot = pool.CreateBot();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->active);
    EXPECT_FALSE(bot->creature.chast.empty());

    multiplayer::MultiplayerBot* copy = nullptr;
    ASSERT_TRUE(framesUntil([&] {
        // The client may not have the object yet; the cast of a null pointer is null, so the wait
        // simply goes on. Being found is not enough either: the copy must also have `wasInit` and
        // `en` set before its creature is read.
        copy = dynamic_cast<multiplayer::MultiplayerBot*>(client.Find(bot->id));
        return copy && copy->wasInit && copy->en;
    }));
    runtime.RunFrame();
    const ChastiTela& catalogue = ChastiTela::Current();
    // Comparing the encoded form covers whatever the encoding carries in one step. Both sides must
    // use the same version, 3, and the same catalogue, or equal creatures could give different
    // bytes.
    EXPECT_EQ(creature_bytes::ToArray(copy->creature, 3, catalogue), creature_bytes::ToArray(bot->creature, 3, catalogue));
    EXPECT_EQ(copy->spec->level, 6);
    // Both sides use the same sum over the root and its children, so a part counted twice in one
    // is counted twice in the other and the comparison still holds.
    EXPECT_EQ(
        copy->GetObject().GetComponents<PartOfBody>().size() + copy->GetObject().GetComponentsInChildren<PartOfBody>(true).size(),
        bot->GetObject().GetComponents<PartOfBody>().size() + bot->GetObject().GetComponentsInChildren<PartOfBody>(true).size());
    world().DestroyAll();
}

}  // namespace
}  // namespace vantrel::content
