#pragma once
// Test helpers for anything that draws: an offscreen window with a GL ES context, a place for
// screenshots, and checks on the average colour of a region so a blank or black frame fails.

#include "platform/files/file_io.h"
#include "platform/picture/image.h"
#include "platform/picture/png_codec.h"
#include "platform/window/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_render {

/// Opens the offscreen window once for the test (each test runs in its own process). It stays
/// open until the process ends: closing it unloads the GL driver, whose few allocations a leak
/// check would then count as ours.
inline platform::Window& OffscreenWindow() {
    static platform::Window* window = [] {
        std::string error;
        platform::WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        auto opened = platform::Window::Open(settings, error);
        if (!opened) ADD_FAILURE() << error;
        return opened.release();
    }();
    return *window;
}

/// build/screens/<name>.png; people look at these. Test programs live in build/tests/.
inline std::string ScreenshotPath(const std::string& name) {
    if (const char* build = std::getenv("VANTREL_BUILD_DIR")) return std::string(build) + "/screens/" + name + ".png";
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    return folder + "../screens/" + name + ".png";
}

inline void SaveScreenshot(const platform::Image& image, const std::string& name) {
    const std::filesystem::path path = ScreenshotPath(name);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    EXPECT_TRUE(platform::WriteFileAtomically(path, platform::EncodePng(image))) << path;
}

/// A region of an image as fractions of its size (x from the left, y from the top).
struct Region {
    float x, y, width, height;
};

inline glm::vec4 AverageOf(const platform::Image& image, Region region) {
    return image.AverageColour(int(region.x * float(image.width)), int(region.y * float(image.height)),
                               std::max(1, int(region.width * float(image.width))), std::max(1, int(region.height * float(image.height))));
}

/// The mean brightness (0..1) of a region; a black or blank frame reads near 0 or uniform.
inline float BrightnessOf(const platform::Image& image, Region region) {
    glm::vec4 mean = AverageOf(image, region);
    return (mean.r + mean.g + mean.b) / 3.0f;
}

inline void ExpectRegionColour(const platform::Image& image, Region region, glm::vec4 expected, float tolerance) {
    glm::vec4 mean = AverageOf(image, region);
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(mean[channel], expected[channel], tolerance) << "channel " << channel << " of region at " << region.x << ","
                                                                  << region.y;
}

}  // namespace testing_render
