// The consent check: the answer's field decides, any failure asks, a known answer asks nobody;
// the request goes to a loopback HTTPS server with a certificate made for the test.
#include "ui/services/consent_dialog.h"

#include "platform/keyvalue/key_value_store.h"
#include "storage/prefs/player_prefs.h"
#include "support/https_test_server.h"
#include "ui/services/links.h"
#include "ui/services/service_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantrel {
namespace {

using testsupport::HttpsTestServer;

// Each row pairs a raw answer with whether the player must be asked. Spaces and line breaks
// between the colon and false are accepted, while a cut-off answer, a null, a shorter field name,
// an empty body and an HTML page all lead to the dialog.
TEST(ConsentAnswer, OnlyAFalseAfterTheFieldSkipsTheDialog) {
    struct Case {
        const char* answer;
        bool dialog;
    };
    const Case cases[] = {
        {R"({"is_request_in_eea_or_unknown":false})", false},
        {"{\"is_request_in_eea_or_unknown\": \n\t false, \"x\": 1}", false},
        {R"({"is_request_in_eea_or_unknown":true})", true},
        {R"({"is_request_in_eea_or_unknown":null})", true},
        {R"({"is_request_in_eea_or_unknown":)", true},  // nothing follows the field
        {R"({"is_request_in_eea":false})", true},
        {"", true},
        {"<html>busy</html>", true},
    };
    for (const Case& c : cases) EXPECT_EQ(MyGDPR::DialogNeeded(c.answer), c.dialog) << c.answer;
}

class ConsentFlow : public services_test::ServiceScene {
protected:
    // View builds the dialog from this template. The object carries the template's name because
    // Count and Dialog look it up by that name.
    ConsentFlow() {
        MyFramework::ScreenTemplates::Register(std::string(MyGDPR::kTemplate), [](engine::World& w) -> engine::Object& {
            engine::Object& dialog = w.CreateObject(std::string(MyGDPR::kTemplate));
            dialog.AddComponent<MyGDPR>();
            return dialog;
        });
    }
    // The certificate is static and would outlive the test, so it is cleared to keep the next test
    // from trusting this one's server.
    ~ConsentFlow() override { MyGDPR::trustedCaPem.clear(); }

    /// Runs the flow and waits for its answer or its dialog.
    void Run() {
        MyGDPR::View([this](bool consent) {
            ++answers;
            answer = consent;
        });
        // Either ending stops the wait. The check's own time-out has to be shorter than the ten
        // seconds FramesUntil allows, or the silent server's row fails here.
        ASSERT_TRUE(FramesUntil([this] { return answers > 0 || Count(MyGDPR::kTemplate) > 0; }));
    }
    // Reads the raw text beneath GetStatus, so a test can tell "nothing stored" (no value) from a
    // stored answer: "1" for consent, "2" for refusal.
    static std::optional<std::string> Stored() { return MyFramework::MyPlayerPrefs::EngineStore().GetString(MyGDPR::kStatusKey); }
    MyGDPR* Dialog() {
        engine::Object* object = world().Find(MyGDPR::kTemplate).TryGet();
        return object ? object->GetComponent<MyGDPR>().TryGet() : nullptr;
    }

    // A count rather than a flag, so that a callback that runs twice shows up.
    int answers = 0;
    bool answer = false;
};

TEST_F(ConsentFlow, OutsideTheAreaConsentIsStoredWithoutAQuestion) {
    HttpsTestServer server(R"({"gdpr":1,"is_request_in_eea_or_unknown": false})");
    MyGDPR::trustedCaPem = server.CertificatePem();
    ASSERT_TRUE(Links::Set(Links::kEeaHost, server.Origin()));
    Run();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer);
    EXPECT_EQ(Stored(), "1");
    EXPECT_EQ(Count(MyGDPR::kTemplate), 0);
    EXPECT_EQ(server.LastRequestLine(), "GET /getconfig/pubvendors HTTP/1.1");
}

TEST_F(ConsentFlow, AnythingElseAsksThePlayer) {
    struct Case {
        const char* what;
        std::string body;
        HttpsTestServer::Mode mode;
        bool trusted;
    };
    const Case cases[] = {
        {"inside the area", R"({"is_request_in_eea_or_unknown":true})", HttpsTestServer::Mode::Answer, true},
        {"untrusted certificate", R"({"is_request_in_eea_or_unknown":false})", HttpsTestServer::Mode::Answer, false},
        {"time-out", "", HttpsTestServer::Mode::Silent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpsTestServer server(c.body, c.mode);
        // The untrusted row's body would skip the dialog if it were read. The connection fails on
        // the certificate first, which is why that server counts 0 requests.
        MyGDPR::trustedCaPem = c.trusted ? server.CertificatePem() : "";
        ASSERT_TRUE(Links::Set(Links::kEeaHost, server.Origin()));
        Run();
        EXPECT_EQ(answers, 0) << "the dialog answers, not the check";
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_TRUE(Dialog()->GetObject().KeptAcrossLoads());
        // This also keeps the rows independent: a stored answer would make the next Run call back
        // at once without asking its server.
        EXPECT_FALSE(Stored()) << "nothing is stored before the player answers";
        EXPECT_EQ(server.Requests(), c.trusted ? 1 : 0) << "an untrusted server hears no request";
        // The old dialog must be gone before the next row, or Run would stop at once on it and
        // Dialog could return it.
        engine::Destroy(Dialog()->GetObject());
        Frames(1);
    }
}

TEST_F(ConsentFlow, WithoutAHostNoRequestIsMadeAndTheDialogAnswersOnce) {
    // The table is shared within the process, so an address set by another test could still stand
    // here.
    Links::Pages()[std::string(Links::kEeaHost)].clear();  // as the game ships it
    Run();
    MyGDPR* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->confirm) << "the toggle starts on";
    dialog->Change(false);
    dialog->Close();
    // The second Close must change nothing: the callback count stays at 1. The first one merely
    // hides the object, so the pointer is still good for the checks below.
    dialog->Close();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer);
    EXPECT_EQ(Stored(), "2");
    EXPECT_FALSE(dialog->GetObject().ActiveSelf());
}

TEST_F(ConsentFlow, AKnownAnswerCallsBackAtOnceWithoutARequest) {
    HttpsTestServer server(R"({"is_request_in_eea_or_unknown":false})");
    MyGDPR::trustedCaPem = server.CertificatePem();
    ASSERT_TRUE(Links::Set(Links::kEeaHost, server.Origin()));
    // The stored refusal contradicts the server, whose answer would mean consent, so a false in
    // the callback can come from the store alone.
    MyGDPR::SetStatus(false);
    EXPECT_EQ(MyGDPR::GetStatus(), MyGDPR::kRefusal);
    Run();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer);
    // Extra frames give a request started by mistake time to reach the server before the count is
    // read.
    Frames(5);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(Count(MyGDPR::kTemplate), 0);
}

}  // namespace
}  // namespace vantrel
