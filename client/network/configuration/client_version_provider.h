#pragma once

#include <string>

namespace Code::Network {

class IClientVersionProvider {
public:
    virtual ~IClientVersionProvider() = default;

    /// Only servers that list this text are played on.
    virtual std::string ClientVersion() const = 0;
};

class ClientVersionProvider final : public IClientVersionProvider {
public:
    explicit ClientVersionProvider(std::string clientVersion) : _clientVersion(std::move(clientVersion)) {}

    std::string ClientVersion() const override { return _clientVersion; }

private:
    const std::string _clientVersion;
};

}  // namespace Code::Network
