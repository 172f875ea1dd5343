// The relaxed mode of the multiplayer editor.

#include "editor/parts/relaxed_mode.h"

namespace vantrel::editor {

engine::Ref<UltimateRedactor> UltimateRedactor::ultimateRedactor;
bool UltimateRedactor::multiplayerEditor = false;

bool UltimateRedactor::IsUltimate() { return ultimateRedactor && ultimateRedactor->active; }

void UltimateRedactor::OnEnable() {
    ultimateRedactor = engine::Ref<UltimateRedactor>(this);
    if (!multiplayerEditor && obj) obj->SetActive(false);
}

void UltimateRedactor::OnDestroyed() {
    if (ultimateRedactor.TryGet() == this) ultimateRedactor.Reset();
}

}  // namespace vantrel::editor
