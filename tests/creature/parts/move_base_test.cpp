/*
 * Checks how a creature's locomotion turns a steering command into thrust, turning, speed caps and
 * side effects such as camera zoom and accelerator pulses. The usual path is MoveControll, which
 * derives mode, turn sign and total speeds from the command, then Swim, which applies them to the
 * body, then one physics step whose velocity is compared. Some tests write the fields directly and
 * call a single method to isolate it. Game time, frame time and the millisecond counter are set by
 * hand, so the time limits can be tested right at their edges.
 */
#include "creature/parts/move_base.h"

#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/tail.h"
#include "creature/parts/visible_control.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/camera.h"
#include "support/swimming_creature.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace vantrel {
namespace {

using swimming_test::Command;
using swimming_test::kSpeedMax;
using swimming_test::SetGameTime;

// Angles follow the usual mathematical sense: +1 turns counter-clockwise, -1 clockwise, and y
// points up. The table also holds a case that is not the shorter turn: heading (1, 0) with command
// (-0.98, -0.2) has a cross product of -0.2, which would mean -1, yet +1 is expected.
TEST(TurnSign, TheTableFixesTheTies) {
    struct Case {
        const char* what;
        glm::vec2 heading, command;
        int sign;
    };
    // Half a square root on each axis gives a diagonal of length 1, so the case uses the very same
    // unit vector for heading and command.
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"both right, command further right", {0.6f, 0.8f}, {0.8f, 0.6f}, -1},
        {"both right, command further up", {0.8f, 0.6f}, {0.6f, 0.8f}, +1},
        {"both right, the same direction", {0.0f, 1.0f}, {0.0f, 1.0f}, +1},
        {"both left, command further left", {-0.6f, 0.8f}, {-0.8f, 0.6f}, +1},
        {"both left, the same direction", {-s, s}, {-s, s}, +1},
        {"heading left, command right, low", {-0.6f, -0.8f}, {0.6f, -0.8f}, +1},
        {"heading left, command right, high", {-0.6f, 0.8f}, {0.6f, 0.8f}, -1},
        {"heading left, command right, opposite from above", {-0.6f, 0.8f}, {0.6f, -0.8f}, -1},
        {"heading left, command right, opposite from below", {-0.6f, -0.8f}, {0.6f, 0.8f}, -1},
        {"heading left, command right, level", {-1.0f, 0.0f}, {1.0f, 0.0f}, -1},
        {"heading right, command left, high", {0.6f, 0.8f}, {-0.6f, 0.8f}, +1},
        {"heading right, command left, low", {0.6f, -0.8f}, {-0.6f, -0.8f}, -1},
        {"heading right, command left, opposite from above", {0.6f, 0.8f}, {-0.6f, -0.8f}, +1},
        {"heading right, command left, level", {1.0f, 0.0f}, {-1.0f, 0.0f}, +1},
        {"heading exactly level, command left and a little down", {1.0f, 0.0f}, {-0.98f, -0.2f}, +1},
        {"straight up counts as right", {0.0f, 1.0f}, {-0.6f, 0.8f}, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveBase::TurnSign(c.heading.x, c.heading.y, c.command.x, c.command.y), c.sign);
    }
}

TEST(TurnSign, AwayFromTiesItTakesTheShorterTurn) {
    // Steps of 7 and 11 degrees sweep the circle in uneven pairs instead of repeating the same few
    // differences.
    for (int h = 0; h < 360; h += 7) {
        for (int c = 3; c < 360; c += 11) {
            const float ha = glm::radians(float(h)), ca = glm::radians(float(c));
            const glm::vec2 heading(std::cos(ha), std::sin(ha)), command(std::cos(ca), std::sin(ca));
            // The cross product of two unit vectors is the sine of the angle from heading to
            // command. With whole degrees the smallest non-zero value is about 0.017, so the 0.001
            // limit drops only equal and opposite directions. The level check drops heading 0,
            // whose sine is exactly zero.
            const float cross = heading.x * command.y - heading.y * command.x;
            // Opposite directions and an exactly level heading are the table's ties.
            if (std::abs(cross) < 1e-3f || heading.y == 0.0f) continue;
            SCOPED_TRACE(testing::Message() << "heading " << h << " command " << c);
            // Heading 7 and command 3 give the sine of -4 degrees, a negative number, so the
            // expected sign is -1.
            EXPECT_EQ(MoveBase::TurnSign(heading.x, heading.y, command.x, command.y), cross > 0 ? 1 : -1);
        }
    }
}

class Steering : public swimming_test::SwimmingCreature {
protected:
    // Size and both level factors are pinned to 1 so that the expected speeds can be worked out by
    // hand. The level is written to the field and not passed to SetLevel, which would recompute
    // koefSpeed. Level 50 on the player's own creature leaves the caps unreduced.
    Steering() {
        move.SetMassKoef(1.0f);
        move.maxSpeedDob = 2.0f;
        move.koefSpeed = 1.0f;
        move.koefRot = 1.0f;
        spec.isMonstr = true;
        spec.level = 50;
    }
    // Initialised after the base class and before the constructor body, which already uses it.
    MoveBase& move = AddMove<MoveBase>();
};

TEST_F(Steering, ACommandStraightAheadThrustsAndKeepsThrustingForASecondAfterTheHeadingLeavesTheBand) {
    move.MoveControll(Command(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(move.moveForvard);
    EXPECT_EQ(move.uglSpeed, 0);
    EXPECT_NEAR(move.cellRotationSpeed, 0.0f, 1e-4f);
    EXPECT_TRUE(move.moveOrNo);
    // speedMin + tails x level factor = 1 + 2 = 3, within the cap of 10.
    EXPECT_FLOAT_EQ(move.totalSpeed, 3.0f);
    // Starting from rest, one step leaves a tenth of the total speed: 3 x 0.1 = 0.3 along the
    // heading, which is straight up.
    ASSERT_TRUE(move.Swim());
    Step();
    EXPECT_NEAR(body.Velocity().y, 3.0f * 0.1f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-4f);

    // Ten degrees off: still forward mode, but no longer aligned; the near target keeps the gate.
    const float off = glm::radians(10.0f);
    // Ten degrees to the left of straight up, roughly (-0.17, 0.98).
    const auto slightlyLeft = Command(-std::sin(off), std::cos(off), 1.0f);
    SetGameTime(0.9f);
    move.MoveControll(slightlyLeft);
    EXPECT_TRUE(move.moveForvard);
    EXPECT_TRUE(move.moveOrNo) << "within a second of the last alignment";
    EXPECT_GT(move.cellRotationSpeed, 0.0f) << "turning left is counter-clockwise";
    // Just past the second that began with the aligned command; the same command at 0.9 still
    // thrust.
    SetGameTime(1.01f);
    move.MoveControll(slightlyLeft);
    EXPECT_FALSE(move.moveOrNo);
    // The body still carries the speed of the first step, so the check compares the change and not
    // the speed itself.
    const glm::vec2 before = body.Velocity();
    ASSERT_TRUE(move.Swim());
    Step();
    EXPECT_NEAR(glm::length(body.Velocity() - before), 0.0f, 1e-4f) << "no force once the gate closed";
    EXPECT_GT(body.AngularVelocity(), 0.0f) << "the guided turn goes on";

    // A far target opens the gate again whatever the heading.
    move.MoveControll(Command(-std::sin(off), std::cos(off), 1.0f, 17.0f));
    // Only the distance differs from the command that was refused just before, so it alone reopens
    // the gate.
    EXPECT_TRUE(move.moveOrNo);
}

TEST_F(Steering, ACommandAtRightAnglesOnlyTurns) {
    // The target is far away, which would open the thrust gate in forward mode; the body must stay
    // in place all the same.
    move.MoveControll(Command(1.0f, 0.0f, 1.0f, 100.0f));
    EXPECT_FALSE(move.moveForvard);
    EXPECT_EQ(move.uglSpeed, -1);
    // cosAbs is 1 here although the cosine of the right angle between heading and command is 0, so
    // it must not be read as that cosine.
    EXPECT_NEAR(move.cosAbs, 1.0f, 1e-3f);
    EXPECT_NEAR(move.sinAbs, 1.0f, 1e-3f);
    // rotationMin + tails x turn factor x rotationKoef0 = 2 + 0.5, signed, times size cubed.
    EXPECT_FLOAT_EQ(move.totalUglSpeed, -2.5f);
    ASSERT_TRUE(move.Swim());
    Step();
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 1e-5f);
    EXPECT_LT(body.AngularVelocity(), 0.0f) << "clockwise towards the right";
}

// The strength limit is strict: 0.01 is refused and 0.011 swims. Swim reports through its result
// whether the creature swam at all.
TEST_F(Steering, NoSwimmingWhenTooWeakStoppedOrDead) {
    struct Case {
        const char* what;
        float strength;
        bool moving;
        float hp;
        bool swims;
    };
    const Case cases[] = {
        {"strength 0.01", 0.01f, true, 1.0f, false}, {"strength 0.011", 0.011f, true, 1.0f, true},
        {"not moving", 1.0f, false, 1.0f, false},    {"dead", 1.0f, true, 0.0f, false},
        {"just alive", 1.0f, true, 0.011f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spec.hp = c.hp;
        auto command = Command(0.0f, 1.0f, c.strength);
        // The moving flag is separate from the strength: full strength with the flag off must
        // still be refused.
        command.move = c.moving;
        move.MoveControll(command);
        EXPECT_EQ(move.Swim(), c.swims);
    }
}

// Two reductions multiply: 0.755 for level 1 and 0.7 for mobs and match bots. Another player's
// creature is not the player's own but is spared the 0.7, so the role cannot be told from isMonstr
// alone.
TEST_F(Steering, TheCapsFollowLevelAndRole) {
    struct Case {
        const char* what;
        int level;
        bool isMonstr, multiplayer, multiplayerBot;
        float capShare;
    };
    const Case cases[] = {
        {"a level-1 mob of the single game", 1, false, false, false, 0.7f * 0.755f},
        {"the player's own creature at level 50", 50, true, false, false, 1.0f},
        {"the player's own creature at level 1", 1, true, false, false, 0.755f},
        {"another player's creature in a match", 1, false, true, false, 0.755f},
        {"a bot of a match at level 50", 50, false, true, true, 0.7f},
    };
    // Far more than the caps allow, so the totals read back are the caps themselves.
    move.maxSpeedDob = 1000.0f;
    move.maxSpeedUsk = 1000.0f;
    move.SetMassKoef(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spec.level = c.level;
        spec.isMonstr = c.isMonstr;
        spec.multiplayer = c.multiplayer;
        spec.multiplayerBot = c.multiplayerBot;
        // Called directly, with no command, because the caps depend on the statistics just
        // written.
        move.SpeedKoefConfig();
        EXPECT_NEAR(move.totalSpeed, c.capShare * kSpeedMax, 1e-4f);
        EXPECT_NEAR(move.totalUglSpeed, c.capShare * swimming_test::kRotationMax, 1e-3f);
        // The level-1 mob has a share of 0.5285, which gives a speed cap of 5.285 from the maximum
        // of 10 and an accelerator cap of 5.285 x 2 x 7 = 73.99. The size of 2 enters only this
        // third expectation.
        EXPECT_NEAR(move.totalSpeedUsk, c.capShare * kSpeedMax * 2.0f * 7.0f, 1e-3f);
    }
}

TEST_F(Steering, TheLevelFactorsFallFasterForMobs) {
    move.SetLevel(10);
    const float own = move.koefSpeed;
    EXPECT_FLOAT_EQ(own, ChastiTela::GetSpeedKoef(10, false));
    // Changing the flag does not touch koefSpeed by itself; SetLevel has to run again after each
    // change of role.
    spec.isMonstr = false;
    move.SetLevel(10);
    EXPECT_FLOAT_EQ(move.koefSpeed, ChastiTela::GetSpeedKoef(10, true));
    EXPECT_LT(move.koefSpeed, own);
    // isMonstr is still false here, so the copy flag alone must bring back the player's factor.
    spec.playerCopy = true;
    move.SetLevel(10);
    EXPECT_FLOAT_EQ(move.koefSpeed, own) << "a copy of the player's creature keeps the player's factors";
}

TEST_F(Steering, TheCameraZoomsOutWithTheStrength) {
    auto& camera = world().CreateObject("Camera").AddComponent<engine::Camera>();
    spec.camera = engine::Ref<engine::Camera>(&camera);
    // Fixes the easing step: for this frame time the camera covers 0.09 of the remaining distance
    // at full strength and 0.03 at none.
    MyFramework::MyTime::deltaTime = 0.1f;
    struct Case {
        const char* what;
        bool own;
        float scale, size, strength, expected;
    };
    // The target size is 8 at no strength and 12 at full, times the player's scale. From 8 towards
    // 12 one call gives 8 + 4 x 0.09 = 8.36; at scale 2 the target is 24, so 20 becomes 20.36.
    const Case cases[] = {
        {"full strength eases towards 12", true, 1.0f, 8.0f, 1.0f, 8.0f + 4.0f * 0.09f},
        {"no strength eases towards 8", true, 1.0f, 10.0f, 0.0f, 10.0f - 2.0f * 0.03f},
        {"0.2 away is left alone", true, 1.0f, 12.2f, 1.0f, 12.2f},
        {"the player's scale scales the target", true, 2.0f, 20.0f, 1.0f, 20.0f + 4.0f * 0.09f},
        {"a mob's camera is not touched", false, 1.0f, 8.0f, 1.0f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spec.isMonstr = c.own;
        // The scale is static and outlives the loop; the last case leaves it at 1.
        Specifications::playerScale = c.scale;
        camera.orthographicSize = c.size;
        move.CameraControl(Command(0.0f, 1.0f, c.strength));
        EXPECT_NEAR(camera.orthographicSize, c.expected, 1e-4f);
    }
}

TEST_F(Steering, AcceleratorsPulseOnlyAboveHalfStrengthInForwardMode) {
    engine::Object& jet = world().CreateObject("Jet", &root);
    auto& accelerator = jet.AddComponent<uskoritel>();
    auto& pulse = jet.AddComponent<AnimationController>();
    accelerator.animationController = engine::Ref<AnimationController>(&pulse);
    // Animation finds the accelerator through this list, so it is registered by hand.
    move.usk.emplace_back(&accelerator);
    struct Case {
        float strength;
        bool forward;
        float speed;
    };
    // The limit is strict: exactly 0.5 gives no pulse, while a float just above it passes through
    // unchanged as the pulse speed.
    const Case cases[] = {{0.6f, true, 0.6f}, {0.5f, true, 0.0f}, {0.5000001f, true, 0.5000001f}, {0.9f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << (c.forward ? " forward" : " turning"));
        // Strength and mode are written straight to the fields, so the result depends on Animation
        // alone and not on how a command is read.
        move.speedKoef = c.strength;
        move.moveForvard = c.forward;
        move.Animation();
        EXPECT_FLOAT_EQ(pulse.Speed(), c.speed);
        EXPECT_FLOAT_EQ(move.tempKoef, c.speed);
    }
}

TEST_F(Steering, BeforeTheSizeIsSetOnlyTheGuidedTurnActs) {
    move.SetMassKoef(0.0f);
    // The field is zeroed as well as passed to the setter, so the size is 0 whatever the setter
    // makes of that value.
    move.massKoef = 0.0f;
    // Twenty degrees is still forward mode but calls for a turn, so the guided turn shows up while
    // the thrust stays at zero.
    const float off = glm::radians(20.0f);
    move.MoveControll(Command(-std::sin(off), std::cos(off), 1.0f));
    ASSERT_TRUE(move.moveForvard);
    ASSERT_TRUE(move.Swim());
    Step();
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 1e-6f);
    EXPECT_GT(body.AngularVelocity(), 0.0f);

    // Clears the spin left by the guided turn, which would otherwise hide whether the second half
    // adds any torque.
    body.SetAngularVelocity(0.0f);
    move.MoveControll(Command(1.0f, 0.0f, 1.0f));
    ASSERT_FALSE(move.moveForvard);
    ASSERT_TRUE(move.Swim());
    Step();
    EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-6f) << "no torque before the size is known";
}

// Poison stamps the creature each frame it stays in a cloud; the thrust is halved until a second
// after the last stamp.
TEST_F(Steering, ASlowingHitHalvesTheThrustForASecond) {
    struct Case {
        const char* what;
        std::uint32_t stamp, now;
        float share;
    };
    // The age is now minus stamp in unsigned 32-bit arithmetic, and the slowing holds while it is
    // below 1000. Across the wrap, 0x100 - 0xFFFFFF00 = 0x200, or 512 ms, so the thrust is still
    // halved. An age of exactly 1000 is full thrust again.
    const Case cases[] = {
        {"never hit", 0u, 100'000u, 1.0f},
        {"just hit", 100'000u, 100'000u, 0.5f},
        {"hit 999 ms ago", 99'001u, 100'000u, 0.5f},
        {"hit a second ago", 99'000u, 100'000u, 1.0f},
        {"hit across the counter's wrap", 0xFFFF'FF00u, 0x100u, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one body, so the speed of the case before must be removed. Full thrust
        // then gives 0.3 and halved thrust 0.15.
        body.SetVelocity({0.0f, 0.0f});
        move.timeLastDecreaseSpeed = c.stamp;
        MyFramework::MyTime::milliseconds = c.now;
        move.MoveControll(Command(0.0f, 1.0f, 1.0f));
        ASSERT_TRUE(move.Swim());
        Step();
        EXPECT_NEAR(body.Velocity().y, c.share * 3.0f * 0.1f, 1e-4f);
    }
}

TEST_F(Steering, OffScreenTheSolidCollidersAndTrailsGoQuiet) {
    auto& solid = world().CreateObject("Segment", &root).AddComponent<engine::CircleCollider2D>();
    // A trigger on the same creature serves as the counterpart: hiding must switch off the solid
    // circle and leave this one on.
    auto& zone = world().CreateObject("Zone", &root).AddComponent<engine::CircleCollider2D>();
    zone.SetTrigger(true);
    engine::Object& tailObject = world().CreateObject("Tail", &root);
    auto& tail = tailObject.AddComponent<Hvost>();
    auto& trail = world().CreateObject("Trail", &tailObject).AddComponent<engine::ParticleSystem>();
    tail.part = engine::Ref<engine::ParticleSystem>(&trail);
    tail.initPart = true;
    tail.SetEmis(1.5f);
    // Invisible reaches the trail through the tail in this list, so the tail is registered by
    // hand.
    move.hvost.emplace_back(&tail);

    move.Invisible();
    EXPECT_FALSE(solid.Enabled());
    EXPECT_TRUE(zone.Enabled()) << "zones are switched by their own parts";
    EXPECT_FALSE(trail.simulation.settings.emissionEnabled);
    EXPECT_FALSE(spec.visible);
    EXPECT_FALSE(move.IsVisible());
    EXPECT_TRUE(body.Simulated()) << "a creature keeps swimming off screen";

    // Coming back into view must undo the switch-off of the solid circle and also leave the body
    // interpolated.
    move.Visible();
    EXPECT_TRUE(solid.Enabled());
    EXPECT_TRUE(spec.visible);
    EXPECT_EQ(body.Interpolation(), engine::Interpolation2D::Interpolate);
}

TEST_F(Steering, TheCreaturesVisibilityWatchReachesItsLocomotion) {
    auto& watch = world().CreateObject("Body", &root).AddComponent<VisibleControl>();
    // The watch sits on a child but is pointed at the creature's root, and this is set before
    // Reset and before the first visibility callback.
    watch.obj = root.SelfRef();
    watch.Reset();
    watch.OnBecameInvisible();
    EXPECT_FALSE(spec.visible) << "the statistics learn that the creature is off screen";
    watch.OnBecameVisible();
    EXPECT_TRUE(spec.visible);
}

// Strength arrives as an integer where 32767 means 1, so 16384 is about 0.500015, inside the
// tolerance. Turn 0 selects forward mode and -1 a clockwise turn; the second call must fully
// replace the mode set by the first.
TEST_F(Steering, TheServerSetsTurnAndStrength) {
    move.ApplyServerState(-1, 32767);
    EXPECT_EQ(move.uglSpeed, -1);
    EXPECT_FALSE(move.moveForvard);
    EXPECT_NEAR(move.speedKoef, 1.0f, 1e-4f);
    move.ApplyServerState(0, 16384);
    EXPECT_TRUE(move.moveForvard);
    EXPECT_NEAR(move.speedKoef, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace vantrel
