#pragma once
/// Sliders: the colour sliders of the editor ("Sliders"): body texture scale, contour, alpha and
/// its inverse, part texture scale and contour, and the buttons that open the body's or the
/// part's first colour slot. Its slot buttons forward to the part panel. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace vantrel::editor {

class Sliders : public engine::Component {
public:
    /// The scene object that carries it.
    static constexpr const char* kObjectName = "Sliders";

    /// Body sliders: texture scale, contour, alpha, and the inverse-alpha toggle's object.
    engine::Ref<engine::Object> colorTeloScale, conture, slidersAlpha, alphaInverse;
    /// Part sliders: texture scale and contour.
    engine::Ref<engine::Object> colorChastScale, contureChast;
    /// The buttons that open the body's and the part's colour slot 0.
    engine::Ref<engine::Object> teloOsnovButt, chastOsnovButt;
    /// Other scene references: the panel, widths, body colour and parameter groups, part colour
    /// and parameter groups, and two colour objects.
    engine::Ref<engine::Object> obj, sher, cvetSush, parSush, cvetChast, parChast, col, col2;

    /// Set while the body's (`o`) or the part's (`s`) colour panel is open; cleared at start.
    static inline bool o = false, s = false;
    /// The local position of `obj` when it started.
    static inline glm::vec3 pos{0.0f};

    /// Part slot a: `Svoictva::SmenaCveta(a)`.
    void CvetChast(std::int32_t a);
    /// Body colour, body parameters, part parameters: slot 1.
    void CvetSush();
    void ParSush();
    void ParChast();

    void OnStart() override;
};

}  // namespace vantrel::editor
