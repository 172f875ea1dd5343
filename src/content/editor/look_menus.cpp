#include "content/editor/look_menus.h"

#include "content/meshes/sphere.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "creature/materials/creature_materials.h"
#include "creature/parts/visible_control.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/ring_button.h"
#include "editor/menus/widget_place.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/callback.h"
#include "framework/text/localization.h"

#include <array>
#include <string>
#include <utility>

namespace vantrel::content::editor {

namespace {

using vantrel::editor::ButtonObj;
using vantrel::editor::Category;
using vantrel::editor::Category0;
using vantrel::editor::ChastiView;
using vantrel::editor::MonstrColors;
using vantrel::editor::RingDragArea;
using vantrel::editor::RotetionC;

// The menus: the tabs in a row at the top, their buttons in a row under them, and the open
// ring round the lower left corner (its centre), so the body keeps the middle of the screen.
constexpr float kTabSize = 92.0f;
constexpr float kTabGap = 10.0f;
constexpr float kEntryWidth = 126.0f;
/// Where the row of tabs and the row of their buttons start (from the top left).
constexpr glm::vec2 kTabsAt{516.0f, 12.0f};
/// Right of the value column, under the tabs, and short of the part panel at the right.
constexpr glm::vec2 kEntriesAt{324.0f, 116.0f};
constexpr float kEntryHeight = theme::kControlHeight;
constexpr float kEntryGap = 8.0f;
/// The rings pass under the value column with room to spare.
constexpr float kRingRadius = 290.0f;
constexpr float kPartButtonSize = 90.0f;
constexpr float kSwatchSize = 80.0f;
/// Canvas units one part-model unit takes in a ring button, and a swatch ball's.
constexpr float kPartModelSize = 31.0f;
constexpr float kSwatchBallSize = 58.0f;
/// Part rings: 20 degrees between buttons, the first at 15 degrees above the lower edge; each
/// button past the fourth turns the ring 20 degrees further.
constexpr float kPartStep = 0.34906585f;
constexpr float kPartStart = -2.87979327f;
/// Texture rings open turned by -80 degrees; their swatches run the other way round.
constexpr float kSwatchStep = -0.3f;
constexpr float kSwatchStepDegrees = 17.188734f;
/// The touch area of the rings: left of and below this point.
constexpr glm::vec2 kTouchCorner{kRingRadius + 90.0f, kRingRadius + 90.0f};
constexpr glm::vec2 kParamSize{420.0f, 210.0f};

struct RingGroup {
    const char* name;
    const char* title;
    const char* icon;
    std::array<TypeDetal, 5> kinds;
    std::size_t kindCount;
};

constexpr std::array<RingGroup, 4> kRingGroups{{
    {"Mouths",
     "Рты",
     "drop",
     {TypeDetal::Хоботок, TypeDetal::Клюв, TypeDetal::Хоботок2, TypeDetal::Челюсть, TypeDetal::Всеядная},
     5},
    {"Eyes", "Глаза", "search", {TypeDetal::Глаз, TypeDetal::ГлазНаНожке, TypeDetal::Фасеточный}, 3},
    {"Movers", "Движение", "play", {TypeDetal::Хвост, TypeDetal::Ускоритель}, 2},
    {"Weapons", "Оружие", "spike", {TypeDetal::Яд, TypeDetal::Шип, TypeDetal::Стрела, TypeDetal::Разряд, TypeDetal::ПРазряд}, 5},
}};

engine::ui::Image& AddImage(engine::Object& object, std::string_view sprite, glm::vec4 colour) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.sprite = UiSprite(sprite);
    image.colour = colour;
    return image;
}

/// A widget anchored at the canvas's lower left corner, the centre of the rings.
Group CornerWidget(engine::Object& parent, std::string name, glm::vec2 size) {
    return Widget(parent, std::move(name)).Anchor({0, 0}).Size(size.x, size.y).At(0, 0);
}

/// A selection frame round whatever it is parented to: a bright ring, or a rounded outline that
/// leaves the button's face and caption seen through it.
void Frame(engine::Object& parent, const char* name, glm::vec2 size, bool round) {
    auto frame = Widget(parent, name).Size(size.x, size.y).At(vantrel::editor::kOutOfSight.x, vantrel::editor::kOutOfSight.y);
    auto& outline = AddImage(frame, round ? "ring" : "outline", theme::kText);
    outline.raycastTarget = false;
    if (!round) {
        outline.type = engine::ui::ImageType::Sliced;
        outline.sliceBorder = RoundedBorder();
        outline.sliceScale = RoundedSliceScale();
    }
}

/// The round button a part ring copies for each of its parts (inactive).
engine::Object& PartButtonTemplate(engine::Object& ring, RotetionC& rotator) {
    auto button = Widget(ring, "PartButton").Size(kPartButtonSize, kPartButtonSize);
    AddImage(button, "circle", theme::kPanelRaised);
    auto& press = button.Object().AddComponent<engine::ui::Button>();
    press.onMoveKey = engine::Callback<glm::ivec2>(engine::Ref<RotetionC>(rotator), &RotetionC::OnMoveKey);
    auto& part = button.Object().AddComponent<ButtonObj>();
    part.sc = {kPartModelSize, kPartModelSize, kPartModelSize};
    press.AddListener(engine::Callback<>(engine::Ref<ButtonObj>(part), &ButtonObj::Button));
    button.Object().SetActive(false);
    return button;
}

/// The ball a swatch shows: a smooth sphere whose visibility the swatch's button hears.
engine::Object& SwatchBall(engine::Object& parent) {
    engine::Object& ball = parent.GetWorld().CreateObject("SwatchBall", &parent);
    static const SphereMesh sphere = UvSphere(0.5f, 14, 20);
    ball.AddComponent<engine::MeshRenderer>().mesh = sphere.mesh;
    ball.AddComponent<VisibleControl>();
    ball.SetActive(false);
    return ball;
}

/// The swatch button a texture ring copies for each material (inactive).
engine::Object& SwatchTemplate(engine::Object& ring, bool bodyTextures, RotetionC& rotator) {
    auto button = Widget(ring, "Swatch").Size(kSwatchSize, kSwatchSize);
    AddImage(button, "circle", theme::kPanelRaised);
    auto& press = button.Object().AddComponent<engine::ui::Button>();
    press.onMoveKey = engine::Callback<glm::ivec2>(engine::Ref<RotetionC>(rotator), &RotetionC::OnMoveKey);
    auto& swatch = button.Object().AddComponent<ButtonObj>();
    swatch.cvet = true;
    swatch.bChasti = !bodyTextures;
    swatch.sc = {kSwatchBallSize, kSwatchBallSize, kSwatchBallSize};
    swatch.obj0 = SwatchBall(button).SelfRef();
    press.AddListener(
        engine::Callback<>(engine::Ref<ButtonObj>(swatch), bodyTextures ? &ButtonObj::MonstrButt : &ButtonObj::CvetButton));
    button.Object().SetActive(false);
    return button;
}

/// A ring panel round the corner that its drag area covers, parked until opened.
engine::Object& RingPanel(engine::Object& rings, const char* name, RotetionC& rotator) {
    auto panel = CornerWidget(rings, name, {2 * kRingRadius + kPartButtonSize, 2 * kRingRadius + kPartButtonSize});
    auto& area = AddImage(panel, "circle", glm::vec4(0));
    area.raycastTarget = true;
    panel.Object().AddComponent<RingDragArea>().rotator = engine::Ref<RotetionC>(rotator);
    vantrel::editor::SetLocalPositionOf(panel, vantrel::editor::kParked);
    panel.Object().SetActive(false);
    return panel;
}

RotetionC& Rotator(engine::Object& menus, const char* name, engine::Object& corner) {
    engine::Object& object = Widget(menus, name).Size(0, 0);
    auto& rotator = object.AddComponent<RotetionC>();
    rotator.tr = corner.SelfRef();
    rotator.cy = -1;  // the touch area lies left of the corner (and below it)
    rotator.inverce = true;
    rotator.SetEnabled(false);
    return rotator;
}

/// A tab in the row at the top, in a holder of its own (a tab grows and shrinks with its holder).
Category0& Tab(engine::Object& tabs, std::size_t index, const char* title, const char* icon) {
    const float x = kTabsAt.x + static_cast<float>(index) * (kTabSize + kTabGap);
    auto holder = Widget(tabs, std::string("Tab") + std::to_string(index))
                      .Anchor({0, 1})
                      .Pivot({0, 1})
                      .Size(kTabSize, kTabSize)
                      .At(x, -kTabsAt.y);
    auto button = IconButton(holder, icon, "", std::string("TabButton") + std::to_string(index)).Fill();
    auto caption = Label(button, MyFramework::LocalizedText(title), "Caption")
                       .Style(theme::kCaption)
                       .Colour(theme::kTextOnAccent)
                       .Align(engine::TextAlignment::Centre)
                       .Anchor({0, 0}, {1, 0})
                       .Pivot({0.5f, 0})
                       .Size(0, 30)
                       .At(0, 2);
    caption.Rect().sizeDelta.x = 0;
    auto& tab = button.Object().AddComponent<Category0>();
    if (auto icons = button.Object().GetComponentsInChildren<engine::ui::Image>(); icons.size() > 1) tab.image = icons[1];
    button.OnPress(engine::Ref<Category0>(tab), &Category0::Butt);
    return tab;
}

/// A second-level button in a tab's row.
ButtonBuilder Entry(engine::Object& group, std::size_t index, const char* title, std::string name) {
    const float x = static_cast<float>(index) * (kEntryWidth + kEntryGap);
    auto entry = TextButton(group, MyFramework::LocalizedText(title), std::move(name))
                     .Anchor({0, 1})
                     .Pivot({0, 1})
                     .Size(kEntryWidth, kEntryHeight)
                     .At(x, 0);
    if (auto label = entry.Text()) label->fontSize = theme::kCaption;
    return entry;
}

/// The row of a tab's second-level buttons, under the tabs.
Group TabContent(engine::Object& content, const char* name) {
    auto group = Widget(content, name).Anchor({0, 1}).Pivot({0, 1}).Size(4 * (kEntryWidth + kEntryGap), kEntryHeight);
    vantrel::editor::SetLocalPositionOf(group, vantrel::editor::kParked);
    group.Object().SetActive(false);
    return group;
}

}  // namespace

std::vector<std::vector<std::int32_t>> PartRingIndices(std::span<const vantrel::Cube> catalogue) {
    std::vector<std::vector<std::int32_t>> rings(kRingGroups.size());
    for (std::size_t index = 0; index < catalogue.size(); ++index) {
        const TypeDetal kind = catalogue[index].typeDetal;
        for (std::size_t group = 0; group < kRingGroups.size(); ++group) {
            const RingGroup& ring = kRingGroups[group];
            for (std::size_t k = 0; k < ring.kindCount; ++k) {
                if (ring.kinds[k] == kind) rings[group].push_back(static_cast<std::int32_t>(index));
            }
        }
    }
    return rings;
}

LookMenus BuildLookMenus(engine::Object& canvas) {
    ChastiTelaScene& catalogue = ChastiTelaScene::Of(canvas.GetWorld());
    catalogue.Init();
    return BuildLookMenus(canvas, catalogue.objCube);
}

LookMenus BuildLookMenus(engine::Object& canvas, std::span<const vantrel::Cube> catalogue) {
    LookMenus made;
    auto menus = Widget(canvas, "EditorMenus").Fill();

    // The rings, their rotators and the touch area's corner.
    auto rings = CornerWidget(menus, "Rings", {0, 0});
    auto corner = CornerWidget(menus, "RingTouchCorner", {0, 0}).At(kTouchCorner.x, kTouchCorner.y);
    RotetionC& partRotator = Rotator(menus, "ButtonRot", corner);
    RotetionC& bodyTextureRotator = Rotator(menus, "ButtonMv", corner);
    RotetionC& partTextureRotator = Rotator(menus, "ButtonCv", corner);
    made.partRotator = engine::Ref<RotetionC>(partRotator);

    std::vector<engine::Ref<engine::Object>> allRings;
    const std::vector<std::vector<std::int32_t>> indices = PartRingIndices(catalogue);
    for (std::size_t group = 0; group < kRingGroups.size(); ++group) {
        engine::Object& panel = RingPanel(rings, kRingGroups[group].name, partRotator);
        auto& ring = panel.AddComponent<ChastiView>();
        ring.chasti = indices[group];
        ring.r = kRingRadius;
        ring.ugl = kPartStep;
        ring.ugl0 = kPartStart;
        ring.obj0 = PartButtonTemplate(panel, partRotator).SelfRef();
        made.partRings.push_back(engine::Ref<ChastiView>(ring));
        allRings.push_back(panel.SelfRef());
    }
    made.chastPress = allRings.front();
    for (int body = 1; body >= 0; --body) {
        RotetionC& rotator = body ? bodyTextureRotator : partTextureRotator;
        engine::Object& panel = RingPanel(rings, body ? "ColorM" : "ColorC", rotator);
        auto& ring = panel.AddComponent<MonstrColors>();
        ring.monstr = body != 0;
        ring.r = kRingRadius;
        ring.ugl = kSwatchStep;
        ring.color0 = SwatchTemplate(panel, body != 0, rotator).SelfRef();
        rotator.keyTurn = 1;
        // Opened at -80 degrees the first swatches show; turning on brings the rest round.
        const std::size_t count = vantrel::CreatureMaterials::Installed()
                                      ? (body ? vantrel::CreatureMaterials::Current().materialTelo().size()
                                              : vantrel::CreatureMaterials::Current().materialChasti().size())
                                      : 0;
        rotator.minRot = -90.0f;
        rotator.maxRot = -80.0f + static_cast<float>(count > 7 ? count - 7 : 0) * kSwatchStepDegrees;
        (body ? made.bodyTextures : made.partTextures) = engine::Ref<MonstrColors>(ring);
        allRings.push_back(panel.SelfRef());
    }
    auto param = CornerWidget(rings, "Param", kParamSize).Pivot({0, 0});
    vantrel::editor::SetLocalPositionOf(param, vantrel::editor::kParked);
    param.Object().SetActive(false);
    made.paramPanel = param.Object().SelfRef();

    // The tabs and their columns of second-level buttons.
    auto tabs = Widget(menus, "Tabs").Fill();
    auto content = Widget(menus, Category0::kContentName).Anchor({0, 1}).Pivot({0, 1}).Size(0, 0).At(kEntriesAt.x, -kEntriesAt.y);
    auto partsGroup = TabContent(content, "PartsGroup");
    auto bodyGroup = TabContent(content, "BodyGroup");
    auto colourGroup = TabContent(content, "ColourGroup");
    const std::array<engine::Ref<engine::Object>, 3> groups{partsGroup.Object().SelfRef(), bodyGroup.Object().SelfRef(),
                                                            colourGroup.Object().SelfRef()};
    const std::array<std::pair<const char*, const char*>, 3> tabLooks{{{"Части", "spike"}, {"Тело", "edit"}, {"Цвета", "drop"}}};
    for (std::size_t index = 0; index < groups.size(); ++index) {
        Category0& tab = Tab(tabs, index, tabLooks[index].first, tabLooks[index].second);
        tab.obj = groups[index];
        for (std::size_t other = 0; other < groups.size(); ++other) {
            if (other != index) tab.panels.push_back(groups[other]);
        }
        made.tabs.push_back(engine::Ref<Category0>(tab));
    }

    auto category = [&](engine::Object& button, const engine::Ref<engine::Object>& panel, RotetionC& rotator,
                        std::size_t tab) -> Category& {
        auto& entry = button.AddComponent<Category>();
        entry.obj = panel;
        entry.rot = engine::Ref<RotetionC>(rotator);
        entry.category0 = made.tabs[tab];
        for (const engine::Ref<engine::Object>& ring : allRings) {
            if (ring != entry.obj) entry.panels.push_back(ring);
        }
        return entry;
    };
    for (std::size_t group = 0; group < kRingGroups.size(); ++group) {
        auto button = Entry(partsGroup, group, kRingGroups[group].title, std::string("Button") + kRingGroups[group].name);
        Category& entry = category(button, allRings[group], partRotator, 0);
        button.OnPress(engine::Ref<Category>(entry), &Category::Butt);
        made.partRingButtons.push_back(engine::Ref<Category>(entry));
    }
    {
        auto shape = Entry(bodyGroup, 0, "Длина", "ParamButt");
        Category& entry = category(shape, made.paramPanel, partRotator, 1);
        shape.OnPress(engine::Ref<Category>(entry), &Category::ButtPar);
        // The tab alone would open on nothing: the body's sliders and handles come in with it, as
        // when the body is tapped.
        shape.OnPress(engine::Callback<>(+[] {
            if (vantrel::editor::MonstrChange* shaper = vantrel::editor::MonstrChange::monstrChange.TryGet())
                shaper->ShowBodyParameters();
        }));
        made.paramButt = engine::Ref<Category>(entry);
        auto patterns = Entry(bodyGroup, 1, "Узоры", "ButtonPatterns");
        Category& pattern = category(patterns, allRings[kRingGroups.size()], bodyTextureRotator, 1);
        patterns.OnPress(engine::Ref<Category>(pattern), &Category::CvetButt);
        made.partRingButtons.push_back(engine::Ref<Category>(pattern));
        // A tap on the body opens the same panel through this one.
        auto hidden = Widget(menus, "MonstrParam").Size(0, 0);
        made.monstrParam = engine::Ref<Category>(category(hidden, made.paramPanel, partRotator, 1));
    }
    {
        auto body = Entry(colourGroup, 0, "Цвет тела", "ButtonBodyColours");
        Category& bodyEntry = category(body, allRings[kRingGroups.size()], bodyTextureRotator, 2);
        bodyEntry.b1 = true;
        body.OnPress(engine::Ref<Category>(bodyEntry), &Category::CvetButt);
        made.bodyColours = engine::Ref<Category>(bodyEntry);
        auto part = Entry(colourGroup, 1, "Цвет части", "ButtonPartColours");
        Category& partEntry = category(part, allRings[kRingGroups.size() + 1], partTextureRotator, 2);
        partEntry.b2 = true;
        partEntry.cvet = 1;
        part.OnPress(engine::Ref<Category>(partEntry), &Category::CvetButt);
        made.partColours = engine::Ref<Category>(partEntry);
    }

    // The selection frames: of the ring button last tapped, of the open tab, of the open entry.
    Frame(menus, ButtonObj::kFrameName, {kPartButtonSize + 12, kPartButtonSize + 12}, true);
    Frame(menus, Category0::kFrameName, {kTabSize + 10, kTabSize + 10}, false);
    Frame(menus, Category::kFrameName, {kEntryWidth + 10, kEntryHeight + 10}, false);

    // The editor opens on the parts tab with the mouths ring.
    made.tabs.front()->Butt();
    made.partRingButtons.front()->Butt();
    return made;
}

}  // namespace vantrel::content::editor
