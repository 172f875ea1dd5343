/*
 * Exercises Renderers, which gives materials to the groups of pieces that make up a creature part.
 * The fixture builds a part of three groups with one piece each; the tests pass in keys, colours
 * or ready materials and check the returned lists or what the pieces' renderers now hold. The
 * materials and the cache belong to the fixture, so each test starts with new ones.
 */
#include "creature/materials/renderers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class PartGroups : public engine_test::RuntimeFixture {
protected:
    // `materials` is built before the other members of this class, so MakeSetUp is static and
    // depends on none of them.
    PartGroups() : materials(MakeSetUp()) {
        engine::Object& part = world().CreateObject("Part");
        groups = &part.AddComponent<Renderers>();
        for (int g = 0; g < 3; ++g) {
            engine::Object& piece = world().CreateObject("Piece" + std::to_string(g), &part);
            auto& renderer = piece.AddComponent<engine::MeshRenderer>();
            // The flag, set for the last group, marks a group without a rim.
            groups->renderers.push_back({{engine::Ref<engine::RendererComponent>(&renderer)}, g == 2});
        }
    }

    static CreatureMaterialSetUp MakeSetUp() {
        CreatureMaterialSetUp setUp;
        setUp.textures = {std::make_shared<engine::Texture>(platform::Image(2, 2))};
        return setUp;
    }

    // The single texture gives base materials 0 to 2, so texture index 1 is valid.
    static MaterialCollectionKey Key(Colour colour, float contur) {
        return MaterialCollectionKey(1, colour, colour, colour, 1, false, contur, 1, colour, 0, false);
    }

    const engine::Material& Of(int group) const { return *groups->renderers[std::size_t(group)].renderer[0]->material; }

    CreatureMaterials materials;
    MaterialCache cache;
    Renderers* groups = nullptr;
};

TEST_F(PartGroups, KeysGoToGroupsInOrderAndTheLastRepeats) {
    // Two keys for three groups: group 0 takes red, groups 1 and 2 both take blue. Those two still
    // end up with different materials, since `decal` turns on the body colour for group 1 and the
    // flag takes the rim from group 2.
    std::vector<MaterialCollectionKey> keys{Key({1, 0, 0, 1}, 0.5f), Key({0, 0, 1, 1}, 0.5f)};
    groups->decal = 1;
    MaterialList applied = groups->SetMaterials(keys, {}, cache, false, materials);
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(*Of(0).GetVector("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(*Of(2).GetVector("_Color"), glm::vec4(0, 0, 1, 1));
    EXPECT_FALSE(Of(0).IsKeywordEnabled("BODY_COLOR_ON"));
    EXPECT_TRUE(Of(1).IsKeywordEnabled("BODY_COLOR_ON"));
    EXPECT_FALSE(Of(2).IsKeywordEnabled("BODY_COLOR_ON"));
    EXPECT_TRUE(Of(1).IsKeywordEnabled("RIM_ON"));
    EXPECT_FALSE(Of(2).IsKeywordEnabled("RIM_ON")) << "a group without a rim";
    // The marks went on copies: the creature's saved keys keep their rim and flags.
    EXPECT_FLOAT_EQ(keys[1].contur, 0.5f);
    EXPECT_FALSE(keys[1].decal);
    EXPECT_EQ(groups->materialsSave, applied);
}

TEST_F(PartGroups, WithoutKeysEveryGroupIsGreenAndATwinReusesItsPartnersMaterials) {
    MaterialList applied = groups->SetMaterials({}, {}, cache, false, materials);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(*Of(g).GetVector("_Color"), glm::vec4(0, 1, 0, 1));
    std::vector<MaterialCollectionKey> keys{Key({1, 0, 0, 1}, 0)};
    // The ready list wins over the red key and comes back unchanged.
    MaterialList twin = groups->SetMaterials(keys, applied, cache, false, materials);
    EXPECT_EQ(twin, applied);
    groups->SetDelete();
    EXPECT_TRUE(groups->SetMaterials(keys, {}, cache, false, materials).empty());
    // The explicit span picks the overload that takes keys over the one that takes colour pairs.
    EXPECT_TRUE(groups->InitMaterialKeys(std::span<const MaterialCollectionKey>(keys)).empty());
}

TEST_F(PartGroups, FadeMaterialsAreMadeOnceAndReused) {
    MaterialList fades;
    groups->SetMaterialsAlpha({}, fades, materials);
    ASSERT_EQ(fades.size(), 3u);
    auto first = fades[0];
    // The list is now filled, so its materials are put on again and none are added. The checks
    // compare pointers because a new material with equal values would otherwise look the same.
    groups->SetMaterialsAlpha({}, fades, materials);
    EXPECT_EQ(fades.size(), 3u);
    EXPECT_EQ(fades[0], first);
    EXPECT_EQ(&Of(0), first.get());
}

TEST_F(PartGroups, DefaultKeysTakeTheColourPairsInTurn) {
    std::array<Colour, 2> red{Colour{1, 0, 0, 0.5f}, Colour{0.5f, 0, 0, 1}};
    std::array<Colour, 2> blue{Colour{0, 0, 1, 1}, Colour{0, 0, 0.5f, 1}};
    std::vector<std::array<Colour, 2>> pairs{red, blue};
    auto keys = groups->InitMaterialKeys(std::span<const std::array<Colour, 2>>(pairs));
    ASSERT_EQ(keys.size(), 3u);
    // The alpha of 0.5 in the pair is raised to 1 in the main colour. With two pairs for three
    // groups the last pair repeats, so group 2 is blue; starting over would have made it red.
    EXPECT_EQ(keys[0].mainColor, Colour(1, 0, 0, 1));
    EXPECT_EQ(keys[2].color2, blue[1]);
    EXPECT_FLOAT_EQ(keys[0].scale, 1.0f);
}

}  // namespace
}  // namespace vantrel
