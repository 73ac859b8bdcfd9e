#pragma once

#include <unordered_map>

#include "shared/model/time/time_provider.h"
#include "shared/rules/state/live_character_repository.h"

namespace Shared::Gameplay {

/// Stores the transforms that clients report, and when each character last moved.
class IRecordMovementManager {
public:
    virtual ~IRecordMovementManager() = default;

    /// Ignores a missing character.
    virtual void SetCharacterTransform(const Data::TransformData& transform) = 0;
    /// For the character that the transform is of, already looked up.
    virtual void SetCharacterTransform(const Data::LiveCharacterData& character,
                                       const Data::TransformData& transform) = 0;
    virtual bool TryGetLastUpdatePositionTime(int characterIndex, Base::DateTime& updatedOn) const = 0;
    virtual void ResetTimers() = 0;
};

class RecordMovementManager final : public IRecordMovementManager {
public:
    RecordMovementManager(const Data::ITimeProvider& timeProvider, ILiveCharacterRepository& characters)
        : _timeProvider(timeProvider), _characters(characters) {}

    void SetCharacterTransform(const Data::TransformData& transform) override;
    void SetCharacterTransform(const Data::LiveCharacterData& character, const Data::TransformData& transform) override;
    bool TryGetLastUpdatePositionTime(int characterIndex, Base::DateTime& updatedOn) const override;
    void ResetTimers() override;

private:
    const Data::ITimeProvider& _timeProvider;
    ILiveCharacterRepository& _characters;
    std::unordered_map<int, Base::DateTime> _lastTransformUpdatedOn;
};

}  // namespace Shared::Gameplay
