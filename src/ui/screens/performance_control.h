#pragma once
/// PerformanceControl: the frames-a-second line of the pause menu. Every half second of real
/// time it takes a sample (frames since the last one over the seconds between), keeps the last
/// 120 (a minute) and shows the sample and their average, each coloured green from 40 fps,
/// yellow from 25 and red below. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

#include <glm/vec4.hpp>

#include <deque>
#include <string>

namespace vantrel::screens {

class PerformanceControl : public engine::Component {
public:
    static constexpr const char* fpsConst = " fps";
    static constexpr const char* fpsAvgConst = "Avg ";
    static constexpr float kGood = 40.0f;
    static constexpr float kFair = 25.0f;

    float updateInterval = 0.5f;  ///< seconds of real time between samples
    double lastInterval = 0.0;    ///< real time of the last sample
    int frames = 0;
    float fps = 0.0f;
    float fpsAverage = 0.0f;
    float fpsTotal = 0.0f;
    std::deque<float> fpsList;
    engine::Ref<engine::ui::Text> fpsText, fpsAvg;
    float timeNow = 0.0f;

    void OnStart() override;
    void OnFrame() override;
    /// One frame at real time `now` (seconds).
    void Count(double now);

    /// The samples kept: a minute's worth.
    std::size_t MaxSamples() const;
    static glm::vec4 ColourOf(float rate);
    /// `rate` with one decimal.
    static std::string OneDecimal(float rate);
};

}  // namespace vantrel::screens
