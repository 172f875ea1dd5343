// One HTTPS GET against a loopback server with a certificate made for the test: trusted, it
// answers; untrusted, silent, too long or not https, it fails with a reason and gives no body.
#include "platform/services/http_client.h"

#include "support/https_test_server.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testsupport::HttpsTestServer;

HttpRequestSettings Trusting(const HttpsTestServer& server, int timeoutMs = 5000) {
    HttpRequestSettings settings;
    settings.timeout = std::chrono::milliseconds(timeoutMs);
    settings.trustedCaPem = server.CertificatePem();
    return settings;
}

TEST(HttpClient, ATrustedServerAnswersWithItsBody) {
    HttpsTestServer server("{\"ok\":true}");
    const HttpAnswer answer = HttpGet(server.Origin() + "/getconfig/pubvendors", Trusting(server));
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{\"ok\":true}");
    EXPECT_EQ(server.LastRequestLine(), "GET /getconfig/pubvendors HTTP/1.1");
}

TEST(HttpClient, FailuresGiveNoBodyAndAReason) {
    HttpsTestServer server("hello");
    struct Case {
        const char* what;
        HttpRequestSettings settings;
    };
    HttpRequestSettings untrusted;  // the system's authorities do not know the test's certificate
    untrusted.timeout = std::chrono::milliseconds(5000);
    HttpRequestSettings small = Trusting(server);
    small.maxAnswerBytes = 3;
    for (const Case& c : {Case{"untrusted certificate", untrusted}, Case{"answer over the cap", small}}) {
        const HttpAnswer answer = HttpGet(server.Origin() + "/", c.settings);
        EXPECT_FALSE(answer.ok) << c.what;
        EXPECT_TRUE(answer.body.empty()) << c.what;
        EXPECT_FALSE(answer.error.empty()) << c.what;
    }
}

TEST(HttpClient, ASilentServerRunsIntoTheTimeOut) {
    HttpsTestServer server("", HttpsTestServer::Mode::Silent);
    const HttpAnswer answer = HttpGet(server.Origin() + "/", Trusting(server, 300));
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("imed out"), std::string::npos) << answer.error;
}

TEST(HttpClient, OnlyHttpsAddressesAreAskedAtAll) {
    HttpsTestServer server("hello");
    const std::string plain = "http://localhost:" + std::to_string(server.Port()) + "/";
    for (const std::string& url : {plain, std::string("ftp://localhost/"), std::string("https://"), std::string("")}) {
        const HttpAnswer answer = HttpGet(url, Trusting(server));
        EXPECT_FALSE(answer.ok) << url;
    }
    EXPECT_EQ(server.Requests(), 0);
}

}  // namespace
}  // namespace platform
