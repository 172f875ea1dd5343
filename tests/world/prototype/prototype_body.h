#pragma once
// A sculpting body as the prototype's scene sets one up: a camera 5 units in front of it, the
// capsule with three bones up its axis (markers with small sphere colliders, numbered 0..2),
// its skinned renderer, collider and sculpting. The screen is 1280 x 720.

#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "framework/core/my_screen.h"
#include "support/runtime_fixture.h"
#include "world/prototype/capsule_body.h"
#include "world/prototype/capsule_sculpting.h"

namespace prototype_test {

class PrototypeBody : public engine_test::RuntimeFixture {
protected:
    static constexpr glm::vec2 kCentre{640.0f, 360.0f};

    void SetUp() override {
        MyFramework::MyScreen::width = 1280;
        MyFramework::MyScreen::height = 720;
        auto& eye = world().CreateObject("Main Camera");
        eye.transform.SetPosition({0, 1, -5});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = false;
        camera.nearClip = 0.1f;
        camera.farClip = 100.0f;
        camera.fieldOfView = 60.0f;
        body = &world().CreateObject("Body");
        body->AddComponent<engine::SkinnedMeshRenderer>();
        auto& capsula = body->AddComponent<vantrel::ProceduralBody::Capsula>();
        for (int i = 0; i < 3; ++i) {
            auto& bone = world().CreateObject("Bone" + std::to_string(i), body);
            bone.transform.SetLocalPosition({0, static_cast<float>(i), 0});
            auto& marker = world().CreateObject("Marker", &bone);
            marker.AddComponent<vantrel::ProceduralBody::Bone>().number = i;
            marker.AddComponent<engine::Collider>(engine::physics3d::SphereShape{{0, 0, 0}, 0.2f});
            capsula.bones.push_back(bone.SelfRef());
            capsula.bonePows.emplace_back(0.0f);
        }
        capsula.SetEnabled(false);  // built again now that it has its bones
        capsula.SetEnabled(true);
        body->AddComponent<vantrel::Deformation>();
        Frames(2);  // a frame of real length, for the brush
    }

    vantrel::ProceduralBody::Capsula& Capsula() { return *body->GetComponent<vantrel::ProceduralBody::Capsula>(); }
    vantrel::Deformation& Sculpt() { return *body->GetComponent<vantrel::Deformation>(); }
    const std::vector<engine::Vertex>& Shape() {
        return body->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh->Vertices();
    }

    engine::Object* body = nullptr;
};

}  // namespace prototype_test
