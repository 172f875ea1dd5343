#pragma once
/// ScreenMessage: the game's one way of telling the player something in a window. Three kinds,
/// each the component of a screen template:
/// - the message box ("ScreenMessage"): modal, one or two buttons; at most one is open, and a new
///   message reuses it (same number of buttons) or replaces it, there is no queue;
/// - the toast ("PopUpMessage"): fades in, stays a few seconds of game time, fades out;
/// - the waiting overlay ("WaitLoading"): covers a slow job that runs with time stopped.
/// All texts are keys of the language table, looked up when shown. Fades run on the unscaled
/// frame time (8 a second), so they finish while the game is paused. A press on a box that is
/// already closing is ignored, so an action never runs twice from one box. Main thread only;
/// worker threads post their messages through `MyCorutine::AddActionInMainThread`.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace MyFramework {

class ScreenMessage : public engine::Component {
public:
    using Action = std::function<void()>;
    /// Turns the obfuscated byte form of a text, as its callers hold it, into the text.
    using Decoder = std::function<std::string(std::span<const std::uint8_t>)>;

    static constexpr float speed = 8.0f;      ///< fade rate per second
    static constexpr float rootAlpha = 0.5f;  ///< the backdrop's alpha at full visibility
    static constexpr float sdvig0 = 0.8f;     ///< the scale offset of the box's pop
    /// A button captioned with this key is destructive and drawn in the danger colour.
    static constexpr const char* kDeleteKey = "Удалить";
    static constexpr const char* kLoadingKey = "Загрузка";

    // Set by the template.
    engine::Ref<engine::ui::Image> rootImage;     ///< the dimming backdrop
    engine::Ref<engine::ui::RectTransform> rect;  ///< scaled by the pop; optional
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> butt1;
    engine::Ref<engine::ui::Text> butt2;
    glm::vec4 rebButton{1.0f};     ///< the background colour of a destructive button
    glm::vec4 normalButton{1.0f};  ///< the background colour of the other buttons

    // State.
    std::vector<engine::Ref<engine::ui::Graphic>> images;
    std::vector<engine::Ref<engine::ui::Graphic>> texts;
    std::vector<float> imageA;
    std::vector<float> textsA;
    Action act1;
    Action act2;
    bool destroyStart = false;
    int buttonCount = 0;

    /// The open box; empty when none (a destroyed box reads as none).
    static inline engine::Ref<engine::Object> obj;
    /// Cleared by a caller just before a `Message` call: that call shows its main keys verbatim.
    static inline bool readString = true;
    /// Set by a caller just after a `Message` call: each button's action runs at most once.
    static inline bool needClearAfterAction = false;

    static void SetDecoder(Decoder decoder);

    /// `keyButton2` "" means one button.
    static void Message(const std::string& key, const std::string& keyButton1, Action action1,
                        const std::string& keyButton2 = "", Action action2 = {});
    /// The main text is a format text with `dataToFormat` as its argument 0; a text that does not
    /// format shows as it stands.
    static void Message(const std::string& key, const std::string& dataToFormat, const std::string& keyButton1,
                        Action action1, const std::string& keyButton2, Action action2);
    /// The texts of all keys joined by new lines, followed by `advString`; button colours stay.
    static void Message(std::span<const std::string> key, const std::string& advString, const std::string& keyButton1,
                        Action action1, const std::string& keyButton2 = "", Action action2 = {});
    static void Message(std::span<const std::uint8_t> key, std::span<const std::uint8_t> keyButton1, Action action1,
                        const std::string& keyButton2 = "", Action action2 = {});
    static void MessageWithPause(const std::string& key, const std::string& keyButton1, Action action1,
                                 const std::string& keyButton2 = "", Action action2 = {}) {
        Message(key, keyButton1, std::move(action1), keyButton2, std::move(action2));
    }
    static void MessageWithPause(std::span<const std::string> key, const std::string& advString,
                                 const std::string& keyButton1, Action action1, const std::string& keyButton2 = "",
                                 Action action2 = {}) {
        Message(key, advString, keyButton1, std::move(action1), keyButton2, std::move(action2));
    }
    /// A toast of the text of `key` followed by `dop`, for `waitSecond` seconds of game time.
    static void PopUpMessage(const std::string& key, float waitSecond, const std::string& dop = "");
    /// Shows the waiting overlay, runs `action` with time stopped, removes the overlay. An action
    /// that throws is logged; the time scale is restored and the overlay removed all the same.
    static void Loading(Action action);
    /// Closes the open box, if any, without running an action.
    static void Delete();
    /// Makes every active button of the open box pressable or not.
    static void SetActiveButton(bool b);

    /// Press handlers; the template binds them to its buttons.
    void Action1();
    void Action2();
    void Close();
    float SetAlpha(float a, float a0, bool firstM, bool forceScale);

private:
    /// The box a message goes into: the open one when it fits, else a new one (`isNew`).
    static ScreenMessage* OpenBox(bool oneButton, bool& firstM, bool& isNew);
    static void ShowButtons(ScreenMessage& box, const std::string& keyButton1, const std::string& keyButton2,
                            Action action1, Action action2, bool setColours);
    static void Finish(ScreenMessage& box, bool isNew, bool firstM);
    static ScreenMessage* Live();

    void Press(Action& action);
    void Gather();
    engine::Task Create(bool firstM, bool forceScale);
    engine::Task DestroyObject(bool forceScale);
    engine::Task LoadingView(Action action);
    engine::Task WaitAndHide(float seconds);
};

}  // namespace MyFramework
