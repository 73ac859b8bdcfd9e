#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "base/ordered_map.h"

namespace Code::Services {

/// Values keep their exact type: write `std::string("text")`, not a literal.
using PanelParameters = Base::OrderedMap<std::string, std::any>;

/// The named values that a panel is opened with, or hands back to the panel underneath.
class IPanelPropertiesProvider {
public:
    virtual ~IPanelPropertiesProvider() = default;

    /// Raises `KeyNotFoundError`, or `std::bad_any_cast` for a value of another type.
    template <class T>
    T Get(const std::string& name) const {
        if (const std::any* value = Find(name)) return std::any_cast<T>(*value);
        throw Base::KeyNotFoundError("No such parameter " + name);
    }

    /// When there is no such name, `value` becomes `T`'s default.
    template <class T>
    bool TryGetValue(const std::string& name, T& value) const {
        value = T();
        if (!Find(name)) return false;
        value = Get<T>(name);
        return true;
    }

private:
    virtual const std::any* Find(const std::string& name) const = 0;
};

class PanelPropertiesProvider final : public IPanelPropertiesProvider {
public:
    explicit PanelPropertiesProvider(PanelParameters params = {}) : _params(std::move(params)) {}

private:
    const std::any* Find(const std::string& name) const override { return _params.Find(name); }

    PanelParameters _params;
};

/// Null means no bag.
using PanelProperties = std::shared_ptr<const IPanelPropertiesProvider>;

inline PanelProperties MakePanelProperties(PanelParameters params) {
    return std::make_shared<PanelPropertiesProvider>(std::move(params));
}

}  // namespace Code::Services
