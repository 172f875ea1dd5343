/*
 * Opens, fills, fades and destroys the message windows. A message passes through OpenBox, which
 * picks or makes the box, then ShowButtons, which sets captions and actions, then Finish, which
 * starts the fade-in for a new box only. The static `obj` names the box that later calls reuse,
 * and a closing box gives up that place. Message calls put `readString` back to true on the way
 * out, even when no box could be made. Toasts and waiting overlays never enter `obj`, so they
 * leave an open box alone.
 */
#include "framework/ui-effects/message_box.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/message_texts.h"
#include "framework/ui-effects/screen_templates.h"

#include <cmath>
#include <exception>

namespace MyFramework {

namespace {

// Each step covers a fraction of the remaining distance, so a fade counts as finished within this
// margin of its target.
constexpr float kDone = 0.01f;
constexpr float kFadingIn = 0.5f;
// Time scales below this count as paused, which covers 0.0001 as well as 0.
constexpr double kPaused = 0.01;

// Built on first use, so SetDecoder also works while other files' statics are still being
// initialised.
ScreenMessage::Decoder& decoder() {
    static ScreenMessage::Decoder instance;
    return instance;
}

engine::FrameTime& Time() { return engine::Runtime::Current().Time(); }

engine::Object* Container(const engine::Ref<engine::ui::Text>& caption) {
    return caption ? caption->GetObject().Parent() : nullptr;
}

void SetBackground(const engine::Ref<engine::ui::Text>& caption, glm::vec4 colour) {
    if (!caption) return;
    if (auto background = caption->GetObject().GetComponentInParent<engine::ui::Image>()) background->colour = colour;
}

/// A box's button captioned "Назад" or "Отмена" is its way out: Escape presses it.
void MarkCancel(const engine::Ref<engine::ui::Text>& caption, const std::string& key) {
    if (!caption) return;
    // Assigned either way, not just switched on: a reused box whose caption changes from "Отмена"
    // to something else must lose its Escape role.
    if (auto button = caption->GetObject().GetComponentInParent<engine::ui::Button>())
        button->cancel = key == "Назад" || key == "Отмена";
}

void SetText(const engine::Ref<engine::ui::Text>& target, std::string text) {
    if (target) target->SetText(std::move(text));
}

ScreenMessage* Made(std::string_view templateName) {
    engine::Object* made = ScreenTemplates::Instantiate(templateName);
    if (made == nullptr) return nullptr;
    auto message = made->GetComponentInChildren<ScreenMessage>(true);
    if (!message) {
        MyDebug::Log("ScreenMessage: the template " + std::string(templateName) + " has no message component",
                     MyDebug::LogViewType::Full);
        // Without its component nothing could ever close this window, so the instance is removed
        // before giving up.
        engine::DestroyImmediate(*made);
        return nullptr;
    }
    return &*message;
}

}  // namespace

void ScreenMessage::SetDecoder(Decoder newDecoder) { decoder() = std::move(newDecoder); }

ScreenMessage* ScreenMessage::Live() {
    if (!obj || obj->BeingDestroyed()) return nullptr;
    auto box = obj->GetComponent<ScreenMessage>();
    return box ? &*box : nullptr;
}

ScreenMessage* ScreenMessage::OpenBox(bool oneButton, bool& firstM, bool& isNew) {
    ScreenMessage* box = Live();
    // Read before any replacement, so it means that no box was open at all. When a two-button
    // message replaces a one-button box, `isNew` is true but `firstM` is false, and the new box
    // fades in without the scale pop.
    firstM = box == nullptr;
    isNew = false;
    if (box != nullptr && box->destroyStart) {
        obj = {};
        box = nullptr;
    } else if (box != nullptr && (box->buttonCount == 1) != oneButton) {
        box->Close();  // its fade-out unregisters it
        box = nullptr;
    }
    if (box != nullptr) return box;
    box = Made("ScreenMessage");
    if (box == nullptr) return nullptr;
    // Registered before the replaced box takes its first fade step, so that SetAlpha finds a
    // successor and leaves the old box's scale alone.
    obj = box->GetObject().SelfRef();
    box->buttonCount = oneButton ? 1 : 2;
    isNew = true;
    return box;
}

void ScreenMessage::ShowButtons(ScreenMessage& box, const std::string& keyButton1, const std::string& keyButton2,
                                Action action1, Action action2, bool setColours) {
    if (!keyButton2.empty()) {
        box.act2 = std::move(action2);
        SetText(box.butt2, message_texts::LookUp(keyButton2));
        MarkCancel(box.butt2, keyButton2);
        if (setColours) SetBackground(box.butt2, keyButton2 == kDeleteKey ? box.rebButton : box.normalButton);
    } else {
        // The lone button moves to x 0 and the second is hidden. Neither is undone here: OpenBox
        // reuses a box only for the same number of buttons.
        if (engine::Object* first = Container(box.butt1))
            if (auto place = first->GetComponent<engine::ui::RectTransform>()) place->anchoredPosition.x = 0.0f;
        if (engine::Object* second = Container(box.butt2)) second->SetActive(false);
    }
    if (setColours) SetBackground(box.butt1, keyButton1 == kDeleteKey ? box.rebButton : box.normalButton);
    // Reset for each message, so a caller's wish for one-time actions does not carry over to the
    // next message; that is why callers set it after the call.
    needClearAfterAction = false;
    box.act1 = std::move(action1);
    SetText(box.butt1, message_texts::LookUp(keyButton1));
    MarkCancel(box.butt1, keyButton1);
}

void ScreenMessage::Finish(ScreenMessage& box, bool isNew, bool firstM) {
    // A message shown during a pause sets time running again: 0.0001 becomes 1, while a slow
    // motion of 0.5 stays.
    if (Time().TimeScale() < kPaused) Time().SetTimeScale(1.0);
    if (isNew) box.StartTask(box.Create(firstM, false));
    readString = true;
}

void ScreenMessage::Message(const std::string& key, const std::string& keyButton1, Action action1,
                            const std::string& keyButton2, Action action2) {
    bool firstM = false, isNew = false;
    ScreenMessage* box = OpenBox(keyButton2.empty(), firstM, isNew);
    if (box == nullptr) {
        readString = true;
        return;
    }
    ShowButtons(*box, keyButton1, keyButton2, std::move(action1), std::move(action2), true);
    SetText(box->text, readString ? message_texts::LookUp(key) : key);
    Finish(*box, isNew, firstM);
}

void ScreenMessage::Message(const std::string& key, const std::string& dataToFormat, const std::string& keyButton1,
                            Action action1, const std::string& keyButton2, Action action2) {
    // Copied first because the inner call sets `readString` back to true before the pattern is
    // chosen below.
    const bool lookUp = readString;
    Message(key, keyButton1, std::move(action1), keyButton2, std::move(action2));
    if (ScreenMessage* box = Live(); box != nullptr && box->text) {
        const std::string pattern = lookUp ? message_texts::LookUp(key) : key;
        box->text->SetText(message_texts::FormatOrAsIs(pattern, dataToFormat));
    }
}

void ScreenMessage::Message(std::span<const std::string> key, const std::string& advString,
                            const std::string& keyButton1, Action action1, const std::string& keyButton2,
                            Action action2) {
    bool firstM = false, isNew = false;
    ScreenMessage* box = OpenBox(keyButton2.empty(), firstM, isNew);
    if (box == nullptr) {
        readString = true;
        return;
    }
    ShowButtons(*box, keyButton1, keyButton2, std::move(action1), std::move(action2), false);
    SetText(box->text, message_texts::JoinKeys(key, advString, readString));
    Finish(*box, isNew, firstM);
}

void ScreenMessage::Message(std::span<const std::uint8_t> key, std::span<const std::uint8_t> keyButton1,
                            Action action1, const std::string& keyButton2, Action action2) {
    if (!decoder()) {
        MyDebug::Log("ScreenMessage: no decoder for a hidden text", MyDebug::LogViewType::Full);
        readString = true;
        return;
    }
    // The decoded strings act as ordinary keys: the button's is looked up, and the main one too
    // unless `readString` is off.
    Message(decoder()(key), decoder()(keyButton1), std::move(action1), keyButton2, std::move(action2));
}

void ScreenMessage::PopUpMessage(const std::string& key, float waitSecond, const std::string& dop) {
    ScreenMessage* toast = Made("PopUpMessage");
    if (toast == nullptr) return;
    SetText(toast->text, message_texts::LookUp(key) + dop);
    toast->StartTask(toast->WaitAndHide(waitSecond));
}

void ScreenMessage::Loading(Action action) {
    ScreenMessage* overlay = Made("WaitLoading");
    if (overlay == nullptr) {
        // With no overlay to show, the job still runs, at once and with the time scale untouched.
        if (action) action();
        return;
    }
    SetText(overlay->text, message_texts::LookUp(kLoadingKey));
    overlay->StartTask(overlay->LoadingView(std::move(action)));
}

void ScreenMessage::Delete() {
    if (ScreenMessage* box = Live()) box->Close();
}

void ScreenMessage::SetActiveButton(bool b) {
    ScreenMessage* box = Live();
    if (box == nullptr) return;
    for (auto& button : box->GetObject().GetComponentsInChildren<engine::ui::Button>()) button->SetInteractable(b);
}

void ScreenMessage::Action1() { Press(act1); }

void ScreenMessage::Action2() { Press(act2); }

void ScreenMessage::Press(Action& action) {
    // The box is fading out after an earlier press: a second press must not run the action again.
    if (destroyStart) return;
    GameConstants::PlayPressButtonSound();
    // Closing comes before the action: with `destroyStart` set, a Message call made inside the
    // action opens a new box instead of writing into this one.
    Close();
    if (action) {
        // The copy keeps the running function alive even if the member is reassigned during the
        // call.
        Action run = action;
        try {
            run();
        } catch (const std::exception& e) {
            MyDebug::Log(e);
        }
    }
    if (needClearAfterAction) action = {};
}

void ScreenMessage::Close() {
    if (destroyStart) return;
    destroyStart = true;
    // Ends a fade-in still under way, which would otherwise pull the alphas up while the fade-out
    // pulls them down. It must precede StartTask, or it would stop the new fade as well.
    StopAllTasks();
    StartTask(DestroyObject(false));
}

// Records each graphic's own alpha at the same index as the graphic. It has to run before the
// first SetAlpha, which overwrites those colours.
void ScreenMessage::Gather() {
    images.clear();
    texts.clear();
    imageA.clear();
    textsA.clear();
    for (auto& graphic : GetObject().GetComponentsInChildren<engine::ui::Graphic>()) {
        const bool isText = dynamic_cast<engine::ui::Text*>(&*graphic) != nullptr;
        (isText ? texts : images).push_back(graphic);
        (isText ? textsA : imageA).push_back(graphic->colour.a);
    }
}

float ScreenMessage::SetAlpha(float a, float a0, bool firstM, bool forceScale) {
    const float level = message_texts::FadeStep(a, a0, static_cast<float>(Time().UnscaledDeltaTime()));
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->colour.a = level * imageA[i];
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->colour.a = level * textsA[i];
    // Written after the loops, so the backdrop ends at level times 0.5 even if it was also
    // gathered among the images.
    if (rootImage) rootImage->colour.a = level * rootAlpha;
    // Despite its name, `forceScale` set to true leaves the scale untouched.
    if (rect && !forceScale) {
        const bool fadingIn = a0 > kFadingIn;
        if (fadingIn && firstM) rect->GetObject().transform.SetLocalScale(glm::vec3(message_texts::PopInScale(level)));
        if (!fadingIn && Live() == nullptr)
            rect->GetObject().transform.SetLocalScale(glm::vec3(message_texts::PopOutScale(level)));
    }
    return level;
}

engine::Task ScreenMessage::Create(bool firstM, bool forceScale) {
    Gather();
    // Makes the box invisible before its first wait, so it does not flash at full strength.
    float level = SetAlpha(0.0f, 0.0f, false, true);
    co_await engine::NextFrame();
    // At 60 frames a second each step covers about 0.133 of the rest, so the loop ends after 33
    // steps, roughly half a second.
    while (std::fabs(level - 1.0f) > kDone) {
        level = SetAlpha(level, 1.0f, firstM, forceScale);
        co_await engine::NextFrame();
    }
}

engine::Task ScreenMessage::DestroyObject(bool forceScale) {
    // Doubling undoes `rootAlpha` of 0.5: a box closed halfway through its fade-in with the
    // backdrop at 0.3 starts fading from 0.6, without a jump.
    float level = rootImage ? 2.0f * rootImage->colour.a : 1.0f;
    // Only the registered box clears `obj`; a toast, or a box already replaced, must not
    // unregister another one.
    if (obj && &*obj == &GetObject()) obj = {};
    co_await engine::NextFrame();
    while (level > kDone) {
        level = SetAlpha(level, 0.0f, false, forceScale);
        co_await engine::NextFrame();
    }
    engine::Destroy(GetObject());
}

engine::Task ScreenMessage::WaitAndHide(float seconds) {
    co_await Create(false, true);
    co_await engine::Seconds(seconds);
    co_await DestroyObject(true);
}

engine::Task ScreenMessage::LoadingView(Action action) {
    const double saved = Time().TimeScale();
    Time().SetTimeScale(0.0);
    // Gives the overlay a frame to appear before the job blocks the main thread.
    co_await engine::NextFrame();
    try {
        if (action) action();
    } catch (const std::exception& e) {
        MyDebug::Log(e);
    } catch (...) {
        MyDebug::Log("ScreenMessage: the waiting job failed", MyDebug::LogViewType::Full);
    }
    co_await engine::NextFrame();
    // Puts back the scale found at the start, even a paused one, and overrides any scale the job
    // set meanwhile.
    Time().SetTimeScale(saved);
    engine::Destroy(GetObject());
}

}  // namespace MyFramework
