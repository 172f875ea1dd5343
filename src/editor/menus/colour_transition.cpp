#include "editor/menus/colour_transition.h"

#include "editor/body/body_shaper.h"
#include "editor/menus/widget_place.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace vantrel::editor {

namespace {

/// A straight step of at most `maxStep` toward `target` that stops exactly on it.
glm::vec3 StepToward(glm::vec3 from, glm::vec3 target, float maxStep) {
    const glm::vec3 delta = target - from;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (distance <= maxStep || distance == 0.0f) return target;
    return from + delta * (maxStep / distance);
}

/// Stats that are widgets move in canvas units: one world unit of the stats' slide is this many.
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

bool IsWidget(const engine::Object& object) { return object.GetComponent<engine::ui::RectTransform>().Alive(); }

/// Where a stats object is: its world position, or a widget's local position in world units.
glm::vec3 StatsPosition(const engine::Object& object) {
    return IsWidget(object) ? LocalPositionOf(object) / kCanvasUnitsPerWorldUnit : object.transform.Position();
}

void SetStatsPosition(engine::Object& object, glm::vec3 position) {
    if (IsWidget(object)) {
        SetLocalPositionOf(object, position * kCanvasUnitsPerWorldUnit);
    } else {
        object.transform.SetPosition(position);
    }
}

}  // namespace

void ChooseColorPerehod::OnStart() {
    chooseColorPerehod = engine::Ref<ChooseColorPerehod>(this);
    // The camera pans by its own rule; handed over as a stats object as well it would slide twice.
    for (engine::Ref<engine::Object>& stat : stats) {
        if (stat.Alive() && stat == camTrans) stat.Reset();
    }
    if (engine::Object* picker = colors[0].TryGet()) posColors0 = LocalPositionOf(*picker);
    for (std::size_t k = 0; k < stats.size(); ++k) {
        if (engine::Object* object = stats[k].TryGet()) posStats0[k] = cellStats[k] = StatsPosition(*object);
    }
    const glm::vec3 parked = posColors0 + glm::vec3(n, 0, 0);
    for (std::size_t k = 0; k < colors.size(); ++k) {
        cellColors[k] = parked;
        if (engine::Object* picker = colors[k].TryGet()) SetLocalPositionOf(*picker, parked);
    }
    if (engine::Object* camera = camTrans.TryGet()) camPos0 = camCell = camera->transform.Position();
    SetEnabled(false);
}

void ChooseColorPerehod::OnColor(bool body, bool part) {
    b1 = body;
    b2 = part;
    for (std::size_t k = 0; k < stats.size(); ++k) cellStats[k] = posStats0[k] + glm::vec3(kStatsShift, 0, 0);
    if (body) {
        cellColors[0] = posColors0;
        cellColors[1].x = posColors0.x + n;
    } else if (part) {
        cellColors[1] = posColors0;
        cellColors[0].x = posColors0.x + n;
    }
    camCell.x = camPos0.x + kCameraShift;
    // The drag hint beside the selected part would reach under the picker.
    if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet(); shaper && shaper->helper)
        shaper->helper->GetObject().SetActive(false);
    SetEnabled(true);
}

void ChooseColorPerehod::OffColor() {
    b1 = b2 = false;
    cellStats = posStats0;
    camCell = camPos0;
    for (glm::vec3& cell : cellColors) cell.x = posColors0.x + n;
    SetEnabled(true);
}

void ChooseColorPerehod::OnFrame() {
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    for (std::size_t k = 0; k < stats.size(); ++k) {
        if (engine::Object* object = stats[k].TryGet())
            SetStatsPosition(*object, StepToward(StatsPosition(*object), cellStats[k], kStatsSpeed * dt));
    }
    for (std::size_t k = 0; k < colors.size(); ++k) {
        if (engine::Object* picker = colors[k].TryGet())
            SetLocalPositionOf(*picker, StepToward(LocalPositionOf(*picker), cellColors[k], kPickerSpeed * dt));
    }
    if (engine::Object* camera = camTrans.TryGet())
        camera->transform.SetPosition(StepToward(camera->transform.Position(), camCell, kCameraSpeed * dt));
    // The shortcut waits for the part picker to be exactly where it was sent.
    if (actChange) {
        engine::Object* part = colors[1].TryGet();
        if (part && LocalPositionOf(*part).x == cellColors[1].x) {
            auto action = std::move(actChange);
            actChange = nullptr;
            action();
        }
    }
}

}  // namespace vantrel::editor
