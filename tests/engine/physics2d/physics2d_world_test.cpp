/*
 * Runs small scenes through the physics world and checks the events, motion and query results that
 * come out. Most tests place objects, take one or more 0.1 s steps and read a ContactLog or a
 * body; several query straight after a change, because queries must see it without a step. The
 * free functions near the top are run as parameters of one test, each in a fresh scene. Much of
 * the rest concerns bodies moving more than 2 units a step, which are either sub-stepped with the
 * whole world or, when they carry only triggers, flown apart from it.
 */
#include "engine/physics2d/physics2d_world.h"

#include "engine/physics2d/area_effector2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "physics2d_test_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace physics2d_test {
namespace {

using engine::BodyType2D;

// The places where the game needs more than Box2D gives, each as a small scene.
struct HelpCase {
    const char* name;
    std::function<void(Physics2DScene&)> run;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const HelpCase& helpCase, std::ostream* out) { *out << helpCase.name; }

class Help : public Physics2DScene, public testing::WithParamInterface<HelpCase> {};

void DartHitsThinWall(Physics2DScene& t) {
    engine::Object& dart = t.Place("Dart", {0, 0});
    t.Body(dart, BodyType2D::Dynamic).SetVelocity({40, 0});
    t.Circle(dart, 0.1f);
    ContactLog& log = t.Log(dart);
    engine::Object& wall = t.Place("Wall", {3.5f, 0});
    // The wall covers x 3.475 to 3.525 while the dart's free flight would end at 4, so a test of
    // the end position alone would miss it. Having no body, the wall stands still.
    t.Box(wall, {0.05f, 4});

    t.Steps(1);  // 4 units in one game step: twice what Box2D moves in one of its own

    EXPECT_GT(t.physics.LastSubstepCount(), 2);
    EXPECT_EQ(log.collisionEnters, 1);
    // The dart must be stopped on the near side, not merely reported as having touched.
    EXPECT_LT(t.At(dart).x, 3.5f);
    EXPECT_LT(log.lastNormal.x, 0.0f);  // the wall pushes the dart back
}

void ForcesLastTheWholeStep(Physics2DScene& t) {
    engine::Object& dart = t.Place("Dart", {0, 0});
    auto& body = t.Body(dart, BodyType2D::Dynamic);
    body.SetMass(2);
    body.SetVelocity({40, 0});
    t.Circle(dart, 0.1f);
    // The force should add 10 / 2 x 0.1 = 0.5 to the speed. At 40 units a second the step is cut
    // into several sub-steps, and a force dropped after the first of them would add only a part of
    // that.
    body.AddForce({10, 0});
    t.Steps(1);
    EXPECT_GT(t.physics.LastSubstepCount(), 1);
    EXPECT_NEAR(body.Velocity().x, 40.5f, 1e-3f);  // F / m x 0.1 s, however many sub-steps
    t.Steps(1);
    EXPECT_NEAR(body.Velocity().x, 40.5f, 1e-3f);  // and only in the step it was added for
}

// Box2D makes no contact between two bodies when neither is dynamic, so these events have to come
// from the world's own test.
void KinematicBodiesFireTheirTrigger(Physics2DScene& t) {
    engine::Object& a = t.Place("A", {0, 0});
    t.Body(a, BodyType2D::Kinematic);
    t.Circle(a, 0.5f, true);
    ContactLog& logA = t.Log(a);
    engine::Object& b = t.Place("B", {2.5f, 0});
    // The body travels from 2.5 to 0.5 in the step. The radii add up to 1, so the two are apart at
    // its start and overlap at its end.
    t.Body(b, BodyType2D::Kinematic).SetVelocity({-20, 0});
    t.Circle(b, 0.5f);
    ContactLog& logB = t.Log(b);

    t.Steps(1);
    EXPECT_EQ(logA.triggerEnters, 1);
    EXPECT_EQ(logB.triggerEnters, 1);
    b.transform.SetPosition({9, 0, 0});  // a networked client moves its bodies by hand
    t.Steps(1);
    EXPECT_EQ(logA.triggerExits, 1);
    EXPECT_EQ(logB.triggerExits, 1);
}

// The food has no body and the mover is kinematic without a velocity: a pair that Box2D leaves
// alone and in which nothing moves. The overlap must still be found, and the second step must not
// report it again.
void KinematicBodyTouchesStillCollider(Physics2DScene& t) {
    engine::Object& food = t.Place("Food", {0, 0});
    t.Circle(food, 0.5f, true);
    ContactLog& log = t.Log(food);
    engine::Object& mover = t.Place("Mover", {0.4f, 0});
    t.Body(mover, BodyType2D::Kinematic);
    t.Box(mover, {0.5f, 0.5f});
    t.Steps(2);
    EXPECT_EQ(log.triggerEnters, 1);
}

void CapsuleCountsOnce(Physics2DScene& t) {
    engine::Object& zone = t.Place("Zone", {0, 0});
    t.Box(zone, {4, 4}, true);
    ContactLog& zoneLog = t.Log(zone);
    engine::Object& swimmer = t.Place("Swimmer", {0, 0});
    t.Body(swimmer, BodyType2D::Dynamic);
    // A capsule is simulated as three shapes, so counting by shape instead of by collider would
    // give up to three enters and three exits.
    swimmer.AddComponent<engine::CapsuleCollider2D>().SetSize({0.5f, 2});
    ContactLog& log = t.Log(swimmer);

    t.Steps(3);
    EXPECT_EQ(log.triggerEnters, 1);
    EXPECT_EQ(zoneLog.triggerEnters, 1);
    // Taken out of the zone by hand, all the pieces leave together and must add up to one exit.
    swimmer.transform.SetPosition({10, 0, 0});
    t.Steps(2);
    EXPECT_EQ(log.triggerExits, 1);
    EXPECT_EQ(zoneLog.triggerExits, 1);
}

void RescaleRebuildsWithoutEvents(Physics2DScene& t) {
    engine::Object& zone = t.Place("Zone", {0, 0});
    t.Circle(zone, 3, true);
    engine::Object& creature = t.Place("Creature", {0, 0});
    t.Body(creature, BodyType2D::Dynamic);
    auto& circle = t.Circle(creature, 0.5f);
    ContactLog& log = t.Log(creature);
    t.Steps(1);
    // A new scale or radius means new shapes, and with the old shapes Box2D drops their contacts.
    // The pair must outlive that, or the creature would hear an exit and a second enter while it
    // never left the zone.
    creature.transform.SetLocalScale(glm::vec3(1.5f));  // the creature grows
    t.Steps(1);
    circle.SetRadius(0.7f);
    t.Steps(1);
    EXPECT_EQ(log.triggerEnters, 1);
    EXPECT_EQ(log.triggerExits, 0);
    EXPECT_TRUE(t.physics.OverlapPoint({1.0f, 0.0f}, 1u << creature.Layer()));  // 0.7 x 1.5 reaches past 1
}

void LayerMatrixKeepsLayersApart(Physics2DScene& t) {
    // The pair is switched off before either object exists, so the first step must already respect
    // it.
    t.physics.SetLayerCollision(8, 10, false);
    engine::Object& grass = t.Place("Grass", {0, 0});
    grass.SetLayer(10);
    t.Circle(grass, 0.5f, true);
    engine::Object& creature = t.Place("Creature", {0, 0});
    creature.SetLayer(8);
    t.Body(creature, BodyType2D::Dynamic);
    t.Circle(creature, 0.5f);
    ContactLog& log = t.Log(creature);
    t.Steps(1);
    EXPECT_EQ(log.triggerEnters, 0);
    // Nothing moves between the two steps. Allowing the layers again must by itself make the world
    // look at the overlapping pair anew.
    t.physics.SetLayerCollision(8, 10, true);
    t.Steps(1);
    EXPECT_EQ(log.triggerEnters, 1);
}

void ChildColliderFollowsItsProjection(Physics2DScene& t) {
    // A body turned a quarter about z and scaled twice: its child at local (1, 0) lies at
    // (5, 2); a second child hangs under a part tilted 60 degrees about x, which halves its y.
    engine::Object& root = t.Place("Creature", {5, 0});
    root.transform.SetLocalEulerAngles({0, 0, 90});
    root.transform.SetLocalScale(glm::vec3(2));
    auto& body = t.Body(root, BodyType2D::Kinematic);
    // Local (1, 0) becomes (2, 0) by the scale, (0, 2) by the quarter turn and (5, 2) by the
    // root's position.
    engine::Object& jaw = t.Place("Jaw", {1, 0}, &root);
    jaw.SetLayer(13);
    auto& jawBox = t.Box(jaw, {0.5f, 0.5f}, true);
    engine::Object& tilted = t.Place("Tilted", {0, 0}, &root);
    tilted.transform.SetLocalEulerAngles({60, 0, 0});
    engine::Object& eye = t.Place("Eye", {0, 1}, &tilted);
    t.Circle(eye, 0.1f, true);

    EXPECT_EQ(jawBox.AttachedRigidbody().TryGet(), &body);
    EXPECT_EQ(t.physics.OverlapPoint({5, 2}).TryGet(), &jawBox);
    // Scaled, the box reaches 0.5 from its centre; without the scale it would reach only 0.25 and
    // miss this point.
    EXPECT_EQ(t.physics.OverlapPoint({5.45f, 2.45f}).TryGet(), &jawBox);  // 0.5 scaled to 1
    // Here the jaw would lie if the root's turn were left out.
    EXPECT_FALSE(t.physics.OverlapPoint({7, 0}));
    // Masking out layer 13 hides the jaw, so a child collider is filtered by the layer of its own
    // object and not by that of the body's object.
    EXPECT_EQ(t.physics.OverlapPoint({5, 2}, ~(1u << 13)).TryGet(), nullptr);  // its own layer
    // The eye: local y 1 -> 0.5 after the tilt -> 1 after the scale, turned onto -x.
    EXPECT_TRUE(t.physics.OverlapPoint({4, 0}));
    // Here the eye would lie if the tilt did not shorten its local y.
    EXPECT_FALSE(t.physics.OverlapPoint({3, 0}));
}

// No step is taken anywhere in this case: each query has to pick up new colliders and moved
// transforms by itself.
void QueriesSeeWhatWasMadeThisFrame(Physics2DScene& t) {
    engine::Object& food = t.Place("Food", {3, 3});
    auto& circle = t.Circle(food, 0.5f);
    // The centres are 0.8 apart and the radii add up to 0.9, so the circles overlap by a little.
    EXPECT_EQ(t.physics.OverlapCircle({3, 3.8f}, 0.4f).TryGet(), &circle);
    food.transform.SetPosition({-3, 0, 0});
    EXPECT_FALSE(t.physics.OverlapCircle({3, 3}, 0.4f));
    EXPECT_EQ(t.physics.OverlapBox({-3, 0}, {0.2f, 0.2f}, 45).TryGet(), &circle);
    const engine::RaycastHit2D hit = t.physics.Raycast({-10, 0}, {1, 0});
    ASSERT_TRUE(hit);
    // The ray meets the near side of the circle, half a unit before its centre at -3; from -10
    // that is 6.5 units.
    EXPECT_NEAR(hit.point.x, -3.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Help,
                         testing::Values(HelpCase{"DartHitsThinWall", DartHitsThinWall},
                                         HelpCase{"ForcesLastTheWholeStep", ForcesLastTheWholeStep},
                                         HelpCase{"KinematicBodiesFireTheirTrigger",
                                                  KinematicBodiesFireTheirTrigger},
                                         HelpCase{"KinematicBodyTouchesStillCollider",
                                                  KinematicBodyTouchesStillCollider},
                                         HelpCase{"CapsuleCountsOnce", CapsuleCountsOnce},
                                         HelpCase{"RescaleRebuildsWithoutEvents",
                                                  RescaleRebuildsWithoutEvents},
                                         HelpCase{"LayerMatrixKeepsLayersApart",
                                                  LayerMatrixKeepsLayersApart},
                                         HelpCase{"ChildColliderFollowsItsProjection",
                                                  ChildColliderFollowsItsProjection},
                                         HelpCase{"QueriesSeeWhatWasMadeThisFrame",
                                                  QueriesSeeWhatWasMadeThisFrame}),
                         [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

// The fixture itself is handed to the case, so the free functions use the same helpers as the
// other tests.
TEST_P(Help, Holds) { GetParam().run(*this); }

// A fast body of triggers alone (a flying dart) takes its own sub-steps apart from the world.
struct Flight {
    glm::vec2 position;
    float angle;
    glm::vec2 velocity;
    float turning;
};

// Flies one dart for four steps and returns its state after each, with the counts of the first
// step in the two out parameters. Solid and trigger darts get the same settings, so any difference
// in their flights comes from the way they are stepped.
std::vector<Flight> FlyDart(Physics2DScene& t, bool trigger, int& substeps, int& flyers) {
    engine::Object& dart = t.Place(trigger ? "TriggerDart" : "SolidDart", {0, 0});
    auto& body = t.Body(dart, BodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetMass(0.5f);
    // Drag, spin and a force are all set so that the comparison covers each part of the motion and
    // not just a straight flight at constant speed.
    body.SetLinearDrag(2);
    body.SetAngularDrag(1);
    body.SetVelocity({30, 45});
    body.SetAngularVelocity(200);
    t.Circle(dart, 0.1f, trigger);
    body.AddForce({-40, 10});
    std::vector<Flight> flight;
    for (int step = 0; step < 4; ++step) {
        t.Steps(1);
        // The counts are taken from the first step, when the dart is still fast; drag slows it
        // afterwards and later steps may need fewer sub-steps.
        if (step == 0) {
            substeps = t.physics.LastSubstepCount();
            flyers = t.physics.LastFlyerCount();
        }
        flight.push_back({body.Position(), body.Rotation(), body.Velocity(), body.AngularVelocity()});
    }
    // The next dart also starts at (0, 0). If this one stayed, the two could meet and the earlier
    // one would still take part in the counted steps.
    engine::DestroyImmediate(dart);
    return flight;
}

TEST_F(Physics2DScene, AFastBodyOfTriggersAloneFliesAsBox2DFliesASolidOneWithoutSubSteppingTheWorld) {
    int solidSubsteps = 0, solidFlyers = 0, triggerSubsteps = 0, triggerFlyers = 0;
    const std::vector<Flight> solid = FlyDart(*this, false, solidSubsteps, solidFlyers);
    const std::vector<Flight> trigger = FlyDart(*this, true, triggerSubsteps, triggerFlyers);
    // The dart starts at about 54 units a second, more than 5 units a step. The solid one makes
    // the whole world sub-step, while for the trigger one the world keeps to a single sub-step and
    // counts one flyer.
    EXPECT_GT(solidSubsteps, 2);
    EXPECT_EQ(solidFlyers, 0);
    EXPECT_EQ(triggerSubsteps, 1);
    EXPECT_EQ(triggerFlyers, 1);
    ASSERT_EQ(solid.size(), trigger.size());
    for (std::size_t i = 0; i < solid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(trigger[i].position.x, solid[i].position.x, 1e-4f);
        EXPECT_NEAR(trigger[i].position.y, solid[i].position.y, 1e-4f);
        // Angles that differ by a full turn are equal: 190 and -170 give a remainder of 0, where a
        // plain difference would be 360.
        EXPECT_NEAR(std::remainder(trigger[i].angle - solid[i].angle, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(trigger[i].velocity.x, solid[i].velocity.x, 1e-4f);
        EXPECT_NEAR(trigger[i].velocity.y, solid[i].velocity.y, 1e-4f);
        EXPECT_NEAR(trigger[i].turning, solid[i].turning, 1e-3f);
    }
}

// The dart's sub-steps start at x = 0, 4/3 and 8/3: a wall around 4/3 is met in the middle one only.
class FlyerMeetsWall : public Physics2DScene, public testing::WithParamInterface<BodyType2D> {};

// The wall reaches 0.2 and the dart 0.1, so they overlap while the dart's centre is within 0.3 of
// 4/3. Starts at 0 and 8/3 are too far off, and the end at 4 is too. The touch exists only inside
// the step, yet both sides must hear of it.
TEST_P(FlyerMeetsWall, InItsMiddleSubStepOnceAndLeavesIt) {
    engine::Object& dart = Place("Dart", {0, 0});
    auto& body = Body(dart, BodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetVelocity({40, 0});
    Circle(dart, 0.1f, true);
    ContactLog& dartLog = Log(dart);
    engine::Object& wall = Place("Wall", {4.0f / 3.0f, 0});
    Body(wall, GetParam()).SetGravityScale(0);
    Box(wall, {0.4f, 4});
    ContactLog& wallLog = Log(wall);

    Steps(1);
    EXPECT_EQ(physics.LastFlyerCount(), 1);
    EXPECT_EQ(dartLog.triggerEnters, 1);
    EXPECT_EQ(wallLog.triggerEnters, 1);
    // A trigger is not held up by the wall, not even by a dynamic one: the dart covers the full 40
    // x 0.1 units.
    EXPECT_NEAR(At(dart).x, 4.0f, 1e-4f);
    // The enter belongs to the first step, and by the end of this one the exit must have come,
    // without a second enter.
    Steps(1);
    EXPECT_EQ(dartLog.triggerExits, 1);
    EXPECT_EQ(wallLog.triggerExits, 1);
    EXPECT_EQ(dartLog.triggerEnters, 1);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, FlyerMeetsWall,
                         testing::Values(BodyType2D::Static, BodyType2D::Kinematic, BodyType2D::Dynamic),
                         [](const testing::TestParamInfo<BodyType2D>& info) {
                             // The names end up in the test's name, where GoogleTest would
                             // otherwise put the indices 0, 1 and 2.
                             return std::string(info.param == BodyType2D::Static      ? "Static"
                                                : info.param == BodyType2D::Kinematic ? "Kinematic"
                                                                                      : "Dynamic");
                         });

TEST_F(Physics2DScene, TwoDartsFlyingSideBySideMeetOnceAndStayTogether) {
    ContactLog* logs[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The darts are 0.1 apart with radii of 0.2 each, so they overlap from the start and, at
        // equal velocity, all the way.
        engine::Object& dart = Place("Dart", {0, 0.1f * float(i)});
        auto& body = Body(dart, BodyType2D::Dynamic);
        body.SetGravityScale(0);
        body.SetVelocity({40, 0});
        Circle(dart, 0.2f, true);
        logs[i] = &Log(dart);
    }
    for (int step = 0; step < 3; ++step) {
        Steps(1);
        // Both are flown apart from the world, so their pair must be judged with both at the same
        // moment of the step. Comparing one at the start with the other at the end would put 4
        // units between them and end the touch.
        EXPECT_EQ(physics.LastFlyerCount(), 2);
    }
    for (ContactLog* log : logs) {
        EXPECT_EQ(log->triggerEnters, 1);
        EXPECT_EQ(log->triggerExits, 0);
    }
}

TEST_F(Physics2DScene, ADartSlowingDownGoesBackToTheWorldWithoutLeavingTheZoneItFliesIn) {
    engine::Object& zone = Place("Zone", {0, 0});
    // The dart begins at 40 units a second and only slows down, so in six steps it covers less
    // than 24 units and cannot reach the zone's edge at 100. Any exit would therefore come from
    // the change of stepping.
    Box(zone, {200, 200}, true);
    ContactLog& zoneLog = Log(zone);
    engine::Object& dart = Place("Dart", {0, 0});
    auto& body = Body(dart, BodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetLinearDrag(5);
    body.SetVelocity({40, 0});
    Circle(dart, 0.1f, true);
    ContactLog& dartLog = Log(dart);
    Steps(1);
    EXPECT_EQ(physics.LastFlyerCount(), 1);
    // Drag brings the dart below 20 units a second, which is 2 units a step, and it no longer
    // needs a flight of its own. The touch found while it was a flyer has to carry over to the
    // ordinary stepping without an exit or a new enter.
    Steps(5);
    EXPECT_EQ(physics.LastFlyerCount(), 0);
    EXPECT_EQ(zoneLog.triggerEnters, 1);
    EXPECT_EQ(dartLog.triggerEnters, 1);
    EXPECT_EQ(zoneLog.triggerExits, 0);
    EXPECT_EQ(dartLog.triggerExits, 0);
    EXPECT_TRUE(physics.OverlapPoint(At(dart), 1u << dart.Layer()));  // back in the world's queries
}

// A pair ends at once when either side stops running, in each way that can happen.
struct EndCase {
    const char* name;
    // Gets the object, its collider and the world, so that a case can stop whichever of them it is
    // about.
    std::function<void(engine::Object& creature, engine::Collider2D& collider, engine::World& world)> end;
};

void PrintTo(const EndCase& endCase, std::ostream* out) { *out << endCase.name; }

class EndsAtOnce : public Physics2DScene, public testing::WithParamInterface<EndCase> {};

// The exit must be heard during the call that stops the creature, before any further step; the
// steps afterwards show that it is neither repeated nor followed by a new enter.
TEST_P(EndsAtOnce, WithOneExit) {
    engine::Object& zone = Place("Zone", {0, 0});
    Circle(zone, 2, true);
    ContactLog& zoneLog = Log(zone);
    engine::Object& creature = Place("Creature", {0, 0});
    Body(creature, BodyType2D::Dynamic);
    // A capsule, so that ending several shapes at once is still a single exit.
    auto& capsule = creature.AddComponent<engine::CapsuleCollider2D>();
    Steps(1);
    // Without a touch that has begun, the exit checked below would mean nothing.
    ASSERT_EQ(zoneLog.triggerEnters, 1);

    GetParam().end(creature, capsule, world());
    EXPECT_EQ(zoneLog.triggerExits, 1);
    Steps(2);
    EXPECT_EQ(zoneLog.triggerExits, 1);
    EXPECT_EQ(zoneLog.triggerEnters, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, EndsAtOnce,
    testing::Values(EndCase{"ColliderDisabled", [](engine::Object&, engine::Collider2D& c, engine::World&) { c.SetEnabled(false); }},
                    EndCase{"ObjectDeactivated", [](engine::Object& o, engine::Collider2D&, engine::World&) { o.SetActive(false); }},
                    EndCase{"ObjectDestroyedNow", [](engine::Object& o, engine::Collider2D&, engine::World&) { engine::DestroyImmediate(o); }},
                    EndCase{"ObjectDestroyedAtFrameEnd",
                            [](engine::Object& o, engine::Collider2D&, engine::World& w) {
                                // Destroy only marks the object. The test runs no frame that would
                                // reach its end, so the case flushes the marked objects itself.
                                engine::Destroy(o);
                                w.FlushDestroyed();
                            }},
                    EndCase{"ColliderDestroyed", [](engine::Object&, engine::Collider2D& c, engine::World&) { engine::DestroyImmediate(c); }}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(Physics2DScene, ReEnabledColliderBeginsAgain) {
    engine::Object& zone = Place("Zone", {0, 0});
    auto& trigger = Circle(zone, 2, true);
    engine::Object& creature = Place("Creature", {0, 0});
    Body(creature, BodyType2D::Dynamic);
    Circle(creature, 0.5f);
    ContactLog& log = Log(creature);
    Steps(1);
    // Off and on again with no step between. The exit has to be sent by the first call; if the
    // world only compared pairs at the next step, it would see the same overlap and report
    // nothing.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    Steps(1);
    // One enter from before the switch and one from after it.
    EXPECT_EQ(log.triggerEnters, 2);
    EXPECT_EQ(log.triggerExits, 1);
}

// Two bodies move at the same velocity, one interpolated and one not, and the test counts the
// frames in which each is seen to move.
TEST_F(Physics2DScene, InterpolatedBodyMovesEveryFrameBetweenSteps) {
    engine::Object& smooth = Place("Smooth", {0, 0});
    auto& body = Body(smooth, BodyType2D::Dynamic);
    body.SetInterpolation(engine::Interpolation2D::Interpolate);
    body.SetVelocity({6, 0});
    Circle(smooth, 0.5f);
    engine::Object& plain = Place("Plain", {0, 5});
    Body(plain, BodyType2D::Dynamic).SetVelocity({6, 0});
    Circle(plain, 0.5f);

    // These tests of drawing need real frames, since Steps would advance the physics without them.
    // Eighteen frames hold three steps, so a step comes every six frames.
    Frames(12);  // past the first two steps
    int smoothMoves = 0, plainMoves = 0;
    float smoothX = At(smooth).x, plainX = At(plain).x;
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1);
        // The comparison adds 1 for each frame in which the object advanced.
        smoothMoves += At(smooth).x > smoothX;
        plainMoves += At(plain).x > plainX;
        EXPECT_GE(At(smooth).x, smoothX);
        // The drawn place runs behind, between the last two simulated ones, so it may reach the
        // body's position but not pass it.
        EXPECT_LE(At(smooth).x, body.Position().x + 1e-4f);  // never ahead of the simulation
        smoothX = At(smooth).x;
        plainX = At(plain).x;
    }
    EXPECT_EQ(plainMoves, 3);  // once a step
    EXPECT_GE(smoothMoves, 15);
}

TEST_F(Physics2DScene, AreaEffectorPushesBodiesInside) {
    engine::Object& current = Place("Current", {0, 0});
    Box(current, {10, 10}, true);
    auto& effector = current.AddComponent<engine::AreaEffector2D>();
    // The angle is in degrees, so 90 pushes along +y, as the velocity checked below shows.
    effector.SetForceAngle(90);
    effector.SetForceMagnitude(4);
    engine::Object& swimmer = Place("Swimmer", {0, 0});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    body.SetMass(2);
    // Pushed once for each piece, the swimmer would reach 0.6 instead of 0.2.
    swimmer.AddComponent<engine::CapsuleCollider2D>();  // three pieces, pushed once
    // The zone ends at x = 5, so this body must not gain any speed.
    engine::Object& outside = Place("Outside", {20, 0});
    auto& still = Body(outside, BodyType2D::Dynamic);
    Circle(outside, 0.5f);

    Steps(1);  // the swimmer is found inside
    Steps(1);  // and pushed: 4 / 2 x 0.1 s
    EXPECT_NEAR(body.Velocity().y, 0.2f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-5f);
    EXPECT_EQ(still.Velocity(), glm::vec2(0.0f));
}

// Box2D counts a sensor's area like any other when it computes mass. Here a zone of radius 6 on a
// body of radius 0.5 would take nearly all of the fixed mass and raise the turning weight from
// 0.125 to about 18.
TEST_F(Physics2DScene, ATriggerZoneAddsNoWeightSoTheBodyTurnsAsWithoutIt) {
    const auto spinAfterOneStep = [this](bool withZone, float x) {
        engine::Object& swimmer = Place("Swimmer", {x, 0});
        auto& body = Body(swimmer, BodyType2D::Dynamic);
        body.SetMass(1);
        Circle(swimmer, 0.5f);
        if (withZone) {
            engine::Object& sight = world().CreateObject("Sight", &swimmer);
            Circle(sight, 6.0f, true);
        }
        Steps(1);
        body.AddTorque(1.0f);
        Steps(1);
        return body.AngularVelocity();
    };
    // Both swimmers stay in the scene, so they stand 50 apart, well outside the reach of the zone.
    const float plain = spinAfterOneStep(false, 0);
    const float seeing = spinAfterOneStep(true, 50);
    EXPECT_GT(plain, 0.0f);
    // The tolerance is a share of the plain spin, so it holds whatever the size of that value.
    EXPECT_NEAR(seeing, plain, std::abs(plain) * 1e-4f);
}

TEST_F(Physics2DScene, APartEnabledFarFromItsBodyWeighsNothingUntilItIsPlaced) {
    // A creature pictured far from the scene takes a part that still stands where it was kept:
    // its shape, a thousand units off the body, must not crash the mass computation.
    engine::Object& creature = Place("Creature", {1090, 1000});
    auto& body = Body(creature, BodyType2D::Dynamic);
    body.SetMass(1);
    engine::Object& part = world().CreateObject("Part", &creature);
    // This sets the world position, leaving the part almost 1480 units from its body. The squared
    // distance is about 2.2 million, where floats lie 0.25 apart, so the circle's own turning
    // weight of some 0.04 is lost in rounding and can come out as zero or less.
    part.transform.SetPosition({0, 0, 0});
    Circle(part, 0.297f);
    Steps(1);
    // Back on the body, the part must count again: the mass has to be computed anew after a move
    // of a child alone.
    part.transform.SetLocalPosition({0, 0, 0});
    Steps(1);
    body.AddTorque(1.0f);
    Steps(1);
    EXPECT_GT(body.AngularVelocity(), 0.0f) << "once placed, the part gives the body its turning weight";
    // A turning weight of zero could give an infinite spin, which the check above would let
    // through.
    EXPECT_TRUE(std::isfinite(body.AngularVelocity()));
}

TEST_F(Physics2DScene, BodyFollowsGameCodeAndWritesBackOnlyItsPlane) {
    engine::Object& creature = Place("Creature", {0, 0});
    creature.transform.SetPosition({0, 0, 7});
    creature.transform.SetLocalEulerAngles({30, 0, 0});  // tilted towards the camera
    auto& body = Body(creature, BodyType2D::Dynamic);
    body.SetAngularVelocity(90);
    Circle(creature, 0.5f);
    // The transform is moved after the body was made. The step must start from this place and not
    // put the object back where the body last was.
    creature.transform.SetPosition({4, 1, 7});
    Steps(1);
    EXPECT_NEAR(body.Position().x, 4, 1e-4f);
    EXPECT_NEAR(creature.transform.Position().z, 7, 1e-4f);
    // 90 degrees a second for 0.1 s. Rotation is in degrees, while the projected angle on the next
    // line is in radians.
    EXPECT_NEAR(body.Rotation(), 9, 0.1f);
    EXPECT_NEAR(engine::ProjectPose(creature.transform).angle, glm::radians(9.0f), 1e-3f);
    // The tilt stays: the body's up still leans out of the plane.
    EXPECT_GT(std::fabs((creature.transform.Rotation() * glm::vec3(0, 1, 0)).z), 0.4f);
}

TEST_F(Physics2DScene, RaycastAllListsEachColliderOnceNearestFirst) {
    // The farthest post is made first, so hits listed in order of creation would fail the
    // comparison of distances.
    for (int i = 3; i >= 1; --i) {
        engine::Object& post = Place("Post", {static_cast<float>(i) * 2, 0});
        auto& capsule = post.AddComponent<engine::CapsuleCollider2D>();
        capsule.SetDirection(engine::CapsuleDirection2D::Horizontal);
        capsule.SetSize({2, 0.5f});  // spans x - 1 to x + 1 in three pieces
    }
    // The posts begin at x = 1, 3 and 5, and a ray of 4.5 units reaches the first two only. It
    // runs through several pieces of each capsule, which must still give one hit per collider, at
    // its nearest point.
    const auto hits = physics.RaycastAll({0, 0}, {1, 0}, 4.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_NEAR(hits[0].point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

// Whatever the parts of the original refer to must be replaced in the copy by the copy's own. If
// the copied circle stayed attached to the first creature's body, it would be simulated there.
TEST_F(Physics2DScene, ClonedCreatureGetsBodiesOfItsOwn) {
    engine::Object& original = Place("Creature", {0, 0});
    Body(original, BodyType2D::Kinematic);
    engine::Object& part = Place("Part", {1, 0}, &original);
    Circle(part, 0.25f, true);

    engine::Object& copy = engine::Instantiate(original);
    copy.transform.SetPosition({10, 0, 0});
    auto copiedCircle = copy.Find("Part")->GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(copiedCircle);
    EXPECT_EQ(copiedCircle->AttachedRigidbody().TryGet(), copy.GetComponent<engine::Rigidbody2D>().TryGet());
    // The copy's part keeps its local (1, 0) under a root at 10. No step is needed before the copy
    // is found.
    EXPECT_EQ(physics.OverlapPoint({11, 0}).TryGet(), copiedCircle.TryGet());
    EXPECT_EQ(physics.OverlapPoint({1, 0}).TryGet(), part.GetComponent<engine::CircleCollider2D>().TryGet());
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

TEST_F(Physics2DScene, ConcavePolygonKeepsItsNotchOpen) {
    engine::Object& rock = Place("Rock", {0, 0});
    auto& polygon = rock.AddComponent<engine::PolygonCollider2D>();
    // Box2D's polygons are convex, so a shape like this cannot be passed on as a single one.
    polygon.SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});  // an L, clockwise or not
    EXPECT_EQ(physics.OverlapPoint({2.5f, 0.5f}).TryGet(), &polygon);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 2.5f}).TryGet(), &polygon);
    // This point lies on the line from (3, 1) to (1, 3), which is the edge that would close the
    // notch if the outline were replaced by its convex hull.
    EXPECT_FALSE(physics.OverlapPoint({2, 2}));
}

TEST_F(Physics2DScene, ASolidCircleQueryFillsTheCallersBufferSkippingTriggersAndKeepsToItsSize) {
    Circle(Place("Zone", {0, 0}), 3, true);
    engine::Object& ally = Place("Ally", {1, 0});
    ally.SetLayer(9);
    Circle(ally, 0.5f);
    Circle(ally, 0.3f);  // a second piece of one object is still a collider of its own
    const engine::Ref<engine::Collider2D> far(&Circle(Place("Far", {9, 0}), 0.5f));
    const engine::Ref<engine::Collider2D> near(&Circle(Place("Near", {-1, 0}), 0.5f));

    std::array<engine::Ref<engine::Collider2D>, 8> results;
    const std::size_t all = physics.OverlapCircleSolidInto({0, 0}, 2, results);
    // Two circles on the ally and the near one. The zone overlaps as well, but it is a trigger.
    EXPECT_EQ(all, 3u);  // the trigger and the far circle are not seen
    // Only the first entries, as many as the returned count, are results; what lies behind them in
    // the buffer is not looked at.
    EXPECT_EQ(std::count(results.begin(), results.begin() + all, far), 0);
    EXPECT_EQ(std::count(results.begin(), results.begin() + all, near), 1);
    // Leaving out layer 9 removes both of the ally's circles at once.
    EXPECT_EQ(physics.OverlapCircleSolidInto({0, 0}, 2, results, ~(1u << 9)), 1u);
    // Three colliders match but there is room for two, so the count is what was written and not
    // what was found.
    EXPECT_EQ(physics.OverlapCircleSolidInto({0, 0}, 2, std::span(results).first(2)), 2u);
    // A buffer without room is allowed and gives 0.
    EXPECT_EQ(physics.OverlapCircleSolidInto({0, 0}, 2, {}), 0u);
}

TEST_F(Physics2DScene, BodyOutOfSimulationEndsItsPairsAndStandsStill) {
    engine::Object& zone = Place("Zone", {0, 0});
    Circle(zone, 2, true);
    ContactLog& zoneLog = Log(zone);
    engine::Object& swimmer = Place("Swimmer", {0, 0});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    body.SetVelocity({1, 0});
    const engine::Ref<engine::Collider2D> own(&Circle(swimmer, 0.5f));
    Steps(1);
    body.SetSimulated(false);
    // Remembered after the body is taken out. It still has its velocity of 1, which would carry it
    // 0.1 farther in the next step if it were simulated.
    const float x = At(swimmer).x;
    Steps(1);
    EXPECT_EQ(zoneLog.triggerExits, 1);
    EXPECT_EQ(At(swimmer).x, x);
    const auto seen = physics.OverlapCircleAll({x, 0}, 0.1f);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), own), 0);  // queries pass it by
    // The one collider left is the zone, which reaches 2 from the origin.
    EXPECT_EQ(seen.size(), 1u);
    body.SetSimulated(true);
    Steps(1);
    // Coming back counts as a new touch, since the earlier one ended with an exit.
    EXPECT_EQ(zoneLog.triggerEnters, 2);
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

// One NaN that gets into a body spreads to its position and from there to whatever is computed
// with it, so each way in has to turn the value away.
TEST_F(Physics2DScene, ValuesThatAreNotNumbersLeaveTheSimulationWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    engine::Object& swimmer = Place("Swimmer", {1, 0});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    Circle(swimmer, 0.5f);
    body.SetVelocity({2, 0});
    // The whole vector is refused and not just its bad half: the velocity remains (2, 0) from the
    // call before.
    body.SetVelocity({nan, 0});
    body.AddForce({0, nan});
    // The transform is given the NaN. The step must neither take it over into the body nor leave
    // it standing in the transform.
    swimmer.transform.SetPosition({nan, 0, 0});
    Steps(2);
    EXPECT_EQ(body.Velocity(), glm::vec2(2, 0));
    // From 1 at 2 units a second for two steps of 0.1 s, as if the three bad calls had not been
    // made.
    EXPECT_NEAR(body.Position().x, 1.4f, 1e-4f);
    EXPECT_TRUE(std::isfinite(At(swimmer).x));  // written back from the body
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

// A jaw zone on a child object: the jaw and the creature both hear of the food, each once.
TEST_F(Physics2DScene, ChildColliderReportsToItsObjectAndItsBody) {
    engine::Object& creature = Place("Creature", {0, 0});
    Body(creature, BodyType2D::Kinematic);
    Circle(creature, 0.5f);
    ContactLog& creatureLog = Log(creature);
    // The jaw covers x 1.5 to 2.5 and the food starts at 2.2, while the creature's own circle ends
    // at 0.5. What the creature hears can therefore come only from the jaw.
    engine::Object& jaw = Place("Jaw", {2, 0}, &creature);
    Circle(jaw, 0.5f, true);
    ContactLog& jawLog = Log(jaw);
    engine::Object& food = Place("Food", {2.5f, 0});
    Circle(food, 0.3f);
    ContactLog& foodLog = Log(food);

    Steps(1);
    EXPECT_EQ(jawLog.triggerEnters, 1);
    EXPECT_EQ(creatureLog.triggerEnters, 1);
    // The other side has two listeners, the jaw and the creature, but the food has touched one
    // collider and is told once.
    EXPECT_EQ(foodLog.triggerEnters, 1);
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

TEST_F(Physics2DScene, GameCodeMovingAnInterpolatedBodyWinsOverTheDrawnPose) {
    engine::Object& swimmer = Place("Swimmer", {0, 0});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    body.SetInterpolation(engine::Interpolation2D::Interpolate);
    body.SetVelocity({6, 0});
    Circle(swimmer, 0.5f);
    // A step comes every six frames, so this stops between two steps, while the drawn pose is
    // still on its way.
    Frames(9);
    swimmer.transform.SetPosition({50, 0, 0});  // a respawn far away
    Frames(1);
    // No step has run since the move, so the frame must leave the new place exactly as it was set
    // and not draw over it with the pose between the old steps.
    EXPECT_EQ(At(swimmer).x, 50.0f);
    Frames(6);  // a step takes the body there; drawing goes on from the new place
    EXPECT_GE(body.Position().x, 50.0f);
    // Drawing on from the place before the jump would show the swimmer somewhere between the old
    // spot and 50.
    EXPECT_GE(At(swimmer).x, 50.0f);
    EXPECT_LE(At(swimmer).x, body.Position().x + 1e-4f);
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

// A pooled creature is moved to its new place and grows a part before the next step: the part's
// shapes (a capsule is three) go with the body, and rebuilding them there keeps the body whole.
TEST_F(Physics2DScene, AShapeAddedRightAfterAMoveIsPlacedWhereTheBodyGoes) {
    engine::Object& creature = Place("Creature", {-1000, 1000});
    auto& body = Body(creature, BodyType2D::Dynamic);
    body.SetMass(1);
    Steps(1);

    // Only the transform moves here. Until the next step the body may still be at its old place,
    // some 2800 units away, and the fin's shapes must not be laid out against that.
    creature.transform.SetPosition({1000, -1000, 0});
    engine::Object& fin = Place("Fin", {0.5f, 0}, &creature);
    fin.AddComponent<engine::CapsuleCollider2D>().SetSize({0.05f, 0.2f});
    EXPECT_EQ(physics.OverlapCircle({1000.5f, -1000.05f}, 0.02f).TryGet(),
              fin.GetComponent<engine::CapsuleCollider2D>().TryGet());
    // Nothing may be left where the fin would lie had the body not moved.
    EXPECT_FALSE(physics.OverlapCircle({-999.5f, 1000}, 0.5f));
    creature.transform.SetLocalScale(glm::vec3(0.5f));  // every shape is rebuilt
    // Halving the scale brings the fin from 0.5 to 0.25 off the body and its half height from 0.1
    // to 0.05, so the point is still inside it.
    EXPECT_TRUE(physics.OverlapCircle({1000.25f, -1000.02f}, 0.01f));
    Steps(1);
    EXPECT_NEAR(At(creature).x, 1000.0f, 1e-3f);
}

// A swimming creature's jaws swing on their body every step: their shape follows at once (a
// query straight after a long swing finds it there), a touch begins and ends once however
// often the jaws twitch inside it, and a solid part that swings moves the body's weight.
TEST_F(Physics2DScene, APartSwingingOnItsBodyIsWhereItIsNowAndKeepsItsTouch) {
    engine::Object& creature = Place("Creature", {0, 0});
    Body(creature, BodyType2D::Kinematic);
    engine::Object& jaw = Place("Jaw", {1, 0}, &creature);
    Circle(jaw, 0.3f, true);
    ContactLog& jawLog = Log(jaw);
    engine::Object& food = Place("Food", {3, 0});
    Circle(food, 0.3f);
    Steps(1);
    EXPECT_EQ(jawLog.triggerEnters, 0);

    // No step follows before the query. The swing is several times the jaw's own size, so a search
    // near its old place would not find it.
    jaw.transform.SetLocalPosition({5, 5, 0});
    EXPECT_EQ(physics.OverlapPoint({5.1f, 5}).TryGet(), jaw.GetComponent<engine::CircleCollider2D>().TryGet());
    EXPECT_FALSE(physics.OverlapPoint({1, 0}));

    // The centres are now 0.4 apart with radii adding up to 0.6, so the touch begins.
    jaw.transform.SetLocalPosition({2.6f, 0, 0});
    Steps(1);
    // The jaw starts at x = 2.3 and the food at 2.7, so only the jaw can answer here.
    EXPECT_EQ(physics.OverlapPoint({2.4f, 0}).TryGet(), jaw.GetComponent<engine::CircleCollider2D>().TryGet());
    for (int i = 0; i < 6; ++i) {
        // The twitches go no farther than 0.02 in x and 0.05 in y, and the jaw stays well inside
        // the touch. Each of them moves its shape, which must not count as leaving and entering
        // again.
        jaw.transform.SetLocalPosition({2.6f + 0.01f * float(i % 3), 0.01f * float(i), 0});
        Steps(1);
    }
    EXPECT_EQ(jawLog.triggerEnters, 1);
    EXPECT_EQ(jawLog.triggerExits, 0);
    jaw.transform.SetLocalPosition({1, 0, 0});
    Steps(1);
    EXPECT_EQ(jawLog.triggerExits, 1);

    // A body out of the simulation has no broad-phase entries: its swinging parts wait, and are
    // found where they are once it is back.
    auto& creatureBody = *creature.GetComponent<engine::Rigidbody2D>();
    creatureBody.SetSimulated(false);
    jaw.transform.SetLocalPosition({-4, 0, 0});
    Steps(1);
    EXPECT_FALSE(physics.OverlapPoint({-4, 0}));
    creatureBody.SetSimulated(true);
    // Found without a step: returning to the simulation has to put the part where its transform is
    // now and not where it was when the body left.
    EXPECT_EQ(physics.OverlapPoint({-4, 0}).TryGet(), jaw.GetComponent<engine::CircleCollider2D>().TryGet());

    // A solid tail swung far out makes the body harder to turn.
    const auto spinWithTailAt = [this](float reach, float x) {
        engine::Object& swimmer = Place("Swimmer", {x, 50});
        auto& body = Body(swimmer, BodyType2D::Dynamic);
        body.SetMass(1);
        Circle(swimmer, 0.5f);
        engine::Object& tail = Place("Tail", {0.5f, 0}, &swimmer);
        Circle(tail, 0.2f);
        Steps(1);
        // The tail moves after the body has already been stepped with it, so the turning weight
        // must be worked out again. With the mass shared by area it grows from about 0.14 at a
        // reach of 0.5 to about 1.2 at 3.
        tail.transform.SetLocalPosition({reach, 0, 0});
        Steps(1);
        // Clears any spin left from before, so that the result comes from the torque alone.
        body.SetAngularVelocity(0.0f);
        body.AddTorque(1.0f);
        Steps(1);
        return body.AngularVelocity();
    };
    // The swimmers are placed 100 apart because both remain in the scene.
    EXPECT_LT(spinWithTailAt(3.0f, 0), 0.5f * spinWithTailAt(0.5f, 100));
}

}  // namespace
}  // namespace physics2d_test

namespace physics2d_test {
namespace {

// A trigger riding a dynamic body (a creature's part) is tested by the world itself, not in
// Box2D's broad phase: it meets each kind of collider at the start of a Box2D sub-step, as a
// Box2D sensor does, in a world that takes one sub-step a step and in one that takes two.
struct RiderCase {
    const char* name;
    // Gives the other object its body, if it has one, and its box, so that one test covers each
    // kind of partner.
    std::function<void(Physics2DScene&, engine::Object& other)> make;
};

void PrintTo(const RiderCase& riderCase, std::ostream* out) { *out << riderCase.name; }

class RidingTrigger : public Physics2DScene, public testing::WithParamInterface<std::tuple<RiderCase, int>> {};

TEST_P(RidingTrigger, EntersStaysAndExitsWhereBox2DWould) {
    const auto& [other, substeps] = GetParam();
    if (substeps == 2) {
        // A fast solid body far away makes the world cut each step in two.
        engine::Object& fast = Place("Fast", {0, 50});
        // At 30 units a second it moves 3 units a step, which is more than 2 and so needs two
        // sub-steps. It is solid, because a body of triggers alone would be flown apart and leave
        // the world at one.
        Body(fast, BodyType2D::Dynamic).SetVelocity({30, 0});
        Circle(fast, 0.2f);
    }
    engine::Object& swimmer = Place("Swimmer", {-3.25f, 0});
    Body(swimmer, BodyType2D::Dynamic).SetVelocity({10, 0});
    // The trigger sits on a child without a body of its own and is carried by the swimmer's.
    engine::Object& part = Place("Part", {0, 0}, &swimmer);
    Circle(part, 0.5f, true);
    ContactLog& partLog = Log(part);
    engine::Object& thing = Place("Thing", {0, 0});
    other.make(*this, thing);
    ContactLog& thingLog = Log(thing);

    // It overlaps the thing from x = -1 to 1 and starts its sub-steps at -3.25 + 1 / substeps * k.
    const int enterAfter = substeps == 1 ? 4 : 3;
    // With one sub-step the starts are -3.25, -2.25, -1.25, -0.25, 0.75 and 1.75: inside from the
    // fourth step, out in the sixth. With two, the third step starts at -1.25 and -0.75 and the
    // fifth at 0.75 and 1.25, so both events come a step sooner. The odd 0.25 keeps every start
    // off the edges at -1 and 1.
    const int exitAfter = substeps == 1 ? 6 : 5;
    for (int step = 1; step <= exitAfter; ++step) {
        Steps(1);
        SCOPED_TRACE(step);
        // Guards the setup: the expected steps hold only if the world really was cut in this
        // number of sub-steps.
        EXPECT_EQ(physics.LastSubstepCount(), substeps);
        EXPECT_EQ(partLog.triggerEnters, step >= enterAfter ? 1 : 0);
        EXPECT_EQ(thingLog.triggerEnters, step >= enterAfter ? 1 : 0);
        EXPECT_EQ(partLog.triggerExits, step >= exitAfter ? 1 : 0);
        EXPECT_EQ(thingLog.triggerExits, step >= exitAfter ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, RidingTrigger,
    testing::Combine(testing::Values(RiderCase{"StillSolid", [](Physics2DScene& t, engine::Object& o) { t.Box(o, {1, 1}); }},
                                     RiderCase{"StillTrigger", [](Physics2DScene& t, engine::Object& o) { t.Box(o, {1, 1}, true); }},
                                     RiderCase{"KinematicSolid",
                                               [](Physics2DScene& t, engine::Object& o) {
                                                   t.Body(o, BodyType2D::Kinematic);
                                                   t.Box(o, {1, 1});
                                               }},
                                     RiderCase{"DynamicSolid",
                                               [](Physics2DScene& t, engine::Object& o) {
                                                   t.Body(o, BodyType2D::Dynamic);
                                                   t.Box(o, {1, 1});
                                               }},
                                     RiderCase{"TriggerOfAnotherSwimmer",
                                               [](Physics2DScene& t, engine::Object& o) {
                                                   t.Body(o, BodyType2D::Dynamic);
                                                   // Here both sides are triggers on dynamic bodies, so
                                                   // neither can rely on the other being in the broad
                                                   // phase.
                                                   t.Box(o, {1, 1}, true);
                                               }}),
                     testing::Values(1, 2)),
    [](const testing::TestParamInfo<std::tuple<RiderCase, int>>& info) {
        // The number of sub-steps has to be in the name, since each kind of partner appears twice
        // and GoogleTest needs the names to be unique.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 1 ? "OneSubStep" : "TwoSubSteps");
    });

// Such a trigger is not in Box2D's broad phase, so each kind of query has to look for it
// separately and still apply the layer mask, the length of the ray and the switch for triggers.
TEST_F(Physics2DScene, QueriesFindATriggerRidingADynamicBodyWhereItIsNow) {
    engine::Object& swimmer = Place("Swimmer", {5, 5});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    body.SetVelocity({10, 0});
    engine::Object& part = Place("Part", {0, 0}, &swimmer);
    const engine::Ref<engine::Collider2D> zone(&Circle(part, 0.5f, true));
    Steps(1);
    const glm::vec2 at = At(part);
    EXPECT_NEAR(at.x, 6.0f, 1e-4f);
    const engine::LayerMask layer = 1u << part.Layer();
    EXPECT_EQ(physics.OverlapPoint(at, layer), zone);
    // The centres are 0.8 apart and the radii add up to 0.9.
    EXPECT_EQ(physics.OverlapCircle(at + glm::vec2(0.8f, 0), 0.4f), zone);
    EXPECT_EQ(physics.OverlapBoxAll(at, {0.2f, 0.2f}, 30).size(), 1u);
    const engine::RaycastHit2D hit = physics.Raycast(at - glm::vec2(0, 3), {0, 1}, 5);
    EXPECT_EQ(hit.collider, zone);
    // Cast upwards from 3 units below, the ray meets the lowest point of the circle, 2.5 units
    // along.
    EXPECT_NEAR(hit.point.y, at.y - 0.5f, 1e-3f);
    EXPECT_EQ(physics.RaycastAll(at - glm::vec2(0, 3), {0, 1}).size(), 1u);
    EXPECT_FALSE(physics.Raycast(at - glm::vec2(0, 3), {0, 1}, 2));  // stops short of it
    EXPECT_FALSE(physics.OverlapPoint(at, ~layer));

    // Moved by game code, it is found at once where it went, and nowhere else.
    swimmer.transform.SetLocalPosition({-20, 0, 0});
    // The old place is asked first, so a stale position would show before the new one is looked
    // for.
    EXPECT_FALSE(physics.OverlapPoint(at));
    EXPECT_EQ(physics.OverlapPoint({-20, 0}), zone);

    physics.SetQueriesHitTriggers(false);
    EXPECT_FALSE(physics.OverlapPoint({-20, 0}));
    EXPECT_FALSE(physics.Raycast({-20, -3}, {0, 1}));
    // Switched back on before the body is taken out, so that the last miss can only be due to the
    // body.
    physics.SetQueriesHitTriggers(true);
    body.SetSimulated(false);
    EXPECT_FALSE(physics.OverlapPoint({-20, 0}));
}

TEST_F(Physics2DScene, ATriggerKeepsItsTouchWhenItsBodyTurnsKinematicAndBackAndPushesOnceSolid) {
    engine::Object& post = Place("Post", {0, 0});
    Box(post, {1, 1});
    ContactLog& postLog = Log(post);
    engine::Object& swimmer = Place("Swimmer", {0.25f, 0});
    auto& body = Body(swimmer, BodyType2D::Dynamic);
    auto& zone = Circle(swimmer, 0.5f, true);
    Steps(1);
    EXPECT_EQ(postLog.triggerEnters, 1);
    // A trigger on a dynamic body is tested in another way than one on a kinematic body, and Box2D
    // itself makes no contact between a kinematic body and the still post. The pair must be handed
    // over both times without an event.
    body.SetBodyType(BodyType2D::Kinematic);
    Steps(1);
    body.SetBodyType(BodyType2D::Dynamic);
    Steps(1);
    EXPECT_EQ(postLog.triggerEnters, 1);
    EXPECT_EQ(postLog.triggerExits, 0);
    EXPECT_TRUE(zone.InSimulation());
    zone.SetTrigger(false);  // a solid part now: the post pushes it out
    Steps(1);
    // The swimmer's centre is inside the post, 0.25 from the right side and farther from the
    // others, so the way out is towards +x.
    EXPECT_GT(At(swimmer).x, 0.25f);
}

}  // namespace
}  // namespace physics2d_test
