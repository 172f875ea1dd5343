/*
 * Builds the prototype scene as two stages under one interface switch: a studio for sculpting a
 * boned body, and the land where a creature walks. Each stage holds its own camera, touch handling
 * and panel, so switching a stage on or off takes all of these with it. The switch is created
 * first because each panel has a button bound to it, and it receives the two stages last, once
 * they are complete. Within the studio, the body must exist before its panel, whose controls work
 * on the body's capsule component.
 */
#include "content/scenes/prototype_scene.h"

#include "content/look/icons.h"
#include "content/look/materials.h"
#include "content/look/water.h"
#include "content/meshes/lathe.h"
#include "content/ui/widget_builders.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/dynamics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/multitouch_control.h"
#include "framework/text/localization.h"
#include "world/prototype/capsule_body.h"
#include "world/prototype/capsule_sculpting.h"
#include "world/prototype/land_stick.h"
#include "world/prototype/land_touch_control.h"
#include "world/prototype/sculpt_camera.h"
#include "world/prototype/sculpt_controls.h"

namespace vantrel::content {
namespace {

constexpr float kPanelWidth = 340.0f;
constexpr float kRowHeight = 78.0f;
constexpr float kInset = 24.0f;  ///< controls' margin inside the panel
constexpr int kBones = 4;
// In the body's own units the four bones stand at -0.6, 0.4, 1.4 and 2.4.
constexpr float kFirstBone = -0.6f, kBoneSpacing = 1.0f;
constexpr float kMarkerRadius = 0.13f;
constexpr float kBodyScale = 0.6f;  ///< the capsule in mesh units is 4 tall: on screen a little smaller

void AddBackdrop(engine::World& world, engine::Object& stage, glm::vec4 horizon, glm::vec4 zenith, float line) {
    engine::Object& sky = world.CreateObject("Backdrop", &stage);
    auto& renderer = sky.AddComponent<engine::BackdropRenderer>();
    renderer.mesh = FullScreenTriangle();
    renderer.material = std::make_shared<engine::Material>(engine::Shader::Find("sky"));
    // It covers the whole screen, so it is drawn first and the studio appears over it.
    renderer.material->renderQueue = engine::kQueueBackground;
    renderer.material->SetColour("_HorizonColor", horizon);
    renderer.material->SetColour("_ZenithColor", zenith);
    renderer.material->SetFloat("_Horizon", line);
}

/// Markers show through the body, so the bone under a finger can be seen and tapped.
std::shared_ptr<engine::Material> MarkerMaterial() {
    auto material = GlossyMaterial({1.0f, 0.84f, 0.36f, 0.95f});
    // Both settings are needed: the late queue keeps the body from being painted over the markers,
    // and the missing depth test keeps it from hiding them.
    material->renderQueue = engine::kQueueOverlay;
    material->depthTest = false;
    material->depthWrite = false;
    return material;
}

engine::Object& AddOrbit(engine::World& world, engine::Object& stage) {
    engine::Object& yaw = world.CreateObject("SculptView", &stage);
    // The pivot is given in mesh units times the body's scale, 0.66 up, so the view keeps circling
    // the same part of the body if the scale changes.
    yaw.transform.SetPosition({0, 1.1f * kBodyScale, 0});
    yaw.transform.SetLocalEulerAngles({0, -28, 0});
    engine::Object& pitch = world.CreateObject("SculptPitch", &yaw);
    pitch.transform.SetLocalEulerAngles({12, 0, 0});
    engine::Object& eye = world.CreateObject("Sculpt Camera", &pitch);
    // The camera only backs away along the pitch pivot's z; with yaw and pitch on separate
    // objects, turning the view does not roll it.
    eye.transform.SetLocalPosition({0, 0, -6.8f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 50.0f;
    camera.nearClip = 0.1f;
    camera.farClip = 60.0f;
    auto& orbit = yaw.AddComponent<CameraControlRedactorLand>();
    orbit.controlX = pitch.SelfRef();
    orbit.controlY = yaw.SelfRef();
    return yaw;
}

engine::Object& AddBody(engine::World& world, engine::Object& stage) {
    engine::Object& body = world.CreateObject("Body", &stage);
    body.transform.SetLocalScale(glm::vec3(kBodyScale));
    const SkinLook skin{{0.98f, 0.64f, 0.42f, 1}, {0.78f, 0.34f, 0.36f, 0.8f}, SkinPattern::Spots, 5u, 0.9f, 1.4f};
    body.AddComponent<engine::SkinnedMeshRenderer>().material = CreatureMaterial(skin);
    auto& capsula = body.AddComponent<ProceduralBody::Capsula>();
    capsula.SetEnabled(false);  // built once its bones are there
    const auto markerMesh = Lathe(RoundProfile(kMarkerRadius, 2.0f * kMarkerRadius, 0.0f, 12), 18);
    const auto markerMaterial = MarkerMaterial();
    // The bones are a chain up the body: turning one bends everything above it.
    engine::Object* parent = &body;
    for (int i = 0; i < kBones; ++i) {
        engine::Object& bone = world.CreateObject("Bone" + std::to_string(i), parent);
        // The first offset is from the body, the later ones from the bone below, so each step is
        // the spacing and not a running height.
        bone.transform.SetLocalPosition({0, i == 0 ? kFirstBone : kBoneSpacing, 0});
        parent = &bone;
        engine::Object& marker = world.CreateObject("Marker" + std::to_string(i), &bone);
        // The number is the bone's index in the capsule's list, which this loop fills in the same
        // order.
        marker.AddComponent<ProceduralBody::Bone>().number = i;
        // The touch sphere is 1.6 times the drawn marker, about 0.21 against 0.13, to be easier to
        // hit with a finger.
        marker.AddComponent<engine::Collider>(engine::physics3d::SphereShape{{0, 0, 0}, kMarkerRadius * 1.6f});
        auto& look = marker.AddComponent<engine::MeshRenderer>();
        look.mesh = markerMesh;
        look.material = markerMaterial;
        capsula.bones.push_back(bone.SelfRef());
        // One entry per bone, pushed together with it, so that the two lists stay equal in length
        // and index.
        capsula.bonePows.emplace_back(0.0f);
    }
    capsula.SetEnabled(true);
    body.AddComponent<Deformation>().newRegim = false;

    // A soft shadow on the studio floor.
    engine::Object& shadow = world.CreateObject("Shadow", &stage);
    // The height follows the body's scale (-0.78 at 0.6), and the sprite, upright by default, is
    // turned to lie flat.
    shadow.transform.SetPosition({0, -1.3f * kBodyScale, 0});
    shadow.transform.SetLocalEulerAngles({90, 0, 0});
    auto& spot = shadow.AddComponent<engine::SpriteRenderer>();
    spot.sprite = Icons().Get("glow");
    spot.sprite.size = {2.4f, 2.4f};
    spot.colour = {0.05f, 0.16f, 0.20f, 0.45f};
    return body;
}

// The label takes 28 from the top and the slider 36 from 32 on, so a row ends at 68 and leaves 10
// free of the 78 step.
SliderBuilder SliderRow(engine::Object& panel, std::string_view title, std::string name, float top, float low, float high,
                        float value) {
    Label(panel, title).Style(theme::kBody).Row(28.0f, kInset).Top(top).Align(engine::TextAlignment::Left);
    auto slider = Slider(panel, std::move(name)).Row(36.0f, kInset).Top(top + 32.0f);
    // Range comes before value, and both come before the callers attach their handlers, so the
    // starting value is not reported as a change by the user.
    slider.Range(low, high).Value(value);
    return slider;
}

void AddSculptPanel(engine::World& world, engine::Object& stage, engine::Object& body,
                    const engine::Ref<ChangeInterfaceRedactor>& change) {
    auto canvas = ScreenCanvas(world, "SculptPanel");
    // As a child of the stage, the canvas is shown and hidden with it; false keeps its own layout
    // and not its world pose.
    canvas.Object().SetParent(&stage, false);
    auto panel = Panel(canvas, "Controls").Size(kPanelWidth, 590.0f).Left(24.0f);
    Label(panel, MyFramework::LocalizedText("Лепка"))
        .Style(theme::kTitle)
        .Bold()
        .Row(40.0f, kInset)
        .Top(18.0f)
        .Align(engine::TextAlignment::Left);
    auto& controls = panel.Object().AddComponent<Interfce2Control>();
    // The body must already carry its capsule here; AddSculptStage builds it first.
    controls.capsula = body.GetComponent<ProceduralBody::Capsula>();
    engine::Ref<Interfce2Control> handler(&controls);
    // The running top of the rows: sliders at 70, 148, 226 and 304, then the brush choice at 382.
    // The hint at the bottom begins at 492 of the panel's 590, so another row would run into it.
    float top = 70.0f;
    auto length = SliderRow(panel, MyFramework::LocalizedText("Длина"), "LengthSlider", top, 0.5f, 6.0f, 2.0f)
                      .OnChange(handler, &Interfce2Control::ChangeLength);
    top += kRowHeight;
    auto force = SliderRow(panel, MyFramework::LocalizedText("Сила"), "ForceSlider", top, 0.1f, 3.0f, 0.8f)
                     .OnChange(handler, &Interfce2Control::ChangeForce);
    top += kRowHeight;
    auto radius = SliderRow(panel, MyFramework::LocalizedText("Радиус"), "RadiusSlider", top, 0.2f, 1.5f, 0.6f)
                      .OnChange(handler, &Interfce2Control::ChangeRadius);
    top += kRowHeight;
    auto angle = SliderRow(panel, MyFramework::LocalizedText("Угол кости"), "AngleSlider", top, -60.0f, 60.0f, 0.0f)
                     .OnChange(handler, &Interfce2Control::ChangeUgl);
    top += kRowHeight;
    Label(panel, MyFramework::LocalizedText("Кисть"))
        .Style(theme::kBody)
        .Row(28.0f, kInset)
        .Top(top)
        .Align(engine::TextAlignment::Left);
    auto mode = Dropdown(panel, "ModeDropdown").Row(theme::kControlHeight, kInset).Top(top + 32.0f);
    // The order of the options is the index of the mode: 0 thickens, 1 smooths, 2 bends. Value(0)
    // starts with thickening; reordering the texts changes what each choice means.
    mode.Options({MyFramework::LocalizedText("Утолщение"), MyFramework::LocalizedText("Сглаживание"),
                  MyFramework::LocalizedText("Изгиб")})
        .Value(0)
        .OnChange(handler, &Interfce2Control::ChangeMode);
    controls.length = engine::Ref<engine::ui::Slider>(&length.Slider());
    controls.force = engine::Ref<engine::ui::Slider>(&force.Slider());
    controls.radius = engine::Ref<engine::ui::Slider>(&radius.Slider());
    controls.ugl = engine::Ref<engine::ui::Slider>(&angle.Slider());
    controls.mode = engine::Ref<engine::ui::Dropdown>(&mode.Dropdown());
    Label(panel, MyFramework::LocalizedText(
                     "Ведите по телу, чтобы лепить его. Коснитесь метки, чтобы выбрать кость, которую поворачивает угол."))
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Row(84.0f, kInset)
        .Bottom(14.0f)
        .Align(engine::TextAlignment::Left);
    // Placed in the lower right corner, just where the walk panel has its own switch button, so
    // the same spot switches there and back.
    IconButton(canvas, "play", MyFramework::LocalizedText("Ходьба"), "WalkButton")
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-24.0f, 24.0f)
        .OnPress(change, &ChangeInterfaceRedactor::Change);
}

void AddSculptStage(engine::World& world, engine::Object& stage, const engine::Ref<ChangeInterfaceRedactor>& change) {
    AddBackdrop(world, stage, {0.78f, 0.88f, 0.88f, 1}, {0.20f, 0.40f, 0.50f, 1}, 0.25f);
    engine::Object& orbit = AddOrbit(world, stage);
    engine::Object& body = AddBody(world, stage);
    auto& touch = world.CreateObject("SculptTouch", &stage).AddComponent<MyFramework::MultitouchControl>();
    // The yaw pivot is named because the component that orbits the view sits on that object.
    touch.defaultTouch = orbit.SelfRef();
    AddSculptPanel(world, stage, body, change);
}

void AddWalkPanel(engine::World& world, engine::Object& stage, const engine::Ref<ChangeInterfaceRedactor>& change) {
    auto canvas = ScreenCanvas(world, "WalkPanel");
    canvas.Object().SetParent(&stage, false);
    // Keeps the text tint but with no opacity, so the stick's two pictures start unseen;
    // JoyLandGame is given both of them.
    const glm::vec4 hidden{theme::kText.r, theme::kText.g, theme::kText.b, 0.0f};
    auto base = Icon(canvas, "ring", 150.0f).Colour(hidden);
    base.Object().SetName("StickBase");
    base.Anchor({0, 0});
    // Neither picture of the stick may catch touches, or it would take them from the control
    // beneath the finger.
    base.Image().raycastTarget = false;
    auto knob = Icon(canvas, "knob", 70.0f).Colour(hidden);
    knob.Object().SetName("StickKnob");
    knob.Anchor({0, 0});
    knob.Image().raycastTarget = false;
    auto& stick = knob.Object().AddComponent<JoyLandGame>();
    stick.im = engine::Ref<engine::ui::Image>(&knob.Image());
    stick.objIm = engine::Ref<engine::ui::Image>(&base.Image());

    auto hint = Panel(canvas, "Hint").Size(420.0f, 60.0f).Anchor({0, 1}).Pivot({0, 1}).At(24.0f, -24.0f);
    Label(hint, MyFramework::LocalizedText("Слева — ходьба. Справа — обзор.")).Style(theme::kBody).Fill(12.0f);
    IconButton(canvas, "edit", MyFramework::LocalizedText("Лепка"), "SculptButton")
        .Anchor({1, 0})
        .Pivot({1, 0})
        .At(-24.0f, 24.0f)
        .OnPress(change, &ChangeInterfaceRedactor::Change);

    auto& control = stage.AddComponent<GameLandTouchControl>();
    control.joy = engine::Ref<JoyLandGame>(&stick);
    // Found on the stage, where BuildLandStage put it, so the land must be built before this
    // panel.
    control.cameraControl = stage.GetComponent<CameraControlGameLand>();
}

}  // namespace

void BuildPrototypeScene(engine::World& world) {
    world.CreateObject("Physics").AddComponent<engine::Physics3DHost>();
    auto& change = world.CreateObject("Interface").AddComponent<ChangeInterfaceRedactor>();
    // The buttons of both stages need this handle while they are being built, before the switch
    // knows its stages.
    engine::Ref<ChangeInterfaceRedactor> switcher(&change);

    engine::Object& sculpt = world.CreateObject("SculptStage");
    AddSculptStage(world, sculpt, switcher);
    engine::Object& land = world.CreateObject("LandStage");
    BuildLandStage(world, land);
    AddWalkPanel(world, land, switcher);
    // Switched off only after the stage and its panel are complete, which leaves the sculpting
    // stage as the one shown at the start.
    land.SetActive(false);
    change.interface1 = sculpt.SelfRef();
    change.interface2 = land.SelfRef();
}

}  // namespace vantrel::content
