// The models of body parts for the assembly: each part kind's mesh family, turned into the
// assembly's part frame, with its skin pieces in one renderer group that takes the part's
// appearance key, and its own-coloured pieces (teeth, pupils, venom, sparks) as they are.
#include "content/creature/body_template.h"

#include "creature/materials/renderers.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

#include "content/creature/parts/mouth_zones.h"
#include "content/creature/parts/mover_effects.h"
#include "content/creature/parts/part_animation.h"
#include "content/creature/parts/part_families.h"
#include "content/creature/parts/part_model.h"
#include "content/creature/parts/weapon_parts.h"

namespace vantrel::content {
namespace {

void SetPartLayer(engine::Object& object) {
    if (object.Layer() == 0) object.SetLayer(kLayerCreaturePart);
    for (engine::Object* child : object.Children()) SetPartLayer(*child);
}

bool LiesOnBody(TypeDetal kind) { return kind == TypeDetal::Яд || kind == TypeDetal::Разряд || kind == TypeDetal::ПРазряд; }

class PartFamilies : public PartModelSource {
public:
    void BuildPartModel(engine::Object& part, const PartModelRequest& request) override {
        PartModel model = content::BuildPartModel(request.kind, request.variant);
        engine::World& world = part.GetWorld();
        engine::Object& holder = world.CreateObject("Model", &part);
        holder.transform.SetLocalRotation(FamilyToPartFrame(request.kind));
        // The families are modelled at the size a record's part scale shows them.
        holder.transform.SetLocalScale(glm::vec3(kPartModelScale));
        engine::Object& spawned = SpawnPartModel(world, model, &holder, DefaultPieceMaterial());
        AddPartAnimation(spawned, model);
        AddMouthZones(part, spawned, model);
        AddMoverEffects(part, spawned, model);
        parts::WireEye(part, spawned, model);
        Renderers& groups = part.AddComponent<Renderers>();
        groups.renderers.resize(1);
        groups.decal = LiesOnBody(request.kind) ? 0 : -1;
        for (const PartPiece& piece : model.pieces) {
            if (piece.look != PieceLook::Skin || !piece.mesh) continue;
            auto found = holder.Find(piece.name);
            if (!found) continue;
            if (auto renderer = found->GetComponent<engine::RendererComponent>()) groups.renderers[0].renderer.push_back(renderer);
        }
        WireWeaponPart(part, holder, model);
        SetPartLayer(part);
    }
};

}  // namespace

void InstallBodyPartModels() {
    InstallPartModels(std::make_shared<PartFamilies>());
}

}  // namespace vantrel::content
