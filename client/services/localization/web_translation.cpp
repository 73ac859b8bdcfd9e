/*
 * Sends queued texts to a translation service and hands each answer to its callback. Adding a text
 * and setting the address both lead to the same resume step, which starts the queue's coroutine if
 * an address is known and none is running. That coroutine takes a job, waits for its reply across
 * frames and goes on until the queue is empty.
 */
#include "client/services/localization/web_translation.h"

#include <nlohmann/json.hpp>

#include "base/json_depth.h"
#include "base/log.h"
#include "client/services/localization/localization.h"
#include "engine/scene/world.h"
#include "platform/net/http_client.h"

namespace Code::Services {
namespace {

// Well beyond `TIMEOUT`: a silent service is asked again, which a failed request is not.
constexpr std::chrono::seconds kExchangeLimit{30};

}  // namespace

void WebTranslation::Translate(std::string value, Callback callback) {
    if (value.empty()) return;
    _queue.push_back({std::move(value), std::move(callback)});
    Resume();
}

void WebTranslation::Start(std::string serviceUrl) {
    _serviceUrl = std::move(serviceUrl);
    Resume();
}

void WebTranslation::Resume() {
    // A callback that queues another text finds the routine still running, so its loop picks the
    // text up and no second routine starts.
    if (!_serviceUrl.empty() && _translationRoutine.IsCompleted()) _translationRoutine = WorkQueue();
}

Base::Task<> WebTranslation::WorkQueue() {
    while (!_queue.empty()) {
        const Job job = std::move(_queue.front());
        _queue.pop_front();
        const std::string translation = co_await Fetch(job.Text);
        Base::Log::Guarded("A translation's callback", [&] { job.Done(translation); });
    }
}

Base::Task<std::string> WebTranslation::Fetch(std::string text) {
    const Platform::HttpRequest request{
        .Url = fmt::format("{}translate_a/single?client=gtx&sl=auto&tl={}&dt=t&q={}", _serviceUrl,
                           _localization.CurrentLanguageCode(), Platform::EscapeUrlText(text)),
        .Timeout = kExchangeLimit};
    Reply reply = _http.Send(request);
    for (float timeLeft = TIMEOUT;;) {
        co_await _world.NextFrame();
        if (reply.IsCompleted()) break;
        timeLeft -= _world.GetClock().DeltaTime();
        // With frames of 0.5 s the time left is 0 after six, which still waits; the seventh makes
        // it -0.5 and sends again.
        if (timeLeft >= 0) continue;
        timeLeft = TIMEOUT;
        reply = _http.Send(request);
    }

    try {
        // A reply of [[["Hola"]]] gives "Hola". Another shape raises, and the handler below falls
        // back to the original text.
        co_return Base::ParseJson<nlohmann::json>(reply.Result()).at(0).at(0).at(0).get<std::string>();
    } catch (const std::exception&) {
        Base::Log::Error("[WebTranslation] Web translating json parsing failed!");
        co_return text;
    }
}

}  // namespace Code::Services
