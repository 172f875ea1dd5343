#pragma once
/// The shared movement command: where the player's creature should swim and how hard. Filled by
/// `Joy` from the tap cursor, the virtual stick, a gamepad or the keys; read by locomotion and
/// sent to the room server online. A plain value.

namespace MyFramework {

struct JoyParameters {
    float sin = 1.0f;         ///< y of the unit direction
    float cos = 0.0f;         ///< x of the unit direction
    float koef = 0.0f;        ///< strength, 0 to 1
    float distance = 100.0f;  ///< squared distance to the cursor's target (tap cursor); 100 after a reset
    bool move = false;        ///< the command asks to move

    JoyParameters() = default;
    JoyParameters(float koef, float sin, float cos, bool move, float distance)
        : sin(sin), cos(cos), koef(koef), distance(distance), move(move) {}

    /// Strength 0, pointing up, not moving, distance 100.
    static JoyParameters ResetValue() { return {}; }

    bool operator==(const JoyParameters&) const = default;
};

}  // namespace MyFramework
