/*
 * Passes the question on to the platform application at each call and keeps no answer, so the
 * result may change between calls.
 */
#include "client/services/storage/internet_connection_status_provider.h"

#include "engine/engine.h"
#include "platform/application/application.h"

namespace Code::Services {

void InternetConnectionStatusProvider::Describe(Engine::Schema<InternetConnectionStatusProvider>& schema) {
    schema.Inject(&InternetConnectionStatusProvider::_application);
}

bool InternetConnectionStatusProvider::HasConnection() const {
    return _application->IsInternetReachable();
}

}  // namespace Code::Services
