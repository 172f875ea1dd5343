/*
 * Lays out the editor's part panel, its preview frame and two slider panels, and connects them to
 * three behaviour components: one on the camera, one on the panel and one on the colour sliders'
 * object. Small adapter components stand between widgets and behaviour where a value has to be
 * converted, a slot number added or the target looked up at call time. The components refer to
 * each other, so creation order matters: the slider panels come first, the part panel takes
 * references to them, and the pattern sliders are wired only once that panel exists. Text fitting
 * comes last, when the labels are in place.
 */
#include "content/editor/panels_part_panel.h"

#include "content/editor/panels_fit.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "editor/body/body_shaper.h"
#include "framework/ui-effects/message_texts.h"

#include <string>

namespace vantrel::content::editor {
namespace {

using MyFramework::message_texts::LookUp;
using vantrel::editor::CubeC;
using vantrel::editor::Sliders;
using vantrel::editor::Svoictva;

constexpr float kPanelWidth = 400.0f;
/// From the top right down to just above the Save button.
constexpr float kPanelHeight = 600.0f;
constexpr float kFrameSize = 160.0f;
constexpr float kSliderPanelWidth = 330.0f;
// Pitch of one captioned slider: a 20-high caption and a 28-high slider take 48, which leaves a
// gap of 4.
constexpr float kSliderRow = 52.0f;
constexpr float kSlotSize = 48.0f;
constexpr int kSlotCount = 3;

/// SlotButton: one colour-slot button of the part panel; opens slot `slot` of the part.
class SlotButton : public engine::Component {
public:
    engine::Ref<Sliders> sliders;
    // Counted from 1, unlike the loop index that creates the buttons.
    int slot = 1;
    void Press() {
        if (sliders) sliders->CvetChast(slot);
    }
};

/// PatternSliders: the part's texture-scale and contour sliders. The scale slider runs the other
/// way from the scale (a finer pattern to the right), as the colour menu sets it.
class PatternSliders : public engine::Component {
public:
    engine::Ref<Svoictva> panel;
    void Scale(float value) {
        // Flips the slider's 0 to 1 range: a slider at 0.25 sends 0.75, so moving right lowers the
        // scale.
        if (panel) panel->SmenaMainScale(1.0f - value);
    }
    void Contour(float value) {
        if (panel) panel->SmenaContur(value);
    }
};

/// BodySliders: the body's length and width sliders, handed to the body shaper of the scene.
class BodySliders : public engine::Component {
public:
    void Length(float value) {
        // The shaper is looked up on each change rather than stored, so the sliders can be built
        // before it exists; until then a change does nothing.
        if (vantrel::editor::MonstrChange::monstrChange) vantrel::editor::MonstrChange::monstrChange->Dlina(value);
    }
    void Width(float value) {
        if (vantrel::editor::MonstrChange::monstrChange) vantrel::editor::MonstrChange::monstrChange->Shirina(value);
    }
};

/// MirrorToggle: the part panel's mirror toggle, handed to the body shaper that mirrors the
/// selected part (and shows the toggle's state back without firing it).
class MirrorToggle : public engine::Component {
public:
    void Changed(bool /*on*/) {
        // The new state is not passed on: the shaper is only told that the toggle changed. Setting
        // the toggle from code with notification would therefore call the shaper again.
        if (vantrel::editor::MonstrChange::monstrChange) vantrel::editor::MonstrChange::monstrChange->ChangeHasMirror();
    }
};

/// A caption over a slider; the slider is returned.
engine::ui::Slider& AddSlider(engine::Object& panel, std::string_view key, const std::string& name, float y, float low,
                              float high) {
    const float inner = kSliderPanelWidth - 2 * theme::kSpacing;
    Label(panel, LookUp(key), name + "Caption")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .NoWrap()
        .Size(inner, 20.0f)
        .Anchor({0.5f, 1.0f})
        .Pivot({0.5f, 1.0f})
        .At(0.0f, y);
    // The slider hangs 20 below `y`, right under the caption, so callers step `y` by kSliderRow
    // for each slider.
    auto slider =
        Slider(panel, name).Range(low, high).Size(inner, 28.0f).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, y - 20.0f);
    return slider.Slider();
}

/// A panel of sliders at the lower left; the part sliders and the body sliders share the place
/// and slide in and out of it.
PanelBuilder SliderPanel(engine::Object& canvas, const std::string& name, int rows) {
    // Four rows give 208 plus a spacing above and below, two rows give 104 plus the same. Callers
    // start their first row one spacing below the top to match.
    const float height = float(rows) * kSliderRow + 2 * theme::kSpacing;
    auto panel = Panel(canvas, name).Colour(theme::kPanel).Size(kSliderPanelWidth, height);
    // The corner is the same whatever the height, so both panels cover each other when shown
    // together.
    panel.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing, theme::kSpacing);
    return panel;
}

engine::Ref<engine::ui::Text> AddText(engine::Object& panel, const std::string& name, float size, float y, float height,
                                      glm::vec4 colour, bool bold = false) {
    const float inner = kPanelWidth - 2 * theme::kSpacing;
    auto label = Label(panel, "", name).Style(size).Colour(colour).Bold(bold).Size(inner, height);
    label.Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, y);
    // Keeps short text at the top of its box, so the lines stay at their laid-out heights when a
    // box such as the abilities' is only partly filled.
    label.Text().verticalAlignment = engine::ui::VerticalAlignment::Top;
    return engine::Ref<engine::ui::Text>(&label.Text());
}

}  // namespace

PartPanelWidgets BuildPartPanel(engine::Object& canvas, engine::Object& camera) {
    PartPanelWidgets made;
    // Created before the sliders because their listeners bind to it.
    auto& controller = camera.AddComponent<CubeC>();
    made.controller = engine::Ref<CubeC>(&controller);

    // The colour sliders' holder and the two slider panels.
    auto slidersObject = Widget(canvas, Sliders::kObjectName).Size(10.0f, 10.0f);
    auto& colourSliders = slidersObject.Object().AddComponent<Sliders>();
    made.sliders = engine::Ref<Sliders>(&colourSliders);

    auto partSliders = SliderPanel(canvas, "PartSliders", 4);
    controller.sliderObjSize = engine::Ref<engine::ui::Slider>(
        &AddSlider(partSliders, "Размер", "Size", -theme::kSpacing, 0, 255));
    controller.sliderObjPov = engine::Ref<engine::ui::Slider>(
        &AddSlider(partSliders, "Поворот", "Turn", -theme::kSpacing - kSliderRow, 0, 255));
    engine::ui::Slider& partScale = AddSlider(partSliders, "Масштаб узора", "PatternScale", -theme::kSpacing - 2 * kSliderRow, 0,
                                              1);
    engine::ui::Slider& partContour = AddSlider(partSliders, "Контур", "Contour", -theme::kSpacing - 3 * kSliderRow, 0, 1);
    controller.sliderObjSize->AddListener(engine::Callback<float>(made.controller, &CubeC::Razmer));
    controller.sliderObjPov->AddListener(engine::Callback<float>(made.controller, &CubeC::Povorot));
    // 127.5 is the middle of 0 to 255. The listeners are already attached, so the silent setter is
    // needed: a notifying one would run Razmer and Povorot during the build, before the controller
    // has its panel.
    controller.sliderObjSize->SetValueWithoutNotify(127.5f);
    controller.sliderObjPov->SetValueWithoutNotify(127.5f);
    // The colour sliders' component takes the slider objects, not the slider components. The
    // pattern handlers for these two are attached at the end, once the part panel is there.
    colourSliders.colorChastScale = partScale.GetObject().SelfRef();
    colourSliders.contureChast = partContour.GetObject().SelfRef();
    made.partSliders = partSliders.Object().SelfRef();

    auto bodySliders = SliderPanel(canvas, "BodySliders", 2);
    controller.sliderDlCreature = engine::Ref<engine::ui::Slider>(
        &AddSlider(bodySliders, "Длина", "Length", -theme::kSpacing, 0, 255));
    controller.sliderShirinaCreature = engine::Ref<engine::ui::Slider>(
        &AddSlider(bodySliders, "Ширина", "Width", -theme::kSpacing - kSliderRow, 0, 255));
    // The handler sits on the slider panel itself, so it lives as long as the sliders that call
    // it.
    auto& bodyHandlers = bodySliders.Object().AddComponent<BodySliders>();
    controller.sliderDlCreature->AddListener(
        engine::Callback<float>(engine::Ref<BodySliders>(&bodyHandlers), &BodySliders::Length));
    controller.sliderShirinaCreature->AddListener(
        engine::Callback<float>(engine::Ref<BodySliders>(&bodyHandlers), &BodySliders::Width));
    made.bodySliders = bodySliders.Object().SelfRef();
    colourSliders.obj = slidersObject.Object().SelfRef();
    colourSliders.sher = controller.sliderShirinaCreature->GetObject().SelfRef();

    // The part panel at the right and the preview frame that stands to its left.
    auto holder = Widget(canvas, "PartPanelHolder").Size(kPanelWidth, kPanelHeight).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f});
    holder.At(-theme::kSpacing, -theme::kSpacing);
    auto frame = Panel(holder, "PreviewFrame").Colour(theme::kPanelRaised).Size(kFrameSize, kFrameSize);
    frame.Anchor({0.0f, 0.5f}).Pivot({1.0f, 0.5f}).At(500.0f, -115.0f);
    auto backdrop = Panel(frame, "PreviewBackdrop").Fill(6.0f).Colour(theme::kTrack);
    // The preview model in the frame takes the press (it becomes the part), not the frame.
    frame.Image().raycastTarget = false;
    // The backdrop covers the inside of the frame, so it must let presses through as well, or it
    // would take them in the frame's place.
    backdrop.Image().raycastTarget = false;
    auto panelObject = Panel(holder, "PanelChar").Colour(theme::kPanel).Fill();
    auto& panel = panelObject.Object().AddComponent<Svoictva>();
    made.panel = engine::Ref<Svoictva>(&panel);
    made.previewFrame = frame.Object().SelfRef();
    panel.fonIm = engine::Ref<engine::ui::Image>(&panelObject.Image());
    // Remembers the sprite the panel was built with, so the normal frame can be put back after
    // redRamka has been shown.
    panel.normalRamka = panelObject.Image().sprite;
    panel.redRamka = UiSprite("rounded");
    // The panel gets both slider panels and the preview objects by reference, which is why those
    // are built before this point.
    panel.sliders = made.partSliders;
    panel.slidersMon = made.bodySliders;
    panel.toblack = made.previewFrame;
    panel.black = backdrop.Object().SelfRef();

    // `y` is the top of the next text, running downwards from the panel's top edge. Each step is
    // the height just used plus a small gap, as in 40 and then 42; after changing a height, change
    // the step below it too. The description starts 270 below the first line and is 62 high.
    float y = -theme::kSpacing;
    panel.nameText = AddText(panelObject, "Name", theme::kTitle, y, 40.0f, theme::kText, true);
    y -= 42.0f;
    panel.levelText = AddText(panelObject, "Level0", theme::kBody, y, 28.0f, theme::kAccent);
    y -= 30.0f;
    panel.cenaText = AddText(panelObject, "Price", theme::kBody, y, 28.0f, theme::kWarm);
    y -= 30.0f;
    panel.reqLevelText = AddText(panelObject, "RequiredLevel", theme::kCaption, y, 24.0f, theme::kTextMuted);
    y -= 30.0f;
    panel.sposobText = AddText(panelObject, "Sposobn", theme::kCaption, y, 90.0f, theme::kText);
    y -= 92.0f;
    AddText(panelObject, "ABonus", theme::kCaption, y, 44.0f, theme::kPositive);
    y -= 46.0f;
    panel.opisanText = AddText(panelObject, "Description", theme::kCaption, y, 62.0f, theme::kTextMuted);

    // Colour slots, copy and paste, above the dialogs' buttons.
    const float slotsY = 3 * theme::kSpacing + 2 * theme::kControlHeight;
    // Slots stand at a pitch of 56, so their left edges are 0, 56 and 112 past the margin. Index 0
    // becomes "Slot1" and opens slot 1.
    for (int s = 0; s < kSlotCount; ++s) {
        auto slot = IconButton(panelObject, "circle", "", "Slot" + std::to_string(s + 1)).Size(kSlotSize, kSlotSize);
        slot.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing + float(s) * (kSlotSize + 8.0f), slotsY);
        auto& button = slot.Object().AddComponent<SlotButton>();
        button.sliders = made.sliders;
        button.slot = s + 1;
        slot.OnPress(button, &SlotButton::Press);
        // Pushed in slot order, so butt[0] belongs to slot 1.
        panel.butt.push_back(slot.Object().SelfRef());
    }
    auto separator = Panel(panelObject, "Separator").Colour(theme::kFrame).Size(2.0f, kSlotSize);
    // Three slots at a pitch of 56 put the separator 168 past the margin, which is 8 after the
    // last slot's right edge.
    separator.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing + kSlotCount * (kSlotSize + 8.0f), slotsY);
    panel.razdel = separator.Object().SelfRef();
    // The mirror toggle beside the slots: the selected part gets or loses its twin.
    const float mirrorX = theme::kSpacing * 2 + kSlotCount * (kSlotSize + 8.0f) + 2.0f;
    // Starts one spacing after the 2-wide separator and takes the rest of the row up to the right
    // margin, so adding a slot narrows the toggle.
    auto mirror = Toggle(panelObject, LookUp("Зеркально"), "MirrorPart").Size(kPanelWidth - mirrorX - theme::kSpacing, kSlotSize);
    mirror.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(mirrorX, slotsY);
    auto& mirrorHandler = mirror.Object().AddComponent<MirrorToggle>();
    mirror.OnChange(engine::Ref<MirrorToggle>(&mirrorHandler), &MirrorToggle::Changed);
    made.mirror = engine::Ref<engine::ui::Toggle>(&mirror.Toggle());
    // Two equal buttons with a spacing on both sides and one between them fill the panel's width.
    const float copyWidth = (kPanelWidth - 3 * theme::kSpacing) * 0.5f;
    const float copyY = slotsY + kSlotSize + 8.0f;
    auto copy =
        TextButton(panelObject, LookUp("Копировать"), "Copy").Size(copyWidth, kSlotSize).Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f});
    // Both buttons are placed from the right edge: paste sits one spacing in, and copy is moved
    // further left by paste's width and another spacing.
    copy.At(-2 * theme::kSpacing - copyWidth, copyY).OnPress(panel, &Svoictva::CopyMaterial);
    auto paste =
        TextButton(panelObject, LookUp("Вставить"), "Paste").Size(copyWidth, kSlotSize).Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f});
    paste.At(-theme::kSpacing, copyY).OnPress(panel, &Svoictva::PastMaterial);
    // Hidden at first; the panel holds the reference through which it can be shown.
    paste.Object().SetActive(false);
    panel.pastButt = paste.Object().SelfRef();

    auto& pattern = partSliders.Object().AddComponent<PatternSliders>();
    // Set before the listeners are attached, since a slider change without a panel is silently
    // dropped.
    pattern.panel = made.panel;
    partScale.AddListener(engine::Callback<float>(engine::Ref<PatternSliders>(&pattern), &PatternSliders::Scale));
    partContour.AddListener(engine::Callback<float>(engine::Ref<PatternSliders>(&pattern), &PatternSliders::Contour));
    controller.sv = made.panel;
    // Three separate roots are fitted instead of the whole canvas, so texts of other panels on it
    // are left alone. The hidden paste button is still included.
    FitTexts(panelObject.Object());
    FitTexts(partSliders.Object());
    FitTexts(bodySliders.Object());
    return made;
}

}  // namespace vantrel::content::editor
