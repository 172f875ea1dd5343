// The relaxed mode of the multiplayer editor.

#include "editor/parts/relaxed_mode.h"

#include "creature/model/part_catalogue.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/part_upgrades.h"
#include "editor/parts/placed_part.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/message_box.h"

namespace vantrel::editor {

engine::Ref<UltimateRedactor> UltimateRedactor::ultimateRedactor;
bool UltimateRedactor::multiplayerEditor = false;

bool UltimateRedactor::IsUltimate() { return ultimateRedactor && ultimateRedactor->active; }

void UltimateRedactor::OnEnable() {
    ultimateRedactor = engine::Ref<UltimateRedactor>(this);
    if (!multiplayerEditor && obj) obj->SetActive(false);
}

void UltimateRedactor::OnDestroyed() {
    // Clears the reference only if it still points here, so that a later instance which has
    // already registered is not dropped.
    if (ultimateRedactor.TryGet() == this) ultimateRedactor.Reset();
}

void UltimateRedactor::Active(bool b) {
    if (!multiplayerEditor) return;
    // Set before the loop, because IsLevelCorrect reads it through IsUltimate. Parts above their
    // maximum would otherwise still pass while the mode goes off.
    active = b;
    engine::World& world = GetWorld();
    for (Cube* part : EditorLinks::MainParts(world)) {
        part->SetColorChast(false);
        if (b || part->IsLevelCorrect()) continue;
        // The old value must leave the bars while the part still has its old level.
        part->Velichin(false);
        // Lowers one level at a time and stops at level 1 even if the rule still fails. With
        // creature level 7 and MonstrLevel 3, a part at level 8 comes down to 5, since 5 + 3 - 1 =
        // 7.
        for (int i = 0; i < kMaxLowering && !part->IsLevelCorrect() && part->level > 1; ++i) {
            part->ChangeLevel(part->level - 1);
            // The removed level's price comes back: the step from the new level to the old one.
            EditorLinks::AddBalance(ChastiTela::CalculateIncreaseDnk(*part, part->level));
        }
        if (part->childCube) part->childCube->ChangeLevel(part->level);
        part->Velichin(true);
        EditorLinks::ShowBalance(world);
    }
    if (Updt::obj) {
        Updt::ViewData();
        if (Cube* shown = Updt::obj->GetComponent<Cube>().TryGet()) shown->Butt();
    }
    if (b) {
        // The callback holds its own reference instead of this component, as the message may be
        // answered after the component is gone; the reference is tested before use.
        engine::Ref<engine::ui::Toggle> switchOff = toggle;
        MyFramework::ScreenMessage::Message(
            "Удивительные мутации (описание)", "Продолжить", [] {}, "Отмена",
            [switchOff] {
                if (switchOff) switchOff->SetIsOn(false);
            });
    }
}

}  // namespace vantrel::editor
