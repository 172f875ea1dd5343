// The world matrix a transform keeps between changes must always equal the one made afresh
// from the local values up the chain, whatever changed above it.
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include "support/runtime_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace engine_test {
namespace {

using engine::Object;
using engine::Transform;

/// The world matrix made from the local values, root first, the way the transform makes it.
glm::mat4 Afresh(const Object& object) {
    const Transform& t = object.transform;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                      glm::scale(glm::mat4(1.0f), t.LocalScale());
    return object.Parent() ? Afresh(*object.Parent()) * local : local;
}

/// The world rotation made from the local rotations, root first.
glm::quat RotationAfresh(const Object& object) {
    const glm::quat local = object.transform.LocalRotation();
    return object.Parent() ? glm::normalize(RotationAfresh(*object.Parent()) * local) : local;
}

class WorldMatrix : public RuntimeFixture {};

TEST_F(WorldMatrix, AChildFollowsEveryKindOfChangeAboveIt) {
    Object& root = world().CreateObject("Root");
    Object& middle = world().CreateObject("Middle", &root);
    Object& leaf = world().CreateObject("Leaf", &middle);
    Object& elsewhere = world().CreateObject("Elsewhere");
    elsewhere.transform.SetLocalPosition({4, -1, 2});
    elsewhere.transform.SetLocalEulerAngles({10, 70, 5});
    leaf.transform.SetLocalPosition({0, 1, 0});

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"root moved", [&] { root.transform.SetLocalPosition({1, 2, 3}); }},
        {"root turned", [&] { root.transform.SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
        {"root scaled", [&] { root.transform.SetLocalScale({2, 1, 0.5f}); }},
        {"middle turned by angles", [&] { middle.transform.SetLocalEulerAngles({30, 0, 15}); }},
        {"middle placed in the world", [&] { middle.transform.SetPosition({-2, 0, 1}); }},
        {"middle turned in the world", [&] { middle.transform.SetRotation(glm::angleAxis(1.1f, glm::vec3(1, 0, 0))); }},
        {"middle given a world pose", [&] { middle.transform.SetWorldPose({0, 3, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1}); }},
        {"middle copies another", [&] { middle.transform.CopyLocal(elsewhere.transform); }},
        {"middle under another parent", [&] { middle.SetParent(&elsewhere, false); }},
        {"middle back, keeping its pose", [&] { middle.SetParent(&root, true); }},
        {"leaf to the root of the scene", [&] { leaf.SetParent(nullptr, false); }},
        {"leaf under the middle again", [&] { leaf.SetParent(&middle, false); }},
        {"the new parent moves", [&] { middle.transform.SetLocalPosition({0, 0, 9}); }},
    };
    for (const Change& change : changes) {
        (void)leaf.transform.LocalToWorld();  // kept from here
        change.make();
        SCOPED_TRACE(change.what);
        EXPECT_EQ(leaf.transform.LocalToWorld(), Afresh(leaf));
        EXPECT_EQ(middle.transform.LocalToWorld(), Afresh(middle));
        EXPECT_EQ(leaf.transform.Position(), glm::vec3(Afresh(leaf)[3]));
        EXPECT_EQ(leaf.transform.Rotation(), RotationAfresh(leaf));
    }
}

TEST_F(WorldMatrix, WhatWasAskedForLastFollowsTheNextChangeAbove) {
    // The matrix and the rotation are kept apart: a chain that kept only one of them, or whose
    // middle was never asked for, must still follow every change above it.
    Object& root = world().CreateObject("Root");
    Object& middle = world().CreateObject("Middle", &root);
    Object& leaf = world().CreateObject("Leaf", &middle);
    leaf.transform.SetLocalPosition({0, 1, 0});
    middle.transform.SetLocalScale({1, 2, 1});

    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case asked[] = {
        {"only the rotation", [&] { (void)leaf.transform.Rotation(); }},
        {"only the matrix", [&] { (void)leaf.transform.LocalToWorld(); }},
        {"only the middle", [&] { (void)middle.transform.LocalToWorld(); }},
        {"the position", [&] { (void)leaf.transform.Position(); }},
    };
    float turn = 0.3f;
    for (const Case& ask : asked) {
        SCOPED_TRACE(ask.what);
        ask.ask();
        root.transform.SetLocalRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)));
        root.transform.SetLocalPosition({turn, 0, 0});  // a second change before anything is asked
        turn += 0.4f;
        EXPECT_EQ(leaf.transform.Rotation(), RotationAfresh(leaf));
        EXPECT_EQ(leaf.transform.LocalToWorld(), Afresh(leaf));
        leaf.transform.SetLocalScale({turn, 1, 1});  // the child itself moves, the chain above kept
        EXPECT_EQ(leaf.transform.LocalToWorld(), Afresh(leaf));
        EXPECT_EQ(middle.transform.LocalToWorld(), Afresh(middle));
    }
}

TEST_F(WorldMatrix, ACopyMadeUnderAParentStandsWhereThatParentPutsIt) {
    Object& original = world().CreateObject("Original");
    world().CreateObject("Child", &original).transform.SetLocalPosition({0, 2, 0});
    original.transform.SetLocalPosition({1, 0, 0});
    (void)original.transform.LocalToWorld();
    Object& holder = world().CreateObject("Holder");
    holder.transform.SetLocalPosition({10, 0, 0});
    Object& copy = engine::Instantiate(original, &holder);
    Object& copiedChild = *copy.Children()[0];
    EXPECT_EQ(copiedChild.transform.LocalToWorld(), Afresh(copiedChild));
    EXPECT_EQ(copiedChild.transform.Position(), glm::vec3(11, 2, 0));
}

/// Moves its object when it is freed: the object's children are freed before it.
class MovesWhenFreed : public engine::Component {
public:
    ~MovesWhenFreed() override { GetObject().transform.SetLocalPosition({5, 5, 5}); }
};

TEST_F(WorldMatrix, AParentMovedWhileItsTreeIsFreedDoesNotReachItsFreedChildren) {
    Object& root = world().CreateObject("Root");
    root.AddComponent<MovesWhenFreed>();
    Object& child = world().CreateObject("Child", &root);
    world().CreateObject("Grandchild", &child);
    engine::Ref<Object> grandchild = child.Children()[0]->SelfRef();
    (void)grandchild->transform.LocalToWorld();  // the whole chain kept
    engine::DestroyImmediate(root);               // the sanitizer build sees any stray read
    EXPECT_FALSE(grandchild);
}

}  // namespace
}  // namespace engine_test
