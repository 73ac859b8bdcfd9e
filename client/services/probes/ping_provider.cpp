/*
 * Polls the room's round-trip time in a coroutine, keeping a short sliding window for the median
 * and a maximum for the whole run. Start cancels an earlier loop before it clears both, so that
 * two loops don't feed the same figures.
 */
#include "client/services/probes/ping_provider.h"

#include <algorithm>

#include "client/network/room/room_api.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

constexpr std::size_t kSampleCount = 10;

}  // namespace

void PingProvider::Describe(Engine::Schema<PingProvider>& schema) {
    schema.Inject(&PingProvider::_roomApi);
}

void PingProvider::Start() {
    Stop();
    _pings.clear();
    _maxPing = 0;
    Sample();
}

int PingProvider::GetMedianPing() const {
    if (_pings.empty()) return 0;
    if (_pings.size() <= 2) return _pings.front();
    // Sorting a copy leaves the samples in age order, which Sample relies on to drop the oldest.
    // Ten samples give the sixth smallest, not a mean of the middle two.
    std::vector<int> sorted = _pings;
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

Base::Task<> PingProvider::Sample() {
    while (true) {
        const int rtt = _roomApi->GetRtt();
        _maxPing = std::max(_maxPing, rtt);
        if (_pings.size() == kSampleCount) _pings.erase(_pings.begin());
        _pings.push_back(rtt);
        co_await Base::Time::Delay(std::chrono::milliseconds(DELAY_MS));
    }
}

}  // namespace Code::Services
