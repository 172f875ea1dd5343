/*
 * Measures the frame rate in real time, so the pause's slowed game time does not distort it.
 * OnStart marks where the first interval begins, and OnFrame hands each frame to Count, which
 * takes a sample when the interval is over. A running total beside the queue of samples gives the
 * average without adding them all up.
 */
#include "ui/screens/performance_control.h"

#include "engine/scene/world.h"

#include <fmt/format.h>

namespace vantrel::screens {

void PerformanceControl::OnStart() {
    lastInterval = GetWorld().Time().RealTime();
    // Until the first half second has been measured the lines say so rather than stand empty.
    if (engine::ui::Text* line = fpsText.TryGet()) line->SetText(std::string("--") + fpsConst);
    if (engine::ui::Text* line = fpsAvg.TryGet()) line->SetText(fpsAvgConst + std::string("--") + fpsConst);
}

void PerformanceControl::OnFrame() { Count(GetWorld().Time().RealTime()); }

// 60 / 0.5 gives 120 samples; an interval of zero or less keeps one.
std::size_t PerformanceControl::MaxSamples() const { return updateInterval > 0.0f ? std::size_t(60.0f / updateInterval) : 1; }

// Judges the unrounded rate: 39.96 is shown as 40.0 but coloured yellow.
glm::vec4 PerformanceControl::ColourOf(float rate) {
    if (rate >= kGood) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (rate >= kFair) return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    return {1.0f, 0.0f, 0.0f, 1.0f};
}

std::string PerformanceControl::OneDecimal(float rate) { return fmt::format("{:.1f}", rate); }

void PerformanceControl::Count(double now) {
    ++frames;
    timeNow = float(now);
    const double elapsed = now - lastInterval;
    if (elapsed <= double(updateInterval)) return;
    // Divides by the time that really passed, not by the nominal interval: 31 frames in 0.51 s
    // give 60.8.
    fps = float(double(frames) / elapsed);
    fpsList.push_back(fps);
    fpsTotal += fps;
    // The oldest sample leaves the total before it leaves the queue, so the two keep matching.
    if (fpsList.size() > MaxSamples()) {
        fpsTotal -= fpsList.front();
        fpsList.pop_front();
    }
    if (engine::ui::Text* line = fpsText.TryGet()) {
        line->colour = ColourOf(fps);
        line->SetText(OneDecimal(fps) + fpsConst);
    }
    fpsAverage = fpsTotal / float(fpsList.size());
    if (engine::ui::Text* line = fpsAvg.TryGet()) {
        line->colour = ColourOf(fpsAverage);
        line->SetText(fpsAvgConst + OneDecimal(fpsAverage) + fpsConst);
    }
    // The next interval starts at this frame, so one long stall gives a single low sample and no
    // burst of samples to catch up.
    frames = 0;
    lastInterval = now;
}

}  // namespace vantrel::screens
