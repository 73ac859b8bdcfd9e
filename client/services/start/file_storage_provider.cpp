#include "client/services/start/file_storage_provider.h"

#include "engine/engine.h"
#include "framework/logging/logger.h"
#include "shared/model/json/model_json.h"

namespace Code::Services {

void FileStorageProvider::Describe(Engine::Schema<FileStorageProvider>& schema) {
    schema.Field("StorageFile", &FileStorageProvider::_storageFile).Inject(&FileStorageProvider::_logger);
}

void FileStorageProvider::OnCreate() {
    try {
        const std::string text = GetWorld().Assets().ReadFile(_storageFile);
        _dataStorage = std::make_shared<Shared::Data::DataStorage>(Shared::Data::StorageJson::Read(text));
    } catch (const std::exception& error) {
        _logger->Error(fmt::format("Can not read storage file: {}", error.what()));
    }
}

}  // namespace Code::Services
