#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Shared::Data {
class DataStorage;
}
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Services {

/// The game's own copy of the static data, for when no backend answers.
class IFileStorageProvider {
public:
    virtual ~IFileStorageProvider() = default;

    /// Null when the file could not be read.
    virtual std::shared_ptr<Shared::Data::DataStorage> Get() const = 0;
};

class FileStorageProvider final : public Engine::Component, public IFileStorageProvider {
public:
    static void Describe(Engine::Schema<FileStorageProvider>& schema);

    std::shared_ptr<Shared::Data::DataStorage> Get() const override { return _dataStorage; }

private:
    void OnCreate() override;

    Engine::Injected<Velmor::IVelmorLogger> _logger;
    std::string _storageFile;
    std::shared_ptr<Shared::Data::DataStorage> _dataStorage;
};

}  // namespace Code::Services
