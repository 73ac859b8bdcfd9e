#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}

namespace Code::Services {
class ILootboxOpener;
}

namespace Code::Meta {

/// Offers the day's free chest, and closes once that has been opened.
class EverydayChestPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<EverydayChestPanel>& schema);

private:
    void OnCreate() override;
    void OnOpen() override;

    Base::Task<> OpenChest();

    Engine::Ref<Engine::Button> _open;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Base::Connection _clicked;
};

}  // namespace Code::Meta
