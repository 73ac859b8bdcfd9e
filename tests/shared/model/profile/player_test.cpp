/*
 * Checks how a player is written, merged, saved and changed, largely by comparing whole byte
 * strings. A test takes a fresh Profile() or a small JSON text, acts on it through the helpers and
 * compares the outcome with kProfileHex or with single quantities. The full comparison also
 * catches a change in a field that the test did not mean to touch. Wallet and loot box lines have
 * an id of their own besides the id of what they count, and the sample gives the two different
 * values so that a mix-up shows.
 */
#include "shared/model/profile/id_provider.h"
#include "shared/model/profile/inventory_helpers.h"
#include "shared/model/serialization/serialization_extensions.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;
using enum SerializationRules;

std::string Framed(const std::optional<Player>& player, SerializationRules rules) {
    return Hex(Written([&](auto& writer) { SerializationExtensions::WritePlayer(writer, player, rules); }));
}

std::optional<Player> Unframed(std::string_view hex) {
    const Velmor::Bytes bytes = FromHex(hex);
    Velmor::ITypeReader reader(bytes);
    return SerializationExtensions::ReadPlayer(reader);
}

TEST(PlayerTest, TravelsInTheGroupsThatItsRulesName) {
    ExpectWire(Profile(), kProfileHex);
    ExpectWire(Player(), "01 00, 00, 00, 00, 00*8, 00*8, 00, 01 00, 00, 01 00, 00, 01 00, 01 00, 01 00");
    // A frame is a presence byte, a rules byte, the id 7 as 01 07, and then the chosen groups in a
    // fixed order. General with ProfileCustomization gives the rules byte 06, and LootBoxes adds
    // 08 to make it 0e.
    const std::pair<SerializationRules, std::string> cases[] = {
        {None, "01, 00, 01 07"},
        {All, "01, 01" + kProfileHex},
        {LootBoxes, "01, 08, 01 07" + kLootBoxesHex},
        {General | ProfileCustomization, "01, 06, 01 07" + kGeneralHex + kAvatarHex},
        {General | ProfileCustomization | LootBoxes, "01, 0e, 01 07" + kGeneralHex + kAvatarHex + kLootBoxesHex},
    };
    for (const auto& [rules, hex] : cases) {
        EXPECT_EQ(Framed(Profile(), rules), Hex(FromHex(hex)));
        // Unframed is given no rules, as the reader takes them from the frame itself. A group read
        // wrongly would change the bytes written here.
        EXPECT_EQ(Framed(Unframed(hex), rules), Hex(FromHex(hex)));
    }
    // An absent player is a single 00 with no rules byte behind it, even under All.
    EXPECT_EQ(Framed(Unframed("00"), All), "00");
    // The count announces one loot box and the bytes end there. The error names the player first
    // and then the dictionary inside it.
    EXPECT_TRUE(ErrorOf([] {
                    Unframed("01, 08, 01 07, 01 01");
                }).starts_with("Error serializing entity Player: Error deserializing EntityDictionary<"));
}

TEST(PlayerTest, AMergeTakesBothIdsAndLeavesTheOtherGroups) {
    Player player = PlayerJson::Read(R"({"NickName": "mine", "Skins": [{"Id": 1}]})");
    player.CopyFrom(Profile(), ProfileCustomization);
    const Player expected =
        PlayerJson::Read(R"({"Id": 7, "StringId": "s", "AvatarId": 4, "NickName": "mine", "Skins": [{"Id": 1}]})");
    EXPECT_EQ(PlayerJson::Write(player), PlayerJson::Write(expected));

    // All replaces the lists and does not join them: the skin with id 1 must be gone for the bytes
    // to match.
    player.CopyFrom(Profile(), All);
    ExpectWire(player, kProfileHex);
}

TEST(PlayerTest, SurvivesBeingSavedAsJson) {
    const std::string saved = PlayerJson::Write(Profile());
    ExpectWire(PlayerJson::Read(saved), kProfileHex);
    // The text behind Profile() says "elsewhere" and 5, yet "country" and 1 are saved, so these
    // two values do not survive a read and a write.
    EXPECT_NE(saved.find(R"("Country":"country")"), std::string::npos);
    EXPECT_NE(saved.find(R"("LeagueId":1)"), std::string::npos);
    EXPECT_EQ(Encode(PlayerJson::Read(PlayerJson::Write(Player()))), Encode(Player()));
}

TEST(PlayerTest, AStoredTextNestedTooDeeplyIsRefusedWithTheUsualError) {
    // The brackets balance, so it is the depth of 150,000 that gets refused and not a broken text.
    const std::string deep = R"({"Skins": )" + std::string(150'000, '[') + std::string(150'000, ']') + "}";
    try {
        PlayerJson::Read(deep);
        ADD_FAILURE();
    } catch (const Base::FormatError& error) {
        EXPECT_STREQ(error.what(), "Player: lists and objects nest deeper than 100");
    }
}

TEST(InventoryTest, LinesAreFoundByWhatTheyCount) {
    using namespace WalletHelpers;
    using namespace LootBoxHelpers;
    Player player = Profile();
    EXPECT_EQ(GetAvailableQuantity(player, 1), 0) << "1 is the line's own id";
    // Currency 1 has no line, and without a line even a quantity of 0 counts as not available.
    EXPECT_FALSE(IsCurrencyExists(player, 1) || IsQuantityAvailable(player, 1, 0) || IsLootBoxExists(player, 3));

    // The 4294967296 held does not fit in 32 bits; taking 4294967290 from it leaves 6.
    RemoveCurrencyValue(player, 2, 4294967290);
    AddLootBoxValue(player, 4, 2);
    // The bytes are the line's id 9, LootBoxId 5 and quantity 1.
    CreateLootBox(player, Decode<PlayerLootBox>("01 09, 01 05, 01 01"));

    EXPECT_EQ(GetAvailableQuantity(player, 2), 6);
    EXPECT_TRUE(IsLootBoxQuantityAvailable(player, 4, 7) && !IsLootBoxQuantityAvailable(player, 4, 8));
    EXPECT_EQ(GetAvailableLootBoxQuantity(player, 5), 1);
}

TEST(InventoryTest, ARefusedChangeSaysWhyAndChangesNothing) {
    using namespace WalletHelpers;
    using namespace LootBoxHelpers;
    Player player = Profile();
    EXPECT_EQ(ErrorOf([&] { CreateCurrency(player, player.WalletItems.At(1)); }),
              "Currency 2 already exists in player wallet");
    EXPECT_EQ(ErrorOf([&] { CreateLootBox(player, player.LootBoxes.At(3)); }),
              "LootBox 4 already exists in player collection");
    EXPECT_EQ(ErrorOf([&] { AddCurrencyValue(player, 9, 1); }),
              "Currency 9 not exists in player wallet. Ues CreateCurrency to create one");
    EXPECT_EQ(ErrorOf([&] { RemoveLootBoxValue(player, 9, 1); }),
              "LootBox 9 not exists in player collection. Ues CreateLootBox to create one");
    // This asks for one more than is held. Cut to 32 bits, the two numbers would be 1 and 0, so
    // the message also shows that the full quantity is kept.
    EXPECT_EQ(ErrorOf([&] { RemoveCurrencyValue(player, 2, 4294967297); }),
              "Not enough currency 2. Current value = 4294967296");
    EXPECT_EQ(ErrorOf([&] { RemoveLootBoxValue(player, 4, 6); }), "Not enough lootboxes 4. Current value = 5");
    // One comparison at the end covers all the refusals above: a partial change by any of them
    // would show in the bytes.
    ExpectWire(player, kProfileHex);
}

TEST(InventoryTest, AddingSaturatesOnlyOnATrueOverflow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // kMax - 7 + 10 passes the maximum by 3 and stops at kMax. -3 + 10 is 7, which is less than
    // the 10 added although nothing overflowed, so a check that only compares the sum with the
    // amount would saturate wrongly.
    for (const auto& [before, after] : {std::pair<std::int64_t, std::int64_t>{kMax - 7, kMax}, {-3, 7}}) {
        Player player = Profile();
        player.WalletItems.At(1).Quantity = before;
        WalletHelpers::AddCurrencyValue(player, 2, 10);
        EXPECT_EQ(WalletHelpers::GetAvailableQuantity(player, 2), after);
    }
}

TEST(InventoryTest, TheNextIdFollowsTheHighest) {
    // Keeps the player in memory. It starts out null, so the first request for an id finds no
    // player and throws.
    struct Held final : IPlayerStorage {
        std::shared_ptr<Player> Get() override { return Profile; }
        void Set(std::shared_ptr<Player> player) override { Profile = std::move(player); }

        std::shared_ptr<Player> Profile;
    } storage;
    IdProvider ids(storage);
    EXPECT_THROW(ids.GetNextCharacterId(), Base::MissingValueError);

    storage.Set(std::make_shared<Player>(
        PlayerJson::Read(R"({"WalletItems": [{"Id": 9}, {"Id": 3}], "Characters": [{"Id": 4}]})")));
    // The ids are listed as 9 and then 3, so the highest counts and not the last. With no loot
    // boxes at all, numbering starts at 1.
    EXPECT_EQ(ids.GetNextWalletItemId(), 10);
    EXPECT_EQ(ids.GetNexLootBoxItemId(), 1);
    EXPECT_EQ(ids.GetNextCharacterId(), 5);
}

TEST(InventoryTest, DailyRewardsAreBitsOneToSeven) {
    // 1 + 130 + 256 sets bits 0, 1, 7 and 8, and bits 0 and 8 are left out of the answer.
    EXPECT_EQ(BitHelpers::GetDailyRewardsCompletedDays(1 + 130 + 256), (Base::OrderedSet<int>{1, 7}));
    // Day numbers wrap at 32: 36 sets bit 4, worth 16, and the -1 below sets bit 31, the sign bit.
    EXPECT_EQ(BitHelpers::AddDailyRewardDays(2, {3, 32 + 4}), 2 + 8 + 16);
    EXPECT_EQ(BitHelpers::AddDailyRewardDays(0, {-1}), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace Shared::Data
