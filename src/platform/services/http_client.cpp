/*
 * Performs one blocking HTTPS GET through libcurl and turns the result into either a whole body or
 * a reason for failure. HttpGet checks the address, sets the options on a fresh handle and runs
 * the transfer, during which libcurl passes each piece of the answer to Receive. The Receiver on
 * HttpGet's stack collects the text and records whether the cap was passed, so it must outlive the
 * transfer. Calls share nothing but the one-time library set-up.
 */
#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/services/open_url.h"

namespace platform {
namespace {

void InitialiseOnce() {
    // Requests may start on several threads at once; call_once lets one of them do the global
    // set-up while the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Receiver {
    std::string body;
    std::size_t cap = 0;
    bool tooLong = false;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& receiver = *static_cast<Receiver*>(user);
    const std::size_t bytes = size * count;
    // An answer of exactly the cap still fits. With a cap of 65536 and 60000 bytes held, a piece
    // of 16384 would make 76384 and is refused whole.
    if (receiver.body.size() + bytes > receiver.cap) {
        receiver.tooLong = true;
        return 0;  // stops the transfer
    }
    receiver.body.append(data, bytes);
    return bytes;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void SetSafeOptions(CURL* curl, const HttpRequestSettings& settings, Receiver& receiver) {
    const long timeoutMs = static_cast<long>(settings.timeout.count());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, safe on threads
    // This stops a transfer early when the server announces too large a size; an answer without an
    // announced length is caught by Receive instead.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxAnswerBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
}

}  // namespace

HttpAnswer HttpGet(std::string_view url, const HttpRequestSettings& settings) {
    HttpAnswer answer;
    if (!IsOpenableUrl(url)) {
        answer.error = "not an https address";
        return answer;
    }
    InitialiseOnce();
    Easy curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        answer.error = "no request could be made";
        return answer;
    }
    Receiver receiver;
    receiver.cap = settings.maxAnswerBytes;
    // A string_view need not end in a null character, which libcurl expects, hence the copy.
    const std::string address(url);
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    SetSafeOptions(curl.get(), settings, receiver);
    curl_blob authorities{};
    if (!settings.trustedCaPem.empty()) {
        authorities.data = const_cast<char*>(settings.trustedCaPem.data());
        authorities.len = settings.trustedCaPem.size();
        // With the copy flag libcurl takes its own copy of the PEM text, so the const_cast above
        // does not lead to a write into the settings.
        authorities.flags = CURL_BLOB_COPY;
        curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &authorities);
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, message);

    const CURLcode result = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    // The cap is tested first because a transfer stopped by Receive ends as a general write error,
    // which would hide the real reason.
    if (receiver.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        answer.error = "the answer is longer than " + std::to_string(settings.maxAnswerBytes) + " bytes";
    } else if (result != CURLE_OK) {
        answer.error = message[0] != '\0' ? std::string(message) : std::string(curl_easy_strerror(result));
    } else if (answer.status < 200 || answer.status > 299) {
        answer.error = "the server answered " + std::to_string(answer.status);
    } else {
        answer.ok = true;
        answer.body = std::move(receiver.body);
    }
    return answer;
}

}  // namespace platform
