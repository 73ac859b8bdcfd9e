/*
 * Offers single adds and removals on the battle's repositories, each paired with its own change
 * processor. An add takes the whole record, a removal only its index.
 * RepositoryContainer::Initialize fills the same repositories without running processors, so a
 * record that the processors must hear of goes through here instead.
 */
#pragma once

#include "engine/container/injected.h"
#include "shared/model/battle/state_records.h"

namespace Code::Battle {

// Declared only, as the Injected fields just name these types; the source file includes the
// headers it needs to call them.
class IDeadCharacterInsertedProcessor;
class ILiveCharacterDeletedProcessor;
class ILiveCharacterInsertedProcessor;
class IPlayerInsertedProcessor;
class IRepositoryContainer;
class ISceneObjectDeletedProcessor;
class ISceneObjectInsertedProcessor;

/// Changes a repository and tells the matching change processor, also when the repository stayed as it was, but not
/// of a record that it refused.
class ILocalRepositoryUpdater {
public:
    virtual ~ILocalRepositoryUpdater() = default;

    virtual void AddLiveCharacter(const Shared::Data::LiveCharacterDataLight& newInstance) = 0;
    virtual void AddPlayer(const Shared::Data::PlayerDataLight& newInstance) = 0;
    virtual void AddDeadCharacter(const Shared::Data::DeadCharacterDataLight& newInstance) = 0;
    // Scene objects and live characters can be removed here; players and dead characters can only
    // be added.
    virtual void RemoveSceneObject(int sceneObjectIndex) = 0;
    virtual void RemoveLiveCharacter(int liveCharacterIndex) = 0;
    virtual void AddSceneObject(const Shared::Data::SceneObjectDataLight& sceneObject) = 0;
};

class LocalRepositoryUpdater final : public ILocalRepositoryUpdater {
public:
    static void Describe(Engine::Schema<LocalRepositoryUpdater>& schema);

    void AddLiveCharacter(const Shared::Data::LiveCharacterDataLight& newInstance) override;
    void AddPlayer(const Shared::Data::PlayerDataLight& newInstance) override;
    void AddDeadCharacter(const Shared::Data::DeadCharacterDataLight& newInstance) override;
    void RemoveSceneObject(int sceneObjectIndex) override;
    void RemoveLiveCharacter(int liveCharacterIndex) override;
    void AddSceneObject(const Shared::Data::SceneObjectDataLight& sceneObject) override;

private:
    // Each of these fields is also listed in Describe, which tells the schema what to inject; a
    // new one needs its entry there.
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IDeadCharacterInsertedProcessor> _deadCharacterInsertedProcessor;
    Engine::Injected<IPlayerInsertedProcessor> _playerInsertedProcessor;
    Engine::Injected<ILiveCharacterInsertedProcessor> _liveCharacterInsertedProcessor;
    Engine::Injected<ISceneObjectInsertedProcessor> _sceneObjectInsertedProcessor;
    Engine::Injected<ISceneObjectDeletedProcessor> _sceneObjectDeletedProcessor;
    Engine::Injected<ILiveCharacterDeletedProcessor> _liveCharacterDeletedProcessor;
};

}  // namespace Code::Battle
