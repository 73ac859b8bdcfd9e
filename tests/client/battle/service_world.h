#pragma once

#include <string>

#include "client/services/frame_update/frame_updater.h"
#include "platform/application/random.h"
#include "shared/model/json/model_json.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/support/test_world.h"

namespace Testing {

/// A world for battle services without a room: the game's static data, the frame updater and seeded chance.
class ServiceWorld : public TestWorld {
public:
    ServiceWorld() {
        Services().Bind<Shared::Data::IStorageContainer>().ToInstance(_storage);
        Services().Bind<Code::Services::IFrameUpdater>().ToNewNode<Code::Services::FrameUpdater>();
        Services().Bind<Platform::IRandom>().ToInstance(std::make_shared<Platform::Random>(1));
    }

    /// Binds a configuration asset that is read from JSON text.
    template <class Contract, class Asset>
    void Configure(std::string json) {
        const std::string path = fmt::format("config/{}.json", Base::TypeName<Asset>());
        World.Assets().AddFile(path, std::move(json));
        Services().Bind<Contract>().ToInstance(World.Assets().Load<Asset>(path));
    }

    template <class T>
    T Parameter(std::string_view name) const {
        return Shared::Data::StorageHelpers::GetParameterValue<T>(*_storage->GetStorage(), name);
    }

private:
    const std::shared_ptr<Shared::Data::FixedStorageContainer> _storage =
        std::make_shared<Shared::Data::FixedStorageContainer>(Shared::Data::StorageJson::LoadShipped());
};

}  // namespace Testing
