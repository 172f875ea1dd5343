// The catalogue preview: pressing it creates a placeable part.

#include "editor/parts/catalogue_preview.h"

#include "creature/model/part_catalogue.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/placed_part.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"

namespace vantrel::editor {

engine::Ref<engine::ui::Text> Spawn::no0;
engine::Ref<engine::ui::Image> Spawn::noi1;

namespace {

/// Depth at which a new part appears (in front of everything, until it snaps).
constexpr float kNewPartZ = -8.2f;
/// Turn of a new part without a decal group.
constexpr glm::vec3 kFrontTurn{90, 90, 0};
/// Turn of a preview of a part on the body's face.
constexpr glm::vec3 kFaceTurn{0, 90, 0};
/// The middle of a 0..255 slider.
constexpr float kSliderMiddle = 127.5f;

}  // namespace

void Spawn::Nedost(const std::string& st) {
    if (no0) {
        no0->SetText(st);
        no0->colour.a = 1.0f;
    }
    if (noi1) noi1->colour.a = 1.0f;
}

void Spawn::OnStart() {
    planet = SavesManager::GetPlanet();
    rod = GetWorld().Find(EditorLinks::kBodyRootName);
    const Cube* entry = obj ? obj->GetComponent<Cube>().TryGet() : nullptr;
    if (entry != nullptr && entry->onBody) GetObject().transform.SetLocalEulerAngles(kFaceTurn);
}

void Spawn::OnFrame() {
    if (EditorLinks::PointerPushed() && EditorLinks::PickedObject() == &GetObject()) Press();
}

Cube* Spawn::Press() {
    engine::World& world = GetWorld();
    if (EditorLinks::LivePartCount() >= kMaxParts) {
        MyFramework::ScreenMessage::MessageWithPause("Максимум частей тела", "Назад", {});
        return nullptr;
    }
    const Cube* entry = obj ? obj->GetComponent<Cube>().TryGet() : nullptr;
    if (entry == nullptr) return nullptr;

    // A part made earlier that never got onto the body and paid for goes, with its refund.
    if (Cube* last = Cube::lastSpawn.TryGet()) {
        if (!(last->installed && last->buying)) {
            if (last->buying) EditorLinks::AddBalance(ChastiTela::CalculateDnk(*last));
            EditorLinks::ShowBalance(world);
            last->DietCounts(false);
            // The parts it overlapped let go of it at once, and its value leaves the bars.
            if (last->box) {
                for (const auto& other : last->triggerCount) {
                    if (other) other->OnTriggerExit(*last->box);
                }
            }
            if (last->buying) last->Velichin(false);
            last->DestroyPair();
        }
        Cube::lastSpawn.Reset();
    }

    const std::int32_t creatureLevel = SavesManager::GetLevel(planet);
    const bool shortBalance = EditorLinks::Balance() - entry->dnk < 0;
    const bool lowLevel = creatureLevel < MonstrLevel;
    if (shortBalance || lowLevel) EditorLinks::MarkPanelRed();
    EditorLinks::ShowBalance(world);

    engine::Object* parent = rod ? rod.TryGet() : EditorLinks::PartsParent(world);
    engine::Object& made = engine::Instantiate(*obj, parent);
    Cube& part = *made.GetComponent<Cube>();
    part.buying = false;
    part.hasMirror = 1;
    part.noLevel = shortBalance || lowLevel;
    part.dostupna = creatureLevel >= MonstrLevel;
    Cube::lastSpawn = engine::Ref<Cube>(&part);
    part.Svoistva();
    part.Butt();
    if (part.box) part.box->isTrigger = true;
    part.DietCounts(true);

    EditorLinks::Register(made);
    const glm::vec3 at = GetObject().transform.Position();
    made.transform.SetPosition({at.x, at.y, kNewPartZ});
    const bool decal = part.renderers && part.renderers->decal >= 0;
    made.transform.SetLocalEulerAngles(decal ? GetObject().transform.LocalEulerAngles() : kFrontTurn);

    part.New0(1);
    part.nagatie = true;
    const auto children = made.Children();
    if (!children.empty()) part.child = children.front()->SelfRef();
    EditorLinks::TakeNewPart(part);
    part.SetColorChast(false);
    EditorLinks::ArrangeColourSlots();
    EditorLinks::SetSizeSlider(kSliderMiddle);
    EditorLinks::SetRotationSlider(kSliderMiddle);

    engine::Destroy(GetObject());
    return &part;
}

}  // namespace vantrel::editor
