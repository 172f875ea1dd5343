#pragma once
/// The own colour of a piece outside a placed part's colour groups (an eyeball, a pupil, teeth),
/// kept on the piece while the part shows red (an invalid place) so that it gets it back after.
/// An eye is mostly white, so red on its skin alone would not show. Main thread.

#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Material;
}

namespace vantrel::editor {

class OwnColour : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
};

}  // namespace vantrel::editor
