#pragma once
/// The behaviour each kind of body part carries: mouths (`Hobotok`, `Hobotok2`, `Chelust2`,
/// `ChelustVseyadnaya`), eyes (`Glaz`), tails (`Hvost`), accelerators (`uskoritel`) and weapons
/// (`Ship`, `Strela`, `Razriad`, `Yad`, `PassiveDamage`). The catalogue adds it to each part
/// template before the part's model is built, so the model can fill in the behaviour's template
/// fields (zones, circles, centres). Main thread only.

#include "creature/model/type_detal.h"

namespace engine {
class Object;
}

namespace vantrel {

class PartOfBody;

/// Adds the behaviour of `kind` to the root of a part template and returns it.
PartOfBody& AddPartBehaviour(engine::Object& part, TypeDetal kind);

}  // namespace vantrel
