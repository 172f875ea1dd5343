/*
 * Checks the render settings that looks turn into: which creature skins share a texture or can be
 * drawn together, and how translucent and glowing materials blend. Textures are compared by
 * identity, so equality here means the same texture and not merely equal pixels.
 */
#include "content/look/materials.h"

#include "content/look/icons.h"

#include <gtest/gtest.h>

TEST(LookMaterials, CreatureSkinsShareOnePatternTexturePerPatternAndSeed) {
    using vantrel::content::CreatureMaterial;
    using vantrel::content::SkinLook;
    // The variants differ from `spots` in one field each, so a failure points at the field that
    // was handled wrongly.
    SkinLook spots;
    SkinLook sameSpotsOtherColour = spots;
    sameSpotsOtherColour.body = {0.2f, 0.5f, 0.9f, 1.0f};
    SkinLook otherSeed = spots;
    otherSeed.seed = spots.seed + 1;
    SkinLook stripes = spots;
    stripes.pattern = vantrel::content::SkinPattern::Stripes;

    auto pattern = [](const SkinLook& look) { return CreatureMaterial(look)->GetTexture("_PatternTex"); };
    ASSERT_NE(pattern(spots), nullptr);
    // Body colour is a material value, not part of the pattern picture, so recolouring must not
    // cost another texture.
    EXPECT_EQ(pattern(spots), pattern(sameSpotsOtherColour));
    EXPECT_NE(pattern(spots), pattern(otherSeed));
    EXPECT_NE(pattern(spots), pattern(stripes));

    EXPECT_TRUE(CreatureMaterial(spots)->DrawsLike(*CreatureMaterial(spots))) << "equal looks batch together";
    // Sharing the pattern is not enough to batch: the two differ in colour, and drawing them as
    // one would paint both alike.
    EXPECT_FALSE(CreatureMaterial(spots)->DrawsLike(*CreatureMaterial(sameSpotsOtherColour)));
    EXPECT_EQ(CreatureMaterial(spots)->GetVector("_Color"), spots.body);
    EXPECT_FALSE(CreatureMaterial(spots)->IsTransparent());
}

TEST(LookMaterials, FoodIsTranslucentAndGlowingSpritesAddLight) {
    auto glossy = vantrel::content::GlossyMaterial({0.4f, 0.8f, 0.3f, 0.7f});
    EXPECT_TRUE(glossy->IsTransparent());
    EXPECT_EQ(glossy->blend, engine::BlendMode::Alpha);
    EXPECT_FALSE(glossy->depthWrite) << "see-through things must not hide what is behind them";

    auto texture = vantrel::content::Icons().GetTexture();
    auto plain = vantrel::content::SpriteMaterial(texture);
    // The second argument asks for the glowing variant of the same texture.
    auto glow = vantrel::content::SpriteMaterial(texture, true);
    EXPECT_EQ(plain->GetTexture("_MainTex"), texture);
    EXPECT_TRUE(plain->IsTransparent());
    EXPECT_FALSE(plain->AddsLight());
    EXPECT_TRUE(glow->AddsLight());
    EXPECT_FALSE(plain->cullBackFaces) << "a mirrored sprite still shows";
}
