/*
 * Brings a test from a fresh game to the main menu, then lets it set what the player owns and read
 * what the panels show. EnterMenu has to run first, because the scene lookups need the loaded Main
 * scene. UseScriptedStore comes next if the test wants its own shop data, before a panel opens.
 * The Give methods and Parameter write into the game's live data, and the text queries read the
 * scene as it stands at the call.
 */
#include "tests/client/app/menu/menu_fixture.h"

#include "client/network/backend/client_storage_container.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/start/file_storage_provider.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_helpers.h"

namespace Testing {

using namespace Code::Services;
using namespace Shared::Data;

std::vector<ShopItem> ScriptedStore::Get(GameItemType type) const {
    std::vector<ShopItem> offers = Offers;
    // Filtering a copy keeps the offers in the order they were added and leaves the script itself
    // untouched.
    std::erase_if(offers, [type](const ShopItem& offer) { return offer.ItemType != type; });
    return offers;
}

Code::Meta::CharacterStatus ScriptedStore::GetStatusCharacter(int characterId) const {
    // An id without an entry counts as NotBought, so a test lists just the exceptions.
    return Statuses.contains(characterId) ? Statuses.at(characterId) : Code::Meta::CharacterStatus::NotBought;
}

void ScriptedStore::Offer(GameItemType type, int itemId, int currencyId, float price) {
    ShopItem& offer = Offers.emplace_back();
    offer.ItemType = type;
    offer.ItemId = itemId;
    offer.CurrencyId = currencyId;
    offer.Price = price;
}

ScriptedStore::Opening ScriptedStore::Open(std::string call) {
    Calls.push_back(std::move(call));
    // A fresh source per call means that Answer reaches the newest opening; an earlier one can no
    // longer be answered.
    _opening = {};
    return _opening.GetTask();
}

Base::Task<bool> ScriptedStore::Grant(std::string call) {
    Calls.push_back(std::move(call));
    // Unlike Open this is finished at once, and it changes no status: a test that wants one to
    // follow sets Statuses itself.
    return Base::Completed(true);
}

MenuFixture::MenuFixture() {
    Options.AssetOverrides.Set("config/currency_icons.json", R"({"_icons": [
        {"id": 1, "sprite": "art/ui/icons/coin.svg"}, {"id": 3, "sprite": "art/ui/icons/gem.svg"},
        {"id": 7, "sprite": "art/ui/icons/ad_ticket.svg"}, {"id": 9, "sprite": "art/ui/icons/hammer.svg"}]})");
}

void MenuFixture::TearDown() {
    // Quitting first lets errors from the shutdown count too.
    Quit();
    EXPECT_EQ(BattleErrors(ExpectedErrors), Texts{});
}

void MenuFixture::EnterMenu() {
    Start();
    Service<Code::Network::ClientStorageContainer>().SetStorage(Service<IFileStorageProvider>().Get());
    Currency shards;
    shards.Id = kWolfShards;
    shards.Name = "Wolf shards";
    shards.RelatedObjectType = GameItemType::Character;
    shards.RelatedObjectId = 3;
    // Added before the scene loads, so that panels find the currency from the start.
    Storage().Currencies.Add(shards);

    Await(Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Main));
    Settle();
}

void MenuFixture::UseScriptedStore() {
    Engine::Scene& scene = *World().FindScene("Main");
    Engine::Container container(&scene, &scene.GetContainer());
    container.Bind<ILootboxOpener, IShopItemProvider, Code::Meta::ICharacterShopService>().ToInstance(Store);
    // Reaches the nodes that are in the tree now, so anything a test instantiates itself must be
    // there before this call.
    container.InjectTree(scene.Root());
}

MenuFixture::Texts MenuFixture::OpenPanels() const {
    Texts names;
    for (const Engine::Node* panel : NodeAt("Main/Panels").Children()) {
        if (panel->ActiveSelf()) names.push_back(panel->Name());
    }
    return names;
}

MenuFixture::Texts MenuFixture::TextsIn(std::string_view path) const {
    Texts texts;
    for (const auto* text : NodeAt(path).GetComponentsInChildren<Engine::Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
}

bool MenuFixture::IsLocked(std::string_view button) const {
    return !Base::Required(NodeAt(button).GetComponent<Engine::Button>(), button).Interactable();
}

GlobalParameter& MenuFixture::Parameter(std::string_view name) {
    return *Storage().GlobalParameters[StorageHelpers::GetParameter(Storage(), name).Id];
}

Player& MenuFixture::Player() const {
    return *Service<Code::Network::IClientPlayerStorage>().Get();
}

void MenuFixture::GiveCurrency(int currencyId, std::int64_t quantity) const {
    PlayerWalletItem line;
    line.Id = line.CurrencyId = currencyId;
    Player().WalletItems.Add(line);
    // Written after the Add, so a repeated call ends on the new quantity and not on a sum: 60,
    // then 10, gives 10.
    Player().WalletItems[currencyId]->Quantity = quantity;
}

void MenuFixture::GiveLootBoxes(int lootBoxId, int quantity) const {
    PlayerLootBox line;
    line.Id = line.LootBoxId = lootBoxId;
    Player().LootBoxes.Add(line);
    Player().LootBoxes[lootBoxId]->Quantity = quantity;
}

void MenuFixture::RunOutOfAds() {
    ExpectedErrors.emplace_back("[AdNetwork]");
    // Set before the ad is shown, so that the load for its successor already fails.
    Device().Ads.FailLoads(Platform::AdErrorCode::NoFill);
    Await(Service<IAdNetworkManager>().TryShowAd(AdNetworkManager::REWARDED_PLACEMENT_ID, "test"));
    Settle();
}

void MenuFixture::RestoreAds() {
    Device().Ads.FailLoads(std::nullopt);
    // A failed ASSERT leaves this method but not the calling test.
    ASSERT_TRUE(StepUntil([this] { return IsRewardedAdReady(Service<IAdNetworkManager>()); }));
    Step();
}

}  // namespace Testing
