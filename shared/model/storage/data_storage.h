#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/logging/logger.h"
#include "shared/model/profile/player.h"
#include "shared/model/storage/static_data_tables.h"

namespace Shared::Data {

struct CheckConsistencyResult {
    bool IsSuccess = true;
    /// A line per problem.
    std::string ErrorMessage;
};

/// The static game data, each table keyed by `Id`. Once it is loaded, any thread may read it.
class DataStorage final : public Velmor::EntityBase, public TableSet<Velmor::EntityDictionary> {
public:
    /// The storage's own copy of the profile, made by `SetPlayerDelta`.
    std::optional<Data::Player> Player;
    // Absent in a storage built from `StaticDataTables`, and then unequal to any version that a backend reports.
    std::optional<std::string> DatabaseVersion;
    std::optional<std::string> ServerVersion;

    DataStorage() = default;
    explicit DataStorage(Velmor::IVelmorLogger& logger);
    /// Raises `MissingValueError` for an absent list. Links nothing: call `FillRelatedEntities` next.
    explicit DataStorage(StaticDataTables tables);

    StaticDataTables ToTables() const;

    bool IsLocked() const { return _isStorageLocked; }
    bool IsInitialized() const { return _isInitialized; }
    void ResetStorage();

    /// Replaces the nested lists of levels, maps, loot boxes and loot points with the matching rows of the flat tables.
    void FillRelatedEntities();
    /// Finds rewards for levels that don't exist.
    CheckConsistencyResult ConsistencyCheck() const;

    // Null when there is none.
    const Currency* GetCurrency(CurrencyType type) const;
    const Currency* GetCurrency(int currencyId) const;

    void SetPlayerDelta(const Data::Player& player, SerializationRules rules);
    /// Has no effect: nothing in a profile is derived from the static data.
    void SetPlayerStaticData(const Data::Player& /*player*/) const {}

    static int CalcRemainingPrice(int secondsRemaining, int instantPrice, int totalSeconds);

private:
    void SerializeBody(Velmor::ITypeWriter& writer) const override;
    void DeserializeBody(Velmor::ITypeReader& reader) override;

    std::shared_ptr<Velmor::IVelmorLogger> _logger;
    bool _isStorageLocked = false;
    bool _isInitialized = false;
};

}  // namespace Shared::Data
