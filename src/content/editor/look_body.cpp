#include "content/editor/look_body.h"

#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/scene/editor_setup.h"
#include "engine/physics3d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "framework/text/localization.h"

#include <cmath>
#include <string>

namespace vantrel::content::editor {

namespace {

using vantrel::editor::MonstrChange;
using vantrel::editor::Number;
using vantrel::editor::Skelet;

/// The handles and the skeleton lie this far in front of the body (toward the camera, -z).
constexpr float kInFront = -0.9f;
/// A handle's ring: as wide as the body at width 1, and its thickness.
constexpr glm::vec2 kHandleSize{1.9f, 0.42f};
constexpr glm::vec4 kBone{0.93f, 0.97f, 0.98f, 0.5f};
constexpr float kSpineWidth = 0.12f;
constexpr float kJointSize = 0.26f;

/// Keeps the segment handles and the skeleton on the body as it is shaped: each handle on its
/// width control (where the deformer has it for the current length), hidden while the body
/// shaper has its marker parked far away; the spine from end to end with a joint at each control.
class SegmentHandleLayout : public engine::Component {
public:
    engine::Ref<MonstrChange> shaper;
    engine::Ref<engine::Object> body;
    engine::Ref<engine::Object> spine;
    std::vector<engine::Ref<engine::Object>> joints;

    void OnLateFrame() override { Place(); }

    void Place() {
        MonstrChange* shaping = shaper.TryGet();
        engine::Object* mesh = body.TryGet();
        if (!shaping || !mesh) return;
        const CreatureTeloData& shape = vantrel::editor::Spauwn::creatureTeloData;
        const float length = MonstrChange::nowLengthCreature > 0 ? MonstrChange::nowLengthCreature : 0.5f;
        engine::Object* frame = mesh->Parent() ? mesh->Parent() : mesh;
        auto along = [&](float p) {
            // The deformer keeps the body centred: the top ring at +length, the bottom at -length.
            return frame->transform.TransformPoint({0, length * (1 - 2 * p), 0}) + glm::vec3(0, 0, kInFront);
        };
        for (std::size_t i = 0; i < shaping->sk.size(); ++i) {
            engine::Object* handle = shaping->sk[i].TryGet();
            Number* number = shaping->skNum[i].TryGet();
            engine::Object* marker = number ? number->trans.TryGet() : nullptr;
            if (!handle) continue;
            const bool hidden = marker && marker->transform.LocalPosition().x >= MonstrChange::kHandleHiddenX;
            if (handle->ActiveSelf() == hidden) handle->SetActive(!hidden);
            handle->transform.SetPosition(along(shape.koefNow[i]));
            if (i < joints.size()) {
                if (engine::Object* joint = joints[i].TryGet()) joint->transform.SetPosition(along(shape.koefNow[i]));
            }
        }
        if (engine::Object* bar = spine.TryGet()) {
            const glm::vec3 top = along(0), bottom = along(1);
            bar->transform.SetPosition((top + bottom) * 0.5f);
            bar->transform.SetLocalScale({kSpineWidth, std::fabs(top.y - bottom.y) + 0.6f, 1});
        }
    }
};

engine::SpriteRenderer& AddSprite(engine::Object& object, std::string_view name, glm::vec4 colour, glm::vec2 size) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = UiSprite(name);
    sprite.sprite.size = size;
    sprite.colour = colour;
    return sprite;
}

}  // namespace

BodyShaperParts BuildBodyShaper(engine::Object& monstr0, engine::Object& body) {
    engine::World& world = monstr0.GetWorld();
    BodyShaperParts made;
    auto& shaper = monstr0.AddComponent<MonstrChange>();
    made.shaper = engine::Ref<MonstrChange>(shaper);
    shaper.o = body.SelfRef();
    shaper.nbs = body.GetComponentInChildren<NewBehaviourScript1>(true);
    shaper.creatureCollider = body.GetComponentInChildren<engine::Collider>(true);
    if (engine::Object* catalogue = world.Find(ChastiTelaScene::kObjectName).TryGet()) {
        shaper.chasti = shaper.chastiTela = catalogue->GetComponent<ChastiTelaScene>();
    }

    // The skeleton: a translucent spine with a joint at each width control, shown while a
    // segment is being shaped.
    engine::Object& skeleton = world.CreateObject("Skeleton", &monstr0);
    auto& bones = skeleton.AddComponent<Skelet>();
    engine::Object& spine = world.CreateObject("Spine", &skeleton);
    shaper.skelets.push_back(engine::Ref<engine::RendererComponent>(AddSprite(spine, "rounded", kBone, {1, 1})));
    bones.skelet.push_back(spine.SelfRef());
    shaper.skelet = skeleton.SelfRef();
    made.skeleton = skeleton.SelfRef();

    auto& layout = skeleton.AddComponent<SegmentHandleLayout>();
    layout.shaper = made.shaper;
    layout.body = body.SelfRef();
    layout.spine = spine.SelfRef();

    engine::Object& markers = world.CreateObject("HandleMarkers", &monstr0);
    for (std::size_t i = 0; i < shaper.sk.size(); ++i) {
        engine::Object& joint = world.CreateObject("Joint" + std::to_string(i), &skeleton);
        shaper.skelets.push_back(
            engine::Ref<engine::RendererComponent>(AddSprite(joint, "circle", kBone, {kJointSize, kJointSize})));
        bones.skelet.push_back(joint.SelfRef());
        layout.joints.push_back(joint.SelfRef());

        // The handle a tap picks (its ring, on a box the pointer pick can hit) and the marker
        // the body shaper parks far away to hide it.
        engine::Object& handle = world.CreateObject("Segment" + std::to_string(i), &monstr0);
        // Seen only while the body is being shaped, with the skeleton; it takes taps always.
        shaper.skelets.push_back(engine::Ref<engine::RendererComponent>(AddSprite(handle, "ring", {1, 1, 1, 0.5f}, kHandleSize)));
        handle.AddComponent<engine::Collider>(
            engine::physics3d::BoxShape{{0, 0, 0}, {kHandleSize.x, kHandleSize.y + 0.2f, 0.4f}});
        engine::Object& marker = world.CreateObject("Marker" + std::to_string(i), &markers);
        handle.AddComponent<Number>().trans = marker.SelfRef();
        shaper.sk[i] = handle.SelfRef();
        shaper.skNum[i] = handle.GetComponent<Number>();
        made.handles[i] = handle.SelfRef();
    }
    shaper.ViewSkelet(false);
    layout.Place();
    return made;
}

void BuildDragHint(engine::Object& canvas, MonstrChange& shaper) {
    // The hint lives in the water beside the part it points at: an arrow from the part to a
    // round handle that drags it. The placed part moves and turns it.
    engine::World& world = canvas.GetWorld();
    engine::Object& helper = world.CreateObject("DragHint");
    auto& helperRect = helper.AddComponent<engine::ui::RectTransform>();
    engine::Object& arrow = world.CreateObject("DragHintArrow", &helper);
    auto& arrowRect = arrow.AddComponent<engine::ui::RectTransform>();
    engine::Object& arrowBar = world.CreateObject("Bar", &arrow);
    constexpr float kReach = 1.6f;
    AddSprite(arrowBar, "rounded", {theme::kAccent.r, theme::kAccent.g, theme::kAccent.b, 0.7f}, {kReach, 0.12f});
    arrowBar.transform.SetLocalPosition({-kReach * 0.5f, 0, 0});
    engine::Object& icon = world.CreateObject("DragHintIcon", &helper);
    auto& iconRect = icon.AddComponent<engine::ui::RectTransform>();
    AddSprite(icon, "circle", theme::kAccent, {0.7f, 0.7f});
    engine::Object& glyph = world.CreateObject("Glyph", &icon);
    AddSprite(glyph, "knob", theme::kTextOnAccent, {0.36f, 0.36f}).sortingOrder = 1;
    glyph.transform.SetLocalPosition({0, 0, -0.01f});
    icon.AddComponent<engine::Collider>(engine::physics3d::BoxShape{{0, 0, 0}, {0.8f, 0.8f, 0.4f}});
    icon.transform.SetLocalPosition({-kReach, 0, 0});
    helper.transform.SetPosition({0, 0, -1.2f});

    shaper.helper = engine::Ref<engine::ui::RectTransform>(helperRect);
    shaper.helperArrow = engine::Ref<engine::ui::RectTransform>(arrowRect);
    shaper.helperIcon = engine::Ref<engine::ui::RectTransform>(iconRect);
    shaper.helperStartPosition = icon.transform.Position();
    shaper.startMag = kReach;
    helper.SetActive(false);
}

}  // namespace vantrel::content::editor
