#pragma once
/// The look of every body part: one mesh family per part kind, each known by its silhouette at
/// play size, stronger variants visibly stronger (bigger, more spines or teeth, bolder colour).
///
/// `BuildPartModel` gives a part as plain data: a small tree of named pieces, each with its
/// pivot, an optional mesh and a default colour. Pieces that move are separate so that clips and
/// behaviours can turn them:
/// - mouths: "JawLeft" / "JawRight" (beaks, jaws, omnivore jaws, biting trunks), hinged at their
///   pivot; turning them about z by +-`jawOpenDegrees` opens the mouth;
/// - eyes: "Eyeball", "Pupil" (moves in x and y within `pupilTravel` to follow a target),
///   "LidUp" and "LidDown" (x angle 0 and -180 open, both -90 shut: the blink);
/// - stalk eyes carry their eye under "Head" at the top of "Stalk";
/// - tails: bones "Tail0".."Tail3" from the root outwards and one skinned piece "TailSkin"
///   whose vertices follow them, so a clip that swings the bones waves the whole tail;
/// - accelerators: "Glow", the flame inside the nozzle, scaled by the pulse clip;
/// - darts: "Dart", the projectile in its launcher; poison: "Venom" inside the sac;
///   electric organs: "Spark", the charge that flickers.
///
/// Part-local units: +y points away from the body, x across, the camera looks along +z (so -z
/// faces the viewer). `skin` pieces take the creature's part colour; the others keep their own
/// (teeth, pupils, venom, sparks). Pure data; no GPU or scene needed; main thread not required.

#include "content/creature/parts/part_shapes.h"
#include "creature/model/type_detal.h"
#include "engine/render/mesh_simplify.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Object;
class World;
}  // namespace engine

namespace vantrel::content {

/// How a piece is drawn: in the creature's part colour, in its own solid colour, or see-through.
enum class PieceLook { Skin, Accent, Translucent, Glow };

/// One named sub-object of a part.
struct PartPiece {
    std::string name;
    std::string parent;  ///< the parent piece's name; empty for the part's root
    glm::vec3 position{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    parts::MeshPtr mesh;  ///< may be empty (a pivot or a bone)
    /// The same piece with fewer triangles, drawn while it is small on screen (skinned pieces
    /// fill them from their bent vertices); or empty.
    std::shared_ptr<const engine::LighterMeshes> lighter;
    PieceLook look = PieceLook::Skin;
    glm::vec4 colour{1.0f};
    /// For a skinned piece: the bones (piece names) and, per vertex, up to four weights.
    std::vector<std::string> boneNames;
    std::vector<std::array<float, 4>> boneWeights;
    std::vector<std::array<std::uint8_t, 4>> boneIndices;
};

struct PartModel {
    TypeDetal kind = TypeDetal::Хоботок;
    int variant = 0;  ///< 0 = the plain part of its kind; higher = stronger
    std::vector<PartPiece> pieces;
    glm::vec4 skinColour{1.0f};  ///< default part colour, for previews without a creature
    float jawOpenDegrees = 0;    ///< mouths: how far each half turns to open
    float pupilTravel = 0;       ///< eyes: how far the pupil may move from the centre
    float radius = 0.5f;         ///< the part's rough size, for placing a label or a collider

    const PartPiece* Find(std::string_view name) const;
};

/// The number of variants of a kind in the catalogue (its entries in catalogue order).
int PartVariantCount(TypeDetal kind);
/// The model of the `variant`-th catalogue entry of `kind`; a variant out of range is clamped.
PartModel BuildPartModel(TypeDetal kind, int variant);
/// The model of a catalogue part id (1-based); an id outside the catalogue gives a plain trunk.
PartModel BuildPartModelForId(int partId);

/// The turn from the families' frame (pointing along +y, -z towards the viewer) into the
/// assembly's part frame (pointing along +z, +x towards the viewer). Tails and accelerators
/// trail behind their root along -y, so they are turned half round first.
glm::quat FamilyToPartFrame(TypeDetal kind);

/// The box round every vertex of the model's meshes at rest, as the assembly holds the model:
/// turned into the part frame and scaled by the part model scale. Empty when it has no mesh.
struct PartBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;
};
PartBounds PartModelBounds(const PartModel& model);

/// Chooses the material of one piece when a model is put in a scene.
using PieceMaterial = std::function<std::shared_ptr<engine::Material>(const PartModel&, const PartPiece&)>;
/// The preview look: skin pieces in the model's colour with the creature skin, accents glossy.
PieceMaterial DefaultPieceMaterial();

/// Builds the model as objects under `parent` (or at the root): one object per piece, named as
/// the piece, with a mesh or skinned-mesh renderer where the piece has a mesh. Returns the root.
engine::Object& SpawnPartModel(engine::World& world, const PartModel& model, engine::Object* parent = nullptr,
                               const PieceMaterial& material = DefaultPieceMaterial());

}  // namespace vantrel::content
