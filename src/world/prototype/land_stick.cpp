/*
 * Turns one finger's position into a direction and a deflection kept in statics, so there is one
 * stick state for the whole program. TouchOn sets the centre that Touch measures from; TouchOff
 * clears the deflection and hides the pictures, but leaves the last direction standing.
 */
#include "world/prototype/land_stick.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/my_screen.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {

void JoyLandGame::OnStart() {
    joy0 = engine::Ref<JoyLandGame>(this);
    down = false;
    r = 0.0f;
    sin = 1.0f;
    cos = 0.001f;
    // A twentieth of the screen's width: 96 pixels on a screen 1920 wide.
    r0 = MyFramework::MyScreen::width * 40 / 800;
    Show(0.0f);
}

void JoyLandGame::PlaceAt(engine::ui::Image& image, glm::vec3 screen) const {
    auto rect = image.GetObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    auto canvas = image.GetObject().GetComponentInParent<engine::ui::Canvas>();
    const float scale = canvas ? std::max(canvas->ScaleFactor(), 1e-3f) : 1.0f;
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->pivot = {0.5f, 0.5f};
    // Screen pixels become canvas units: 300 pixels at a scale of 1.5 are 200 units. The floor on
    // the scale prevents a division by zero.
    rect->anchoredPosition = glm::vec2(screen) / scale;
}

void JoyLandGame::Show(float alpha) {
    if (im) im->colour.a = alpha;
    if (objIm) objIm->colour.a = alpha;
}

void JoyLandGame::TouchOn(glm::vec3 touch0) {
    down = true;
    pos0 = touch0;
    if (im) PlaceAt(*im, touch0);
    if (objIm) PlaceAt(*objIm, touch0);
    Show(kShownAlpha);
}

void JoyLandGame::Touch(glm::vec3 touch0) {
    const float a = pos0.x - touch0.x;
    const float b = pos0.y - touch0.y;
    float c = std::sqrt(a * a + b * b);
    // A finger still on the press point has no direction; this avoids dividing by zero.
    if (c == 0.0f) c = 0.01f;
    // The differences run from finger to centre, hence the minus signs: 30 right and 40 up gives
    // sin 0.8 and cos 0.6.
    sin = -b / c;
    cos = -a / c;
    if (cos == 0.0f) cos = 0.001f;
    r = std::min(glm::distance(glm::vec2(touch0), glm::vec2(pos0)), static_cast<float>(r0));
    if (im) PlaceAt(*im, {pos0.x + cos * r, pos0.y + sin * r, touch0.z});
}

void JoyLandGame::TouchOff() {
    r = 0.0f;
    down = false;
    Show(0.0f);
}

}  // namespace vantrel
