/*
 * Builds the pond's opening view and puts it on show. ShowWelcomeScene ties BuildWelcomeScene to
 * an index and loads that index; the builder lays the water stage first, then fills it through
 * small helpers that take the world and add their own objects. The layout leans on the stage's
 * camera, which looks along +z and sees y from -5 to 5, so a smaller z is nearer the viewer.
 */
#include "content/scenes/welcome_scene.h"

#include "content/creature/body_skins.h"
#include "content/look/materials.h"
#include "content/meshes/lathe.h"
#include "content/meshes/tapered_sweep.h"
#include "content/scenes/floating.h"
#include "content/scenes/music_player.h"
#include "content/scenes/water_stage.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"

namespace vantrel::content {
namespace {

// One drifting cell. Its profile varies only through `bulge`; `size` scales the finished mesh
// evenly, and `period` goes to the floating clip.
struct Floater {
    const char* name;
    glm::vec3 position;
    float size;
    float bulge;
    SkinLook look;
    float period;
};

void AddFloater(engine::World& world, const Floater& floater) {
    engine::Object& object = world.CreateObject(floater.name);
    object.transform.SetLocalPosition(floater.position);
    object.transform.SetLocalScale(glm::vec3(floater.size));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Lathe(RoundProfile(0.55f, 1.4f, floater.bulge, 18), 32);
    renderer.material = CreatureMaterial(floater.look);
    auto& animation = object.AddComponent<engine::Animation>();
    // The resting height goes to both the transform and the clip, so the two have to be changed
    // together.
    animation.AddClip(FloatingClip(floater.period, 0.18f, 8.0f, floater.position.y));
}

void AddBead(engine::World& world, const char* name, glm::vec3 position, glm::vec4 colour, float size) {
    engine::Object& object = world.CreateObject(name);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalScale(glm::vec3(size));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Lathe(RoundProfile(0.5f, 1.0f, 0.0f, 14), 24);
    renderer.material = GlossyMaterial(colour);
    // The size also sets the pace: 0.7, 0.6 and 0.45 give periods of 5.7, 5.6 and 5.45, so the
    // beads drift out of step.
    object.AddComponent<engine::Animation>().AddClip(FloatingClip(5.0f + size, 0.12f, 0.0f, position.y));
}

void AddTendril(engine::World& world, glm::vec3 base, float length, float sway) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= 20; ++i) {
        float t = float(i) / 20.0f;
        // The sine is 0 at the root, so the stem starts exactly at `base`. With a sway of 0.5 it
        // leans out to about 0.5 halfway up and comes back to 0.07 at the tip; a negative sway
        // mirrors the curve.
        path.push_back({std::sin(t * 3.0f) * sway, t * length, 0.0f});
        // Tapers from 0.16 at the root to about 0.02 at the last point but one. The tip is forced
        // to 0 so that the sweep ends in a point; the taper alone would leave 0.013 there.
        radii.push_back(0.16f * (1.0f - t * 0.92f) * (i == 20 ? 0.0f : 1.0f));
    }
    engine::Object& object = world.CreateObject("Tendril");
    object.transform.SetLocalPosition(base);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = TaperedSweep(path, radii, 14);
    renderer.material = CreatureMaterial({colours::kPlantGreen, {0.2f, 0.5f, 0.25f, 0.6f}, SkinPattern::Stripes, 4u, 0.7f, 1.0f});
    object.AddComponent<engine::Animation>().AddClip(FloatingClip(7.0f, 0.05f, 4.0f, base.y));
}

/// The scene's part catalogue (newly unlocked parts are announced in the editor, not here).
void AddPartCatalogue(engine::World& world) { ChastiTelaScene::Add(world, false, CreatureMaterialsSetUp(false)); }

/// The creature the player plays now: the saved one, or the starting creature of a new player.
Creature PlayersCreature() {
    // The choice rests on whether the preferences are loaded, not on a check that a save exists.
    if (MyFramework::MyPlayerPrefs::IsLoaded()) return SavesManager::LoadCreature(SavesManager::GetPlanet(), false);
    return Creature::GetSimpleCreature(SavesManager::planetTemp, false);
}

/// The player's creature in the middle of the pond, swimming about with its body undulating.
void AddPlayersCreature(engine::World& world) {
    Creature creature = PlayersCreature();
    // At z = -1 the creature swims in front of the beads at -0.5 and the cells and tendrils at 0
    // and beyond.
    AddSwimmingCreature(world, creature, "Player creature", {0.5f, -0.1f, -1.0f}, {2.6f, 0.8f, 0.0f}, 1.35f,
                        std::make_shared<UsedParts>());
}

void OpenPond() { MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::SingleGame, false); }

/// The one way into play: a bright button under the creature that opens the pond.
void AddPlayButton(engine::World& world) {
    auto canvas = ScreenCanvas(world);
    IconButton(canvas, "play", MyFramework::LocalizedText("Играть"), "PlayButton")
        .Size(theme::kButtonWidth + 40.0f, theme::kControlHeight + 8.0f)
        .Bottom(theme::kSpacing * 4.0f)
        .OnPress(engine::Callback<>(&OpenPond));
}

}  // namespace

void BuildWelcomeScene(engine::World& world) {
    BuildWaterStage(world, PondWater(), 7u);
    AddFloater(world, {"Round cell", {-3.2f, 0.6f, 0.0f}, 1.6f, 0.2f, {{0.98f, 0.66f, 0.38f, 1}, {0.75f, 0.32f, 0.32f, 0.8f}, SkinPattern::Spots, 1u}, 6.0f});
    AddFloater(world, {"Long cell", {-1.2f, -3.4f, 0.5f}, 1.0f, -0.4f, {{0.55f, 0.72f, 0.98f, 1}, {0.25f, 0.35f, 0.75f, 0.7f}, SkinPattern::Stripes, 2u}, 7.5f});
    AddFloater(world, {"Small cell", {3.6f, 1.4f, 0.2f}, 0.9f, 0.5f, {{0.85f, 0.55f, 0.9f, 1}, {0.5f, 0.3f, 0.6f, 0.8f}, SkinPattern::Net, 3u}, 5.0f});
    AddBead(world, "Plant bead", {-1.0f, 2.4f, -0.5f}, {0.42f, 0.85f, 0.38f, 0.72f}, 0.7f);
    AddBead(world, "Meat bead", {2.1f, -2.8f, -0.5f}, {0.9f, 0.32f, 0.28f, 0.75f}, 0.6f);
    AddBead(world, "Drop", {5.6f, -1.0f, -0.5f}, {0.8f, 0.95f, 1.0f, 0.45f}, 0.45f);
    // Both tendrils are rooted below the view's lower edge at y = -5, which hides their cut ends;
    // this one reaches up to about -1.2.
    AddTendril(world, {-6.5f, -5.2f, 1.0f}, 4.0f, 0.5f);
    AddTendril(world, {6.8f, -5.3f, 1.0f}, 3.0f, -0.4f);
    RisingBubbles bubbles;
    bubbles.place = {0.0f, -5.5f, 1.0f};
    AddRisingBubbles(world, "Bubbles", bubbles);
    AddPartCatalogue(world);
    AddPlayersCreature(world);
    AddPlayButton(world);

    AddMusic(world);
}

void ShowWelcomeScene(engine::Runtime& runtime, int buildIndex) {
    // Registration comes first because the load finds the scene by its index alone.
    runtime.RegisterScene(buildIndex, "Welcome", BuildWelcomeScene);
    runtime.LoadScene(buildIndex);
}

}  // namespace vantrel::content
