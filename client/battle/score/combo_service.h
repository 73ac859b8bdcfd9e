#pragma once

#include "client/services/frame_update/frame_updater.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

/// Counts scoring actions for as long as each follows the last within "ComboDuration" seconds.
class IComboService {
public:
    virtual ~IComboService() = default;

    /// The share of that time that is used up.
    virtual float FinishProgress() const = 0;
    virtual int ComboValue() const = 0;
    virtual void Increase() = 0;
    virtual void Reset() = 0;
};

class ComboService final : public IComboService, public Engine::IDisposable, private Services::IFrameUpdatable {
public:
    static void Describe(Engine::Schema<ComboService>& schema);
    void OnInjected() { _frameUpdater->Add(*this); }
    void Dispose() override { _frameUpdater->Remove(*this); }

    float FinishProgress() const override { return _finishProgress; }
    int ComboValue() const override { return _comboValue; }
    void Increase() override;
    void Reset() override { _comboValue = 0; }

private:
    void OnFrame() override;

    Engine::Injected<Services::IFrameUpdater> _frameUpdater;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Engine::Clock> _clock;
    int _comboValue = 0;
    float _finishProgress = 0;
    float _lastIncreaseTime = 0;
};

}  // namespace Code::Battle
