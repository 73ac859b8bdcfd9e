/*
 * Turns JSON text into the data storage or a player, and a player back into text. The Members
 * overloads name the fields of each record, and both directions walk them, so a field missing from
 * its list is neither read nor written. Reading goes down the document through nested Node objects
 * that carry the path for error messages. Parsing and type errors reach the caller as
 * Base::FormatError.
 */
#include "shared/model/json/model_json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/json_depth.h"
#include "base/type_name.h"

namespace Shared::Data {
namespace {

using Json = nlohmann::json;

/// Declares `Members(record, visit)`, which calls `visit(name, field)` for `Id` and each listed field.
#define MEMBER(name) visit(#name, record.name);
// The key is the field's own name, so renaming a field changes the format. Stripping const lets
// one list serve both reading and writing, and the exact type match keeps the overloads apart.
#define MEMBERS(Type, ...)                                                 \
    template <class Record>                                                \
        requires std::same_as<std::remove_const_t<Record>, Type>           \
    void Members(Record& record, auto visit) {                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MEMBER, Id, __VA_ARGS__)) \
    }

MEMBERS(GlobalParameter, Name, StringValue, IntValue, FloatValue, BoolValue, DatetimeValue, LongValue)
MEMBERS(Currency, Type, IsRealCurrency, RelatedObjectType, RelatedObjectId, Name)
MEMBERS(GameParameters, MaxPlayers, AddBots, AddOtherPlayers, TimeBeforeBotsAdded, TotalMatchTime,
        CountdownTimerMaxValue, IsActive, Name, Description, WeaponDamage, ProjectilePush, HandPush,
        ToRestoreHealthOnLevel)
MEMBERS(Map, Name, SpawnPoints, LootSPawnPoints, IsActive, GameParametersId)
MEMBERS(SpawnPoint, MapId, BlockIndex, PositionX, PositionY, PositionZ, RotationYEuler)
MEMBERS(PlayerLevel, Level, Experience, Rewards)
MEMBERS(ShopItem, ExternalId, ItemType, ItemId, ItemQuantity, ConditionType, ConditionValue, CurrencyId, Price,
        SortOrder, IsSpecialOffer, Enabled, OldPrice, OldExternalId, Discount, OfferTags, IsVip)
MEMBERS(Characters::Character, Type, DefaultSkinId, Name, Health, Damage, AttackRadius, MaxAttackRateHitsMinute,
        MoveSpeed, MaxMoveSpeed, MinPickupTime, RespawnTimeMs, FuckedTimeMs, TimeForFuckSec, IsTiredRestoreTimeMs,
        ExperienceForFuck)
MEMBERS(CharacterOnMap, CharacterId, PositionX, PositionZ)
MEMBERS(Skin, ItemType, ItemId, Name, IsShownInShop, ItemToGiveId, Rarity, CompatibleItems)
MEMBERS(PickUp, Type, PickUpTimeSec, Value1, Value2, Value3)
MEMBERS(BotConfig, CharacterId, SkinId)
MEMBERS(PlayerLevelReward, Level, ItemType, ItemId, Quantity)
MEMBERS(LeaderBoardReward, ItemId, ItemType, Quantity)
MEMBERS(LeaderBoardLeague, Name, EnterLeagueRewardId, MaxValue, MinValue, WorldLeaderBoardId, RegionLeaderBoardId)
MEMBERS(LeaderBoardRewardConfig, LeaderBoardId, FromPlace, ToPlace, RewardId)
MEMBERS(RidiverConfig, HealthPercent, DamagePercent)
MEMBERS(LootBox, Name, NumberOfItemsGot, PickUpTimeSec, IsInstantOpen, Items)
MEMBERS(LootBoxItem, LootBoxId, ItemType, ItemId, ItemQuantity, Weight, CompensationItemType, CompensationItemId,
        CompensationItemQuantity)
MEMBERS(LootSpawnPoint, MapId, PositionX, PositionY, PositionZ, FilledPercent, IsRaftSpawnPoint, RespawnDelayMs,
        DespawnDelayMs, LootSpawnParameters)
MEMBERS(LootSpawnParameters, LootSpawnPointId, ItemType, ItemId, SpawnWeight)
MEMBERS(CharacterLevel, Level, Experience)
MEMBERS(Perk, Type, LevelLock, Value1, Value2, Value3)
MEMBERS(Booster, Type, Value1, Value2, Value3)
MEMBERS(PlayerWalletItem, CurrencyId, Quantity)
MEMBERS(PlayerLootBox, LootBoxId, Quantity)
MEMBERS(PlayerCharacter, CharacterId)
MEMBERS(PlayerSkin, SkinId, PlayerId)
MEMBERS(Player, StringId, GuestId, NickName, RegistrationDate, LastOnline, Blocked, Experience, IsPayer, AvatarId,
        Skins, Characters, WalletItems, LootBoxes)

#undef MEMBERS
#undef MEMBER

void Members(DataStorage& storage, auto visit) {
    // Takes a storage that is not const, so this overload serves reading only. The tables come
    // from ForEachTable instead of a list here.
    visit("Id", storage.Id);
    visit("DatabaseVersion", storage.DatabaseVersion);
    visit("ServerVersion", storage.ServerVersion);
    ForEachTable(visit, storage);
}

// A type without value_type simply fails the test. So does std::string, whose value_type is char,
// since it is not std::optional<char>.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// A value of the document, with the way to it for the text of an error.
class Node {
public:
    Node(const Json& json, std::string path) : _json(json), _path(std::move(path)) {}

    template <class T>
    void ReadInto(T& value) const {
        // Null empties the optional; anything else is read into a fresh value by the rules of the
        // inner type.
        if constexpr (Optional<T>) {
            _json.is_null() ? value.reset() : ReadInto(value.emplace());
        } else if constexpr (std::derived_from<T, Velmor::EntityBase>) {
            ReadRecord(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Only the range of the underlying type is checked, so a number that names no
            // enumerator is kept: for a one-byte enumeration 200 passes and 300 fails.
            value = static_cast<T>(Integer<std::underlying_type_t<T>>());
        } else if constexpr (std::integral<T>) {
            value = Integer<T>();
        } else {
            ReadItems(value);
        }
    }

    // The overloads from here on are not templates, so they win for their exact types. Otherwise
    // bool would count as an integral type and std::string as a collection.
    void ReadInto(bool& value) const {
        Expect(_json.is_boolean(), "true or false");
        value = _json.get<bool>();
    }

    void ReadInto(float& value) const {
        // The type is tested first because get<double> throws on other values. The bound refuses
        // numbers such as 1e39, which a float cannot hold.
        Expect(_json.is_number() && std::abs(_json.get<double>()) <= std::numeric_limits<float>::max(), "a number");
        value = _json.get<float>();
    }

    void ReadInto(std::string& value) const {
        // Null is accepted as an empty text, whereas a number, a flag or a date that is not
        // optional refuses it.
        Expect(_json.is_string() || _json.is_null(), "a text");
        value = _json.is_null() ? "" : _json.get<std::string>();
    }

    void ReadInto(Base::DateTime& value) const {
        const auto date = _json.is_string() ? Base::DateTime::ParseIso(_json.get<std::string>()) : std::nullopt;
        Expect(date.has_value(), "a date");
        value = *date;
    }

private:
    void Expect(bool holds, std::string_view what) const {
        if (!holds) throw Base::FormatError(fmt::format("{}: expected {}", _path, what));
    }

    template <std::integral T>
    T Integer() const {
        // The parser stores non-negative whole numbers as unsigned, and is_number_integer is true
        // for them too, so they are tested first; read as signed, the largest would wrap. For a
        // std::uint16_t, 70000 and -1 both fail, and so does 5.0, which is stored as a float.
        const bool fits = _json.is_number_unsigned()
                              ? std::in_range<T>(_json.get<std::uint64_t>())
                              : _json.is_number_integer() && std::in_range<T>(_json.get<std::int64_t>());
        Expect(fits, "a whole number within the field's range");
        return _json.get<T>();
    }

    void ReadRecord(auto& record) const {
        Expect(_json.is_object(), "an object");
        Members(record, [this](std::string_view name, auto& field) {
            const auto member = _json.find(name);
            // A key that is absent leaves the field at its default, and a key that no list names
            // is ignored. A key that is present must hold a valid value.
            if (member != _json.end()) Node(*member, fmt::format("{}.{}", _path, name)).ReadInto(field);
        });
    }

    template <class Collection>
    void ReadItems(Collection& items) const {
        // Null counts as an empty collection: its size is 0, so the loop does not run.
        Expect(_json.is_array() || _json.is_null(), "an array");
        for (std::size_t index = 0; index < _json.size(); ++index) {
            typename Collection::value_type item{};
            // The index joins the path, so an error inside an element ends in something like
            // Rewards[2].Level.
            Node(_json[index], fmt::format("{}[{}]", _path, index)).ReadInto(item);
            // Collections that offer Add are filled through it, and the rest, such as std::vector,
            // through push_back. Elements are appended in document order and nothing is cleared
            // first.
            if constexpr (requires { items.Add(item); }) {
                items.Add(std::move(item));
            } else {
                items.push_back(std::move(item));
            }
        }
    }

    // Not owned: the document must outlive the node.
    const Json& _json;
    std::string _path;
};

template <class T>
T Parse(std::string_view text) try {
    T record;
    // The parsed document is a temporary that lives to the end of this statement, which covers the
    // whole read.
    Node(Base::ParseJson<Json>(text), std::string(Base::TypeName<T>())).ReadInto(record);
    return record;
} catch (const Json::exception& error) {
    // The library's own errors carry no path of ours, so the type name is put in front.
    throw Base::FormatError(fmt::format("{}: {}", Base::TypeName<T>(), error.what()));
} catch (const Base::JsonTooDeep& error) {
    throw Base::FormatError(fmt::format("{}: {}", Base::TypeName<T>(), error.what()));
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (Optional<T>) {
        // An empty optional becomes null, so its key is still written.
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::same_as<T, Base::DateTime>) {
        return value.ToIso();
    } else if constexpr (std::derived_from<T, Velmor::EntityBase>) {
        // Starts as null and becomes an object at the first assignment, which is sure to come
        // because Id is visited in each record.
        Json object;
        Members(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (std::derived_from<T, Velmor::Detail::EntityTable>) {
        // Made an array explicitly, so that an empty table is written as [] and not as null.
        Json array = Json::array();
        for (const auto& record : value) array.push_back(ToJson(record));
        return array;
    } else {
        // Numbers, texts and flags convert by themselves; enumerations are written as their
        // integer values.
        return value;
    }
}

}  // namespace

DataStorage StorageJson::Read(std::string_view text) {
    return Parse<DataStorage>(text);
}

DataStorage StorageJson::LoadShipped() {
    return Read(Base::ReadFile(Base::AssetsPath() + "/data/storage.json", kMaxShippedSize));
}

Player PlayerJson::Read(std::string_view text) {
    return Parse<Player>(text);
}

std::string PlayerJson::Write(const Player& player) {
    Json json = ToJson(player);
    // These two are computed by methods and are not in the Members list, so they are written but
    // ignored when the text is read back.
    json["Country"] = player.Country();
    json["LeagueId"] = player.LeagueId();
    // Writes one compact line and keeps non-ASCII characters as they are. Invalid UTF-8, for
    // instance in a nickname, is replaced; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Shared::Data
