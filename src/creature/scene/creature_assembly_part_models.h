#pragma once
/// Where the assembly gets the look of a body part: content builds the model of each part kind
/// and variant (`PartModelSource`), the assembly places, colours and hangs it. The models are
/// built once per scene into the catalogue's inactive templates (`ChastiTelaScene`) and copied for
/// every part; display creatures borrow copies from the catalogue's pool and give them back.
///
/// A part model points along its own +z axis (away from the body), with +y along the body.
/// Main thread only.

#include "creature/model/part_catalogue.h"
#include "creature/model/type_detal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <memory>
#include <vector>

namespace vantrel {

/// What content is asked for: the catalogue entry, its kind and its variant within the kind
/// (0 for the first entry of a kind in the catalogue, 1 for the next and so on: stronger).
struct PartModelRequest {
    const Cube& entry;
    TypeDetal kind;
    int variant;
};

/// The models of body parts, filled in by content.
class PartModelSource {
public:
    virtual ~PartModelSource() = default;
    /// Builds the model of one part under `part` (the part's own object, at the part's root):
    /// its renderers, and one `Renderers` component on `part` that lists them by group (each
    /// group takes one appearance key; `decal` marks the group that shows the body colour).
    /// 2D colliders of the part go on objects below `part`.
    virtual void BuildPartModel(engine::Object& part, const PartModelRequest& request) = 0;
};

/// The source the assembly uses; content installs one at start.
void InstallPartModels(std::shared_ptr<PartModelSource> source);
PartModelSource* InstalledPartModels();

/// The variant of a part id within its kind (0 = the first of that kind in the catalogue).
int PartVariant(const ChastiTela& catalogue, std::int32_t id);

}  // namespace vantrel
