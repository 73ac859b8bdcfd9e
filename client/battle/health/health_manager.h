#pragma once

#include <optional>
#include <unordered_map>

#include "client/battle/repositories/changes.h"
#include "client/battle/room_flow/room_manager_base.h"

namespace Code::Battle {

class IRepositoryContainer;

struct HealthInfo {
    /// Stands in for a character whose health is unknown.
    static const HealthInfo Placeholder;

    int CharacterIndex = 0;
    float CurrentHealth = 0;
    float MaxHealth = 0;
    /// No character wears armour yet.
    std::optional<float> CurrentArmorHealth;
    std::optional<float> MaxArmorHealth;
};

/// The health that the battle shows, as the room last told it. The references last as long as the scene.
class IHealthManager : public virtual Services::IInitializable {
public:
    /// Logs an error and gives the placeholder when none is stored.
    virtual const HealthInfo& GetHealthInfo(int characterIndex) const = 0;
    /// A new one starts from the live record, or from zero without one.
    virtual const HealthInfo& TryGetOrAdd(int characterIndex) = 0;
    virtual void OnLiveCharacterUpdated(const ChangeMap& changes) = 0;
};

class HealthManager final : public RoomManagerBase, public IHealthManager {
public:
    static void Describe(Engine::Schema<HealthManager>& schema);

    const HealthInfo& GetHealthInfo(int characterIndex) const override;
    const HealthInfo& TryGetOrAdd(int characterIndex) override { return GetOrAdd(characterIndex); }
    void OnLiveCharacterUpdated(const ChangeMap& changes) override;

private:
    Base::Task<bool> InitializeChild() override { return Base::Completed(true); }
    void FlushChild() override {}

    HealthInfo& GetOrAdd(int characterIndex);

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    std::unordered_map<int, HealthInfo> _healthInfoByCharacterIndex;
};

}  // namespace Code::Battle
