#pragma once

#include <map>

#include <gtest/gtest.h>

#include "client/meta/shop/character_shop_service.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/panels/panel_controller.h"
#include "shared/model/profile/player.h"
#include "shared/model/storage/data_storage.h"
#include "tests/client/app/battle_harness.h"

namespace Testing {

/// Stands in for the three placeholder services. It notes each call, which then waits for the test to answer it.
class ScriptedStore final : public Code::Services::ILootboxOpener,
                            public Code::Services::IShopItemProvider,
                            public Code::Meta::ICharacterShopService {
public:
    using ShopItem = Shared::Data::ShopItem;
    using Result = std::optional<Shared::Data::LootBoxOpenResult>;

    Opening OpenLootBox(int lootBoxId) override { return Open(fmt::format("open {}", lootBoxId)); }
    Opening OpenAdsLootBox() override { return Open("open ads"); }
    Opening OpenEverydayLootbox() override { return Open("open everyday"); }
    Opening OpenTimeAdsLootbox() override { return Open("open timed"); }
    Opening MultiplyLootbox(Base::Guid token) override { return Open("multiply " + token.ToString()); }
    Opening OpenWinStreakLootBox() override { return Open("open win streak"); }
    int GetAvailableLootboxCount() const override { return LootboxCount; }

    Base::Task<bool> Initialize() override { return Base::Completed(true); }
    void Flush() override {}
    std::vector<ShopItem> Get(Shared::Data::GameItemType type) const override;
    ShopItem Get(std::string_view /*externalId*/) const override { throw Base::NotImplementedError(); }

    const Base::Signal<>& BoughtEvent() const override { return Bought; }
    Base::Task<bool> BuyCharacter(const ShopItem& offer, bool /*needWatchAdForGet*/) override {
        return Grant(fmt::format("buy {} in currency {}", offer.ItemId, offer.CurrencyId));
    }
    Code::Meta::CharacterStatus GetStatusCharacter(int characterId) const override;
    Base::Task<bool> GetCharacter(int characterId) override { return Grant(fmt::format("get {}", characterId)); }
    std::set<int> GetAvailablePurchaseCharacterIds() const override { return Purchasable; }

    void Offer(Shared::Data::GameItemType type, int itemId, int currencyId, float price);
    /// Ends the last opening.
    void Answer(Result result) const { _opening.TrySetResult(std::move(result)); }

    std::vector<std::string> Calls;
    std::vector<ShopItem> Offers;
    std::map<int, Code::Meta::CharacterStatus> Statuses;
    std::set<int> Purchasable;
    int LootboxCount = 0;
    Base::Signal<> Bought;

private:
    Opening Open(std::string call);
    Base::Task<bool> Grant(std::string call);

    Base::CompletionSource<Result> _opening;
};

/// The real main menu, entered from an empty farm, with the static data that a battle would have left behind.
class MenuFixture : public testing::Test, public BattleHarness {
protected:
    static constexpr int kCoins = 1, kGems = 3, kTickets = 7;
    /// Only in these tests.
    static constexpr int kWolfShards = 9;
    static constexpr const char* kNotImplemented = "not implemented";

    MenuFixture();
    void TearDown() override;

    void EnterMenu();
    /// Hands `Store` to the panels in place of the placeholders. Before they are opened.
    void UseScriptedStore();

    /// Returns when the panel has finished popping in.
    template <class Panel>
    Panel& Open(bool isInStack = false, Code::Services::PanelParameters parameters = {}) {
        Panel& panel =
            *Await(Service<Code::Services::IPanelController>().Open<Panel>(isInStack, std::move(parameters)));
        Settle();
        return panel;
    }
    void Settle() { Advance(std::chrono::milliseconds(300)); }
    /// The names of the panels on the screen.
    Texts OpenPanels() const;
    /// All that can be read on and below a node, in order.
    Texts TextsIn(std::string_view path) const;
    bool IsLocked(std::string_view button) const;

    Shared::Data::GlobalParameter& Parameter(std::string_view name);
    Shared::Data::Player& Player() const;
    void GiveCurrency(int currencyId, std::int64_t quantity) const;
    void GiveLootBoxes(int lootBoxId, int quantity) const;

    /// Uses up the rewarded ad, and lets no other load until `RestoreAds`.
    void RunOutOfAds();
    void RestoreAds();

    ScriptedStore Store;
    /// Parts of the error lines that the test has provoked; any other fails it.
    Texts ExpectedErrors;
};

}  // namespace Testing
