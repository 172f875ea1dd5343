#include "content/ui/slide_picture.h"

#include "content/ui/theme.h"
#include "content/ui/training_pictures.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "framework/ui-effects/message_box.h"

#include <array>
#include <memory>

namespace vantrel::content {
namespace {

/// Between the box's top edge and the picture, and between the picture and the text.
constexpr float kGap = theme::kSpacing * 1.5f;

/// The slides' pictures, drawn the first time each is shown.
const std::shared_ptr<engine::Texture>& Picture(int slide) {
    static std::array<std::shared_ptr<engine::Texture>, kTrainingPictureCount> pictures;
    auto& picture = pictures[std::size_t(slide)];
    if (!picture) picture = std::make_shared<engine::Texture>(DrawTrainingPicture(slide), engine::TextureWrap::Clamp, false);
    return picture;
}

/// Moves the top edge of a stretched widget down by `by` canvas units (up when negative).
void LowerTop(engine::ui::RectTransform& rect, float by) {
    rect.sizeDelta.y -= by;
    rect.anchoredPosition.y -= by * (1.0f - rect.pivot.y);
}

}  // namespace

void SlidePictures::Show(int slide) {
    if (slide < 0 || slide >= kTrainingPictureCount) return;
    if (!MyFramework::ScreenMessage::obj) return;
    engine::Ref<MyFramework::ScreenMessage> message = MyFramework::ScreenMessage::obj->GetComponent<MyFramework::ScreenMessage>();
    if (!message || !message->rect || !message->text) return;
    // A box reused from the slide before still holds that slide's picture: it makes room anew.
    engine::ui::RectTransform& box = *message->rect;
    for (auto& old : box.GetObject().GetComponentsInChildren<SlidePicture>()) old->Remove();

    const float height = float(kTrainingPictureHeight);
    auto& object = GetWorld().CreateObject("SlidePicture", &box.GetObject());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {float(kTrainingPictureWidth), height};
    rect.anchoredPosition = {0.0f, -kGap};
    auto& image = object.AddComponent<engine::ui::RawImage>();
    image.texture = Picture(slide);
    image.raycastTarget = false;

    auto& picture = object.AddComponent<SlidePicture>();
    picture.image = engine::Ref<engine::ui::RawImage>(image);
    picture.text = message->text;
    picture.box = message->rect;
    picture.shownText = message->text->GetText();
    picture.grownBy = height + kGap;
    box.sizeDelta.y += picture.grownBy;
    LowerTop(*message->text->GetObject().GetComponent<engine::ui::RectTransform>(), picture.grownBy);
    image.colour.a = message->text->colour.a;
}

void SlidePicture::OnLateFrame() {
    engine::ui::Text* shown = text.TryGet();
    if (shown == nullptr || shown->GetText() != shownText) {
        Remove();
        return;
    }
    if (engine::ui::RawImage* picture = image.TryGet()) picture->colour.a = shown->colour.a;
}

void SlidePicture::Remove() {
    if (grownBy != 0.0f) {
        if (engine::ui::RectTransform* panel = box.TryGet()) panel->sizeDelta.y -= grownBy;
        if (engine::ui::Text* shown = text.TryGet())
            if (auto rect = shown->GetObject().GetComponent<engine::ui::RectTransform>()) LowerTop(*rect, -grownBy);
        grownBy = 0.0f;
    }
    engine::Destroy(GetObject());
}

}  // namespace vantrel::content
