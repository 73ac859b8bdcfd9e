/*
 * Fills the light records that clients see and stamps status changes on the full player record.
 * The constructors copy or move their arguments into place without checking them, so callers must
 * supply consistent values.
 */
#include "shared/model/battle/state_records.h"

#include "shared/model/time/time_provider.h"

namespace Shared::Data {

PlayerDataLight::PlayerDataLight(int playerIndex, bool isBot, std::string stringId, std::string nickname,
                                 std::optional<int> isControlledBy, ClientStatus status)
    : IsBot(isBot),
      StringId(std::move(stringId)),
      Nickname(std::move(nickname)),
      IsControlledBy(isControlledBy),
      Status(status) {
    // `Index` is inherited, and an initialiser list can't name a base class's member, so it is
    // assigned in the body, here and in the other constructors.
    Index = playerIndex;
}

// Seven plain ints stand in a row, with the maximum health before the current one, so swapped
// arguments still compile. Check the order at each call.
LiveCharacterDataLight::LiveCharacterDataLight(std::optional<int> playerIndex, int characterIndex, int maxHealth,
                                               int currentHealth, int characterId, int damage, int points,
                                               int experience, CharacterType type, bool isTired,
                                               std::optional<int> owningPlayerIndex)
    : PlayerIndex(playerIndex),
      MaxHealth(maxHealth),
      CurrentHealth(currentHealth),
      CharacterId(characterId),
      Damage(damage),
      Points(points),
      Experience(experience),
      Type(type),
      IsTired(isTired),
      OwningPlayerIndex(owningPlayerIndex) {
    Index = characterIndex;
}

// The `Data::` prefix is needed because the members `RelatedObjectType` and `Position` hide the
// types of the same name.
SceneObjectDataLight::SceneObjectDataLight(int sceneObjectIndex, Data::RelatedObjectType relatedObjectType,
                                           std::optional<int> relatedItemId, std::optional<Data::Position> position)
    : RelatedObjectType(relatedObjectType), RelatedItemId(relatedItemId), Position(std::move(position)) {
    Index = sceneObjectIndex;
}

// The killer's player index comes just before the victim's and has the same type, so the two are
// easy to swap. The victim's index and the four health and damage values stay out of the field
// list.
DeadCharacterDataLight::DeadCharacterDataLight(int deadCharacterIndex, std::optional<int> killerCharacterIndex,
                                               std::optional<int> killerEquipmentIndex,
                                               std::optional<int> killerPlayerIndex, std::optional<int> playerIndex,
                                               int maxHealth, int damage, int baseMaxHealth, int baseDamage,
                                               DeadReason reason)
    : KillerCharacterIndex(killerCharacterIndex),
      KillerEquipmentIndex(killerEquipmentIndex),
      KillerPlayerIndex(killerPlayerIndex),
      Reason(reason),
      PlayerIndex(playerIndex),
      MaxHealth(maxHealth),
      Damage(damage),
      BaseMaxHealth(baseMaxHealth),
      BaseDamage(baseDamage) {
    Id = deadCharacterIndex;
    Index = deadCharacterIndex;
}

// The status goes to the light record, but the time stays in the full record, so clients don't
// receive it. Setting the same status again still renews the time, while the overload without a
// clock leaves it alone.
void PlayerData::SetStatus(ClientStatus newStatus, const ITimeProvider& timeProvider) {
    SetStatus(newStatus);
    LastStatusChangedOn = timeProvider.UtcNow();
}

}  // namespace Shared::Data
