/*
 * Splits the configured text into nicknames when the provider is built, and draws one at random on
 * each request.
 */
#include "client/battle/spawning/nickname_provider.h"

#include <sstream>

#include "base/log.h"
#include "engine/data/schema.h"
#include "platform/application/random.h"

namespace Code::Battle {

void NicknamesConfiguration::Describe(Engine::Schema<NicknamesConfiguration>& schema) {
    schema.Field("_nicknames", &NicknamesConfiguration::_nicknames);
}

std::vector<std::string> NicknamesConfiguration::GetNicknames() const {
    std::vector<std::string> nicknames;
    // The added line break makes an empty last line count: "Ann\n" gives "Ann" and an empty
    // nickname.
    std::istringstream lines(_nicknames + '\n');
    for (std::string line; std::getline(lines, line);) nicknames.push_back(line);
    return nicknames;
}

std::optional<std::string> NicknameProvider::GetRandomNickname() {
    if (_nicknames.empty()) {
        Base::Log::Error("[NicknameProvider] No nicknames! Check Nicknames Configuration");
        return std::nullopt;
    }
    // Relies on `Range` leaving out its upper bound: three names allow 0 to 2.
    return _nicknames[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_nicknames.size())))];
}

}  // namespace Code::Battle
