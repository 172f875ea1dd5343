#pragma once
/// The body shaper's scene part: the `MonstrChange` on "Monstr0", the six segment handles (soft
/// rings round the body at each width control), the translucent skeleton along the body and the
/// drag hint of the selected part. Call once the body "Monstr" is built under "Monstr0".

#include "editor/body/body_shaper.h"
#include "engine/scene/object.h"

#include <array>

namespace vantrel::content::editor {

struct BodyShaperParts {
    engine::Ref<vantrel::editor::MonstrChange> shaper;
    std::array<engine::Ref<engine::Object>, 6> handles;
    engine::Ref<engine::Object> skeleton;
};

/// `monstr0` is the creature root, `body` the body mesh object "Monstr" (with its deformer).
BodyShaperParts BuildBodyShaper(engine::Object& monstr0, engine::Object& body);

/// The drag hint of the selected part (an arrow in a ring, on the editor canvas); the body
/// shaper's `helper`, `helperIcon` and `helperArrow`. Hidden until a part is selected.
void BuildDragHint(engine::Object& canvas, vantrel::editor::MonstrChange& shaper);

}  // namespace vantrel::content::editor
