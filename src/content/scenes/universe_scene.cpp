/*
 * Assembles the star map, the view of one star's system and the close-up of a planet as one scene,
 * all driven by the ToPlanet controller on the main camera. BuildUniverseScene makes the camera
 * rig first, since later builders take its references, and then each builder writes its objects
 * into the controller's fields. Stars, planets, rocks, decor and save rows are built once as
 * inactive templates and handed to the components that use them. The map object comes late and
 * stays off until its lists and templates are set. Star and dust positions come from hashes of
 * their index, so each build gives the same galaxy.
 */
#include "content/scenes/universe_scene.h"

#include "content/ui/pause_menu.h"

#include "content/creature/body_skins.h"
#include "content/look/planet_look.h"
#include "content/meshes/sphere.h"
#include "content/scenes/music_player.h"
#include "content/textures/seeded_hash.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "framework/input/cameras_universe.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "world/universe/display_planet_turn.h"
#include "world/universe/face_camera.h"
#include "world/universe/map_turn.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/saved_creature_row.h"
#include "world/universe/saves_panel_toggle.h"
#include "world/universe/shooting_star.h"
#include "world/universe/star.h"
#include "world/universe/star_map.h"
#include "world/universe/star_system.h"
#include "world/universe/universe_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::content {
namespace {

using MyFramework::LocalizedText;

constexpr int kStarCount = 300;
// Ids run 6, 12, 18 up to 1800, and UniverseStars gives a star 0 to 5 planets after its first. An
// id plus such an offset therefore stays below the next star's id: 6 to 11, then 12 to 17. A
// larger planet count needs a larger step.
constexpr std::int32_t kStarIdStep = 6;
// The camera rig, the galaxy's turning centre, the decor, the glow and the star positions are all
// placed from this point, so the map stays framed if it is moved here and nowhere else.
constexpr glm::vec3 kGalaxyCentre{0.0f, 53.0f, 0.0f};
constexpr float kGalaxyRadius = 350.0f;
constexpr glm::vec4 kSpace{0.012f, 0.016f, 0.045f, 1.0f};
// The Decor object is scaled by this, and the small decor star by its inverse, so the two cancel:
// its sprite of size 3 stays 3 units wide under a parent of scale 26. The nebula template has no
// such inverse.
constexpr float kDecorScale = 26.0f;
constexpr float kStarSize = 7.5f;
/// Degrees a planet turns for each pixel it is dragged across.
constexpr float kDragTurn = 0.35f;

// Handles to the parts of the rig that other builders link to. They are filled at the end of
// AddRig, so a Rig is complete by the time it is passed on.
struct Rig {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> pivot;
    engine::Ref<engine::Object> camera;
    engine::Ref<ToPlanet> controller;
};

/// The camera rig: travel root, orbit pivot "CameraRoot", and the main camera well behind it.
Rig AddRig(engine::World& world) {
    Rig rig;
    engine::Object& root = world.CreateObject("UniverseRoot");
    root.transform.SetLocalPosition(kGalaxyCentre);
    engine::Object& pivot = world.CreateObject("CameraRoot", &root);
    engine::Object& camera = world.CreateObject("Main Camera", &pivot);
    // At 510 units, a 70 degree view reaches about 357 units to either side of the centre, just
    // past kGalaxyRadius of 350. Change the distance, the angle or the radius together, or the rim
    // of the galaxy leaves the opening view.
    camera.transform.SetLocalPosition({0.0f, 0.0f, -510.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.orthographic = false;
    lens.fieldOfView = 70.0f;
    lens.nearClip = 1.0f;
    // The sky is scaled to 3000 in AddSky and has to lie nearer than this plane, or it would be
    // cut away.
    lens.farClip = 8000.0f;
    lens.backgroundColour = kSpace;
    camera.AddComponent<engine::AudioListener>();
    auto& controller = camera.AddComponent<ToPlanet>();
    controller.mainCam = engine::Ref<engine::Camera>(lens);
    // The orbit component and the flight controller hold references to each other, so both have to
    // exist before either link is set. The orbit sits on the pivot and is also given the travel
    // root, which lets turning and travelling act on separate objects.
    auto& orbit = pivot.AddComponent<MyFramework::MoveCameraUnivers>();
    orbit.root0 = root.SelfRef();
    orbit.pl = engine::Ref<MyFramework::UniverseFlightPhases>(controller);
    controller.moveCameraUnivers = engine::Ref<MyFramework::MoveCameraUnivers>(orbit);
    // Start has no parent, so it keeps its place at the galaxy's centre when the rig's root moves
    // away from it.
    engine::Object& start = world.CreateObject("Start", nullptr);
    start.transform.SetLocalPosition(kGalaxyCentre);
    controller.pl = start.SelfRef();
    rig.root = root.SelfRef();
    rig.pivot = pivot.SelfRef();
    rig.camera = camera.SelfRef();
    rig.controller = engine::Ref<ToPlanet>(controller);
    return rig;
}

// Every glowing sprite in the scene is made here, so they share the SpaceGlowMaterial look and
// differ by sprite and colour. The renderer is returned for callers that must link it to a
// component; the others ignore it.
engine::SpriteRenderer& AddGlow(engine::Object& object, engine::Sprite sprite, glm::vec4 colour) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.material = SpaceGlowMaterial();
    renderer.colour = colour;
    return renderer;
}

/// The star template: a glowing point with a wide halo, a tap sphere and a label's place.
engine::Object& AddStarTemplate(engine::World& world, engine::Object& stars, const Rig& rig) {
    engine::Object& star = world.CreateObject("Star", &stars);
    // The template is switched off before its components are added, so it never shows as a star of
    // its own. The other templates below follow the same order.
    star.SetActive(false);
    auto& core = AddGlow(star, StarSprite(kStarSize), glm::vec4(1.0f));
    engine::Object& halo = world.CreateObject("Halo", &star);
    // The camera starts on the negative z side, so a positive z puts the halo just behind the
    // core. At 2.6 times the core's size it is 19.5 units wide.
    halo.transform.SetLocalPosition({0.0f, 0.0f, 0.5f});
    auto& haze = AddGlow(halo, GlowSprite(kStarSize * 2.6f), glm::vec4(1.0f));
    engine::physics3d::SphereShape tap;
    tap.radius = 8.0f;  // a finger's width on the whole map, about a star's glow up close
    star.AddComponent<engine::Collider>(tap);
    engine::Object& labels = world.CreateObject("LabelRoot", &star);
    // The label inherits this scale, which is why its font size looks so small: 0.014 times 250 is
    // 3.5 units on the map.
    labels.transform.SetLocalScale(glm::vec3(250.0f));
    engine::Object& label = world.CreateObject("StarLabel", &labels);
    label.SetActive(false);
    auto& text = label.AddComponent<engine::ui::WorldText>();
    text.fontSize = 0.014f;
    text.pixelSize = 40.0f;
    text.colour = {0.85f, 0.92f, 1.0f, 0.92f};
    text.pivot = {0.5f, 0.0f};
    auto& planet = star.AddComponent<Planet>();
    planet.sprites = {engine::Ref<engine::SpriteRenderer>(core), engine::Ref<engine::SpriteRenderer>(haze)};
    planet.labelTemplate = label.SelfRef();
    planet.trans = labels.SelfRef();
    planet.camTransform = rig.camera;
    return star;
}

/// A small decor star and a nebula, templates for the map's sky.
void AddDecorTemplates(engine::World& world, engine::Object& decor, GenerationPlanet& gen) {
    engine::Object& small = world.CreateObject("DecorStar", &decor);
    small.SetActive(false);
    small.transform.SetLocalScale(glm::vec3(1.0f / kDecorScale));
    AddGlow(small, StarSprite(3.0f), glm::vec4(1.0f));
    gen.decorStar = small.SelfRef();

    engine::Object& nebula = world.CreateObject("Nebula", &decor);
    nebula.SetActive(false);
    engine::Object& cloud = world.CreateObject("NebulaCloud", &nebula);
    auto& particles = cloud.AddComponent<engine::ParticleSystem>();
    particles.sprite = GlowSprite(1.0f);
    particles.material = SpaceGlowMaterial();
    auto& settings = particles.simulation.settings;
    settings.duration = 40.0f;
    settings.lifetime = {60.0f, 90.0f};
    settings.speed = {0.01f, 0.04f};
    settings.size = {5.0f, 11.0f};
    settings.shapeRadius = 5.0f;
    settings.emissionRate = 0.4f;
    // The burst fills the cloud at once; at 0.4 particles a second the steady emission would need
    // 65 seconds to release the same 26. Particles live for 60 seconds or more and their alpha
    // starts and ends at 0, so they come and go without a visible jump.
    settings.bursts = {{0.0f, 26}};
    settings.maxParticles = 60;
    settings.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 0.22f}}, {0.85f, {1, 1, 1, 0.18f}}, {1.0f, {1, 1, 1, 0}}};
    gen.decorStar2 = nebula.SelfRef();
}

/// The saves panel: a list of rows of the creatures saved on planets, sliding in from the left.
struct SavesUi {
    engine::Ref<engine::Object> saves;
    engine::Ref<engine::Object> rowTemplate;
    engine::Ref<MyFramework::ScrollViewLayout> layout;
    engine::Ref<ShowSave> toggle;
};

// Builds the panel open, with one hidden row as the pattern for its list. The result is shared out
// by the caller: the controller takes the panel and the layout, the star map takes the row, the
// layout and the toggle, and the saves button presses the toggle.
SavesUi AddSavesPanel(engine::Object& canvas) {
    SavesUi ui;
    auto panel = Panel(canvas, "Saves").Size(340.0f, 430.0f).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(theme::kSpacing, -10.0f);
    Label(panel, LocalizedText("Мои планеты"), "SavesTitle")
        .Anchor({0.5f, 0.5f})
        .Style(theme::kBody)
        .Bold()
        .Size(300.0f, 32.0f)
        .Top(12.0f);
    auto list = ScrollList(panel, "SavesList").Size(316.0f, 370.0f).Bottom(12.0f);
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.space = {6, 6};

    auto row = Panel(list.Content(), "SavedCreature").Size(300.0f, 66.0f).Colour(theme::kPanelRaised);
    row.Object().SetActive(false);
    auto& button = row.Object().AddComponent<engine::ui::Button>();
    auto name = Label(row, "", "RowName")
                    .Anchor({0.5f, 0.5f})
                    .Style(theme::kBody)
                    .Bold()
                    .Size(270.0f, 30.0f)
                    .Top(6.0f)
                    .Align(engine::TextAlignment::Left);
    auto level = Label(row, "", "RowLevel")
                     .Anchor({0.5f, 0.5f})
                     .Style(theme::kCaption)
                     .Colour(theme::kTextMuted)
                     .Size(270.0f, 24.0f)
                     .Bottom(6.0f)
                     .Align(engine::TextAlignment::Left);
    auto& rowPanel = row.Object().AddComponent<PlanetPanel>();
    rowPanel.nameCreature = engine::Ref<engine::ui::Text>(name.Text());
    rowPanel.levelCreature = engine::Ref<engine::ui::Text>(level.Text());
    // The row's press goes to the PlanetPanel on the same row, so that component has to be added
    // before the listener is.
    button.AddListener(engine::Callback<>(engine::Ref<PlanetPanel>(rowPanel), &PlanetPanel::Butt));

    auto& toggle = canvas.AddComponent<ShowSave>();
    toggle.panel = panel.Object().GetComponent<engine::ui::RectTransform>();
    // The open position repeats the panel's At above, so change both together. The panel is 340
    // wide with its pivot on the left edge, so at -380 its right edge lies at -40, wholly off the
    // screen.
    toggle.openAt = {theme::kSpacing, -10.0f};
    toggle.closedAt = {-380.0f, -10.0f};
    ui.saves = panel.Object().SelfRef();
    ui.rowTemplate = row.Object().SelfRef();
    ui.layout = engine::Ref<MyFramework::ScrollViewLayout>(layout);
    ui.toggle = engine::Ref<ShowSave>(toggle);
    return ui;
}

/// The map's buttons ("Buttons": back, saves) and the close-up's ("Buttons2": play, delete,
/// back, and the planet's creature information).
void AddButtons(engine::Object& canvas, ToPlanet& controller, const SavesUi& savesUi) {
    engine::Ref<ToPlanet> to(controller);
    auto map = Widget(canvas, "Buttons").Fill();
    // Escape steps back through the close-up and the system view (the controller marks both back
    // buttons for it there); on the map itself it opens the pause, as in every game scene, whose
    // menu also leads to the main menu.
    auto mapBack = IconButton(map, "back", LocalizedText("Назад"), "BackButton")
                       .Size(200.0f, theme::kControlHeight)
                       .Anchor({0.0f, 0.0f})
                       .Pivot({0.0f, 0.0f})
                       .At(theme::kSpacing * 2, theme::kSpacing * 2)
                       .OnPress(to, &ToPlanet::Back2);
    // Both back buttons call Back2, and both are listed here for the controller, the map's first
    // and the close-up's second.
    controller.backButtons.emplace_back(mapBack.Button());
    IconButton(map, "globe", LocalizedText("Мои планеты"), "SavesButton")
        .Size(240.0f, theme::kControlHeight)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(theme::kSpacing * 2, -theme::kSpacing * 2)
        .OnPress(savesUi.toggle, &ShowSave::Butt);

    auto closeUp = Widget(canvas, "Buttons2").Fill();
    // The close-up group fills the screen like the map's group, so it starts 10000 units to the
    // left, out of sight but still active. The controller receives both rects as butt1 and butt2.
    closeUp.Rect().anchoredPosition = {-10000.0f, 0.0f};
    auto go = IconButton(closeUp, "play", LocalizedText("Играть"), "GoButton")
                  .Size(theme::kButtonWidth + 30.0f, theme::kControlHeight + 6.0f)
                  .Anchor({1.0f, 0.0f})
                  .Pivot({1.0f, 0.0f})
                  .At(-theme::kSpacing * 2, theme::kSpacing * 2)
                  .OnPress(to, &ToPlanet::Go);
    auto closeUpBack = IconButton(closeUp, "back", LocalizedText("Назад"), "CloseUpBack")
                           .Size(200.0f, theme::kControlHeight)
                           .Anchor({0.0f, 0.0f})
                           .Pivot({0.0f, 0.0f})
                           .At(theme::kSpacing * 2, theme::kSpacing * 2)
                           .OnPress(to, &ToPlanet::Back2);
    controller.backButtons.emplace_back(closeUpBack.Button());
    // Delete shares the bottom right corner with Go and is placed from Go's size. Go's left edge
    // is at minus two spacings, the button width and 30; this right edge is two spacings further
    // left. A wider Go needs the same change here.
    auto remove = IconButton(closeUp, "close", LocalizedText("Удалить"), "DeleteButton")
                      .Size(200.0f, theme::kControlHeight)
                      .Colour(theme::kDanger)
                      .Anchor({1.0f, 0.0f})
                      .Pivot({1.0f, 0.0f})
                      .At(-theme::kSpacing * 4 - theme::kButtonWidth - 30.0f, theme::kSpacing * 2)
                      .OnPress(to, &ToPlanet::Delete);

    auto info = Panel(closeUp, "PlanetInfo")
                    .Size(360.0f, 420.0f)
                    .Anchor({1.0f, 0.5f})
                    .Pivot({1.0f, 0.5f})
                    .At(-theme::kSpacing * 2, 40.0f);
    auto level = Label(info, "", "Level")
                     .Anchor({0.5f, 0.5f})
                     .Style(theme::kTitle)
                     .Bold()
                     .Size(330.0f, 72.0f)
                     .Top(16.0f)
                     .Align(engine::TextAlignment::Centre);
    // The bar, the picture and the name hang under this one widget, while the level label belongs
    // to the info panel itself. Hiding mobsChar therefore removes the creature's details and
    // leaves the level text in place.
    auto mobs = Widget(info, "MobsChar").Fill();
    auto bar = Panel(mobs, "ExpBar").Size(300.0f, 16.0f).Colour(theme::kTrack).Top(92.0f);
    auto fill = Panel(bar, "ImageExp").Fill(2.0f).Colour(theme::kPositive);
    // A filled image is cut by fillAmount instead of being resized, so the bar can grow from its
    // empty start without touching the layout. The controller reaches it through imageExp.
    fill.Image().type = engine::ui::ImageType::Filled;
    fill.Image().fillMethod = engine::ui::FillMethod::Horizontal;
    fill.Image().fillAmount = 0.0f;
    auto picture = Widget(mobs, "ImageMob").Size(230.0f, 230.0f).Top(120.0f);
    auto& raw = picture.Object().AddComponent<engine::ui::RawImage>();
    picture.Object().SetActive(false);
    auto name = Label(mobs, "", "NameCreature")
                    .Anchor({0.5f, 0.5f})
                    .Style(theme::kBody)
                    .Bold()
                    .Bottom(18.0f)
                    .Size(330.0f, 40.0f)
                    .Align(engine::TextAlignment::Centre);

    // The controller finds its widgets only through these references, so a widget that is replaced
    // above has to be assigned here again.
    controller.goButton = go.Object().SelfRef();
    controller.deleteButton = remove.Object().SelfRef();
    controller.butt1 = map.Object().GetComponent<engine::ui::RectTransform>();
    controller.butt2 = closeUp.Object().GetComponent<engine::ui::RectTransform>();
    controller.mobsChar = mobs.Object().SelfRef();
    controller.planetInfo = info.Object().SelfRef();
    controller.ImageMob = engine::Ref<engine::ui::RawImage>(raw);
    controller.levelText = engine::Ref<engine::ui::Text>(level.Text());
    controller.nameCreatureText = engine::Ref<engine::ui::Text>(name.Text());
    controller.imageExp = engine::Ref<engine::ui::Image>(fill.Image());
}

/// A planet of the system view: the tap sphere and orbit on the planet, its turning body with the
/// surface, the clouds and the glow of its air.
engine::Object& AddPlanetTemplate(engine::World& world, engine::Object& system, const Rig& rig) {
    // The sphere is static, so it is built on the first call and kept for later scene builds. The
    // surface, the clouds and the air all draw this one mesh at different scales.
    static const SphereMesh kBody = UvSphere(0.62f, 28, 48);
    engine::Object& planet = world.CreateObject("PlanetObject", &system);
    planet.SetActive(false);
    engine::physics3d::SphereShape tap;
    // The tap sphere is more than twice the body's 0.62, so a finger that lands beside a small
    // planet still picks it.
    tap.radius = 1.35f;
    planet.AddComponent<engine::Collider>(tap);
    auto& orbit = planet.AddComponent<World>();
    orbit.pl = rig.controller;
    orbit.trans = planet.SelfRef();

    // Up close the player turns the planet round by dragging across it.
    engine::Object& turn = world.CreateObject("Turn", &planet);
    turn.AddComponent<TempPlanet>().sdVigK = kDragTurn;
    engine::Object& body = world.CreateObject("Body", &turn);
    engine::Object& surface = world.CreateObject("Surface", &body);
    auto& renderer = surface.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kBody.mesh;
    renderer.material = LivingPlanetMaterial();
    engine::Object& clouds = world.CreateObject("Clouds", &body);
    // The layers are nested by scale: a body of 0.62 gets clouds at about 0.636 and air at about
    // 0.676. Equal scales would put the surfaces on top of each other and make them flicker.
    clouds.transform.SetLocalScale(glm::vec3(1.025f));
    auto& cloudRenderer = clouds.AddComponent<engine::MeshRenderer>();
    cloudRenderer.mesh = kBody.mesh;
    cloudRenderer.material = CloudMaterial();
    engine::Object& air = world.CreateObject("Air", &body);
    air.transform.SetLocalScale(glm::vec3(1.09f));
    auto& airRenderer = air.AddComponent<engine::MeshRenderer>();
    airRenderer.mesh = kBody.mesh;
    airRenderer.material = AirMaterial();

    // The sphere component gets all three surface materials, although the renderer starts with the
    // living one. Both rend and meshF point to the surface, and meshRend points to the air. The
    // seam pairs must come from the same UvSphere call as the mesh, because they describe that
    // mesh's vertices.
    SphereTest& sphere = AddPlanetColours(body);
    sphere.planetM = LivingPlanetMaterial();
    sphere.rockM = RockPlanetMaterial();
    sphere.gazM = GasPlanetMaterial();
    sphere.rend = engine::Ref<engine::MeshRenderer>(renderer);
    sphere.meshF = engine::Ref<engine::MeshRenderer>(renderer);
    sphere.meshRend = engine::Ref<engine::MeshRenderer>(airRenderer);
    sphere.cloud = clouds.SelfRef();
    sphere.dup = kBody.seamPairs;
    sphere.speedVr = 6.0f;
    return planet;
}

/// The belt's rock: a small dented sphere of warm stone, scaled up by the belt itself.
engine::Object& AddRockTemplate(engine::World& world, engine::Object& system) {
    static const SphereMesh kRock = UvSphere(0.5f, 20, 30);
    engine::Object& rock = world.CreateObject("Asteroid", &system);
    rock.SetActive(false);
    engine::Object& stone = world.CreateObject("Stone", &rock);
    // The tiny scale sits on the child, which leaves the rock object's own scale free for the belt
    // to set. The mesh's 0.5 becomes 0.0055 before that.
    stone.transform.SetLocalScale(glm::vec3(0.011f));
    auto& renderer = stone.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kRock.mesh;
    auto material = RockPlanetMaterial();
    material->SetColour("Color", {0.46f, 0.40f, 0.36f, 1.0f});
    material->SetFloat("_Hot", -1.0f);
    renderer.material = material;
    // The shaping component is on the rock while the renderer is on its child Stone, so the
    // renderer has to be linked by hand.
    SphereTest& sphere = rock.AddComponent<SphereTest>();
    sphere.meshF = engine::Ref<engine::MeshRenderer>(renderer);
    sphere.dup = kRock.seamPairs;
    // Heights near the dent's reach make rings of bumps and dents that stay in the band.
    sphere.r = 0.3f;
    sphere.maxDef = 40;
    sphere.a0 = 1.6f;
    sphere.a1 = 0.6f;
    sphere.speedVr = 9.0f;
    return rock;
}

/// The system's sun at its middle: a white-hot core in a coloured corona, and the light.
void AddSun(engine::World& world, engine::Object& system, ToPlanet& controller) {
    static const SphereMesh kGlobe = UvSphere(0.5f, 16, 24);
    engine::Object& sun = world.CreateObject("StarSun", &system);
    engine::Object& core = world.CreateObject("SunCore", &sun);
    // The globe of 0.5 becomes 35 at this scale, and the flame sprites are 90 to 170 across, so
    // the corona reaches well past the core on all sides.
    core.transform.SetLocalScale(glm::vec3(70.0f));
    auto& coreRenderer = core.AddComponent<engine::MeshRenderer>();
    coreRenderer.mesh = kGlobe.mesh;
    coreRenderer.material = StarGlowMaterial({1.0f, 1.0f, 1.0f, 1.0f}, 7.0f);
    engine::Object& corona = world.CreateObject("Corona", &sun);
    // The corona is made of flat sprites and is turned to the camera. The core needs no such
    // component, as a sphere has the same outline from every side.
    corona.AddComponent<FaceCamera>();
    engine::Object& flames = world.CreateObject("Flames", &corona);
    auto& particles = flames.AddComponent<engine::ParticleSystem>();
    particles.sprite = GlowSprite(1.0f);
    particles.material = SpaceGlowMaterial();
    auto& settings = particles.simulation.settings;
    settings.lifetime = {3.0f, 5.0f};
    settings.speed = {4.0f, 10.0f};
    settings.size = {90.0f, 170.0f};
    settings.shapeRadius = 16.0f;
    // Ten particles a second with lives of 3 to 5 seconds settle at about 40 alive. The burst of
    // 34 starts the corona close to that, and 90 leaves headroom above the 50 that the longest
    // lives could reach.
    settings.emissionRate = 10.0f;
    settings.bursts = {{0.0f, 34}};
    settings.maxParticles = 90;
    settings.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 0.5f}}, {1.0f, {1, 1, 1, 0}}};
    auto& light = sun.AddComponent<engine::SceneLight>();
    light.intensity = 1.25f;
    // The controller's starSun is the flames object, not the sun above it, so what it does through
    // this handle leaves the white core alone.
    controller.starSun = flames.SelfRef();
    controller.light = engine::Ref<engine::SceneLight>(light);
}

/// The large star a system is entered through: the camera's zoom ends inside its glow.
engine::Object& AddEnteringStar(engine::World& world) {
    static const SphereMesh kGlobe = UvSphere(0.5f, 16, 24);
    engine::Object& star = world.CreateObject("BigStar");
    // The star stays off after the build; the controller holds it through its star field.
    star.SetActive(false);
    auto& renderer = star.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kGlobe.mesh;
    renderer.material = StarGlowMaterial({1.0f, 0.95f, 0.85f, 1.0f}, 5.0f);
    star.transform.SetLocalScale(glm::vec3(60.0f));
    engine::Object& flare = world.CreateObject("Flare", &star);
    auto& particles = flare.AddComponent<engine::ParticleSystem>();
    particles.sprite = GlowSprite(1.0f);
    particles.material = SpaceGlowMaterial();
    auto& settings = particles.simulation.settings;
    settings.lifetime = {1.5f, 2.5f};
    settings.speed = {0.05f, 0.2f};
    settings.size = {1.4f, 2.6f};
    settings.emissionRate = 12.0f;
    settings.bursts = {{0.0f, 20}};
    settings.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 0.5f}}, {1.0f, {1, 1, 1, 0}}};
    return star;
}

void AddShootingStars(engine::World& world, const Rig& rig) {
    for (int i = 0; i < 3; ++i) {
        // The streaks are children of the camera, so they follow the view wherever it flies. At 10
        // units ahead the view reaches only about 7 units from its middle, so starting at x 300,
        // 390 and 480 keeps them out of sight at first and apart from each other.
        engine::Object& streak = world.CreateObject("ShootingStar", &rig.camera.Get());
        streak.transform.SetLocalPosition({300.0f + 90.0f * float(i), 0.0f, 10.0f});
        auto& sprite = AddGlow(streak, StreakSprite(2.4f), {0.9f, 0.95f, 1.0f, 0.85f});
        auto& follow = streak.AddComponent<FollowStar>();
        follow.sprite = engine::Ref<engine::SpriteRenderer>(sprite);
        follow.pl = rig.controller;
        follow.smesh = {-80.0f, 0.0f, 0.0f};
    }
}

/// The sky's sphere around the camera, wherever it flies.
void AddSky(engine::World& world) {
    static const SphereMesh kSky = UvSphere(1.0f, 24, 36);
    engine::Object& sky = world.CreateObject("Sky");
    sky.transform.SetLocalScale(glm::vec3(3000.0f));
    auto& renderer = sky.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kSky.mesh;
    renderer.material = SpaceSkyMaterial();
    // The sky is kept around the camera by this component and not by parenting, so it does not
    // inherit the camera's rotation and the view can turn against it.
    sky.AddComponent<KeepAround>();
}

/// The galaxy's own light: a warm core and soft clouds of blue, violet and rose along its arms,
/// placed by hash so that every device shows the same.
void AddGalaxyGlow(engine::World& world, engine::Object& galaxy) {
    engine::Object& glow = world.CreateObject("GalaxyGlow", &galaxy);
    glow.AddComponent<FaceCamera>();
    engine::Object& core = world.CreateObject("Core", &glow);
    core.transform.SetLocalPosition(kGalaxyCentre + glm::vec3(0.0f, 0.0f, 4.0f));
    AddGlow(core, GlowSprite(260.0f), {1.0f, 0.82f, 0.62f, 0.55f});
    const glm::vec4 tints[] = {
        {0.35f, 0.45f, 1.0f, 0.22f}, {0.65f, 0.38f, 0.95f, 0.2f}, {1.0f, 0.45f, 0.6f, 0.16f}, {0.4f, 0.85f, 0.9f, 0.16f}};
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 54; ++i) {
        const auto seed = static_cast<std::uint32_t>(i);
        const float along = 0.12f + 0.85f * HashToUnit(Hash(seed, 11u, 3u));
        const float arm = float(i % 3) * (2.0f * pi / 3.0f);
        // The arm offset and the winding of 4.2 match those in UniverseStars, which keeps the dust
        // on the arms of stars; change them together. For i = 4 the arm starts at 2.09, and an
        // along of 0.5 turns it to about 4.19 at radius 175, before the scatter of up to 0.25
        // either way.
        const float turn = arm + along * 4.2f + (HashToUnit(Hash(seed, 12u, 3u)) - 0.5f) * 0.5f;
        const float radius = along * kGalaxyRadius;
        engine::Object& cloud = world.CreateObject("Dust", &glow);
        cloud.transform.SetLocalPosition(kGalaxyCentre + glm::vec3(std::cos(turn) * radius, std::sin(turn) * radius, 6.0f));
        const float size = 70.0f + 90.0f * HashToUnit(Hash(seed, 13u, 3u));
        // Clouds shrink outwards: the factor falls from 1.14 at the inner end to about 0.72 at the
        // rim. The modulus has to equal the number of tints, or the index would leave the array or
        // miss colours.
        AddGlow(cloud, GlowSprite(size * (1.2f - along * 0.5f)), tints[Hash(seed, 14u, 3u) % 4u]);
    }
}

/// The scene's part catalogue: the creature pictures of the close-up are built from it.
void AddPartCatalogue(engine::World& world) { ChastiTelaScene::Add(world, false, CreatureMaterialsSetUp(false)); }

/// The title's dark strip: as wide as the title plus a margin, gone while there is no title. The
/// stars' glow and their labels pass under it, so the title reads over the brightest sky.
class TitleStrip : public engine::Component {
public:
    static constexpr float kMargin = 28.0f;
    engine::Ref<engine::ui::Text> title;

    // The strip is fitted again each frame, so whoever changes the title need not know about it.
    // If the title or a component is gone, the strip is left as it was.
    void OnLateFrame() override {
        const engine::ui::Text* text = title.TryGet();
        auto image = GetObject().GetComponent<engine::ui::Image>();
        auto rect = GetObject().GetComponent<engine::ui::RectTransform>();
        if (!text || !image || !rect) return;
        const bool shown = !text->GetText().empty();
        // Just the image is disabled, not the object, so this component keeps running and can show
        // the strip again. The check avoids setting a state that already holds.
        if (image->Enabled() != shown) image->SetEnabled(shown);
        // A title 300 wide gives a strip of 356. One of 1200 is capped at 900 and gives 956.
        if (shown) rect->sizeDelta.x = std::min(text->PreferredWidth(), kTitleWidth) + 2.0f * kMargin;
    }

    static constexpr float kTitleWidth = 900.0f;
};

/// The title line over the map and the systems, on its strip at the top.
engine::ui::Text& AddTitle(engine::Object& canvas) {
    auto strip = Panel(canvas, "TitleStrip")
                     .Size(TitleStrip::kTitleWidth, 60.0f)
                     .Anchor({0.5f, 1.0f})
                     .Pivot({0.5f, 1.0f})
                     .At(0.0f, -theme::kSpacing * 1.5f);
    // The strip is decoration over the map, so it lets taps through to the stars beneath.
    strip.Image().raycastTarget = false;
    auto title = Label(strip, "", "StarSystemText")
                     .Style(theme::kHeading)
                     .Bold()
                     .Align(engine::TextAlignment::Centre)
                     .Valign(engine::ui::VerticalAlignment::Middle)
                     .NoWrap();
    strip.Object().AddComponent<TitleStrip>().title = engine::Ref<engine::ui::Text>(title.Text());
    return title.Text();
}

/// Stars closer than this in the map's plane are moved apart, so that each can be seen and
/// tapped on its own, also where the tilted map brings rows of them together.
constexpr float kStarSpacing = 17.0f;

// Each pair that is too close is pushed apart by half the missing distance on either side: stars
// 10 apart each move 3.5 and end 17 apart. One push can crowd a third star, which is why the whole
// list is gone through several times. Depth is neither measured nor changed. The work grows with
// the square of the count, about 45000 pairs a pass for 300 stars.
void SpreadApart(std::vector<glm::vec3>& positions) {
    for (int pass = 0; pass < 6; ++pass) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            for (std::size_t j = i + 1; j < positions.size(); ++j) {
                glm::vec2 apart = glm::vec2(positions[j]) - glm::vec2(positions[i]);
                const float d = std::sqrt(apart.x * apart.x + apart.y * apart.y);
                if (d >= kStarSpacing) continue;
                // Stars at practically the same point have no direction between them, and dividing
                // by d would fail. They are split along x instead, 8.5 units each.
                apart = d > 1e-4f ? apart / d : glm::vec2(1.0f, 0.0f);
                const glm::vec2 push = apart * ((kStarSpacing - d) * 0.5f);
                positions[i] -= glm::vec3(push, 0.0f);
                positions[j] += glm::vec3(push, 0.0f);
            }
        }
    }
}

}  // namespace

// Returns three lists that belong together by index: entry k of each describes star k. Nothing
// here depends on time or on a random state, so the ids always name the same stars. Changing a
// constant or the second or third hash argument moves stars under ids that stay the same.
StarLists UniverseStars() {
    StarLists lists;
    const float pi = std::numbers::pi_v<float>;
    for (int k = 0; k < kStarCount; ++k) {
        const auto seed = static_cast<std::uint32_t>(k);
        const float a = HashToUnit(Hash(seed, 1u, 7u));
        const float b = HashToUnit(Hash(seed, 2u, 7u));
        const float c = HashToUnit(Hash(seed, 3u, 7u));
        // Three arms of a spiral, a little scattered, denser towards the middle.
        const float along = std::sqrt(a) * 0.96f + 0.04f;
        const float arm = float(k % 3) * (2.0f * pi / 3.0f);
        // With along at 0.5, a star of the first arm has turned by 2.1 radians and sits at radius
        // 175. The value b then shifts it by up to 0.35 radians either way.
        const float turn = arm + along * 4.2f + (b - 0.5f) * 0.7f;
        const float radius = along * kGalaxyRadius;
        const float spread = 18.0f * (1.0f - along * 0.5f);
        const float x = std::cos(turn) * radius + (c - 0.5f) * spread;
        const float y = kGalaxyCentre.y + std::sin(turn) * radius + (b - 0.5f) * spread;
        // The disc is thickest in the middle and flat at the rim: depth reaches about 14 either
        // way at the smallest along, 0.04, and 0 at 1.
        const float z = (c - 0.5f) * 30.0f * (1.0f - along);
        lists.ids.push_back(kStarIdStep * (k + 1));
        lists.positions.push_back({x, y, z});
        lists.planetsAfterFirst.push_back(static_cast<std::int32_t>(Hash(seed, 4u, 7u) % 6u));
    }
    // Spreading waits until the list is full, since it compares each star with all the others. It
    // moves positions in place without reordering them, so they still match the ids.
    SpreadApart(lists.positions);
    return lists;
}

void BuildUniverseScene(engine::World& world) {
    Rig rig = AddRig(world);
    ToPlanet& controller = rig.controller.Get();

    engine::Object& galaxy = world.CreateObject("Galaxy");
    engine::Object& centre = world.CreateObject("GalaxyCentre", &galaxy);
    centre.transform.SetLocalPosition(kGalaxyCentre);
    auto& turn = galaxy.AddComponent<UniversCam>();
    turn.univ = centre.SelfRef();
    turn.speed = 1.2f;
    controller.universCam = engine::Ref<UniversCam>(turn);
    AddSky(world);
    AddGalaxyGlow(world, galaxy);
    engine::Object& stars = world.CreateObject("Stars", &galaxy);
    stars.AddComponent<FaceCamera>();
    engine::Object& decor = world.CreateObject("Decor", &galaxy);
    // Decor is moved to the centre itself, while the stars and the glow keep their parents at the
    // origin and carry the centre in their own positions. The offset must be applied once, by one
    // way or the other.
    decor.transform.SetLocalPosition(kGalaxyCentre);
    decor.transform.SetLocalScale(glm::vec3(kDecorScale));
    decor.AddComponent<FaceCamera>();

    engine::Object& systemObject = world.CreateObject("StarSystem");
    systemObject.transform.SetLocalPosition(ToPlanet::kSystemView);
    auto& system = systemObject.AddComponent<StarSystem>();
    system.planetTemplate = AddPlanetTemplate(world, systemObject, rig).SelfRef();
    system.asteroid = AddRockTemplate(world, systemObject).SelfRef();
    controller.starSystem = engine::Ref<StarSystem>(system);
    AddSun(world, systemObject, controller);
    controller.star = AddEnteringStar(world).SelfRef();
    AddShootingStars(world, rig);

    auto canvas = ScreenCanvas(world);
    controller.starSystemText = engine::Ref<engine::ui::Text>(AddTitle(canvas));
    SavesUi savesUi = AddSavesPanel(canvas);
    controller.saves = savesUi.saves;
    controller.scrollView = savesUi.layout;
    AddButtons(canvas, controller, savesUi);
    AddPartCatalogue(world);

    engine::Object& mapObject = world.CreateObject("StarMap");
    // The map is off while its lists, templates and links are filled in, so it does not come to
    // life half set up. Whatever ListPlanets or its gen needs has to be assigned before the object
    // is switched on again below.
    mapObject.SetActive(false);
    auto& map = mapObject.AddComponent<ListPlanets>();
    const StarLists lists = UniverseStars();
    map.starId = lists.ids;
    map.starPos = lists.positions;
    map.planetInStar = lists.planetsAfterFirst;
    map.starTemplate = AddStarTemplate(world, stars, rig).SelfRef();
    AddDecorTemplates(world, decor, map.gen);
    map.rowTemplate = savesUi.rowTemplate;
    map.scrollView = savesUi.layout;
    map.showSave = savesUi.toggle;
    mapObject.SetActive(true);
    AddMusic(world);
    PauseMenuSetup pause;
    pause.camera = rig.camera->GetComponent<engine::Camera>();
    pause.universe = true;
    pause.still = false;                              // the sky keeps turning behind the shade
    // The saves button starts two spacings from the left and is 240 wide, so this leaves one
    // spacing between the two. It has to follow if that button's width changes.
    pause.buttonX = theme::kSpacing * 3.0f + 240.0f;  // right of the planets button
    BuildPauseMenu(world, pause);
}

}  // namespace vantrel::content
