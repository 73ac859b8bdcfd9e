#pragma once

#include <string_view>

#include "client/services/lifecycle/initializable.h"
#include "client/services/stages/stage_type.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

/// The character that the player has chosen, and the stage family of the next single battle.
class ISelectedCharacterProvider : public IInitializable {
public:
    virtual Services::StageType StageType() const = 0;
    virtual int SelectedCharacterId() const = 0;
    virtual void SetStageType(Services::StageType type) = 0;
    virtual void SelectCharacter(int characterId, std::string_view source) = 0;
};

class SelectedCharacterProvider final : public ISelectedCharacterProvider, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<SelectedCharacterProvider>& schema);

    /// Reads the stored character, and sets the family back to Raw.
    Base::Task<bool> Initialize() override;
    void Flush() override {}

    Services::StageType StageType() const override { return _stageType; }
    int SelectedCharacterId() const override { return _selectedCharacterId; }
    void SetStageType(Services::StageType type) override { _stageType = type; }
    void SelectCharacter(int characterId, std::string_view source) override;

private:
    Engine::Injected<Platform::ISettingsStore> _store;
    Services::StageType _stageType = Services::StageType::None;
    int _selectedCharacterId = 0;
};

}  // namespace Code::Services
