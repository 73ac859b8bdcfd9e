#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/container/injected.h"

namespace Platform {
class IRandom;
}

namespace Code::Battle {

class INicknamesConfiguration {
public:
    virtual ~INicknamesConfiguration() = default;

    virtual std::vector<std::string> GetNicknames() const = 0;
};

/// One text with a nickname on each line. An empty line counts as one.
class NicknamesConfiguration final : public INicknamesConfiguration {
public:
    static void Describe(Engine::Schema<NicknamesConfiguration>& schema);

    std::vector<std::string> GetNicknames() const override;

private:
    std::string _nicknames;
};

/// Names the bots.
class INicknameProvider {
public:
    virtual ~INicknameProvider() = default;

    /// Logs an error and gives none when the list is empty.
    virtual std::optional<std::string> GetRandomNickname() = 0;
};

class NicknameProvider final : public INicknameProvider {
public:
    NicknameProvider(const INicknamesConfiguration& configuration, Platform::IRandom& random)
        : _nicknames(configuration.GetNicknames()), _random(random) {}

    std::optional<std::string> GetRandomNickname() override;

private:
    const std::vector<std::string> _nicknames;
    Platform::IRandom& _random;
};

}  // namespace Code::Battle
