/*
 * Builds an object tree in a given world whose root carries a ScreenMessage with its references
 * already filled in. Registration passes the builder function itself to the template registry
 * under three names, so the names share one layout and registering creates no object.
 */
#pragma once
// A bare message box for tests below the content layer: backdrop, box rectangle, main text and
// two buttons with captions, registered under the framework's box template names.

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"

namespace test_support {

inline engine::Object& BareMessageBox(engine::World& world) {
    using engine::ui::Image;
    using engine::ui::RectTransform;
    using engine::ui::Text;
    auto& root = world.CreateObject("Box");
    root.AddComponent<RectTransform>();
    auto& message = root.AddComponent<MyFramework::ScreenMessage>();
    // Each reference is set by hand here, because the components are created in code and no layout
    // fills them.
    message.rootImage = engine::Ref<Image>(&root.AddComponent<Image>());
    message.rect = root.GetComponent<RectTransform>();
    auto& text = world.CreateObject("Text", &root);
    text.AddComponent<RectTransform>();
    message.text = engine::Ref<Text>(&text.AddComponent<Text>());
    for (int i = 0; i < 2; ++i) {
        auto& button = world.CreateObject(i == 0 ? "Button1" : "Button2", &root);
        button.AddComponent<RectTransform>().anchoredPosition.x = i == 0 ? -120.0f : 120.0f;
        button.AddComponent<Image>();
        button.AddComponent<engine::ui::Button>();
        // The message points at the caption's Text, not at the button: pass i = 0 fills butt1 at x
        // = -120, pass i = 1 fills butt2 at x = 120.
        auto& caption = world.CreateObject("Caption", &button);
        caption.AddComponent<RectTransform>();
        (i == 0 ? message.butt1 : message.butt2) = engine::Ref<Text>(&caption.AddComponent<Text>());
    }
    return root;
}

inline void RegisterBareMessageBoxes() {
    for (const char* name : {"ScreenMessage", "PopUpMessage", "WaitLoading"})
        MyFramework::ScreenTemplates::Register(name, BareMessageBox);
}

}  // namespace test_support
