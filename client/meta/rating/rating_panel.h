#pragma once

#include <vector>

#include "client/meta/menu/menu_page.h"
#include "client/meta/rating/top_place.h"

namespace Engine {
class Text;
}

namespace Shared::Data {
struct GetLeaderBoardResponse;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Meta {

/// The best few players, and the player's own place.
class RatingPanel final : public MenuPage {
public:
    static void Describe(Engine::Schema<RatingPanel>& schema);

    /// A placeholder: the client asks for no leaderboard yet.
    Base::Task<> Refresh() { return Base::Completed(); }
    void RefreshTopPlaces(const Shared::Data::GetLeaderBoardResponse& lbResponse);
    void RefreshPlayer(const Shared::Data::GetLeaderBoardResponse& lbResponse);

private:
    void OnOpen() override { Refresh(); }

    Engine::Ref<Engine::Text> _playerPlaceText;
    Engine::Ref<Engine::Text> _playerNameText;
    Engine::Ref<Engine::Text> _playerScoreText;
    std::vector<TopPlace> _topPlaces;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
};

}  // namespace Code::Meta
