#pragma once

#include <cstdint>
#include <optional>

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {

/// Reads the profile's currencies.
class IWalletProvider {
public:
    virtual ~IWalletProvider() = default;

    /// The wallet line that was first found for a currency stays its line for the run.
    virtual std::optional<int> TryGetWalletId(int currencyId) = 0;
    /// 0 without a profile or a line.
    virtual std::int64_t GetWalletQuantity(int currencyId) = 0;
};

class WalletProvider final : public IWalletProvider {
public:
    static void Describe(Engine::Schema<WalletProvider>& schema);

    std::optional<int> TryGetWalletId(int currencyId) override;
    std::int64_t GetWalletQuantity(int currencyId) override;

private:
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Base::OrderedMap<int, int> _walletIdByCurrencyId;
};

}  // namespace Code::Services
