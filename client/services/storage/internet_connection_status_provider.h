/*
 * Lets callers ask about the connection through a one-method interface, without depending on the
 * platform's application type, which is named here only as the injected field of the
 * implementation.
 */
#pragma once

#include "engine/container/injected.h"

namespace Platform {
class IApplication;
}

namespace Code::Services {

class IInternetConnectionStatusProvider {
public:
    virtual ~IInternetConnectionStatusProvider() = default;

    virtual bool HasConnection() const = 0;
};

class InternetConnectionStatusProvider final : public IInternetConnectionStatusProvider {
public:
    static void Describe(Engine::Schema<InternetConnectionStatusProvider>& schema);

    bool HasConnection() const override;

private:
    Engine::Injected<Platform::IApplication> _application;
};

}  // namespace Code::Services
