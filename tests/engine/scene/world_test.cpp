// Deep clone, find by name and re-parenting.
#include "engine/scene/world.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

#include <glm/gtc/epsilon.hpp>

namespace engine_test {
namespace {

using engine::Object;
using engine::Ref;

class Eye : public engine::Component {
public:
    float size = 1.0f;
};

/// Points into its own tree (eye, body) and outside it (food); counts its copies' creation.
class Creature : public engine::Component {
public:
    Ref<Eye> eye;
    Ref<Object> body;
    Ref<Object> food;
    std::vector<Ref<Eye>> eyes;
    int created = 0;
    void OnCreated() override { ++created; }
};

TEST_F(RuntimeFixture, AClonesRefsPointIntoTheCloneAndRefsOutsideStay) {
    Object& food = world().CreateObject("food");
    Object& original = world().CreateObject("creature");
    Object& body = world().CreateObject("body", &original);
    Object& head = world().CreateObject("head", &body);
    auto& eye = head.AddComponent<Eye>();
    eye.size = 2.5f;
    auto& creature = original.AddComponent<Creature>();
    creature.eye = eye;
    creature.body = body;
    creature.food = food;
    creature.eyes = {eye, eye};
    head.transform.SetLocalPosition({1, 2, 3});

    Object& copy = engine::Instantiate(original);

    auto copied = copy.GetComponent<Creature>();
    ASSERT_TRUE(copied);
    Ref<Object> copiedHead = copy.Find("body/head");
    ASSERT_TRUE(copiedHead);
    EXPECT_NE(copiedHead.TryGet(), &head);
    EXPECT_TRUE(copied->eye == copiedHead->GetComponent<Eye>());
    EXPECT_EQ(copied->eye->size, 2.5f);
    EXPECT_TRUE(copied->body == copy.Find("body"));
    EXPECT_TRUE(copied->food == Ref<Object>(food));
    ASSERT_EQ(copied->eyes.size(), 2u);
    EXPECT_TRUE(copied->eyes[1] == copied->eye);
    EXPECT_TRUE(creature.eye == Ref<Eye>(eye)) << "the original is untouched";
    EXPECT_EQ(copiedHead->transform.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(creature.created, 1);
    EXPECT_EQ(copied->created, 2) << "the copy takes the original's fields and is then created once itself";
}

/// A button that calls back whatever it was wired to.
class Button : public engine::Component {
public:
    engine::Callback<int> onPress;
};
class Panel : public engine::Component {
public:
    int pressed = 0;
    void Press(int times) { pressed += times; }
};

TEST_F(RuntimeFixture, ACallbackInACloneCallsTheClonesComponentAndNothingOnceItIsGone) {
    Object& original = world().CreateObject("panel");
    auto& panel = original.AddComponent<Panel>();
    auto& button = world().CreateObject("button", &original).AddComponent<Button>();
    button.onPress = engine::Callback<int>(Ref<Panel>(panel), &Panel::Press);

    Object& copy = engine::Instantiate(original);
    auto copiedButton = copy.GetComponentInChildren<Button>();
    ASSERT_TRUE(copiedButton);
    EXPECT_TRUE(copiedButton->onPress(2));
    EXPECT_EQ(copy.GetComponent<Panel>()->pressed, 2);
    EXPECT_EQ(panel.pressed, 0);

    engine::DestroyImmediate(*copy.GetComponent<Panel>());
    EXPECT_FALSE(copiedButton->onPress(1));
}

TEST_F(RuntimeFixture, AnInactiveTemplateIsNotCreatedButItsCopyIs) {
    Object& prototype = world().CreateObject("template");
    prototype.SetActive(false);
    auto& original = prototype.AddComponent<Creature>();
    Object& holder = world().CreateObject("holder");
    Object& copy = engine::Instantiate(prototype, &holder);
    copy.SetActive(true);
    EXPECT_EQ(original.created, 0);
    EXPECT_EQ(copy.GetComponent<Creature>()->created, 1);
    EXPECT_EQ(copy.Parent(), &holder);
}

TEST_F(RuntimeFixture, CloningAComponentThatCannotBeCopiedCopiesNothing) {
    struct Unique : engine::Component {
        std::unique_ptr<int> value = std::make_unique<int>(1);
    };
    Object& original = world().CreateObject("original");
    original.AddComponent<Unique>();
    std::size_t before = world().ObjectCount();
    EXPECT_THROW(engine::Instantiate(original), std::logic_error);
    EXPECT_EQ(world().ObjectCount(), before);
}

TEST_F(RuntimeFixture, FindsByNameAndByPath) {
    Object& canvas = world().CreateObject("Canvas");
    Object& panel = world().CreateObject("Panel", &canvas);
    Object& button = world().CreateObject("Button", &panel);
    world().CreateObject("Button", &canvas);  // a nearer one with the same name
    EXPECT_TRUE(world().Find("Canvas/Panel/Button") == Ref<Object>(button));
    EXPECT_TRUE(canvas.Find("Panel/Button") == Ref<Object>(button));
    EXPECT_TRUE(panel.Find("Button") == Ref<Object>(button));
    EXPECT_FALSE(canvas.Find("Panel/Missing"));
    EXPECT_TRUE(world().Find("Panel") == Ref<Object>(panel));
    EXPECT_FALSE(world().Find("Panel/Button")) << "a path starts at a root";
    EXPECT_EQ(button.Path(), "Canvas/Panel/Button");
}

TEST_F(RuntimeFixture, ComponentsAreFoundInChildrenAndParentsSkippingInactiveOnesUnlessAsked) {
    Object& root = world().CreateObject("root");
    Object& shown = world().CreateObject("shown", &root);
    Object& hidden = world().CreateObject("hidden", &root);
    Object& deep = world().CreateObject("deep", &shown);
    hidden.SetActive(false);
    auto& shownEye = shown.AddComponent<Eye>();
    hidden.AddComponent<Eye>();
    auto& deepEye = deep.AddComponent<Eye>();
    EXPECT_TRUE(root.GetComponentInChildren<Eye>() == Ref<Eye>(shownEye));
    EXPECT_EQ(root.GetComponentsInChildren<Eye>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Eye>(true).size(), 3u);
    EXPECT_FALSE(hidden.GetComponentInChildren<Eye>());
    EXPECT_TRUE(hidden.GetComponentInChildren<Eye>(true));
    EXPECT_TRUE(deep.GetComponentInParent<Eye>() == Ref<Eye>(deepEye));
    EXPECT_FALSE(root.GetComponent<Eye>());
    EXPECT_TRUE(deep.GetComponentInParent<engine::Component>());
}

TEST_F(RuntimeFixture, ReparentingKeepsTheWorldPose) {
    Object& parent = world().CreateObject("parent");
    parent.transform.SetLocalPosition({10, 0, 0});
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    parent.transform.SetLocalScale({2, 2, 2});
    Object& child = world().CreateObject("child");
    child.transform.SetLocalPosition({1, 2, 3});
    child.transform.SetLocalEulerAngles({0, 0, 30});

    ASSERT_TRUE(child.SetParent(&parent));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform.Position(), glm::vec3(1, 2, 3), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform.LossyScale(), glm::vec3(1, 1, 1), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform.EulerAngles(), glm::vec3(0, 0, 30), 1e-3f)));

    glm::vec3 local = child.transform.LocalPosition();
    ASSERT_TRUE(child.SetParent(nullptr, false));
    EXPECT_EQ(child.transform.LocalPosition(), local) << "without keepWorldPose the local values stay";
    EXPECT_EQ(child.transform.Position(), local);
}

TEST_F(RuntimeFixture, AnObjectCannotBecomeItsOwnAncestor) {
    Object& a = world().CreateObject("a");
    Object& b = world().CreateObject("b", &a);
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

/// Does one rude thing from inside a callback.
class Rude : public engine::Component {
public:
    std::function<void(Rude&)> onFrame;
    std::function<void(Rude&)> onDisable;
    std::function<void(Rude&)> onDestroyed;
    int frames = 0;
    void OnFrame() override {
        ++frames;
        if (onFrame) onFrame(*this);
    }
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroyed() override {
        if (onDestroyed) onDestroyed(*this);
    }
};

TEST_F(RuntimeFixture, CallbacksMayDestroyAndMakeObjectsAtOnce) {
    Object& victim = world().CreateObject("victim");
    auto& victimPart = victim.AddComponent<Rude>();
    Object& bystander = world().CreateObject("bystander");
    auto& bystanderPart = bystander.AddComponent<Rude>();
    Object& killer = world().CreateObject("killer");
    auto& killerPart = killer.AddComponent<Rude>();
    Ref<Rude> watched = victimPart;
    Ref<Rude> watchedBystander = bystanderPart;
    killerPart.onFrame = [&](Rude&) {
        if (Object* target = world().Find("victim").TryGet()) engine::DestroyImmediate(*target);
    };
    // The victim's destruction makes a new object and destroys a bystander later in the frame.
    victimPart.onDestroyed = [&](Rude&) {
        world().CreateObject("heir");
        engine::DestroyImmediate(bystander);
    };
    Object& parent = world().CreateObject("parent");
    auto& child = world().CreateObject("child", &parent).AddComponent<Rude>();
    child.onDisable = [&](Rude&) { engine::DestroyImmediate(parent); };
    Frames(1);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(watchedBystander);
    EXPECT_TRUE(world().Find("heir"));
    parent.SetActive(false);  // the child's OnDisable destroys the parent being switched off
    Frames(1);
    EXPECT_FALSE(world().Find("parent"));
    EXPECT_FALSE(world().Find("child"));
}

}  // namespace
}  // namespace engine_test
