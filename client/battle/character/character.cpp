/*
 * Keeps two maps of a character's components by kind: those registered by the walk over its child
 * nodes, and those that are active. A kind enters the active map only once its `Activate` has
 * returned, and each frame `Update` runs what the active map holds. Facing is stored nowhere but
 * in the sign of the visual's x scale, which `Flip` turns over. Death runs the death handler first
 * and deactivates the components after it.
 */
#include "client/battle/character/character.h"

#include "client/battle/character/death_handler.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace Code::Battle {

void Character::Describe(Engine::Schema<Character>& schema) {
    schema.Field("_type", &Character::_type)
        .Field("_sheepVisual", &Character::_sheepVisual)
        .Field("_arrival", &Character::_arrival);
}

void Character::SkipArrival() {
    if (_arrival) _arrival->Clear();
}

// The indices are set before the components are initialized, since a component may read them from
// the character it is given.
void Character::Initialize(int characterIndex, std::optional<int> playerIndex) {
    _characterIndex = characterIndex;
    _playerIndex = playerIndex;
    InitializeComponents();
}

void Character::InitializeComponents() {
    for (ICharacterComponent* component : GetNode().GetComponentsInChildren<ICharacterComponent>()) {
        if (!component->Initialize(*this)) continue;
        _allComponents.Set(component->Type(), component);
        // On a first run, a component activated here can look up only the kinds registered so far;
        // those later in the walk are not in the map yet.
        if (component->ActivateOnInitialization()) ActivateComponent(*component);
    }
}

void Character::ActivateComponent(CharacterComponentType type) {
    if (CheckCharacterComponent(type)) {
        Base::Log::Error("[Character] Component '{}' is already active!", Base::EnumName(type));
    } else if (ICharacterComponent* component = TryGetCharacterComponent(type)) {
        ActivateComponent(*component);
    } else {
        Base::Log::Error(
            "[Character] Can't activate: component '{}' missing on character or initialization was failed!",
            Base::EnumName(type));
    }
}

void Character::ActivateComponent(ICharacterComponent& component) {
    try {
        // Activation comes before the entry, so a kind that raises is not added: `Update` does not
        // run it, and a later attempt is not refused as a repeat.
        component.Activate();
        _activeComponents.Set(component.Type(), component);
    } catch (...) {
        Base::Log::Error("Component {} activation error: {}", dynamic_cast<Component&>(component).GetType().Name,
                         Base::ErrorText());
    }
}

void Character::DeactivateComponent(CharacterComponentType type) {
    if (!CheckCharacterComponent(type)) return;
    _activeComponents.At(type)->Deactivate();
    _activeComponents.Remove(type);
}

void Character::DeactivateAllComponents() {
    for (const CharacterComponentType type : _activeComponents.Keys()) DeactivateComponent(type);
}

void Character::SetComponentActive(CharacterComponentType type, bool active) {
    if (!active) {
        DeactivateComponent(type);
    } else if (!CheckCharacterComponent(type)) {
        ActivateComponent(type);
    }
}

SheepDirection Character::Direction() const {
    // An x scale of 1 reads as `Left` and one of -1 as `Right`.
    return _sheepVisual->LocalScale().x > 0 ? SheepDirection::Left : SheepDirection::Right;
}

void Character::SetDirection(SheepDirection direction) {
    if (direction != Direction()) Flip();
}

void Character::FaceAwayFrom(Engine::Vector3 lastPosition) {
    const Engine::Vector3 position = GetNode().Position();
    // Mirrors the old position through the present one: a move from x = 1 to x = 3 gives the point
    // x = 5, a step of +2, which is `Left`.
    FaceToward(position + (position - lastPosition));
}

void Character::FaceToward(Engine::Vector3 point) {
    if (const auto direction = DirectionToward(GetNode().Position(), point)) SetDirection(*direction);
}

std::optional<SheepDirection> Character::DirectionToward(Engine::Vector3 from, Engine::Vector3 point) {
    // A root's yaw of 180 is not exact, so a walk straight up the screen drifts sideways by a hair.
    constexpr float kDrift = 1e-5f;
    const float step = point.x - from.x;
    if (std::abs(step) <= kDrift) return std::nullopt;
    return step > 0 ? SheepDirection::Left : SheepDirection::Right;
}

void Character::Flip() {
    _sheepVisual->SetLocalScale(_sheepVisual->LocalScale() * Engine::Vector3(-1, 1, 1));
}

void Character::OnDie() {
    ICharacterComponent* component = TryGetCharacterComponent(CharacterComponentType::DeathHandler);
    // The lookup goes through all registered components, so the handler runs even when it is
    // inactive. A missing handler and one of another class both end in the error line.
    if (auto* handler = dynamic_cast<ICharacterDeathHandler*>(component)) {
        handler->Die();
    } else {
        Base::Log::Error("[Character] Component 'DeathHandler' not found on character '{}'", _characterIndex);
    }
    DeactivateAllComponents();
}

void Character::Update() {
    // A copy, since one component may switch another. Nothing is destroyed before the frame ends, so plain pointers
    // do; one that was gone already is null, and raises as its handle would.
    _updating.clear();
    for (const auto& [type, component] : _activeComponents) _updating.push_back(component.Get());
    for (ICharacterComponent* component : _updating) {
        // One switched off earlier in this pass is skipped; one newly switched on during it is not
        // in the copy and waits for the next update.
        if (Base::Required(component, "A scene object").IsActive()) component->OnUpdate();
    }
}

void CharacterFactory::Describe(Engine::Schema<CharacterFactory>& schema) {
    schema.Inject(&CharacterFactory::_scene);
}

Character& CharacterFactory::Create(const Character& characterTemplate) {
    Engine::Node& root = _scene->Root();
    return root.GetWorld().Instantiate(characterTemplate, &root);
}

}  // namespace Code::Battle
