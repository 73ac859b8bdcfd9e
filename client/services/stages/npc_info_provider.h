#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Code::Services {

/// An animal that joins the battles from some stage on.
class NpcInfo {
public:
    static void Describe(Engine::Schema<NpcInfo>& schema);

    int CharacterId() const { return _characterId; }
    /// A stage number of the Raw family.
    int UnlockStage() const { return _unlockStage; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }

    /// Remakes the label that is shown to whoever edits the list.
    void RefreshElementName();

private:
    std::string _elementName;
    int _characterId = 0;
    int _unlockStage = 0;
    std::string _name;
    std::string _description;
};

class INpsProgressConfiguration {
public:
    virtual ~INpsProgressConfiguration() = default;

    virtual const std::vector<NpcInfo>& GetInfos() const = 0;
};

class NpsProgressConfiguration final : public INpsProgressConfiguration {
public:
    static void Describe(Engine::Schema<NpsProgressConfiguration>& schema);

    const std::vector<NpcInfo>& GetInfos() const override { return _npcInfos; }

private:
    std::vector<NpcInfo> _npcInfos;
};

/// Finds the records of the unlock table, which live for the whole run. A pointer is null when there is none.
class INpcInfoProvider {
public:
    virtual ~INpcInfoProvider() = default;

    /// Raises `KeyNotFoundError`.
    virtual const NpcInfo& Get(int characterId) const = 0;
    virtual const NpcInfo* TryGet(int characterId) const = 0;
    /// Of several that unlock together, the last.
    virtual const NpcInfo* TryGetByUnlockStage(int unlockStage) const = 0;
    virtual const std::vector<NpcInfo>& GetAll() const = 0;
};

class NpcInfoProvider final : public INpcInfoProvider {
public:
    /// Raises `DuplicateKeyError` for a repeated character.
    explicit NpcInfoProvider(const INpsProgressConfiguration& configuration);

    const NpcInfo& Get(int characterId) const override { return *_npcInfoByCharacterId.At(characterId); }
    const NpcInfo* TryGet(int characterId) const override;
    const NpcInfo* TryGetByUnlockStage(int unlockStage) const override;
    const std::vector<NpcInfo>& GetAll() const override { return _all; }

private:
    const std::vector<NpcInfo>& _all;
    Base::OrderedMap<int, const NpcInfo*> _npcInfoByCharacterId;
    Base::OrderedMap<int, const NpcInfo*> _npcInfoByUnlockStage;
};

}  // namespace Code::Services
