/*
 * Tests how CreatureMaterials builds base materials from a set-up and, for a given key, derives
 * the coloured material of a body or part from them. Equal keys share one material through a
 * MaterialCache that the caller passes in, while editor and fade materials stay out of that cache.
 * The tests read keywords, floats and textures straight from the materials, so nothing has to be
 * drawn and tiny blank textures will do.
 */
#include "creature/materials/creature_materials.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

std::shared_ptr<engine::Texture> Plain() { return std::make_shared<engine::Texture>(platform::Image(2, 2)); }

// Each texture yields three base materials, one per colour channel, so `textures` also sets the
// range of valid key textures: 2 textures give indices 0 to 5.
CreatureMaterialSetUp MakeSetUp(bool game, int textures) {
    CreatureMaterialSetUp setUp;
    for (int i = 0; i < textures; ++i) setUp.textures.push_back(Plain());
    setUp.maskaTelo = Plain();
    setUp.game = game;
    return setUp;
}

// `texture` is an index into the base materials, not into the textures. The colours are fixed, so
// two keys made here differ at most in rim and texture.
MaterialCollectionKey KeyWithRim(float contur, std::int32_t texture = 0) {
    Colour c{0.2f, 0.5f, 0.8f, 1};
    return MaterialCollectionKey(texture, c, c, c, 1, false, contur, 1, c, 0, false);
}

TEST(CreatureMaterials, BaseMaterialsCarryOneChannelEach) {
    CreatureMaterials materials(MakeSetUp(true, 5));
    ASSERT_EQ(materials.materialTelo().size(), 15u);
    ASSERT_EQ(materials.materialChasti().size(), 15u);
    // Index = texture x 3 + channel, so 4 = 1 x 3 + 1. Body and part materials share this order,
    // but the normal map is set on the body's alone.
    const engine::Material& green = *materials.materialTelo()[4];  // texture 1, channel 1
    EXPECT_TRUE(green.IsKeywordEnabled("_TEXTURECHANNEL_G"));
    EXPECT_FALSE(green.IsKeywordEnabled("_TEXTURECHANNEL_R"));
    EXPECT_EQ(green.GetFloat("_TextureChannel"), 1.0f);
    EXPECT_NE(green.GetTexture("_NormalTex"), nullptr);
    EXPECT_EQ(materials.materialChasti()[4]->GetTexture("_NormalTex"), nullptr);
}

TEST(CreatureMaterials, TheTextureCaseIsLoadedOnceAndSwapsItsFirstMaterial) {
    // The loaded case outlives a single CreatureMaterials, so one kept from earlier would leave
    // `loads` at 0.
    CreatureMaterials::ForgetTextureCase();
    int loads = 0;
    std::vector<std::shared_ptr<engine::Texture>> textureCase{Plain(), Plain(), Plain(), Plain(), Plain(), Plain()};
    CreatureMaterialSetUp setUp = MakeSetUp(true, 0);
    setUp.proceduralTextures = true;
    setUp.loadTextureCase = [&] {
        ++loads;
        return textureCase;
    };
    CreatureMaterials first(setUp);
    CreatureMaterials second(setUp);
    EXPECT_EQ(loads, 1);
    // Six textures with three channels give 18. In plain order, index 0 would be texture 0, red,
    // and index 13 = 4 x 3 + 1 would be texture 4, green; here the two have changed places.
    ASSERT_EQ(first.materialTelo().size(), 18u);
    // Key texture 0 is the green channel of texture 4; key texture 13 the red channel of texture 0.
    EXPECT_EQ(first.materialTelo()[0]->GetTexture("_MainTex"), textureCase[4]);
    EXPECT_TRUE(first.materialTelo()[0]->IsKeywordEnabled("_TEXTURECHANNEL_G"));
    EXPECT_EQ(first.materialChasti()[13]->GetTexture("_MainTex"), textureCase[0]);
    EXPECT_TRUE(first.materialChasti()[13]->IsKeywordEnabled("_TEXTURECHANNEL_R"));
    EXPECT_FALSE(first.materialChasti()[13]->IsKeywordEnabled("_TEXTURECHANNEL_A"));
}

TEST(CreatureMaterials, RimsFollowTheKey) {
    struct Case {
        bool body;
        bool normalize;
        float contur;
        float rimPower;
        bool rimOn;
    };
    // A contur of 0.005 is not zero but still counts as no rim. For a body at 0.4, normalising
    // takes the power from -30 to -0.3, a hundredth of it.
    const Case cases[] = {{true, false, 0.005f, -100.0f, false}, {true, false, 0.4f, -30.0f, true},
                          {true, true, 0.4f, -0.3f, true},       {false, false, 0.5f, -0.5f, true},
                          {false, false, 0.0f, -1.0f, false}};
    for (const Case& c : cases) {
        CreatureMaterialSetUp setUp = MakeSetUp(true, 1);
        setUp.teloRimNormalize = c.normalize;
        CreatureMaterials materials(setUp);
        // Each row needs an empty cache because the normalise flag belongs to the set-up and not
        // to the key: the second and third rows have equal keys but expect different materials.
        MaterialCache cache;
        auto material = c.body ? materials.GetMaterialTelo(KeyWithRim(c.contur), cache, false, false)
                               : materials.GetMaterial(KeyWithRim(c.contur), cache, false);
        ASSERT_NE(material, nullptr);
        EXPECT_NEAR(material->GetFloat("_RimPower"), c.rimPower, 1e-5f) << c.contur;
        EXPECT_EQ(material->IsKeywordEnabled("RIM_ON"), c.rimOn) << c.contur;
        EXPECT_EQ(material->GetFloat("_RIM_ON"), c.rimOn ? 1.0f : 0.0f);
        if (c.body) {
            EXPECT_TRUE(material->IsKeywordEnabled("TRIPLAN"));
            if (c.rimOn) {
                // The keyword runs opposite to the flag: it is on while `teloRimNormalize` is
                // false.
                EXPECT_EQ(material->IsKeywordEnabled("RIM_NORMALIZE"), !c.normalize);
            }
        }
    }
}

TEST(CreatureMaterials, EqualKeysShareOneMaterialAndAnEditedKeyGetsItsOwn) {
    CreatureMaterials materials(MakeSetUp(true, 2));
    MaterialCache cache;
    // Two textures give six base materials, so 4 is in range and the 99 used below is not.
    MaterialCollectionKey key = KeyWithRim(0.3f, 4);
    auto first = materials.GetMaterial(key, cache, false);
    EXPECT_EQ(materials.GetMaterial(KeyWithRim(0.3f, 4), cache, false), first);
    key.color = {1, 0, 0, 1};  // the caller edits its key afterwards; the cache keeps its own copy
    auto second = materials.GetMaterial(key, cache, false);
    EXPECT_NE(second, first);
    EXPECT_EQ(materials.GetMaterial(KeyWithRim(0.3f, 4), cache, false), first);
    EXPECT_EQ(cache.part.size(), 2u);
    // An out-of-range texture falls back to the first base material instead of reading past it.
    EXPECT_NE(materials.GetMaterial(KeyWithRim(0.3f, 99), cache, false), nullptr);
}

TEST(CreatureMaterials, OutsideGameScenesTheCacheIsTrimmedPastFiveMaterials) {
    CreatureMaterials materials(MakeSetUp(false, 5));
    MaterialCache cache;
    for (int i = 0; i < 5; ++i) {
        materials.GetMaterialTelo(KeyWithRim(0, i), cache, true, false);
        materials.GetMaterial(KeyWithRim(0, i), cache, true);
    }
    EXPECT_EQ(cache.body.size(), 5u);
    EXPECT_EQ(cache.part.size(), 5u);
    // This call leaves the materials in place: the next look-up brings the body list to six, not
    // to one.
    EXPECT_TRUE(cache.Clear(true));
    materials.GetMaterialTelo(KeyWithRim(0, 5), cache, true, false);  // a sixth body material
    EXPECT_EQ(cache.body.size(), 6u);
    // Trimming happens before the new entry is added and empties both lists, though just the body
    // list has passed five. Body ends at 0, and part at 1 with the material asked for here.
    materials.GetMaterial(KeyWithRim(0, 0), cache, true);  // the next look-up that may clear
    EXPECT_EQ(cache.body.size(), 0u);
    EXPECT_EQ(cache.part.size(), 1u);
    EXPECT_EQ(materials.GetMaterialTelo(KeyWithRim(0, 1), cache, false, false)->renderQueue, engine::kQueueGeometry);
}

TEST(CreatureMaterials, EditorBodyMaterialsAreNotCachedAndFadeMaterialsBelongToTheCaller) {
    CreatureMaterials materials(MakeSetUp(true, 1));
    MaterialCache cache;
    // The last argument asks for the editor's material, which the CreatureMaterials object holds
    // itself instead of the cache.
    auto editor = materials.GetMaterialTelo(KeyWithRim(0), cache, false, true);
    EXPECT_TRUE(cache.body.empty());
    EXPECT_EQ(materials.editorBodyMaterial(), editor);
    // Equal keys still give two separate materials, so a caller can change one fade without
    // altering another.
    auto fade = materials.GetMaterialAlpha(KeyWithRim(0.5f));
    auto again = materials.GetMaterialAlpha(KeyWithRim(0.5f));
    EXPECT_NE(fade, again);
    EXPECT_TRUE(cache.part.empty());
    EXPECT_EQ(fade->blend, engine::BlendMode::Alpha);
    EXPECT_FLOAT_EQ(fade->GetFloat("_RimPower"), -0.5f);
}

}  // namespace
}  // namespace vantrel
