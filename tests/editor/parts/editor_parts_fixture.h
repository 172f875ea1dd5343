#pragma once
// A small editor scene for the placed parts: a scratch store with a creature of a chosen level,
// the catalogue with the editor's part templates, an orthographic camera looking along +z, the
// body root "Monstr0" with a box body on the creature layer (1 wide, 3 tall, 1 deep, centred at
// the origin: its front face at z = -0.5, its flanks at x = +-0.5), the editor set-up's statics,
// and a mouse. Presses and releases go through `MouseButton`'s statics as the pick leaves them.

#include "content/creature/body_skins.h"
#include "content/creature/body_template.h"
#include "content/editor/parts_templates.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/parts/placed_part.h"
#include "editor/parts/relaxed_mode.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/input/input_system.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/text/shipped_tables.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace editor_test {

using vantrel::TypeDetal;
using vantrel::editor::Cube;

class EditorParts : public engine_test::RuntimeFixture {
protected:
    static constexpr glm::vec2 kScreen{1280, 720};

    void SetUp() override {
        folder = storage_test::ScratchFolder("editorparts");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        vantrel::content::InstallCreatureLook(false);
        vantrel::content::InstallBodyPartModels();
        MyFramework::MyScreen::width = int(kScreen.x);
        MyFramework::MyScreen::height = int(kScreen.y);
        input = std::make_unique<engine::InputSystem>();
        input->State().SetScreenSize(int(kScreen.x), int(kScreen.y));

        engine::Object& cameraObject = world().CreateObject("Main Camera");
        cameraObject.transform.SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();

        engine::Object& catalogueObject = world().CreateObject(vantrel::ChastiTelaScene::kObjectName);
        catalogueObject.SetActive(false);
        catalogue = &catalogueObject.AddComponent<vantrel::ChastiTelaScene>();
        catalogue->game = false;
        catalogueObject.SetActive(true);
        vantrel::content::editor::BuildPartTemplates(*catalogue);

        rod = &world().CreateObject("Monstr0");
        engine::Object& body = world().CreateObject("Monstr", rod);
        body.SetLayer(MyFramework::LayerMasks::kCreature);
        body.AddComponent<engine::Collider>(engine::physics3d::BoxShape{{0, 0, 0}, {1, 3, 1}});

        SetCreatureLevel(10);
        vantrel::editor::Spauwn::planet = vantrel::SavesManager::GetPlanet();
        vantrel::editor::Spauwn::dnk = 1000;
        Cube::sceneLoadTime = -10;  // presses count at once
    }

    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    void SetCreatureLevel(std::int32_t level) { vantrel::SavesManager::SetLevel(level, vantrel::SavesManager::GetPlanet()); }

    /// The first catalogue template of a kind.
    engine::Object& Template(TypeDetal kind) {
        for (const auto& entry : catalogue->obj)
            if (entry && entry->GetComponent<Cube>()->typeDetal == kind) return *entry;
        ADD_FAILURE() << "no template of kind " << int(kind);
        return *catalogue->obj.front();
    }

    /// A bought part of `kind` placed validly at a world position (as a loaded part ends up).
    Cube& Placed(TypeDetal kind, glm::vec3 at, std::uint8_t mirror = 0) {
        engine::Object& made = engine::Instantiate(Template(kind), rod);
        made.transform.SetPosition(at);
        Cube& cube = *made.GetComponent<Cube>();
        vantrel::editor::AllObjects::Addd(made);
        cube.hasMirror = mirror;
        cube.buying = true;
        cube.firstInstall = true;
        cube.chastUpdate = true;
        Frames(1);
        cube.correctPosition = made.transform.Position();
        cube.correctRotation = cube.poworot;
        return cube;
    }

    /// The mouse over a world point.
    void MouseAt(glm::vec3 world) {
        const glm::vec3 screen = camera->WorldToScreen(world, kScreen);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = int(screen.x);
        event.motion.y = int(kScreen.y - screen.y);
        input->State().Handle(event);
    }

    /// A press on `object` with the mouse over `at`, for one frame.
    void Press(engine::Object& object, glm::vec3 at) {
        MouseAt(at);
        vantrel::editor::MouseButton::obj = object.SelfRef();
        vantrel::editor::MouseButton::push = true;
        Frames(1);
        vantrel::editor::MouseButton::push = false;
    }
    /// The mouse moves to `at` while held, for a few frames.
    void DragTo(glm::vec3 at, int frames = 3) {
        MouseAt(at);
        Frames(frames);
    }
    void Release() {
        vantrel::editor::MouseButton::up = true;
        Frames(1);
        vantrel::editor::MouseButton::up = false;
        Frames(1);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::InputSystem> input;
    engine::Camera* camera = nullptr;
    vantrel::ChastiTelaScene* catalogue = nullptr;
    engine::Object* rod = nullptr;
};

}  // namespace editor_test
