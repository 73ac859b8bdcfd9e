#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "client/meta/menu/menu_page.h"
#include "client/meta/rating/top_place.h"
#include "engine/graphics/color.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}  // namespace Engine

namespace Shared::Data {
struct LeaderBoardEntry;
struct LeaderBoardInfo;
}  // namespace Shared::Data

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Meta {

/// The views of one leaderboard row.
class PlaceData final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaceData>& schema);

private:
    friend class TournamentPanel;

    Engine::Ref<Engine::Text> _placeText;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Image> _cupImage;
};

/// A scrolling leaderboard. Its rows last until it closes.
class TournamentPanel final : public MenuPage {
public:
    static void Describe(Engine::Schema<TournamentPanel>& schema);

    /// A placeholder: the client asks for no leaderboard yet.
    Base::Task<> Refresh() { return Base::Completed(); }

    bool CheckPlayerInTop(const std::vector<Shared::Data::LeaderBoardEntry>& topList) const;
    void InstanceTopPlaces(const std::vector<Shared::Data::LeaderBoardEntry>& places);
    /// Numbered from the player's entry, or from the first when the player has none.
    void InstanceNeighbourPlaces(const Shared::Data::LeaderBoardInfo& leaderBoard);
    void InstancePlace(const Shared::Data::LeaderBoardEntry& entry, int placeNumber, bool isPlayer);
    void InstanceSeparator();

private:
    void OnOpen() override { Refresh(); }
    void OnClose() override;

    Engine::Node& AddRow(const Engine::Node& original);

    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::Node> _itemParent;
    Engine::Ref<PlaceData> _placeItem;
    Engine::Ref<Engine::Node> _separator;
    Engine::Ref<Engine::Node> _emptyNotice;
    Engine::Color _colorInTop;
    std::vector<TopPlace> _topPlaces;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;

    std::vector<Engine::Ref<Engine::Node>> _pool;
    Base::OrderedMap<int, Engine::Ref<PlaceData>> _dataByPlace;
};

}  // namespace Code::Meta
