#pragma once
/// ChooseColorPerehod ("colour choice transition"), on the scene object "Canvas": opening a colour
/// category slides the stats aside, pans the camera so the body stands clear of the picker, hides
/// the drag hint and slides the matching colour picker in; closing it brings everything back.
/// Stats and camera move in world units, the pickers in local (canvas) units, each by
/// straight-line steps that stop exactly on the target.
/// `actChange` runs once when the part picker has arrived where it was sent. Main thread only.

#include "engine/scene/component.h"

#include <array>
#include <functional>

#include <glm/vec3.hpp>

namespace vantrel::editor {

class ChooseColorPerehod : public engine::Component {
public:
    static constexpr float kStatsSpeed = 8.0f;      ///< world units a second
    static constexpr float kPickerSpeed = 1200.0f;  ///< canvas units a second
    static constexpr float kCameraSpeed = 3.2f;     ///< world units a second
    static constexpr float kStatsShift = 8.0f;
    /// Brings the body clear of the picker at the right, into the space left of it.
    static constexpr float kCameraShift = 1.6f;

    static inline engine::Ref<ChooseColorPerehod> chooseColorPerehod;

    /// The two stats objects (world positions) and the two pickers (0 body, 1 part; local).
    std::array<engine::Ref<engine::Object>, 2> stats;
    std::array<engine::Ref<engine::Object>, 2> colors;
    /// The x offset that parks a picker.
    float n = 800;
    std::array<glm::vec3, 2> posStats0{};
    std::array<glm::vec3, 2> cellStats{};
    glm::vec3 posColors0{0, 0, 0};
    std::array<glm::vec3, 2> cellColors{};
    /// The main camera, its rest position and target.
    engine::Ref<engine::Object> camTrans;
    glm::vec3 camPos0{0, 0, 0};
    glm::vec3 camCell{0, 0, 0};
    /// Runs once the part picker has reached its target.
    std::function<void()> actChange;
    // Work values.
    int i = 0;
    bool b1 = false, b2 = false;

    void OnColor(bool b1, bool b2);
    void OffColor();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace vantrel::editor
