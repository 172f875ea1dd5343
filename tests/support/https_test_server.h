#pragma once
// A small HTTPS server on the loopback address for tests of outside requests: it makes its own
// self-signed certificate for "localhost" and 127.0.0.1 (trust it by handing
// `CertificatePem()` to the client as its certificate authority), and answers every GET with one
// fixed body, or keeps silent after the hand-shake so that the client runs into its time-out.
// It serves one connection at a time on a thread of its own, stopped and joined when destroyed.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class HttpsTestServer {
public:
    enum class Mode { Answer, Silent };

    explicit HttpsTestServer(std::string body, Mode mode = Mode::Answer);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int Port() const { return port; }
    /// "https://localhost:<port>".
    std::string Origin() const;
    const std::string& CertificatePem() const { return certificatePem; }
    /// Requests whose request line arrived.
    int Requests() const { return requests.load(); }
    std::string LastRequestLine() const;

private:
    struct Tls;
    void Serve();

    std::string body;
    Mode mode;
    std::unique_ptr<Tls> tls;
    std::string certificatePem;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    std::string lastRequestLine;  // guarded by requests' release/acquire: written before the count
    std::thread thread;
};

}  // namespace testsupport
