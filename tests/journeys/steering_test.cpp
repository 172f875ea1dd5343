// Journeys with the steering: the creature in a pond follows the arrow keys, a game controller's
// left stick, the tap cursor (a tap on the water, a tap on a food item it then follows) and the
// virtual stick dragged with a finger. Every input is an SDL event.

#include "journeys/player.h"

#include <glm/trigonometric.hpp>

#include "content/look/materials.h"
#include "content/look/palette.h"
#include "content/meshes/lathe.h"
#include "content/scenes/water_stage.h"
#include "content/templates/tap_cursor.h"
#include "content/templates/virtual_stick.h"
#include "creature/combat/specifications.h"
#include "creature/parts/player_move.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/layer_masks.h"
#include "framework/input/control_settings.h"
#include "framework/input/input_manager.h"
#include "framework/input/joy.h"
#include "framework/input/scene_pointer_picker.h"

namespace journeys {
namespace {

using MyFramework::ControlSettings;
using MyFramework::Joy;
using vantrel::content::VirtualStick;

/// Water holds the creature back: linear and angular drag of its body.
constexpr float kWaterDrag = 1.0f;
constexpr float kWaterTurnDrag = 2.0f;
/// Long enough for the creature to turn to a new direction and gather speed (4 s).
constexpr int kSwimFrames = 240;

engine::Object& Body(engine::World& world, const char* name, glm::vec3 position, float size, int layer) {
    engine::Object& object = world.CreateObject(name);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalScale(glm::vec3(size));
    object.SetLayer(layer);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = vantrel::content::Lathe(vantrel::content::RoundProfile(0.5f, 1.0f, 0.0f, 14), 24);
    return object;
}

/// The creature's own locomotion, as the player's creature of the single game has it: a body in
/// the water, its statistics and the stick-driven movement.
void MakeSwimmer(engine::Object& creature, engine::Camera& camera) {
    auto& body = creature.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetLinearDrag(kWaterDrag);
    body.SetAngularDrag(kWaterTurnDrag);
    body.SetInterpolation(engine::Interpolation2D::Interpolate);
    creature.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    auto& spec = creature.AddComponent<vantrel::Specifications>();
    spec.isMonstr = true;
    spec.trans = creature.SelfRef();
    spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
    spec.camera = engine::Ref<engine::Camera>(&camera);
    auto& move = creature.AddComponent<vantrel::Move>();
    move.spec = engine::Ref<vantrel::Specifications>(&spec);
    spec.move = engine::Ref<vantrel::MoveBase>(&move);
    move.SetLevel(1);
    move.SetMassKoef(1.0f);
}

void BuildPond(engine::World& world) {
    using namespace vantrel::content;
    const WaterStage stage = BuildWaterStage(world, PondWater(), 3u);
    engine::Object& creature = Body(world, "Creature", {0, 0, 0}, 1.0f, MyFramework::LayerMasks::kCreature);
    creature.GetComponent<engine::MeshRenderer>()->material =
        CreatureMaterial({{0.55f, 0.72f, 0.98f, 1}, {0.25f, 0.35f, 0.75f, 0.7f}, SkinPattern::Stripes, 2u});
    MakeSwimmer(creature, *stage.camera->GetComponent<engine::Camera>());
    engine::Object& food = Body(world, "Food", {3.0f, 1.5f, 0}, 0.6f, MyFramework::LayerMasks::kGrass);
    food.GetComponent<engine::MeshRenderer>()->material = GlossyMaterial({0.42f, 0.85f, 0.38f, 0.8f});
    food.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    engine::Object& cursor = BuildTapCursor(world);
    cursor.transform.SetLocalScale(glm::vec3(0.9f));
    BuildVirtualStick(world, {engine::Ref<engine::Object>(&creature), stage.camera->GetComponent<engine::Camera>(),
                              engine::Ref<engine::Object>(&cursor)});
}

class SteeringJourney : public testing::Test {
protected:
    void SetUp() override {
        ControlSettings::JoyContrl = false;
        ControlSettings::useRealJoy = false;
        MyFramework::InputManager::SetPointerPicker(std::make_shared<MyFramework::ScenePointerPicker>());
        player.AddScene(0, BuildPond);
        player.Start(0);
    }
    void TearDown() override { MyFramework::InputManager::SetPointerPicker(nullptr); }

    engine::Object& Named(std::string_view name) {
        engine::Object* object = player.Find(name);
        if (object == nullptr) throw std::runtime_error("no " + std::string(name));
        return *object;
    }
    glm::vec3 Where(std::string_view name) { return Named(name).transform.Position(); }
    /// Where a world point is on the screen (pixels, y up).
    glm::vec2 OnScreen(glm::vec3 world) {
        const auto size = player.Size();
        return glm::vec2(engine::Camera::Main()->WorldToScreen(world, {float(size.width), float(size.height)}));
    }
    vantrel::Move& Swimmer() { return *Named("Creature").GetComponent<vantrel::Move>(); }
    engine::Rigidbody2D& Body() { return *Named("Creature").GetComponent<engine::Rigidbody2D>(); }
    bool CursorShown() { return Where("Cursor").z > vantrel::content::kHiddenCursorBelowZ; }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(SteeringJourney, TheArrowKeysTurnAndSwimTheCreatureAndLettingGoEndsTheStrokes) {
    player.Key(SDLK_RIGHT, true);
    player.Key(SDLK_UP, true);
    player.Frames(kSwimFrames);
    EXPECT_TRUE(ControlSettings::useRealJoy);
    EXPECT_TRUE(Joy::joyParam.move);
    EXPECT_NEAR(Joy::joyParam.cos, std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(Joy::joyParam.sin, std::sqrt(0.5f), 1e-3);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
    const glm::vec3 moved = Where("Creature");
    EXPECT_GT(moved.x, 0.3f);
    EXPECT_GT(moved.y, 0.3f);
    EXPECT_GT(Swimmer().cosMob, 0.5f) << "it turned towards the upper right";
    player.Screenshot("steering-keys-1280x720");

    player.Key(SDLK_RIGHT, false);
    player.Key(SDLK_UP, false);
    player.Frames(2);
    EXPECT_FALSE(ControlSettings::useRealJoy);
    EXPECT_FALSE(Joy::joyParam.move);
    EXPECT_EQ(Joy::joyParam.koef, 0.0f);
    EXPECT_FALSE(Swimmer().Swim()) << "no more strokes";
    const float gliding = glm::length(Body().Velocity());
    player.Frames(30);
    EXPECT_LT(glm::length(Body().Velocity()), gliding * 0.7f) << "the water slows the creature once the keys are let go";
}

TEST_F(SteeringJourney, AGameControllersLeftStickSteersAndHidesTheTapCursor) {
    // The offscreen window never has the keyboard focus, and SDL holds back pad events from an
    // unfocused program unless told otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);
    // A tap on the water first: the cursor is out.
    player.PointerDown(OnScreen({-3.0f, -2.0f, 0.0f}), false);
    player.Frames(2);
    ASSERT_TRUE(CursorShown());

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    player.Frames(kSwimFrames);
    ASSERT_EQ(player.Input().OpenControllerCount(), 1);
    ASSERT_NEAR(player.Input().State().Axis("Horizontal"), -1.0f, 1e-3);
    EXPECT_TRUE(ControlSettings::useRealJoy);
    EXPECT_FALSE(CursorShown()) << "the pad takes over from the cursor";
    EXPECT_NEAR(Joy::joyParam.cos, -1.0f, 1e-3);
    EXPECT_NEAR(Joy::joyParam.sin, 0.0f, 1e-3);
    EXPECT_LT(Where("Creature").x, -0.3f);
    player.Screenshot("steering-controller-1280x720");

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    player.Frames(2);
    EXPECT_FALSE(ControlSettings::useRealJoy);
    EXPECT_EQ(Joy::joyParam.koef, 0.0f);
    player.PointerUp(OnScreen({-3.0f, -2.0f, 0.0f}), false);
    player.Frames(1);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
}

TEST_F(SteeringJourney, TheTapCursorLeadsToAPointAndFollowsATappedFoodItem) {
    // Held on the water up and to the left: the creature swims there at full strength.
    const glm::vec2 water = OnScreen({-4.0f, 2.0f, 0.0f});
    player.PointerDown(water, false);
    player.Frames(20);
    ASSERT_TRUE(CursorShown());
    // The camera zooms out as the creature swims hard: the cursor stays under the finger.
    EXPECT_NEAR(OnScreen(Where("Cursor")).x, water.x, 1.0f);
    EXPECT_NEAR(OnScreen(Where("Cursor")).y, water.y, 1.0f);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
    EXPECT_LT(Joy::joyParam.cos, 0.0f);
    EXPECT_GT(Joy::joyParam.sin, 0.0f);
    player.Screenshot("steering-tap-cursor-1280x720");
    player.PointerUp(water, false);
    player.Frames(1);

    // A tap on the food item: the pick finds it, and the cursor locks on once the finger is up.
    const glm::vec2 food = OnScreen(Where("Food"));
    player.PointerDown(food, true);
    player.Frames(1);
    const auto picked = MyFramework::InputManager::GetGameObjectTouched2D(MyFramework::InputManager::GetTouchDownId(true),
                                                                          MyFramework::LayerMasks::CreatureAndFood);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Name(), "Food");
    player.PointerUp(food, true);
    player.Frames(1);
    ASSERT_TRUE(Joy::cellJoy.has_value());
    // The food drifts; the cursor and the creature go after it.
    Named("Food").transform.SetPosition({3.5f, -1.0f, 0.0f});
    player.Frames(3);
    EXPECT_NEAR(Where("Cursor").x, 3.5f, 1e-3);
    EXPECT_NEAR(Where("Cursor").y, -1.0f, 1e-3);
    EXPECT_GT(Joy::joyParam.cos, 0.0f);
    player.Screenshot("steering-tap-cursor-on-food-1280x720");

    // Eaten: the game resets the steering with it, and the cursor hides.
    auto* stick = Named("Joy/Knob").GetComponent<VirtualStick>().TryGet();
    ASSERT_NE(stick, nullptr);
    const auto target = Joy::cellJoy;
    stick->Steering()->Reset(target, false);
    player.Frames(1);
    EXPECT_FALSE(Joy::cellJoy.has_value());
    EXPECT_FALSE(Joy::joyParam.move);
    EXPECT_FALSE(CursorShown());
}

TEST_F(SteeringJourney, TheVirtualStickDraggedByAFinger) {
    ControlSettings::JoyContrl = true;
    for (ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        SCOPED_TRACE(size.width);
        player.Resize(size);
        player.Frames(1);
        const float reach = float(size.height * 80) / 600.0f;
        auto* stick = Named("Joy/Knob").GetComponent<VirtualStick>().TryGet();
        ASSERT_NE(stick, nullptr);
        stick->Steering()->maxForce = reach;  // the screen changed size since the stick started
        const glm::vec2 start(size.width * 0.2f, size.height * 0.3f);
        player.PointerDown(start, true);
        player.Frames(1);
        EXPECT_TRUE(Joy::joyParam.move);
        // Half the reach up: half strength, straight up.
        player.PointerMove(start + glm::vec2(0.0f, reach * 0.5f), true);
        player.Frames(1);
        EXPECT_NEAR(Joy::joyParam.koef, 0.5f, 0.02f);
        EXPECT_NEAR(Joy::joyParam.sin, 1.0f, 1e-3);
        // Far to the right: the knob is held at the rim, full strength.
        player.PointerMove(start + glm::vec2(reach * 3.0f, 0.0f), true);
        player.Frames(1);
        EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
        EXPECT_NEAR(Joy::joyParam.cos, 1.0f, 1e-3);
        EXPECT_NEAR(Joy::cursorPosition.x, start.x + reach, 0.5f);
        player.Frames(kSwimFrames);
        EXPECT_GT(Where("Creature").x, 0.3f);
        player.Screenshot("steering-virtual-stick-" + std::to_string(size.width) + "x" + std::to_string(size.height));

        player.PointerUp(start + glm::vec2(reach * 3.0f, 0.0f), true);
        player.Frames(1);
        EXPECT_EQ(Joy::joyParam.koef, 0.0f);
        EXPECT_FALSE(Joy::joyParam.move);
        EXPECT_EQ(Named("Joy/Knob").GetComponent<engine::ui::Image>()->colour.a, 0.0f) << "the stick fades";
        Named("Creature").transform.SetPosition({0, 0, 0});
        Named("Creature").transform.SetLocalEulerAngles({0, 0, 0});
        Body().SetVelocity({0, 0});
        Body().SetAngularVelocity(0);
    }
}

}  // namespace
}  // namespace journeys
