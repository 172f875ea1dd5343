#pragma once
/// Draws remote objects where they would be now, between the server's few packages a second:
/// `ExtrapolationValue` (one float), `ExtrapolationVector2` (a 2D point) and
/// `ExtrapolationQuaternion` (a rotation, or its z angle alone). The owner feeds each received
/// sample to `NextValue` and asks `GetValue` once a frame. Each measures the speed between the last
/// two samples, moves the shown value toward the last sample plus that speed times the time since,
/// smooths the move by 8 x the frame time, snaps on a jump, and stops predicting when no sample has
/// come for 2 s: the value then rests on the last sample (the server sends only changes, so silence
/// means the object stopped there). `Reset` makes the next sample show at once. Main thread; no allocation.

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace MyFramework::Network {

/// Where the classes read time: frame milliseconds since start, and the frame's delta in seconds.
struct ExtrapolationTime {
    std::function<std::uint32_t()> milliseconds;
    std::function<float()> deltaTime;
    /// The engine's frame clock (zero time when no runtime exists).
    static const ExtrapolationTime& Engine();
};

class ExtrapolationValue {
public:
    static constexpr std::uint32_t maxTimeDelta = 2000;
    explicit ExtrapolationValue(const ExtrapolationTime& time = ExtrapolationTime::Engine());
    void NextValue(float next);
    float GetValue();
    void Reset();

private:
    const ExtrapolationTime& time_;
    float value_ = 0, speed_ = 0, now_ = 0;
    std::uint32_t timeLastUpdate_ = 0;
    bool init_ = false, teleport_ = false;
    float teleportMag_ = 0.0025f;
};

class ExtrapolationVector2 {
public:
    static constexpr float maxTimeDelta = 2.0f;
    explicit ExtrapolationVector2(const ExtrapolationTime& time = ExtrapolationTime::Engine()) : ExtrapolationVector2(25.0f, time) {}
    /// `teleportMag`: the largest squared distance from the shown point that is not a jump.
    explicit ExtrapolationVector2(float teleportMag, const ExtrapolationTime& time = ExtrapolationTime::Engine());
    void NextValue(glm::vec2 next);
    glm::vec2 GetValue();
    void Reset();

private:
    const ExtrapolationTime& time_;
    glm::vec2 value_{0}, speed_{0}, now_{0};
    std::uint32_t timeLastUpdate_ = 0;
    bool init_ = false, teleport_ = false;
    float teleportMag_;
};

class ExtrapolationQuaternion {
public:
    /// Seconds without a sample after which the angle stops turning.
    static constexpr float maxTimeDelta = 2.0f;
    explicit ExtrapolationQuaternion(const ExtrapolationTime& time = ExtrapolationTime::Engine());
    /// Plain mode: eases toward the last sample.
    void NextValue(glm::quat next);
    glm::quat GetValue();
    /// Angle mode, for rotations about z: extrapolates the z angle, continuous across +-180.
    void NextValueE(glm::quat next);
    glm::quat GetValueE();
    void Reset();
    /// The z angle of a rotation in degrees, -180..180.
    static float ZAngle(const glm::quat& rotation);

    bool debug = false;

private:
    float Smoothing() const;
    const ExtrapolationTime& time_;
    glm::quat value_{1, 0, 0, 0}, now_{1, 0, 0, 0}, tempQ_{1, 0, 0, 0};
    float valueZ_ = 0, speedZ_ = 0;
    std::uint32_t timeLastUpdate_ = 0;
    bool init_ = false, teleport_ = false;
};

}  // namespace MyFramework::Network
