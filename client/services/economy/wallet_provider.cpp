/*
 * Finds a currency's wallet line by scanning the profile, remembers its id, and reads the quantity
 * from the current profile on each call.
 */
#include "client/services/economy/wallet_provider.h"

#include "client/network/backend/player_storage.h"
#include "engine/engine.h"

namespace Code::Services {

void WalletProvider::Describe(Engine::Schema<WalletProvider>& schema) {
    schema.Inject(&WalletProvider::_playerStorage);
}

std::optional<int> WalletProvider::TryGetWalletId(int currencyId) {
    // Only hits are remembered, so a currency without a line is searched for again next time.
    if (const int* walletId = _walletIdByCurrencyId.Find(currencyId)) return *walletId;
    const auto player = _playerStorage->Get();
    if (!player) return std::nullopt;
    for (const auto& item : player->WalletItems) {
        if (item.CurrencyId == currencyId) return _walletIdByCurrencyId.Add(currencyId, item.Id);
    }
    return std::nullopt;
}

std::int64_t WalletProvider::GetWalletQuantity(int currencyId) {
    const auto walletId = TryGetWalletId(currencyId);
    const auto player = _playerStorage->Get();
    // A remembered id is returned even without a profile, hence both tests.
    const auto item = walletId && player ? player->WalletItems[*walletId] : nullptr;
    return item ? item->Quantity : 0;
}

}  // namespace Code::Services
