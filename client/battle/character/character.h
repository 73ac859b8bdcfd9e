#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "client/battle/character/character_component.h"
#include "shared/model/catalogue/character_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Code::Battle {

/// Which way a character faces on the screen. `Left` is world +x.
enum class SheepDirection { Left = 1, Right = 2 };

/// A character in a scene: who it is in the room, and the registry of the components that make it behave.
class Character final : public Engine::Component {
public:
    /// The only way to make characters.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual Character& Create(const Character& characterTemplate) = 0;
    };

    static constexpr int kNoOwner = -1;

    static void Describe(Engine::Schema<Character>& schema);

    /// Its row in the catalogue.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    Shared::Data::CharacterType Type() const { return _type; }
    int CharacterIndex() const { return _characterIndex; }
    /// The player whose character this is; absent for animals and bots.
    std::optional<int> PlayerIndex() const { return _playerIndex; }
    void SetPlayerIndex(std::optional<int> playerIndex) { _playerIndex = playerIndex; }
    /// The player whose client drives it, or `kNoOwner`.
    int OwningPlayerIndex() const { return _owningPlayerIndex; }
    void SetOwningPlayerIndex(int playerIndex) { _owningPlayerIndex = playerIndex; }
    Engine::Node& Transform() const { return GetNode(); }

    void Initialize(int characterIndex, std::optional<int> playerIndex);
    /// Registers the components on active nodes in hierarchy order, activating the flagged ones on the way.
    void InitializeComponents();

    // A missing component, a repeated activation and an activation error are logged, not raised.
    void ActivateComponent(CharacterComponentType type);
    void ActivateComponent(ICharacterComponent& component);
    void DeactivateComponent(CharacterComponentType type);
    void DeactivateAllComponents();
    /// Activates or deactivates the kind, unless it is that way already.
    void SetComponentActive(CharacterComponentType type, bool active);
    /// Whether a component of the kind is active.
    bool CheckCharacterComponent(CharacterComponentType type) const { return _activeComponents.Contains(type); }

    /// The registered component, active or not, or null. Raises `std::bad_cast` for one of another class.
    template <class T = ICharacterComponent>
    T* TryGetCharacterComponent(CharacterComponentType type) const {
        return _allComponents.Contains(type) ? &GetCharacterComponent<T>(type) : nullptr;
    }
    /// The same, but raises `KeyNotFoundError` in place of null.
    template <class T>
    T& GetCharacterComponent(CharacterComponentType type) const {
        return dynamic_cast<T&>(*_allComponents.At(type));
    }

    SheepDirection Direction() const;
    void SetDirection(SheepDirection direction);
    /// Faces the way it has gone since it stood at `lastPosition`. Going only up or down the screen changes nothing.
    void FaceAwayFrom(Engine::Vector3 lastPosition);
    /// Faces `point`, as an attacker faces the one it butts. Straight above or below it changes nothing.
    void FaceToward(Engine::Vector3 point);
    /// The way that one standing at `from` faces `point`; none when `point` is straight above or below it.
    static std::optional<SheepDirection> DirectionToward(Engine::Vector3 from, Engine::Vector3 point);
    void Flip();

    void OnDie();
    /// For one that was there before the player came: it shows as it stands, without its arrival's puff.
    void SkipArrival();
    void DestroySilently() { GetNode().Destroy(); }

private:
    using ComponentMap = Base::OrderedMap<CharacterComponentType, Engine::Ref<ICharacterComponent>>;

    void Update() override;

    Shared::Data::CharacterType _type = Shared::Data::CharacterType::Sheep;
    Engine::Ref<Engine::Node> _sheepVisual;
    /// Played as it shows; none for the own ram and other players.
    Engine::Ref<Engine::ParticleSystem> _arrival;

    ComponentMap _activeComponents;
    ComponentMap _allComponents;
    /// What `Update` goes through.
    std::vector<ICharacterComponent*> _updating;
    int _id = 0;
    int _characterIndex = 0;
    std::optional<int> _playerIndex;
    int _owningPlayerIndex = kNoOwner;
};

/// Copies a template into the scene whose container it is bound in, which injects the copy.
class CharacterFactory final : public Character::Factory {
public:
    static void Describe(Engine::Schema<CharacterFactory>& schema);

    Character& Create(const Character& characterTemplate) override;

private:
    Engine::Injected<Engine::Scene> _scene;
};

}  // namespace Code::Battle
