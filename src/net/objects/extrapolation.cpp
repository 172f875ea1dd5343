/*
 * Smooths and predicts values that arrive as occasional samples. NextValue or NextValueE stores a
 * sample with its time and derives a speed or flags a jump; GetValue or GetValueE then moves the
 * shown value now_ and clears the flag when it snaps. init_ is set by the first read, not by the
 * first sample, so samples before that read only replace each other. Each object holds a reference
 * to its ExtrapolationTime, which must outlive it.
 */
#include "net/objects/extrapolation.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"

namespace MyFramework::Network {
namespace {

constexpr float kSmoothingRate = 8.0f;
constexpr float kAngleJumpSquared = 8100.0f;  // a turn of more than 90 degrees from the shown angle

float Smooth(const ExtrapolationTime& time) { return std::clamp(kSmoothingRate * time.deltaTime(), 0.0f, 1.0f); }

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t) {
    // A quaternion and its negative are the same rotation; flipping the target makes the blend
    // take the shorter way round.
    const glm::quat target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::quat(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t,
                                    from.z + (target.z - from.z) * t));
}

}  // namespace

const ExtrapolationTime& ExtrapolationTime::Engine() {
    // Built once, but both functions look for the runtime on each call, so it may be created
    // before the runtime exists.
    static const ExtrapolationTime time{
        [] {
            if (!engine::Runtime::Exists()) return std::uint32_t{0};
            return static_cast<std::uint32_t>(engine::Runtime::Current().Time().UnscaledTime() * 1000.0);
        },
        [] { return engine::Runtime::Exists() ? static_cast<float>(engine::Runtime::Current().Time().DeltaTime()) : 0.0f; }};
    return time;
}

// --- one float ---

ExtrapolationValue::ExtrapolationValue(const ExtrapolationTime& time) : time_(time), timeLastUpdate_(time.milliseconds()) {}

void ExtrapolationValue::NextValue(float next) {
    const std::uint32_t now = time_.milliseconds();
    if (init_) {
        const float change = next - value_;
        // The jump is measured from the last sample, not from the shown value. The limit is
        // squared: 0.0025 means a change of more than 0.05.
        if (change * change > teleportMag_) {
            teleport_ = true;
            speed_ = 0;
        } else {
            const std::uint32_t elapsed = now - timeLastUpdate_;
            // Speed here is per millisecond, unlike the other two classes. An elapsed time of 0
            // would divide by zero, and one above 2000 says nothing about the current motion, so
            // both give speed 0.
            speed_ = elapsed >= 1 && elapsed <= maxTimeDelta ? change / static_cast<float>(elapsed) : 0.0f;
        }
    }
    value_ = next;
    timeLastUpdate_ = now;
}

float ExtrapolationValue::GetValue() {
    if (!init_) {
        now_ = value_;
        init_ = true;
        return now_;
    }
    const std::uint32_t elapsed = time_.milliseconds() - timeLastUpdate_;
    if (elapsed > maxTimeDelta) {
        // After a long silence this class goes straight to the last sample, where
        // ExtrapolationVector2 eases toward it.
        now_ = value_;
    } else if (teleport_) {
        now_ = value_;
        teleport_ = false;
        speed_ = 0;
    } else {
        now_ += (value_ + speed_ * static_cast<float>(elapsed) - now_) * Smooth(time_);
    }
    return now_;
}

void ExtrapolationValue::Reset() {
    init_ = false;
    teleport_ = false;
    speed_ = 0;
}

// --- a 2D point ---

ExtrapolationVector2::ExtrapolationVector2(float teleportMag, const ExtrapolationTime& time)
    : time_(time), timeLastUpdate_(time.milliseconds()), teleportMag_(teleportMag) {}

void ExtrapolationVector2::NextValue(glm::vec2 next) {
    const std::uint32_t now = time_.milliseconds();
    if (init_) {
        const glm::vec2 jump = next - now_;
        // The jump is measured from the shown point, while the speed below uses the last sample.
        // The default limit of 25 is a distance of 5.
        if (glm::dot(jump, jump) > teleportMag_) {
            teleport_ = true;
            speed_ = glm::vec2(0);
        } else {
            const float seconds = static_cast<float>(now - timeLastUpdate_) / 1000.0f;
            speed_ = seconds > 0 && seconds <= maxTimeDelta ? (next - value_) / seconds : glm::vec2(0);
        }
    }
    value_ = next;
    timeLastUpdate_ = now;
}

glm::vec2 ExtrapolationVector2::GetValue() {
    if (!init_) {
        now_ = value_;
        init_ = true;
        return now_;
    }
    const float seconds = static_cast<float>(time_.milliseconds() - timeLastUpdate_) / 1000.0f;
    if (seconds > maxTimeDelta) {
        // The server sends a point only when it changes: silence means the object stopped at the
        // last sample, not where the last speed would have carried it.
        teleport_ = false;
        speed_ = glm::vec2(0);
        now_ += (value_ - now_) * Smooth(time_);
        return now_;
    }
    if (teleport_) {
        now_ = value_;
        teleport_ = false;
        speed_ = glm::vec2(0);
    } else {
        // Samples 2 units apart and 0.2 s between them give a speed of 10 per second, so 0.1 s
        // later the target lies 1 unit past the last sample.
        now_ += (value_ + speed_ * seconds - now_) * Smooth(time_);
    }
    return now_;
}

void ExtrapolationVector2::Reset() {
    init_ = false;
    teleport_ = false;
    speed_ = glm::vec2(0);
}

// --- a rotation ---

ExtrapolationQuaternion::ExtrapolationQuaternion(const ExtrapolationTime& time) : time_(time), timeLastUpdate_(time.milliseconds()) {}

float ExtrapolationQuaternion::Smoothing() const { return Smooth(time_); }

float ExtrapolationQuaternion::ZAngle(const glm::quat& q) {
    // The z angle of the z, x, y Euler order.
    const float z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return glm::degrees(z);
}

// Records neither time nor angle, so GetValueE cannot follow samples fed through here; one object
// should keep to one mode.
void ExtrapolationQuaternion::NextValue(glm::quat next) { value_ = next; }

glm::quat ExtrapolationQuaternion::GetValue() {
    if (!init_) {
        now_ = value_;
        init_ = true;
    } else {
        now_ = Nlerp(now_, value_, Smoothing());
    }
    return now_;
}

void ExtrapolationQuaternion::NextValueE(glm::quat next) {
    const std::uint32_t now = time_.milliseconds();
    float angle = ZAngle(next);
    // The previous call may have left an angle beyond 180; it is brought back into range before
    // the new one is compared with it.
    if (valueZ_ > 180) valueZ_ -= 360;
    else if (valueZ_ < -180) valueZ_ += 360;
    if (init_) {
        float continued = angle;
        // Picks the shorter way across the +-180 seam. From 170 to -170 the sample becomes 190, a
        // turn of 20 degrees and not -340; from -170 to 170 the old angle becomes 190 instead,
        // giving -20.
        if ((angle < 0) != (valueZ_ < 0)) {
            if (angle < 0 && std::abs(angle + 360 - valueZ_) < std::abs(angle - valueZ_)) continued = angle + 360;
            else if (angle > 0 && std::abs(angle - (valueZ_ + 360)) < std::abs(angle - valueZ_)) valueZ_ += 360;
        }
        // The same seam handling against the shown angle, on local copies so the speed calculation
        // is not disturbed. Shown 175 and sample -100 compare as 175 and 260, 85 apart, so this is
        // no jump.
        const float shown = ZAngle(now_);
        float a = angle, d = shown;
        if ((angle < 0) != (shown < 0)) {
            if (angle < 0 && std::abs(angle + 360 - shown) < std::abs(angle - shown)) a = angle + 360;
            else if (angle > 0 && std::abs(angle - (shown + 360)) < std::abs(angle - shown)) d = shown + 360;
        }
        if ((d - a) * (d - a) > kAngleJumpSquared) {
            teleport_ = true;
            speedZ_ = 0;
        } else {
            const float seconds = static_cast<float>(now - timeLastUpdate_) / 1000.0f;
            speedZ_ = seconds > 0 && seconds <= maxTimeDelta ? (continued - valueZ_) / seconds : 0.0f;
        }
        angle = continued;
    }
    valueZ_ = angle;
    value_ = next;
    timeLastUpdate_ = now;
}

glm::quat ExtrapolationQuaternion::GetValueE() {
    if (!init_) {
        now_ = value_;
        init_ = true;
        return now_;
    }
    const float seconds = static_cast<float>(time_.milliseconds() - timeLastUpdate_) / 1000.0f;
    if (seconds <= maxTimeDelta && !teleport_) {
        // The target is rebuilt from the z angle alone, so any tilt about x or y in the samples
        // appears only when value_ is shown directly.
        tempQ_ = AboutZ(valueZ_ + seconds * speedZ_);
        now_ = Nlerp(now_, tempQ_, Smoothing());
    } else {
        teleport_ = false;
        speedZ_ = 0;
        now_ = value_;
    }
    return now_;
}

// value_ is kept, so feed a new sample before the next read, or that read shows the old one. The
// first sample after a reset gets no speed, as the one before it no longer counts.
void ExtrapolationQuaternion::Reset() {
    init_ = false;
    teleport_ = false;
    speedZ_ = 0;
}

}  // namespace MyFramework::Network
