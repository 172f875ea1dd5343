#pragma once
/// A clip: curves that move objects of a tree (position, Euler rotation, scale) and change
/// material properties of their renderers, plus named events at times. Clips loop or play once.
/// A plain value, shared by std::shared_ptr between the animations that play it.

#include "engine/animation/curve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,  ///< local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,
    MaterialFloat,                    ///< `materialProperty` of the object's renderer
    MaterialColourR, MaterialColourG, MaterialColourB, MaterialColourA,
};

struct CurveBinding {
    std::string path;              ///< the object below the animated one ("Jaw/Upper"); empty: itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string materialProperty;  ///< for material curves: "_Color", "_Gloss", ...
    Curve curve;
};

struct AnimationEvent {
    float time = 0.0f;  ///< seconds into the clip
    std::string name;   ///< what receivers switch on ("Bite", "Fire")
    float floatValue = 0.0f;
    std::string stringValue;
};

enum class WrapMode { Loop, Once };

struct AnimationClip {
    std::string name;
    float length = 0.0f;  ///< seconds; at least the longest curve
    WrapMode wrap = WrapMode::Loop;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  ///< kept sorted by time

    void AddCurve(CurveBinding binding);
    void AddEvent(AnimationEvent event);
};

}  // namespace engine
