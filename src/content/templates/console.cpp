#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "engine/runtime/runtime.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/screen_templates.h"

#include <algorithm>

namespace vantrel::content {

namespace {

constexpr float kConsoleWidth = 900.0f;
constexpr float kConsoleHeight = 420.0f;
constexpr float kTextInset = 16.0f;
constexpr int kConsoleOrder = 300;
/// The scroll view sits `kSpacing` inside the panel and its viewport 6 inside that.
constexpr float kViewportWidth = kConsoleWidth - 2.0f * theme::kSpacing - 12.0f;
constexpr float kViewportHeight = kConsoleHeight - 2.0f * theme::kSpacing - 12.0f;

/// The debug log's on-screen console: the text of the log in a scroll view, kept across scenes.
class ConsoleWindow final : public MyFramework::MyDebug::ConsoleView {
public:
    ConsoleWindow() {
        // Made while the log holds its lock: nothing here may log, so a missing template or
        // runtime simply leaves the console out.
        if (!engine::Runtime::Exists() || !MyFramework::ScreenTemplates::Has("Console")) return;
        engine::Object* made = MyFramework::ScreenTemplates::Instantiate("Console");
        if (made == nullptr) return;
        made->SetName("Console");
        made->DontDestroyOnLoad();
        root = made->SelfRef();
        if (auto window = made->Find("Content")) {
            content = window->GetComponent<engine::ui::RectTransform>();
            text = window->GetComponentInChildren<engine::ui::Text>(true);
        }
        scroll = made->GetComponentInChildren<engine::ui::ScrollView>(true);
    }

    float PreferredHeight(std::string_view shown) override {
        if (!text || !content) return 0.0f;
        text->SetText(std::string(shown));
        // Before its first layout the content has no width yet; it will have the panel's.
        const float laidOut = content->Rect().size.x;
        const float width = laidOut > 0.0f ? laidOut : kViewportWidth;
        return text->PreferredHeight(width - 2.0f * kTextInset);
    }
    void Show(std::string_view shown, float height) override {
        if (!root) return;
        root->SetActive(true);
        if (text) text->SetText(std::string(shown));
        if (!content) return;
        content->sizeDelta.y = height;
        // The newest line at the bottom in view. Placed directly: the scroll view would clamp to
        // the content's size before the next layout.
        const bool laidOut = scroll && scroll->viewport && scroll->viewport->Rect().size.y > 0.0f;
        const float viewport = laidOut ? scroll->viewport->Rect().size.y : kViewportHeight;
        content->anchoredPosition.y = std::max(0.0f, height - viewport);
    }
    void Hide() override {
        if (root) root->SetActive(false);
    }

private:
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::ScrollView> scroll;
};

}  // namespace

/// A wide dark panel at the top of the screen with the log's text scrolling inside it.
engine::Object& BuildConsole(engine::World& world) {
    auto canvas = ScreenCanvas(world, "Console").Order(kConsoleOrder);
    auto panel = Panel(canvas, "Panel").Size(kConsoleWidth, kConsoleHeight).Top(theme::kSpacing);
    auto list = ScrollList(panel, "Scroll").Fill(theme::kSpacing);
    auto text = Label(list.Content(), "", "Text").Style(theme::kCaption);
    text.Fill(kTextInset);
    return canvas;
}

void InstallConsole() {
    MyFramework::MyDebug::SetConsoleFactory([] { return std::make_unique<ConsoleWindow>(); });
}

}  // namespace vantrel::content
