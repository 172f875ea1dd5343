/*
 * Turns a part kind and variant into a tree of named pieces, and such a tree into scene objects. A
 * request passes through the clamp and the cache in BuildPartModel to one family builder, which
 * fills a ModelBuilder; lighter meshes are then attached and the result is kept until the program
 * ends. The order of PartTemplates decides both how many variants a kind has and which variant an
 * id stands for. Pieces name their parents, and both the bounds and the spawning walk the list
 * once from the front, so a parent must be listed before its children. Callers get copies of a
 * model that still share its meshes.
 */
#include "content/creature/parts/part_model.h"

#include "content/creature/parts/part_families.h"
#include "content/look/materials.h"
#include "creature/model/part_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/picture/image.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace vantrel::content {
namespace parts {

ModelBuilder::ModelBuilder(TypeDetal kind, int variant, glm::vec4 skinColour) {
    model.kind = kind;
    model.variant = variant;
    model.skinColour = skinColour;
}

// Darkens white by 11% per variant: variant 0 stays at 1.0, variant 2 gives a grey of 0.78. Alpha
// stays 1.
glm::vec4 ModelBuilder::Tint() const { return Darker(glm::vec4(1.0f), 0.11f * float(model.variant)); }

// Edits the given mesh in place for glowing and see-through looks, so such a mesh must not be
// handed to two pieces, or its colour would be multiplied in twice. The returned reference points
// into the vector of pieces and may dangle after the next call, so finish with it first.
PartPiece& ModelBuilder::Add(std::string name, std::string parent, glm::vec3 position, MeshPtr mesh, PieceLook look, glm::vec4 colour) {
    // Glowing pieces fade towards their outline, so a flame or a spark reads as light, not as a lump.
    if (mesh && look == PieceLook::Glow) {
        // The normal's z tells how squarely the surface faces the viewer: 1 keeps the full alpha,
        // 0.5 leaves about 0.35, and 0 at the outline leaves nothing. The absolute value treats
        // front and back alike.
        for (engine::Vertex& vertex : mesh->EditVertices()) vertex.colour.a *= std::pow(std::abs(vertex.normal.z), 1.5f);
    }
    // Glowing and see-through pieces carry their colour in their vertices, so all of them share
    // one material each and many creatures' sparks, flames and bubbles go out in few draws.
    if (mesh && (look == PieceLook::Glow || look == PieceLook::Translucent)) {
        // The piece still records the colour below, so the material for these looks has to stay
        // white, or the colour would count twice.
        for (engine::Vertex& vertex : mesh->EditVertices()) vertex.colour *= colour;
    }
    PartPiece piece;
    piece.name = std::move(name);
    piece.parent = std::move(parent);
    piece.position = position;
    piece.mesh = std::move(mesh);
    piece.look = look;
    piece.colour = colour;
    model.pieces.push_back(std::move(piece));
    return model.pieces.back();
}

}  // namespace parts

// Gives null when no piece has the name. The pointer reaches into this model's own vector, so it
// must not outlive the model, which matters when the model is a temporary returned by
// BuildPartModel.
const PartPiece* PartModel::Find(std::string_view name) const {
    for (const PartPiece& piece : pieces)
        if (piece.name == name) return &piece;
    return nullptr;
}

// A kind without catalogue entries gives 0, which BuildPartModel has to allow for when it clamps.
int PartVariantCount(TypeDetal kind) {
    auto templates = PartTemplates();
    return int(std::count_if(templates.begin(), templates.end(), [kind](const PartTemplate& part) { return part.typeDetal == kind; }));
}

namespace {

// The return after the switch catches a kind without a case, so the caller still gets a usable
// model.
PartModel BuildFamily(TypeDetal kind, int variant) {
    switch (kind) {
        case TypeDetal::Хоботок: return parts::FeedingTrunk(variant);
        case TypeDetal::Клюв: return parts::Beak(variant);
        case TypeDetal::Хоботок2: return parts::BitingTrunk(variant);
        case TypeDetal::Челюсть: return parts::Jaw(variant);
        case TypeDetal::Всеядная: return parts::OmnivoreJaw(variant);
        case TypeDetal::Глаз: return parts::Eye(variant);
        case TypeDetal::ГлазНаНожке: return parts::StalkEye(variant);
        case TypeDetal::Фасеточный: return parts::CompoundEye(variant);
        case TypeDetal::Хвост: return parts::Tail(variant);
        case TypeDetal::Ускоритель: return parts::Accelerator(variant);
        case TypeDetal::Яд: return parts::PoisonSac(variant);
        case TypeDetal::Шип: return parts::Spike(variant);
        case TypeDetal::Стрела: return parts::Dart(variant);
        case TypeDetal::Разряд: return parts::DischargeOrgan(variant);
        case TypeDetal::ПРазряд: return parts::PassiveOrgan(variant);
    }
    return parts::FeedingTrunk(0);
}

/// The light copies of a piece keep its surface within these fractions of the piece's size...
constexpr float kLightCopyErrors[] = {0.008f, 0.015f, 0.025f, 0.04f, 0.065f, 0.1f};
/// ...and each is drawn while that is at most this many pixels on screen.
constexpr float kLightCopyPixelError = 1.3f;

}  // namespace

PartModel BuildPartModel(TypeDetal kind, int variant) {
    // The inner max keeps the upper limit at 0 when the kind has no entries, since std::clamp
    // needs its limits in order. With three entries, a request for variant 7 becomes 2. Clamping
    // before the key is made also lets such requests share one cache entry.
    variant = std::clamp(variant, 0, std::max(0, PartVariantCount(kind) - 1));
    // Each kind and variant is built once: every scene's part templates come from the same
    // models, and their meshes are shared and never edited once built.
    static std::mutex guard;
    static std::map<std::pair<int, int>, PartModel> built;
    const std::pair<int, int> key{int(kind), variant};
    {
        // The lock is held for the lookup and the copy, then let go while the model is built, so a
        // slow build does not hold up other threads.
        std::lock_guard lock(guard);
        if (auto found = built.find(key); found != built.end()) return found->second;
    }
    PartModel model = BuildFamily(kind, variant);
    for (PartPiece& piece : model.pieces) {
        if (!piece.mesh) continue;
        // Done once per cached model, as simplifying a mesh costs far more than copying a pointer.
        // An empty result leaves the pointer null, which means that the piece has no lighter
        // copies.
        engine::LighterMeshes lighter = engine::LighterCopies(*piece.mesh, kLightCopyErrors, kLightCopyPixelError);
        if (!lighter.empty()) piece.lighter = std::make_shared<const engine::LighterMeshes>(std::move(lighter));
    }
    std::lock_guard lock(guard);
    // Two threads may have built the same key at once. Here emplace keeps the entry that came
    // first and drops the later one, so both callers end up with the same meshes.
    return built.emplace(key, std::move(model)).first->second;
}

// The variant is the number of earlier entries of the same kind. If the catalogue began with a
// spike, an eye and a spike, id 3 would look at the first two entries, count one spike and ask for
// spike variant 1.
PartModel BuildPartModelForId(int partId) {
    auto templates = PartTemplates();
    // The test for values below 1 comes first because a negative id cast to an unsigned size would
    // turn into a huge number.
    if (partId < 1 || std::size_t(partId) > templates.size()) return BuildPartModel(TypeDetal::Хоботок, 0);
    TypeDetal kind = templates[std::size_t(partId) - 1].typeDetal;
    int variant = 0;
    for (std::size_t i = 0; i + 1 < std::size_t(partId); ++i)
        if (templates[i].typeDetal == kind) ++variant;
    return BuildPartModel(kind, variant);
}

glm::quat FamilyToPartFrame(TypeDetal kind) {
    // The columns are the images of x, y and z: y goes to +z and z to -x, so the side facing the
    // viewer, -z, ends on +x. The third column is the cross product of the first two, so this is a
    // pure rotation, as quat_cast needs.
    glm::quat frame = glm::quat_cast(glm::mat3(glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0)));
    bool trails = kind == TypeDetal::Хвост || kind == TypeDetal::Ускоритель;
    // The right-hand factor acts first: half a turn about z takes -y to +y, which the frame then
    // takes to +z. It leaves z alone, so the face towards the viewer stays there.
    return trails ? frame * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) : frame;
}

// Places the pieces as SpawnPartModel does, but with matrices alone, so no scene is needed. For a
// part that does not trail, a vertex at (0, 1, 0) lands at z = kPartModelScale.
PartBounds PartModelBounds(const PartModel& model) {
    const glm::mat4 frame = glm::scale(glm::mat4_cast(FamilyToPartFrame(model.kind)), glm::vec3(kPartModelScale));
    std::map<std::string, glm::mat4, std::less<>> placed;
    PartBounds bounds;
    for (const PartPiece& piece : model.pieces) {
        auto parent = placed.find(piece.parent);
        // A piece with an empty or not yet placed parent hangs from the root, and here the root is
        // the part frame with its scale.
        const glm::mat4 above = parent == placed.end() ? frame : parent->second;
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), piece.position) *
                                glm::mat4_cast(engine::EulerToRotation(piece.eulerDegrees));
        const glm::mat4 at = above * local;
        // Recorded before the mesh test, because pivots and bones without a mesh still carry
        // children.
        placed[piece.name] = at;
        if (!piece.mesh) continue;
        for (const engine::Vertex& vertex : piece.mesh->Vertices()) {
            const glm::vec3 p(at * glm::vec4(vertex.position, 1.0f));
            // The first vertex sets both corners. Starting from the zero defaults would pull the
            // origin into the box even when the mesh lies away from it.
            bounds.min = bounds.empty ? p : glm::min(bounds.min, p);
            bounds.max = bounds.empty ? p : glm::max(bounds.max, p);
            bounds.empty = false;
        }
    }
    return bounds;
}

namespace {

std::shared_ptr<engine::Texture> WhiteTexture() {
    static std::shared_ptr<engine::Texture> white = [] {
        platform::Image image(1, 1);
        image.Set(0, 0, glm::vec4(1.0f));
        return std::make_shared<engine::Texture>(image, engine::TextureWrap::Clamp);
    }();
    return white;
}

}  // namespace

namespace {

// Whatever this reads from the model or the piece must also be in the key of DefaultPieceMaterial,
// or pieces that should look different would get the same material.
std::shared_ptr<engine::Material> MakePieceMaterial(const PartModel& model, const PartPiece& piece) {
    switch (piece.look) {
        case PieceLook::Skin: {
            SkinLook look;
            look.body = model.skinColour;
            look.marks = parts::Darker(model.skinColour, 0.35f);
            // Darker keeps the alpha of the skin, so the alpha of the marks is set after it.
            look.marks.a = 0.35f;
            look.seed = std::uint32_t(model.kind) + 11u;
            auto material = CreatureMaterial(look);
            material->impostors = true;  // small on screen, a piece is drawn as a picture of it
            return material;
        }
        case PieceLook::Accent: {
            SkinLook look;
            look.body = piece.colour;
            look.marks = glm::vec4(0.0f);
            auto material = CreatureMaterial(look);
            material->impostors = true;
            return material;
        }
        case PieceLook::Translucent: return GlossyMaterial(glm::vec4(1.0f));  // the colour is in the vertices
        case PieceLook::Glow: {
            auto material = SpriteMaterial(WhiteTexture(), true);
            material->SetColour("_Color", glm::vec4(1.0f));
            material->cullBackFaces = true;
            material->impostors = true;  // small on screen, a glow is drawn as a picture of the light it adds
            return material;
        }
    }
    return nullptr;
}

}  // namespace

PieceMaterial DefaultPieceMaterial() {
    return [](const PartModel& model, const PartPiece& piece) -> std::shared_ptr<engine::Material> {
        // Equal looks share one material, so many creatures' parts batch together. Nobody edits
        // these materials: a creature that recolours a piece gives it a material of its own.
        using Key = std::tuple<int, int, float, float, float, float, float, float, float, float>;
        // Shared by all the functions that DefaultPieceMaterial returns and used without a lock,
        // so call them from one thread at a time.
        static std::map<Key, std::shared_ptr<engine::Material>> cache;
        // Values that do not affect a look are blanked in the key, so they cannot split it into
        // needless materials. Two flames of different colours get one key, and so do equal teeth
        // on creatures with different skins.
        const glm::vec4 skin = piece.look == PieceLook::Skin ? model.skinColour : glm::vec4(0.0f);
        const bool colourInVertices = piece.look == PieceLook::Glow || piece.look == PieceLook::Translucent;
        const glm::vec4 own = colourInVertices ? glm::vec4(0.0f) : piece.colour;
        Key key{int(piece.look), piece.look == PieceLook::Skin ? int(model.kind) : -1, skin.r, skin.g, skin.b, skin.a,
                own.r, own.g, own.b, own.a};
        auto& material = cache[key];
        if (!material) material = MakePieceMaterial(model, piece);
        return material;
    };
}

// Works in two passes: first all objects with their places, then the renderers. A skinned piece
// may name bones that come later in the list, and they must exist by then.
engine::Object& SpawnPartModel(engine::World& world, const PartModel& model, engine::Object* parent, const PieceMaterial& material) {
    engine::Object& root = world.CreateObject("Part", parent);
    std::map<std::string, engine::Object*, std::less<>> byName;
    for (const PartPiece& piece : model.pieces) {
        auto found = byName.find(piece.parent);
        engine::Object& object = world.CreateObject(piece.name, found == byName.end() ? &root : found->second);
        object.transform.SetLocalPosition(piece.position);
        object.transform.SetLocalEulerAngles(piece.eulerDegrees);
        // Names must be unique within a model: a repeated name replaces the earlier object here,
        // and the second pass would then put both meshes on the later one.
        byName[piece.name] = &object;
    }
    for (const PartPiece& piece : model.pieces) {
        if (!piece.mesh) continue;
        engine::Object& object = *byName[piece.name];
        if (piece.boneNames.empty()) {
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            renderer.mesh = piece.mesh;
            renderer.lighter = piece.lighter;
            renderer.material = material(model, piece);
            continue;
        }
        auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.sharedMesh = piece.mesh;
        renderer.lighter = piece.lighter;
        renderer.material = material(model, piece);
        for (const std::string& bone : piece.boneNames) {
            auto boneObject = byName.find(bone);
            // A bone that is not found still takes a slot, because the vertices address bones by
            // their position in this list.
            renderer.bones.push_back(boneObject == byName.end() ? engine::Ref<engine::Object>() : boneObject->second->SelfRef());
        }
        // The weights and indices are parallel lists with one entry per vertex, so they must be
        // equally long.
        for (std::size_t i = 0; i < piece.boneWeights.size(); ++i) {
            engine::BoneWeights weights;
            weights.bones = piece.boneIndices[i];
            weights.weights = piece.boneWeights[i];
            renderer.weights.push_back(weights);
        }
        // Must come last: it takes the current pose as the rest pose, so the bones have to be
        // listed and standing in their places.
        renderer.BindCurrentPose();
    }
    return root;
}

}  // namespace vantrel::content
