/*
 * Switches the editor's menu panels at two levels: `Category0` buttons swap the content of a tab,
 * and `Category` buttons swap the panel of a category. A category handler goes through `Open`,
 * which parks the previous panel, stops the rotators, records the new panel in `oldObj` and shows
 * it; only then does the handler set up its own rotator, angles and scale. Colour categories also
 * drive the transition that slides the pickers, and fill the sliders from the current body or
 * part. `Category0::Butt` reaches into the category level as well, parking its panel and stopping
 * its rotators.
 */
#include "editor/menus/menu_category.h"

#include "editor/body/body_shaper.h"
#include "editor/menus/colour_transition.h"
#include "editor/menus/part_ring.h"
#include "editor/menus/ring_rotator.h"
#include "editor/menus/widget_place.h"
#include "editor/panels/colour_sliders.h"
#include "editor/panels/part_properties_panel.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/core/game_constants.h"

#include <string_view>

namespace vantrel::editor {

namespace {

constexpr float kFrameScale = 1.11f;
constexpr float kOpenTabScale = 0.75f;
constexpr glm::vec3 kRingOpen{0, 0, 0};
constexpr glm::vec3 kColourRingRest{0, 0, -90};
// `CvetButt` puts the panel at -80 and gives the rotator -90 as `rot2`, so the two start 10
// degrees apart.
constexpr glm::vec3 kColourRingOpen{0, 0, -80};
constexpr glm::vec3 kTabContentTurn{0, 0, -90};
/// A ring of more buttons than this turns by 20 degrees for each further button.
constexpr std::size_t kButtonsInView = 4;
constexpr float kDegreesPerHiddenButton = 20.0f;

bool Named(const engine::Object& object, std::string_view a, std::string_view b) {
    return object.Name() == a || object.Name() == b;
}

/// A panel not shown is parked, and rests inactive so that nothing of it is drawn or pressed.
void Park(const engine::Ref<engine::Object>& panel) {
    engine::Object* object = panel.TryGet();
    if (!object) return;
    SetLocalPositionOf(*object, kParked);
    object->SetActive(false);
}

void Show(engine::Object& panel) {
    panel.SetActive(true);
    SetLocalPositionOf(panel, {0, 0, 0});
}

// Searches by name only while the reference is dead, so a reference set earlier wins and a failed
// search is tried again on the next call.
void FindOnce(engine::Ref<engine::Object>& found, const engine::World& world, const char* name) {
    if (!found.Alive()) found = world.Find(name);
}

engine::Ref<Sliders> FindSliders(const engine::World& world) {
    engine::Object* object = world.Find("Sliders").TryGet();
    return object ? object->GetComponent<Sliders>() : engine::Ref<Sliders>();
}

/// Sets a slider found on `object` and runs its handlers.
void SetSlider(const engine::Ref<engine::Object>& object, float value) {
    engine::Object* found = object.TryGet();
    if (!found) return;
    if (auto slider = found->GetComponent<engine::ui::Slider>()) slider->SetValue(value);
}

void SetToggle(const engine::Ref<engine::Object>& object, bool on) {
    engine::Object* found = object.TryGet();
    if (!found) return;
    if (auto toggle = found->GetComponent<engine::ui::Toggle>()) toggle->SetIsOn(on);
}

void Press(const engine::Ref<engine::Object>& object) {
    engine::Object* found = object.TryGet();
    if (!found) return;
    if (auto button = found->GetComponent<engine::ui::Button>()) button->Click();
}

}  // namespace

// ---- Category

void Category::OnStart() { FindOnce(plashka, GetWorld(), kFrameName); }

// Has no button of its own to ask for the world, so it takes it from the open panel or, failing
// that, from the frame. With neither alive it does nothing.
void Category::RotationOff() {
    engine::World* world = nullptr;
    if (engine::Object* open = oldObj.TryGet()) world = &open->GetWorld();
    if (!world) {
        if (engine::Object* frame = plashka.TryGet()) world = &frame->GetWorld();
    }
    if (!world) return;
    for (const char* name : kRotatorNames) {
        engine::Object* object = world->Find(name).TryGet();
        if (!object) continue;
        // Only the component is disabled; a handler that needs its rotator enables it again after
        // `Open`.
        if (auto rotator = object->GetComponent<RotetionC>()) rotator->SetEnabled(false);
    }
}

void Category::Open(engine::Object& panel) {
    // Must come before `RotationOff`: on the first opening `oldObj` is still empty, and the frame
    // is then the only way to the world.
    FindOnce(plashka, GetWorld(), kFrameName);
    if (oldObj.TryGet() != &panel) Park(oldObj);
    RotationOff();
    // Recorded only after the old panel is parked; set earlier, the reference to that panel would
    // be lost and it would stay on screen.
    oldObj = panel.SelfRef();
    Show(panel);
    if (engine::Object* frame = plashka.TryGet()) FrameOn(*frame, GetObject());
}

void Category::FrameScale(float scale) {
    if (engine::Object* frame = plashka.TryGet()) frame->transform.SetLocalScale(glm::vec3(scale));
}

void Category::Butt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Runs even when `obj` is dead, so the listed panels are hidden in any case. If the list holds
    // this button's own panel, `Open` activates it again.
    for (const engine::Ref<engine::Object>& other : panels) {
        if (engine::Object* object = other.TryGet()) object->SetActive(false);
    }
    engine::Object* panel = obj.TryGet();
    if (!panel) return;
    Open(*panel);
    if (RotetionC* rotator = rot.TryGet()) {
        // For these two panels the rotator keeps the ring it already had, and the limits below are
        // counted from that ring, not from the panel being opened.
        if (!Named(*panel, "Param", "Param2")) rotator->rod = obj;
        if (!Named(*panel, "ColorC", "ColorM")) {
            // Stays 0 when the ring is gone or has no `ChastiView`, which makes both limits 0.
            std::size_t count = 0;
            if (engine::Object* ring = rotator->rod.TryGet()) {
                if (auto view = ring->GetComponent<ChastiView>()) count = view->chasti.size();
            }
            // With 7 buttons this is (4 - 7) x 20 = -60 degrees; with 4 or fewer it is 0. The
            // counts are cast before the subtraction because an unsigned 4 - 7 would wrap to a
            // huge number.
            rotator->minRot = count > kButtonsInView
                                  ? (static_cast<float>(kButtonsInView) - static_cast<float>(count)) * kDegreesPerHiddenButton
                                  : 0.0f;
            rotator->maxRot = 0;
            rotator->SetEnabled(true);
        }
        rotator->rot = rotator->rot2 = kRingOpen;
    }
    panel->transform.SetLocalEulerAngles(kRingOpen);
    if (engine::Object* parent = GetObject().Parent()) parent->transform.SetLocalScale(glm::vec3(kOpenTabScale));
    if (Category0* tab = category0.TryGet()) tab->Resize(kOpenTabScale);
    FrameScale(kFrameScale);
}

void Category::CvetButt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    lalstCat = engine::Ref<Category>(this);
    engine::Object* panel = obj.TryGet();
    if (!panel) return;
    Open(*panel);
    if (RotetionC* rotator = rot.TryGet()) {
        rotator->rod = obj;
        // Read before the panel is turned to -80 below, so it holds the angles the panel had when
        // it was opened.
        rotator->rot = panel->transform.LocalEulerAngles();
        rotator->rot2 = kColourRingRest;
        // Has to follow `Open`, whose `RotationOff` would switch a listed rotator off again.
        rotator->SetEnabled(true);
    }
    panel->transform.SetLocalEulerAngles(kColourRingOpen);
    FrameScale(kFrameScale);
    engine::Ref<Sliders> sliders = FindSliders(GetWorld());
    if (Sliders* found = sliders.TryGet()) {
        found->CvetChast(cvet);
    } else {
        Svoictva::svetNum = cvet;
    }
    // Done before the sliders are checked, so the pickers move even in a scene without `Sliders`.
    // With both flags false it closes them.
    SetActiveColor(b1, b2);
    Sliders* found = sliders.TryGet();
    if (!found) return;
    // Setting the sliders runs their handlers, which write the same values back.
    if (b1) {
        // The slider runs opposite to the scale: a scale of 0.25 puts it at 0.75.
        SetSlider(found->colorTeloScale, 1 - MonstrChange::Scale);
        SetSlider(found->conture, MonstrChange::material.contur);
        SetSlider(found->slidersAlpha, MonstrChange::material.alpha);
        SetToggle(found->alphaInverse, MonstrChange::material.inverseAlpha);
        Press(found->teloOsnovButt);
    } else if (b2) {
        Press(found->chastOsnovButt);
        // The button above is pressed with or without a selected part, but the sliders are filled
        // only from a live one.
        if (Svoictva* part = Svoictva::sv.TryGet()) {
            SetSlider(found->colorChastScale, 1 - part->GetMainScale());
            SetSlider(found->contureChast, part->GetConture());
        }
    }
}

void Category::ButtPar() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Object* panel = obj.TryGet();
    if (!panel) return;
    Open(*panel);
    if (RotetionC* rotator = rot.TryGet()) {
        if (!Named(*panel, "Param", "Param2")) rotator->rod = obj;
        // Both angles equal the one given to the panel below, and the rotator is not enabled here.
        rotator->rot = rotator->rot2 = kColourRingRest;
    }
    panel->transform.SetLocalEulerAngles(kColourRingRest);
    FrameScale(kFrameScale);
    SetActiveColor(false, false);
}

void Category::SetNewCont() {
    Sliders* found = FindSliders(GetWorld()).TryGet();
    Svoictva* part = Svoictva::sv.TryGet();
    if (found && part) SetSlider(found->contureChast, part->GetConture());
}

// Either flag slides a picker in, and the body wins if both are set; two false flags bring the
// stats and camera back.
void Category::SetActiveColor(bool body, bool part) {
    ChooseColorPerehod* transition = ChooseColorPerehod::chooseColorPerehod.TryGet();
    if (!transition) return;
    if (body || part) {
        transition->OnColor(body, part);
    } else {
        transition->OffColor();
    }
}

// ---- Category0

void Category0::OnStart() {
    panel = GetWorld().Find(kContentName);
    FindFrames();
}

void Category0::FindFrames() {
    FindOnce(plashka, GetWorld(), kFrameName);
    FindOnce(plashka3, GetWorld(), Category::kFrameName);
}

void Category0::Butt() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Another tab ends the shaping of the body: its skeleton and segment rings go.
    if (MonstrChange::monstrChange) MonstrChange::monstrChange->ViewSkelet(false);
    for (const engine::Ref<engine::Object>& other : panels) {
        if (engine::Object* object = other.TryGet()) object->SetActive(false);
    }
    engine::Object* content = obj.TryGet();
    if (!content) return;
    FindFrames();
    if (oldObj.TryGet() != content) Park(oldObj);
    oldObj = obj;
    // Parking does not clear the reference, so `RotationOff` can still get the world from this
    // panel.
    Park(Category::oldObj);
    Category::RotationOff();
    Show(*content);
    content->transform.SetLocalEulerAngles(kTabContentTurn);
    content->transform.SetLocalScale({1, 1, 1});
    // Undoes the 0.75 that `Category::Butt` leaves on a tab.
    Resize(1);
    if (engine::Object* frame = plashka.TryGet()) FrameOn(*frame, GetObject());
    if (engine::Object* frame = plashka3.TryGet()) SetLocalPositionOf(*frame, kOutOfSight);
}

// Unlike `Butt`, leaves the open category panel, the rotators and the body's skeleton view as they
// are.
void Category0::CvetButt() {
    engine::Object* content = obj.TryGet();
    if (!content) return;
    FindFrames();
    if (oldObj.TryGet() != content) Park(oldObj);
    Show(*content);
    content->transform.SetLocalEulerAngles(kTabContentTurn);
    if (engine::Object* frame = plashka.TryGet()) FrameOn(*frame, GetObject());
    Svoictva::svetNum = cvet;
}

// Scales are set, not multiplied, so repeated calls do not add up. The icon keeps 1.2 times the
// factor: 0.9 for 0.75, 1.8 for 1.5.
void Category0::Resize(float f) {
    if (engine::Object* parent = GetObject().Parent()) parent->transform.SetLocalScale(glm::vec3(f));
    if (engine::ui::Image* icon = image.TryGet()) icon->GetObject().transform.SetLocalScale(glm::vec3(1.2f * f));
}

// ---- ResizeRedactorButton

void ResizeRedactorButton::Resize() {
    if (Category0* tab = tr.TryGet()) tab->Resize(1.5f);
    for (const engine::Ref<engine::Object>* away : {&t1, &t2, &t3, &t4, &t5}) {
        if (engine::Object* object = away->TryGet()) SendFarAway(*object);
    }
}

}  // namespace vantrel::editor
