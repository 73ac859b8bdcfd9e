#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace Code::Meta {

class BuildingConfiguration;

/// Binds the farm's services. Each is made when it is first asked for, and ends with the scene.
class FarmSceneInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Schema<FarmSceneInstaller>& schema);

    void InstallBindings(Engine::Container& container) override;

private:
    void BindBuildingServices(Engine::Container& container) const;

    std::shared_ptr<BuildingConfiguration> _buildingConfiguration;
};

}  // namespace Code::Meta
