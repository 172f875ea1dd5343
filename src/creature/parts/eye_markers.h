#pragma once
/// Two marker components of the eye models, with no behaviour of their own.
/// - `GlazaContrl` ("eyes control") marks the root of an eye part's model.
/// - `HideIfSimple` lists objects of a model that a plain drawing of the creature leaves out
///   (`toHide`, set on the template).
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class GlazaContrl : public engine::Component {};

class HideIfSimple : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> toHide;
};

}  // namespace vantrel
