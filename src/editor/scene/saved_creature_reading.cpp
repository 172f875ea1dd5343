#include "editor/scene/editor_setup.h"

#include "creature/model/part_catalogue.h"

#include <cmath>

namespace vantrel::editor {
namespace {

constexpr float kEmptyLengthReadsAs = 0.5f;
constexpr float kShortestBody = 0.2f;
constexpr float kLengthSliderSpan = 255.0f;
constexpr float kLengthSpan = 0.8f;

/// The catalogue index of the easiest part of a kind to have (lowest creature level, then the
/// first), or none when the catalogue has no part of that kind.
std::optional<std::size_t> FirstOfKind(std::span<const vantrel::Cube> entries, TypeDetal kind) {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const vantrel::Cube& entry = entries[index];
        if (entry.typeDetal != kind) continue;
        if (!best || entry.MonstrLevel < entries[*best].MonstrLevel) best = index;
    }
    return best;
}

}  // namespace

std::optional<std::array<DefaultPart, 3>> Spauwn::DefaultParts(std::span<const vantrel::Cube> entries, bool topIsJaw) {
    const auto eye = FirstOfKind(entries, TypeDetal::Глаз);
    const auto tail = FirstOfKind(entries, TypeDetal::Хвост);
    const auto mouth = FirstOfKind(entries, topIsJaw ? TypeDetal::Челюсть : TypeDetal::Хоботок);
    if (!eye || !tail || !mouth) return std::nullopt;
    return std::array<DefaultPart, 3>{{
        {*tail, {0, -1.35f, 0}, 0.36f},  // below
        {*mouth, {0, 1.35f, 0}, 0.4f},   // on top
        {*eye, {0, 0, -1.7f}, 0.55f},    // on the face
    }};
}

float Spauwn::OpeningLength(float stored) { return stored == 0 ? kEmptyLengthReadsAs : stored; }

float Spauwn::LengthSliderValue(float dl) { return (dl - kShortestBody) * kLengthSliderSpan / kLengthSpan; }

float Spauwn::ReadDopPow(float saved) { return std::fabs(saved) < kSmallestDopPow ? 0.0f : saved; }

std::int32_t Spauwn::ReadTexture(std::int32_t saved, std::size_t count) {
    return saved < 0 || static_cast<std::size_t>(saved) >= count ? 0 : saved;
}

}  // namespace vantrel::editor
