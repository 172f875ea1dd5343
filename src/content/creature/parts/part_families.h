#pragma once
/// The builders of the part families, one per kind, and the small helper they share to add
/// pieces. Used by part_model.cpp; each family lives in the file of its group (mouths, eyes,
/// movers, weapons).

#include "content/creature/parts/part_model.h"

namespace vantrel::content::parts {

/// Adds pieces to a model under construction.
class ModelBuilder {
public:
    ModelBuilder(TypeDetal kind, int variant, glm::vec4 skinColour);

    PartPiece& Add(std::string name, std::string parent, glm::vec3 position, MeshPtr mesh, PieceLook look = PieceLook::Skin,
                   glm::vec4 colour = glm::vec4(1.0f));
    /// The vertex tint of skin pieces: stronger variants are a little darker, so bolder.
    glm::vec4 Tint() const;
    /// 1 for the plain part, growing by `step` per variant.
    float Grow(float step) const { return 1.0f + step * float(model.variant); }
    int Variant() const { return model.variant; }

    PartModel model;
};

PartModel FeedingTrunk(int variant);
PartModel BitingTrunk(int variant);
PartModel Beak(int variant);
PartModel Jaw(int variant);
PartModel OmnivoreJaw(int variant);
PartModel Eye(int variant);
PartModel StalkEye(int variant);
PartModel CompoundEye(int variant);
PartModel Tail(int variant);
PartModel Accelerator(int variant);
PartModel PoisonSac(int variant);
PartModel Spike(int variant);
PartModel Dart(int variant);
PartModel DischargeOrgan(int variant);
PartModel PassiveOrgan(int variant);

/// Builds the pieces of an eye (ball, pupil, two lids) under `parent`, centred at `centre`.
void AddEyePieces(ModelBuilder& builder, const std::string& parent, glm::vec3 centre, float radius, glm::vec4 iris,
                  float pupilSize);

/// Gives the eye behaviour on `part` (if any) its pupil and eyeball from the model spawned at
/// `modelRoot`, and the pupil's reach; an eye without a pupil (the compound eye) is passive.
void WireEye(engine::Object& part, engine::Object& modelRoot, const PartModel& model);

}  // namespace vantrel::content::parts
