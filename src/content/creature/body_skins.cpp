/*
 * Pattern and noise images are packed into textures here, and those textures, with the shaders,
 * become the material set-up that creatures are drawn with. The generated textures live in
 * function-local statics, so the first request pays for making them and later ones share the same
 * objects. A drawing process takes the full set-up, a headless one a single white pixel in place
 * of skins and mask. InstallCreatureLook picks between them and then registers the body model,
 * template builder and part models.
 */
#include "content/creature/body_skins.h"

#include "content/creature/body_mesh.h"
#include "content/creature/body_template.h"
#include "content/textures/noise.h"
#include "creature/scene/body_deformer.h"
#include "creature/scene/display_creature.h"

#include <array>
#include <future>
#include <span>

namespace vantrel::content {
namespace {

constexpr int kSkinSize = 256;
// Every pixel of every body reads its pattern and its mask: from one mip level, at half the cost
// of blending two, which looks the same on these soft textures.
constexpr engine::MipReading kSkinReading = engine::MipReading::NearestLevel;

struct ChannelPattern {
    SkinPattern pattern;
    std::uint32_t seed;
};

/// Three patterns in one texture, one per colour channel.
std::shared_ptr<engine::Texture> ThreeChannelSkin(const std::array<ChannelPattern, 3>& channels) {
    // The patterns are made at this same size, because pixels are copied one to one.
    platform::Image image(kSkinSize, kSkinSize);
    for (int c = 0; c < 3; ++c) {
        platform::Image pattern = SkinPatternImage(channels[std::size_t(c)].pattern, kSkinSize, channels[std::size_t(c)].seed);
        // Only the pattern's red channel is read, and it lands in channel c, so the order of the
        // three recipe entries decides which colour channel holds which pattern.
        for (int y = 0; y < kSkinSize; ++y)
            for (int x = 0; x < kSkinSize; ++x) image.Pixel(x, y)[c] = pattern.Pixel(x, y)[0];
    }
    // The patterns fill only the first three channels; alpha is set to opaque separately.
    for (int y = 0; y < kSkinSize; ++y)
        for (int x = 0; x < kSkinSize; ++x) image.Pixel(x, y)[3] = 255;
    return std::make_shared<engine::Texture>(std::move(image), engine::TextureWrap::Repeat, true, kSkinReading);
}

using S = SkinPattern;

/// The skins of `recipes`, each made on a thread of its own: they are independent, and the
/// first scene waits for all of them.
std::vector<std::shared_ptr<engine::Texture>> MakeSkins(std::span<const std::array<ChannelPattern, 3>> recipes) {
    std::vector<std::future<std::shared_ptr<engine::Texture>>> jobs;
    jobs.reserve(recipes.size());
    // The explicit launch policy matters: the default one may defer the work until get(), which
    // would make the skins one after another. Each job holds a reference into `recipes`, which
    // therefore has to outlive the jobs; the callers pass static arrays.
    for (const auto& recipe : recipes)
        jobs.push_back(std::async(std::launch::async, [&recipe] { return ThreeChannelSkin(recipe); }));
    std::vector<std::shared_ptr<engine::Texture>> skins;
    skins.reserve(jobs.size());
    // Results are collected in recipe order, whichever thread finishes first, so a skin's index is
    // stable. An exception in a job comes out of get() here, and the remaining futures wait for
    // their threads as they are destroyed.
    for (auto& job : jobs) skins.push_back(job.get());
    return skins;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture>> CreatureSkinTextures() {
    // A recipe's place is its texture's index in the returned list, so inserting one in the middle
    // renumbers those after it.
    static constexpr std::array<std::array<ChannelPattern, 3>, 5> kRecipes{{
        {{{S::Spots, 11}, {S::Stripes, 12}, {S::Net, 13}}},
        {{{S::Speckles, 21}, {S::Spots, 22}, {S::Stripes, 23}}},
        {{{S::Net, 31}, {S::Speckles, 32}, {S::Spots, 33}}},
        {{{S::Stripes, 41}, {S::Net, 42}, {S::Speckles, 43}}},
        {{{S::Spots, 51}, {S::Speckles, 52}, {S::Net, 53}}},
    }};
    // Initialised once, even when several threads arrive together. Callers get a copy of the list,
    // but its pointers lead to the same textures.
    static const std::vector<std::shared_ptr<engine::Texture>> textures = MakeSkins(kRecipes);
    return textures;
}

std::vector<std::shared_ptr<engine::Texture>> ProceduralSkinTextures() {
    // The fifth recipe uses Spots twice; its different seeds, 141 and 142, tell the two channels
    // apart.
    static constexpr std::array<std::array<ChannelPattern, 3>, 6> kRecipes{{
        {{{S::Spots, 101}, {S::Net, 102}, {S::Stripes, 103}}},
        {{{S::Speckles, 111}, {S::Stripes, 112}, {S::Spots, 113}}},
        {{{S::Net, 121}, {S::Spots, 122}, {S::Speckles, 123}}},
        {{{S::Stripes, 131}, {S::Speckles, 132}, {S::Net, 133}}},
        {{{S::Spots, 141}, {S::Spots, 142}, {S::Stripes, 143}}},
        {{{S::Net, 151}, {S::Stripes, 152}, {S::Speckles, 153}}},
    }};
    static const std::vector<std::shared_ptr<engine::Texture>> textures = MakeSkins(kRecipes);
    return textures;
}

std::shared_ptr<engine::Texture> BodyNormalMask() {
    static const std::shared_ptr<engine::Texture> mask = [] {
        // Both noise images must have the mask's size, 128, as the loop reads them at the same
        // coordinates.
        platform::Image wet = TileableNoise(128, 8, 3, 77);
        platform::Image folds = TileableNoise(128, 4, 2, 78);
        platform::Image image(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                std::uint8_t* pixel = image.Pixel(x, y);
                // Red is squeezed into 150 to 255, so it fits a byte and never falls to zero:
                // noise 0 gives 150, 128 gives 202, 255 gives 255. The multiplication has to come
                // first, since 105 / 255 is 0 in integers.
                pixel[0] = std::uint8_t(150 + wet.Pixel(x, y)[0] * 105 / 255);
                pixel[1] = folds.Pixel(x, y)[0];
                pixel[2] = 128;
                pixel[3] = 255;
            }
        return std::make_shared<engine::Texture>(std::move(image), engine::TextureWrap::Repeat, true, kSkinReading);
    }();
    return mask;
}

CreatureMaterialSetUp CreatureMaterialsSetUp(bool game, bool proceduralTextures) {
    CreatureMaterialSetUp setUp;
    setUp.textures = CreatureSkinTextures();
    setUp.proceduralTextures = proceduralTextures;
    // Passed as a function, so the six further textures are not made until something calls it,
    // unlike the five skins above, which are ready when this set-up returns.
    setUp.loadTextureCase = [] { return ProceduralSkinTextures(); };
    setUp.maskaTelo = BodyNormalMask();
    setUp.teloShader = engine::Shader::Find("creature_body");
    setUp.chastiShader = engine::Shader::Find("creature_part");
    setUp.chastiShaderAlpha = engine::Shader::Find("creature_part");  // drawn with the keyword FADE
    setUp.teloRimNormalize = false;
    setUp.game = game;
    return setUp;
}

CreatureMaterialSetUp HeadlessCreatureMaterialsSetUp() {
    // One white pixel serves as both the only skin and the mask, and is shared by all headless
    // set-ups.
    static const std::shared_ptr<engine::Texture> plain = [] {
        platform::Image image(1, 1);
        std::uint8_t* pixel = image.Pixel(0, 0);
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
        return std::make_shared<engine::Texture>(std::move(image), engine::TextureWrap::Repeat, false, kSkinReading);
    }();
    CreatureMaterialSetUp setUp;
    setUp.textures = {plain};
    setUp.proceduralTextures = false;
    setUp.maskaTelo = plain;
    setUp.teloShader = engine::Shader::Find("creature_body");
    setUp.chastiShader = engine::Shader::Find("creature_part");
    setUp.chastiShaderAlpha = setUp.chastiShader;
    setUp.teloRimNormalize = false;
    setUp.game = true;
    return setUp;
}

// `game` reaches only the drawn set-up; the headless one is always a game set-up. The drawn set-up
// also takes the header's default of true for procedural textures.
void InstallCreatureLook(bool game, bool drawn) {
    // The conditional evaluates just the chosen branch, which is why a headless process never
    // starts the skin threads.
    CreatureMaterials::SetCurrent(
        std::make_shared<CreatureMaterials>(drawn ? CreatureMaterialsSetUp(game) : HeadlessCreatureMaterialsSetUp()));
    BodyModelParamaters::SetCurrent(CreatureBodyMesh().model);
    // The template is handed over as a builder that takes a world. The explicit reference return
    // type is needed, because a plain lambda would try to return the object by value.
    InstallCreatureTemplate([](engine::World& world) -> engine::Object& { return BuildCreatureTemplate(world); });
    InstallBodyPartModels();
}

}  // namespace vantrel::content
