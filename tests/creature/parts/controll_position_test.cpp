/*
 * Covers two behaviours: ControllPosition sends an object back to its pool once it strays too far
 * from the camera, and VisibleControl passes a renderer's visibility on to the IVisibleControl
 * components of a whole object tree. Culling depends on static fields shared by every instance,
 * the camera, the clearing flag and the player scale, so the fixture sets them before each test. A
 * spawned object needs its pool reference and then ResetObject before its updates count. The
 * closing tests replace hand-made visibility calls with real rendered frames.
 */
#include "creature/parts/controll_position.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "engine/render/sprite_renderer.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

/// A pool that counts what comes back.
class CountingPool : public engine::Component, public IObjectPool {
public:
    bool WasDestroyed() const override { return destroyed; }
    // Counts the return in both cases. A live pool only deactivates the object, so a test can
    // reset and cull it again; a pool marked destroyed destroys it.
    void Put(engine::Object& object) override {
        ++returned;
        if (destroyed) {
            engine::Destroy(object);
        } else {
            object.SetActive(false);
        }
    }
    // Lets a test act out a torn-down pool while this component stays alive to be counted on.
    bool destroyed = false;
    int returned = 0;
};

class Pooled : public engine_test::RuntimeFixture {
protected:
    Pooled() {
        // Statics outlive a test, so each test starts from its own camera, no clearing and scale
        // 1.
        ControllPosition::gamerTransform = camera.SelfRef();
        ControllPosition::erazeAll = false;
        ControllPosition::playerScale = 1.0f;
    }
    ControllPosition& Spawn(glm::vec3 at) {
        engine::Object& object = world().CreateObject("Food");
        object.transform.SetLocalPosition(at);
        auto& control = object.AddComponent<ControllPosition>();
        control.trans = object.SelfRef();
        control.pullObject = engine::Ref<engine::Component>(&pool);
        // Arms the culling. Once an object has gone back to the pool, its updates ignore the
        // distance until this is called again.
        control.ResetObject();
        return control;
    }
    engine::Object& camera = world().CreateObject("Main Camera");
    CountingPool& pool = world().CreateObject("Pool").AddComponent<CountingPool>();
};

TEST_F(Pooled, AnObjectLeavesOnlyWhenOneAxisIsStrictlyBeyondTheLimit) {
    // The camera stands away from the origin, so a limit measured from the world's centre would
    // fail here. The depths differ by 13, which must not matter.
    camera.transform.SetLocalPosition({100.0f, -20.0f, -10.0f});
    struct Case {
        glm::vec2 offset;
        float scale;
        bool leaves;
    };
    // The limit is 55 times the player scale, on each axis alone. At (-55, -55) the straight
    // distance is about 78, yet the object stays because neither axis exceeds 55. Scale 2 moves
    // the limit to 110, so 100 stays and 110.1 leaves.
    const Case cases[] = {
        {{55.0f, 10.0f}, 1.0f, false}, {{-55.0f, -55.0f}, 1.0f, false}, {{55.01f, 0.0f}, 1.0f, true},
        {{0.0f, -55.01f}, 1.0f, true}, {{100.0f, 0.0f}, 2.0f, false},   {{110.1f, 0.0f}, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << " at scale " << c.scale);
        ControllPosition::playerScale = c.scale;
        pool.returned = 0;
        ControllPosition& control = Spawn(glm::vec3(100.0f + c.offset.x, -20.0f + c.offset.y, 3.0f));
        // The result is true whether the object stayed or left by distance; it is false when
        // everything is being cleared or the pool is gone.
        EXPECT_TRUE(control.ScriptUpdate());
        EXPECT_EQ(pool.returned, c.leaves ? 1 : 0);
        EXPECT_EQ(control.controllEnable, !c.leaves);
    }
}

TEST_F(Pooled, ALeftObjectIsNotCulledAgainUntilItIsReset) {
    ControllPosition& control = Spawn({60.0f, 0.0f, 0.0f});
    control.ScriptUpdate();
    // The object still stands at 60, beyond the limit of 55, but the first return cleared
    // controllEnable, so this call must not return it a second time.
    control.ScriptUpdate();
    EXPECT_EQ(pool.returned, 1);
    control.ResetObject();
    control.ScriptUpdate();
    EXPECT_EQ(pool.returned, 2);
}

TEST_F(Pooled, ClearingEverythingSendsEvenNearObjectsBackAndPassesTheTurnOn) {
    ControllPosition& control = Spawn({1.0f, 1.0f, 0.0f});
    ControllPosition::erazeAll = true;
    EXPECT_FALSE(control.ScriptUpdate());
    EXPECT_EQ(pool.returned, 1);
    // The flag is static, so it is lowered again for whatever runs next in the process.
    ControllPosition::erazeAll = false;
}

TEST_F(Pooled, AnObjectWhosePoolWasTornDownIsDestroyedAtItsTurn) {
    ControllPosition& control = Spawn({1.0f, 1.0f, 0.0f});
    // The control reference dangles once the object is destroyed; the Ref can still be asked
    // whether it lives.
    engine::Ref<engine::Object> object = control.ObjectRef();
    pool.destroyed = true;
    EXPECT_FALSE(control.ScriptUpdate());
    // The destroy is deferred, so a frame has to pass before the Ref turns empty.
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(Pooled, CullingPausesWhileTheCameraIsGoneAndInitTakesTheNewOne) {
    // At 500 this object would leave at once if there were a camera to measure from. Without one
    // it stays and remains armed, so it can still be culled later.
    ControllPosition& control = Spawn({500.0f, 0.0f, 0.0f});
    engine::DestroyImmediate(camera);
    EXPECT_TRUE(control.ScriptUpdate());
    EXPECT_EQ(pool.returned, 0);
    EXPECT_TRUE(control.controllEnable);

    engine::Object& next = world().CreateObject("Main Camera");
    next.AddComponent<engine::Camera>();
    ControllPosition::Init();
    EXPECT_EQ(ControllPosition::gamerTransform.TryGet(), &next);
    engine::Object& other = world().CreateObject("Second Camera");
    other.AddComponent<engine::Camera>();
    ControllPosition::Init();  // the held camera is alive: kept
    EXPECT_EQ(ControllPosition::gamerTransform.TryGet(), &next);
    // The new camera stands at the origin and the object was never reset, so the cull that was on
    // hold happens on this call.
    control.ScriptUpdate();
    EXPECT_EQ(pool.returned, 1);
}

TEST_F(Pooled, VisibilitySwitchesTheBodyOnlyWhenAllowed) {
    ControllPosition& control = Spawn({0.0f, 0.0f, 0.0f});
    control.Invisible();  // no body: only the flag
    EXPECT_FALSE(control.IsVisible());
    auto& body = control.GetObject().AddComponent<engine::Rigidbody2D>();
    control.rig = engine::Ref<engine::Rigidbody2D>(&body);
    control.Invisible();
    EXPECT_FALSE(body.Simulated());
    control.Visible();
    EXPECT_TRUE(body.Simulated());
    // With switching disallowed the body keeps its state, but the visibility flag goes on
    // following the calls: the body simulates while IsVisible is false.
    control.visibleControll = false;
    control.Invisible();
    EXPECT_TRUE(body.Simulated());
    EXPECT_FALSE(control.IsVisible());
}

/// Counts the calls it hears.
class Listener : public engine::Component, public IVisibleControl {
public:
    void Visible() override { ++shown; }
    void Invisible() override { ++hidden; }
    int shown = 0, hidden = 0;
};

class Visibility : public engine_test::RuntimeFixture {
protected:
    // Members are initialised in declaration order, so root must precede body, and body must
    // precede the part and the control placed on it.
    engine::Object& root = world().CreateObject("Creature");
    engine::Object& body = world().CreateObject("Body", &root);
    Listener& own = root.AddComponent<Listener>();
    Listener& part = world().CreateObject("Eye", &body).AddComponent<Listener>();
    VisibleControl& control = body.AddComponent<VisibleControl>();
    // Receivers are gathered from obj, not from the object carrying the control. Pointing it at
    // the root takes in both listeners, the one on the root and the one two levels down.
    Visibility() { control.obj = root.SelfRef(); }
};

TEST_F(Visibility, SeenDuringTheFirstFrameItForwardsVisibleOnceAfterTheWait) {
    Frames(1);  // started, waiting a frame
    // Reports that arrive during the wait are only remembered, so two of them lead to a single
    // forwarded call when the wait ends.
    control.OnBecameVisible();
    control.OnBecameVisible();
    EXPECT_EQ(part.shown, 0);
    Frames(1);
    EXPECT_EQ(control.ReceiverCount(), 2u);
    EXPECT_EQ(own.shown, 1);
    EXPECT_EQ(part.shown, 1);
    control.OnBecameVisible();  // no change: nothing
    control.OnBecameInvisible();
    EXPECT_EQ(part.shown, 1);
    EXPECT_EQ(part.hidden, 1);
}

TEST_F(Visibility, NeverSeenInTheFirstFrameItStartsInvisible) {
    // No report comes in during the wait, so the control settles on Invisible by itself and tells
    // the parts once.
    Frames(2);
    EXPECT_EQ(part.hidden, 1);
    EXPECT_EQ(part.shown, 0);
    EXPECT_EQ(control.LastState(), VisibleControl::State::Invisible);
}

TEST_F(Visibility, AControlWithNoReceiversForwardsNothing) {
    // Replaced before the first frame, so the control gathers from an object without listeners,
    // and those of the creature hear nothing.
    control.obj = world().CreateObject("Empty").SelfRef();
    Frames(2);
    control.OnBecameVisible();
    EXPECT_EQ(control.ReceiverCount(), 0u);
    EXPECT_EQ(part.shown + part.hidden, 0);
}

TEST_F(Visibility, AReceiverDestroyedMeanwhileIsSkipped) {
    // Gathers the receivers at once, without the usual wait, so the part is already listed when it
    // is destroyed on the next line.
    control.Reset();
    engine::DestroyImmediate(part.GetObject());
    control.OnBecameVisible();
    EXPECT_EQ(own.shown, 1);
}

/// The real path: the renderer tells its object when a camera starts and stops seeing it.
TEST_F(Visibility, ARendererLeavingTheCameraHidesTheCreaturesParts) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    engine::Object& eye = world().CreateObject("Main Camera");
    eye.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>();
    auto& sprite = body.AddComponent<engine::SpriteRenderer>();
    sprite.sprite.texture = std::make_shared<engine::Texture>(platform::Image(4, 4));
    sprite.material = engine::DefaultSpriteMaterial(sprite.sprite.texture);
    auto draw = [&] {
        Frames(1);
        engine::RenderSystem::RenderFrame(renderer, 320, 180, 0.0f);
    };
    // This draw's frame starts the control, and its render reports the sprite as seen during the
    // wait. The second draw's frame ends the wait and forwards the report.
    draw();
    draw();
    EXPECT_EQ(part.shown, 1);
    // Moving the root carries the body and its sprite out of the camera's view.
    root.transform.SetLocalPosition({500.0f, 0.0f, 0.0f});
    draw();
    draw();
    EXPECT_EQ(part.hidden, 1);
}

/// The creature builder adds the control to a body already on screen: its renderer's news came
/// before the control was there to hear it, and the body must not start invisible (untouchable).
class BuiltBodyVisibility : public engine_test::RuntimeFixture {};

TEST_F(BuiltBodyVisibility, ARendererAlreadySeenWhenTheControlArrivesStartsVisible) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    engine::World& world = this->world();
    engine::Object& eye = world.CreateObject("Main Camera");
    eye.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>();
    engine::Object& root = world.CreateObject("Creature");
    engine::Object& body = world.CreateObject("Body", &root);
    auto& sprite = body.AddComponent<engine::SpriteRenderer>();
    sprite.sprite.texture = std::make_shared<engine::Texture>(platform::Image(4, 4));
    sprite.material = engine::DefaultSpriteMaterial(sprite.sprite.texture);
    auto draw = [&] {
        Frames(1);
        engine::RenderSystem::RenderFrame(renderer, 320, 180, 0.0f);
    };
    // The sprite turns visible here, while no control exists to hear it. It then stays in view, so
    // later draws bring no new change, and the control has to learn the state from the renderer
    // itself.
    draw();
    ASSERT_TRUE(sprite.IsVisible());
    Listener& part = world.CreateObject("Eye", &body).AddComponent<Listener>();
    VisibleControl& control = body.AddComponent<VisibleControl>();
    control.obj = root.SelfRef();
    draw();
    draw();
    EXPECT_EQ(part.shown, 1);
    EXPECT_EQ(part.hidden, 0);
    EXPECT_EQ(control.LastState(), VisibleControl::State::Visible);
}

}  // namespace
}  // namespace vantrel
