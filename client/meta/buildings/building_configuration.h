/*
 * Holds the data on buildings: the effects for a finished one, and for each building the others it
 * depends on. The configuration owns the list of infos, and the provider indexes that list once,
 * in its constructor, for lookups by building index.
 */
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "client/services/audio/vibration_service.h"
#include "engine/audio/audio_clip.h"

namespace Code::Meta {

/// What must be built before one building can be.
class BuildingInfo {
public:
    static void Describe(Engine::Schema<BuildingInfo>& schema);

    int BuildingIndex() const { return _buildingIndex; }
    const std::vector<int>& Dependencies() const { return _dependencies; }

private:
    /// A label for whoever edits the list.
    std::string _name;
    int _buildingIndex = 0;
    std::vector<int> _dependencies;
};

class IBuildingConfiguration {
public:
    virtual ~IBuildingConfiguration() = default;

    virtual Services::VibrationType BuiltVibration() const = 0;
    virtual int BuiltParticleId() const = 0;
    virtual const Engine::AudioClip& BuiltSound() const = 0;
    // BuildingInfoProvider keeps pointers into this list, so an implementation must return a
    // lasting list and not refill it while a provider is in use.
    virtual const std::vector<BuildingInfo>& Get() const = 0;
};

class BuildingConfiguration final : public IBuildingConfiguration {
public:
    static void Describe(Engine::Schema<BuildingConfiguration>& schema);

    Services::VibrationType BuiltVibration() const override { return _builtVibration; }
    int BuiltParticleId() const override { return _builtParticleId; }
    const Engine::AudioClip& BuiltSound() const override { return _builtSound; }
    const std::vector<BuildingInfo>& Get() const override { return _buildingInfos; }

private:
    // With this default and the zero below, a configuration that sets neither still has defined
    // values.
    Services::VibrationType _builtVibration = Services::VibrationType::None;
    int _builtParticleId = 0;
    Engine::AudioClip _builtSound;
    std::vector<BuildingInfo> _buildingInfos;
};

class IBuildingInfoProvider {
public:
    virtual ~IBuildingInfoProvider() = default;

    /// Null for a building that the configuration doesn't list.
    virtual const BuildingInfo* TryGet(int buildingIndex) const = 0;
};

class BuildingInfoProvider final : public IBuildingInfoProvider {
public:
    /// Logs a repeated index, and keeps its first info.
    explicit BuildingInfoProvider(const IBuildingConfiguration& configuration);

    const BuildingInfo* TryGet(int buildingIndex) const override;

private:
    // Doesn't own the infos. The configuration must outlive this map, and entries added to the
    // configuration after construction don't appear in it.
    Base::OrderedMap<int, const BuildingInfo*> _infoByIndex;
};

}  // namespace Code::Meta
