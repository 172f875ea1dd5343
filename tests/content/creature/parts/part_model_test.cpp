/*
 * Checks the part models themselves, without a scene: that each catalogue id builds a consistent
 * tree of named pieces, that stronger variants look larger, and that bad ids or variants still
 * give a part. A model is a flat list of pieces linked by parent names, so parents must come
 * before their children; the outline helper relies on that order as well. The named pieces asked
 * for in each kind are the ones that move or glow.
 */
#include "content/creature/parts/part_model.h"

#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace vantrel::content {
namespace {

/// The area of the part's outline box as the camera sees it (x and y of every vertex).
float SilhouetteArea(const PartModel& model) {
    // The box starts inside out, so the first vertex sets both corners.
    glm::vec2 low(1e9f), high(-1e9f);
    std::map<std::string, glm::vec3> offsets;
    for (const PartPiece& piece : model.pieces) {
        // Adds the piece's position to its parent's summed offset: a parent at y = 1 with a child
        // at 0.5 puts the child at 1.5. Rotations and scales are left out, so the result is an
        // estimate of the outline.
        glm::vec3 offset = piece.position + (piece.parent.empty() ? glm::vec3(0) : offsets[piece.parent]);
        offsets[piece.name] = offset;
        // Skipped only after its offset is stored, because pieces with a mesh may hang from one
        // without.
        if (!piece.mesh) continue;
        for (const engine::Vertex& vertex : piece.mesh->Vertices()) {
            glm::vec2 p(vertex.position.x + offset.x, vertex.position.y + offset.y);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    return (high.x - low.x) * (high.y - low.y);
}

TEST(PartModels, EveryCataloguePartBuildsAWholeTreeWithTheMovingPiecesOfItsKind) {
    const auto templates = PartTemplates();
    for (std::size_t index = 0; index < templates.size(); ++index) {
        SCOPED_TRACE(templates[index].nameChast);
        PartModel model = BuildPartModelForId(int(index) + 1);
        EXPECT_EQ(model.kind, templates[index].typeDetal);
        std::set<std::string> names;
        int meshes = 0;
        for (const PartPiece& piece : model.pieces) {
            // Looked up before the piece's own name goes in, so a piece naming itself as parent
            // fails too.
            EXPECT_TRUE(piece.parent.empty() || names.count(piece.parent)) << piece.name << " comes before its parent";
            EXPECT_TRUE(names.insert(piece.name).second) << "two pieces named " << piece.name;
            if (piece.mesh) {
                ++meshes;
                EXPECT_FALSE(piece.mesh->Indices().empty()) << piece.name;
                const std::size_t vertices = piece.mesh->Vertices().size();
                // An index at or past the vertex count would make the renderer read beyond the
                // mesh.
                EXPECT_TRUE(std::all_of(piece.mesh->Indices().begin(), piece.mesh->Indices().end(),
                                        [vertices](std::uint32_t index) { return index < vertices; }))
                    << piece.name;
            }
        }
        EXPECT_GT(meshes, 0);
        switch (model.kind) {
            case TypeDetal::Клюв:
            case TypeDetal::Хоботок2:
            case TypeDetal::Челюсть:
            case TypeDetal::Всеядная:
                EXPECT_TRUE(model.Find("JawLeft") && model.Find("JawRight"));
                EXPECT_GT(model.jawOpenDegrees, 0.0f);
                break;
            case TypeDetal::Глаз:
            case TypeDetal::ГлазНаНожке:
                EXPECT_TRUE(model.Find("Pupil") && model.Find("LidUp") && model.Find("LidDown"));
                EXPECT_FLOAT_EQ(model.Find("LidDown")->eulerDegrees.x, -180.0f);  // the open pose of the blink
                break;
            case TypeDetal::Хвост: {
                const PartPiece* skin = model.Find("TailSkin");
                ASSERT_NE(skin, nullptr);
                ASSERT_EQ(skin->boneWeights.size(), skin->mesh->Vertices().size());
                // The four weights blend bone movements into one position; a sum other than 1
                // would pull the skin out of shape as the tail bends.
                for (const auto& weights : skin->boneWeights) EXPECT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1.0f, 1e-5f);
                // Bones are bound by name, so each one must exist as a piece of the same model.
                for (const std::string& bone : skin->boneNames) EXPECT_NE(model.Find(bone), nullptr) << bone;
                break;
            }
            // The glow may be a single piece or the first of a numbered set, so either name is
            // accepted.
            case TypeDetal::Ускоритель: EXPECT_TRUE(model.Find("Glow") || model.Find("Glow0")); break;
            case TypeDetal::Стрела: EXPECT_NE(model.Find("Dart"), nullptr); break;
            default: break;
        }
    }
}

TEST(PartModels, StrongerVariantsOfAKindShowALargerOutline) {
    for (int kind = 0; kind < kTypeDetalCount; ++kind) {
        auto type = TypeDetal(kind);
        SCOPED_TRACE(kind);
        int variants = PartVariantCount(type);
        ASSERT_GE(variants, 1);
        // Compares each variant with the one before it and asks for over 5 percent more area:
        // after an outline of 2.0 the next must exceed 2.1. A kind with one variant has nothing to
        // compare.
        for (int variant = 1; variant < variants; ++variant)
            EXPECT_GT(SilhouetteArea(BuildPartModel(type, variant)), SilhouetteArea(BuildPartModel(type, variant - 1)) * 1.05f)
                << "variant " << variant;
    }
}

TEST(PartModels, AnIdOutsideTheCatalogueOrAVariantOutOfRangeStillGivesAPart) {
    EXPECT_EQ(BuildPartModelForId(0).kind, TypeDetal::Хоботок);
    // Ids below and above the catalogue both fall back to the same simple trunk.
    EXPECT_EQ(BuildPartModelForId(9999).kind, TypeDetal::Хоботок);
    // A variant past the end is taken to the last one: with three variants, 99 would give 2.
    EXPECT_EQ(BuildPartModel(TypeDetal::Шип, 99).variant, PartVariantCount(TypeDetal::Шип) - 1);
}

}  // namespace
}  // namespace vantrel::content
