#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/task.h"

namespace Engine {
class World;
}
namespace Platform {
class IHttpClient;
}

namespace Code::Services {

class ILocalization;

/// Has a web service translate texts into the current language, one at a time. Nothing is sent until it is started.
class WebTranslation final : public Base::TaskScope {
public:
    /// Gets the translation, or the text itself when the reply is of no use.
    using Callback = std::function<void(std::string)>;

    /// Seconds after which a request is sent again, without limit.
    static constexpr float TIMEOUT = 3.0f;

    WebTranslation(const ILocalization& localization, Platform::IHttpClient& http, Engine::World& world)
        : _localization(localization), _http(http), _world(world) {}

    /// Ignores an empty text.
    void Translate(std::string value, Callback callback);
    /// Works the queue, now and as it fills, with the service at `serviceUrl`, which ends in a slash.
    void Start(std::string serviceUrl);

private:
    struct Job {
        std::string Text;
        Callback Done;
    };
    using Reply = Base::Task<std::vector<std::uint8_t>>;

    void Resume();
    Base::Task<> WorkQueue();
    Base::Task<std::string> Fetch(std::string text);

    const ILocalization& _localization;
    Platform::IHttpClient& _http;
    Engine::World& _world;
    std::string _serviceUrl;
    std::deque<Job> _queue;
    Base::Task<> _translationRoutine = Base::Completed();
};

}  // namespace Code::Services
