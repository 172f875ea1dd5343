// The editor's part templates, one per catalogue entry.

#include "content/editor/parts_templates.h"

#include "creature/scene/creature_assembly_part_models.h"
#include "editor/parts/placed_part.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"

namespace vantrel::content::editor {

namespace {

constexpr const char* kRootName = "EditorPartTemplates";
constexpr const char* kModelName = "Model";

/// A part's size at the middle of the size slider, in units of its icon scale.
constexpr float kBaseScale = 0.4f;
/// Jaws and beaks snap now and then while they wait; seconds between plays.
constexpr float kJawPause = 2.5f;

float PauseOf(TypeDetal kind) {
    const bool jaw = kind == TypeDetal::Клюв || kind == TypeDetal::Челюсть || kind == TypeDetal::Всеядная;
    return jaw ? kJawPause : 0.0f;
}

void BuildTemplate(engine::Object& root, ChastiTelaScene& catalogue, std::size_t index) {
    const vantrel::Cube& entry = catalogue.objCube[index];
    const PartTemplate& made = PartTemplates()[index];
    engine::World& world = root.GetWorld();
    engine::Object& part = world.CreateObject(entry.nameChast, &root);
    part.SetLayer(MyFramework::LayerMasks::kPartCreature);
    part.transform.SetLocalScale(glm::vec3(kBaseScale * entry.iconScale));

    // The model under its own root, so the part's first child is the model.
    engine::Object& model = world.CreateObject(kModelName, &part);
    model.SetLayer(MyFramework::LayerMasks::kPartCreature);
    const std::int32_t id = std::int32_t(index + 1);
    if (PartModelSource* source = InstalledPartModels()) {
        source->BuildPartModel(model, PartModelRequest{entry, entry.typeDetal, PartVariant(ChastiTela::Current(), id)});
    }
    // The editor has no use for the model's 2D circles: parts overlap through their boxes.
    for (auto& collider : model.GetComponentsInChildren<engine::Collider2D>(true)) engine::DestroyImmediate(*collider);

    vantrel::editor::Cube& cube = part.AddComponent<vantrel::editor::Cube>(entry);
    cube.id = id;
    cube.glaz = made.glaz;
    cube.onBody = made.onBody;
    cube.pauseAnimation = PauseOf(entry.typeDetal);
    cube.speedAnimation = 1.0f;
    cube.renderers = model.GetComponent<Renderers>();
    if (!cube.renderers) cube.renderers = engine::Ref<Renderers>(&model.AddComponent<Renderers>());
    if (index < catalogue.gameObj.size()) cube.game = catalogue.gameObj[index];

    auto& box = part.AddComponent<engine::Collider>(engine::physics3d::BoxShape{entry.box.center, entry.box.size});
    box.isTrigger = true;
    cube.box = engine::Ref<engine::Collider>(&box);
}

}  // namespace

void BuildPartTemplates(ChastiTelaScene& catalogue) {
    vantrel::editor::Cube::sceneLoadTime = catalogue.GetWorld().Time().Time();
    catalogue.Init();
    const std::size_t count = catalogue.objCube.size();
    if (catalogue.obj.size() == count && (count == 0 || catalogue.obj.front())) return;
    engine::Object& owner = catalogue.GetObject();
    engine::Object& root = owner.GetWorld().CreateObject(kRootName, &owner);
    // Inactive, so the templates' components only come alive in their copies.
    root.SetActive(false);
    catalogue.obj.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        BuildTemplate(root, catalogue, i);
        catalogue.obj[i] = root.Children()[i]->SelfRef();
    }
}

}  // namespace vantrel::content::editor
