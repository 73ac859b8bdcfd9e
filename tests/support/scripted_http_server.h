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

    explicit ScriptedHttpServer(const httplib::Server::Handler& handler, Security security = Security::Plain)
        : _server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSigned()) {
        _server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        _url = security == Security::Plain ? "http" : "https";
        _url += "://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        (void)PollUntil([this] { return _server->is_running(); });
    }
    ~ScriptedHttpServer() {
        _ending.set_value();
        _server->stop();
    }

    /// A server that takes requests and never answers.
    ScriptedHttpServer() : ScriptedHttpServer([this](const auto&, auto&) { _ended.wait(); }) {}

    const std::string& Url() const { return _url; }

private:
    /// The certificate is for the right host; only nobody vouches for it.
    static std::unique_ptr<httplib::Server> MakeSelfSigned() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    std::promise<void> _ending;
    const std::shared_future<void> _ended = _ending.get_future();
    const std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::jthread _thread;
};

}  // namespace Testing
