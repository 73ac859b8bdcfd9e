/*
 * Holds the static tables and moves them between the live storage, plain `StaticDataTables` and
 * the wire. Filling, copying, clearing and serializing all walk the tables with `ForEachTable`, so
 * they share one list and one order. The flat tables are the source, and `FillRelatedEntities`
 * copies their rows into nested lists. `DeserializeBody` does that itself, while the constructor
 * from `StaticDataTables` leaves it to the caller.
 */
#include "shared/model/storage/data_storage.h"

#include <algorithm>

#include <fmt/format.h>

namespace Shared::Data {
namespace {

using Velmor::EntityDictionary;

// Scans the whole table and returns copies in table order, or an empty vector when no row matches.
template <class T>
std::vector<T> RowsWith(const EntityDictionary<T>& table, int T::* column, int value) {
    std::vector<T> rows;
    std::ranges::copy_if(table, std::back_inserter(rows), [&](const T& row) { return row.*column == value; });
    return rows;
}

// The result points into the table, so it must not be kept across a change to that table.
template <class T>
const T* FirstWith(const EntityDictionary<T>& table, auto column, auto value) {
    const auto found = std::ranges::find(table, value, column);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

DataStorage::DataStorage(Velmor::IVelmorLogger& logger) : _logger(logger.Retain()) {
    ResetStorage();
}

DataStorage::DataStorage(StaticDataTables tables) {
    // `T` is deduced from both arguments, so a table can only be filled from a list of its own
    // record type.
    const auto fill = []<class T>(std::string_view name, EntityDictionary<T>& table, RecordList<T>& list) {
        table = EntityDictionary<T>(std::move(Base::Required(list, name)));
    };
    ForEachTable(fill, *this, tables);
}

StaticDataTables DataStorage::ToTables() const {
    StaticDataTables tables;
    // Each list is emplaced even for an empty table, so the constructor above finds none of them
    // absent. The versions and the player aren't carried over.
    ForEachTable([](std::string_view, auto& list, const auto& table) { list.emplace(table.begin(), table.end()); },
                 tables, *this);
    return tables;
}

// Leaves `Player` and `_isStorageLocked` as they are.
void DataStorage::ResetStorage() {
    _isInitialized = false;
    DatabaseVersion = "";
    ServerVersion = "";
    ForEachTable([](std::string_view, auto& table) { table.Clear(); }, *this);
}

void DataStorage::FillRelatedEntities() {
    for (PlayerLevel& level : PlayerLevels) {
        // The match is on the `Level` column, not on `Id`: a row with level 5 gets the rewards
        // whose `Level` is 5.
        level.Rewards = RowsWith(PlayerLevelRewards, &PlayerLevelReward::Level, level.Level);
    }
    for (LootBox& box : LootBoxes) box.Items = RowsWith(LootBoxItems, &LootBoxItem::LootBoxId, box.Id);
    // Before the maps, which take copies of the points.
    for (LootSpawnPoint& point : LootSpawnPoints) {
        point.LootSpawnParameters = RowsWith(LootSpawnParameters, &LootSpawnParameters::LootSpawnPointId, point.Id);
    }
    // The maps hold copies, so a later change to a flat row reaches them only when this method
    // runs again.
    for (Map& map : Maps) {
        map.SpawnPoints = EntityDictionary<SpawnPoint>(RowsWith(SpawnPoints, &SpawnPoint::MapId, map.Id));
        map.LootSPawnPoints =
            EntityDictionary<LootSpawnPoint>(RowsWith(LootSpawnPoints, &LootSpawnPoint::MapId, map.Id));
    }
}

CheckConsistencyResult DataStorage::ConsistencyCheck() const {
    CheckConsistencyResult result;
    // Goes on after a problem, so one call reports them all. Reward 7 for a missing level 40 adds
    // "PlayerLevelRewards(7): PlayerLevel 40 was not found".
    for (const PlayerLevelReward& reward : PlayerLevelRewards) {
        if (FirstWith(PlayerLevels, &PlayerLevel::Level, reward.Level)) continue;
        result.IsSuccess = false;
        result.ErrorMessage +=
            fmt::format("PlayerLevelRewards({}): PlayerLevel {} was not found\n", reward.Id, reward.Level);
    }
    return result;
}

const Currency* DataStorage::GetCurrency(CurrencyType type) const {
    return FirstWith(Currencies, &Currency::Type, type);
}

const Currency* DataStorage::GetCurrency(int currencyId) const {
    return FirstWith(Currencies, &Currency::Id, currencyId);
}

void DataStorage::SetPlayerDelta(const Data::Player& player, SerializationRules rules) {
    // The member `Player` hides the type of that name, hence `Data::Player` in the signature.
    // Later calls copy onto the same profile.
    if (!Player) Player.emplace();
    Player->CopyFrom(player, rules);
}

int DataStorage::CalcRemainingPrice(int secondsRemaining, int instantPrice, int totalSeconds) {
    return PriceHelper::CalcRemainingPrice(secondsRemaining, static_cast<float>(instantPrice), totalSeconds);
}

// `DeserializeBody` must read in this order. The player isn't part of the body.
void DataStorage::SerializeBody(Velmor::ITypeWriter& writer) const {
    const Velmor::FieldWriter write{writer};
    write(DatabaseVersion, ServerVersion);
    ForEachTable([&](std::string_view, const auto& table) { write(table); }, *this);
}

void DataStorage::DeserializeBody(Velmor::ITypeReader& reader) {
    const Velmor::FieldReader read{reader};
    read(DatabaseVersion, ServerVersion);
    ForEachTable([&](std::string_view, auto& table) { read(table); }, *this);
    // Has to wait until the loop is done, since it joins tables with one another.
    FillRelatedEntities();
}

}  // namespace Shared::Data
