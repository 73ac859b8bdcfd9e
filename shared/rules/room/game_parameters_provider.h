/*
 * Holds the mode and the map for the rules to read, each in an optional that is empty until its
 * setter is called.
 */
#pragma once

#include <optional>
#include <utility>

#include "shared/model/catalogue/maps.h"

namespace Shared::Gameplay {

/// The mode and the map that the room plays; both are absent until it starts.
class IGameParametersProvider {
public:
    virtual ~IGameParametersProvider() = default;

    // The reference is to the stored optional itself, so a later `SetGameParameters` shows through
    // it. Test it for a value before use.
    virtual const std::optional<Data::GameParameters>& GameParameters() const = 0;
    virtual void SetGameParameters(Data::GameParameters gameParameters) = 0;
    virtual const std::optional<Data::Map>& Map() const = 0;
    // The two setters are independent: one value can be present while the other is still absent.
    virtual void SetMap(Data::Map map) = 0;
};

class GameParametersProvider final : public IGameParametersProvider {
public:
    const std::optional<Data::GameParameters>& GameParameters() const override { return _gameParameters; }
    void SetGameParameters(Data::GameParameters gameParameters) override {
        _gameParameters = std::move(gameParameters);
    }
    const std::optional<Data::Map>& Map() const override { return _map; }
    void SetMap(Data::Map map) override { _map = std::move(map); }

private:
    std::optional<Data::GameParameters> _gameParameters;
    std::optional<Data::Map> _map;
};

}  // namespace Shared::Gameplay
