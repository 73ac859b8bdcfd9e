/*
 * Binds a free loopback port, listens on a background thread and passes GET and POST requests for
 * any path to the given handler. The constructor waits for the server to run, so a test can use
 * Url right away. The secure variant makes its own key and certificate first and keeps the
 * certificate as text. On destruction, handlers that wait for the end are released before the
 * server stops and its thread is joined.
 */
#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "tests/support/poll_until.h"

namespace Testing {

/// A loopback web server that answers every request with one handler, on threads of its own.
class ScriptedHttpServer {
public:
    enum class Security { Plain, SelfSigned };

    /// A secure server's certificate names `certifiedHost`.
    explicit ScriptedHttpServer(const httplib::Server::Handler& handler, Security security = Security::Plain,
                                const std::string& certifiedHost = "127.0.0.1")
        : _server(security == Security::Plain ? std::make_unique<httplib::Server>()
                                              : MakeSelfSigned(certifiedHost, _certificate)) {
        // One request per connection: a client that keeps an idle connection can't hold a worker
        // thread.
        _server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        _url = security == Security::Plain ? "http" : "https";
        // Port 0 is not needed in the URL's making: binding picks a free port and returns it, so
        // the address is known before listening starts.
        _url += "://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
        // Listening blocks until stop is called, hence the thread.
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        (void)PollUntil([this] { return _server->is_running(); });
    }
    ~ScriptedHttpServer() {
        // Has to come before the thread is joined. A handler still waiting on the future would
        // keep its worker busy, and the join would never finish.
        _ending.set_value();
        _server->stop();
    }

    /// A server that takes requests and never answers.
    ScriptedHttpServer() : ScriptedHttpServer([this](const auto&, auto&) { _ended.wait(); }) {}

    const std::string& Url() const { return _url; }
    /// A secure server's certificate as PEM, for a client that is to trust it.
    const std::string& Certificate() const { return _certificate; }

private:
    /// Nobody vouches for the certificate, which names the host and is its own issuer.
    static std::unique_ptr<httplib::Server> MakeSelfSigned(const std::string& host, std::string& pem) {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        X509_set_version(certificate.get(), X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                                   -1, 0);
        // The issuer is the subject itself, which is what makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
        const std::string alternative = (isAddress ? "IP:" : "DNS:") + host;
        X509V3_CTX context;
        X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternative.c_str());
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
        // Valid from an hour ago until an hour from now, in seconds, which tolerates a small
        // difference between clocks.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last, since the signature covers every field set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(text.get(), certificate.get());
        char* bytes = nullptr;
        // The bytes belong to the memory BIO, so they are copied into `pem` before it is freed.
        const long length = BIO_get_mem_data(text.get(), &bytes);
        pem.assign(bytes, static_cast<std::size_t>(length));
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    // Declared before _server, whose initializer writes the certificate into it. Placed later, it
    // would be written before it was constructed.
    std::string _certificate;
    std::promise<void> _ending;
    // Shared, so that several handlers can wait for the same end at once.
    const std::shared_future<void> _ended = _ending.get_future();
    const std::unique_ptr<httplib::Server> _server;
    std::string _url;
    // Declared last, so it is joined before the server it runs on is destroyed.
    std::jthread _thread;
};

}  // namespace Testing
