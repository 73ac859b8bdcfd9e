#pragma once

#include <string_view>
#include <vector>

#include "engine/data/data_event.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Platform {
class ISettingsStore;
}

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Services {
class IAdNetworkManager;
class ILootboxOpener;
}  // namespace Code::Services

namespace Code::Meta {

/// The progress towards the chest for a run of wins, which is taken for an ad.
class WinStreakChest final : public Engine::Component {
public:
    static constexpr std::string_view kWinStreakKey = "player_win_streak";

    static void Describe(Engine::Schema<WinStreakChest>& schema);

    void Refresh();

private:
    void OnCreate() override;

    /// Also fades the widget while there is no ad.
    bool CheckAdsReady();
    void SetAlphaCanvases(float value);
    Base::Task<> OnGetButton();

    Engine::Ref<Engine::Text> _currentWinStreakText;
    Engine::Ref<Engine::Text> _neededWinStreakText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Button> _getButton;
    std::vector<Engine::Ref<Engine::Graphic>> _canvasRenderers;
    Engine::DataEvent<> _onAdsReady;
    Engine::DataEvent<> _onLoadAds;
    Engine::DataEvent<> _onNotFull;
    Engine::DataEvent<> _onFull;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Platform::ISettingsStore> _store;

    Base::Connections _connections;
};

}  // namespace Code::Meta
