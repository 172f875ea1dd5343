#pragma once
/// One HTTPS GET with the safe settings every outside request of the game uses: https only (no
/// other scheme, no redirect), the server's certificate and host name verified, no proxy, a
/// time-out on connecting and on the whole exchange, and an answer cut off at a size cap. Only
/// a whole 2xx answer counts; every other outcome is a failure with its reason. Blocks the
/// calling thread for up to the time-out: call it from a worker thread. Any thread.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct HttpRequestSettings {
    /// Both the connection time-out and the time-out of the whole request.
    std::chrono::milliseconds timeout{2000};
    /// Answers longer than this many bytes are refused.
    std::size_t maxAnswerBytes = 64 * 1024;
    /// PEM text of the certificate authorities to trust in place of the system's (tests).
    std::string trustedCaPem;
};

struct HttpAnswer {
    bool ok = false;  ///< a 2xx answer arrived whole
    long status = 0;  ///< the HTTP status, 0 when none came
    std::string body;
    std::string error;  ///< why the request failed, for the log
};

/// Fetches `url`; a url that is not an https address is refused without a request.
HttpAnswer HttpGet(std::string_view url, const HttpRequestSettings& settings = {});

}  // namespace platform
