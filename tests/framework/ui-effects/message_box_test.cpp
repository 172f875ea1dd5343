/*
 * Runs ScreenMessage through its static entry points: boxes with one or two buttons, toasts and
 * the waiting overlay. ScreenMessage::obj refers to the open box, which a message of the same kind
 * reuses and one of the other kind replaces; toasts and the overlay stay out of it. Texts are
 * passed as Russian keys and looked up in the shipped tables, here in English. Closing a box
 * clears obj at once, while the object lives on until its fade ends, so the tests run frames
 * before they count what is left.
 */
#include "framework/ui-effects/message_box.h"

#include "engine/ui/button.h"
#include "framework/core/my_debug.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/screen_templates.h"
#include "support/bare_message_box.h"
#include "support/runtime_fixture.h"

#include <stdexcept>

using namespace MyFramework;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

namespace {

/// The shared bare box, with the two button colours the colour tests look for.
engine::Object& BareBox(engine::World& world) {
    auto& root = test_support::BareMessageBox(world);
    auto& message = *root.GetComponent<ScreenMessage>();
    message.normalButton = {0, 0, 1, 1};
    message.rebButton = {1, 0, 0, 1};
    return root;
}

class MessageBox : public engine_test::RuntimeFixture {
protected:
    // The three template names all build the same bare box, so whatever kind is shown appears as a
    // root object named Box. The language is reset after its source is set, so a choice from an
    // earlier test is dropped.
    MessageBox() {
        XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        XmlIO::SetLanguageSource([] { return std::string("en"); });
        XmlIO::ResetLanguage();
        for (const char* name : {"ScreenMessage", "PopUpMessage", "WaitLoading"})
            ScreenTemplates::Register(name, BareBox);
    }
    // Templates, language source, tables directory and obj are static and would carry over into
    // the next test.
    ~MessageBox() override {
        ScreenTemplates::Clear();
        XmlIO::SetLanguageSource({});
        XmlIO::SetTablesDirectory({});
        ScreenMessage::obj = {};
    }

    // Needs an open box: obj is dereferenced without a check.
    ScreenMessage& Open() { return *ScreenMessage::obj->GetComponent<ScreenMessage>(); }
    // Reaches a box that obj does not refer to, such as the waiting overlay, as the root created
    // last.
    ScreenMessage& Newest() { return *world().Roots().back()->GetComponent<ScreenMessage>(); }
    // A caption sits on its button, so the button's image is on the parent. Converting to vec3
    // drops the alpha.
    static glm::vec3 Background(const engine::Ref<Text>& caption) {
        return caption->GetObject().Parent()->GetComponent<Image>()->colour;  // the fade owns alpha
    }
    // Objects already marked for destruction are left out, although they may still be among the
    // roots.
    int Count(std::string_view name) {
        int count = 0;
        for (engine::Object* object : world().Roots())
            if (object->Name() == name && !object->BeingDestroyed()) ++count;
        return count;
    }
};

}  // namespace

TEST_F(MessageBox, ATwoButtonBoxShowsItsTextsAndAPressRunsItsActionOnce) {
    int deleted = 0;
    ScreenMessage::Message("Удалить это существо? Его нельзя будет вернуть.", "Удалить", [&] { ++deleted; }, "Отмена", {});
    ScreenMessage& box = Open();
    EXPECT_EQ(box.text->GetText(), "Delete this creature? It cannot be brought back.");
    EXPECT_EQ(box.butt1->GetText(), "Delete");
    EXPECT_EQ(box.butt2->GetText(), "Cancel");
    EXPECT_EQ(Background(box.butt1), glm::vec3(box.rebButton));
    EXPECT_EQ(Background(box.butt2), glm::vec3(box.normalButton));
    // Forty frames are two thirds of a second, enough for the fade to settle.
    Frames(40);
    EXPECT_NEAR(box.rootImage->colour.a, 0.5f, 0.01f);
    EXPECT_NEAR(box.GetObject().transform.LocalScale().x, 1.0f, 0.01f);

    // The first press releases obj and runs the action; the box itself is still there for the
    // second press to reach.
    box.Action1();
    box.Action1();  // a second tap while it fades out
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(ScreenMessage::obj);
    Frames(40);
    EXPECT_EQ(Count("Box"), 0);
}

TEST_F(MessageBox, TheFirstBoxPopsInAndAMessageOfTheOtherKindReplacesIt) {
    ScreenMessage::Message("Сохранено", "Ок", {});
    ScreenMessage& first = Open();
    // A box with one button hides the second and centres the first at x = 0.
    EXPECT_FALSE(first.butt2->GetObject().Parent()->ActiveSelf());
    EXPECT_EQ(first.butt1->GetObject().Parent()->GetComponent<RectTransform>()->anchoredPosition.x, 0.0f);
    Frames(2);
    EXPECT_LT(first.GetObject().transform.LocalScale().x, 0.95f);  // growing from 0.8
    Frames(40);

    // Two counters show that reusing the box swaps its action: the press runs the later one and
    // drops the earlier one.
    int earlier = 0, later = 0;
    ScreenMessage::Message("Сохранено", "Ок", [&] { ++earlier; });
    ScreenMessage::Message("Сохранено", "Да", [&] { ++later; });  // same kind: the same box
    EXPECT_EQ(&Open(), &first);
    first.Action1();
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1);

    ScreenMessage::Message("Сохранено", "Да", {}, "Нет", {});
    ScreenMessage::Message("Сохранено", "Ок", {});  // the other kind
    ScreenMessage& replacement = Open();
    Frames(3);
    // A box that replaces another stands at full scale straight away, whereas the first box was
    // still below 0.95 after two frames.
    EXPECT_FLOAT_EQ(replacement.GetObject().transform.LocalScale().x, 1.0f);  // no pop
    // The replaced box needs these frames to fade out and be destroyed before one is left.
    Frames(40);
    EXPECT_EQ(Count("Box"), 1);
}

TEST_F(MessageBox, TextsAreNeverTrustedAsFormatPatterns) {
    // The pattern is not in the tables, so it gains the not-found suffix, and one argument cannot
    // fill two places, so the braces stay as they are.
    ScreenMessage::Message("{0} of {1}", "3", "Ок", {}, "", {});
    EXPECT_EQ(Open().text->GetText(), "{0} of {1} (Не найдено)");
    // Turning readString off skips the lookup for one message; showing that message turns it on
    // again, which is why it is cleared a second time below.
    ScreenMessage::readString = false;
    ScreenMessage::Message("Level {0}", "7", "Ок", {}, "", {});
    EXPECT_EQ(Open().text->GetText(), "Level 7");
    EXPECT_TRUE(ScreenMessage::readString);
    ScreenMessage::readString = false;
    ScreenMessage::Message("{0} and {1}", "7", "Ок", {}, "", {});
    EXPECT_EQ(Open().text->GetText(), "{0} and {1}");
}

TEST_F(MessageBox, AMessageInAPausedGameResumesItAndFadesAnyway) {
    runtime.Time().SetTimeScale(0.0);
    ScreenMessage::Message("Сохранено", "Ок", {});
    EXPECT_EQ(runtime.Time().TimeScale(), 1.0);
    // The message has just set the scale to 1, so it is stopped again to show that the fade does
    // not depend on it.
    runtime.Time().SetTimeScale(0.0);
    Frames(40);
    EXPECT_NEAR(Open().rootImage->colour.a, 0.5f, 0.01f);
    ScreenMessage::Delete();
    Frames(40);
    EXPECT_EQ(Count("Box"), 0);
    ScreenMessage::Delete();  // nothing open: nothing happens
    ScreenMessage::SetActiveButton(false);
}

TEST_F(MessageBox, AToastLeavesTheOpenBoxRegistered) {
    ScreenMessage::Message("Сохранено", "Да", {}, "Нет", {});
    ScreenMessage::PopUpMessage("Сохранено", 1.0f, " 3");
    EXPECT_EQ(Count("Box"), 2);
    // The toast is the newer box, yet the button that goes dead belongs to the older one that obj
    // still refers to.
    ScreenMessage::SetActiveButton(false);
    EXPECT_FALSE(Open().butt1->GetObject().Parent()->GetComponent<engine::ui::Button>()->Interactable());
    // Sixty frames cover the toast's one second, and forty on each side leave room for its fades.
    Frames(60 + 40 + 40);
    EXPECT_EQ(Count("Box"), 1);
    ScreenMessage::Delete();
    Frames(40);
    EXPECT_EQ(Count("Box"), 0);
}

TEST_F(MessageBox, TheWaitingOverlayStopsTimeAndRecoversFromAFailingJob) {
    runtime.Time().SetTimeScale(0.5);
    // -1 cannot come from the clock, so reading 0 later proves that the job ran and ran with time
    // stopped.
    double scaleDuringJob = -1;
    ScreenMessage::Loading([&] { scaleDuringJob = runtime.Time().TimeScale(); });
    EXPECT_EQ(Newest().text->GetText(), "Loading…");
    EXPECT_FALSE(ScreenMessage::obj);
    Frames(3);
    EXPECT_EQ(scaleDuringJob, 0.0);
    EXPECT_EQ(runtime.Time().TimeScale(), 0.5);
    EXPECT_EQ(Count("Box"), 0);

    MyDebug::log = MyDebug::LogViewType::Full;
    // An exception from the job must not leave time stopped or the overlay on screen: the scale
    // returns to 0.5, the box goes away and the error text ends up in the log.
    ScreenMessage::Loading([] { throw std::runtime_error("the cloud is away"); });
    Frames(3);
    EXPECT_EQ(runtime.Time().TimeScale(), 0.5);
    EXPECT_EQ(Count("Box"), 0);
    EXPECT_NE(MyDebug::AllText().find("the cloud is away"), std::string::npos);
}
