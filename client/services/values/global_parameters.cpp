/*
 * Supplies the parameter storage from the injected container, asking for it on each call instead
 * of caching it, so a later load is noticed.
 */
#include "client/services/values/global_parameters.h"

#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Services {

void GlobalParameterProvider::Describe(Engine::Schema<GlobalParameterProvider>& schema) {
    schema.Inject(&GlobalParameterProvider::_storageContainer);
}

std::shared_ptr<const Shared::Data::DataStorage> GlobalParameterProvider::Storage() const {
    return _storageContainer->GetStorage();
}

}  // namespace Code::Services
