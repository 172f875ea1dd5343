/*
 * Runs a one-connection-at-a-time HTTPS server on a background thread, using mbedTLS. The
 * constructor makes the key and certificate, configures TLS, binds a port chosen by the system and
 * only then starts the thread. Serve accepts a client, shakes hands, reads up to the blank line
 * that ends the headers, records the request line and then answers or stays silent. Its waits are
 * short and repeated, so that the stop flag set by the destructor is noticed. The request line
 * passes to the test's thread through the atomic request count.
 */
#include "support/https_test_server.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/oid.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace testsupport {
namespace {

// Fits the mbedTLS calls used here, which return 0 on success and an error number otherwise.
void Check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string("test https server: ") + what + " failed: " + std::to_string(result));
}

// subjectAltName = DNS:localhost, IP:127.0.0.1
constexpr unsigned char kAltNames[] = {0x30, 0x11, 0x82, 0x09, 'l',  'o',  'c',  'a',  'l', 'h',
                                       'o',  's',  't',  0x87, 0x04, 0x7f, 0x00, 0x00, 0x01};

}  // namespace

// Holds the mbedTLS contexts for the server's lifetime. They are initialised together before any
// step that can throw, so the destructor can free them even after a partial set-up.
struct HttpsTestServer::Tls {
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    mbedtls_pk_context key;
    mbedtls_x509_crt certificate;
    mbedtls_ssl_config config;
    mbedtls_net_context listener;

    Tls() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        mbedtls_pk_init(&key);
        mbedtls_x509_crt_init(&certificate);
        mbedtls_ssl_config_init(&config);
        mbedtls_net_init(&listener);
    }
    // Frees in reverse order of initialisation: the configuration refers to the certificate, key
    // and random generator, and the generator to the entropy source.
    ~Tls() {
        mbedtls_net_free(&listener);
        mbedtls_ssl_config_free(&config);
        mbedtls_x509_crt_free(&certificate);
        mbedtls_pk_free(&key);
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }

    std::string MakeCertificate() {
        // Seeding comes first, because making the key and signing the certificate both draw on
        // this generator.
        Check(mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0), "seeding");
        Check(mbedtls_pk_setup(&key, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "key set-up");
        Check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(key), mbedtls_ctr_drbg_random, &drbg), "key");

        mbedtls_x509write_cert writer;
        mbedtls_x509write_crt_init(&writer);
        mbedtls_mpi serial;
        mbedtls_mpi_init(&serial);
        mbedtls_mpi_lset(&serial, 1);
        mbedtls_x509write_crt_set_version(&writer, MBEDTLS_X509_CRT_VERSION_3);
        mbedtls_x509write_crt_set_md_alg(&writer, MBEDTLS_MD_SHA256);
        mbedtls_x509write_crt_set_subject_key(&writer, &key);
        // The same key as subject and issuer makes the certificate self-signed.
        mbedtls_x509write_crt_set_issuer_key(&writer, &key);
        Check(mbedtls_x509write_crt_set_serial(&writer, &serial), "serial");
        Check(mbedtls_x509write_crt_set_validity(&writer, "20200101000000", "20991231235959"), "validity");
        Check(mbedtls_x509write_crt_set_subject_name(&writer, "CN=localhost"), "subject");
        Check(mbedtls_x509write_crt_set_issuer_name(&writer, "CN=localhost"), "issuer");
        // Marks the certificate as an authority with no path length limit (-1), so a client can be
        // given it as its own trust root.
        Check(mbedtls_x509write_crt_set_basic_constraints(&writer, 1, -1), "constraints");
        // Both identifiers are computed from the keys set above, so those must be set first.
        Check(mbedtls_x509write_crt_set_subject_key_identifier(&writer), "key id");
        Check(mbedtls_x509write_crt_set_authority_key_identifier(&writer), "authority id");
        Check(
            mbedtls_x509write_crt_set_extension(&writer, MBEDTLS_OID_SUBJECT_ALT_NAME,
                                                MBEDTLS_OID_SIZE(MBEDTLS_OID_SUBJECT_ALT_NAME), 0, kAltNames, sizeof(kAltNames)),
            "alt names");
        std::vector<unsigned char> pem(4096);
        Check(mbedtls_x509write_crt_pem(&writer, pem.data(), pem.size(), mbedtls_ctr_drbg_random, &drbg), "certificate");
        mbedtls_mpi_free(&serial);
        mbedtls_x509write_crt_free(&writer);
        const std::string text(reinterpret_cast<const char*>(pem.data()));
        // The parser wants the terminating zero counted in the length of PEM text, hence the + 1.
        Check(mbedtls_x509_crt_parse(&certificate, reinterpret_cast<const unsigned char*>(text.c_str()), text.size() + 1),
              "parsing the certificate");
        return text;
    }

    void Configure() {
        Check(
            mbedtls_ssl_config_defaults(&config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT),
            "configuration");
        mbedtls_ssl_conf_rng(&config, mbedtls_ctr_drbg_random, &drbg);
        // In milliseconds; it makes a quiet connection return a time-out, so the loops in Serve
        // can check the stop flag and the deadline.
        mbedtls_ssl_conf_read_timeout(&config, 100);
        Check(mbedtls_ssl_conf_own_cert(&config, &certificate, &key), "own certificate");
    }
};

HttpsTestServer::HttpsTestServer(std::string answer, Mode m) : body(std::move(answer)), mode(m), tls(std::make_unique<Tls>()) {
    certificatePem = tls->MakeCertificate();
    tls->Configure();
    Check(mbedtls_net_bind(&tls->listener, "127.0.0.1", "0", MBEDTLS_NET_PROTO_TCP), "binding");
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(tls->listener.fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, since Serve reads the listener, configuration, body and mode without a lock.
    thread = std::thread([this] { Serve(); });
}

HttpsTestServer::~HttpsTestServer() {
    stopping = true;
    // The thread must end before the members go, because it uses them until Serve returns.
    thread.join();
}

std::string HttpsTestServer::Origin() const { return "https://localhost:" + std::to_string(port); }

std::string HttpsTestServer::LastRequestLine() const {
    // Pairs with the release in Serve: once this load sees the raised count, the line written
    // before it is visible too.
    requests.load(std::memory_order_acquire);
    return lastRequestLine;
}

void HttpsTestServer::Serve() {
    while (!stopping) {
        pollfd waiting{tls->listener.fd, POLLIN, 0};
        // Waits at most 50 ms for a client, then checks the stop flag again.
        if (poll(&waiting, 1, 50) <= 0) continue;
        mbedtls_net_context client;
        mbedtls_net_init(&client);
        if (mbedtls_net_accept(&tls->listener, &client, nullptr, 0, nullptr) != 0) continue;
        mbedtls_ssl_context ssl;
        mbedtls_ssl_init(&ssl);
        mbedtls_ssl_setup(&ssl, &tls->config);
        // Passing the receive function with a time-out is what puts the configured read time-out
        // into effect.
        mbedtls_ssl_set_bio(&ssl, &client, mbedtls_net_send, nullptr, mbedtls_net_recv_timeout);
        // One deadline of five seconds covers the handshake and the reading of the request
        // together.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int result = 0;
        while ((result = mbedtls_ssl_handshake(&ssl)) != 0 && !stopping && std::chrono::steady_clock::now() < giveUp) {
            // These results mean "try again"; others end the handshake and leave the result
            // non-zero, which skips the reading loop.
            if (result != MBEDTLS_ERR_SSL_WANT_READ && result != MBEDTLS_ERR_SSL_WANT_WRITE && result != MBEDTLS_ERR_SSL_TIMEOUT)
                break;
        }
        std::string request;
        // The headers may arrive in pieces, so the whole text is searched after each read.
        while (result == 0 && !stopping && request.find("\r\n\r\n") == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp) {
            unsigned char buffer[1024];
            const int got = mbedtls_ssl_read(&ssl, buffer, sizeof(buffer));
            if (got > 0) {
                request.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
            } else if (got != MBEDTLS_ERR_SSL_WANT_READ && got != MBEDTLS_ERR_SSL_TIMEOUT) {
                break;
            }
        }
        if (request.find("\r\n\r\n") != std::string::npos) {
            // For "GET /a HTTP/1.1\r\nHost: ..." this keeps "GET /a HTTP/1.1". It must be stored
            // before the count is raised, as readers rely on that order.
            lastRequestLine = request.substr(0, request.find("\r\n"));
            requests.fetch_add(1, std::memory_order_release);
            // Silent mode holds the connection open until the server is destroyed, so no further
            // client is served.
            if (mode == Mode::Silent) {
                while (!stopping) poll(nullptr, 0, 20);
            } else {
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(reply.data()), reply.size());
                mbedtls_ssl_close_notify(&ssl);
            }
        }
        mbedtls_ssl_free(&ssl);
        mbedtls_net_free(&client);
    }
}

}  // namespace testsupport
