#pragma once

namespace Code::Services {

/// Something that a service tells the user interface.
struct UiEvent {};

/// The number of hammers has changed.
struct StarsChangedUiEvent : UiEvent {
    explicit StarsChangedUiEvent(int amount) : Amount(amount) {}

    int Amount;
};

struct EnergyChangedUiEvent : UiEvent {
    explicit EnergyChangedUiEvent(int amount) : Amount(amount) {}

    int Amount;
};

}  // namespace Code::Services
