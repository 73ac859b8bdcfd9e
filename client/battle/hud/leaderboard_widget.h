/*
 * Declares a component for one leaderboard row and the widget that keeps a list of such rows next
 * to a pool for the same type. The widget offers no public method to feed it: its entry points are
 * the engine callbacks, and its data sources are the four injected services. Changing what a row
 * shows means changing Set and the private AddPlace together, as both take the same four values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/services/pools/behaviour_pool.h"
#include "engine/container/injected.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"

namespace Engine {
// Names are enough here, since these types appear only as arguments of Ref; code that calls into
// them needs their full headers.
class Image;
class Text;
}  // namespace Engine

namespace Code::Battle {

class ICharacterManager;
class ILeaderboardService;
class IMyRoomInfoProvider;
class IRepositoryContainer;

/// One line of the leaderboard.
class LeaderboardPlacePresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LeaderboardPlacePresenter>& schema);

    // The nickname comes by value, so a caller that is done with its string can move it in.
    void Set(int place, std::string nickname, int score, bool isPlayer);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> _back;
    Engine::Ref<Engine::Text> _placeText;
    Engine::Ref<Engine::Text> _nicknameText;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Color _playerBackColor;

    Engine::Color _defaultBackColor;
};

/// The best players of the room, and below them the own one when it isn't among them.
class LeaderboardWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LeaderboardWidget>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Rebuild();
    /// Absent, with an error line, when the character's player is unknown.
    std::optional<std::string> NicknameOf(int characterIndex) const;
    void AddOwnPlace();
    void AddPlace(int place, std::string nickname, int score, bool isPlayer);

    Engine::Ref<LeaderboardPlacePresenter> _source;
    float _updateDelay = 1;
    int _otherPlaceCount = 5;

    // Interfaces only, so the widget is not tied to one implementation of any of them.
    Engine::Injected<ILeaderboardService> _leaderboardService;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;

    std::vector<Engine::Ref<LeaderboardPlacePresenter>> _activePlaces;
    Services::SingleBehaviourPool<LeaderboardPlacePresenter> _pool;
    float _lastUpdateTime = 0;
};

}  // namespace Code::Battle
