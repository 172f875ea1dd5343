/*
 * Builds the stored form of one part and of the body from the passed values alone. The mirror code
 * is settled first, because it decides whether place and turn are flipped.
 */
#include "editor/scene/part_registry.h"

#include <algorithm>

namespace vantrel::editor {
namespace {

using Mirror = ChastParameters::Mirror;

constexpr float kShortestBody = 0.2f;
constexpr float kLongestBody = 1.0f;
constexpr float kHalfTurn = 180.0f;

Mirror MirrorCode(const PlacedPartState& part) {
    // The mirror flag outranks the side, so a mirrored part never gets a side code. Otherwise x =
    // 0.01 still counts as left.
    if (part.mirrored) return part.hasTwin ? Mirror::Mirror : Mirror::Mirror_tempOff;
    return part.localPosition.x > AllObjects::kRightSideX ? Mirror::Rigth : Mirror::Left;
}

}  // namespace

ChastParameters AllObjects::ToPartRecord(const PlacedPartState& part) {
    const Mirror code = MirrorCode(part);
    glm::vec3 position = part.localPosition;
    glm::vec3 turn{part.poworot.x - part.pow, part.poworot.y, part.poworot.z};
    // A right-side part is stored as its left-side mirror image.
    if (code == Mirror::Rigth) {
        // For example, x 0.4 with turn (10, 30, 90) becomes x -0.4 with turn (10, -30, -90).
        position.x = -position.x;
        turn.y = -turn.y;
        turn.z = turn.z - kHalfTurn;
    }
    return ChastParameters(part.id, position, turn, part.scale, part.pow, code, part.level, part.materials);
}

TeloParameters AllObjects::ToBodyRecord(const MaterialCollectionKey& material, float length, const std::array<float, 6>& widths) {
    return TeloParameters(material, std::clamp(length, kShortestBody, kLongestBody), widths);
}

}  // namespace vantrel::editor
