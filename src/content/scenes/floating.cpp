#include "content/scenes/floating.h"

namespace vantrel::content {

std::shared_ptr<engine::AnimationClip> FloatingClip(float period, float height, float degrees, float baseY) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "float";
    using engine::AnimatedProperty;
    using engine::Curve;
    float q = period * 0.25f;
    clip->AddCurve({"", AnimatedProperty::PositionY, "",
                    Curve({{0, baseY}, {q, baseY + height}, {2 * q, baseY}, {3 * q, baseY - height}, {period, baseY}})});
    clip->AddCurve({"", AnimatedProperty::RotationZ, "",
                    Curve({{0, 0}, {q, degrees}, {2 * q, 0}, {3 * q, 360.0f - degrees}, {period, 0}})});
    return clip;
}

}  // namespace vantrel::content
