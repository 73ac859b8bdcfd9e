#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/logging/logger.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/rules/combat/damage_manager.h"
#include "shared/rules/combat/life_timer_manager.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/progression/experience_manager.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/state/live_character_repository.h"

namespace Shared::Gameplay {

/// Timed attacks. Both sides tire at the start; at the end a player's character loses one health and an animal dies.
///
/// Attacks form chains: jumping on a character that is itself attacking earns experience for everyone down the line.
class IAttackManager {
public:
    virtual ~IAttackManager() = default;

    /// The two must differ and neither may be under attack, which is what keeps a chain from closing on itself.
    virtual void StartAttack(int characterIndex, int targetCharacterIndex) = 0;
    virtual bool IsUnderAttack(int characterIndex) const = 0;
    /// An animal's blow, which takes no time and hurts only players' characters.
    virtual void NpcAttack(int characterIndex, int targetCharacterIndex) = 0;
};

class AttackManager final : public IAttackManager {
public:
    AttackManager(Velmor::ITaskScheduler& taskScheduler, const Catalogue& catalogue,
                  ILiveCharacterRepository& characters, Velmor::IVelmorLogger& logger,
                  ILifeTImerManager& lifeTImerManager, ISendManagerApi& sendManager, IDamageManager& damageManager,
                  IExperienceManager& experienceManager)
        : _taskScheduler(taskScheduler),
          _catalogue(catalogue),
          _characters(characters),
          _logger(logger),
          _lifeTImerManager(lifeTImerManager),
          _sendManager(sendManager),
          _damageManager(damageManager),
          _experienceManager(experienceManager) {}

    void StartAttack(int characterIndex, int targetCharacterIndex) override;
    bool IsUnderAttack(int characterIndex) const override;
    void NpcAttack(int characterIndex, int targetCharacterIndex) override;

    void AddFucker(int fuckerIndex, int fuckedIndex);
    void RemoveFucker(int fuckerIndex);
    /// The character's target, that one's target, and so on.
    std::vector<int> GetFuckedChain(int fuckerIndex) const;
    /// Without a restore time the character stays tired, unless an earlier restore is still pending.
    void SetCharacterIsTired(int characterIndex, std::optional<int> restoreTimeMs);
    void EndAttack(int characterIndex, int targetCharacterIndex, int secondsToAdd);

private:
    struct Fighter {
        CharacterPtr Record;
        std::shared_ptr<const Data::Characters::Character> Kind;
    };

    /// Logs what is missing.
    std::optional<Fighter> FindFighter(int characterIndex) const;
    void RewardChain(int characterIndex);

    Velmor::ITaskScheduler& _taskScheduler;
    const Catalogue& _catalogue;
    ILiveCharacterRepository& _characters;
    Velmor::IVelmorLogger& _logger;
    ILifeTImerManager& _lifeTImerManager;
    ISendManagerApi& _sendManager;
    IDamageManager& _damageManager;
    IExperienceManager& _experienceManager;
    /// Target by attacker.
    std::map<int, int> _fuckers;
    /// The pending restore of each tired character.
    std::map<int, Velmor::PendingTaskHandle> _tired;
};

}  // namespace Shared::Gameplay
