#pragma once

#include <memory>
#include <string>

namespace Code::Services {

/// Base of a settings asset `T` that is changed while the game runs: each user takes a copy, and the loaded one stays.
template <class T>
class RuntimeSettingsAsset {
public:
    virtual ~RuntimeSettingsAsset() = default;

    const std::string& Name() const { return _name; }

    std::shared_ptr<T> CreateRuntimeInstance() const {
        auto copy = std::make_shared<T>(static_cast<const T&>(*this));
        RuntimeSettingsAsset& asset = *copy;
        asset._name.insert(0, "[RUNTIME] ");
        asset.OnCreateRuntimeInstance();
        return copy;
    }

protected:
    /// Called on the copy.
    virtual void OnCreateRuntimeInstance() {}

    std::string _name;
};

}  // namespace Code::Services
