#pragma once

#include <mutex>
#include <set>

#include "shared/model/battle/transform_data.h"
#include "shared/model/room/update_manager_base.h"

namespace Code::Network {
class IConnectionStatusProvider;
}

namespace Code::Battle {

/// Sends the transforms of the characters that this client drives: those that changed, together, once a period.
class ICharacterUpdateManager {
public:
    virtual ~ICharacterUpdateManager() = default;

    /// `sendAction` runs on a timer thread, and only while the client is in a room.
    virtual void Start(int workIntervalMs, Shared::Data::UpdateSendAction sendAction) = 0;
    /// Waits for a send that is under way; none follows.
    virtual void Stop() = 0;
    /// A character keeps the figures of its first report.
    virtual void UpdateCharacterPosition(int characterIndex, const Shared::Data::TransformMap& ridiverTransforms,
                                         bool forceSync) = 0;
};

class CharacterUpdateManager final : public Shared::Data::UpdateManagerBase<Shared::Data::ClientCharacterUpdate,
                                                                            Shared::Data::ClientUpdateCharactersEvent>,
                                     public ICharacterUpdateManager {
public:
    CharacterUpdateManager(Velmor::ITaskScheduler& taskScheduler, Velmor::IVelmorLogger& logger,
                           Network::IConnectionStatusProvider& connectionStatusProvider)
        : UpdateManagerBase(taskScheduler, logger), _connectionStatusProvider(connectionStatusProvider) {}
    ~CharacterUpdateManager() override { EndPasses(); }

    void Start(int workIntervalMs, Shared::Data::UpdateSendAction sendAction) override;
    void Stop() override;
    void UpdateCharacterPosition(int characterIndex, const Shared::Data::TransformMap& ridiverTransforms,
                                 bool forceSync) override;
    void Sync() override;
    /// Nothing to release: `Stop` ends the sending.
    void Dispose() {}

protected:
    /// Hold `Mutex` for as long as the delta is in use.
    Shared::Data::ClientCharacterUpdate& GetOrCreateUpdate(int characterIndex) {
        return GetOrAddUpdate(characterIndex);
    }

private:
    void SyncPositions();

    Network::IConnectionStatusProvider& _connectionStatusProvider;
    /// Guards what follows, and is held during a send. Taken before `Mutex`.
    std::mutex _mutex;
    bool _isRunning = false;
    Base::OrderedMap<int, Shared::Data::TransformMap> _positions;
    std::set<int> _changed;
};

}  // namespace Code::Battle
