#include "engine/animation/animation.h"

#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"

#include <vector>

namespace engine {
namespace {

/// Records the events it receives with the game time they came at; can stop the clip on one.
class EventLog : public Component, public AnimationEventReceiver {
public:
    struct Entry {
        std::string name;
        double gameTime;
        float clipTime;
    };
    std::vector<Entry> entries;
    std::string stopOn;

    void OnAnimationEvent(const AnimationEvent& event) override {
        auto animation = GetObject().GetComponent<Animation>();
        entries.push_back({event.name, GetWorld().Time().Time(), animation->Time()});
        if (event.name == stopOn) animation->SetSpeed(0.0f);
    }
};

std::shared_ptr<AnimationClip> SlideClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "slide";
    clip->AddCurve({"", AnimatedProperty::PositionX, "", Curve({{0.0f, 0.0f}, {1.0f, 10.0f}}, Curve::Shape::Linear)});
    clip->AddEvent({0.4f, "Bite"});
    clip->AddEvent({0.9f, "Open"});
    return clip;
}

class AnimationTest : public engine_test::RuntimeFixture {
protected:
    Object& Animated() {
        Object& object = world().CreateObject("Jaw");
        object.AddComponent<Animation>().AddClip(SlideClip());
        object.AddComponent<EventLog>();
        return object;
    }
};

TEST_F(AnimationTest, ClipEventsFireAtTheirTimeEveryLoopWithoutAWindow) {
    Object& jaw = Animated();
    Frames(31);  // the first frame starts the clip; 30 more frames are 0.5 s of clip time
    auto& log = jaw.GetComponent<EventLog>()->entries;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "Bite");
    EXPECT_FLOAT_EQ(log[0].clipTime, 0.4f);
    EXPECT_NEAR(log[0].gameTime, 0.4 + 1.0 / 60.0, 1.0 / 60.0);

    Frames(120);  // two more loops
    std::vector<std::string> names;
    for (const auto& entry : log) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bite", "Open", "Bite", "Open", "Bite"}));
    EXPECT_NEAR(log[2].gameTime - log[0].gameTime, 1.0, 1.5 / 60.0);  // once a loop
}

TEST_F(AnimationTest, SpeedZeroSetInAnEventHoldsThePoseAtTheEvent) {
    Object& jaw = Animated();
    jaw.GetComponent<EventLog>()->stopOn = "Bite";
    Frames(90);
    auto animation = jaw.GetComponent<Animation>();
    EXPECT_FLOAT_EQ(animation->Time(), 0.4f);
    EXPECT_NEAR(jaw.transform.LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(jaw.GetComponent<EventLog>()->entries.size(), 1u);  // "Open" never came

    animation->SetSpeed(1.0f);  // going on from the held pose
    Frames(33);
    EXPECT_GT(jaw.transform.LocalPosition().x, 9.0f);
    EXPECT_EQ(jaw.GetComponent<EventLog>()->entries.back().name, "Open");
}

TEST_F(AnimationTest, CurvesMoveChildrenByPathAndChangeTheirMaterial) {
    Object& body = world().CreateObject("Body");
    Object& eye = world().CreateObject("Eye", &world().CreateObject("Head", &body));
    auto& renderer = eye.AddComponent<MeshRenderer>();
    renderer.material = std::make_shared<Material>(nullptr);
    renderer.material->SetColour("_Color", {1, 1, 1, 1});
    auto blink = std::make_shared<AnimationClip>();
    blink->name = "blink";
    blink->wrap = WrapMode::Once;
    blink->AddCurve({"Head/Eye", AnimatedProperty::ScaleY, "", Curve({{0.0f, 1.0f}, {0.5f, 0.1f}}, Curve::Shape::Linear)});
    blink->AddCurve({"Head/Eye", AnimatedProperty::MaterialColourA, "_Color", Curve({{0.0f, 1.0f}, {0.5f, 0.5f}}, Curve::Shape::Linear)});
    blink->AddCurve({"Head/Gone", AnimatedProperty::PositionX, "", Curve({{0.0f, 1.0f}})});  // a missing part: ignored
    auto& animation = body.AddComponent<Animation>();
    animation.AddClip(blink);
    animation.Play("blink");
    animation.SetTime(0.25f);
    EXPECT_NEAR(eye.transform.LocalScale().y, 0.55f, 1e-5f);
    EXPECT_NEAR(renderer.material->GetVector("_Color")->a, 0.75f, 1e-5f);
    EXPECT_EQ(renderer.material->GetVector("_Color")->r, 1.0f);  // other channels untouched
    Frames(60);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_NEAR(eye.transform.LocalScale().y, 0.1f, 1e-5f);
}

TEST_F(AnimationTest, CurvesFindTheirPartAgainWhenTheTreeChanges) {
    Object& body = world().CreateObject("Body");
    Object& fin = world().CreateObject("Fin", &body);
    auto wave = std::make_shared<AnimationClip>();
    wave->name = "wave";
    wave->AddCurve({"Fin", AnimatedProperty::PositionX, "", Curve({{0.0f, 3.0f}, {1.0f, 3.0f}})});
    body.AddComponent<Animation>().AddClip(wave);
    Frames(2);
    EXPECT_FLOAT_EQ(fin.transform.LocalPosition().x, 3.0f);

    DestroyImmediate(fin);  // the part is gone: its curve does nothing and nothing breaks
    Frames(2);
    Object& grown = world().CreateObject("Fin", &body);  // a new part of that name takes the curve
    Frames(2);
    EXPECT_FLOAT_EQ(grown.transform.LocalPosition().x, 3.0f);

    grown.SetName("Stump");  // renamed away: no longer moved
    grown.transform.SetLocalPosition(glm::vec3(0.0f));
    Object& moved = world().CreateObject("Fin");
    moved.SetParent(&body, false);  // moved under the body: found and moved
    Frames(2);
    EXPECT_FLOAT_EQ(grown.transform.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(moved.transform.LocalPosition().x, 3.0f);

    moved.SetParent(nullptr, false);
    moved.transform.SetLocalPosition(glm::vec3(0.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(moved.transform.LocalPosition().x, 0.0f);  // taken away again: left alone
}

TEST_F(AnimationTest, ACrossFadeBlendsTheLeavingClipIntoTheNewOneFromAShareOfItsLength) {
    Object& object = Animated();
    auto animation = object.GetComponent<Animation>();
    auto back = std::make_shared<AnimationClip>();
    back->name = "back";
    back->length = 1.0f;
    back->AddCurve({"", AnimatedProperty::PositionX, "", Curve({{0.0f, 20.0f}, {1.0f, 20.0f}}, Curve::Shape::Linear)});
    back->AddEvent({0.7f, "Step"});
    animation->AddClip(back);
    Frames(1);
    animation->SetTime(0.0f);  // "slide" at x = 0
    ASSERT_TRUE(animation->CrossFade("back", 0.5f, 0.5f));
    EXPECT_EQ(animation->CurrentClip(), "back");
    EXPECT_FLOAT_EQ(animation->Time(), 0.5f);
    EXPECT_TRUE(animation->Fading());
    EXPECT_NEAR(object.transform.LocalPosition().x, 0.0f, 1e-4f);  // nothing of the new clip yet
    animation->Advance(0.25f);                                     // half way: slide is at 2.5, back at 20
    EXPECT_NEAR(object.transform.LocalPosition().x, 11.25f, 1e-3f);
    animation->Advance(0.3f);  // the fade is over, and only the new clip's event fired
    EXPECT_FALSE(animation->Fading());
    EXPECT_NEAR(object.transform.LocalPosition().x, 20.0f, 1e-4f);
    const auto& events = object.GetComponent<EventLog>()->entries;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Step");
    EXPECT_TRUE(animation->Play("slide", 0.5f));  // a plain play from the middle
    EXPECT_NEAR(object.transform.LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(animation->CrossFade("missing", 1.0f, 0.0f));
}

TEST(ClipPlayer, OneShotStopsAtItsEndAndSetTimeFiresNothing) {
    auto clip = SlideClip();
    clip->wrap = WrapMode::Once;
    ClipPlayer player(clip);
    int events = 0;
    player.SetTime(0.5f);
    player.Advance(2.0f, [&](const AnimationEvent&) { ++events; });
    EXPECT_EQ(events, 1);  // only "Open": "Bite" lay before the jump
    EXPECT_TRUE(player.Finished());
    EXPECT_FLOAT_EQ(player.Time(), 1.0f);
}

}  // namespace
}  // namespace engine
