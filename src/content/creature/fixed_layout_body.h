#pragma once
/// A body in the fixed vertex layout of the older deformer (`NewBehaviourScript6`): a rounded
/// body of 68 rings of eight vertices from its top to its bottom, with a cap at each end, whose
/// vertices sit where the deformer's line tables expect them (612 in all). Mesh units are those
/// of the deformer: about 0.015 across and 0.02 long, shown at a scale of 98.5 across and 100
/// along the length. Main thread.

#include "engine/render/mesh.h"
#include "engine/scene/world.h"

#include <memory>

namespace vantrel::content {

/// The body's mesh; a new one each call, so each body can be deformed on its own.
std::shared_ptr<engine::Mesh> FixedLayoutBodyMesh();

/// An object with the body drawn in the creature skin, a mesh collider and the deformer on it,
/// its length pointing up the screen. A scene binds its controls to the deformer's operations.
engine::Object& BuildFixedLayoutBody(engine::World& world, engine::Object* parent = nullptr);

}  // namespace vantrel::content
