#pragma once
/// Part models that are only looked at (the models of the ring buttons and the catalogue preview).
///
/// The colours the player gave to parts (`Cube::glazM`, `glazOnLegM`, `simlpeM`,
/// `typeDetalMaterial`, `idDetalMaterial`), taken aside while a ring model or a catalogue preview
/// is built, so that neither takes them nor changes them, and put back afterwards.
/// Main thread only.

#include "editor/parts/placed_part.h"

#include <vector>

namespace vantrel::editor {

struct RememberedColours {
    std::vector<MaterialCollectionKey> glazM, glazOnLegM, simlpeM;
    std::vector<TypeDetalMaterial> typeDetalMaterial;
    std::vector<IdDetalMaterial> idDetalMaterial;

    /// Takes the remembered colours and leaves empty lists in their place.
    static RememberedColours TakeAndClear();
    /// Puts them back.
    void Restore();
};

/// Removes what a shown-only model must not carry: its placed-part component, rigid bodies and
/// every 3D collider.
void StripForShow(engine::Object& model);
/// Keeps the model's clip events from reaching a behaviour.
void DetachAnimationAction(engine::Object& model);

}  // namespace vantrel::editor
